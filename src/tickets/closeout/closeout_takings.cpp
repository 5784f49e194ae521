// LoadCloseOutSales: the employee's uncollected tickets and refunds, whatever
// their day, in the takings grid (highest number first) and the figures
// below it.
#include <algorithm>
#include <functional>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "sales/refund_records.h"
#include "sales/ticket_records.h"
#include "tickets/closeout/closeout_grids.h"
#include "tickets/closeout/fraCollect.h"
#include "tickets/closeout/takings.h"
#include "tickets/day_records.h"

namespace kelvaro {

namespace {

// Each row made in place from the values as read, its cells as shown.
void ReadTakings(Database& db, std::int64_t empId, std::vector<TakingsRow>& rows) {
  ForEachUncollectedTicket(db, empId, [&](const Database::RowView& v) {
    TakingsRow& r = rows.emplace_back();
    r.time = v.shownText(0);
    r.invoice = v.shownText(1);
    r.saleType = ShortSaleType(v.shownText(2));
    r.payMethod = v.shownText(3);
    // The column numbers here and in the refund reader below follow the field order of each query,
    // so a field added or moved there shifts these indexes.
    r.total = MoneyText(v[4]);
    r.collected = v.shownText(5);
    r.delayed = v.shownText(6);
    // The ticket's state as read stays with its row, because cmdTransfer_Click hands it to
    // TransferTicketToManager as the condition for the move.
    r.readAs = TicketStateAt(v, 7);
  });
  ForEachUncollectedRefund(db, empId, [&](const Database::RowView& v) {
    TakingsRow& r = rows.emplace_back();
    r.time = v.shownText(0);
    r.invoice = v.shownText(1);
    r.saleType = ShortSaleType(v.shownText(2));
    // cmdTransfer_Click tests for this exact word to refuse moving a refund, so the two must
    // change together.
    r.payMethod = "Refund";
    r.total = MoneyText(v[3]);
    r.collected = v.shownText(4);
    r.refundMethod = v.shownText(5);
    // An amount that gives no integer counts as 0 cents.
    r.refundCents = v.integer(6).value_or(0);
  });
}

}  // namespace

// Asks for the same three reads LoadCloseOutSales makes, so a read added there belongs here too.
// With no main database open it does nothing.
void PrefetchCloseOutSales(App& app, std::int64_t empId) {
  if (!app.dbMain) return;
  Database& db = *app.dbMain;
  PrefetchUncollectedTickets(db, empId);
  PrefetchUncollectedRefunds(db, empId);
  PrefetchOpenDayCashDrops(db, empId);
}

// closeOutEmpId and takings.bank must already be set for the employee, which showDuty does before
// cboEmployee_Click calls this.
void LoadCloseOutSales(fraCollect& w, const std::function<void(const std::vector<TakingsRow>&)>& beforeNotice) {
  App& a = w.app();
  const std::int64_t empId = w.closeOutEmpId;
  std::vector<TakingsRow> rows;
  std::optional<std::string> drops;
  std::vector<CashDrops> records;
  std::optional<double> rate;
  if (!a.guard("LoadCloseOutSales", [&] {
        Database& db = MainDatabase(a);
        rate = StoredMileageRate(a.state<CoreSettings>().strMileage);
        ReadTakings(db, empId, rows);
        records = OpenDayCashDrops(db, empId);
        // Only the last open record gives the drops total: with totals of 20 and then 35, drops is
        // 35. With no record it stays empty.
        if (!records.empty()) drops = records.back().row.total;
      })) {
    // A read can fail halfway, so everything gathered is dropped rather than totalled in part.
    rows.clear();
    drops.reset();
    records.clear();
    rate.reset();
  }
  // Highest invoice first, each invoice read once.
  std::vector<std::pair<double, std::size_t>> order;
  order.reserve(rows.size());
  // Numbers are compared, not text, so 1000 sorts above 999. Invoices 101, 250, 101 give the order
  // 1, 0, 2: equal numbers keep their read order, a ticket before a refund.
  for (std::size_t i = 0; i < rows.size(); ++i) order.emplace_back(LeadingNumber(rows[i].invoice), i);
  std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  std::vector<TakingsRow> sorted;
  sorted.reserve(rows.size());
  for (const auto& [invoice, i] : order) sorted.push_back(std::move(rows[i]));
  rows = std::move(sorted);
  // The old bank is passed in before the assignment replaces the whole of takings.
  w.takings = ComputeTakings(rows, w.takings.bank, rate, drops);
  w.closeOutDrops = std::move(records);
  const TakingsFigures& f = w.takings;
  LayOutTakingsGrid(w.flxg);
  w.flxg.setRedraw(false);
  // Each row's cells in whole: a stored text holding a tab stays in its cell.
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  for (const TakingsRow& r : rows)
    cells.push_back({r.time, r.invoice, r.saleType, r.payMethod, r.total, r.collected, r.delayed});
  // Moved only after the cells are copied, and in the same order, since clicks find their row here
  // by grid position.
  w.takingsRows = std::move(rows);
  w.flxg.addRows(std::move(cells));
  for (int c = 0; c <= 4; ++c) w.flxg.setColAlignment(c, kCentreTop);
  w.flxg.setRedraw(true);
  // On the form lblTotalCash stands beside "Cash :" and lblCash beside "Total Cash :".
  const std::pair<Label*, const std::string*> figures[] = {
      {&w.lblBank, &f.bank},           {&w.lblCash, &f.cash},
      {&w.lblCredit, &f.credit},       {&w.lblChecks, &f.checks},
      {&w.lblRefund, &f.refund},       {&w.lblTotalDel, &f.totalDel},
      {&w.lblMileage, &f.mileage},     {&w.lblTotalMileage, &f.totalMileage},
      {&w.lblTotalCashdrop, &f.totalCashdrop}, {&w.lblCollectCash, &f.collectCash},
      {&w.lblTotalCash, &f.totalCash}, {&w.lblTotal, &f.total},
      {&w.lblTheTotal, &f.theTotal},   {&w.lblPending, &f.pending}};
  for (const auto& [label, text] : figures) label->setCaption(*text);
  if (beforeNotice) beforeNotice(w.takingsRows);
  if (LeadingNumber(f.pending) > 0)
    a.dialogs().msgBox(
        "There Are Sales Still Pending For This Employee, To Close-Out Employee Please Complete Or Transfer Pending "
        "Sales.",
        MsgButtons::OK, "Pending Sales");
}

}  // namespace kelvaro
