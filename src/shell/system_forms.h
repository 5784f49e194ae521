// The one list of the system's windows: every area topic's registration.
#pragma once

namespace kelvaro {

class App;
class FormRegistry;

// Adds every window of the system to the registry by name.
void RegisterSystemForms(FormRegistry& registry);

// What a program does before the start-up: registers the windows and makes
// the shared state, so that every shared variable is there by name.
void PrepareSystem(App& app);

}  // namespace kelvaro
