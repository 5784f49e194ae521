// What the system gives the scenario runner: its windows and its start-up.
// The program that runs scripts builds one: kelvaro-script from the system's
// own areas, the runner's test build from its small test forms.
//
//   ScriptProgram program;
//   program.prepare = [](App& app) { app.forms().add<fraMenu>("fraMenu"); ... };
//   program.startUp = [](App& app) { StartUp(app); };   // what `start` runs
//   return runScriptProgram(argc, argv, program);
#pragma once

#include <functional>

namespace kelvaro {
class App;
}  // namespace kelvaro

namespace kelvaro::script {

// The main database of the shop, in the program's folder.
inline constexpr const char* kMainDatabaseFileName = "varda.mdb";

struct ScriptProgram {
  // Runs once before the script: adds every window class to app.forms() by
  // name, and makes the state whose variables `expect var` reads.
  std::function<void(App&)> prepare;
  // The start-up sequence that `start` runs. Until the system's own start-up
  // exists, the default opens (creating) the main database as app.dbMain and
  // does nothing else.
  std::function<void(App&)> startUp;
};

// The default start-up: app.dbMain on the main database file, created when missing.
void openMainDatabase(App& app);

}  // namespace kelvaro::script
