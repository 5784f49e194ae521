// The text backups' folders, writers and readers, and the table of data sets.
#include "maintenance/text_backups.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "catalog/menu_item_records.h"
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
#include "platform/value/runtime_error.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_store.h"
#include "recipes/exchange/recipe_stream.h"
#include "recipes/exchange/recipe_writers.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

std::filesystem::path BackupFilePath(App& app, std::string_view fileName) {
  const std::filesystem::path folder = app.folder().resolve("\\Backup");
  makeFolders(folder);
  std::filesystem::path file = resolveIgnoringCase(folder / std::string(fileName));
  // A folder or a named pipe in the file's place is left alone, not replaced.
  if (const std::string what = NotARegularFileText(file); !what.empty())
    throw RuntimeError(75, "Path/File access error", file.string() + " " + what);
  return file;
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

// A file of the backup that can't be restored as it stands: the restore
// stops and gives up everything; the message names the file and what is
// wrong with it.
class DamagedBackupFile : public std::runtime_error {
 public:
  DamagedBackupFile(const std::filesystem::path& file, std::string_view what, std::string_view details = {})
      : std::runtime_error(file.filename().string() + " " + std::string(what) + "; nothing was restored." +
                           (details.empty() ? "" : "\r\n" + std::string(details))) {}
};

// A file of the restore source. The recipes are read from it line by line;
// the smaller files are read whole.
struct RestoreFile {
  std::filesystem::path path;
};

// The file from the restore source, or none after the reader's missing-file
// message.
std::optional<RestoreFile> FindRestoreFile(App& app, const RestoreSource& source, std::string_view fileName,
                                           const char* missingMessage, bool shownInRecipeWindow = false) {
  const auto path = RestoreFilePath(app, source, fileName);
  // A folder, a named pipe or a device of that name is refused before
  // anything opens it.
  if (path)
    if (const std::string what = NotARegularFileText(*path); !what.empty()) throw DamagedBackupFile(*path, what);
  if (!path || !fileExists(*path)) {
    Say(app, missingMessage);
    return std::nullopt;
  }
  // The recipe window holds the recipe or plate file being restored.
  if (RecipeWindow* window = shownInRecipeWindow ? LoadedRecipeWindow(app) : nullptr)
    window->Text8.setText(path->string());
  return RestoreFile{*path};
}

// The file's bytes. A file that is no text raises DamagedBackupFile: the
// importers' check, over the whole file.
std::string ReadRestoreBytes(const RestoreFile& file) {
  std::string bytes = ReadFileBytes(file.path);
  if (const TextFault fault = FindTextFault(bytes, bytes.size()); fault != TextFault::None)
    throw DamagedBackupFile(file.path, TextFaultText(fault));
  return bytes;
}

// A file that holds something (`heldText`, asked only when it gave no
// record) yet gave no record: damaged as a whole.
void RefuseUnreadable(const RestoreFile& file, const std::function<bool()>& heldText, std::int64_t records,
                      const std::vector<std::string>& problems, std::string_view record) {
  if (records > 0 || !heldText()) return;
  std::string details = SkippedRecordsText(problems, "");
  if (details.ends_with("\r\n")) details.resize(details.size() - 2);
  throw DamagedBackupFile(file.path, "holds no " + std::string(record) + " that can be read", details);
}

// The decoded bytes hold a character other than a blank, a tab or a line end.
std::function<bool()> HoldsText(const std::string& bytes) {
  return [&bytes] { return DecodeTextFile(bytes).find_first_not_of(" \t\r\n") != std::string::npos; };
}

// A file that ends inside a record was cut off: what the record's end held
// is missing.
void RefuseCutOff(const RestoreFile& file, std::string_view record, std::int64_t place) {
  throw DamagedBackupFile(file.path, "ends inside " + std::string(record) + " " + std::to_string(place) +
                                         ", which is cut off");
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

void RestoreList(App& app, const ListFile& file, const RestoreSource& source) {
  const auto found = FindRestoreFile(app, source, file.fileName, file.missingMessage);
  if (!found) return;
  const std::string bytes = ReadRestoreBytes(*found);
  const ListRestore result = StoreListFile(MainDatabase(app), file, DecodeTextFile(bytes));
  if (result.endsInsideLine > 0) RefuseCutOff(*found, "line", result.endsInsideLine);
  RefuseUnreadable(*found, HoldsText(bytes), result.records() + result.headings, result.problems, "line");
  ShowProblems(app, result.problems, file.problemMessage);
}

template <const ListFile& File>
bool BackupListFile(App& app) {
  return BackupList(app, File, std::string("Backup ") + File.fileName);
}
template <const ListFile& File>
void RestoreListFile(App& app, const RestoreSource& source) {
  RestoreList(app, File, source);
}

constexpr const char* kPlatesFile = "plates.plt";

bool BackupPlatesText(App& app) {
  return app.guard("BackupPlatesText", [&] {
    Database& db = MainDatabase(app);
    std::vector<std::int64_t> ids;
    for (const Entry& plate : plates::NamesInStoredOrder(db)) ids.push_back(plate.data);
    const std::string text = plates::ExchangeText(db, ids, app.state<CoreSettings>().strCurrencySymbol);
    WriteFileWhole(BackupFilePath(app, kPlatesFile), EncodeWindows1252OrUtf8(text), FileAccess::OwnerAndGroup);
  });
}

// The plate the file was cut inside of, if any. The writer ends the file
// with its last record's last lines whole (an empty line, the separator and
// its line end) and writes nothing but records: a cut leaves less, or the
// first lines of a next record after the last whole one.
std::optional<std::int64_t> PlateCutOffAt(const std::string& text, const std::vector<ReadPlateRecord>& records) {
  if (records.empty()) return text.empty() || text.find_first_not_of(" \t\r\n") != std::string::npos
                                   ? std::nullopt
                                   : std::optional<std::int64_t>(1);
  const std::int64_t last = records.back().place;
  if (records.back().endsInside) return last;
  const std::string separator(kPlateSeparator);
  if (text.ends_with("\r\n\r\n" + separator + "\r\n") || text.ends_with("\n\n" + separator + "\n"))
    return std::nullopt;
  // Cut inside the separator's line end, or after it.
  return text.ends_with(separator) || text.ends_with(separator + "\r") ? last : last + 1;
}

// The plates with their item lines and descriptions, each from its own
// record in the same pass and transaction.
void RestorePlatesText(App& app, const RestoreSource& source) {
  const auto found = FindRestoreFile(app, source, kPlatesFile, "There Are No Plates To Be Restored !", true);
  if (!found) return;
  const std::string bytes = ReadRestoreBytes(*found);
  const std::vector<ReadPlateRecord> records = ReadPlateFile(bytes);
  if (const auto cut = PlateCutOffAt(DecodeTextFile(bytes), records)) RefuseCutOff(*found, "plate", *cut);
  const plates::PlateImport result =
      plates::StorePlateRecords(MainDatabase(app), records, plates::PlateStore::Restore);
  RefuseUnreadable(*found, HoldsText(bytes), static_cast<std::int64_t>(result.ids.size()), result.problems, "plate");
  ShowProblems(app, result.problems, "Plate Import Problem, Some Plates Will Not Be Restored Correctly.");
}

constexpr const char* kRecipesFile = "recipes.qzw";

// Every recipe of the book in the book's own recipe format. (A failure
// raises 75 "Path/File access error", as the list files' writes do.)
bool BackupRecipesText(App& app) {
  return app.guard("BackupRecipesText", [&] {
    Database& db = MainDatabase(app);
    // A few records at a time: the memory it takes does not grow with the book.
    WriteRecipeExport(db, RecipeFileFormat::Qzw, AllRecipeIds(db), BackupFilePath(app, kRecipesFile),
                      FileAccess::OwnerAndGroup);
  });
}

// The recipes with their lines, directions and notes, each from its own
// record in the same pass and transaction; a name taken gets " - New".
void RestoreRecipesText(App& app, const RestoreSource& source) {
  const auto found = FindRestoreFile(app, source, kRecipesFile, "There Are No Recipes To Be Restored !", true);
  if (!found) return;
  // The file is read line by line in a thread of its own while its records
  // are stored, every block of it checked: a fault anywhere gives up what
  // was stored, as the whole restore does.
  TextFileReader lines(found->path, TextCheck::Whole);
  RecipeImport result;
  try {
    RecipeRecordStream records(lines, ReadQzwBackupLines);
    result = StoreRecipeRecordsFrom(MainDatabase(app), [&]() -> const ReadRecipeRecord* {
      const ReadRecipeRecord* record = records.next();
      if (record && record->cutOff) RefuseCutOff(*found, "recipe", record->place);
      return record;
    });
  } catch (const TextFaultError& fault) {
    throw DamagedBackupFile(found->path, TextFaultText(fault.fault()));
  }
  RefuseUnreadable(
      *found, [&] { return lines.heldText(); }, static_cast<std::int64_t>(result.ids.size()), result.problems,
      "recipe");
  // The writer writes records only: empty lines alone are the start of one.
  std::error_code ec;
  if (result.ids.empty() && result.problems.empty() && std::filesystem::file_size(found->path, ec) > 0 && !ec)
    RefuseCutOff(*found, "recipe", 1);
  ShowProblems(app, result.problems, "Recipe Import Has A Problem , Some Recipes Will Not Be Restored Correctly.");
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
  std::exception_ptr failure;
  std::string failedIn = "Restore";
  held.holding = true;
  // The transaction has rolled back, and the write lock is free, before any
  // box of the run is shown.
  try {
    Database::Transaction whole(MainDatabase(app));
    for (const BackupDataSet& set : BackupDataSets())
      if (chosen(set)) {
        failedIn = std::string("Restore ") + set.fileName;
        set.restore(app, source);
      }
    failedIn = "Restore";
    whole.commit();
  } catch (...) {
    failure = std::current_exception();
  }
  held.holding = false;
  for (const std::string& text : std::exchange(held.texts, {})) app.dialogs().msgBox(text);
  if (!failure) return true;
  try {
    std::rethrow_exception(failure);
  } catch (const DamagedBackupFile& damaged) {
    app.dialogs().msgBox(damaged.what());
  } catch (...) {
    app.guard(failedIn, [&] { std::rethrow_exception(failure); });
  }
  return false;
}

}  // namespace kelvaro
