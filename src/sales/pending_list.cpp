// The open-orders lists: one grid layout, row, order and user rule; the
// lists differ in the tickets they read and the rule that keeps them.
#include "sales/pending_list.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/text.h"
#include "sales/order_indicators.h"
#include "sales/refresh_sale.h"

namespace kelvaro {

namespace {

struct Column {
  const char* heading;
  int width;
};
constexpr Column kColumns[] = {{"Date", 1500},      {"Time", 1700},   {"Receipt", 1200}, {"Sale Type", 1900},
                               {"Customer", 2600},  {"Server", 2300}, {"Total", 1100},   {"Status", 1800}};
constexpr int kLeftCentre = 1;

struct ListDef {
  Indicator rule;
  // The tickets that may be listed, narrowed on indexed fields; the rule decides.
  const char* sql;
  bool fromToday;  // ?1 is today's day number
};

constexpr const char* kFields = "SELECT Date, OrderTime, ID, SaleType, Customer, Employee, Total, Status, Pickup"
                                " FROM tblreceipt";
const ListDef kPickupList{Indicator::Pickup, " WHERE (Status = 'Pending' OR Pickup = 'No')", false};
const ListDef kDelayedList{Indicator::Delayed, " WHERE calendar_day(\"Date\") >= ?1", true};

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

std::string Text(const Variant& v) { return v.toTextOrEmpty(); }

void ShowList(App& app, const ListDef& def) {
  Form* window = app.forms().get("fraDisplay3");
  if (!window) return;
  Database& db = MainDatabase(app);
  const std::string user = Trim(window->control("lblUser").get("Caption").toTextOrEmpty());
  if (Form* ticketView = app.forms().find("fraDeliveryView")) ticketView->control("cmdClose").setVisible(true);
  Grid& g = window->control<Grid>("flxg");
  const QuietRowChange quiet(g);  // a reload selects no ticket
  ResetGrid(g);
  const double now = app.clock().now().serial;
  std::string sql = std::string(kFields) + def.sql;
  Params params;
  if (def.fromToday) params.push_back(Variant(static_cast<long long>(DayNumber(DateTime{now}))));
  if (user != "Manager") {
    sql += " AND Employee = ?" + std::to_string(params.size() + 1);
    params.push_back(Variant(user));
  }
  sql += " ORDER BY ID";
  g.setRedraw(false);
  db.forEachRow(sql, params, [&](const std::vector<Variant>& r) {
    TicketTiming t;
    t.date = Text(r[0]);
    t.time = Text(r[1]);
    t.status = Text(r[7]);
    t.pickup = Text(r[8]);
    if (CountsIn(def.rule, t, now)) g.addItem(OrderListRow(r));
  });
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

std::string OrderListRow(const std::vector<Variant>& r) {
  const std::string total = r[6].isNull() || r[6].isEmpty() ? std::string() : Format(r[6], "##.00");
  return Text(r[0]) + '\t' + Text(r[1]) + '\t' + Text(r[2]) + '\t' + ShownSaleType(Text(r[3])) + '\t' + Text(r[4]) +
         '\t' + Text(r[5]) + '\t' + total + '\t' + Text(r[7]);
}

void ShowPendingOrderList(App& app) { ShowList(app, kPickupList); }
void ShowOrderList(App& app) { ShowList(app, kDelayedList); }

}  // namespace kelvaro
