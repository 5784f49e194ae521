// Close Out Employee: the short/over question, the pending refusal, then in
// one transaction the collected marks, the tblTips row, the closing of the
// day record and the cancelled deliveries; the report on request, the
// employee off sales duty and the tab emptied for the next one. A listed row
// another terminal changed meanwhile stores nothing of it, and says which.
#include <optional>
#include <string>

#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/refund_records.h"
#include "sales/sale_calls.h"
#include "sales/ticket_records.h"
#include "staff/timeclock/timeclock_records.h"
#include "tickets/closeout/closeout_grids.h"
#include "tickets/closeout/fraCollect.h"
#include "tickets/closeout/takings.h"
#include "tickets/day_record.h"
#include "tickets/tip_records.h"

namespace kelvaro {

namespace {

std::string Plain(const std::string& caption) { return NumberToText(LeadingNumber(caption)); }

// One listed ticket or refund marked collected while it stands as the
// close-out read it, still the employee's; false when it is gone, collected,
// handed to another employee or changed elsewhere.
bool MarkCollected(Database& db, std::int64_t empId, bool refund, const TakingsRow& row) {
  const auto id = static_cast<std::int64_t>(LeadingNumber(row.invoice));
  return refund ? MarkRefundCollected(db, id) : MarkTicketCollected(db, id, empId, row.readAs);
}

}  // namespace

void fraCollect::cmdComplete_Click() {
  App& a = app();
  const std::int64_t empId = closeOutEmpId;
  if (empId == 0) return;
  if (!AcceptMoneyEntries(a, {{&txtAmount, "Total Collected"}, {&txtTips, "Tips Earned"}})) return;
  const std::string& currency = a.state<CoreSettings>().strCurrencySymbol;
  const auto amount = [](std::int64_t cents) { return static_cast<double>(cents) / 100.0; };
  if (const std::optional<std::string> prompt =
          ShortOverPrompt(amount(takings.totalCents), LeadingNumber(txtAmount.text()), currency))
    if (a.dialogs().msgBox(*prompt, MsgButtons::YesNo, "Cash Shortage !") != MsgAnswer::Yes) return;
  if (takings.pendingCents > 0) {
    a.dialogs().msgBox("Some Sales Are Still Pending, Please Close Sales before Closing Out Employee", MsgButtons::OK,
                       "Pending Sales");
    return;
  }
  // A row another terminal changed since the list was read undoes the whole
  // close-out (its transaction is not committed); the row as the grid names it.
  std::optional<std::string> changed;
  const bool done = a.guard("cmdComplete_Click", [&] {
    Database& db = MainDatabase(a);
    Database::Transaction tx(db);
    for (const TakingsRow& row : takingsRows) {
      const bool refund = Trim(row.payMethod) == "Refund";
      if (!MarkCollected(db, empId, refund, row)) {
        changed = (refund ? "Refund " : "Ticket ") + row.invoice;
        return;
      }
      if (!refund) CancelWaitingDelivery(db, static_cast<std::int64_t>(LeadingNumber(row.invoice)));
    }
    const DateTime now = a.clock().now();
    AddTipRecord(db, {closeOutName, empId, TodayText(a),
                      static_cast<std::int64_t>(Month(now)), static_cast<std::int64_t>(Year(now)),
                      std::to_string(Month(now)) + std::to_string(Year(now)), WholeCents(LeadingNumber(txtTips.text())),
                      WholeCents(LeadingNumber(txtAmount.text())), amount(takings.bankCents),
                      amount(takings.totalCents - takings.bankCents)});
    const TakingsFigures& f = takings;
    CloseOpenDayRecords(db, empId, TodayText(a),
                        {Plain(f.totalCashdrop), Plain(f.mileage), Plain(f.totalMileage), Plain(f.totalDel),
                         Plain(f.bank), Plain(f.cash), Plain(f.credit), Plain(f.checks), Plain(f.pending),
                         NumberToText(WholeCents(LeadingNumber(txtAmount.text()))),
                         NumberToText(WholeCents(LeadingNumber(txtTips.text()))), Plain(f.cash),
                         Plain(f.collectCash)});
    tx.commit();
  });
  if (!done || changed) {
    if (changed)
      a.dialogs().msgBox(*changed + " was changed at another terminal: nothing was stored. The close-out is shown "
                                    "as it now stands.",
                         MsgButtons::OK, "Ticket Changed");
    LoadCloseOutSales(*this);
    return;
  }
  if (a.dialogs().msgBox("Employee Close Out Is Complete, Print Close-Out Report ?", MsgButtons::YesNo,
                         "Employee Close Out") == MsgAnswer::Yes)
    cmdPrint_Click();
  a.guard("cmdComplete_Click", [&] {
    RemoveFromDuty(MainDatabase(a), empId);
  });
  LogOutOfSales(a, static_cast<double>(empId));
  resetAfterCloseOut();
}

// The tab as a close-out leaves it: no employee, every figure at the
// currency symbol and 0 (none of the closed-out employee's stays beside an
// empty choice), an empty six-column grid, the lists read again.
void fraCollect::resetAfterCloseOut() {
  App& a = app();
  const std::string zero = a.state<CoreSettings>().strCurrencySymbol + " 0";
  for (Label* figure : {&lblTotal, &lblCredit, &lblCash, &lblChecks, &lblBank, &lblPending, &lblRefund,
                        &lblCollectCash, &lblTotalCash, &lblTotalCashdrop, &lblMileage, &lblTotalMileage})
    figure->setCaption(zero);
  lblTotalDel.setCaption("0");
  txtAmount.setText("");
  txtTips.setText("");
  for (Label* empty : {&lblName(0), &lblEmpID(0), &lblTheTotal}) empty->setCaption("");
  closeOutEmpId = 0;
  closeOutName.clear();
  takings = TakingsFigures{};
  LayOutEmptiedTakingsGrid(flxg);
  takingsRows.clear();
  a.guard("cmdComplete_Click", [&] {
    MainDatabase(a);
    FillEmployeesOnDuty();
    FillOpenCashDrops();
  });
}

}  // namespace kelvaro
