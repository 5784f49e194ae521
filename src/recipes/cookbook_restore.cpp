// The cookbook restore, in its safe form: the picked file is checked, the
// live database is never copied over while in use, and the copy goes
// through SQLite's backup.
#include "recipes/cookbook_restore.h"

#include <memory>

#include "core/database/program_files.h"
#include "core/database/database_files.h"
#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/value/text.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

namespace {

constexpr const char* kDialogTitle = "Restoring CookBook";

void DeleteJpegFiles(App& app, const char* folderName) {
  const std::filesystem::path folder = app.folder().resolve(folderName);
  if (!folderExists(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && LCase(entry.path().extension().string()) == ".jpg") {
      std::error_code ec;
      std::filesystem::remove(entry.path(), ec);
    }
  }
}

}  // namespace

bool RestoreCookbookFromFile(App& app, RecipeWindow& window) {
  // The book is the database this terminal works on, a server's as a file's.
  std::filesystem::path live = DefaultDatabasePath(app);
  app.guard("RestoreCookbookFromFile", [&] { live = MainDatabase(app).path(); });
  ReleaseMainDatabase(app);
  if (app.dialogs().msgBox("All Current Recipes Will Be Replaced With Backed Up Recipes, Continue Restore ?",
                           MsgButtons::YesNo, "Restoring Backup") != MsgAnswer::Yes)
    return false;
  const auto picked = app.dialogs().openFile({kDialogTitle, "VevodoDozo (*.mdb)|*.mdb", "", ""});
  if (!picked || picked->empty()) return false;
  const std::filesystem::path source = *picked;
  std::error_code ec;
  if (std::filesystem::equivalent(source, live, ec)) return false;  // the book itself: nothing to replace
  bool restored = false;
  app.guard("RestoreCookbookFromFile", [&] {
    bool replaced = false;
    try {
      replaced = ReplaceDatabase(app, source, live);
    } catch (const RefusedDatabaseCopy& refused) {
      app.dialogs().msgBox(refused.what(), MsgButtons::OK, kDialogTitle);
      return;
    }
    if (!replaced) {
      app.dialogs().msgBox(
          "The database is open on another terminal. Close the program on every other terminal, then restore the "
          "cookbook again.",
          MsgButtons::OK, kDialogTitle);
      return;
    }
    restored = true;
  });
  if (!restored) return false;
  DeleteJpegFiles(app, kPicturesFolder);
  DeleteJpegFiles(app, kPlatePicturesFolder);
  window.cmdViewAll.press();
  return true;
}

}  // namespace kelvaro
