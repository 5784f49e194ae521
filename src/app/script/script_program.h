// What the system gives the scenario runner: its windows, its start-up and
// its database. The program that runs scripts builds one: kelvaro-script from
// the system's own areas, the runner's test build from its small test forms.
//
//   ScriptProgram program;
//   program.prepare = [](App& app) { app.forms().add<fraMenu>("fraMenu"); ... };
//   program.startUp = [](App& app) { StartUp(app); };   // what `start` runs
//   program.databasePath = [](App& app) { return ...; };  // what `sql` works on
//   program.prepareDatabase = [](App& app, const std::filesystem::path& file) { ... };
//   return runScriptProgram(argc, argv, program);
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace kelvaro {
class App;
class Database;
}  // namespace kelvaro

namespace kelvaro::script {

// The main database of the shop, in the program's folder.
inline constexpr const char* kMainDatabaseFileName = "varda.mdb";

struct ScriptProgram {
  // Runs once before the script: adds every window class to app.forms() by
  // name, and makes the state whose variables `expect var` reads.
  std::function<void(App&)> prepare;
  // The start-up sequence that `start` runs. The default opens (creating)
  // the main database as app.dbMain and does nothing else.
  std::function<void(App&)> startUp;
  // The database file in use, before and after `start`: `sql` and `expect
  // sql` open their own connection to it for each command and close it right
  // after. The default: the main database in the program's folder.
  std::function<std::filesystem::path(App&)> databasePath;
  // Makes that file, as the start-up would find it, when `sql` or `expect
  // sql` comes before `start` and no file is there. The default: an empty
  // database.
  std::function<void(App&, const std::filesystem::path&)> prepareDatabase;
  // How `sql` and `expect sql` connect to it: as the system connects (its
  // password file for a server). The default: the data layer's own open.
  std::function<std::unique_ptr<Database>(App&, const std::filesystem::path&)> openDatabase;
  // With --server: makes a shop's schema on an empty database of a server
  // (the runner's template of each run's database), and has the program use
  // the run's database at that address.
  std::function<void(const std::string& address)> prepareServerDatabase;
  std::function<void(App&, const std::string& address)> useServerDatabase;
};

// The default start-up: app.dbMain on the main database file, created when missing.
void openMainDatabase(App& app);

}  // namespace kelvaro::script
