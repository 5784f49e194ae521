// Registers the maintenance windows by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterMaintenanceForms(FormRegistry& registry);

}  // namespace kelvaro
