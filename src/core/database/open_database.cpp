// The database open: path, settings files, template repair, connection and
// the settings copy.
#include "core/database/open_database.h"

#include <array>
#include <memory>

#include "core/database/database_files.h"
#include "core/database/settings_files.h"
#include "core/database/shared_recordsets.h"
#include "core/schema/template_database.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/data/recordset.h"
#include "platform/system/files.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// The connection this routine last opened exclusively (the repair path): it
// must be gone before the file can be opened again.
struct MainConnection {
  const Database* exclusive = nullptr;
};

void Connect(App& app, const std::filesystem::path& file, Database::Mode mode) {
  MainConnection& main = app.state<MainConnection>();
  if (app.dbMain && app.dbMain.get() == main.exclusive) app.dbMain.reset();
  std::unique_ptr<Database> db = Database::open(file, false, mode);
  app.state<SharedRecordsets>().reset(db.get());
  app.dbMain = std::move(db);
  main.exclusive = mode == Database::Mode::Exclusive ? app.dbMain.get() : nullptr;
}

std::string Take(const Variant& value, SettingForm form) {
  switch (form) {
    case SettingForm::Text:
      return value.toTextOrEmpty();
    case SettingForm::Trimmed:
      return Trim(value.toTextOrEmpty());
    case SettingForm::TrimmedNullFails:
      if (value.isNull()) throw RuntimeError(err::kInvalidUseOfNull, "Invalid use of Null");
      return Trim(value.toTextOrEmpty());
    case SettingForm::YesNo:
      return LCase(Trim(value.toTextOrEmpty())) == "y" ? "Y" : "N";
  }
  return {};
}

// The settings tables in the order they are opened: all must be there before
// any variable is copied; then each variable comes from its table's first
// row (a table without rows fails at its first variable).
void CopySettings(Database& db, CoreSettings& settings) {
  static constexpr std::array<const char*, 5> kTables = {"tblstatus", "tblMenuTab", "tblPizza", "tblRestock",
                                                          "tblCashdrawer"};
  std::array<std::unique_ptr<Recordset>, kTables.size()> rows;
  for (std::size_t i = 0; i < kTables.size(); ++i) rows[i] = db.openRecordset(std::string("select * from ") + kTables[i]);
  for (const TableSetting& s : TableSettings()) {
    std::size_t i = 0;
    while (LCase(kTables[i]) != LCase(s.table)) ++i;
    settings.*s.member = Take(rows[i]->field(s.field), s.form);
  }
}

// No database file at the path: copy the template there (made from the
// schema when missing) and open it exclusively. No settings are copied.
void Repair(App& app, const std::filesystem::path& file) {
  app.dialogs().msgBox(
      "Either the database is corrupt or the Path is not valid, Kelvaro Orvane will now attempt to fix the "
      "problem.");
  const std::filesystem::path templateFile = app.folder().resolve(kTemplateDatabaseFileName);
  try {
    EnsureTemplateDatabase(templateFile);
  } catch (const std::exception&) {
    // Left missing: the copy below reports the file not found.
  }
  copyFile(templateFile, file);
  RestrictDatabaseFile(file);
  Connect(app, file, Database::Mode::Exclusive);
  app.dialogs().msgBox("Database has been fixed.");
}

}  // namespace

void OpenMainDatabase(App& app) {
  CoreSettings& settings = app.state<CoreSettings>();
  const std::filesystem::path file = ResolveDatabasePath(app);
  ReadTerminalFiles(app, settings);
  try {
    if (fileExists(file)) {
      Connect(app, file, Database::Mode::Shared);
      CopySettings(*app.dbMain, settings);
    } else {
      Repair(app, file);
    }
    settings.blnDatabaseOpen = true;
  } catch (const RuntimeError& e) {
    settings.blnDatabaseOpen = false;
    settings.intDatabaseError = e.number();
  }
}

Database& MainDatabase(App& app) {
  OpenMainDatabase(app);
  if (!app.dbMain) {
    const CoreSettings& settings = app.state<CoreSettings>();
    throw RuntimeError(static_cast<int>(settings.intDatabaseError), "The database could not be opened.");
  }
  return *app.dbMain;
}

void CloseMainDatabase(App& app) {
  app.state<SharedRecordsets>().reset(nullptr);
  app.dbMain.reset();
}

}  // namespace kelvaro
