// A shop's whole database moved between a file and a server, backed up from
// a server and restored into one, with the shop's own tables and indexes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "core/database/database_copies.h"
#include "core/database/database_files.h"
#include "core/database/open_database.h"
#include "core/schema/schema_steps.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "maintenance/database_move.h"
#include "maintenance/emergency_copy.h"
#include "maintenance/fraTransfer.h"
#include "maintenance/maintenance_forms.h"
#include "platform/data/database_copy.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::ShopApp;

class ServerShop : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server_.available()) GTEST_SKIP() << ServerDatabase::unavailable();
    t_.db().execute("INSERT INTO tblreceipt (ID, Customer, Total) VALUES (?, ?, ?)", {Variant(70000LL), "Zoë", Variant(12.34)});
    t_.db().execute("UPDATE tblstatus SET name = 'Corner Café'");
    before_ = checkDatabase(t_.db());
    t_.closeDb();
    writeLines(t_ / "DefaultPath.txt", {t_.database().string()});
  }
  std::string defaultPath() { return readFirstLine(t_ / "DefaultPath.txt"); }
  // "Transfer Database" of the transfer window into `folder`, answered Yes.
  void transferDatabase(const std::filesystem::path& folder) {
    RegisterMaintenanceForms(t_.app().forms());
    fraTransfer& window = t_.app().forms().get<fraTransfer>();
    window.show();
    window.Option2.setValue(true);
    window.Dir1.setPath(folder);
    t_.dialogs().answer(MsgAnswer::Yes);
    window.Command1_Click();
    EXPECT_EQ(t_.dialogs().messages().back().text, "Backup Transfer Complete !");
  }

  ShopApp t_;
  ServerDatabase server_;
  std::vector<TableCheck> before_;
};

// A local shop moved onto an empty server database: every table equal, then the terminal is switched to it.
TEST_F(ServerShop, MoveLocalShopOntoServer) {
  ASSERT_TRUE(MoveShopDatabase(t_.app(), server_.address()));
  EXPECT_EQ(defaultPath(), server_.address());
  auto onServer = Database::open(server_.address());
  EXPECT_EQ(checkDatabase(*onServer), before_);
  EXPECT_EQ(onServer->scalar("SELECT name FROM tblstatus WHERE name = 'CORNER CAFÉ'"), Variant("Corner Café"));
  EXPECT_THAT(t_.dialogs().messages().back().text, ::testing::HasSubstr("checked"));
  // Moving again onto the database it already works on copies nothing and says so.
  EXPECT_FALSE(MoveShopDatabase(t_.app(), server_.address()));
  EXPECT_EQ(t_.dialogs().messages().back().text, "This terminal already works on " + server_.address() + ".");
}

// A file made before ParentID held text moved onto a server: the server's field is text, so a retail code sells there.
TEST_F(ServerShop, OlderFileMovedOntoServerTakesTextItemIds) {
  {
    auto file = Database::open(t_.database());
    file->executeScript(
        "DROP INDEX ix_tblsales_ParentID; ALTER TABLE tblsales DROP COLUMN ParentID;"
        "ALTER TABLE tblsales ADD COLUMN ParentID INTEGER; CREATE INDEX ix_tblsales_ParentID ON tblsales (ParentID);"
        "INSERT INTO tblsales (Invoice, ParentID) VALUES (70000, 5)");
  }
  ASSERT_TRUE(MoveShopDatabase(t_.app(), server_.address()));
  auto onServer = Database::open(server_.address());
  onServer->execute("INSERT INTO tblsales (Invoice, ParentID) VALUES (70000, ?)", {Variant(std::string("A100"))});
  EXPECT_EQ(onServer->scalar("SELECT string_agg(ParentID, '|' ORDER BY ID) FROM tblsales"), Variant("5|A100"));
}

// A second move onto a server database that holds a shop asks first; No writes nothing and keeps the terminal where it was.
TEST_F(ServerShop, NonEmptyServerAskedFirst) {
  {
    auto onServer = Database::open(server_.address());
    copyDatabase(*Database::open(t_.database()), *onServer);
    onServer->execute("UPDATE tblstatus SET name = 'Other Shop'");
  }
  const std::string path = defaultPath();
  t_.dialogs().answer(MsgAnswer::No);
  EXPECT_FALSE(MoveShopDatabase(t_.app(), server_.address()));
  EXPECT_THAT(t_.dialogs().messages().back().text, ::testing::HasSubstr("already holds a shop's tables"));
  EXPECT_EQ(Database::open(server_.address())->scalar("SELECT name FROM tblstatus"), Variant("Other Shop"));
  EXPECT_EQ(defaultPath(), path);
  t_.dialogs().answer(MsgAnswer::Yes);
  EXPECT_TRUE(MoveShopDatabase(t_.app(), server_.address()));
  EXPECT_EQ(checkDatabase(*Database::open(server_.address())), before_);
}

// A server shop copied into a local file: a shop database of its own, equal table by table, and back into a fresh server.
TEST_F(ServerShop, ServerShopToFileAndBack) {
  auto onServer = Database::open(server_.address());
  copyDatabase(*Database::open(t_.database()), *onServer);
  const auto file = t_ / "moved" / "varda.mdb";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(CopyShopDatabase(t_.app(), *onServer, file.string(), [](const std::string&) { return false; }));
  EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));  // complete without a log beside it
  EXPECT_TRUE(IsShopDatabase(file));
  EXPECT_EQ(checkDatabase(*Database::open(file)), before_);
  ServerDatabase fresh;
  ASSERT_TRUE(CopyShopDatabase(t_.app(), *Database::open(file), fresh.address(), [](const std::string&) { return false; }));
  EXPECT_EQ(checkDatabase(*Database::open(fresh.address())), before_);
}

// A restore into a server shop is refused while another terminal is connected, naming it.
TEST_F(ServerShop, RestoreRefusedNamingOtherTerminals) {
  auto other = Database::open(server_.address());
  copyDatabase(*Database::open(t_.database()), *other);
  std::string inUseBy;
  EXPECT_FALSE(ReplaceDatabase(t_.app(), t_.database(), server_.address(), &inUseBy));
  EXPECT_THAT(inUseBy, ::testing::MatchesRegex(".*Kelvaro on .* \\(process [0-9]+\\) at this computer.*"));
  EXPECT_EQ(checkDatabase(*other), before_);
}

// The emergency copy of a shop on a server is a file of the server's rows.
TEST_F(ServerShop, EmergencyCopyOfServerShop) {
  copyDatabase(*Database::open(t_.database()), *Database::open(server_.address()));
  writeLines(t_ / "DefaultPath.txt", {server_.address()});
  std::filesystem::remove(t_.database());
  SaveEmergencyBackup(t_.app());
  EXPECT_EQ(checkDatabase(*Database::open(t_ / "EMBackup.mdb")), before_);
}

// The backup window's copy of a shop on a server: the same self-contained file a file shop's backup is.
TEST_F(ServerShop, BackupOfServerShopThroughTheTerminal) {
  copyDatabase(*Database::open(t_.database()), *Database::open(server_.address()));
  writeLines(t_ / "DefaultPath.txt", {server_.address()});
  BackupDatabase(t_.app());
  EXPECT_FALSE(std::filesystem::exists(t_ / "VardaBackup.mdb-wal"));
  EXPECT_EQ(checkDatabase(*Database::open(t_ / "VardaBackup.mdb")), before_);
}

// Every whole copy of a shop on a server, made twice, leaves nothing beside the program but the copy itself:
// no partial copy, journal or terminals' file of the copy's making.
TEST_F(ServerShop, EveryCopyOfServerShopLeavesOnlyItself) {
  copyDatabase(*Database::open(t_.database()), *Database::open(server_.address()));
  writeLines(t_ / "DefaultPath.txt", {server_.address()});
  makeFolders(t_ / "usb");
  // The terminal's own settings files, written at its first open.
  MainDatabase(t_.app());
  CloseMainDatabase(t_.app());
  const auto files = [&] {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(t_.path()))
      names.insert(entry.path().lexically_relative(t_.path()).string());
    return names;
  };
  const struct {
    const char* copy;
    std::function<void()> make;
  } copies[] = {
      {"VardaBackup.mdb", [&] { BackupDatabase(t_.app()); }},
      {"VardaBackup2.mdb", [&] { SaveShutdownBackup(t_.app()); }},
      {"EMBackup.mdb", [&] { SaveEmergencyBackup(t_.app()); }},
      {"usb/varda.mdb", [&] { transferDatabase(t_ / "usb"); }},
  };
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.copy);
    std::set<std::string> expected = files();
    expected.insert(copy.copy);
    for (int time = 0; time < 2; ++time) {
      copy.make();
      EXPECT_EQ(files(), expected);
    }
    EXPECT_EQ(checkDatabase(*Database::open(t_ / copy.copy)), before_);
  }
}

// The main menu's restore on a shop on a server: asked, then the backup's rows replace the server's.
TEST_F(ServerShop, RestoreBackupIntoServerShopThroughTheTerminal) {
  t_.db().backupTo(t_ / "VardaBackup.mdb");
  t_.closeDb();
  {
    auto shop = Database::open(server_.address());
    copyDatabase(*Database::open(t_.database()), *shop);
    // The restore brings the copy up to the current schema, as on a file.
    UpgradeToCurrentSchema(*shop);
    shop->execute("UPDATE tblstatus SET name = 'Changed since'");
  }
  writeLines(t_ / "DefaultPath.txt", {server_.address()});
  t_.dialogs().answer(MsgAnswer::Yes);
  RestoreBackup(t_.app());
  ASSERT_EQ(t_.dialogs().messages().size(), 1u) << t_.dialogs().messages().back().text;
  EXPECT_EQ(t_.dialogs().messages()[0].title, "Restoring Backup");
  EXPECT_EQ(checkDatabase(*Database::open(server_.address())), before_);
}

// "Transfer Database" on a shop on a server: the chosen folder gets a complete file of the server's database.
TEST_F(ServerShop, TransferDatabaseOfServerShop) {
  copyDatabase(*Database::open(t_.database()), *Database::open(server_.address()));
  writeLines(t_ / "DefaultPath.txt", {server_.address()});
  makeFolders(t_ / "usb");
  transferDatabase(t_ / "usb");
  EXPECT_EQ(checkDatabase(*Database::open(t_ / "usb" / "varda.mdb")), before_);
  EXPECT_FALSE(fileExists(t_ / "VardaTransfer.tmp"));
}

// A server shop dumped by the server's own programs and restored into a new database, as its administrator
// copies it (the restore reads the functions with no search path): the restore completes, and the program
// works on the copy, its rows, a search through the dialect's functions and the next ticket's number.
TEST_F(ServerShop, ServerDumpRestoresIntoNewDatabase) {
  ASSERT_TRUE(MoveShopDatabase(t_.app(), server_.address()));
  ServerDatabase copy;
  const std::filesystem::path dump = t_ / "shop.pgdump", said = t_ / "restore.txt";
  const std::string dumpCommand =
      "'" + server_.program("pg_dump") + "' -Fc -f '" + dump.string() + "' '" + server_.address() + "' 2>'" +
      said.string() + "'";
  ASSERT_EQ(std::system(dumpCommand.c_str()), 0) << readText(said);
  const std::string restoreCommand = "'" + server_.program("pg_restore") + "' --exit-on-error --no-owner -d '" +
                                     copy.address() + "' '" + dump.string() + "' 2>'" + said.string() + "'";
  ASSERT_EQ(std::system(restoreCommand.c_str()), 0) << readText(said);
  auto shop = OpenDatabase(t_.app(), copy.address());
  EXPECT_EQ(checkDatabase(*shop), before_);
  EXPECT_EQ(shop->scalar("SELECT ID FROM tblreceipt WHERE Customer LIKE 'zo*' AND cents(Total) = 1234"),
            Variant(70000LL));
  shop->execute("INSERT INTO tblreceipt (Customer) VALUES ('Next')");
  EXPECT_EQ(shop->scalar("SELECT ID FROM tblreceipt WHERE Customer = 'next'"), Variant(70001LL));
}

// A server shop's compaction is the server's own maintenance, run while no other terminal is connected.
TEST_F(ServerShop, CompactionRunsTheServersMaintenance) {
  auto only = Database::open(server_.address(), false, Database::Mode::Exclusive);
  EXPECT_NO_THROW(only->executeScript("VACUUM ANALYZE"));
}

}  // namespace
}  // namespace kelvaro
