// The one list of the system's windows: every area topic's registration.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterSystemForms(FormRegistry& registry);

}  // namespace kelvaro
