// The order indicators of the 1024 x 768 sales screen: PUP/PEND (due tickets
// still pending, pick-ups not handed over), DELIVERY (deliveries waiting to
// go out) and DELAYED (orders for later today or a later day). Each counts
// afresh and shows its count and name only while the count is above zero; on
// the 800 x 600 layout, which has no indicators, nothing shows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelvaro {

class App;
class Database;

// The three checks' reads asked for ahead (Prefetch), at the clock's time.
void PrefetchOrderChecks(App& app);
void CheckPickupOrders(App& app);
void CheckDeliveryOrders(App& app);
void CheckDelayedOrders(App& app);
// PUP/PEND and DELIVERY counted together, in one statement.
void CheckPickupAndDeliveryOrders(App& app);
// All three counted together, in one statement (after a void).
void CheckAllOrders(App& app);
void PrefetchAllOrderChecks(App& app);
// Its read asked for ahead (Prefetch), at the clock's time.
void PrefetchPickupAndDeliveryChecks(App& app);
// CheckDeliveryOrders' read asked for ahead, at the clock's time.
void PrefetchDeliveryChecks(App& app);

// The ticket facts the indicator rules read, as stored.
struct TicketTiming {
  std::string date{};     // m/d/yyyy
  std::string time{};     // OrderTime (PUP/PEND, DELAYED) or delayedt (DELIVERY)
  std::string status{}, pickup{}, saleType{}, delivered{};
};

enum class Indicator { Pickup, Delivery, Delayed };

// Whether a ticket counts in an indicator at this moment (a serial date-time).
bool CountsIn(Indicator indicator, const TicketTiming& ticket, double now);
// The same for a ticket whose date was read already, as its day number.
bool CountsIn(Indicator indicator, const TicketTiming& ticket, std::int64_t day, double now);

// The tickets that count in each indicator at this moment, counted in the
// database through the index on the calendar day, in one statement.
std::vector<std::int64_t> CountOrders(Database& db, std::span<const Indicator> indicators, double now);

}  // namespace kelvaro
