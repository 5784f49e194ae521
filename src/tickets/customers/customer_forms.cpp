// The customer windows by name.
#include "tickets/customers/customer_forms.h"

#include "platform/forms/form_registry.h"
#include "tickets/customers/fraCustomerSearch.h"
#include "tickets/customers/fraCustomerSearch2.h"
#include "tickets/customers/fraCustomerSearch3.h"
#include "tickets/customers/fraCustomers.h"

namespace kelvaro {

void RegisterCustomerForms(FormRegistry& registry) {
  registry.add<fraCustomers>("fraCustomers");
  registry.add<fraCustomerSearch>("fraCustomerSearch");
  registry.add<fraCustomerSearch2>("fraCustomerSearch2");
  registry.add<fraCustomerSearch3>("fraCustomerSearch3");
}

}  // namespace kelvaro
