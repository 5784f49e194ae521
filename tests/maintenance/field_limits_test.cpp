// Every stored text field that the text backup or a recipe export carries,
// at its limit and one past it, on a file and on a server: at the limit it
// goes out and comes back whole (the text backup's list files and recipe
// file through the backup and its restore; the recipe exports through each
// format's writer and reader); one past it, the writer refuses it naming the
// field and writes nothing, and the reader refuses a file from elsewhere
// that holds it, naming the field. Every box of a window that stores into
// such a field takes no more than its limit, typed or pasted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/field_limits.h"
#include "core/passwords.h"
#include "fixtures/server_shop.h"
#include "inventory/item_cost_csv.h"
#include "inventory/item_cost_import.h"
#include "maintenance/list_files.h"
#include "maintenance/text_backups.h"
#include "menu/plate_exchange.h"
#include "platform/app/app.h"
#include "platform/forms/tab_control.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "recipes/exchange/mastercook_text_reader.h"
#include "recipes/exchange/mealmaster_reader.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_store.h"
#include "recipes/exchange/recipe_writers.h"
#include "recipes/ingredient_links.h"
#include "recipes/ingredient_records.h"
#include "recipes/recipe_records.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

// A text of exactly `length` characters, words of lower-case letters one
// blank apart after an "é" (a character of two bytes) and the field's own
// mark, so that every field's text is its own.
std::string TextOf(int mark, std::int64_t length) {
  std::string text = "\xC3\xA9" "f" + std::to_string(mark);
  for (int k = 0; Len(text) < length; ++k) text += (k % 6 == 0) ? ' ' : static_cast<char>('a' + k % 26);
  text = Left(text, length);
  if (text.back() == ' ') text.back() = 'z';
  return text;
}

const ListFile* const kListFiles[] = {&kCategoriesFile, &kIngredientsFile, &kUnitsFile, &kSubstitutionsFile,
                                      &kSuppliersFile,  &kMealsFile,       &kGlossaryFile, &kReportsFile};

// A text column of a list file whose field has a limit.
struct TextColumn {
  const ListFile* file;
  std::size_t column;
  std::int64_t limit;
  int mark;
  std::string name() const { return std::string(file->table) + "." + file->columns[column].name; }
};

std::vector<TextColumn> TextColumns() {
  std::vector<TextColumn> fields;
  for (const ListFile* file : kListFiles)
    for (std::size_t c = 0; c < file->columns.size(); ++c) {
      const std::int64_t limit = FieldLimit(file->table, file->columns[c].name);
      if (file->columns[c].kind == ListField::Text && limit > 0)
        fields.push_back({file, c, limit, static_cast<int>(fields.size())});
    }
  return fields;
}

std::string Quoted(const char* column) { return '"' + std::string(column) + '"'; }

// The row that holds the field's text, its key (when the file has one and
// it is another column) its own.
void AddRow(Database& db, const TextColumn& f, const std::string& text) {
  const ListFile& file = *f.file;
  std::string columns = Quoted(file.columns[f.column].name), marks = "?";
  Params values{Variant(text)};
  if (file.key >= 0 && static_cast<std::size_t>(file.key) != f.column) {
    const ListColumn& key = file.columns[file.key];
    columns += ", " + Quoted(key.name);
    marks += ", ?";
    if (key.kind == ListField::Text)
      values.emplace_back("key " + std::to_string(f.mark));
    else
      values.emplace_back(static_cast<std::int64_t>(1000 + f.mark));
  }
  db.execute("INSERT INTO " + std::string(file.table) + " (" + columns + ") VALUES (" + marks + ")", values);
}

std::int64_t RowsHolding(Database& db, const TextColumn& f, const std::string& text) {
  return db
      .scalar("SELECT count(*) FROM " + std::string(f.file->table) + " WHERE " + Quoted(f.file->columns[f.column].name) +
                  " = ?",
              {Variant(text)})
      .toInt64();
}

// A recipe field the exports carry, with the formats that carry it.
struct RecipeField {
  const char* table;
  const char* field;
  const char* named;  // the readers' word for it
  bool mealMaster, masterCook;  // carried by these formats (.qzw carries all)
};
const RecipeField kRecipeFields[] = {
    {"tblrecipedetails", "Recipe", "name", true, true},
    {"tblrecipedetails", "Recipeby", "author", false, true},
    {"tblrecipedetails", "picturepath", "picture", false, false},
    {"tblrecipedetails", "ServingType", "serving type", true, true},
    {"tblrecipedetails", "Categoryname", "category", true, true},
    {"tblrecipedetails", "Categoryname2", "category", true, true},
    {"tblrecipedetails", "Categoryname3", "category", true, true},
    {"tblrecipedetails", "Categoryname4", "category", true, true},
    {"tblrecipedetails", "Categoryname5", "category", true, true},
    {"tblrecipedetails", "Categoryname6", "category", true, true},
    {"tblrecipedetails", "Categoryname7", "category", true, true},
    {"tblrecipedetails", "Categoryname8", "category", true, true},
    {"tblingredients", "Ingredients", "ingredient", true, true},
};
constexpr int kRecipeMark = 100;  // the marks of the recipe fields' texts: 100 on

// Recipe k + 1 holds field k's text at `length(limit)`; the others hold short texts.
void AddRecipes(Database& db, const std::function<std::int64_t(std::int64_t)>& length) {
  for (std::size_t k = 0; k < std::size(kRecipeFields); ++k) {
    const RecipeField& f = kRecipeFields[k];
    const std::int64_t id = static_cast<std::int64_t>(k) + 1;
    const std::string text = TextOf(kRecipeMark + static_cast<int>(k), length(FieldLimit(f.table, f.field)));
    db.execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, ServingType) VALUES (?, ?, ?, 4, "
               "'Servings')",
               {Variant(id), Variant(std::to_string(id)), Variant("Dish " + std::to_string(id))});
    db.execute("INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Units, Ingredients) VALUES (?, ?, 1, "
               "1, 'lb', 'Flour')",
               {Variant(id), Variant(std::to_string(id))});
    db.execute("UPDATE " + std::string(f.table) + " SET " + Quoted(f.field) + " = ? WHERE " +
                   (std::string(f.table) == "tblingredients" ? "RecipeID" : "ID") + " = ?",
               {Variant(text), Variant(id)});
  }
}

// The field of the recipe as the book holds it.
std::string StoredField(const ExportRecipe& r, const RecipeField& f) {
  const std::string field = f.field;
  if (field == "Recipe") return r.name;
  if (field == "Recipeby") return r.author;
  if (field == "picturepath") return r.picture;
  if (field == "ServingType") return r.servingType;
  if (field == "Ingredients") return r.lines.empty() ? "" : r.lines.front().ingredients;
  const int slot = field == "Categoryname" ? 0 : std::stoi(field.substr(12)) - 1;
  return r.categories[static_cast<std::size_t>(slot)];
}

bool Carries(RecipeFileFormat format, const RecipeField& f) {
  if (format == RecipeFileFormat::MealMaster) return f.mealMaster;
  if (format == RecipeFileFormat::Qzw) return true;
  return f.masterCook;
}

struct Format {
  RecipeFileFormat format;
  std::vector<ReadRecipeRecord> (*read)(std::string_view);
  const char* name;
};
const Format kFormats[] = {{RecipeFileFormat::Qzw, ReadQzwFile, ".qzw"},
                           {RecipeFileFormat::Qzw, ReadQzwBackup, "recipes.qzw (the text backup's reader)"},
                           {RecipeFileFormat::MasterCook, ReadMasterCookTextFile, "MasterCook .txt"},
                           {RecipeFileFormat::Mxp, ReadMxpFile, ".mxp"},
                           {RecipeFileFormat::MealMaster, ReadMealMasterFile, "Meal-Master .txt"}};

class FieldLimits : public ::testing::TestWithParam<bool> {};

// The list files through the text backup and its restore: every field at its
// limit comes back whole.
TEST_P(FieldLimits, ListFieldsAtTheirLimitComeBackWhole) {
  testing::ShopOnEngine shop(GetParam());
  if (!shop.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  const std::vector<TextColumn> fields = TextColumns();
  ASSERT_GE(fields.size(), 30u);
  for (const TextColumn& f : fields) AddRow(db, f, TextOf(f.mark, f.limit));
  const auto lists = [](const BackupDataSet& set) { return std::string(set.fileName).ends_with(".csv"); };
  ASSERT_TRUE(BackupChosenDataSets(shop.app().app(), lists));
  for (const ListFile* file : kListFiles) db.execute("DELETE FROM " + std::string(file->table));
  shop.app().dialogs().clearLog();
  ASSERT_TRUE(RestoreDataSets(shop.app().app(), lists, {}));
  for (const auto& m : shop.app().dialogs().messages()) ADD_FAILURE() << m.text;
  for (const TextColumn& f : fields) EXPECT_EQ(RowsHolding(db, f, TextOf(f.mark, f.limit)), 1) << f.name();
}

// One past the limit: the backup refuses the file, naming the field, and
// claims no completion; a file from elsewhere with such a line has that line
// refused, naming the field, and the rest stored.
TEST_P(FieldLimits, ListFieldsOnePastTheirLimitAreRefusedNamingThem) {
  testing::ShopOnEngine shop(GetParam());
  if (!shop.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  for (const TextColumn& f : TextColumns()) {
    SCOPED_TRACE(f.name());
    const std::string atLimit = TextOf(f.mark, f.limit), past = atLimit + "q";
    AddRow(db, f, past);
    const auto only = [&](const BackupDataSet& set) { return set.fileName == std::string(f.file->fileName); };
    shop.app().dialogs().clearLog();
    EXPECT_FALSE(BackupChosenDataSets(shop.app().app(), only));
    const auto messages = shop.app().dialogs().messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().text.find("The " + std::string(f.file->columns[f.column].name) + " of "),
              std::string::npos)
        << messages.back().text;
    EXPECT_NE(messages.back().text.find("longer than " + std::to_string(f.limit) + " characters"), std::string::npos);
    EXPECT_THROW(ListFileText(db, *f.file), RuntimeError);

    // The file as another program wrote it: this line holds one more character.
    db.execute("UPDATE " + std::string(f.file->table) + " SET " + Quoted(f.file->columns[f.column].name) +
                   " = ? WHERE " + Quoted(f.file->columns[f.column].name) + " = ?",
               {Variant(atLimit), Variant(past)});
    std::string text = ListFileText(db, *f.file);
    const std::size_t at = text.find(atLimit);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + atLimit.size(), "q");
    const ListFileRestore restore(*f.file, text);
    ASSERT_EQ(restore.result().problems.count(), 1);
    EXPECT_NE(restore.result().problems.shown().front().find(
                  "the " + std::string(f.file->columns[f.column].name) + " is longer than " +
                  std::to_string(f.limit) + " characters"),
              std::string::npos)
        << restore.result().problems.shown().front();
    db.execute("DELETE FROM " + std::string(f.file->table) + " WHERE " + Quoted(f.file->columns[f.column].name) +
                   " = ?",
               {Variant(atLimit)});
  }
}

// The recipe file of the text backup, its restore, and every export with
// its reader: each field at its limit comes back whole.
TEST_P(FieldLimits, RecipeFieldsAtTheirLimitComeBackWhole) {
  testing::ShopOnEngine shop(GetParam());
  AddRecipes(shop.app().db(), [](std::int64_t limit) { return limit; });
  if (!shop.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  const std::vector<std::int64_t> ids = AllRecipeIds(db);
  ASSERT_EQ(ids.size(), std::size(kRecipeFields));
  std::vector<ExportRecipe> before;
  for (std::int64_t id : ids) before.push_back(*ReadExportRecipe(db, id));

  const auto recipes = [](const BackupDataSet& set) { return set.fileName == std::string("recipes.qzw"); };
  ASSERT_TRUE(BackupChosenDataSets(shop.app().app(), recipes));
  db.executeScript("DELETE FROM tblrecipedetails; DELETE FROM tblingredients;");
  shop.app().dialogs().clearLog();
  ASSERT_TRUE(RestoreDataSets(shop.app().app(), recipes, {}));
  for (const auto& m : shop.app().dialogs().messages()) ADD_FAILURE() << m.text;
  const std::vector<std::int64_t> restored = AllRecipeIds(db);
  ASSERT_EQ(restored.size(), before.size());
  for (std::size_t k = 0; k < restored.size(); ++k)
    EXPECT_EQ(StoredField(*ReadExportRecipe(db, restored[k]), kRecipeFields[k]),
              StoredField(before[k], kRecipeFields[k]))
        << kRecipeFields[k].field;

  // Restored again over the book: each taken name gets " - New" within the
  // name's limit, so that the book still backs up; a copy's name too.
  shop.app().dialogs().clearLog();
  ASSERT_TRUE(RestoreDataSets(shop.app().app(), recipes, {}));
  const std::int64_t limit = FieldLimit("tblrecipedetails", "Recipe");
  std::size_t renamed = 0;
  for (std::int64_t id : AllRecipeIds(db)) {
    const std::string name = ReadExportRecipe(db, id)->name;
    EXPECT_LE(Len(name), limit);
    renamed += name.ends_with(" - New");
  }
  EXPECT_EQ(renamed, before.size());
  std::optional<std::int64_t> copy;
  CopyRecipeRows(db, restored.front(), copy, [] {});
  ASSERT_TRUE(copy);
  const std::string copyName = ReadExportRecipe(db, *copy)->name;
  EXPECT_EQ(copyName, Left(before.front().name, limit - 7) + " (Copy)");
  EXPECT_TRUE(BackupChosenDataSets(shop.app().app(), recipes));
  for (const auto& m : shop.app().dialogs().messages()) ADD_FAILURE() << m.text;

  for (const Format& format : kFormats) {
    SCOPED_TRACE(format.name);
    const std::vector<ReadRecipeRecord> records = format.read(RecipeExportBytes(db, format.format, restored));
    testing::ShopOnEngine target(GetParam());
    ASSERT_TRUE(target.ready());
    const RecipeImport imported = StoreRecipeRecords(target.db(), records);
    for (const std::string& problem : imported.problems.shown()) ADD_FAILURE() << problem;
    ASSERT_EQ(imported.ids.size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
      const RecipeField& f = kRecipeFields[k];
      if (!Carries(format.format, f)) continue;
      const std::string wanted = StoredField(before[k], f);
      const ExportRecipe after = *ReadExportRecipe(target.db(), imported.ids[k]);
      if (std::string(f.field).starts_with("Categoryname") && format.format == RecipeFileFormat::MealMaster) {
        // Meal-Master keeps the filled categories only, in the first places.
        EXPECT_TRUE(std::any_of(after.categories.begin(), after.categories.end(),
                                [&](const std::string& c) { return LCase(c) == LCase(wanted); }))
            << f.field;
        continue;
      }
      // The import readers give names and texts their letter case rules.
      EXPECT_EQ(LCase(StoredField(after, f)), LCase(wanted)) << f.field;
    }
  }
}

// One past the limit: every export and the text backup refuse the recipe,
// naming the field, and write nothing; a recipe file from elsewhere holding
// it has that recipe refused, naming the field.
TEST_P(FieldLimits, RecipeFieldsOnePastTheirLimitAreRefusedNamingThem) {
  testing::ShopOnEngine shop(GetParam());
  AddRecipes(shop.app().db(), [](std::int64_t limit) { return limit + 1; });
  if (!shop.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  const std::vector<std::int64_t> ids = AllRecipeIds(db);
  ASSERT_EQ(ids.size(), std::size(kRecipeFields));
  for (std::size_t k = 0; k < ids.size(); ++k) {
    const RecipeField& f = kRecipeFields[k];
    SCOPED_TRACE(f.field);
    const std::string limit = std::to_string(FieldLimit(f.table, f.field));
    const auto named = [&](const std::string& text) {
      return text.find(f.named) != std::string::npos && text.find("longer than " + limit + " characters") !=
                                                             std::string::npos;
    };
    for (const Format& format : kFormats) {
      try {
        RecipeExportBytes(db, format.format, {ids[k]});
        ADD_FAILURE() << format.name << " wrote it";
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 3163);
        EXPECT_TRUE(named(e.description())) << e.description();
      }
      if (!Carries(format.format, f)) continue;
      // A Meal-Master reader takes a continuation that would make the text too
      // long as an ingredient line of its own (nothing is lost).
      if (format.format == RecipeFileFormat::MealMaster && std::string(f.field) == "Ingredients") continue;
      // The same recipe written by another program.
      const std::vector<ReadRecipeRecord> records =
          format.read(RecipeRecordText(format.format, *ReadExportRecipe(db, ids[k])));
      ASSERT_EQ(records.size(), 1u) << format.name;
      EXPECT_FALSE(records.front().recipe) << format.name;
      const std::string& reason = records.front().reason;
      EXPECT_TRUE(reason.find(f.named) != std::string::npos ||
                  (std::string(f.field) == "Recipe" && reason.find("title") != std::string::npos))
          << format.name << ": " << reason;
    }
  }
  const auto recipes = [](const BackupDataSet& set) { return set.fileName == std::string("recipes.qzw"); };
  shop.app().dialogs().clearLog();
  EXPECT_FALSE(BackupChosenDataSets(shop.app().app(), recipes));
  const auto messages = shop.app().dialogs().messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages.back().text.find("The name of recipe"), std::string::npos) << messages.back().text;
  EXPECT_FALSE(std::filesystem::exists(shop.app().path() / "Backup" / "recipes.qzw"));
}

// A name the program gives " (Recipe)" at its field's limit: a recipe
// costed as an item, an item cost file's recipe line (and that file written
// again from the items and read back), a line naming the recipe marked as
// its embedded recipe. Each stays within its field (the name giving up its
// last characters, or a line left unmarked, since a cut name would name no
// recipe), and the text backup of the items and the recipes completes.
TEST_P(FieldLimits, ANameGivenTheRecipeSuffixStaysWithinItsField) {
  testing::ShopOnEngine shop(GetParam());
  if (!shop.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  const std::int64_t itemLimit = FieldLimit("tblingredlist", "ingredientlist");
  const std::string recipe = TextOf(90, FieldLimit("tblrecipedetails", "Recipe"));
  const std::string line = TextOf(91, itemLimit);
  db.execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (1, '1', ?, 4), (2, '2', 'Stew', 2)",
             {Variant(recipe)});
  db.execute("INSERT INTO tblingredients (ingredientid, RecipeID, recipeid2, Steps, Quantity, Units, Ingredients, "
             "ingredid) VALUES (21, 2, '2', 1, 1, 'Qt', ?, '93')",
             {Variant(recipe)});

  // An hour of labour at 10.00: a total, so that the recipe is kept as an item.
  CostingPress press{ReadRecipeCostFields(db, 1)->stored, 10, 0, 1, true, ""};
  CostingStored stored;
  EXPECT_EQ(SaveRecipeCosting(db, 1, press, stored).outcome, WriteOutcome::Stored);
  const std::string costed = Left(recipe, itemLimit - 9) + " (Recipe)";
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblingredlist WHERE ingredientlist = ?", {Variant(costed)}).toInt64(), 1);
  // Costed again: the same item.
  press.read = stored.read;
  EXPECT_EQ(SaveRecipeCosting(db, 1, press, stored).outcome, WriteOutcome::Stored);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblingredlist WHERE ItemID = 'Rcp'").toInt64(), 1);

  const ItemCostFile file = ReadItemCostFile("rcp," + line + ",10 lbs,batch,,1.25,lb\r\n");
  ASSERT_TRUE(file.skipped.empty());
  std::int64_t added = -1;
  EXPECT_EQ(WriteItemCosts(db, file.lines, added).outcome, WriteOutcome::Stored);
  EXPECT_EQ(added, 1);
  const std::string imported = Left(line, itemLimit - 9) + " (Recipe)";
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblingredlist WHERE ingredientlist = ?", {Variant(imported)}).toInt64(),
            1);
  const ItemCostFile again =
      ReadItemCostFile(ItemCostFileText({{"rcp", imported, "10 lbs", "batch", "", "1.25", "lb"}}));
  ASSERT_TRUE(again.skipped.empty());
  EXPECT_EQ(WriteItemCosts(db, again.lines, added).outcome, WriteOutcome::Stored);
  EXPECT_EQ(added, 0);

  MarkEmbeddedRecipes(db);
  EXPECT_EQ(db.scalar("SELECT Ingredients FROM tblingredients WHERE ingredientid = 21").toTextOrEmpty(), recipe);

  const auto itemsAndRecipes = [](const BackupDataSet& set) {
    return set.fileName == std::string("ingredients.csv") || set.fileName == std::string("recipes.qzw");
  };
  shop.app().dialogs().clearLog();
  EXPECT_TRUE(BackupChosenDataSets(shop.app().app(), itemsAndRecipes));
  for (const auto& m : shop.app().dialogs().messages()) ADD_FAILURE() << m.text;
}

// The plates' texts the plate file carries (its item texts it cuts to 34
// characters): at the limit through the text backup and back whole; one past,
// the backup refuses naming it, and a file from elsewhere has that plate
// refused naming it.
TEST_P(FieldLimits, PlateFieldsAtTheirLimitComeBackWholeAndNoLonger) {
  struct Field {
    const char* field;
    const char* named;
  };
  const Field fields[] = {{"Plate", "name"}, {"Creator", "creator"}, {"picturepath", "picture"}};
  testing::ShopOnEngine shop(GetParam());
  if (!shop.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  const auto plates = [](const BackupDataSet& set) { return set.fileName == std::string("plates.plt"); };
  for (int k = 0; k < 3; ++k) {
    const Field& f = fields[k];
    SCOPED_TRACE(f.field);
    db.executeScript("DELETE FROM tblplates; DELETE FROM tblplateitems;");
    for (int n = 0; n < 3; ++n)
      db.execute("INSERT INTO tblplates (id, Plate, Creator, Cost, Waste, Price) VALUES (?, ?, 'Cook', 1, 0, 2)",
                 {Variant(static_cast<std::int64_t>(n + 1)), Variant("Plate " + std::to_string(n))});
    const std::int64_t limit = FieldLimit("tblplates", f.field);
    const std::string text = TextOf(200 + k, limit);
    const std::string set = "UPDATE tblplates SET " + Quoted(f.field) + " = ? WHERE id = ?";
    db.execute(set, {Variant(text + "q"), Variant(static_cast<std::int64_t>(k + 1))});
    shop.app().dialogs().clearLog();
    EXPECT_FALSE(BackupChosenDataSets(shop.app().app(), plates));
    ASSERT_FALSE(shop.app().dialogs().messages().empty());
    const std::string refusal = shop.app().dialogs().messages().back().text;
    EXPECT_NE(refusal.find(std::string("The ") + f.named + " of menu item"), std::string::npos) << refusal;

    db.execute(set, {Variant(text), Variant(static_cast<std::int64_t>(k + 1))});
    ASSERT_TRUE(BackupChosenDataSets(shop.app().app(), plates));
    db.executeScript("DELETE FROM tblplates; DELETE FROM tblplateitems;");
    shop.app().dialogs().clearLog();
    ASSERT_TRUE(RestoreDataSets(shop.app().app(), plates, {}));
    for (const auto& m : shop.app().dialogs().messages()) ADD_FAILURE() << m.text;
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tblplates WHERE " + Quoted(f.field) + " = ?", {Variant(text)}).toInt64(), 1);

    ExchangePlate elsewhere;
    elsewhere.name = "Soup";
    elsewhere.creator = "Cook";
    (k == 0 ? elsewhere.name : k == 1 ? elsewhere.creator : elsewhere.picture) = text + "q";
    const std::vector<ReadPlateRecord> read = ReadPlateFile(PlateRecordText("$", elsewhere));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_FALSE(read.front().plate);
    EXPECT_EQ(read.front().reason, std::string("the ") + f.named + " is longer than " + std::to_string(limit) + " characters");
  }
}

// The windows' boxes and the fields they are stored into; `opens`: what the
// user clicks first to reach the box (the button of its page, the check box
// that enables its frame).
struct FieldBox {
  const char* form;
  const char* box;
  const char* table;
  const char* field;
  const char* opens = nullptr;
  int index = -1;  // of a box in a control array
};
const FieldBox kBoxes[] = {
    {"frmMain2", "txtRecipeName", "tblrecipedetails", "Recipe"},
    {"frmMain2", "Text4", "tblrecipedetails", "Recipeby"},
    {"frmMain2", "Text5", "tblrecipedetails", "PrepTime"},
    {"frmMain2", "Text1", "tblrecipedetails", "ServingType"},
    {"fraEditIngredient", "Combo1", "tblingredients", "Units"},
    {"fraEditIngredient", "Combo2", "tblingredients", "Ingredients"},
    {"fraEditIngredient", "txtPrep", "tblingredients", "Ingredients"},
    {"fraEditCategory", "txtNewcategory", "tblcategory", "category"},
    {"fraUnits", "txtNewcategory", "tblunits", "Unit"},
    {"fraSubstitutions", "Text3", "tblsubstitutions", "Ingredients"},
    {"fraSubstitutions", "Text1", "tblsubstitutions", "Measure"},
    {"fraSubstitutions", "Text5", "tblsubstitutions", "equivalent"},
    {"fraSubstitutions", "Text2", "tblsubstitutions", "Substitutions"},
    {"fraGlossary", "Text3", "tblglossary", "Item"},
    {"fraSuppliers", "txtSupplier", "tblsuppliers", "Supplier"},
    {"fraSuppliers", "Combo1", "tblsuppliers", "QuickName"},
    {"fraSuppliers", "Text1", "tblsuppliers", "QuickContact"},
    {"fraSuppliers", "Text6", "tblsuppliers", "Email"},
    {"fraSuppliers", "txtAddress1", "tblsuppliers", "Address1"},
    {"fraSuppliers", "txtAddress2", "tblsuppliers", "Address2"},
    {"fraSuppliers", "txtAddress3", "tblsuppliers", "Address3"},
    {"fraSuppliers", "txtAddress4", "tblsuppliers", "Address4"},
    {"fraMeal", "cboRecipe", "tblmeals", "Recipe"},
    {"fraMeal", "txtServings", "tblmeals", "Servings"},
    {"fraMeal", "cboType", "tblmeals", "Type"},
    {"fraMeal", "Text1", "tblmeals", "Note"},
    {"fraIngredients", "Combo4", "tblingredlist", "ingredientlist"},
    {"fraIngredients", "txtItemID", "tblingredlist", "ItemID"},
    {"fraIngredients", "txtUnitS", "tblingredlist", "UnitSpec"},
    {"fraIngredients", "txtParUnit", "tblingredlist", "ParUnit"},
    {"fraIngredients", "Combo1", "tblingredlist", "Unit"},
    {"fraMainInv2", "cboItem", "tblingredlist", "ingredientlist"},
    {"fraMainInv2", "txtItemID", "tblingredlist", "ItemID"},
    {"fraMainInv2", "txtUnitSpec", "tblingredlist", "UnitSpec"},
    {"fraMainInv2", "txtSaleUnit", "tblingredlist", "Unit"},
    {"fraMainInv2", "txtDiscount", "tblingredlist", "Discount"},
    {"fraMainInv2", "txtUnit", "tblingredlist", "ParUnit"},
    {"fraMainInv2", "txtNote", "tblingredlist", "Note"},
    {"fraMainInv2", "cboStorage", "tblingredlist", "Storage"},
    {"fraMainInv2", "cboSupplier", "tblingredlist", "Supplier"},
    {"fraMainInv2", "cboOItem", "tblingredlist", "ingredientlist"},
    {"fraMainInv2", "txtOItemID", "tblingredlist", "ItemID"},
    {"fraMainInv2", "txtOUnitSpec", "tblingredlist", "UnitSpec"},
    {"fraMainInv2", "txtOUnit", "tblingredlist", "ParUnit"},
    {"fraMainInv2", "txtONote", "tblingredlist", "Note"},
    {"fraMainInv2", "cboOSupplier", "tblingredlist", "Supplier"},
    {"fraMainInv2", "txtPInvoice", "tblpurchase", "Invoice"},
    {"fraMainInv2", "cboPSupplier", "tblpurchase", "Supplier"},
    {"fraMainInv2", "cboPayType", "tblpurchase", "PayType"},
    {"fraMainInv2", "txtCheck", "tblpurchase", "Checknumber"},
    {"fraMainInv2", "txtItemIDR", "tblpurchaseitems", "ItemID"},
    {"fraMainInv2", "cboPItem", "tblpurchaseitems", "Item"},
    {"fraMainInv2", "txtPUnitSpec", "tblpurchaseitems", "UnitSpec"},
    {"fraMainInv2", "txtPUnit", "tblpurchaseitems", "Unit"},
    {"fraPlate", "txtPlateName", "tblplates", "Plate"},
    {"fraPlate", "txtCreator", "tblplates", "Creator"},
    {"fraPlate", "cboCategory", "tblplates", "Category"},
    {"fraPlate", "cboQuick", "tblplates", "Quick", nullptr, 0},
    {"fraPlate", "Combo2", "tblplateitems", "Unit"},
    {"fraPlate", "Combo3", "tblplateitems", "Item"},
    {"fraPref", "txtName", "tblstatus", "name", "cmd1"},
    {"fraPref", "txtPhone", "tblstatus", "phone", "cmd1"},
    {"fraPref", "txtEmail", "tblstatus", "Email", "cmd1"},
    {"fraPref", "txtFax", "tblstatus", "fax", "cmd1"},
    {"fraPref", "txtURL", "tblstatus", "url", "cmd1"},
    {"fraPref", "txtTaxID", "tblstatus", "taxid", "cmd1"},
    {"fraPref", "cboCurrency", "tblstatus", "currency", "cmd4"},
    {"fraPref", "txtSalestax", "tblstatus", "salestax", "cmd4"},
    {"fraPref", "txtAreaCode", "tblCashdrawer", "Areacode", "cmd1"},
    {"fraPref", "txtAddress1", "tblstatus", "Address1", "cmd1"},
    {"fraPref", "txtAddress2", "tblstatus", "Address2", "cmd1"},
    {"fraPref", "txtAddress3", "tblstatus", "Address3", "cmd1"},
    {"fraPref", "txtAddress4", "tblstatus", "Address4", "cmd1"},
    {"fraPref", "txt1", "tblstatus", "tax1", "cmd2"},
    {"fraPref", "txt2", "tblstatus", "tax2", "cmd2"},
    {"fraPref", "txt3", "tblstatus", "tax3", "cmd2"},
    {"fraPref", "txt4", "tblstatus", "tax4", "cmd2"},
    {"fraPref", "txt5", "tblstatus", "tax5", "cmd2"},
    {"fraPref", "txtP1", "tblstatus", "p1", "cmd2"},
    {"fraPref", "txtP2", "tblstatus", "p2", "cmd2"},
    {"fraPref", "txtP3", "tblstatus", "p3", "cmd2"},
    {"fraPref", "txtP4", "tblstatus", "p4", "cmd2"},
    {"fraPref", "txtP5", "tblstatus", "p5", "cmd2"},
    {"fraPref", "txtFD1", "tblstatus", "FixedD1", "cmd2"},
    {"fraPref", "txtFD2", "tblstatus", "FixedD2", "cmd2"},
    {"fraPref", "txtFD3", "tblstatus", "FixedD3", "cmd2"},
    {"fraPref", "txtFD4", "tblstatus", "FixedD4", "cmd2"},
    {"fraPref", "txtFD5", "tblstatus", "FixedD5", "cmd2"},
    {"fraPref", "txtFA1", "tblstatus", "FixedA1", "cmd2"},
    {"fraPref", "txtFA2", "tblstatus", "FixedA2", "cmd2"},
    {"fraPref", "txtFA3", "tblstatus", "FixedA3", "cmd2"},
    {"fraPref", "txtFA4", "tblstatus", "FixedA4", "cmd2"},
    {"fraPref", "txtFA5", "tblstatus", "FixedA5", "cmd2"},
    {"fraPref", "txtC1", "tblCashdrawer", "C1", "cmd4"},
    {"fraPref", "txtC2", "tblCashdrawer", "C2", "cmd4"},
    {"fraPref", "txtC3", "tblCashdrawer", "C3", "cmd4"},
    {"fraPref", "txtC4", "tblCashdrawer", "C4", "cmd4"},
    {"fraPref", "txtC5", "tblCashdrawer", "C5", "cmd4"},
    {"fraCustomerSearch2", "txtName", "tblcustomers", "Customer"},
    {"fraCustomerSearch2", "txtArea", "tblcustomers", "Area"},
    {"fraCustomerSearch2", "txt1", "tblcustomers", "Phone1"},
    {"fraCustomerSearch2", "txt2", "tblcustomers", "Phone2"},
    {"fraCustomerSearch2", "txtAddress1", "tblcustomers", "Address1"},
    {"fraCustomerSearch2", "txtAddress2", "tblcustomers", "Address2"},
    {"fraCustomerSearch2", "txtAddress3", "tblcustomers", "Address3"},
    {"fraCustomerSearch2", "txtAddress4", "tblcustomers", "Address4"},
    {"fraHoliday", "txtHoliday", "tblholiday", "holiday"},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu1", nullptr, 0},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu2", nullptr, 1},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu3", nullptr, 2},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu4", nullptr, 3},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu5", nullptr, 4},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu6", nullptr, 5},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu7", nullptr, 6},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu8", nullptr, 7},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu9", nullptr, 8},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu10", nullptr, 9},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu11", nullptr, 10},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu12", nullptr, 11},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu13", nullptr, 12},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu14", nullptr, 13},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu15", nullptr, 14},
    {"fraMenuName", "txtMenuName", "tblMenuTab", "Menu16", nullptr, 15},
    {"fraCombo", "Text3", "tblcombo", "combo"},
    {"fraCombo", "Combo1", "tblcombo", "opt1", nullptr, 1},
    {"fraCombo", "Combo1", "tblcombo", "opt2", nullptr, 2},
    {"fraCombo", "Combo1", "tblcombo", "opt3", nullptr, 3},
    {"fraCombo", "Combo1", "tblcombo", "opt4", nullptr, 4},
    {"fraCombo", "Combo1", "tblcombo", "opt5", nullptr, 5},
    {"fraCombo", "Combo1", "tblcombo", "opt6", nullptr, 6},
    {"fraCombo", "Combo1", "tblcombo", "opt7", nullptr, 7},
    {"fraCombo", "Combo1", "tblcombo", "opt8", nullptr, 8},
    {"fraCombo", "Combo1", "tblcombo", "opt9", nullptr, 9},
    {"fraCombo", "Combo1", "tblcombo", "opt10", nullptr, 10},
    {"fraCombo", "Combo1", "tblcombo", "opt11", nullptr, 11},
    {"fraCombo", "Combo1", "tblcombo", "opt12", nullptr, 12},
    {"fraCombo", "Combo1", "tblcombo", "opt13", nullptr, 13},
    {"fraCombo", "Combo1", "tblcombo", "opt14", nullptr, 14},
    {"fraCombo", "Combo1", "tblcombo", "opt15", nullptr, 15},
    {"fraCombo", "Combo1", "tblcombo", "opt16", nullptr, 16},
    {"fraCombo", "Combo1", "tblcombo", "opt17", nullptr, 17},
    {"fraCombo", "Combo1", "tblcombo", "opt18", nullptr, 18},
    {"fraCombo", "Combo1", "tblcombo", "opt19", nullptr, 19},
    {"fraCombo", "Combo1", "tblcombo", "opt20", nullptr, 20},
    {"fraCombo", "Combo1", "tblcombo", "opt21", nullptr, 21},
    {"fraCombo", "Combo1", "tblcombo", "opt22", nullptr, 22},
    {"fraPaycheck", "txtCheck", "tblpaycheck", "Check"},
    {"fraEditPizza", "txtPrep", "tblPizza", "Prep1", nullptr, 1},
    {"fraEditPizza", "txtPrep", "tblPizza", "Prep2", nullptr, 2},
    {"fraEditPizza", "txtPrep", "tblPizza", "Prep3", nullptr, 3},
    {"fraEditPizza", "txtPrep", "tblPizza", "Prep4", nullptr, 4},
    {"fraEditPizza", "txtPrep", "tblPizza", "Prep5", nullptr, 5},
    {"fraEditPizza", "txtPrep", "tblPizza", "Prep6", nullptr, 6},
    {"fraEditPizza", "txtPrep", "tblPizza", "Prep7", nullptr, 7},
    {"fraEditPizza", "txtPrep", "tblPizza", "Prep8", nullptr, 8},
    {"fraEditPizza", "txtPrep", "tblPizza", "Prep9", nullptr, 9},
    {"fraEditPizza", "txtPrep", "tblPizza", "Prep10", nullptr, 10},
    {"fraEditPizza", "txtTop", "tblPizza", "Item1", nullptr, 1},
    {"fraEditPizza", "txtTop", "tblPizza", "Item2", nullptr, 2},
    {"fraEditPizza", "txtTop", "tblPizza", "Item3", nullptr, 3},
    {"fraEditPizza", "txtTop", "tblPizza", "Item4", nullptr, 4},
    {"fraEditPizza", "txtTop", "tblPizza", "Item5", nullptr, 5},
    {"fraEditPizza", "txtTop", "tblPizza", "Item6", nullptr, 6},
    {"fraEditPizza", "txtTop", "tblPizza", "Item7", nullptr, 7},
    {"fraEditPizza", "txtTop", "tblPizza", "Item8", nullptr, 8},
    {"fraEditPizza", "txtTop", "tblPizza", "Item9", nullptr, 9},
    {"fraEditPizza", "txtTop", "tblPizza", "Item10", nullptr, 10},
    {"fraEditPizza", "txtTop", "tblPizza", "Item11", nullptr, 11},
    {"fraEditPizza", "txtTop", "tblPizza", "Item12", nullptr, 12},
    {"fraEditPizza", "txtTop", "tblPizza", "Item13", nullptr, 13},
    {"fraEditPizza", "txtTop", "tblPizza", "Item14", nullptr, 14},
    {"fraEditPizza", "txtTop", "tblPizza", "Item15", nullptr, 15},
    {"fraEditPizza", "txtTop", "tblPizza", "Item16", nullptr, 16},
    {"fraEditPizza", "txtTop", "tblPizza", "Item17", nullptr, 17},
    {"fraEditPizza", "txtTop", "tblPizza", "Item18", nullptr, 18},
    {"fraEditPizza", "txtTop", "tblPizza", "Item19", nullptr, 19},
    {"fraEditPizza", "txtTop", "tblPizza", "Item20", nullptr, 20},
    {"fraShop", "txtItem", "tblshop", "Item"},
    {"fraShop", "txtVendor", "tblshop", "Vendor"},
    {"fraEmployee1", "cboCategory", "tblemployee", "Category"},
    {"fraEmployee1", "txtName", "tblemployee", "Name"},
    {"fraEmployee1", "txtIDType", "tblemployee", "idtype"},
    {"fraEmployee1", "txtID", "tblemployee", "idnumber"},
    {"fraEmployee1", "txtSSN", "tblemployee", "ssn"},
    {"fraEmployee1", "txtTitle", "tblemployee", "Title"},
    {"fraEmployee1", "txtTitle2", "tblemployee", "JobCode2"},
    {"fraEmployee1", "txtTitle3", "tblemployee", "JobCode3"},
    {"fraEmployee1", "txtDob", "tblemployee", "dob"},
    {"fraEmployee1", "txtPhone", "tblemployee", "Phone"},
    {"fraEmployee1", "txtEmergency", "tblemployee", "emergency"},
    {"fraEmployee1", "txtWorkType", "tblemployee", "atype", "chkWork"},
    {"fraEmployee1", "txtWorkNumber", "tblemployee", "anumber", "chkWork"},
    {"fraEmployee1", "txtWorkIssuer", "tblemployee", "aissuer", "chkWork"},
    {"fraEmployee1", "cboDep", "tblemployee", "Dependants"},
    {"fraEmployee1", "cboStatus", "tblemployee", "Status"},
    {"fraEmployee1", "txt1", "tblemployee", "Tax1"},
    {"fraEmployee1", "txt2", "tblemployee", "Tax2"},
    {"fraEmployee1", "txt3", "tblemployee", "Tax3"},
    {"fraEmployee1", "txt4", "tblemployee", "Tax4"},
    {"fraEmployee1", "txt5", "tblemployee", "Tax5"},
    {"fraEmployee1", "txtP1", "tblemployee", "P1"},
    {"fraEmployee1", "txtP2", "tblemployee", "P2"},
    {"fraEmployee1", "txtP3", "tblemployee", "P3"},
    {"fraEmployee1", "txtP4", "tblemployee", "P4"},
    {"fraEmployee1", "txtP5", "tblemployee", "P5"},
    {"fraEmployee1", "txtFD1", "tblemployee", "FixedD1"},
    {"fraEmployee1", "txtFD2", "tblemployee", "FixedD2"},
    {"fraEmployee1", "txtFD3", "tblemployee", "FixedD3"},
    {"fraEmployee1", "txtFD4", "tblemployee", "FixedD4"},
    {"fraEmployee1", "txtFD5", "tblemployee", "FixedD5"},
    {"fraEmployee1", "txtFA1", "tblemployee", "FixedA1"},
    {"fraEmployee1", "txtFA2", "tblemployee", "FixedA2"},
    {"fraEmployee1", "txtFA3", "tblemployee", "FixedA3"},
    {"fraEmployee1", "txtFA4", "tblemployee", "FixedA4"},
    {"fraEmployee1", "txtFA5", "tblemployee", "FixedA5"},
    {"fraCustomers", "txtCustomer", "tblcustomers", "Customer"},
    {"fraCustomers", "txtArea", "tblcustomers", "Area"},
    {"fraCustomers", "txt1", "tblcustomers", "Phone1"},
    {"fraCustomers", "txt2", "tblcustomers", "Phone2"},
    {"fraCustomers", "Combo1", "tblcustomers", "QuickName"},
    {"fraCustomers", "Text1", "tblcustomers", "QuickContact"},
    {"fraCustomers", "Text6", "tblcustomers", "Email"},
    {"fraCustomers", "txtAddress1", "tblcustomers", "Address1"},
    {"fraCustomers", "txtAddress2", "tblcustomers", "Address2"},
    {"fraCustomers", "txtAddress3", "tblcustomers", "Address3"},
    {"fraCustomers", "txtAddress4", "tblcustomers", "Address4"},
    {"fraEmployee1", "txtAddress", "tblemployee", "Address"},
    {"fraReceipt", "txtCustomer", "tblreceipt", "Customer"},
    {"fraReceipt", "txtPayNumber", "tblreceipt", "paynumber", "cmdCredit"},
    {"fraReceipt", "txtExp", "tblreceipt", "PayExp", "cmdCheck"},
    {"fraBillLater", "txtCustomer", "tblreceipt", "Customer"},
    {"fraSaleType", "cboTime", "tblreceipt", "Ordertime"},
    {"fraCurrency", "Combo1", "tblstatus", "currency"},
    {"fraCollect", "cboCashdrop", "tblDriver", "Employee"},
    {"fraEmpCategory", "txtNewcategory", "tblempcategory", "category"},
    {"fraStorage", "txtNewcategory", "tblStorage", "Storage"},
    {"fraQMenu", "txtNewcategory", "tblQMenu", "Menu"},
};

// The boxes of the windows that open only over a sale in progress (typed
// through the desktop's tests), with the characters their text shares the
// field with: a line's note after its item and " -- ", a choice after its
// group's prefix, a part after "> ".
struct SaleFieldBox {
  const char* form;
  const char* box;
  int index;
  const char* table;
  std::string field;
  std::int64_t shares = 0;
};
std::vector<SaleFieldBox> SaleBoxes() {
  std::vector<SaleFieldBox> boxes;
  for (const char* form : {"fraSales1", "fraSales2"}) {
    boxes.push_back({form, "cboSItem", -1, "tblsales", "Item"});
    boxes.push_back({form, "txtItemID", -1, "tblsales", "ParentID"});
    boxes.push_back({form, "txtNote", -1, "tblsales", "Item", 4});  // no item yet: " -- "
    boxes.push_back({form, "cboCombo", -1, "tblsales", "Item", 2});
  }
  // A choice row is its definition's field and, chosen, its line's item:
  // "  >> " before the preparations, additions and extras, "  >> no " before the removals.
  for (const char* form : {"fraSubmenu", "fraQuick"})
    for (int row = 1; row <= 32; ++row) boxes.push_back({form, "txtItem", row, "tblsales", "Item", row >= 9 && row <= 16 ? 8 : 5});
  for (int i = 1; i <= 24; ++i) boxes.push_back({"fraSubmenu", "txtMix", i, "tblSubmenu", "Mix" + std::to_string(i)});
  for (const char* form : {"fraPizza", "fraQuick"})
    for (int row = 1; row <= 10; ++row) boxes.push_back({form, "txtPreppz", row, "tblsales", "Item", 11});  // "  >> prep: "
  return boxes;
}

// Why a box that takes typed text stores none of it as a text of its own.
enum class Unstored {
  Number,    // read by the number rules (an amount, a count, an id, a time's hours)
  LookUp,    // finds, picks or filters; what is stored is what it found
  Shown,     // hidden, or drawn from the window's state: the user types nothing stored there
  Password,  // compared with, or stored as, its hash
  Pad,       // an on-screen pad's entry: its text goes to the box it types for, at that box's limit
  Choice,    // refused unless it is one of the window's own words ("AM", "PM")
  Printout,  // a heading or count of a printout; a printer's name, kept in the settings files
  LongText,  // its field is long text (kLongTextBoxes names it)
};
struct UnstoredBoxes {
  const char* form;
  Unstored kind;
  const char* boxes;  // blank-separated; a name stands for every box of its control array not in the tables above
};
const UnstoredBoxes kUnstoredBoxes[] = {
    {"fraStart", Unstored::Password, "Text1"},
    {"fraCheck", Unstored::Password, "Text1"},
    {"fraCheck2", Unstored::Password, "Text1"},
    {"fraCheck3", Unstored::Password, "Text1"},
    {"fraPasswd", Unstored::Password, "Text1 Text2"},
    {"fraSignIN", Unstored::Password, "txtID"},
    {"fraKeyboard", Unstored::Pad, "txtView"},
    {"fraKeyboard2", Unstored::Pad, "txtView"},
    {"fraPref", Unstored::Shown, "txtAddress txtStore"},
    {"fraPref", Unstored::LookUp, "cboStatus cboDep"},
    {"fraPref", Unstored::Number, "txtWeek txtMileage txtDCharge txtStartBank txtRestocking"},
    {"fraPref", Unstored::Printout, "cboMain cboReceipt cboKitchen"},
    {"fraPref", Unstored::LongText, "txtInvoiceNote"},
    {"fraEmployee1", Unstored::LookUp, "cboCategory2"},
    {"fraEmployee1", Unstored::Number, "txtEmpID txtRate txtRate2 txtRate3"},
    {"fraEmployee1", Unstored::LongText, "txtNotes"},
    {"fraEmpCategory", Unstored::Shown, "Text1"},
    {"fraQMenu", Unstored::Shown, "Text1"},
    {"fraStorage", Unstored::Shown, "Text1"},
    {"fraEditCategory", Unstored::Shown, "Text1"},
    {"fraUnits", Unstored::Shown, "Text1"},
    {"fraPlate", Unstored::LookUp, "cboMenuSelect cboSelect cboMenuTab Text4"},
    {"fraPlate", Unstored::Shown, "Text1 Text2 Text3"},
    {"fraPlate", Unstored::Number,
     "txtQuantity txtCost txtValue txtSmall txtMedium txtRegular txtLarge txtXlarge txtSmlC txtMedC txtRegC txtLrgC "
     "txtXlgC"},
    {"fraPlate", Unstored::LongText, "txtDesc"},
    {"fraMenuName", Unstored::LookUp, "cboSelect"},
    {"fraMenuSelect", Unstored::LookUp, "cboSelect"},
    {"fraDisplay2", Unstored::LookUp, "cboMenuSelect"},
    {"fraCombo", Unstored::Number, "txtCost txtPrice"},
    {"fraCombo", Unstored::Shown, "Text4 Combo1"},  // the hidden options 0, 23 and 24
    {"fraEditPizza", Unstored::Shown, "txtPrep txtTop"},  // the arrays' unused box 0
    {"fraEditPizza", Unstored::Number,
     "txtSml txtMed txtReg txtLrg txtXlg txtSmlC txtMedC txtRegC txtLrgC txtXlgC txtHSml txtHMed txtHReg txtHLrg "
     "txtHXlg txtHSmlC txtHMedC txtHRegC txtHLrgC txtHXlgC"},
    {"fraPrintPlate", Unstored::Printout, "Text1"},
    {"fraSales2", Unstored::LookUp, "txtSInvoice"},
    {"fraSales2", Unstored::Number, "txtEmpID txtsUnitCost txtsQuantity"},
    {"fraSales2", Unstored::Shown, "txtSUnit txtSSaleUnit"},
    {"fraSaleType", Unstored::Number, "txtGuests Text1"},
    {"fraAdditions", Unstored::Number, "txtQuantity"},
    {"fraQuick", Unstored::Number, "txtEditQnty txtQnt txtQnty txtMixItem txtPrice txtCost"},
    {"fraQuick", Unstored::Shown, "txtItem txtPreppz txtCombi"},  // the arrays' unused box 0; a hidden key
    {"fraPizza", Unstored::Number, "txtQnty"},
    {"fraPizza", Unstored::Shown, "txtPreppz"},
    {"fraSubmenu", Unstored::Shown, "cboItem txtItem txtMix txtCombi"},
    {"fraSubmenu", Unstored::Number, "txtPrice txtCost txtMixItem"},
    {"fraCSubmenu", Unstored::LookUp, "cboCombi"},
    {"fraFilter", Unstored::LookUp, "Text1 Text2"},
    {"fraShop", Unstored::Number, "txtCost"},
    {"fraInvoiceSearch", Unstored::LookUp, "txtSearch"},
    {"fraLogin", Unstored::Number, "txtBank"},
    {"fraWorkSchedule1", Unstored::LookUp, "cboEmployee"},
    {"fraWorkSchedule2", Unstored::LookUp, "cboEmployee"},
    {"fraScheduleEdit", Unstored::LookUp, "cboEmployee"},
    {"fraScheduleEdit", Unstored::Number, "txtINhr txtINMin txtOutHr txtOutMin"},
    {"fraScheduleEdit", Unstored::Choice, "cboIN cboOut"},
    {"fraSchedule", Unstored::Number, "txtINhr txtINMin txtOutHr txtOutMin"},
    {"fraPayroll", Unstored::LookUp, "cboEmployee"},
    {"fraPaycheck", Unstored::Number, "txtTip txt6"},
    {"fraIncometax", Unstored::Number, "lblAllowances txtB txtC"},
    {"fraY2Date", Unstored::LookUp, "cboEmployee"},
    {"fraY2Date", Unstored::Number, "txtYear"},
    {"frmMain2", Unstored::LookUp, "Combo1"},
    {"frmMain2", Unstored::Number, "txtScale txtAmount txtPortions"},
    {"frmMain2", Unstored::Shown, "Text2 Text3 Text6 Text7 Text8 Text9 Text10"},
    {"frmMain2", Unstored::LongText, "TextBox1"},
    {"fraEditIngredient", Unstored::Number, "txtInput txtLaborCost txtWaste Text1 Text3"},
    {"fraEditIngredient", Unstored::Shown, "Text2 Text4 txtMainUnit"},
    {"fraDirections", Unstored::LongText, "Text1"},
    {"fraDirections", Unstored::Shown, "Text2"},
    {"fraDirections", Unstored::Number, "Text3"},
    {"fraConverter", Unstored::Number, "txtInput"},
    {"fraSubstitutions", Unstored::Shown, "Text4"},
    {"fraGlossary", Unstored::LongText, "Text2"},
    {"fraSearch", Unstored::LookUp, "Text1"},
    {"fraAdvanced", Unstored::LookUp, "Combo1 Text1"},
    {"fraSinglecopies", Unstored::Printout, "Text1"},
    {"fraPrintServings", Unstored::Printout, "Text1 Text2 Text3 Text4 Text5 Text6"},
    {"fraMealHeading", Unstored::Printout, "Text1 Text4"},
    {"fraExport", Unstored::Shown, "Text1"},
    {"fraFind", Unstored::LookUp, "Text1 Text2"},
    {"fraCustomers", Unstored::Shown, "Text2 Text4"},
    {"fraCustomers", Unstored::LongText, "Text7"},
    {"fraCustomerSearch", Unstored::LookUp, "txtSearch"},
    {"fraCustomerSearch2", Unstored::LookUp, "txtSearch"},
    {"fraCustomerSearch2", Unstored::LongText, "txtNotes"},
    {"fraCustomerSearch3", Unstored::LookUp, "txtSearch"},
    {"fraIngredients", Unstored::LookUp, "Combo3"},
    {"fraIngredients", Unstored::Shown, "Text1 Text2"},
    {"fraIngredients", Unstored::Number, "txtUnitP txtCost"},
    {"fraPrintSheet", Unstored::Printout, "txtCopies"},
    {"fraInventory", Unstored::Number, "txtStart"},
    {"fraSuppliers", Unstored::LongText, "Text7"},
    {"fraDispatch", Unstored::LookUp, "txtIn txtEmpID"},
    {"fraReceipt", Unstored::LookUp, "txtSearch"},
    {"fraReceipt", Unstored::Number, "txtDiscount txtDiscountA txtShipping txtReceived"},
    {"fraReceipt", Unstored::Shown, "cboCardtype"},
    {"fraCollect", Unstored::Number, "txtAmount txtTips txtCashdrop txtTotalCashdrop"},
    {"fraCollect", Unstored::LookUp, "cboEmployee2"},
    {"fraMainInv2", Unstored::Number,
     "txtBegin txtCost txtDeduct txtOReorderQ txtOUnitCost txtPDiscount txtPQuantity txtPSalesTax txtPShipping "
     "txtPTotal txtPUnitCost txtPar txtPayAmount txtPerUnit txtSalePrice txtUnitCost"},
};

// The long-text boxes and their fields, which hold text of any length.
struct LongTextBox {
  const char* form;
  const char* box;
  const char* table;
  const char* field;
};
const LongTextBox kLongTextBoxes[] = {
    {"fraPref", "txtInvoiceNote", "tblstatus", "InvoiceNote"}, {"fraEmployee1", "txtNotes", "tblemployee", "Notes"},
    {"fraPlate", "txtDesc", "tblplates", "Description"},       {"frmMain2", "TextBox1", "tblrecipedetails", "Notes"},
    {"fraDirections", "Text1", "tbldirections", "Directions"}, {"fraGlossary", "Text2", "tblglossary", "Desc"},
    {"fraCustomers", "Text7", "tblcustomers", "Notes"},        {"fraCustomerSearch2", "txtNotes", "tblcustomers", "Notes"},
    {"fraSuppliers", "Text7", "tblsuppliers", "Notes"},
};

// The windows of the small screens are the wide ones' other layouts: the
// same boxes, stored alike.
std::string WideLayout(const std::string& form) {
  static const std::pair<const char*, const char*> layouts[] = {
      {"fraSales1", "fraSales2"}, {"frmMain", "frmMain2"}, {"fraMainInv1", "fraMainInv2"}, {"fraEmployee2", "fraEmployee1"}};
  for (const auto& [small, wide] : layouts)
    if (LCase(form) == LCase(small)) return wide;
  return form;
}

bool Names(const char* list, const std::string& name) {
  std::istringstream words(list);
  for (std::string word; words >> word;)
    if (word == name) return true;
  return false;
}

// Each box takes its field's limit and not one character more: neither
// typed (the key is not taken) nor pasted (the text is cut).
TEST(FieldBoxes, TakeTheirFieldsLimitAndNoMore) {
  testing::ShopApp t;
  PrepareSystem(t.app());
  std::size_t typed = 0;
  for (const FieldBox& b : kBoxes) {
    SCOPED_TRACE(std::string(b.form) + "." + b.box);
    Form* form = t.app().forms().get(b.form);
    ASSERT_NE(form, nullptr);
    Control& box = form->control(b.box, b.index);
    const std::int64_t limit = FieldLimit(b.table, b.field);
    ASSERT_GT(limit, 0);
    EXPECT_EQ(box.get("MaxLength").toInt64(), limit);
    form->show();
    // The tab pages it is on shown, as the user picks them.
    for (Control* in = &box; in->container() != nullptr; in = in->container())
      if (auto* tabs = dynamic_cast<TabControl*>(in->container())) tabs->userSelectTab(in->containerTab());
    if (b.opens != nullptr) {
      Control& opens = form->control(b.opens);
      auto* check = dynamic_cast<CheckBox*>(&opens);
      if (check == nullptr || !check->isChecked()) {
        ASSERT_TRUE(opens.userClick());
      }
    }
    if (!box.canFocus()) continue;  // on a page or frame not shown
    const std::string atLimit = TextOf(1, limit);
    box.set("Text", Variant(Left(atLimit, limit - 1)));
    box.set("SelStart", Variant(static_cast<std::int64_t>(limit - 1)));
    ASSERT_TRUE(box.userType("12"));
    EXPECT_EQ(box.get("Text").toText(), Left(atLimit, limit - 1) + "1");
    auto* text = dynamic_cast<TextBox*>(&box);
    auto* combo = dynamic_cast<ComboBox*>(&box);
    ASSERT_TRUE(text || combo);
    if (text) text->userEdit(atLimit + "q");
    if (combo) combo->userEdit(atLimit + "q");
    EXPECT_EQ(box.get("Text").toText(), atLimit);
    ++typed;
  }
  EXPECT_EQ(typed, std::size(kBoxes));
}

// The boxes of the windows over a sale take what their field leaves them.
TEST(FieldBoxes, OverASaleTakeWhatTheirFieldLeaves) {
  testing::ShopApp t;
  PrepareSystem(t.app());
  for (const SaleFieldBox& b : SaleBoxes()) {
    SCOPED_TRACE(std::string(b.form) + "." + b.box + "(" + std::to_string(b.index) + ")");
    const std::unique_ptr<Form> form = t.app().forms().createDesign(b.form);
    ASSERT_NE(form, nullptr);
    const std::int64_t limit = FieldLimit(b.table, b.field);
    ASSERT_GT(limit, b.shares);
    EXPECT_EQ(form->control(b.box, b.index).get("MaxLength").toInt64(), limit - b.shares);
  }
}

// Every box of every window that takes typed text is known by kind: a
// stored text at its field's limit (the tables above), or a box that stores
// no text of its own, saying why. A new box fails here until it is one or
// the other.
TEST(FieldBoxes, EveryTypedBoxOfEveryWindowIsKnownByKind) {
  testing::ShopApp t;
  PrepareSystem(t.app());
  // The limit a stored box takes, by the tables; none when they name no such box.
  const std::vector<SaleFieldBox> saleBoxes = SaleBoxes();
  const auto storedLimit = [&](const std::string& form, const std::string& box, int index) -> std::optional<std::int64_t> {
    for (const FieldBox& b : kBoxes)
      if (LCase(b.form) == LCase(form) && b.box == box && b.index == index) return FieldLimit(b.table, b.field);
    for (const SaleFieldBox& b : saleBoxes)
      if (LCase(WideLayout(b.form)) == LCase(form) && b.box == box && b.index == index)
        return FieldLimit(b.table, b.field) - b.shares;
    return std::nullopt;
  };
  std::size_t typedBoxes = 0;
  for (const std::string& name : t.app().forms().names()) {
    const std::unique_ptr<Form> form = t.app().forms().createDesign(name);
    if (!form) continue;
    const std::string wide = WideLayout(name);
    for (Control* c : form->controls()) {
      auto* text = dynamic_cast<TextBox*>(c);
      auto* combo = dynamic_cast<ComboBox*>(c);
      if ((!text && !combo) || (text && text->locked()) || (combo && (combo->locked() || combo->style() == 2)))
        continue;
      ++typedBoxes;
      const std::string box = c->name();
      // A small screen's layout takes the same limits as the wide one.
      if (const auto limit = storedLimit(wide, box, c->index())) {
        EXPECT_EQ(c->get("MaxLength").toInt64(), *limit) << name << "." << box << "(" << c->index() << ")";
        continue;
      }
      const bool known = std::any_of(std::begin(kUnstoredBoxes), std::end(kUnstoredBoxes), [&](const UnstoredBoxes& u) {
        return LCase(u.form) == LCase(wide) && Names(u.boxes, box);
      });
      EXPECT_TRUE(known) << name << "." << box << "(" << c->index() << ") takes typed text the tables do not know: "
                         << "give it its field's limit and list it, or list why it stores no text";
    }
  }
  EXPECT_GT(typedBoxes, 700u);

  // A long-text box's field holds any length; a password is stored as its
  // hash, which its field holds whatever the length typed.
  for (const LongTextBox& b : kLongTextBoxes) {
    EXPECT_EQ(FieldLimit(b.table, b.field), 0) << b.table << "." << b.field;
    EXPECT_TRUE(std::any_of(std::begin(kUnstoredBoxes), std::end(kUnstoredBoxes), [&](const UnstoredBoxes& u) {
      return u.kind == Unstored::LongText && std::string(u.form) == b.form && Names(u.boxes, b.box);
    })) << b.form << "." << b.box;
  }
  for (const UnstoredBoxes& u : kUnstoredBoxes)
    if (u.kind == Unstored::LongText) {
      std::istringstream words(u.boxes);
      for (std::string word; words >> word;)
        EXPECT_TRUE(std::any_of(std::begin(kLongTextBoxes), std::end(kLongTextBoxes), [&](const LongTextBox& b) {
          return std::string(b.form) == u.form && b.box == word;
        })) << u.form << "." << word << " names no long-text field";
    }
  for (const char* field : {"passwd", "upasswd"})
    EXPECT_FALSE(OverLimit(ProtectPassword(std::string(1000, 'p')), FieldLimit("tblstatus", field)));
}

INSTANTIATE_TEST_SUITE_P(Engines, FieldLimits, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
