// The start-up sequence and the start window's password prompt, on a shop
// database set up before the start.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/passwords.h"
#include "core/schema/schema_steps.h"
#include "core/settings.h"
#include "shell/startup/fraStart.h"
#include "shell/startup/startup.h"
#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "platform/system/files.h"
#include "platform/system/instance_lock.h"

namespace kelvaro {
namespace {

class StartWindow : public ::testing::Test {
 protected:
  void SetUp() override { PrepareSystem(t.app()); }

  void setPasswords(const Variant& lower, const Variant& upper, const std::string& startup) {
    t.db().execute("UPDATE tblstatus SET passwd = ?, upasswd = ?, Startup = ?", {lower, upper, startup});
  }
  void start() {
    t.closeDb();
    StartUp(t.app());
  }
  Form* menu() { return t.app().forms().find("fraMenu"); }
  fraStart* prompt() { return t.app().forms().find<fraStart>(); }
  CoreSettings& settings() { return t.app().state<CoreSettings>(); }
  bool shown(const std::string& text) {
    for (const auto& m : t.dialogs().messages())
      if (m.text == text) return true;
    return false;
  }

  testing::ShopApp t;
};

// Without a lower-level password the main menu shows at once, whatever the option says.
TEST_F(StartWindow, NoLowerPasswordShowsTheMainMenu) {
  setPasswords("LumBrax", "lumbrax", "Yes");
  start();
  ASSERT_NE(menu(), nullptr);
  EXPECT_TRUE(menu()->visible());
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_FALSE(t.app().dbMain && t.app().dbMain->inTransaction());
  EXPECT_EQ(settings().strShutdownConfirmed, "No");
  EXPECT_TRUE(t.dialogs().log().empty());
}

// With a lower-level password the prompt comes only for the option "Yes" (blanks aside).
TEST_F(StartWindow, PromptOnlyForTheOptionYes) {
  const std::pair<const char*, bool> cases[] = {{"Yes", true}, {" Yes ", true}, {"yes", false}, {"No", false}, {"", false}};
  for (const auto& [option, asked] : cases) {
    testing::ShopApp app;
    PrepareSystem(app.app());
    app.db().execute("UPDATE tblstatus SET passwd = 'secret', Startup = ?", {option});
    app.closeDb();
    StartUp(app.app());
    Form* start = app.app().forms().find("fraStart");
    EXPECT_EQ(start != nullptr && start->visible(), asked) << '"' << option << '"';
    EXPECT_EQ(app.app().forms().find("fraMenu")->visible(), !asked) << '"' << option << '"';
  }
}

// The prompt takes the lower or the upper password, without regard to case or blanks around.
TEST_F(StartWindow, PromptAcceptsEitherPassword) {
  for (const char* entry : {"secret", "  SeCrEt ", "boss", "BOSS"}) {
    testing::ShopApp app;
    PrepareSystem(app.app());
    app.db().execute("UPDATE tblstatus SET passwd = ?, upasswd = 'Boss', Startup = 'Yes'",
                     {ProtectPassword("Secret")});
    app.closeDb();
    StartUp(app.app());
    auto* window = app.app().forms().find<fraStart>();
    ASSERT_NE(window, nullptr);
    window->Text1.userType(entry);
    window->Command1.userClick();
    EXPECT_TRUE(app.app().forms().find("fraMenu")->visible()) << entry;
    EXPECT_FALSE(app.app().forms().isLoaded("fraStart")) << entry;
    EXPECT_TRUE(app.dialogs().log().empty()) << entry;
  }
}

// A wrong or empty entry: the message, an empty box with the focus, the database closed; retries work.
TEST_F(StartWindow, WrongPasswordAsksAgain) {
  setPasswords("secret", "lumbrax", "Yes");
  start();
  for (const char* entry : {"wrong", "", "lumbrax"}) {
    prompt()->Text1.userType(entry);
    prompt()->Command1.userClick();
    EXPECT_TRUE(shown("This Is Not A Valid Password, Please Try Again.")) << entry;
    t.dialogs().clearLog();
    EXPECT_EQ(prompt()->Text1.text(), "");
    EXPECT_EQ(prompt()->activeControl(), &prompt()->Text1);
    EXPECT_FALSE(t.app().dbMain && t.app().dbMain->inTransaction());
    EXPECT_FALSE(menu()->visible());
  }
  prompt()->Text1.userType("secret");
  prompt()->Command1.userClick();
  EXPECT_TRUE(menu()->visible());
}

// A stored password without a value takes part in no comparison.
TEST_F(StartWindow, NullPasswordMatchesNothing) {
  setPasswords("secret", Variant::null(), "Yes");
  start();
  prompt()->Command1.userClick();
  EXPECT_TRUE(shown("This Is Not A Valid Password, Please Try Again."));
}

// Leaving without a password: a confirmed shut-down without exit password or reports.
TEST_F(StartWindow, CancelLeavesThroughTheShutDown) {
  setPasswords("secret", "lumbrax", "Yes");
  start();
  prompt()->Command2.userClick();
  EXPECT_EQ(settings().strSkipShutdownReports, "Yes");
  EXPECT_EQ(settings().strShutdownConfirmed, "Yes");
  EXPECT_TRUE(t.dialogs().log().empty());  // no exit password, no shut-down dialog
  EXPECT_TRUE(t.app().forms().loadedForms().empty());
}

// Closing the waiting prompt's window leaves the program as Cancel does.
TEST_F(StartWindow, ClosingThePromptLeavesLikeCancel) {
  setPasswords("secret", "lumbrax", "Yes");
  start();
  EXPECT_TRUE(prompt()->userClose());
  EXPECT_EQ(settings().strShutdownConfirmed, "Yes");
  EXPECT_TRUE(t.dialogs().log().empty());
  EXPECT_TRUE(t.app().forms().loadedForms().empty());
}

// A second instance runs the schema steps, then is refused before the restore offer and the menu.
TEST_F(StartWindow, SecondInstanceIsRefused) {
  InstanceLock other(t.path());
  t.db().executeScript("DROP TABLE tblRestock; PRAGMA user_version = 0");
  t.db().backupTo(t / "EMBackup.mdb");
  start();
  EXPECT_EQ(t.dialogs().messages().size(), 1u);
  EXPECT_TRUE(shown("Application is already running!"));
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(prompt(), nullptr);
  EXPECT_TRUE(t.db().tableExists("tblRestock"));
  EXPECT_TRUE(fileExists(t / "EMBackup.mdb"));
  EXPECT_EQ(t.app().dbMain, nullptr);
}

// A database that misses a table the settings come from starts at once: the tables come first.
TEST_F(StartWindow, OldDatabaseWithoutTheDrawerTableStarts) {
  t.db().executeScript("DROP TABLE tblCashdrawer; PRAGMA user_version = 0");
  start();
  EXPECT_TRUE(menu()->visible());
  EXPECT_EQ(settings().strDrawerCode1, "27");
  EXPECT_TRUE(t.dialogs().log().empty());
  EXPECT_EQ(t.db().scalar("PRAGMA user_version"), Variant(static_cast<long long>(kSchemaVersion)));
  // Its copy, checked in a scratch file before the upgrade, is gone again.
  for (const auto& entry : std::filesystem::directory_iterator(t.path()))
    EXPECT_EQ(entry.path().filename().string().find("VardaRestore"), std::string::npos) << entry.path();
}

// A database that cannot be opened ends the program with the general message and no copy.
TEST_F(StartWindow, FailedOpenEndsTheProgram) {
  t.db().execute("UPDATE tblCashdrawer SET C1 = NULL");
  start();
  EXPECT_TRUE(shown("An Unresolvable Error has Occured, Application Will Now Close."));
  EXPECT_TRUE(t.app().forms().loadedForms().empty());
  EXPECT_EQ(settings().strStartupFatal, "");
  EXPECT_FALSE(fileExists(t / "EMBackup.mdb"));
}

// Database and template both missing: the reinstall message and the fatal flag.
TEST_F(StartWindow, MissingFilesEndTheProgramAsFatal) {
  std::filesystem::remove(t.database());
  t.write("newvarda.mdb/keep", "x");  // a folder in the template's place
  start();
  EXPECT_TRUE(shown("An Unresolvable Error Has Occured, Please Uninstall Program and Reinstall Full Version Again."));
  EXPECT_FALSE(shown("An Unresolvable Error has Occured, Application Will Now Close."));
  EXPECT_EQ(settings().strStartupFatal, "True");
  EXPECT_TRUE(t.app().forms().loadedForms().empty());
  EXPECT_FALSE(fileExists(t / "EMBackup.mdb"));
}

// An emergency copy taken at start-up is brought up to date before the settings are read.
TEST_F(StartWindow, RestoredCopyIsUpgraded) {
  t.db().executeScript("DROP TABLE tblRestock; PRAGMA user_version = 0");
  t.db().execute("UPDATE tblstatus SET name = 'Saved'");
  t.db().backupTo(t / "EMBackup.mdb");
  t.db().executeScript("UPDATE tblstatus SET name = 'Live'");
  t.dialogs().answer(MsgAnswer::Yes);
  start();
  EXPECT_TRUE(menu()->visible());
  EXPECT_EQ(settings().strBusinessName, "Saved");
  EXPECT_EQ(settings().strRestockFee, "15");
  EXPECT_FALSE(fileExists(t / "EMBackup.mdb"));
}

// A database that cannot be opened is reported with the engine's description and the file's path
// in the "Error Reporting" box, before the system's own message; the file is not changed.
TEST_F(StartWindow, CorruptDatabaseIsReportedFirst) {
  t.closeDb();
  std::string bytes = readText(t.database());
  for (std::size_t i = 100; i < bytes.size(); ++i) bytes[i] = 'Z';
  t.write("varda.mdb", bytes);
  start();
  const auto& shownBoxes = t.dialogs().messages();
  ASSERT_GE(shownBoxes.size(), 2u);
  EXPECT_EQ(shownBoxes[0].title, "Error Reporting");
  EXPECT_NE(shownBoxes[0].text.find(t.database().string()), std::string::npos) << shownBoxes[0].text;
  EXPECT_EQ(shownBoxes.back().text, "An Unresolvable Error has Occured, Application Will Now Close.");
  EXPECT_EQ(readText(t.database()), bytes);
  EXPECT_EQ(menu(), nullptr);
}

// The upgrade of an older database rebuilds its text indexes for the comparison in every script;
// a unique index whose values now fall together ("émile", "Émile") is left as it was, and the
// start goes on.
TEST_F(StartWindow, UpgradeKeepsAnIndexItCannotRebuild) {
  t.closeDb();
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(t.database().c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw,
                         "CREATE TABLE tblx (n TEXT COLLATE NOCASE); CREATE UNIQUE INDEX ix_x ON tblx (n);"
                         "INSERT INTO tblx VALUES ('émile'), ('Émile'); PRAGMA user_version = 0",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);
  start();
  ASSERT_NE(menu(), nullptr);
  EXPECT_TRUE(menu()->visible());
  EXPECT_TRUE(t.dialogs().log().empty());
  EXPECT_EQ(t.db().scalar("PRAGMA user_version"), Variant(static_cast<long long>(kSchemaVersion)));
  EXPECT_EQ(t.db().scalar("SELECT count(*) FROM tblx"), Variant(2LL));
}

// A database of the current schema version starts without the schema steps; one that lacks a table or a
// field, or an older one that lacks what no upgrade adds, is refused at the start, naming the file and what
// it lacks: no step runs, nothing is made in it, and the program ends without its menu.
TEST_F(StartWindow, DatabaseThatIsNoWholeShopsIsRefused) {
  struct Case {
    const char* setUp;
    const char* lacks;
  };
  const Case cases[] = {
      {"DROP TABLE tblDriver", "is not a whole database of this program (it has no table tblDriver)"},
      {"ALTER TABLE tblsales DROP COLUMN Edited", "(its table tblsales has no field Edited)"},
      {"DROP TABLE tblsales; PRAGMA user_version = 0", "(it has no table tblsales)"},
      {"ALTER TABLE tblsales DROP COLUMN UnitSpec; DROP TABLE tblDriver; PRAGMA user_version = 0",
       "(its table tblsales has no field UnitSpec)"},
  };
  for (const Case& c : cases) {
    testing::ShopApp shop;
    PrepareSystem(shop.app());
    shop.db().executeScript(c.setUp);
    const std::string schemaSql = "SELECT group_concat(name || ':' || sql, char(10)) FROM sqlite_schema";
    const std::string before = shop.text(schemaSql) + shop.text("PRAGMA user_version");
    shop.closeDb();
    StartUp(shop.app());
    const auto& boxes = shop.dialogs().messages();
    ASSERT_EQ(boxes.size(), 2u) << c.setUp;
    EXPECT_EQ(boxes[0].title, "Error Reporting") << c.setUp;
    EXPECT_NE(boxes[0].text.find("varda.mdb "), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find(c.lacks), std::string::npos) << boxes[0].text;
    EXPECT_EQ(boxes[1].text, "An Unresolvable Error has Occured, Application Will Now Close.") << c.setUp;
    EXPECT_TRUE(shop.app().forms().loadedForms().empty()) << c.setUp;
    EXPECT_EQ(shop.text(schemaSql) + shop.text("PRAGMA user_version"), before) << c.setUp;
    for (const auto& entry : std::filesystem::directory_iterator(shop.path()))
      EXPECT_EQ(entry.path().filename().string().find("VardaRestore"), std::string::npos) << entry.path();
  }
}

// Another program's database that the path file names is refused naming it and what it is, and is left
// byte for byte as it was: no shop table, no log, nothing of the program written into it.
TEST_F(StartWindow, AnotherProgramsDatabaseIsRefusedUntouched) {
  const std::filesystem::path other = t / "clock.db";
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(other.c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE tblclock (punched TEXT); INSERT INTO tblclock VALUES ('8:00')", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);
  t.write("DefaultPath.txt", other.string() + "\r\n");
  const std::string bytes = readText(other);
  start();
  const auto& boxes = t.dialogs().messages();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].title, "Error Reporting");
  EXPECT_NE(boxes[0].text.find("clock.db is not a database of this program"), std::string::npos) << boxes[0].text;
  EXPECT_NE(boxes[0].text.find(other.string()), std::string::npos) << boxes[0].text;
  EXPECT_EQ(readText(other), bytes);
  EXPECT_FALSE(fileExists(other.string() + "-wal"));
  EXPECT_EQ(menu(), nullptr);
}

// A database file that holds no table yet is made a new shop's, as a first day's is, without a word.
TEST_F(StartWindow, DatabaseWithoutTablesBecomesANewShop) {
  t.closeDb();
  std::filesystem::remove(t.database());
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(t.database().c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE x (a); DROP TABLE x", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(raw);
  start();
  ASSERT_NE(menu(), nullptr);
  EXPECT_TRUE(menu()->visible());
  EXPECT_TRUE(t.dialogs().log().empty());
  EXPECT_TRUE(t.db().tableExists("tblsales"));
  EXPECT_EQ(t.db().scalar("PRAGMA user_version"), Variant(static_cast<long long>(kSchemaVersion)));
}

}  // namespace
}  // namespace kelvaro
