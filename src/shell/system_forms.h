// The shell: the top of the program — start-up, the main and staff menus,
// preferences and passwords, shut-down — and the one registration of every
// area's windows and of the calls the areas make into higher ones. It may
// call every area.
//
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
