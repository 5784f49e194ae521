// The order indicators: the rules, and the counts written to the screen.
#include "sales/order_indicators.h"

#include <cmath>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/text.h"
#include "sales/sales_screen.h"

namespace kelvaro {

namespace {

std::optional<std::int64_t> DayOf(const std::string& text) {
  const std::optional<DateTime> d = ParseDateTime(Trim(text));
  if (!d) return std::nullopt;
  return DayNumber(*d);
}

// A time of day in seconds; empty or unreadable text is midnight.
int SecondsOf(const std::string& text) {
  const std::optional<DateTime> t = ParseDateTime(Trim(text));
  return t ? SecondsOfDay(*t) : 0;
}

struct IndicatorDef {
  Indicator kind;
  const char* countLabel;
  const char* nameLabel;
  const char* sql;  // the rows that may count; the rule decides
};

std::string Text(const Variant& v) { return v.toTextOrEmpty(); }

// This month and the months after it, as the tickets store them ("9" and "09").
Params MonthsFrom(DateTime today, std::string& marks) {
  Params params{Variant(std::to_string(Year(today)))};
  for (int m = Month(today); m <= 12; ++m) {
    for (const std::string& text : {std::to_string(m), (m < 10 ? "0" : "") + std::to_string(m)}) {
      marks += (params.size() > 1 ? ", ?" : "?") + std::to_string(params.size() + 1);
      params.push_back(Variant(text));
    }
  }
  return params;
}

void Refresh(App& app, const IndicatorDef& def) {
  SalesScreen* sales = LoadedSales(app);
  Database& db = MainDatabase(app);
  Control* count = sales ? sales->findControl(def.countLabel) : nullptr;
  Control* name = sales ? sales->findControl(def.nameLabel) : nullptr;
  if (count) count->set("Caption", std::string("0"));
  if (count) count->setVisible(false);
  if (name) name->setVisible(false);
  const double now = app.clock().now().serial;
  std::int64_t n = 0;
  std::string sql = def.sql;
  Params params;
  if (def.kind == Indicator::Delayed) {  // the orders of a later day or of today: this month or later
    std::string marks;
    params = MonthsFrom(DateTime{now}, marks);
    sql += " WHERE Year > ?1 OR (Year = ?1 AND Month IN (" + marks + "))";
  }
  db.forEachRow(sql, params, [&](const std::vector<Variant>& row) {
    const TicketTiming t{Text(row[0]), Text(row[1]), Text(row[2]), Text(row[3]), Text(row[4]), Text(row[5])};
    if (CountsIn(def.kind, t, now)) ++n;
  });
  if (n == 0 || !count) return;
  count->set("Caption", std::to_string(n));
  count->setVisible(true);
  if (name) name->setVisible(true);
}


const IndicatorDef kPickup{Indicator::Pickup, "lblChkpickup", "lblpickup",
                           "SELECT Date, OrderTime, Status, Pickup, SaleType, Delivered FROM tblreceipt"
                           " WHERE Status = 'Pending' OR Pickup = 'No'"};
const IndicatorDef kDelivery{Indicator::Delivery, "lblChkDelivery", "lblDelivery",
                             "SELECT Date, delayedt, Status, Pickup, SaleType, Delivered FROM tblreceipt"
                             " WHERE lower(trim(SaleType)) = 'delivery' AND lower(trim(Delivered)) = 'no'"};
const IndicatorDef kDelayed{Indicator::Delayed, "lblChkschd", "lblschd",
                            "SELECT Date, OrderTime, Status, Pickup, SaleType, Delivered FROM tblreceipt"};

}  // namespace

bool CountsIn(Indicator indicator, const TicketTiming& t, double now) {
  const std::optional<std::int64_t> day = DayOf(t.date);
  return day && CountsIn(indicator, t, *day, now);
}

bool CountsIn(Indicator indicator, const TicketTiming& t, std::int64_t day, double now) {
  const DateTime at{now};
  const std::int64_t today = DayNumber(at);
  const bool due = day < today || (day == today && SecondsOf(t.time) <= SecondsOfDay(at));
  switch (indicator) {
    case Indicator::Pickup:
      return (t.status == "Pending" || t.pickup == "No") && due;
    case Indicator::Delivery:
      return LCase(Trim(t.saleType)) == "delivery" && LCase(Trim(t.delivered)) == "no" && due;
    case Indicator::Delayed:
      return !due;
  }
  return false;
}

void CheckPickupOrders(App& app) { Refresh(app, kPickup); }
void CheckDeliveryOrders(App& app) { Refresh(app, kDelivery); }
void CheckDelayedOrders(App& app) { Refresh(app, kDelayed); }

}  // namespace kelvaro
