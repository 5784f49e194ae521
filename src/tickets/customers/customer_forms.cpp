// The customer windows by name.
#include "tickets/customers/customer_forms.h"

#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "sales/ticket_window_calls.h"
#include "tickets/customers/fraCustomerSearch.h"
#include "tickets/customers/fraCustomerSearch2.h"
#include "tickets/customers/fraCustomerSearch3.h"
#include "tickets/customers/fraCustomers.h"

namespace kelvaro {

// Adds the customer windows to the registry and, when the registry has an app, sets the
// TicketWindowCalls callbacks that open three of them over a calling form. The callbacks look a
// window up by name when they run, so the names used there must match those registered here.
void RegisterCustomerForms(FormRegistry& registry) {
  registry.add<fraCustomers>("fraCustomers");
  registry.add<fraCustomerSearch>("fraCustomerSearch");
  registry.add<fraCustomerSearch2>("fraCustomerSearch2");
  registry.add<fraCustomerSearch3>("fraCustomerSearch3");
  if (App* app = registry.app()) {
    TicketWindowCalls& calls = app->state<TicketWindowCalls>();
    calls.Customers = [](Form& caller) { return ShowOver(caller, caller.app()->forms().get("fraCustomers")); };
    calls.PickUpCustomer = [](Form& caller) {
      return ShowOver(caller, caller.app()->forms().get("fraCustomerSearch3"));
    };
    calls.DeliveryCustomer = [](Form& caller) {
      Form* search = ShowOver(caller, caller.app()->forms().get("fraCustomerSearch2"));
      // ShowOver's result can be null, so it is tested before the caption is set.
      if (search) search->setCaption("Delivery Order");
      return search;
    };
  }
}

}  // namespace kelvaro
