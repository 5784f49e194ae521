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

// Empty when the trimmed text does not parse as a date; the text form of CountsIn then counts the
// ticket in no indicator, not even Delayed.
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
  Label SalesScreen::*countLabel;
  Label SalesScreen::*nameLabel;
};

// DefOf searches these rows by kind and falls back to the first; PrefetchOrderChecks also walks
// them, one read per row.
const IndicatorDef kDefs[] = {
    {Indicator::Pickup, &SalesScreen::lblChkpickup, &SalesScreen::lblpickup},
    {Indicator::Delivery, &SalesScreen::lblChkDelivery, &SalesScreen::lblDelivery},
    {Indicator::Delayed, &SalesScreen::lblChkschd, &SalesScreen::lblschd},
};

const IndicatorDef& DefOf(Indicator kind) {
  for (const IndicatorDef& def : kDefs)
    if (def.kind == kind) return def;
  return kDefs[0];
}

// Resets the labels to a hidden "0" before counting, so a count that throws leaves no old figure
// on show. Without a loaded sales screen the count still runs and its result is dropped.
void Refresh(App& app, std::span<const Indicator> kinds) {
  SalesScreen* sales = LoadedSales(app);
  Database& db = MainDatabase(app);
  if (sales) {
    for (const Indicator kind : kinds) {
      (sales->*DefOf(kind).countLabel).setCaption("0");
      (sales->*DefOf(kind).countLabel).setVisible(false);
      (sales->*DefOf(kind).nameLabel).setVisible(false);
    }
  }
  const std::vector<std::int64_t> counts = CountOrders(db, kinds, app.clock().now().serial);
  // The counts are matched to the kinds by position, so CountOrders must return one per kind, in
  // the order given.
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (counts[i] == 0 || !sales) continue;
    (sales->*DefOf(kinds[i]).countLabel).setCaption(std::to_string(counts[i]));
    (sales->*DefOf(kinds[i]).countLabel).setVisible(true);
    (sales->*DefOf(kinds[i]).nameLabel).setVisible(true);
  }
}

// The span covers the by-value parameter, which lives until the inner call returns.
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
  // An earlier day is due whatever its time; today's ticket is due from its exact second. At 14:00
  // (50400 s) a ticket for 14:00 is due, one for 14:01 (50460 s) is not. A ticket for today
  // without a readable time counts as midnight, so it is due all day.
  const bool due = day < today || (day == today && SecondsOf(t.time) <= SecondsOfDay(at));
  switch (indicator) {
    case Indicator::Pickup:
      // Status and pickup must match exactly, in case and blanks, unlike the delivery fields
      // below.
      return (t.status == "Pending" || t.pickup == "No") && due;
    case Indicator::Delivery:
      return LCase(Trim(t.saleType)) == "delivery" && LCase(Trim(t.delivered)) == "no" && due;
    case Indicator::Delayed:
      // The exact opposite of due, whatever the status, so at one moment no ticket counts here and
      // in another indicator.
      return !due;
  }
  return false;
}

namespace {

// Check and prefetch share these arrays, so both ask for the same kinds in the same order.
constexpr Indicator kPickupAndDelivery[] = {Indicator::Pickup, Indicator::Delivery};
constexpr Indicator kAllIndicators[] = {Indicator::Pickup, Indicator::Delivery, Indicator::Delayed};

void PrefetchCounts(App& app, std::span<const Indicator> kinds) {
  // Asks for nothing until the main database is set, and does not open it.
  if (!app.dbMain) return;
  const DateTime at = app.clock().now();
  PrefetchIndicatorTickets(*app.dbMain, kinds, DayNumber(at), SecondsOfDay(at));
}

}  // namespace

void PrefetchOrderChecks(App& app) {
  // One request per kind, as the three single checks each count alone; PrefetchAllOrderChecks
  // instead goes with the combined count.
  for (const IndicatorDef& def : kDefs) PrefetchCounts(app, std::span(&def.kind, 1));
}

void CheckPickupOrders(App& app) { Refresh(app, Indicator::Pickup); }
void CheckDeliveryOrders(App& app) { Refresh(app, Indicator::Delivery); }
void CheckDelayedOrders(App& app) { Refresh(app, Indicator::Delayed); }

void CheckPickupAndDeliveryOrders(App& app) { Refresh(app, kPickupAndDelivery); }

void CheckAllOrders(App& app) { Refresh(app, kAllIndicators); }

void PrefetchAllOrderChecks(App& app) { PrefetchCounts(app, kAllIndicators); }

void PrefetchPickupAndDeliveryChecks(App& app) { PrefetchCounts(app, kPickupAndDelivery); }

void PrefetchDeliveryChecks(App& app) {
  constexpr Indicator delivery[] = {Indicator::Delivery};
  PrefetchCounts(app, delivery);
}

}  // namespace kelvaro
