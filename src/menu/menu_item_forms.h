// Registers the menu item and menu structure windows by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterMenuItemForms(FormRegistry& registry);

}  // namespace kelvaro
