// Registers the menu item windows by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterMenuItemForms(FormRegistry& registry);

}  // namespace kelvaro
