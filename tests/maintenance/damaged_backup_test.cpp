// A text restore over a damaged file of the backup: whatever the file and
// the damage, the restore stops, nothing is stored, the message names the
// file and what is wrong, and no completion is claimed; on both engines.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <tuple>

#include <sys/stat.h>

#include "fixtures/server_database.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"
#include "maintenance/fraBackup.h"
#include "maintenance/text_backups.h"
#include "menu/plate_exchange.h"

namespace kelvaro {
namespace {

// Two rows of every data set, so that a file cut inside its last record
// still holds a whole first one.
constexpr const char* kShopScript =
    "DELETE FROM tblrecipedetails; DELETE FROM tblingredients; DELETE FROM tbldirections; DELETE FROM tblplates;"
    "DELETE FROM tblplateitems; DELETE FROM tblcategory; DELETE FROM tblunits; DELETE FROM tblsubstitutions;"
    "DELETE FROM tblsuppliers; DELETE FROM tblmeals; DELETE FROM tblglossary; DELETE FROM tblreport;"
    "DELETE FROM tblingredlist WHERE ingredientlist <> 'No Cost';"
    "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, Categoryname) VALUES "
    "(1, '1', 'Stew', 4, 'Soups'), (2, '2', 'Crème brûlée', 6, 'Desserts');"
    "INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Units, Ingredients) VALUES "
    "(1, '1', 1, '2', 'lb', 'Beef'), (2, '2', 1, '4', 'Ea.', 'Egg yolks');"
    "INSERT INTO tblplates (id, Plate, Creator, Cost, Waste, Price, Description) VALUES "
    "(1, 'Chili', 'Al', 2.35, 5, 6.95, 'Spicy'), (2, 'Bread', '', 0.5, 0, 2, 'Warm');"
    "INSERT INTO tblplateitems (PlateID, Quantity, Unit, Item, Cost) VALUES "
    "(1, 1.5, 'lb', 'Ground beef', 1.8), (2, 1, 'Ea.', 'Loaf', 0.5);"
    "INSERT INTO tblcategory (category) VALUES ('Soups'), ('Desserts');"
    "INSERT INTO tblunits (Unit) VALUES ('Pinch'), ('Dash');"
    "INSERT INTO tblingredlist (ItemID, ingredientlist, UnitSpec, UnitPrice, Cost, Unit) VALUES "
    "('A1', 'Flour', 'lb', 0.5, 0.5, 'lb'), ('A2', 'Sugar', 'lb', 0.75, 0.75, 'lb');"
    "INSERT INTO tblsubstitutions (Ingredients, Measure, Substitutions, equivalent) VALUES "
    "('Buttermilk', '1 cup', 'Milk and lemon', 'x'), ('Cake flour', '1 cup', 'Flour and starch', 'y');"
    "INSERT INTO tblsuppliers (Supplier, quickname, quickcontact, Address, notes, email) VALUES "
    "('Acme Foods', 'Acme', 'Jo', '1 Main St', '', 'jo@acme.test'), ('Best Meats', 'Best', 'Al', '', '', '');"
    "INSERT INTO tblmeals (recipe, date, servings, type, recipeid, day, note, NoteID, Daily) VALUES "
    "('Stew', '12/17/2026', '4', 'Dinner', 1, 4, '', '', ''), ('Bread', '12/18/2026', '2', 'Lunch', 2, 5, '', '', '');"
    "INSERT INTO tblglossary (item, Desc) VALUES ('Roux', 'flour and fat'), ('Brunoise', 'a fine dice');"
    "INSERT INTO tblreport (Period, Month, Year, InvCost, InvBudget, InvPercent) VALUES "
    "(1, 'January', 2026, 100, 120, 30), (2, 'February', 2026, 90, 120, 28);";

// Every table the restore writes emptied.
constexpr const char* kEmptyScript =
    "DELETE FROM tblrecipedetails; DELETE FROM tblingredients; DELETE FROM tbldirections; DELETE FROM tblplates;"
    "DELETE FROM tblplateitems; DELETE FROM tblcategory; DELETE FROM tblunits; DELETE FROM tblsubstitutions;"
    "DELETE FROM tblsuppliers; DELETE FROM tblmeals; DELETE FROM tblglossary; DELETE FROM tblreport;"
    "DELETE FROM tblingredlist WHERE ingredientlist <> 'No Cost';";

// The rows of every table the restore writes.
std::string Counts(Database& db) {
  std::string counts;
  for (const char* table : {"tblrecipedetails", "tblingredients", "tblplates", "tblplateitems", "tblcategory",
                            "tblunits", "tblingredlist", "tblsubstitutions", "tblsuppliers", "tblmeals", "tblglossary",
                            "tblreport"})
    counts += db.scalar(std::string("SELECT count(*) FROM ") + table).toTextOrEmpty() + "|";
  return counts;
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The file cut in the middle of its last record: a recipe or plate file at
// its last item table's heading, a list file in its last line.
std::string CutInside(const std::string& bytes) {
  std::size_t from = bytes.rfind("Amount  Measure");
  std::size_t length = 15;
  if (from == std::string::npos) {
    const std::size_t end = bytes.size() - 2;  // before the last CR LF
    from = bytes.rfind("\r\n", end - 1) + 2;
    length = end - from;
  }
  return bytes.substr(0, from + length / 2);
}

struct Damage {
  const char* name;
  std::string (*damage)(const std::string& good);
  const char* said;  // what the message says is wrong
};

const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"64 KB of random bytes",
       [](const std::string&) {
         std::mt19937 random(90);
         std::string bytes(65536, '\0');
         for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
         return bytes;
       },
       "is not a text file"},
      {"UTF-16 without its byte-order mark",
       [](const std::string& good) {
         std::string wide;
         for (const char c : good) wide += std::string{c, '\0'};
         return wide;
       },
       "is UTF-16 text without its byte-order mark"},
      {"NUL bytes in the middle",
       [](const std::string& good) {
         std::string bytes = good;
         bytes.replace(bytes.size() / 2, 3, std::string(3, '\0'));
         return bytes;
       },
       "is not a text file"},
      {"cut off inside its last record", [](const std::string& good) { return CutInside(good); }, "ends inside"},
      {"a terminal's log of control characters",
       [](const std::string&) {
         std::string bytes;
         for (int i = 0; i < 20; ++i) bytes += "\x1b[1m\x07 done \x1b[0m\x08\r\n";
         return bytes;
       },
       "holds no"},
  };
  return damages;
}

constexpr const char* kNoListNote =
    "This backup folder has no list of its files (backupfiles.lst); its files were restored as they stand, unchecked.";

// The shop of kShopScript on the engine of the test's parameter (true: the
// server), the program pointed at it; skipped when no server runs.
class ShopOnEitherEngine : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    shop_.emplace(GetParam());
    shop_->app().db().executeScript(kShopScript);
    if (!shop_->readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  }
  std::optional<testing::ShopOnEngine> shop_;
};

class DamagedBackup : public ShopOnEitherEngine {};

TEST_P(DamagedBackup, EveryFileAndDamageStopsTheRestoreWithNothingStored) {
  testing::ShopApp& t = shop_->app();
  Database& db = shop_->db();
  auto& backup = t.app().forms().get<fraBackup>();
  backup.show();
  backup.Command2.press();
  ASSERT_EQ(t.dialogs().messages().back().text, "Backup Complete !");
  db.executeScript(kEmptyScript);
  const std::string emptied = Counts(db);
  // With the backup's list, which knows each file's bytes, and without it
  // (files saved by hand), where each file's own reading finds the damage.
  const std::filesystem::path list = t.path() / "Backup" / kBackupListFile;
  const std::string listed = Read(list);
  for (const bool withList : {true, false}) {
    if (!withList) std::filesystem::remove(list);
    for (const BackupDataSet& set : BackupDataSets()) {
      const std::filesystem::path file = t.path() / "Backup" / set.fileName;
      const std::string good = Read(file);
      ASSERT_FALSE(good.empty()) << set.fileName;
      for (const Damage& damage : Damages()) {
        SCOPED_TRACE(std::string(set.fileName) + ", " + damage.name + (withList ? ", with the list" : ""));
        Write(file, damage.damage(good));
        t.dialogs().clearLog();
        auto& restore = t.app().forms().get<fraBackup>();
        restore.show();
        restore.setRestoreMode();
        restore.Command2.press();
        EXPECT_EQ(Counts(db), emptied);
        const auto messages = t.dialogs().messages();
        ASSERT_FALSE(messages.empty());
        const std::string& said = messages.back().text;
        if (withList)
          EXPECT_TRUE(said.starts_with(std::string(set.fileName) + " is ") &&
                      said.find("the backup wrote") != std::string::npos)
              << said;
        else
          EXPECT_EQ(said.find(std::string(set.fileName) + " " + damage.said), 0u) << said;
        for (const auto& m : messages) EXPECT_EQ(m.text.find("Complete"), std::string::npos) << m.text;
      }
      Write(file, good);
    }
  }
  Write(list, listed);
  // The good files restore whole.
  t.dialogs().clearLog();
  auto& restore = t.app().forms().get<fraBackup>();
  restore.show();
  restore.setRestoreMode();
  restore.Command2.press();
  EXPECT_EQ(t.dialogs().messages().back().text, "Restore Complete !");
  EXPECT_EQ(Counts(db), "2|2|2|2|2|2|3|2|2|2|2|2|");
}

// Without the backup's list (files saved by hand), the shop's own recipe
// and plate files cut at any byte are refused whole, naming the file; a file
// that ends where a record ends (an empty file, the whole file, or one cut
// exactly between two records, which reads as the backup of a smaller book)
// restores those records whole, and the restore says the folder has no list.
TEST(CutBackup, RecipesAndPlatesCutAtEveryByteAreRefusedWhole) {
  testing::ShopApp t;
  t.db().executeScript(kShopScript);
  auto& backup = t.app().forms().get<fraBackup>();
  backup.show();
  backup.Command2.press();
  ASSERT_EQ(t.dialogs().messages().back().text, "Backup Complete !");
  std::filesystem::remove(t.path() / "Backup" / kBackupListFile);
  Database& db = t.db();
  const auto empty = [&] {
    db.executeScript("DELETE FROM tblrecipedetails; DELETE FROM tblingredients; DELETE FROM tbldirections;"
                     "DELETE FROM tblplates; DELETE FROM tblplateitems;");
  };
  empty();
  const std::string plateEnd = std::string(kPlateSeparator) + "\r\n";
  for (const auto& [name, what, table, recordEnd] :
       {std::tuple{"recipes.qzw", "recipe", "tblrecipedetails", std::string("Nutr. Assoc. : 0 0 0 0 0 0 0 0 0\r\n\r\n")},
        std::tuple{"plates.plt", "plate", "tblplates", plateEnd}}) {
    const std::filesystem::path file = t.path() / "Backup" / name;
    const std::string whole = Read(file);
    std::int64_t ends = 0;
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
      SCOPED_TRACE(std::string(name) + " cut at " + std::to_string(cut) + " of " + std::to_string(whole.size()));
      const std::string part = whole.substr(0, cut);
      Write(file, part);
      t.dialogs().clearLog();
      const bool restored =
          RestoreDataSets(t.app(), [&](const BackupDataSet& set) { return set.fileName == std::string(name); }, {});
      const std::int64_t rows = db.scalar(std::string("SELECT count(*) FROM ") + table).toInt64();
      if (cut == 0 || part.ends_with(recordEnd)) {
        ends += cut == 0 ? 0 : 1;
        EXPECT_TRUE(restored);
        EXPECT_EQ(rows, ends);
        ASSERT_EQ(t.dialogs().messages().size(), 1u);
        EXPECT_EQ(t.dialogs().messages()[0].text, kNoListNote);
      } else {
        EXPECT_FALSE(restored);
        EXPECT_EQ(rows, 0);
        const auto messages = t.dialogs().messages();
        ASSERT_EQ(messages.size(), 1u);
        // Cut inside a record, or before the first one was whole.
        const std::string& said = messages[0].text;
        EXPECT_TRUE(said.starts_with(std::string(name) + " ends inside " + what + " ") ||
                    said.starts_with(std::string(name) + " holds no " + what + " that can be read"))
            << said;
        EXPECT_TRUE(said.ends_with("; nothing was restored.")) << said;
      }
      empty();
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(ends, 2);
    Write(file, whole);
  }
}

// A folder or a named pipe in the place of a backup file is refused with a
// message that says what it is; the restore never waits on the pipe.
TEST(CutBackup, AFolderOrAPipeInPlaceOfAFileIsRefused) {
  testing::ShopApp t;
  const std::filesystem::path folder = t.path() / "Backup";
  std::filesystem::create_directories(folder / "recipes.qzw");
  ASSERT_EQ(::mkfifo((folder / "plates.plt").c_str(), 0600), 0);
  const auto only = [](const char* name) {
    return [name](const BackupDataSet& set) { return set.fileName == std::string(name); };
  };
  for (const auto& [name, said] : {std::pair{"recipes.qzw", "recipes.qzw is a folder, not a file; nothing was restored."},
                                   std::pair{"plates.plt", "plates.plt is a named pipe, not a file; nothing was restored."}}) {
    t.dialogs().clearLog();
    EXPECT_FALSE(RestoreDataSets(t.app(), only(name), {}));
    ASSERT_EQ(t.dialogs().messages().size(), 1u);
    EXPECT_EQ(t.dialogs().messages()[0].text, said);
  }
}

// Every file of a small backup cut at every byte and with every byte
// changed (its letter case or control bit turned, or another byte put in
// its place): with the backup's list each one is refused whole, naming the
// file; without the list a changed recipe or plate file is refused whole or
// gives every record back, never part of the book. On both engines.
class EveryByte : public ShopOnEitherEngine {};

TEST_P(EveryByte, EachFileCutOrChangedAnywhereIsRefusedWholeOrRestoredWhole) {
  testing::ShopApp& t = shop_->app();
  Database& db = shop_->db();
  ASSERT_TRUE(BackupChosenDataSets(t.app(), [](const BackupDataSet&) { return true; }));
  db.executeScript(kEmptyScript);
  const std::string emptied = Counts(db);
  const std::filesystem::path list = t.path() / "Backup" / kBackupListFile;
  const std::string listed = Read(list);
  std::mt19937 random(135);
  for (const BackupDataSet& set : BackupDataSets()) {
    const std::string name = set.fileName;
    const auto only = [&](const BackupDataSet& s) { return s.fileName == name; };
    const std::filesystem::path file = t.path() / "Backup" / name;
    const std::string good = Read(file);
    ASSERT_TRUE(RestoreDataSets(t.app(), only, {})) << name;
    // The file's records, for the recipe and plate files.
    const std::string recordsSql =
        std::string("SELECT count(*) FROM ") + (name == "plates.plt" ? "tblplates" : "tblrecipedetails");
    const std::int64_t records = db.scalar(recordsSql).toInt64();
    db.executeScript(kEmptyScript);
    std::vector<std::pair<std::string, std::string>> variants;
    for (std::size_t at = 0; at < good.size(); ++at) {
      variants.emplace_back("cut at " + std::to_string(at), good.substr(0, at));
      std::string turned = good, other = good;
      turned[at] = static_cast<char>(turned[at] ^ 0x20);
      other[at] = static_cast<char>(other[at] ^ (1 + random() % 255));
      variants.emplace_back("byte " + std::to_string(at) + " turned", turned);
      variants.emplace_back("byte " + std::to_string(at) + " replaced", other);
    }
    const bool recordFile = name == "recipes.qzw" || name == "plates.plt";
    for (const bool withList : {true, false}) {
      if (!withList && !recordFile) continue;
      Write(list, withList ? listed : "");
      if (!withList) std::filesystem::remove(list);
      for (const auto& [what, bytes] : variants) {
        if (!withList && what.starts_with("cut")) continue;  // the cut test's own
        SCOPED_TRACE(name + ", " + what + (withList ? ", with the list" : ", without the list"));
        Write(file, bytes);
        t.dialogs().clearLog();
        const bool restored = RestoreDataSets(t.app(), only, {});
        const std::string counts = Counts(db);
        const std::int64_t recordsRestored = db.scalar(recordsSql).toInt64();
        const auto messages = t.dialogs().messages();
        for (const auto& m : messages) EXPECT_EQ(m.text.find("Complete"), std::string::npos) << m.text;
        if (restored) {
          EXPECT_FALSE(withList) << "a changed file was restored";
          // A record that can't be stored is said, as for files from elsewhere.
          if (recordsRestored != records) {
            EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                                    [](const auto& m) { return m.text.find("Problem") != std::string::npos; }))
                << "part of the book was restored without a word";
          }
        } else {
          EXPECT_EQ(counts, emptied);
          ASSERT_FALSE(messages.empty());
          EXPECT_TRUE(messages.back().text.starts_with(name + " ")) << messages.back().text;
          if (withList) {
            EXPECT_NE(messages.back().text.find("the backup wrote"), std::string::npos) << messages.back().text;
          }
        }
        db.executeScript(kEmptyScript);
        if (::testing::Test::HasFailure()) return;
      }
    }
    Write(file, good);
    Write(list, listed);
  }
}

// The backup's own list cut at every byte or with any byte changed (a
// file's name among them, which would leave that file unchecked): the
// restore is refused whole before it reads any file.
TEST(DamagedList, TheListCutOrChangedAnywhereRefusesTheBackup) {
  testing::ShopApp t;
  t.db().executeScript(kShopScript);
  ASSERT_TRUE(BackupChosenDataSets(t.app(), [](const BackupDataSet&) { return true; }));
  Database& db = t.db();
  db.executeScript(kEmptyScript);
  const std::string emptied = Counts(db);
  const std::filesystem::path list = t.path() / "Backup" / kBackupListFile;
  const std::string good = Read(list);
  std::vector<std::pair<std::string, std::string>> variants;
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string turned = good, other = good;
    turned[at] = static_cast<char>(turned[at] ^ 0x20);
    other[at] = static_cast<char>(other[at] ^ (1 + at % 255));
    variants.emplace_back("cut at " + std::to_string(at), good.substr(0, at));
    variants.emplace_back("byte " + std::to_string(at) + " turned", turned);
    variants.emplace_back("byte " + std::to_string(at) + " replaced", other);
  }
  for (const auto& [what, bytes] : variants) {
    SCOPED_TRACE(what);
    Write(list, bytes);
    t.dialogs().clearLog();
    EXPECT_FALSE(RestoreDataSets(t.app(), [](const BackupDataSet&) { return true; }, {}));
    EXPECT_EQ(Counts(db), emptied);
    ASSERT_EQ(t.dialogs().messages().size(), 1u);
    EXPECT_EQ(t.dialogs().messages()[0].text, "backupfiles.lst is damaged; nothing was restored.");
    if (::testing::Test::HasFailure()) return;
  }
  Write(list, good);
  EXPECT_TRUE(RestoreDataSets(t.app(), [](const BackupDataSet&) { return true; }, {}));
  EXPECT_EQ(Counts(db), "2|2|2|2|2|2|3|2|2|2|2|2|");
}

INSTANTIATE_TEST_SUITE_P(Engines, EveryByte, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

INSTANTIATE_TEST_SUITE_P(Engines, DamagedBackup, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
