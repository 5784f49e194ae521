// Registers the labour view and the payroll history.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterLabourForms(FormRegistry& registry);

}  // namespace kelvaro
