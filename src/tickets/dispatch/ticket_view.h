// The ticket view's fill: one ticket's lines and totals into the "Delivery
// Order View" (fraDeliveryView), shown without blocking. The routines differ
// only in where they read the invoice and the ticket number.
#pragma once

#include <string_view>

namespace kelvaro {

class App;

// Runs the named routine: ShowDispatchOrderItems, ShowDeliveryLogItems,
// ShowCustomerTicketItems, ShowLastPurchaseItems, ShowCloseOutSaleItems or
// ShowDaySaleItems. False for an unknown name.
bool ShowTicketView(App& app, std::string_view routine);

}  // namespace kelvaro
