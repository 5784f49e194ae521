// StepScope: one step of the program, a user's action from its start to its
// end. The outermost scope ends the database operation when it ends
// (CloseMainDatabase: every read still under way ends), also when it ends by
// an exception or an early return; a scope opened within it does nothing.
// The process's connection stays for the next step, and each step's first
// MainDatabase reuses it (reloading the settings only when they changed);
// its later ones cost nothing.
//
// The windows' event loop opens one for each user action, timer tick and
// posted action, so an event handler opens the database when it needs it
// and leaves the end to the step. A routine that runs outside the windows'
// events (the start-up, a script's step) opens its own:
//
//   StepScope step(app);
//   Database& db = MainDatabase(app);
//   ... no CloseMainDatabase: the scope ends the operation ...
#pragma once

namespace kelvaro {

class App;

class StepScope {
 public:
  explicit StepScope(App& app);
  ~StepScope();
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;

 private:
  App& app_;
};

// True while a step runs.
bool InStep(App& app);

// Makes the windows' event loop open a step scope for each outermost event.
// OpenMainDatabase calls it, so every App that opens its database has its
// steps; calling it again does nothing.
void InstallStepScope(App& app);

}  // namespace kelvaro
