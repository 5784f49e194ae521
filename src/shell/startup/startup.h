// The program's start: loading the start window runs the start-up sequence.
#pragma once

namespace kelvaro {

class App;
class FormRegistry;

// Runs the start-up: afterwards the main menu is shown, or the start window
// waits as the password prompt, or the program has ended (no form loaded).
void StartUp(App& app);

// The start-up's windows by name.
void RegisterStartupForms(FormRegistry& registry);

}  // namespace kelvaro
