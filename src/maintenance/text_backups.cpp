// The text backups' folders, writers and readers, and the table of data sets.
#include "maintenance/text_backups.h"

#include <utility>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "maintenance/list_files.h"
#include "menu/plate_exchange.h"
#include "menu/plate_exchange_data.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/system/files.h"
#include "platform/system/program_folder.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_store.h"
#include "recipes/exchange/recipe_stream.h"
#include "recipes/exchange/recipe_writers.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

std::filesystem::path BackupFilePath(App& app, std::string_view fileName) {
  const std::filesystem::path folder = app.folder().resolve("\\Backup");
  makeFolders(folder);
  return resolveIgnoringCase(folder / std::string(fileName));
}

std::optional<std::filesystem::path> RestoreFilePath(App& app, const RestoreSource& source,
                                                     std::string_view fileName) {
  if (source.folder != "Nothing") return resolveIgnoringCase(std::filesystem::path(source.folder) / std::string(fileName));
  if (source.earlierEdition) return std::nullopt;
  return app.folder().resolve("\\Backup\\" + std::string(fileName));
}

namespace {

// The readers' messages while a restore holds the database's write lock: kept
// and shown once it has ended, so that no terminal waits on an open box.
struct HeldRestoreMessages {
  bool holding = false;
  std::vector<std::string> texts;
};

void Say(App& app, std::string text) {
  HeldRestoreMessages& held = app.state<HeldRestoreMessages>();
  if (held.holding)
    held.texts.push_back(std::move(text));
  else
    app.dialogs().msgBox(text);
}

// The file's bytes from the restore source, or none after the reader's
// missing-file message.
std::optional<std::string> ReadRestoreFile(App& app, const RestoreSource& source, std::string_view fileName,
                                           const char* missingMessage, bool shownInRecipeWindow = false) {
  const auto path = RestoreFilePath(app, source, fileName);
  if (!path || !fileExists(*path)) {
    Say(app, missingMessage);
    return std::nullopt;
  }
  // The recipe window holds the recipe or plate file being restored.
  if (RecipeWindow* window = shownInRecipeWindow ? LoadedRecipeWindow(app) : nullptr)
    window->Text8.setText(path->string());
  return ReadFileBytes(*path);
}

// The reader's problem message, then the lines it passed over.
void ShowProblems(App& app, const std::vector<std::string>& problems, const char* message) {
  if (problems.empty()) return;
  std::string text = SkippedRecordsText(problems, "");
  if (text.ends_with("\r\n")) text.resize(text.size() - 2);
  Say(app, std::string(message) + "\r\n" + text);
}

bool BackupList(App& app, const ListFile& file, std::string_view routine) {
  return app.guard(routine, [&] {
    const std::string text = ListFileText(MainDatabase(app), file);
    WriteFileWhole(BackupFilePath(app, file.fileName), text, FileAccess::OwnerAndGroup);
  });
}

bool RestoreList(App& app, const ListFile& file, const RestoreSource& source, std::string_view routine) {
  ListRestore result;
  bool missing = false;
  const bool done = app.guard(routine, [&] {
    const auto bytes = ReadRestoreFile(app, source, file.fileName, file.missingMessage);
    if (!bytes) {
      missing = true;
      return;
    }
    result = StoreListFile(MainDatabase(app), file, DecodeTextFile(*bytes));
  });
  if (done && !missing) ShowProblems(app, result.problems, file.problemMessage);
  return done;
}

template <const ListFile& File>
bool BackupListFile(App& app) {
  return BackupList(app, File, std::string("Backup ") + File.fileName);
}
template <const ListFile& File>
bool RestoreListFile(App& app, const RestoreSource& source) {
  return RestoreList(app, File, source, std::string("Restore ") + File.fileName);
}

constexpr const char* kPlatesFile = "plates.plt";

bool BackupPlatesText(App& app) {
  return app.guard("BackupPlatesText", [&] {
    Database& db = MainDatabase(app);
    std::vector<std::int64_t> ids;
    db.forEachRowView("SELECT id FROM tblplates ORDER BY id", {},
                      [&](const Database::RowView& row) { ids.push_back(row.integer(0).value_or(0)); });
    const std::string text = plates::ExchangeText(db, ids, app.state<CoreSettings>().strCurrencySymbol);
    WriteFileWhole(BackupFilePath(app, kPlatesFile), EncodeWindows1252OrUtf8(text), FileAccess::OwnerAndGroup);
  });
}

// The plates with their item lines and descriptions, each from its own
// record in the same pass and transaction.
bool RestorePlatesText(App& app, const RestoreSource& source) {
  plates::PlateImport result;
  bool missing = false;
  const bool done = app.guard("RestorePlatesText", [&] {
    const auto bytes = ReadRestoreFile(app, source, kPlatesFile, "There Are No Plates To Be Restored !", true);
    if (!bytes) {
      missing = true;
      return;
    }
    result = plates::StorePlateRecords(MainDatabase(app), ReadPlateFile(*bytes), plates::PlateStore::Restore);
  });
  if (done && !missing)
    ShowProblems(app, result.problems, "Plate Import Problem, Some Plates Will Not Be Restored Correctly.");
  return done;
}

constexpr const char* kRecipesFile = "recipes.qzw";

// Every recipe of the book in the book's own recipe format.
bool BackupRecipesText(App& app) {
  return app.guard("BackupRecipesText", [&] {
    Database& db = MainDatabase(app);
    WriteFileWhole(BackupFilePath(app, kRecipesFile), RecipeExportBytes(db, RecipeFileFormat::Qzw, AllRecipeIds(db)),
                   FileAccess::OwnerAndGroup);
  });
}

// The recipes with their lines, directions and notes, each from its own
// record in the same pass and transaction; a name taken gets " - New".
bool RestoreRecipesText(App& app, const RestoreSource& source) {
  RecipeImport result;
  bool missing = false;
  const bool done = app.guard("RestoreRecipesText", [&] {
    const auto bytes = ReadRestoreFile(app, source, kRecipesFile, "There Are No Recipes To Be Restored !", true);
    if (!bytes) {
      missing = true;
      return;
    }
    // The file is read in a thread of its own while its records are stored.
    RecipeRecordStream records(*bytes, ReadQzwBackupRecords);
    result = StoreRecipeRecords(MainDatabase(app), records);
  });
  if (done && !missing)
    ShowProblems(app, result.problems, "Recipe Import Has A Problem , Some Recipes Will Not Be Restored Correctly.");
  return done;
}

}  // namespace

const std::vector<BackupDataSet>& BackupDataSets() {
  static const std::vector<BackupDataSet> sets = {
      {"Check1", "Recipes", kRecipesFile, BackupRecipesText, RestoreRecipesText},
      {"Check2", "Plates", kPlatesFile, BackupPlatesText, RestorePlatesText},
      {"Check3", "Categories", kCategoriesFile.fileName, BackupListFile<kCategoriesFile>,
       RestoreListFile<kCategoriesFile>},
      {"Check4", "Ingredients", kIngredientsFile.fileName, BackupListFile<kIngredientsFile>,
       RestoreListFile<kIngredientsFile>},
      {"Check5", "Units", kUnitsFile.fileName, BackupListFile<kUnitsFile>, RestoreListFile<kUnitsFile>},
      {"Check6", "Substitutions", kSubstitutionsFile.fileName, BackupListFile<kSubstitutionsFile>,
       RestoreListFile<kSubstitutionsFile>},
      {"Check8", "Supplier Directory", kSuppliersFile.fileName, BackupListFile<kSuppliersFile>,
       RestoreListFile<kSuppliersFile>},
      {"Check9", "Meal Planner", kMealsFile.fileName, BackupListFile<kMealsFile>, RestoreListFile<kMealsFile>},
      {"Check10", "Glossary", kGlossaryFile.fileName, BackupListFile<kGlossaryFile>, RestoreListFile<kGlossaryFile>},
      {"Check11", "Inventory Reports", kReportsFile.fileName, BackupListFile<kReportsFile>,
       RestoreListFile<kReportsFile>},
  };
  return sets;
}

bool RestoreDataSets(App& app, const std::function<bool(const BackupDataSet&)>& chosen,
                     const RestoreSource& source) {
  HeldRestoreMessages& held = app.state<HeldRestoreMessages>();
  bool done = false;
  {
    std::optional<Database::Transaction> whole;
    held.holding = true;
    if (app.guard("Restore", [&] { whole.emplace(MainDatabase(app)); })) {
      done = true;
      for (const BackupDataSet& set : BackupDataSets())
        if (chosen(set) && !set.restore(app, source)) {
          done = false;  // the whole run is rolled back
          break;
        }
      done = done && app.guard("Restore", [&] { whole->commit(); });
    }
    held.holding = false;
  }
  for (const std::string& text : std::exchange(held.texts, {})) app.dialogs().msgBox(text);
  return done;
}

}  // namespace kelvaro
