// The inventory area: the item master list and its SQL, the inventory
// manager (items, receiving, ordering, reports and month figures), the
// supplier directory, the count sheets. It may call reports, sales and the
// areas below them.
//
// The windows of the inventory area, registered by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterInventoryForms(FormRegistry& registry);

}  // namespace kelvaro
