// Every restore of a whole-database copy checks the copy first: an empty
// file, a file that is no database, another program's database and a
// damaged shop database are each refused with a message naming the file,
// and the shop keeps its rows; on a file and on a server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/database/database_copies.h"
#include "core/schema/template_database.h"
#include "fixtures/server_database.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"
#include "maintenance/emergency_copy.h"
#include "platform/system/files.h"
#include "recipes/cookbook_restore.h"
#include "recipes/recipe_window.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::ShopApp;

struct Restore {
  const char* copy;  // the file the restore reads
  const char* title;
  std::function<void(ShopApp& t, const fs::path& copy)> run;
};

const std::vector<Restore>& Restores() {
  static const std::vector<Restore> restores = {
      {"VardaBackup.mdb", "Restoring Backup", [](ShopApp& t, const fs::path&) { RestoreBackup(t.app()); }},
      {"VardaBackup2.mdb", "Restoring Shutdown Backup",
       [](ShopApp& t, const fs::path&) { RestoreShutdownBackup(t.app()); }},
      {"EMBackup.mdb", "Restoring Emergency Backup",
       [](ShopApp& t, const fs::path&) { OfferEmergencyRestore(t.app()); }},
      {"picked.mdb", "Restoring Backup",
       [](ShopApp& t, const fs::path& copy) {
         t.dialogs().choose(copy.string());
         RestoreBackupFromFile(t.app());
       }},
      {kTemplateDatabaseFileName, "Restoring Backup",
       [](ShopApp& t, const fs::path& copy) {
         AskAndReplaceDatabase(t.app(), copy, "Replace the book ?", "Restoring Backup");
       }},
      {"cookbook.mdb", "Restoring CookBook",
       [](ShopApp& t, const fs::path& copy) {
         PrepareSystem(t.app());
         t.dialogs().choose(copy.string());
         RestoreCookbookFromFile(t.app(), dynamic_cast<RecipeWindow&>(*t.app().forms().get("frmMain2")));
       }},
  };
  return restores;
}

struct Fault {
  const char* name;
  std::function<void(ShopApp& t, const fs::path& copy)> make;
  const char* said;
};

const std::vector<Fault>& Faults() {
  static const std::vector<Fault> faults = {
      {"0 bytes", [](ShopApp&, const fs::path& copy) { std::ofstream(copy, std::ios::trunc); }, "is empty"},
      {"a text file", [](ShopApp&, const fs::path& copy) { std::ofstream(copy) << "a shopping list\r\n"; },
       "is not a database"},
      {"another program's database",
       [](ShopApp&, const fs::path& copy) {
         Database::open(copy, true)->executeScript("CREATE TABLE notes (n TEXT); INSERT INTO notes VALUES ('x')");
       },
       "is not a database of this program"},
      {"a shop's database with its middle overwritten",
       [](ShopApp& t, const fs::path& copy) {
         t.db().backupTo(copy);
         const auto size = static_cast<std::streamoff>(fs::file_size(copy));
         std::fstream bytes(copy, std::ios::in | std::ios::out | std::ios::binary);
         bytes.seekp(size / 4);
         bytes << std::string(static_cast<std::size_t>(size / 2), '\x5a');
       },
       "is damaged"},
  };
  return faults;
}

class RefusedCopies : public ::testing::TestWithParam<bool> {};

TEST_P(RefusedCopies, EveryCopyThatIsNoShopsDatabaseIsRefusedAndTheShopStays) {
  for (const Restore& restore : Restores())
    for (const Fault& fault : Faults()) {
      SCOPED_TRACE(std::string(restore.copy) + " as " + fault.name);
      testing::ShopOnEngine engine(GetParam());
      ShopApp& t = engine.app();
      t.db().executeScript(
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
          " INSERT INTO tblclock (Date, Name) SELECT '12/17/2026', 'Fay ' || i FROM n");
      if (!engine.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
      const fs::path copy = t / restore.copy;
      fault.make(t, copy);
      t.closeDb();
      const std::string copied = readText(copy);
      t.dialogs().answer(MsgAnswer::Yes);
      restore.run(t, copy);
      bool refused = false;
      for (const auto& m : t.dialogs().messages())
        if (m.text == std::string(restore.copy) + " " + fault.said + "; nothing was restored.") {
          refused = true;
          EXPECT_EQ(m.title, restore.title);
        }
      EXPECT_TRUE(refused) << (t.dialogs().messages().empty() ? "" : t.dialogs().messages().back().text);
      Database& shop = engine.db();
      EXPECT_EQ(shop.scalar("SELECT count(*) FROM tblclock WHERE Date = '12/17/2026'").toInt64(), 300);
      EXPECT_EQ(readText(copy), copied) << "the copy was changed or removed";
      if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RefusedCopies, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
