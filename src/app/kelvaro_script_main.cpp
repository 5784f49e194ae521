// The scenario runner `kelvaro-script`: the system's windows, `start` runs
// the system's start-up, and the script's SQL works on the database the
// system's own path file names.
#include "app/script/script_main.h"
#include "core/database/database_files.h"
#include "core/database/open_database.h"
#include "core/database/settings_files.h"
#include "core/schema/schema_steps.h"
#include "core/schema/template_database.h"
#include "shell/startup/startup.h"
#include "shell/system_forms.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/system/files.h"

namespace {

// A database made before the start-up as its repair would make it: a copy
// of the template, itself made from the schema when missing.
void CopyTemplate(kelvaro::App& app, const std::filesystem::path& file) {
  const std::filesystem::path templateFile = app.folder().resolve(kelvaro::kTemplateDatabaseFileName);
  kelvaro::EnsureTemplateDatabase(templateFile);
  kelvaro::copyFile(templateFile, file);
  kelvaro::RestrictDatabaseFile(file);
}

}  // namespace

int main(int argc, char** argv) {
  kelvaro::script::ScriptProgram program;
  program.prepare = [](kelvaro::App& app) { kelvaro::PrepareSystem(app); };
  program.startUp = [](kelvaro::App& app) { kelvaro::StartUp(app); };
  program.databasePath = [](kelvaro::App& app) { return kelvaro::ResolveDatabasePath(app); };
  program.prepareDatabase = CopyTemplate;
  program.openDatabase = [](kelvaro::App& app, const std::filesystem::path& file) {
    return kelvaro::OpenDatabase(app, file);
  };
  program.prepareServerDatabase = [](const std::string& address) {
    kelvaro::RunAllSchemaSteps(*kelvaro::Database::open(address, true));
  };
  // The path file names the server's database, as a shop on a server has it.
  program.useServerDatabase = [](kelvaro::App& app, const std::string& address) {
    kelvaro::WriteSettingFile(app, kelvaro::kDefaultPathFile, address);
  };
  return kelvaro::script::runScriptProgram(argc, argv, program);
}
