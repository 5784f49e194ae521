// The scenario runner `kelvaro-script`: the system's windows, and `start`
// runs the system's start-up.
#include "app/script/script_main.h"
#include "core/database/open_database.h"
#include "core/settings.h"
#include "core/startup/startup.h"
#include "core/system_forms.h"
#include "platform/app/app.h"

int main(int argc, char** argv) {
  kelvaro::script::ScriptProgram program;
  program.prepare = [](kelvaro::App& app) { kelvaro::PrepareSystem(app); };
  program.startUp = [](kelvaro::App& app) {
    kelvaro::StartUp(app);
    // The start-up closes dbMain; the script's sql commands work on it.
    if (!app.dbMain && app.state<kelvaro::CoreSettings>().blnDatabaseOpen) kelvaro::OpenMainDatabase(app);
  };
  return kelvaro::script::runScriptProgram(argc, argv, program);
}
