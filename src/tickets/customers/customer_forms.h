// Registers the customer windows by name.
#pragma once

namespace kelvaro {

class FormRegistry;

// fraCustomers (the directory), fraCustomerSearch (its search dialog) and the
// customer steps of the sale-type chooser: fraCustomerSearch2 (delivery) and
// fraCustomerSearch3 (pick-up).
void RegisterCustomerForms(FormRegistry& registry);

}  // namespace kelvaro
