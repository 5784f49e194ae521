// The order indicators: the rules, and the counts written to the screen.
#include "sales/order_indicators.h"

#include <string>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/text.h"
#include "sales/sales_screen.h"
#include "sales/ticket_records.h"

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

// An indicator's labels on the sales screen.
struct IndicatorDef {
  Indicator kind;
  const char* countLabel;
  const char* nameLabel;
};

const IndicatorDef kDefs[] = {
    {Indicator::Pickup, "lblChkpickup", "lblpickup"},
    {Indicator::Delivery, "lblChkDelivery", "lblDelivery"},
    {Indicator::Delayed, "lblChkschd", "lblschd"},
};

const IndicatorDef& DefOf(Indicator kind) {
  for (const IndicatorDef& def : kDefs)
    if (def.kind == kind) return def;
  return kDefs[0];
}

void Refresh(App& app, std::span<const Indicator> kinds) {
  SalesScreen* sales = LoadedSales(app);
  Database& db = MainDatabase(app);
  auto label = [&](Indicator kind, const char* IndicatorDef::*which) {
    return sales ? sales->findControl(DefOf(kind).*which) : nullptr;
  };
  for (const Indicator kind : kinds) {
    Control* count = label(kind, &IndicatorDef::countLabel);
    Control* name = label(kind, &IndicatorDef::nameLabel);
    if (count) count->set("Caption", std::string("0"));
    if (count) count->setVisible(false);
    if (name) name->setVisible(false);
  }
  const std::vector<std::int64_t> counts = CountOrders(db, kinds, app.clock().now().serial);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    Control* count = label(kinds[i], &IndicatorDef::countLabel);
    if (counts[i] == 0 || !count) continue;
    count->set("Caption", std::to_string(counts[i]));
    count->setVisible(true);
    if (Control* name = label(kinds[i], &IndicatorDef::nameLabel)) name->setVisible(true);
  }
}

void Refresh(App& app, Indicator kind) { Refresh(app, std::span(&kind, 1)); }

}  // namespace

std::vector<std::int64_t> CountOrders(Database& db, std::span<const Indicator> indicators, double now) {
  const DateTime at{now};
  return CountIndicatorTickets(db, indicators, DayNumber(at), SecondsOfDay(at));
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

namespace {

constexpr Indicator kPickupAndDelivery[] = {Indicator::Pickup, Indicator::Delivery};

void PrefetchCounts(App& app, std::span<const Indicator> kinds) {
  if (!app.dbMain) return;
  const DateTime at = app.clock().now();
  PrefetchIndicatorTickets(*app.dbMain, kinds, DayNumber(at), SecondsOfDay(at));
}

}  // namespace

void PrefetchOrderChecks(App& app) {
  for (const IndicatorDef& def : kDefs) PrefetchCounts(app, std::span(&def.kind, 1));
}

void CheckPickupOrders(App& app) { Refresh(app, Indicator::Pickup); }
void CheckDeliveryOrders(App& app) { Refresh(app, Indicator::Delivery); }
void CheckDelayedOrders(App& app) { Refresh(app, Indicator::Delayed); }

void CheckPickupAndDeliveryOrders(App& app) { Refresh(app, kPickupAndDelivery); }

void PrefetchPickupAndDeliveryChecks(App& app) { PrefetchCounts(app, kPickupAndDelivery); }

}  // namespace kelvaro
