// The second tab: the employee and date choice, the two views of one
// employee's tickets of a day (the sales list and the delivery summary), the
// row click, View Invoice, Edit Invoice, the double click and Print.
#include "core/database/open_database.h"
#include "core/manager_number.h"
#include "core/input/fraCalendar.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/value/dates.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/open_invoice.h"
#include "sales/sale_calls.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_records.h"
#include "tickets/checkout/checkout_figures.h"
#include "tickets/closeout/closeout_grids.h"
#include "tickets/closeout/fraCollect.h"
#include "tickets/closeout/takings.h"
#include "tickets/dispatch/ticket_view.h"

namespace kelvaro {

namespace {

constexpr GridColumn kSalesColumns[] = {
    {"Time", 1500, kCentreTop},       {"Invoice", 1200, kCentreTop}, {"Sale Type", 1800, kCentreTop},
    {"Pay Method", 1300, kCentreTop}, {"Total", 1500, kCentreTop},   {"Collected", 1500, kLeftCentre},
    {nullptr, 0, -1},                 {nullptr, 0, -1}};
constexpr GridColumn kDeliveryColumns[] = {
    {"Ticket", 700, kCentreTop},      {"Invoice", 800, kCentreTop},       {"Ordered", 1300, kCentreTop},
    {"Delv. Out", 1300, kCentreTop},  {"Wait Time", 1300, kCentreTop},    {"Delv. Return", 1400, kCentreTop},
    {"Delv. Time", 1600, kCentreTop}, {nullptr, 0, -1},                   {nullptr, 0, -1}};

// The day and the employee of the tab; no day when lblDate reads as none.
struct DayChoice {
  std::optional<DateTime> day;
  std::int64_t empId;
};

DayChoice ChoiceOf(fraCollect& w) {
  return {ParseDateTime(Trim(w.lblDate.caption())), w.dayEmpId};
}

// One fill: the grid laid out, then the rows of the query (the day's
// tickets of the employee, read through the day index).
using DayReader = void (*)(Database&, const std::string& date, std::int64_t empId, const TicketRowFn& row);

// Each row's cells; the invoice is in column 1 of both views, the ticket in
// `ticketColumn`.
void FillDayView(fraCollect& w, std::span<const GridColumn> columns, DayReader read,
                 const std::function<std::vector<std::string>(const std::vector<Variant>&)>& line, int ticketColumn) {
  App& a = w.app();
  LayOutGrid(w.flxg2, columns);
  w.dayRows.clear();
  const DayChoice choice = ChoiceOf(w);
  std::vector<std::vector<std::string>> cells;
  a.guard("LoadEmployeeDaySales", [&] {
    Database& db = MainDatabase(a);
    if (!choice.day) return;
    read(db, DateToText(*choice.day), choice.empId, [&](const std::vector<Variant>& v) { cells.push_back(line(v)); });
  });
  for (const std::vector<std::string>& row : cells) w.dayRows.push_back({row[1], row[static_cast<std::size_t>(ticketColumn)]});
  w.flxg2.setRedraw(false);
  w.flxg2.addRows(std::move(cells));
  w.flxg2.setCol(1);
  w.flxg2.setRedraw(true);
}

std::vector<std::string> Cells(const std::vector<Variant>& v, std::size_t count) {
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < count; ++i) cells.push_back(v[i].toTextOrEmpty());
  return cells;
}

}  // namespace

void LoadEmployeeDaySales(fraCollect& w) {
  FillDayView(w, kSalesColumns, ForEachEmployeeDayTicket,
              [](const std::vector<Variant>& v) {
                return std::vector<std::string>{v[0].toTextOrEmpty(), v[1].toTextOrEmpty(),
                                                ShortSaleType(v[2].toTextOrEmpty()), v[3].toTextOrEmpty(),
                                                MoneyText(v[4]), v[5].toTextOrEmpty(), v[6].toTextOrEmpty()};
              }, 6);
}

void LoadDriverDeliverySummary(fraCollect& w) {
  FillDayView(w, kDeliveryColumns, ForEachEmployeeDayDelivery,
              [](const std::vector<Variant>& v) { return Cells(v, 7); }, 0);
}

void fraCollect::RefillDayView() {
  if (dayEmpId == 0 || lblDate.caption().empty()) return;
  if (Check1.value() == 1)
    LoadDriverDeliverySummary(*this);
  else
    LoadEmployeeDaySales(*this);
}

void fraCollect::cboEmployee2_Click() {
  const int i = cboEmployee2.listIndex();
  if (i < 0) return;
  dayEmpId = Trim(cboEmployee2.text()) == "Manager" ? kManagerEmpId : cboEmployee2.itemData(i);
  lblID2.setCaption(std::to_string(dayEmpId));
  RefillDayView();
}

void fraCollect::cmdDate_Click() {
  ChooseDay(*this, {DateTarget::CloseOut});
}

void fraCollect::cmdDelivery_Click() {
  if (Check1.value() == 1) {
    Check1.setValue(0);
    LoadEmployeeDaySales(*this);
    lblSummary.setCaption("All Sales");
  } else {
    Check1.setValue(1);
    LoadDriverDeliverySummary(*this);
    lblSummary.setCaption("Delivery Summary Only");
  }
}

void fraCollect::flxg2_Click() {
  const DayRow* row = RowValue(dayRows, flxg2.rowSel());
  if (!row) return;
  dayInvoice = static_cast<std::int64_t>(LeadingNumber(row->invoice));
  lblInvoice.setCaption(NumberToText(LeadingNumber(row->invoice)));
  dayTicket = row->ticket;
  lblTicket.setCaption(dayTicket);
}

void fraCollect::cmdView_Click() {
  if (dayInvoice != 0 && flxg2.rows() > 1) ShowTicketView(app(), "ShowCloseOutSaleItems");
}

void fraCollect::cmdEditInv_Click() {
  const DayRow* row = RowValue(dayRows, flxg2.rowSel());
  if (!row) return;
  if (!EditTicket(app(), static_cast<std::int64_t>(LeadingNumber(row->invoice)))) return;
  unload();
}

// The ticket opens as its status has it: paid (finished, offering Return),
// whether or not handed in yet, or not paid (pending, for check-out). Both
// views give the invoice in column 1.
void fraCollect::flxg2_DblClick() {
  App& a = app();
  const DayRow* row = RowValue(dayRows, flxg2.rowSel());
  if (!row) return;
  const auto invoice = static_cast<std::int64_t>(LeadingNumber(row->invoice));
  if (!ShowSalesOver(a, *this)) return;
  a.guard("OpenSaleInvoice", [&] { OpenTicketByStatus(a, invoice); });
  unload();
}

void fraCollect::cmdPrint2_Click() {
  if (Check1.value() == 1)
    cmdPrintSummary_Click();
  else
    cmdPrintAll_Click();
}

}  // namespace kelvaro
