// Registers the time clock's windows by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterTimeClockForms(FormRegistry& registry);

}  // namespace kelvaro
