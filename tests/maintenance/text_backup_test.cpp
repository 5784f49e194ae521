// The text backup window's run: a file that can't be written shows the
// "Error Reporting" box, the other data sets are still written, and no
// completion is claimed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "core/text_files.h"
#include "fixtures/server_shop.h"
#include "maintenance/fraBackup.h"
#include "maintenance/text_backups.h"
#include "menu/plate_exchange.h"
#include "menu/plate_exchange_records.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_stream.h"
#include "recipes/exchange/recipe_writers.h"

namespace kelvaro {
namespace {

TEST(TextBackup, AFailedFileIsReportedAndNoCompletionIsClaimed) {
  testing::ShopApp t;
  // A folder stands where "units.csv" must go: the file can't take its name.
  std::filesystem::create_directories(t.path() / "Backup" / "units.csv" / "held");
  auto& window = t.app().forms().get<fraBackup>();
  window.show();
  window.Command2.press();
  std::vector<std::string> texts;
  for (const auto& m : t.dialogs().messages()) texts.push_back(m.title == "Error Reporting" ? "Error Reporting" : m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Backup May Take Some Time, Please Be Patient", "Error Reporting"}));
  // Nothing of the run took its name, and nothing of it is left.
  EXPECT_EQ(listFiles(t.path() / "Backup"), std::vector<std::string>{});
  EXPECT_FALSE(t.app().forms().isLoaded("fraBackup"));
}

// A backup holding a record its own restore would refuse (a row planted by SQL that no window stores) reads
// its file back before placing anything: it says so naming the file and the record, claims no completion,
// and leaves the backup before it as it was.
TEST(TextBackup, ABackupThatWouldNotRestoreWholeIsNotPlaced) {
  struct Case {
    const char* plant;
    const char* file;
    const char* record;
  };
  const Case cases[] = {
      {"INSERT INTO tblreport (Period, Year, InvCost) VALUES (1, '2026', 5), ('first', '2026', 5)", "Reports.csv",
       "Line 2: the Period \"first\" is not a number"},
      {"INSERT INTO tblrecipedetails (ID, RecipeID, Recipe) VALUES (6, '6', 'Stew'), (7, '7', ' ')", "recipes.qzw",
       "Recipe 2: no name"},
      {"INSERT INTO tblplates (Plate) VALUES ('Soup'), (' ')", "plates.plt", "Plate 2: no name"},
      // The only record of its file: the restore would refuse the whole file.
      {"INSERT INTO tblplates (Plate) VALUES (' ')", "plates.plt", "holds no plate that can be read: Plate 1: no name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    testing::ShopApp t;
    const auto backUp = [&] {
      t.dialogs().clearLog();
      auto& window = t.app().forms().get<fraBackup>();
      window.show();
      window.Command2.press();
      std::vector<std::string> texts;
      for (const auto& m : t.dialogs().messages()) texts.push_back(m.text);
      return texts;
    };
    ASSERT_EQ(backUp().back(), "Backup Complete !");
    std::map<std::string, std::string> before;
    for (const std::string& name : listFiles(t.path() / "Backup")) before[name] = readText(t.path() / "Backup" / name);
    t.db().executeScript(c.plant);
    const std::vector<std::string> said = backUp();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_TRUE(said[1].starts_with(std::string("The Backup Was Not Written: ") + c.file +
                                    " would not be restored as it was backed up (" + c.record))
        << said[1];
    EXPECT_TRUE(said[1].ends_with("). The Previous Backup Was Kept As It Was.")) << said[1];
    std::map<std::string, std::string> after;
    for (const std::string& name : listFiles(t.path() / "Backup")) after[name] = readText(t.path() / "Backup" / name);
    EXPECT_EQ(after, before);
  }
}

// The restore source: the backup folder (any letter case of the file), the
// chosen folder whatever the option says, and no folder for the earlier
// edition, whose readers then report their files missing.
TEST(TextBackup, RestoreSourceRule) {
  testing::ShopApp t;
  t.write("Backup/Meals.csv", "");
  t.write("usb/Backup/meals.csv", "");
  const std::string chosen = (t.path() / "usb" / "Backup").string();
  struct Case {
    RestoreSource source;
    std::optional<std::filesystem::path> expected;
  };
  const std::vector<Case> cases = {
      {{"Nothing", false}, t.path() / "Backup" / "Meals.csv"},
      {{"Nothing", true}, std::nullopt},
      {{chosen, true}, t.path() / "usb" / "Backup" / "meals.csv"},
      {{"nothing", false}, std::filesystem::path("nothing") / "meals.csv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source.folder);
    EXPECT_EQ(RestoreFilePath(t.app(), c.source, "meals.csv"), c.expected);
  }
}

// A hand-saved supplier file naming one supplier twice, the second time in
// other letter case: the directory keeps the first, and the restore names
// the line it passed over, and says it read the folder unchecked, before
// it says it is complete.
TEST(TextBackup, ASupplierNamedTwiceIsToldNotDroppedUnseen) {
  testing::ShopApp t;
  t.write("Backup/suppliers.csv", "Acme\tq\tc\ta\tfirst\te\r\nACME\tq\tc\ta\tsecond\te\r\n");
  auto& window = t.app().forms().get<fraBackup>();
  window.show();
  window.setRestoreMode();
  window.Check8.setValue(1);
  window.Command2.press();
  std::vector<std::string> texts;
  for (const auto& m : t.dialogs().messages()) texts.push_back(m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Restore May Take Some Time, Please Be Patient",
                       "Supplier Restore Has A Problem, Some Suppliers Will Not Be Restored Correctly.\r\n"
                       "Line 2: the Supplier \"ACME\" is already line 1's (letter case aside): line 1 is kept",
                       "This backup folder has no list of its files (backupfiles.lst); its files were restored as "
                       "they stand, unchecked.",
                       "Restore Complete !"}));
  EXPECT_EQ(t.text("SELECT group_concat(Supplier || ':' || notes) FROM tblsuppliers WHERE id > 1"), "Acme:first");
}

// A recipe and a category for the whole-restore test.
constexpr const char* kRecipesScriptForRestore =
    "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe) VALUES (1, '1', 'Stew');"
    "INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Units, Ingredients) VALUES (1, '1', 1, '2', "
    "'lb', 'Beef');"
    "INSERT INTO tblcategory (category) VALUES ('Soups');";

// A file whose rows can't be stored fails as a whole: the "Error Reporting"
// box, no completion is claimed, and the restore is one transaction: the
// files restored before it are given up too and the run stops there.
TEST(TextBackup, AFileThatCantBeStoredIsReportedAndNoCompletionIsClaimed) {
  testing::ShopApp t;
  t.db().execute("DROP TABLE tblunits");
  t.write("Backup/units.csv", "Pinch\r\n");
  t.write("Backup/categories.csv", "Soups\r\n");
  auto& window = t.app().forms().get<fraBackup>();
  window.show();
  window.setRestoreMode();
  window.Check5.setValue(1);
  window.Check3.setValue(1);
  window.Command2.press();
  std::vector<std::string> texts;
  for (const auto& m : t.dialogs().messages()) texts.push_back(m.title == "Error Reporting" ? "Error Reporting" : m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Restore May Take Some Time, Please Be Patient", "Error Reporting"}));
  EXPECT_EQ(t.text("SELECT count(*) FROM tblcategory WHERE category = 'Soups'"), "0");
}

// A restore of every file stores all of them in one transaction: run twice
// over an emptied book it gives the rows of the first run again, and a
// restore cut off by a failure leaves the book as it was before it.
TEST(TextBackup, ARestoreIsCompleteOrNone) {
  testing::ShopApp t;
  t.db().executeScript(kRecipesScriptForRestore);
  auto& window = t.app().forms().get<fraBackup>();
  window.show();
  window.Command2.press();
  t.db().executeScript("DELETE FROM tblrecipedetails; DELETE FROM tblingredients; DELETE FROM tbldirections;"
                       "DELETE FROM tblcategory;");
  const std::string emptied = t.text("SELECT (SELECT count(*) FROM tblrecipedetails) || '|' || "
                                     "(SELECT count(*) FROM tblcategory) || '|' || (SELECT count(*) FROM tblunits)");
  // The units' table is gone: the recipes and the categories before it are given up.
  t.db().execute("ALTER TABLE tblunits RENAME TO tblunits_aside");
  auto& restore = t.app().forms().get<fraBackup>();
  restore.show();
  restore.setRestoreMode();
  restore.Check7.setValue(1);
  restore.Command2.press();
  t.db().execute("ALTER TABLE tblunits_aside RENAME TO tblunits");
  EXPECT_EQ(t.text("SELECT (SELECT count(*) FROM tblrecipedetails) || '|' || (SELECT count(*) FROM tblcategory) || "
                   "'|' || (SELECT count(*) FROM tblunits)"),
            emptied);
  bool reported = false;
  for (const auto& m : t.dialogs().messages()) reported = reported || m.title == "Error Reporting";
  EXPECT_TRUE(reported);
}

// Plates with names, pictures, descriptions and item lines.
constexpr const char* kPlatesScript =
    "INSERT INTO tblplates (id, Plate, Creator, picturepath, Cost, Waste, Price, Description) VALUES "
      "(1, 'Smith''s Chili, HOT', 'Al', '\\platepictures\\chili.jpg', 2.35, 5, 6.95, 'Spicy!' || char(13, 10) || "
      "'Serve with rice.'), (2, 'Crème brûlée', '', '', 1.1, 0, 4.5, ''), (3, 'Bread', 'Kitchen', '', 0.5, 0, 2, "
      "'Warm');"
      "INSERT INTO tblplateitems (PlateID, Quantity, Unit, Item, Cost) VALUES "
      "(1, 1.5, 'lb', 'Ground beef, lean', 1.8), (1, 0.25, 'cup', 'Chili powder ''hot''', 0.55), "
      "(2, 4, 'Ea.', 'Egg yolks from free-range farm hens', 0.6)";

// Two recipes with their lines and directions, the book otherwise empty.
constexpr const char* kRecipesScript =
    "DELETE FROM tblrecipedetails; DELETE FROM tblingredients; DELETE FROM tbldirections;"
      "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, picturepath, Servings, ServingType, Notes, "
      "Categoryname, Categoryname2) VALUES "
      "(1, '1', 'Smith''s Chili, HOT!', 'Al O''Brien', '\\pictures\\chili.jpg', 6, 'Bowls', "
      "'Freezes well.' || char(13, 10) || 'Reheat slowly.', 'Soups', 'Spicy'), "
      "(2, '2', 'Crème brûlée', '', '', 4, '', '', 'Desserts', '');"
      "INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Static, Units, staticunits, Ingredients) "
      "VALUES (1, '1', 1, '2', '2', 'lb', 'lb', 'Ground beef, lean'), (1, '1', 2, '1.5', '1.5', 'Cups', 'Cups', "
      "'Kidney beans'), (1, '1', 3, '1', '1', 'Pinch', 'Pinch', 'Salt, ''kosher'''), "
      "(2, '2', 1, '4', '4', 'Ea.', 'Ea.', 'Egg yolks');"
      "INSERT INTO tbldirections (RecipeID, recipeid2, Steps, Directions) VALUES "
      "(1, '1', 1, 'Brown the beef.'), (1, '1', 2, 'Add the beans; simmer 2 hours.'), (2, '2', 1, 'Bake.');";

// Each row of the queries as its values joined by "|".
std::vector<std::string> Rows(Database& db, std::initializer_list<const char*> queries) {
  std::vector<std::string> rows;
  for (const char* sql : queries)
    db.forEachRow(sql, {}, [&](const std::vector<Variant>& row) {
      std::string text;
      for (const Variant& v : row) text += v.toTextOrEmpty() + "|";
      rows.push_back(text);
    });
  return rows;
}

// The file the backup wrote, against its golden copy (the actual one is
// left in the test's folder).
void ExpectGoldenText(const std::string& actual, const std::string& fileName) {
  std::ifstream golden(std::filesystem::path(KELVARO_TESTS_DIR) / "maintenance/golden" / fileName, std::ios::binary);
  std::ofstream(std::filesystem::current_path() / (fileName + ".actual"), std::ios::binary) << actual;
  EXPECT_EQ(actual, std::string(std::istreambuf_iterator<char>(golden), {})) << "actual file: " << fileName << ".actual";
}

void ExpectGolden(testing::ShopApp& t, const std::string& fileName) {
  std::ifstream written(t.path() / "Backup" / fileName, std::ios::binary);
  ExpectGoldenText(std::string(std::istreambuf_iterator<char>(written), {}), fileName);
}

std::vector<std::string> PlateRows(Database& db) {
  return Rows(db, {"SELECT p.Plate, p.Creator, p.picturepath, p.Cost, p.Waste, p.Price, p.Description, i.Quantity, "
                  "i.Unit, i.Item, i.Cost FROM tblplates p LEFT JOIN tblplateitems i ON i.PlateID = p.id "
                  "ORDER BY p.id, i.id"});
}

// Plates backed up, the tables emptied, restored: the same plates with their
// names as written, pictures, descriptions and item lines (item texts to the
// format's 34 characters); the file matches its golden copy.
TEST(TextBackup, PlatesComeBackAsWritten) {
  testing::ShopApp t;
  t.db().executeScript(kPlatesScript);
  const auto plates = [](const BackupDataSet& set) { return set.fileName == std::string("plates.plt"); };
  ASSERT_TRUE(BackupChosenDataSets(t.app(), plates));
  std::vector<std::string> before = PlateRows(t.db());
  before[2].replace(before[2].find("hens"), 4, "hen");  // the item text cut to 34 characters
  for (const char* table : {"tblplates", "tblplateitems"}) t.db().execute(std::string("DELETE FROM ") + table);
  ASSERT_TRUE(RestoreDataSets(t.app(), plates, {}));
  EXPECT_EQ(PlateRows(t.db()), before);
  EXPECT_TRUE(t.dialogs().messages().empty());

  ExpectGolden(t, "plates.plt");
}

// A supplier and a plate stored with control characters in their names (a
// row from before such characters were kept out of typing): the backup
// leaves them out and is whole, and its restore takes the rows back.
TEST(TextBackup, ControlCharactersStoredAreLeftOutAndTheBackupRestores) {
  testing::ShopApp t;
  t.db().executeScript(
      "DELETE FROM tblsuppliers; DELETE FROM tblplates; DELETE FROM tblplateitems;"
      "INSERT INTO tblsuppliers (id, Supplier) VALUES (7, 'Ctl' || char(1) || char(27) || 'Red'),"
      " (8, 'Wide' || char(127) || char(128) || 'Foods');"
      "INSERT INTO tblplates (id, Plate, Cost, Waste, Price, Description) VALUES"
      " (1, 'Hot' || char(7) || 'Dish', 1, 0, 2, 'Bell' || char(2));");
  const auto chosen = [](const BackupDataSet& set) {
    return set.fileName == std::string("suppliers.csv") || set.fileName == std::string("plates.plt");
  };
  ASSERT_TRUE(BackupChosenDataSets(t.app(), chosen));
  t.db().executeScript("DELETE FROM tblsuppliers; DELETE FROM tblplates;");
  t.dialogs().clearLog();
  ASSERT_TRUE(RestoreDataSets(t.app(), chosen, {}));
  for (const auto& m : t.dialogs().messages()) ADD_FAILURE() << m.text;
  EXPECT_EQ(t.text("SELECT group_concat(Supplier, '|') FROM (SELECT Supplier FROM tblsuppliers ORDER BY id)"),
            "CtlRed|WideFoods");
  EXPECT_EQ(t.text("SELECT Plate || '/' || Description FROM tblplates"), "HotDish/Bell");
}

std::vector<std::string> RecipeRows(Database& db) {
  return Rows(db, {"SELECT Recipe, Recipeby, picturepath, Servings, ServingType, Notes, Categoryname, Categoryname2 "
                  "FROM tblrecipedetails ORDER BY ID",
                  "SELECT r.Recipe, i.Quantity, i.Units, i.Ingredients FROM tblingredients i JOIN tblrecipedetails r "
                  "ON r.ID = i.RecipeID ORDER BY r.ID, i.Steps",
                  "SELECT r.Recipe, d.Steps, d.Directions FROM tbldirections d JOIN tblrecipedetails r "
                  "ON r.ID = d.RecipeID ORDER BY r.ID, d.Steps"});
}

// Recipes backed up, the book emptied, restored: the same header,
// categories, lines, directions and notes.
TEST(TextBackup, RecipesComeBackAsWritten) {
  testing::ShopApp t;
  t.db().executeScript(kRecipesScript);
  const auto recipes = [](const BackupDataSet& set) { return set.fileName == std::string("recipes.qzw"); };
  ASSERT_TRUE(BackupChosenDataSets(t.app(), recipes));
  const std::vector<std::string> before = RecipeRows(t.db());
  t.db().executeScript("DELETE FROM tblrecipedetails; DELETE FROM tblingredients; DELETE FROM tbldirections;");
  ASSERT_TRUE(RestoreDataSets(t.app(), recipes, {}));
  EXPECT_TRUE(t.dialogs().messages().empty());
  EXPECT_EQ(RecipeRows(t.db()), before);

  ExpectGolden(t, "recipes.qzw");
}

// A recipe file read block by block with a NUL in its last block, far past
// the first: the recipes read before it are given up, and the restore
// reports the file as no text, as for a NUL at its start.
TEST(TextBackup, ARecipeFileWithANulInItsLastBlockRestoresNothing) {
  testing::ShopApp t;
  t.db().executeScript(kRecipesScript);
  const auto recipes = [](const BackupDataSet& set) { return set.fileName == std::string("recipes.qzw"); };
  ASSERT_TRUE(BackupChosenDataSets(t.app(), recipes));
  const std::filesystem::path file = t.path() / "Backup" / "recipes.qzw";
  // Without the backup's list, so that the file's own reading meets the NUL.
  std::filesystem::remove(t.path() / "Backup" / kBackupListFile);
  const std::string written = ReadFileBytes(file);
  std::string bytes;
  while (bytes.size() < 4 * kTextReadBlock) bytes += written;
  WriteFileWhole(file, bytes + std::string("Salt\0\r\n", 7));
  t.db().executeScript("DELETE FROM tblrecipedetails; DELETE FROM tblingredients; DELETE FROM tbldirections;");
  auto& window = t.app().forms().get<fraBackup>();
  window.show();
  window.setRestoreMode();
  window.Check1.setValue(1);
  window.Command2.press();
  std::vector<std::string> texts;
  for (const auto& m : t.dialogs().messages()) texts.push_back(m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Restore May Take Some Time, Please Be Patient",
                                             "recipes.qzw is not a text file; nothing was restored."}));
  EXPECT_EQ(t.text("SELECT (SELECT count(*) FROM tblrecipedetails) + (SELECT count(*) FROM tblingredients) + "
                   "(SELECT count(*) FROM tbldirections)"),
            "0");
}

// The plates and recipes data sets on a shop on a server: the backup writes
// the same bytes as on a file (the golden files), and the restore gives the
// same rows back.
TEST(TextBackup, PlatesAndRecipesOnAServerShop) {
  testing::ShopOnEngine shop(true);
  shop.app().db().executeScript(kPlatesScript);
  shop.app().db().executeScript(kRecipesScript);
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();

  std::vector<std::int64_t> plateIds;
  db.forEachRow("SELECT id FROM tblplates ORDER BY id", {},
                [&](const std::vector<Variant>& row) { plateIds.push_back(row[0].toInt64()); });
  const std::string plates = EncodeWindows1252OrUtf8(plates::ExchangeText(db, plateIds, "$"));
  ExpectGoldenText(plates, "plates.plt");
  std::vector<std::string> before = PlateRows(db);
  before[2].replace(before[2].find("hens"), 4, "hen");  // the item text cut to 34 characters
  for (const char* table : {"tblplates", "tblplateitems"}) db.execute(std::string("DELETE FROM ") + table);
  const plates::PlateImport storedPlates = plates::StorePlateRecords(db, ReadPlateFile(plates), plates::PlateStore::Restore);
  EXPECT_TRUE(storedPlates.problems.empty());
  EXPECT_EQ(PlateRows(db), before);

  const std::string recipes = RecipeExportBytes(db, RecipeFileFormat::Qzw, AllRecipeIds(db));
  ExpectGoldenText(recipes, "recipes.qzw");
  const std::vector<std::string> recipesBefore = RecipeRows(db);
  for (const char* table : {"tblrecipedetails", "tblingredients", "tbldirections"})
    db.execute(std::string("DELETE FROM ") + table);
  RecipeRecordStream records(recipes, ReadQzwBackupRecords);
  EXPECT_TRUE(StoreRecipeRecords(db, records).problems.empty());
  EXPECT_EQ(RecipeRows(db), recipesBefore);
}

// A list file of more lines than it is stored at a time: its lines go in as
// one whole, a name an earlier part of it added (in any letter case) or the
// shop held adds nothing, and each new row is linked to itself. A file cut at
// its end, or (on the file) a write refused late in it, stores nothing.
class LongListFile : public ::testing::TestWithParam<bool> {};

TEST_P(LongListFile, IsStoredWholeOrNotAtAll) {
  testing::ShopOnEngine shop(GetParam());
  shop.app().db().executeScript("DELETE FROM tblcategory; INSERT INTO tblcategory (categoryid, category) "
                                "VALUES (0, 'Soups')");
  if (GetParam() == false)
    shop.app().db().execute("CREATE TRIGGER refuse BEFORE INSERT ON tblcategory WHEN NEW.category = 'refused' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  if (!shop.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  std::string text;
  for (int i = 0; i < 50000; ++i) text += (i < 30000 ? "Cat " : "CAT ") + std::to_string(i % 30000) + "\r\n";
  text += "soups\r\n";
  const std::filesystem::path file = shop.app().path() / "Backup" / "categories.csv";
  std::filesystem::create_directories(file.parent_path());
  const auto only = [](const BackupDataSet& set) { return set.caption == std::string("Categories"); };
  const auto rows = [&] {
    return db.scalar("SELECT count(*) || '|' || count(DISTINCT category) || '|' || "
                     "(SELECT count(*) FROM tblcategory WHERE categoryid = ID) FROM tblcategory")
        .toTextOrEmpty();
  };
  std::vector<std::string> refused = {text + "Cat cut"};
  if (GetParam() == false) refused.push_back(text + "refused\r\n");
  for (const std::string& bytes : refused) {
    writeBytesWhole(file, bytes);
    EXPECT_FALSE(RestoreDataSets(shop.app().app(), only, {}));
    EXPECT_EQ(rows(), "1|1|0");
  }
  writeBytesWhole(file, text);
  EXPECT_TRUE(RestoreDataSets(shop.app().app(), only, {}));
  EXPECT_EQ(rows(), "30001|30001|30000");
}

INSTANTIATE_TEST_SUITE_P(Engines, LongListFile, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
