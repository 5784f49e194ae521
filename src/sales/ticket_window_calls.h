// The ticket windows the sales screen and the sale type chooser open over
// themselves: the tickets area sets these when it registers its windows, so
// the sales area needs none of their headers. Each shows its window over the
// caller, which stays disabled until the window closes, and gives the window
// (null while no area has set the call).
#pragma once

#include <functional>
#include <string>

#include "core/window_calls.h"

namespace kelvaro {

class App;
class Form;

struct TicketWindowCalls {
  using Show = ShowWindow;
  Show BillLater;         // the bill-later choice
  Show Void;              // the void of a pending sale
  Show Dispatch;          // the dispatch screen
  Show PickUpCustomer;    // the pick-up customer search
  Show DeliveryCustomer;  // the customer search of a delivery order
  Show DelayedOrder;      // the delayed-order dialog
  Show Customers;         // the customer directory
  Show CloseOut;          // the employee close-out
  // The open-orders window shown with the pending sales of the user: the
  // manager's log-in (never a name) sees everybody's.
  std::function<void(App&, const std::string& user, bool manager)> OpenOrders;
  // The return type choice; a delivery's return has no partial return.
  std::function<Form*(Form& caller, bool delivery)> Returns;
};

}  // namespace kelvaro
