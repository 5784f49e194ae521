// Registers the inventory windows by name.
#include "inventory/inventory_forms.h"

#include "inventory/fraIngredients.h"
#include "platform/forms/form_registry.h"

namespace kelvaro {

void RegisterInventoryForms(FormRegistry& registry) { registry.add<fraIngredients>("fraIngredients"); }

}  // namespace kelvaro
