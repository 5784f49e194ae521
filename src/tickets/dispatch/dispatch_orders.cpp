// fraDispatch: the order and driver lists, Select, Cancel, Dispatch and Edit.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/sale_calls.h"
#include "tickets/checkout/sales_handoff.h"
#include "tickets/dispatch/dispatch_records.h"
#include "tickets/dispatch/elapsed_time.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro {

namespace {

constexpr int kCentreTop = 3;
constexpr int kLeftCentre = 1;

struct Column {
  const char* header;
  int width;
  int alignment;
};

// Clears the grid and sets its columns: header, width and alignment of the
// visible ones; the key columns beyond keep the grid's defaults.
void SetUpGrid(Grid& grid, int cols, std::initializer_list<Column> visible) {
  grid.clear();
  grid.setCols(cols);
  grid.setRows(1);
  int c = 0;
  for (const Column& column : visible) {
    grid.setColWidth(c, column.width);
    grid.setTextMatrix(0, c, column.header);
    grid.setColAlignment(c, column.alignment);
    ++c;
  }
}

// Whether the order's kitchen ticket prints with its dispatch: its printed
// mark is then stored after the print, a write of its own.
bool KitchenTicketDue(const WaitingOrder& order) { return Trim(order.reprint) != "Yes"; }

// One past the first order from `from` on whose kitchen ticket prints with
// it (the orders' end when none does): the orders whose print reads can go
// with one exchange, a printed mark's write throwing away the rows read
// ahead before it.
std::size_t PrintsOfOneExchange(const std::vector<WaitingOrder>& marked, std::size_t from) {
  for (std::size_t i = from; i < marked.size(); ++i)
    if (KitchenTicketDue(marked[i])) return i + 1;
  return marked.size();
}

const WaitingOrder* MarkOf(const std::vector<WaitingOrder>& marks, std::int64_t invoice) {
  const auto found = std::find_if(marks.begin(), marks.end(), [&](const WaitingOrder& m) { return m.id == invoice; });
  return found == marks.end() ? nullptr : &*found;
}

}  // namespace

void fraDispatch::askListsAhead(Database& db) const {
  PrefetchWaitingOrders(db, DayNumber(app()->clock().now()));
  PrefetchDriverRows(db);
}

// Each ticket's print through the sales screen: its search, the receipt
// window's load and paper, and, for a ticket whose kitchen ticket printed
// already (no mark to write first), the receipt's own reads.
void fraDispatch::askPrintsAhead(Database& db, const std::vector<WaitingOrder>& marked, std::size_t from,
                                 std::size_t to) const {
  App& a = *app();
  if (!SalesScreenLoaded(a)) return;
  for (std::size_t i = from; i < to; ++i) {
    PrefetchDispatchedTicket(a, db, marked[i].id);
    PrefetchFinishedTicketPrint(a, db, marked[i].id, marked[i].customer, KitchenTicketDue(marked[i]));
  }
}

void fraDispatch::cmdRefresh_Click() {
  App& a = *app();
  std::vector<WaitingOrder> orders;
  std::vector<DriverRow> drivers;
  const DateTime now = a.clock().now();
  // The orders and the queue read together, with the step's reading of the settings.
  if (a.dbMain) askListsAhead(*a.dbMain);
  // Pressed by the timer and after every change: no settings to reload.
  const bool read = a.guard("cmdRefresh_Click", [&] {
    Database& db = MainDatabase(a);
    orders = WaitingOrders(db, DayNumber(now));
    drivers = DriverRows(db);
  });
  // The rebuild leaves the chosen row's labels alone until the row restore.
  auto rowChange = std::move(flxg.onRowColChange);
  SetUpGrid(flxg, 8,
            {{"", 600, kCentreTop},
             {"Ticket", 1000, kCentreTop},
             {"Ordered", 1700, kCentreTop},
             {"Elapsed", 1900, kCentreTop},
             {"Address", 8500, kLeftCentre}});
  // Highest ticket number first, as numbers; sorted before the grid takes them.
  std::vector<std::pair<double, std::size_t>> byTicket;
  for (std::size_t i = 0; i < orders.size(); ++i) byTicket.emplace_back(Val(orders[i].ticket), i);
  std::stable_sort(byTicket.begin(), byTicket.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  MomentReader moment;
  std::vector<std::vector<std::string>> orderCells;
  orderRows.clear();
  for (const auto& [number, i] : byTicket) {
    const WaitingOrder& o = orderRows.emplace_back(std::move(orders[i]));
    orderCells.push_back({MarkOf(marks, o.id) ? "X" : "", o.ticket, o.time, ElapsedText(moment(o.date, o.time), now, ""),
                          o.address, std::to_string(o.id), o.delivered, ""});
  }
  // A marked order no longer waiting leaves the list, and its mark with it.
  if (read)
    std::erase_if(marks, [&](const WaitingOrder& m) { return !MarkOf(orderRows, m.id); });
  flxg.setRedraw(false);
  flxg.addRows(std::move(orderCells));
  flxg.setRedraw(true);
  flxg.onRowColChange = std::move(rowChange);

  SetUpGrid(flxgDriver, 7,
            {{"Status", 1200, kCentreTop},
             {"Time IN", 1800, kCentreTop},
             {"Time OUT", 1800, kCentreTop},
             {"Driver", 6200, kLeftCentre},
             {"Driver Ph. #", 3400, kLeftCentre}});
  // Drivers who are in, lowest place first; then those out on a run.
  driverRows.clear();
  for (const DriverRow& d : drivers)
    if (!d.timeInNull && Trim(d.timeIn) != kNoTime) driverRows.push_back(d);
  std::stable_sort(driverRows.begin(), driverRows.end(),
                   [](const DriverRow& x, const DriverRow& y) { return Val(x.order) < Val(y.order); });
  for (const DriverRow& d : drivers)
    if (!d.timeInNull && Trim(d.timeIn) == kNoTime) driverRows.push_back(d);
  std::vector<std::vector<std::string>> driverCells;
  for (const DriverRow& d : driverRows)
    driverCells.push_back({d.status, d.timeIn, d.timeOut, d.employee, d.phone, d.order, d.empId});
  flxgDriver.setRedraw(false);
  flxgDriver.addRows(std::move(driverCells));
  flxgDriver.setRedraw(true);
  const bool next = read && !driverRows.empty() && Trim(driverRows.front().status) == "IN";
  lblNextD.setCaption(next ? Trim(driverRows.front().employee) : "");
  nextEmpId_ = next ? static_cast<std::int64_t>(Val(driverRows.front().empId)) : 0;
  lblNextEmpid.setCaption(next ? driverRows.front().empId : "");
}

void fraDispatch::cmdSelect_Click() {
  App& a = *app();
  if (!driverLoggedIn()) {
    a.dialogs().msgBox("Driver Must Be Logged In To Selected/Dispatch Orders");
    return;
  }
  const WaitingOrder* order = RowValue(orderRows, flxg.rowSel());
  if (!order) return;
  if (MarkOf(marks, order->id))
    std::erase_if(marks, [&](const WaitingOrder& m) { return m.id == order->id; });
  else
    marks.push_back(*order);
  cmdRefresh_Click();
  cmdRow_Click();
}

void fraDispatch::cmdCancel_Click() { unmark(true); }

void fraDispatch::unmark(bool readAgain) {
  marks.clear();
  if (!orderRows.empty()) noteRow(static_cast<int>(orderRows.size()));  // the row visited last
  if (readAgain) cmdRefresh_Click();
  cmdRow_Click();
}

void fraDispatch::cmdDispatch_Click() {
  App& a = *app();
  if (!driverLoggedIn()) {
    a.dialogs().msgBox("Driver Must Be Logged In To Selected/Dispatch Orders");
    return;
  }
  if (flxg.rowSel() <= 0) return;
  // In the list's order, each as it was read when marked.
  std::vector<WaitingOrder> marked;
  for (const WaitingOrder& o : orderRows)
    if (const WaitingOrder* mark = MarkOf(marks, o.id)) marked.push_back(*mark);
  if (marked.empty()) {
    a.dialogs().msgBox("Please Select Sale Items To Proceed With Dispatch");
    return;
  }
  if (a.dialogs().msgBox("Dispatch Selected Orders ?", MsgButtons::YesNo, "Order Dispatch") != MsgAnswer::Yes)
    return;
  const DateTime now = a.clock().now();
  const DispatchRun run{driverEmpId_, driverName_, Format(Variant(TimeValue(Variant(now))), "Long Time"), now,
                        driverDuty_};
  // Tickets, the driver's place and his day record: all or nothing. A ticket
  // another terminal sent out or cancelled since the list was read stores
  // nothing of the dispatch.
  // The lists, the sales screen's delivery count and the tickets' prints
  // after it, up to the first printed mark, are read with its commit.
  std::optional<std::size_t> changed;
  ToldOutcome refused;
  const bool written = a.guard("cmdDispatch_Click", [&] {
    if (const std::optional<std::size_t> at = DispatchRunTickets(MainDatabase(a), marked, run,
                                                                 DateToText(DateValue(Variant(now))), refused,
                                                                 [&](Database& db) {
                                                                   askListsAhead(db);
                                                                   PrefetchDeliveryCheck(a);
                                                                   askPrintsAhead(db, marked, 0,
                                                                                  PrintsOfOneExchange(marked, 0));
                                                                 }))
      changed = *at;
  });
  if (!written) return;
  // Nothing stored, the tickets standing as marked: told, the lists shown as
  // they stand with the marks kept for Dispatch again.
  if (a.tellChangedElsewhere(refused)) {
    cmdRefresh_Click();
    return;
  }
  if (changed) {
    marks.clear();
    // A driver changed meanwhile is logged out: his log-in reads him again as he now stands.
    const bool driver = *changed == kDriverChanged;
    a.dialogs().msgBox((driver ? "Driver " + driverName_ : "Ticket " + marked[*changed].ticket) +
                           " was changed at another terminal: nothing was stored. The dispatch is shown as it now "
                           "stands.",
                       MsgButtons::OK, driver ? "Driver Changed" : "Ticket Changed");
    if (driver) showLoggedOut();
    cmdRefresh_Click();
    return;
  }
  // Shown as the commit left them, the driver logged out as Log OUT does (the
  // lists just read not read again); then the tickets printed, whose marks
  // are writes of their own.
  cmdRefresh_Click();
  unmark(false);
  showLoggedOut();
  PressDeliveryCheck(a);
  for (std::size_t i = 0; i < marked.size(); ++i) {
    // The prints after a printed mark, up to the next one, go with its
    // commit; the marked ticket's own receipt reads, which its print asks
    // for once, first, so that the reads its receipt shares with the next
    // ones are asked for each of them.
    if (KitchenTicketDue(marked[i]) && i + 1 < marked.size() && a.dbMain && SalesScreenLoaded(a)) {
      PrefetchReceiptReads(a, *a.dbMain, marked[i].id, false, marked[i].customer);
      askPrintsAhead(*a.dbMain, marked, i + 1, PrintsOfOneExchange(marked, i + 1));
    }
    PrintDispatchedTicket(a, marked[i].id);
  }
}

void fraDispatch::cmdEdit_Click() {
  const WaitingOrder* order = RowValue(orderRows, flxg.rowSel());
  if (!order) return;
  EditTicket(*app(), order->id);
}

}  // namespace kelvaro
