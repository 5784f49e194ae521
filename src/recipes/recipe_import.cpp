// The recipe import command and its dispatcher.
#include "recipes/recipe_import.h"
#include "core/money_entry.h"

#include <filesystem>
#include <optional>
#include <string>

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/import_mark.h"
#include "core/text_files.h"
#include "platform/app/app.h"
#include "platform/app/variables.h"
#include "platform/data/database.h"
#include "platform/system/screen.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/exchange/recipe_readers.h"
#include "recipes/exchange/recipe_stream.h"
#include "recipes/fraEditCategories.h"
#include "recipes/recipe_records.h"
#include "recipes/recipe_window.h"

namespace kelvaro {
namespace {

constexpr const char* kFileFilter = "(*.txt,*.kxp,*.mxp,*.mx2,*.mmf,*.qzw)|*.txt;*.kxp;*.mxp;*.mmf;*.mx2;*.qzw|";

// The box names the recipe being stored, or the file before its first
// recipe, and says what went wrong.
void showAbort(App& app, const std::string& name, const std::string& file, const std::string& cause) {
  const std::string named = Trim(name).empty() ? std::filesystem::path(file).filename().string() : name;
  app.dialogs().msgBox("Encountered a problem importing " + named + " Import will now abort\r\n\r\n" + cause);
}

// Stores the file's recipes as they are read and reports what was passed
// over; the import's outcome in strImportResult. Text7 counts the records read.
void storeRecords(App& app, RecipeWindow& window, const RecipeReaderRow& row, RecipeRecordStream& records) {
  app.dialogs().msgBox("Recipe Import May Take Some Time, Please Be Patient");
  std::string storing;
  RecipeImport stored;
  std::optional<std::string> failed;
  try {
    const BusyPointer hourglass(app.screen());
    const StepScope step(app);
    Database& db = MainDatabase(app);
    // The records an unfinished import of the file stored (a batch a
    // commit) are passed over.
    const ImportMark mark(app, window.Text8.text());
    std::int64_t passed = mark.stored([&](const std::string& name) { return RecipeNameTaken(db, name); });
    for (std::int64_t k = 0; k < passed && records.next(); ++k) {
    }
    StoreRecipeRecords(db, records, &storing, &stored,
                       {[&](const std::string& first, const std::string& last) {
                          mark.committing(passed, records.taken(), first, last);
                        },
                        [&] { mark.committed(passed = records.taken()); }});
    mark.ended();
  } catch (const std::exception& e) {
    failed = e.what();
  }
  window.Text7.setText(std::to_string(WholeNumberEntry(window.Text7.text()).value_or(0) + records.taken()));
  if (failed) {
    showAbort(app, storing, window.Text8.text(), *failed);
    // The batches stored before the failure stay.
    if (stored.ids.empty()) return;
    app.dialogs().msgBox(ImportedCountText(static_cast<std::int64_t>(stored.ids.size()), "recipe"));
  }
  if (row.listsIds) app.guard("ImportRecipes", [&] { WriteIdFile(app, stored.ids); });
  if (failed) return;
  // What was stored, and what was not: a recipe stored without its end
  // line, the recipes passed over and the lines of stored recipes that no
  // field took.
  if (!stored.problems.empty() || !stored.unplaced.empty() || !stored.noEndLine.empty()) {
    std::string report = ImportedCountText(static_cast<std::int64_t>(stored.ids.size()), "recipe");
    for (const std::string& recipe : stored.noEndLine) report += "\r\n" + recipe;
    if (!stored.problems.empty())
      report += "\r\n" + SkippedRecordsText(stored.problems, "These recipes were not imported.");
    if (!stored.unplaced.empty()) report += "\r\n" + SkippedRecordsText(stored.unplaced, "These lines were not imported.");
    app.dialogs().msgBox(report);
  }
  app.state<RecipeImportState>().strImportResult = "No";
}

// After every import the file's kind was known for: the category box
// refilled, the outcome reported, every recipe listed again.
void finishImport(App& app, RecipeWindow& window) {
  RecipeImportState& state = app.state<RecipeImportState>();
  state.intScratch = 0;
  window.flxg3.clear();
  window.flxg3.setRows(1);
  {
    const StepScope step(app);
    app.guard("ImportRecipes", [&] {
      RefillCategoryCombo(app, MainDatabase(app));
      window.Combo1.setText("All Recipes");
    });
  }
  if (state.strImportResult == "No") app.dialogs().msgBox("Import Complete");
  window.cmdViewAll.press();
  state.strImportResult.clear();
}

}  // namespace

void RecipeImportState::bindVariables(VariableTable& table) {
  table.bind("strImportResult", &strImportResult);
  table.bind("intScratch", &intScratch);
}

void ImportRecipes(App& app) {
  RecipeWindow* window = CurrentRecipeWindow(app);
  if (!window) return;
  const auto chosen = app.dialogs().openFile({"Importing Recipes", kFileFilter, {}, {}});
  if (!chosen || chosen->empty()) return;
  window->Text8.setText(*chosen);
  const std::string key = RecipeFileKey(*chosen);
  if (!KnownRecipeFileKey(key)) {
    app.dialogs().msgBox(kUnknownRecipeFileMessage);
    return;
  }
  // A folder, a named pipe or a device is refused before anything opens it.
  if (const std::string what = NotARegularFileText(*chosen); !what.empty()) {
    app.dialogs().msgBox(std::filesystem::path(*chosen).filename().string() + " " + what + "; nothing was imported.");
    return;
  }
  // The file is read in a thread of its own while its records are stored,
  // one record of it held at a time.
  const RecipeReaderRow* row = nullptr;
  std::optional<TextFileReader> file;
  try {
    row = ChooseRecipeReaderOfFile(key, *chosen);
    if (row) file.emplace(std::filesystem::path(*chosen));
  } catch (const std::exception& e) {
    showAbort(app, "", *chosen, e.what());
    finishImport(app, *window);
    return;
  }
  std::optional<RecipeRecordStream> records;
  if (file) records.emplace(*file, row->lines);
  bool any = false;
  try {
    any = records && records->more();
  } catch (const std::exception& e) {  // the file could not be read on
    showAbort(app, "", *chosen, e.what());
    finishImport(app, *window);
    return;
  }
  if (!any) {
    app.dialogs().msgBox(kUnrecognisedRecipeTextMessage);
    return;
  }
  storeRecords(app, *window, *row, *records);
  finishImport(app, *window);
}

// Recipes named "... - New" must be resolved first: the import gives a
// clashing name that suffix again.
void RecipeWindow::Import_Click() {
  App& a = app();
  bool named = false;
  {
    const StepScope step(a);
    if (!a.guard("Import_Click", [&] { named = AnyRecipeNamedNew(MainDatabase(a)); })) return;
  }
  if (!named) {
    ImportRecipes(a);
    return;
  }
  a.dialogs().msgBox("Please Rename All Recipes With the ' - New' Extension Before Importing More Recipes");
  showTool("fraDuplicates");
}

}  // namespace kelvaro
