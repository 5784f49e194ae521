// OpenMainDatabase: the repair from the template, the settings copy and its
// failures, the connection it leaves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>

#include "core/database/open_database.h"
#include "core/database/settings_files.h"
#include "core/database/step_scope.h"
#include "core/settings.h"
#include "fixtures/shop_app.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

using testing::ShopApp;

constexpr const char* kRepairText =
    "Either the database is corrupt or the Path is not valid, Kelvaro Orvane will now attempt to fix the problem.";

CoreSettings& Settings(ShopApp& t) { return t.app().state<CoreSettings>(); }

// No database file on an installed system: the template is copied (made first when missing),
// opened, and no setting is copied.
TEST(OpenMainDatabase, MissingDatabaseIsRepairedFromTheTemplate) {
  ShopApp t;
  t.write("terminal.txt", "Main");
  std::filesystem::remove(t.database());
  Settings(t).strCurrencySymbol = "before";
  OpenMainDatabase(t.app());
  ASSERT_EQ(t.dialogs().messages().size(), 2u);
  EXPECT_EQ(t.dialogs().messages()[0].text, kRepairText);
  EXPECT_EQ(t.dialogs().messages()[1].text, "Database has been fixed.");
  EXPECT_TRUE(Settings(t).blnDatabaseOpen);
  EXPECT_EQ(Settings(t).strCurrencySymbol, "before");
  EXPECT_TRUE(fileExists(t / "newvarda.mdb"));
  EXPECT_EQ(t.app().dbMain->scalar("SELECT currency FROM tblstatus"), Variant("$"));
  const auto perms = std::filesystem::status(t.database()).permissions();
  EXPECT_EQ(perms & std::filesystem::perms::others_all, std::filesystem::perms::none);
}

// A journal left by a database file that is gone is not read into the template's copy.
TEST(OpenMainDatabase, RepairIgnoresAnOrphanJournal) {
  ShopApp t;
  t.db().execute("UPDATE tblstatus SET salestax = '9'");  // kept in the journal "varda.mdb-wal"
  std::filesystem::copy_file(t.database().string() + "-wal", t / "orphan");
  t.closeDb();
  std::filesystem::remove(t.database());
  std::filesystem::rename(t / "orphan", t.database().string() + "-wal");
  OpenMainDatabase(t.app());
  OpenMainDatabase(t.app());
  EXPECT_TRUE(Settings(t).blnDatabaseOpen);
  EXPECT_EQ(Settings(t).strSalesTax, "0");
}

// Database and template both missing, and no template can be made: error 53, no connection.
TEST(OpenMainDatabase, NoTemplateFailsWithFileNotFound) {
  ShopApp t;
  t.write("terminal.txt", "Main");
  std::filesystem::remove(t.database());
  t.write("newvarda.mdb/keep", "x");  // a folder in the template's place
  OpenMainDatabase(t.app());
  EXPECT_FALSE(Settings(t).blnDatabaseOpen);
  EXPECT_EQ(Settings(t).intDatabaseError, 53);
  EXPECT_EQ(t.app().dbMain, nullptr);
  EXPECT_EQ(t.dialogs().messages().size(), 1u);
  EXPECT_THROW(MainDatabase(t.app()), RuntimeError);
}

// Text values are copied unchanged, the four options trimmed, Null as "".
TEST(OpenMainDatabase, SettingsAreCopiedTrimmedOrUnchanged) {
  ShopApp t;
  t.db().execute(
      "UPDATE tblstatus SET currency = NULL, name = ' Cafe ', Address = '1 Main St', fax = '555-0199', "
      "Startup = ' Yes ', Launch = 'Clock ', p3 = ' 2.5', week = 42.5");
  t.db().execute("UPDATE tblCashdrawer SET C2 = ' 112 ', Areacode = ' 212'");
  t.db().execute("UPDATE tblMenuTab SET Menu16 = ' Desserts '");
  OpenMainDatabase(t.app());
  const CoreSettings& s = Settings(t);
  ASSERT_TRUE(s.blnDatabaseOpen);
  EXPECT_EQ(s.strCurrencySymbol, "");
  EXPECT_EQ(s.strBusinessName, " Cafe ");
  EXPECT_EQ(s.strBusinessAddress, "1 Main St");
  EXPECT_EQ(s.strBusinessFax, "555-0199");
  EXPECT_EQ(s.strStartupPassword, "Yes");
  EXPECT_EQ(s.strLaunchWindow, "Clock");
  EXPECT_EQ(s.strTaxPercent3, " 2.5");
  EXPECT_EQ(s.strPayPeriodHours, "42.5");
  EXPECT_EQ(s.strDrawerCode2, "112");
  EXPECT_EQ(s.strAreaCode, " 212");
  EXPECT_EQ(s.strMenuTab16, " Desserts ");
  EXPECT_EQ(s.strRestockFee, "15");
  EXPECT_EQ(s.strLowerPassword, "lumbrax");
}

// The drawer check is "Y" only for a value that is "y" once trimmed and lower-cased.
TEST(OpenMainDatabase, DrawerCheckIsYesOrNo) {
  const std::pair<Variant, const char*> cases[] = {
      {" Y ", "Y"}, {"y", "Y"}, {"yes", "N"}, {"N", "N"}, {"", "N"}, {Variant::null(), "N"}};
  for (const auto& [stored, expected] : cases) {
    ShopApp t;
    t.db().execute("UPDATE tblCashdrawer SET Checkdrawer = ?", {stored});
    OpenMainDatabase(t.app());
    EXPECT_EQ(Settings(t).strCheckDrawer, expected) << stored.toTextOrEmpty();
  }
}

// A failing field stops the copy: the variables before it are new, those after it keep their values.
TEST(OpenMainDatabase, FailureStopsTheCopyWhereItHappens) {
  struct Case {
    const char* setUp;
    std::int64_t error;
    std::string CoreSettings::*lastCopied;
    std::string CoreSettings::*notCopied;
  };
  const Case cases[] = {
      {"UPDATE tblCashdrawer SET C3 = NULL", 94, &CoreSettings::strDrawerCode2, &CoreSettings::strDrawerCode3},
      {"ALTER TABLE tblCashdrawer DROP COLUMN Areacode", 3265, &CoreSettings::strFixedDeductionAmount5,
       &CoreSettings::strAreaCode},
      {"DELETE FROM tblRestock", 3021, &CoreSettings::strMenuTab16, &CoreSettings::strRestockFee},
  };
  for (const Case& c : cases) {
    ShopApp t;
    t.db().executeScript(c.setUp);
    t.db().execute("UPDATE tblCashdrawer SET C2 = '9'");
    t.db().execute("UPDATE tblstatus SET FixedA5 = '9'");
    t.db().execute("UPDATE tblMenuTab SET Menu16 = '9'");
    Settings(t).*c.lastCopied = "old";
    Settings(t).*c.notCopied = "old";
    OpenMainDatabase(t.app());
    EXPECT_FALSE(Settings(t).blnDatabaseOpen) << c.setUp;
    EXPECT_EQ(Settings(t).intDatabaseError, c.error) << c.setUp;
    EXPECT_EQ(Settings(t).*c.lastCopied, "9") << c.setUp;
    EXPECT_EQ(Settings(t).*c.notCopied, "old") << c.setUp;
    EXPECT_NE(t.app().dbMain, nullptr);  // the connection made stays
  }
}

// A missing settings table fails the open before any variable is copied.
TEST(OpenMainDatabase, MissingSettingsTableFailsBeforeTheCopy) {
  ShopApp t;
  t.db().executeScript("DROP TABLE tblCashdrawer");
  Settings(t).strCurrencySymbol = "old";
  OpenMainDatabase(t.app());
  EXPECT_FALSE(Settings(t).blnDatabaseOpen);
  EXPECT_EQ(Settings(t).strCurrencySymbol, "old");
}

// A call that finds its connection still open goes on with it and reads the settings afresh;
// a later success keeps the old error number.
TEST(OpenMainDatabase, CallsInARowKeepTheOpenConnection) {
  ShopApp t;
  Settings(t).intDatabaseError = 3021;
  OpenMainDatabase(t.app());
  const Database* first = t.app().dbMain.get();
  t.db().execute("UPDATE tblstatus SET salestax = '8.25'");
  OpenMainDatabase(t.app());
  EXPECT_EQ(t.app().dbMain.get(), first);
  EXPECT_TRUE(Settings(t).blnDatabaseOpen);
  EXPECT_EQ(Settings(t).strSalesTax, "8.25");
  EXPECT_EQ(Settings(t).intDatabaseError, 3021);
}

// A terminal file made in a folder that had not changed for a while, or
// rewritten in place, is read at the next call: a file found missing is
// looked at again once the folder changed.
TEST(OpenMainDatabase, TerminalFileMadeOrRewrittenLaterIsRead) {
  ShopApp t;
  OpenMainDatabase(t.app());  // the database's own files made beside it
  const timespec longAgo[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, t.path().c_str(), longAgo, 0), 0);
  OpenMainDatabase(t.app());
  OpenMainDatabase(t.app());
  EXPECT_EQ(Settings(t).strTerminalType, "Main");
  t.write("terminal.txt", "Kitchen");
  OpenMainDatabase(t.app());
  EXPECT_EQ(Settings(t).strTerminalType, "Kitchen");
  ASSERT_EQ(::utimensat(AT_FDCWD, t.path().c_str(), longAgo, 0), 0);
  OpenMainDatabase(t.app());
  std::ofstream(t / "terminal.txt", std::ios::trunc) << "Bar\r\n";
  OpenMainDatabase(t.app());
  EXPECT_EQ(Settings(t).strTerminalType, "Bar");
}

// Within a step the later calls go on with what its first call read, until
// this terminal writes a row of a settings table or a settings file (a
// write of any other table, the sale's refresh after each change, reads
// nothing again); another connection's change is read at the next step.
TEST(OpenMainDatabase, LaterCallsOfAStepReadAgainOnlyAfterItsOwnWrites) {
  ShopApp t;
  OpenMainDatabase(t.app());
  const auto other = Database::open(t.app().dbMain->path());
  {
    StepScope step(t.app());
    OpenMainDatabase(t.app());
    other->execute("UPDATE tblstatus SET salestax = '7'");
    std::ofstream(t / "terminal.txt", std::ios::trunc) << "Bar\r\n";
    OpenMainDatabase(t.app());
    EXPECT_NE(Settings(t).strSalesTax, "7");
    EXPECT_EQ(Settings(t).strTerminalType, "Main");
    MainDatabase(t.app()).execute("INSERT INTO tblunits (unit) VALUES ('Zz')");
    Settings(t).strCurrencySymbol = "in memory";
    MainDatabase(t.app());
    EXPECT_NE(Settings(t).strSalesTax, "7");
    EXPECT_EQ(Settings(t).strTerminalType, "Main");
    EXPECT_EQ(Settings(t).strCurrencySymbol, "in memory");
    ReloadSettings(t.app());
    EXPECT_EQ(Settings(t).strCurrencySymbol, "$");
    t.app().dbMain->execute("UPDATE tblStatus SET salestax = '8'");
    OpenMainDatabase(t.app());
    EXPECT_EQ(Settings(t).strSalesTax, "8");
    WriteSettingFile(t.app(), "terminal.txt", "Kitchen");
    OpenMainDatabase(t.app());
    EXPECT_EQ(Settings(t).strTerminalType, "Kitchen");
  }
  other->execute("UPDATE tblstatus SET salestax = '7'");
  std::ofstream(t / "terminal.txt", std::ios::trunc) << "Bar\r\n";
  {
    StepScope step(t.app());
    OpenMainDatabase(t.app());
    EXPECT_EQ(Settings(t).strSalesTax, "7");
    EXPECT_EQ(Settings(t).strTerminalType, "Bar");
  }
}

// Another database named in "DefaultPath.txt" since the last call gets a connection of its own.
TEST(OpenMainDatabase, AnotherPathGetsANewConnection) {
  ShopApp t;
  OpenMainDatabase(t.app());
  std::filesystem::copy_file(testing::ShopTemplate(), t / "other.mdb");
  Database::open(t / "other.mdb")->execute("UPDATE tblstatus SET salestax = '9'");
  t.write("DefaultPath.txt", (t / "other.mdb").string());
  OpenMainDatabase(t.app());
  EXPECT_EQ(t.app().dbMain->path(), t / "other.mdb");
  EXPECT_EQ(Settings(t).strSalesTax, "9");
}

// After a repair the exclusive connection is replaced by the next call, which reads the settings.
TEST(OpenMainDatabase, CallAfterRepairOpensShared) {
  ShopApp t;
  std::filesystem::remove(t.database());
  OpenMainDatabase(t.app());
  OpenMainDatabase(t.app());
  EXPECT_TRUE(Settings(t).blnDatabaseOpen);
  EXPECT_EQ(Settings(t).strCurrencySymbol, "$");
  EXPECT_EQ(t.text("SELECT count(*) FROM tblstatus"), "1");  // another connection is let in
}

}  // namespace
}  // namespace kelvaro
