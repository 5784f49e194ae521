// An import of many batches whose terminal is killed part way: a plate file
// and a recipe file, each on the file and on a server. Each batch is a
// commit of its own, so the shop keeps whole batches (every record with its
// lines) and nothing of the batch under way; started again, the terminal's
// import of the same file imports the records it had not stored, each once.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <optional>
#include <string>
#include <thread>

#include "app/script/script_parser.h"
#include "core/text_files.h"
#include "fixtures/child_process.h"
#include "fixtures/engine_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "menu/plate_exchange.h"
#include "menu/plate_exchange_records.h"
#include "platform/data/database.h"
#include "recipes/exchange/recipe_store.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;
using testing::WalkTerminal;

constexpr std::int64_t kRecords = 40 * 512;

// The plate file of kRecords plates "Big 1", "Big 2" ..., made by "Big", of
// two item lines each.
std::string PlateFile() {
  std::string text;
  for (std::int64_t k = 1; k <= kRecords; ++k) {
    ExchangePlate plate;
    plate.name = "Big " + std::to_string(k);
    plate.creator = "Big";
    plate.cost = 2.35;
    plate.waste = "5";
    plate.price = 6.95;
    plate.items = {{1.5, "lb", "Mixed greens", 1.80}, {2, "Ea.", "Lemon wedge", 0}};
    plate.description = "Serve cold.";
    text += PlateRecordText("$", plate);
  }
  return text;
}

// The Meal-Master file of kRecords recipes "Big 1", "Big 2" ... of the
// category "Bulk", of two ingredient lines each.
std::string RecipeFile() {
  std::string text;
  for (std::int64_t k = 1; k <= kRecords; ++k)
    text += "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n\r\n      Title: Big " + std::to_string(k) +
            "\r\n Categories: Bulk\r\n   Servings: 8\r\n\r\n      1 ea crust\r\n      2 c  flour\r\n\r\n  Bake.\r\n\r\n"
            "MMMMM\r\n\r\n";
  return text;
}

struct Kind {
  const char* name;
  const char* file;
  std::string (*text)();
  std::size_t batch;   // the records of a commit
  const char* setup;   // the shop's rows the import needs, set up by the first terminal
  const char* import;  // the terminal's commands that import the file
  const char* count;   // the file's records stored
  // The records stored, those with both lines, and those renamed " - New":
  // "n|n|0" for n whole records.
  const char* imported;
};

const Kind kKinds[] = {
    {"Plates", "in.plt", PlateFile, plates::kPlateBatch,
     "sql \"UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'\"\n"
     "sql \"INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Soup', 'Main', '1', 'Entrees', 0)\"\n",
     "show fraPlate\nchoose \"in.plt\"\nclick fraPlate.mnuImport\n",
     "SELECT count(*) FROM tblplates WHERE Creator = 'Big'",
     "SELECT count(*) || '|' || count(CASE WHEN Description = 'Serve cold.' AND (SELECT count(*) FROM tblplateitems i "
     "WHERE i.PlateID = p.id) = 2 THEN 1 END) || '|' || count(CASE WHEN Plate LIKE '*- New' THEN 1 END) FROM "
     "tblplates p WHERE Creator = 'Big'"},
    {"Recipes", "in.mmf", RecipeFile, kRecipeBatch, "", "show frmMain2\nchoose \"in.mmf\"\nclick frmMain2.Import\n",
     "SELECT count(*) FROM tblrecipedetails WHERE Categoryname = 'Bulk'",
     "SELECT count(*) || '|' || count(CASE WHEN (SELECT count(*) FROM tblingredients i WHERE i.RecipeID = r.ID) = 2 "
     "THEN 1 END) || '|' || count(CASE WHEN Recipe LIKE '*- New' THEN 1 END) FROM tblrecipedetails r WHERE "
     "Categoryname = 'Bulk'"},
};

enum class Engine { File, Server };

struct Case {
  const Kind* kind;
  Engine engine;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.kind->name; }

class KilledImport : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    database_ = testing::ShopDatabase(
        {.onServer = GetParam().engine == Engine::Server, .file = shop_.path() / "shop.mdb", .newFile = true}, server_);
    if (database_.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
    writeBytesWhole(importer_.path() / GetParam().kind->file, GetParam().kind->text());
    // Made before any connection of this process; it imports until killed.
    child_ = testing::Child([this] {
      WalkTerminal a(importer_.path(), database_);
      a.runner().run(
          script::parseScript(std::string(GetParam().kind->setup) + GetParam().kind->import, "importer"));
    });
  }
  void TearDown() override {
    if (child_ > 0 && !reaped_) {
      ::kill(child_, SIGKILL);
      testing::ExitCode(child_);
    }
  }

  std::optional<ServerDatabase> server_;
  TempFolder shop_, importer_;
  std::string database_;
  pid_t child_ = -1;
  bool reaped_ = false;
};

TEST_P(KilledImport, KeepsWholeBatchesAndTheSameImportAgainAddsTheRest) {
  const Kind& kind = *GetParam().kind;
  std::int64_t seen = 0;
  {
    const auto watcher = Database::open(database_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    while (std::chrono::steady_clock::now() < deadline && (seen = watcher->scalar(kind.count).toInt64()) == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ::kill(child_, SIGKILL);
  reaped_ = true;
  ASSERT_EQ(testing::ExitCode(child_), -1) << "the import ended before it was killed";
  ASSERT_GT(seen, 0) << "no batch was stored";
  {
    const auto db = Database::open(database_);
    const std::int64_t kept = db->scalar(kind.count).toInt64();
    ASSERT_LT(kept, kRecords) << "the import ended before it was killed";
    EXPECT_EQ(kept % static_cast<std::int64_t>(kind.batch), 0) << kept;
    EXPECT_EQ(db->scalar(kind.imported).toTextOrEmpty(), std::to_string(kept) + "|" + std::to_string(kept) + "|0");
  }
  WalkTerminal again(importer_.path(), database_);
  again.runner().run(script::parseScript(kind.import, "again"));
  const auto db = Database::open(database_);
  EXPECT_EQ(db->scalar(kind.imported).toTextOrEmpty(),
            std::to_string(kRecords) + "|" + std::to_string(kRecords) + "|0");
}

INSTANTIATE_TEST_SUITE_P(Kinds, KilledImport,
                         ::testing::Values(Case{&kKinds[0], Engine::File}, Case{&kKinds[0], Engine::Server},
                                           Case{&kKinds[1], Engine::File}, Case{&kKinds[1], Engine::Server}),
                         [](const ::testing::TestParamInfo<Case>& c) {
                           return std::string(c.param.kind->name) +
                                  (c.param.engine == Engine::File ? "OnTheFile" : "OnAServer");
                         });

}  // namespace
}  // namespace kelvaro
