// The recipe window's Backup Options commands: Backup and Restore Backup
// open the text backup window once no recipe or plate is an imported
// duplicate (a name ending in "- new"); Transfer Backup opens the folder
// transfer once a recipe backup exists, else it runs Backup.
#include "core/database/program_files.h"
#include "core/database/open_database.h"
#include "menu/fraPlate.h"
#include "menu/plate_editor_calls.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "recipes/backup_window_calls.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

namespace {

constexpr const char* kRecipesTitle = "Data Integrity Issue: Duplicate Recipes Detected !";
constexpr const char* kPlatesTitle = "Data Integrity Issue: Duplicate Plates Detected !";

}  // namespace

void RecipeWindow::bindBackupCommands() {
  Backup.onClick = [this] { Backup_Click(); };
  RestoreAutobackup.onClick = [this] { RestoreAutobackup_Click(); };
  mnuTransfer.onClick = [this] { mnuTransfer_Click(); };
}

// Recipes first, then plates: at the first imported duplicate the command's
// message and the window that resolves it. True when one was found (or the
// check could not be made).
bool RecipeWindow::importedDuplicatesFound(bool backup) {
  App& a = app();
  bool recipes = false, plates = false;
  if (!a.guard(backup ? "Backup_Click" : "RestoreAutobackup_Click", [&] {
        Database& db = MainDatabase(a);
        recipes = AnyImportedDuplicateRecipe(db);
        plates = !recipes && plates::AnyImportedDuplicate(db);
      }))
    return true;
  if (recipes) {
    a.dialogs().msgBox(backup ? "Please Remove Or Rename All Recipes With the ' - New' Extension  And Then Return To "
                                "Backup"
                              : "Please Remove Or Rename All Recipes With the ' - New' Extension Before Importing More "
                                "Recipes",
                       MsgButtons::OK, kRecipesTitle);
    showTool("fraDuplicates");
    return true;
  }
  if (!plates) return false;
  a.dialogs().msgBox(backup ? "Please Remove Or Rename All Plates With the ' - New' Extension And Then Return To Backup"
                            : "Please Remove Or Rename All Plates With the ' - New' Extension Before Importing More "
                              "Plates",
                     MsgButtons::OK, kPlatesTitle);
  // The editor lists the plates to rename; the refused command stores nothing.
  struct ListingOnly {
    bool& toList;
    explicit ListingOnly(bool& flag) : toList(flag) { toList = true; }
    ~ListingOnly() { toList = false; }
  };
  fraPlate* editor = nullptr;
  {
    const ListingOnly listing(a.state<PlateEditorOpening>().toList);
    editor = dynamic_cast<fraPlate*>(showTool("fraPlate"));
  }
  if (!editor) return true;
  if (backup) {
    editor->SearchNamedNew();
    disableUnder(*editor);  // the plate editor holds the recipe window until it closes
  } else {
    editor->ListDuplicatePlates();
  }
  return true;
}

void RecipeWindow::Backup_Click() {
  if (importedDuplicatesFound(true)) return;
  Form* backup = ShowBy(app().state<BackupWindowCalls>().Backup, *this);
  if (!backup) return;
  if (auto& disable = app().state<BackupWindowCalls>().DisableLocationMenu) disable(*backup);
}

void RecipeWindow::RestoreAutobackup_Click() {
  if (importedDuplicatesFound(false)) return;
  Form* backup = ShowBy(app().state<BackupWindowCalls>().Backup, *this);
  if (auto& restore = app().state<BackupWindowCalls>().SetRestoreMode; backup && restore) restore(*backup);
}

void RecipeWindow::mnuTransfer_Click() {
  if (fileExists(app().folder().resolve(std::string(kTextBackupFolder) + "\\recipes.qzw"))) {
    ShowBy(app().state<BackupWindowCalls>().Transfer, *this);
    return;
  }
  app().dialogs().msgBox("This Cookbook's Recipes Have Never Been BackedUp, Backup Cookbook Then Transfer.");
  Backup_Click();
}

}  // namespace kelvaro
