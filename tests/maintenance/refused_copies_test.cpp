// Every restore of a whole-database copy checks the copy first: an empty
// file, a file that is no database, another program's database (also one
// with every table name of the shop), a damaged shop database and a shop's
// copy that lacks a table or a field are each refused with a message naming
// the file, and the shop keeps its rows; a copy of an older schema is
// restored, brought up to date; on a file and on a server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/database/database_copies.h"
#include "core/schema/schema_catalog.h"
#include "core/schema/schema_steps.h"
#include "core/schema/template_database.h"
#include "fixtures/server_database.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"
#include "maintenance/emergency_copy.h"
#include "platform/data/database_copy.h"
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
  const char* said;  // the refusal after the file's name, to its end or to its opening bracket
  // Another program's connection on the copy, kept open while it is restored.
  std::function<std::unique_ptr<Database>(const fs::path& copy)> hold = nullptr;
};

// A backup of the shop with `change` run on it.
std::function<void(ShopApp& t, const fs::path& copy)> ChangedCopy(std::string change) {
  return [change](ShopApp& t, const fs::path& copy) {
    t.db().backupTo(copy);
    Database::open(copy)->executeScript(change);
  };
}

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
      {"another program's database with every table name of the shop",
       [](ShopApp&, const fs::path& copy) {
         auto db = Database::open(copy, true);
         for (const schema::TableDef& def : schema::AllTableDefs())
           db->executeScript("CREATE TABLE " + def.name + " (x TEXT); INSERT INTO " + def.name + " VALUES ('x')");
       },
       "is not a whole database of this program (its table tblstatus has no field"},
      {"a shop's copy without a table it came with", ChangedCopy("DROP TABLE tblsales"),
       "is not a whole database of this program (it has no table tblsales)"},
      {"a shop's copy without a table a later version made", ChangedCopy("DROP TABLE tblRestock"),
       "is not a whole database of this program (it has no table tblRestock)"},
      {"a shop's copy without a field", ChangedCopy("ALTER TABLE tblBusiness DROP COLUMN Switch"),
       "is not a whole database of this program (its table tblBusiness has no field Switch)"},
      {"a shop's copy another program holds locked",
       [](ShopApp& t, const fs::path& copy) {
         t.db().backupTo(copy);
         Database::open(copy, false, Database::Mode::Exclusive);  // as the holder leaves it
       },
       "is locked by another program",
       [](const fs::path& copy) { return Database::open(copy, false, Database::Mode::Exclusive); }},
  };
  return faults;
}

bool Refuses(const std::string& said, const std::string& copy, const std::string& fault) {
  const std::string start = copy + " " + fault;
  const std::string end = "; nothing was restored.";
  return said == start + end || (fault.ends_with("field") && said.starts_with(start) && said.ends_with(")" + end));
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
      // Taken after the copy was read: closing a file drops the process's locks on it.
      std::unique_ptr<Database> holder = fault.hold ? fault.hold(copy) : nullptr;
      t.dialogs().answer(MsgAnswer::Yes);
      restore.run(t, copy);
      holder.reset();
      bool refused = false;
      for (const auto& m : t.dialogs().messages())
        if (Refuses(m.text, restore.copy, fault.said)) {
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

// A copy made before the last schema steps (no schema version, without a
// table and a field those steps make) is restored by every road, and the
// shop is whole and current afterwards.
TEST_P(RefusedCopies, ACopyOfAnOlderSchemaIsRestoredBroughtUpToDate) {
  for (const Restore& restore : Restores()) {
    SCOPED_TRACE(restore.copy);
    ShopApp t;
    std::optional<testing::ServerDatabase> server;
    if (GetParam()) {
      server.emplace();
      if (!server->available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
      copyDatabase(t.db(), *Database::open(server->address()));
      t.write("DefaultPath.txt", server->address() + "\r\n");
    }
    const fs::path copy = t / restore.copy;
    t.db().execute("UPDATE tblstatus SET name = 'From the copy'");
    ChangedCopy("DROP TABLE tblRestock; ALTER TABLE tblBusiness DROP COLUMN Switch; PRAGMA user_version = 0")(t, copy);
    t.closeDb();
    t.dialogs().answer(MsgAnswer::Yes);
    restore.run(t, copy);
    // The emergency copy is of the program's own file, which its restore writes.
    const bool ownFile = !server || std::string(restore.copy) == "EMBackup.mdb";
    const std::unique_ptr<Database> shop = Database::open(ownFile ? t.database().string() : server->address());
    EXPECT_EQ(shop->scalar("SELECT name FROM tblstatus"), Variant("From the copy"))
        << (t.dialogs().messages().empty() ? "" : t.dialogs().messages().back().text);
    EXPECT_EQ(SchemaVersion(*shop), kSchemaVersion);
    EXPECT_TRUE(shop->tableExists("tblRestock"));
    EXPECT_TRUE(shop->fieldExists("tblBusiness", "Switch"));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(t.path()))
      if (entry.path().filename().string().find(".checking-") != std::string::npos)
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{}) << "the checked copy was left behind";
    if (::testing::Test::HasFailure()) return;
  }
}

// A copy with a text in a number field: a file keeps it, and the restore
// takes it as it stands; a server's number field can't, and every road
// refuses the copy naming the field and its table, the shop kept.
TEST_P(RefusedCopies, TextInANumberFieldIsRefusedOnAServerNamingTheField) {
  for (const Restore& restore : Restores()) {
    SCOPED_TRACE(restore.copy);
    testing::ShopOnEngine engine(GetParam());
    ShopApp& t = engine.app();
    if (!engine.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    const fs::path copy = t / restore.copy;
    ChangedCopy("INSERT INTO tblclock (Date, Name, Total) VALUES ('12/18/2026', 'Fay', 'eight hours')")(t, copy);
    t.closeDb();
    t.dialogs().answer(MsgAnswer::Yes);
    restore.run(t, copy);
    const std::string refusal = std::string(restore.copy) +
                                " holds text where a number belongs (the field Total of its table tblclock holds "
                                "\"eight hours\"); nothing was restored.";
    bool refused = false;
    for (const auto& m : t.dialogs().messages()) {
      EXPECT_EQ(m.text.find("Error 3000"), std::string::npos) << m.text;
      if (m.text == refusal) {
        refused = true;
        EXPECT_EQ(m.title, restore.title);
      }
    }
    // The emergency copy is restored into the program's own file, also on a server's shop.
    const bool onServer = GetParam() && std::string(restore.copy) != "EMBackup.mdb";
    EXPECT_EQ(refused, onServer) << (t.dialogs().messages().empty() ? "" : t.dialogs().messages().back().text);
    if (onServer) {
      EXPECT_EQ(engine.db().scalar("SELECT count(*) FROM tblclock WHERE Date = '12/18/2026'").toInt64(), 0);
    }
    if (::testing::Test::HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, RefusedCopies, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
