// The ticket view's fill: one ticket's lines and totals into the "Delivery
// Order View" (fraDeliveryView), shown without blocking. The routines differ
// only in where they read the invoice and the ticket number.
#pragma once

#include <string>
#include <string_view>

#include "platform/app/variables.h"

namespace kelvaro {

class App;

// The invoice the report viewer hands to ShowDeliveryItems.
struct TicketViewState {
  std::string strDeliveryInvoice;
  void bindVariables(VariableTable& table) { table.bind("strDeliveryInvoice", &strDeliveryInvoice); }
};

// Runs the named routine: ShowDispatchOrderItems, ShowDeliveryLogItems,
// ShowCustomerTicketItems, ShowLastPurchaseItems, ShowCloseOutSaleItems,
// ShowDaySaleItems, ShowTicketItems or ShowDeliveryItems. False for an
// unknown name.
bool ShowTicketView(App& app, std::string_view routine);

// The ticket noted in the open-orders window: "Close Ticket" offered
// unless the status of its noted row is "Pending", trimmed, and hidden
// when the noted row is none of the list's rows; the ticket label
// "Ticket No. " and the ticket's day number.
void ShowTicketItems(App& app);
// The ticket of strDeliveryInvoice: the ticket label hidden, the invoice
// label shown; "Close Ticket" and lblInvoice2 as they were.
void ShowDeliveryItems(App& app);

}  // namespace kelvaro
