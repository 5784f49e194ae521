// A plate import of many batches whose terminal is killed part way, on the
// file and on a server: each batch is a commit of its own, so the shop keeps
// whole batches (every plate with its item lines and description) and
// nothing of the batch under way; started again, the terminal's import of
// the same file imports the plates it had not stored, each plate once.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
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
#include "menu/plate_exchange_data.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;
using testing::WalkTerminal;

constexpr std::int64_t kPlates = 40 * static_cast<std::int64_t>(plates::kPlateBatch);

// The file of kPlates plates "Big 1", "Big 2" ..., made by "Big", of two
// item lines each.
void WritePlateFile(const std::filesystem::path& file) {
  std::string text;
  for (std::int64_t k = 1; k <= kPlates; ++k) {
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
  writeBytesWhole(file, text);
}

constexpr const char* kImport =
    "sql \"UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees'\"\n"
    "sql \"INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Soup', 'Main', '1', 'Entrees', 0)\"\n"
    "show fraPlate\nchoose \"in.plt\"\nclick fraPlate.mnuImport\n";

// The imported plates, those with both item lines and their description,
// and their names given " - New": "n|n|0" for n whole plates.
std::string Imported(Database& db) {
  return db.scalar("SELECT count(*) || '|' || count(CASE WHEN Description = 'Serve cold.' AND (SELECT count(*) FROM "
                   "tblplateitems i WHERE i.PlateID = p.id) = 2 THEN 1 END) || '|' || count(CASE WHEN Plate LIKE "
                   "'*- New' THEN 1 END) FROM tblplates p WHERE Creator = 'Big'")
      .toTextOrEmpty();
}

enum class Engine { File, Server };

class KilledPlateImport : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    database_ = testing::ShopDatabase(
        {.onServer = GetParam() == Engine::Server, .file = shop_.path() / "shop.mdb", .newFile = true}, server_);
    if (database_.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
    WritePlateFile(importer_.path() / "in.plt");
    // Made before any connection of this process; it imports until killed.
    child_ = testing::Child([this] {
      WalkTerminal a(importer_.path(), database_);
      a.runner().run(script::parseScript(kImport, "importer"));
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

TEST_P(KilledPlateImport, KeepsWholeBatchesAndTheSameImportAgainAddsTheRest) {
  std::int64_t seen = 0;
  {
    const auto watcher = Database::open(database_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    while (std::chrono::steady_clock::now() < deadline &&
           (seen = watcher->scalar("SELECT count(*) FROM tblplates WHERE Creator = 'Big'").toInt64()) == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ::kill(child_, SIGKILL);
  reaped_ = true;
  ASSERT_EQ(testing::ExitCode(child_), -1) << "the import ended before it was killed";
  ASSERT_GT(seen, 0) << "no batch was stored";
  std::int64_t kept = 0;
  {
    const auto db = Database::open(database_);
    kept = db->scalar("SELECT count(*) FROM tblplates WHERE Creator = 'Big'").toInt64();
    ASSERT_LT(kept, kPlates) << "the import ended before it was killed";
    EXPECT_EQ(kept % static_cast<std::int64_t>(plates::kPlateBatch), 0) << kept;
    EXPECT_EQ(Imported(*db), std::to_string(kept) + "|" + std::to_string(kept) + "|0");
  }
  WalkTerminal again(importer_.path(), database_);
  again.runner().run(script::parseScript("show fraPlate\nchoose \"in.plt\"\nclick fraPlate.mnuImport\n", "again"));
  const auto db = Database::open(database_);
  EXPECT_EQ(Imported(*db), std::to_string(kPlates) + "|" + std::to_string(kPlates) + "|0");
}

INSTANTIATE_TEST_SUITE_P(Engines, KilledPlateImport, ::testing::Values(Engine::File, Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>& e) {
                           return e.param == Engine::File ? "File" : "Server";
                         });

}  // namespace
}  // namespace kelvaro
