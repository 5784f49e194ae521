// The open-orders lists: one grid layout, row, order and user rule; the
// lists differ in the tickets they read and the rule that keeps them.
#include "sales/pending_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/text.h"
#include "sales/order_indicators.h"
#include "sales/refresh_sale.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

struct Column {
  const char* heading;
  int width;
};
constexpr Column kColumns[] = {{"Date", 1500},      {"Time", 1700},   {"Receipt", 1200}, {"Sale Type", 1900},
                               {"Customer", 2600},  {"Server", 2300}, {"Total", 1100},   {"Status", 1800}};
constexpr int kLeftCentre = 1;

// The tickets that may be listed, narrowed on indexed fields; the part's
// rule (the order indicators') decides. A part whose condition fixes the day
// (today, or a later day: ?1 is today's day number) reads no date; the
// others read each ticket's.
enum class Day { Read, Today, Later };
// Whether a ticket read is listed, told whether it was never finished.
using KeepRule = bool (*)(const TicketTiming&, bool neverFinished, std::int64_t day, double now);
struct ListPart {
  OpenOrderPart tickets;
  Day day;
  KeepRule keeps;
};
struct ListDef {
  std::vector<ListPart> parts;
};

// The pick-ups and dine-ins list holds what PUP/PEND counts, and the tickets
// never finished once their time has come (a till ended before their
// check-out), so that they are checked out from it like a pending one.
bool OpenNow(const TicketTiming& t, bool neverFinished, std::int64_t day, double now) {
  return neverFinished ? !CountsIn(Indicator::Delayed, t, day, now) : CountsIn(Indicator::Pickup, t, day, now);
}
bool Delayed(const TicketTiming& t, bool, std::int64_t day, double now) {
  return CountsIn(Indicator::Delayed, t, day, now);
}

const ListDef kPickupList{{{OpenOrderPart::PickupOrPending, Day::Read, OpenNow}}};
const ListDef kDelayedList{
    {{OpenOrderPart::DelayedToday, Day::Today, Delayed}, {OpenOrderPart::DelayedLater, Day::Later, Delayed}}};

void ResetGrid(Grid& g) {
  g.clear();
  g.setCols(9);
  g.setRows(1);
  int c = 0;
  for (const Column& col : kColumns) {
    g.setColWidth(c, col.width);
    g.setTextMatrix(0, c, col.heading);
    g.setColAlignment(c++, kLeftCentre);
  }
}

void ShowList(App& app, const ListDef& def) {
  const OpenOrdersWindow& calls = app.state<OpenOrdersWindow>();
  const OpenOrdersList window = calls.Reach ? calls.Reach(app) : OpenOrdersList{};
  if (!window.grid) return;
  Database& db = MainDatabase(app);
  const std::string user = Trim(window.user);
  if (calls.OfferTicketClose) calls.OfferTicketClose(app);
  const double now = app.clock().now().serial;
  const std::int64_t today = DayNumber(DateTime{now});
  std::vector<std::pair<OpenOrderRow, std::vector<std::string>>> rows;  // by invoice number, then as read
  for (const ListPart& part : def.parts) {
    const std::optional<std::string> employee = window.everybody ? std::nullopt : std::optional<std::string>(user);
    ForEachOpenOrder(db, part.tickets, today, employee, [&](const Database::RowView& r) {
      const std::optional<std::int64_t> day =
          part.day == Day::Read ? r.integer(9) : std::optional<std::int64_t>(today + (part.day == Day::Later));
      if (!day) return;  // no date
      TicketTiming t;
      t.time = r.text(1);
      t.status = r.text(7);
      t.pickup = r.text(8);
      const bool neverFinished = part.day == Day::Read && r.integer(10).value_or(0) == 1;
      if (!part.keeps(t, neverFinished, *day, now)) return;
      rows.emplace_back(OpenOrderRow{r.integer(2).value_or(0), std::string(r.text(2)), std::string(r.text(7))},
                        OrderListRow({r.text(0), r.text(1), r.text(2), r.text(3), r.text(4), r.text(5), r[6], r.text(7)}));
    });
  }
  // By invoice number: ordered in the query, it would read every ticket in
  // that order instead of the few its condition finds.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.first.invoice < b.first.invoice; });
  // A ticket two parts read (a pick-up never finished) is listed once.
  rows.erase(std::unique(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a.first.invoice == b.first.invoice; }),
             rows.end());
  // The tickets read whole before the grid is touched: a failed reading
  // keeps what it showed.
  Grid& g = *window.grid;
  const QuietRowChange quiet(g);  // a reload selects no ticket
  ResetGrid(g);
  if (window.rows) window.rows->clear();
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  for (auto& [typed, row] : rows) {
    if (window.rows) window.rows->push_back(std::move(typed));
    cells.push_back(std::move(row));
  }
  g.setRedraw(false);
  g.addRows(std::move(cells));
  g.setRedraw(true);
  if (g.rows() < 2) return;
  g.setRow(1);
  g.setCol(2);
  g.setColSel(7);
}

}  // namespace

std::string ShownSaleType(const std::string& saleType) {
  return saleType.starts_with("Dine-IN") && saleType.size() >= 10 ? saleType.substr(10) : saleType;
}

std::vector<std::string> OrderListRow(const OrderListTicket& t) {
  return {std::string(t.date),     std::string(t.orderTime), std::string(t.id),  ShownSaleType(std::string(t.saleType)),
          std::string(t.customer), std::string(t.employee),  MoneyText(t.total), std::string(t.status)};
}

void ShowPendingOrderList(App& app) { ShowList(app, kPickupList); }
void ShowOrderList(App& app) { ShowList(app, kDelayedList); }

}  // namespace kelvaro
