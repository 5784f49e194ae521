// The windows of the inventory area, registered by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterInventoryForms(FormRegistry& registry);

}  // namespace kelvaro
