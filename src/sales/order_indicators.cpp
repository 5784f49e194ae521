// The order indicators: the rules, and the counts written to the screen.
#include "sales/order_indicators.h"

#include <string>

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

// An indicator's tickets (a condition on tblreceipt, "" for all) and the
// time of day its rule reads. Pick-ups and pending tickets have an index of
// their own on the calendar day, so their earlier days count in it alone.
struct IndicatorDef {
  Indicator kind;
  const char* countLabel;
  const char* nameLabel;
  const char* tickets;
  const char* time;
};

const IndicatorDef kDefs[] = {
    {Indicator::Pickup, "lblChkpickup", "lblpickup",
     "(Status = 'Pending' COLLATE BINARY OR Pickup = 'No' COLLATE BINARY)", "OrderTime"},
    {Indicator::Delivery, "lblChkDelivery", "lblDelivery",
     "lower(trim(SaleType)) = 'delivery' AND lower(trim(Delivered)) = 'no'", "delayedt"},
    {Indicator::Delayed, "lblChkschd", "lblschd", "", "OrderTime"},
};

const IndicatorDef& DefOf(Indicator kind) {
  for (const IndicatorDef& def : kDefs)
    if (def.kind == kind) return def;
  return kDefs[0];
}

// The count as two index reads: the tickets of the other days the rule takes
// (earlier days for a due ticket, later ones for a delayed one), then today's
// by their time (?1 today's day number, ?2 the seconds of the day so far).
std::string CountSql(const IndicatorDef& def) {
  const bool due = def.kind != Indicator::Delayed;
  const std::string tickets = *def.tickets ? std::string(def.tickets) + " AND " : std::string();
  return std::string("SELECT (SELECT count(*) FROM tblreceipt WHERE ") + tickets + "calendar_day(\"Date\") " +
         (due ? "<" : ">") + " ?1) + (SELECT count(*) FROM tblreceipt WHERE " + tickets +
         "calendar_day(\"Date\") = ?1 AND seconds_of_day(" + def.time + ") " + (due ? "<=" : ">") + " ?2)";
}

void Refresh(App& app, Indicator kind) {
  const IndicatorDef& def = DefOf(kind);
  SalesScreen* sales = LoadedSales(app);
  Database& db = MainDatabase(app);
  Control* count = sales ? sales->findControl(def.countLabel) : nullptr;
  Control* name = sales ? sales->findControl(def.nameLabel) : nullptr;
  if (count) count->set("Caption", std::string("0"));
  if (count) count->setVisible(false);
  if (name) name->setVisible(false);
  const std::int64_t n = CountOrders(db, kind, app.clock().now().serial);
  if (n == 0 || !count) return;
  count->set("Caption", std::to_string(n));
  count->setVisible(true);
  if (name) name->setVisible(true);
}

}  // namespace

std::int64_t CountOrders(Database& db, Indicator indicator, double now) {
  const DateTime at{now};
  return db
      .scalar(CountSql(DefOf(indicator)),
              {Variant(static_cast<long long>(DayNumber(at))), Variant(static_cast<long long>(SecondsOfDay(at)))})
      .toInt64();
}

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

void CheckPickupOrders(App& app) { Refresh(app, Indicator::Pickup); }
void CheckDeliveryOrders(App& app) { Refresh(app, Indicator::Delivery); }
void CheckDelayedOrders(App& app) { Refresh(app, Indicator::Delayed); }

}  // namespace kelvaro
