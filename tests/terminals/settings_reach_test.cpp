// A setting saved on one terminal reaches another at its next operation,
// while that terminal keeps its one connection: the other terminal is a
// separate process saving through its preferences window.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <fstream>
#include <optional>

#include "core/database/open_database.h"
#include "core/settings.h"
#include "fixtures/engine_shop.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "platform/data/write_runner.h"

namespace kelvaro {
namespace {

using testing::ShopApp;
using testing::TempFolder;

constexpr const char* kSaveName = R"scn(start
click fraMenu.cmdSettings
set fraPref.txtName "Chez Fay"
answer Yes
click fraPref.Command1
expect msg "Are you sure you want to save changes ?" title "Saving Preferences"
)scn";

// Another terminal (a program of its own, its own folder) saves the business
// name through Preferences on the same database.
void SaveNameOnAnotherTerminal(const std::filesystem::path& database) {
  TempFolder other;
  std::ofstream(other / "DefaultPath.txt") << database.string() << "\r\n";
  std::ofstream(other / "save.scn") << kSaveName;
  const std::string command = std::string(KELVARO_SCRIPT) + " '" + (other / "save.scn").string() + "' --home '" +
                              other.path().string() + "' > '" + (other / "log").string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(other / "log").rdbuf();
}

TEST(SettingsReach, SavedOnAnotherTerminalReadAtTheNextOperation) {
  ShopApp t;
  OpenMainDatabase(t.app());
  ASSERT_TRUE(t.app().dbMain);
  const Database* connection = t.app().dbMain.get();
  CoreSettings& settings = t.app().state<CoreSettings>();
  EXPECT_NE(settings.strBusinessName, "Chez Fay");
  settings.strBusinessName = "changed in memory only";
  CloseMainDatabase(t.app());

  // Nothing changed: the next operation keeps the connection and finds the settings as stored.
  OpenMainDatabase(t.app());
  EXPECT_EQ(t.app().dbMain.get(), connection);
  EXPECT_NE(settings.strBusinessName, "changed in memory only");
  CloseMainDatabase(t.app());

  ASSERT_NO_FATAL_FAILURE(SaveNameOnAnotherTerminal(t.database()));

  OpenMainDatabase(t.app());
  EXPECT_EQ(settings.strBusinessName, "Chez Fay");
  EXPECT_EQ(t.app().dbMain.get(), connection);
}

// A write of this terminal's that changes no setting, as the recipe book
// makes one: plans of its own (`reads` before the first one's turn, the
// statements one turn each) under a plan carrying the settings' counts.
void KeptWrite(App& app, Database& db, std::initializer_list<const char*> statements,
               const std::function<void()>& reads = {}) {
  WritePlan kept;
  kept.carried = LoadedSettingsCounts(app, db);
  kept.write = [&](Database&) {
    for (const char* sql : statements) {
      WritePlan plan;
      if (reads && sql == *statements.begin()) plan.read = [&](Database&) { reads(); };
      plan.writes = Database::Transaction::Writes::Any;
      plan.write = [sql](Database& d) {
        d.execute(sql);
        return WriteOutcome::Stored;
      };
      EXPECT_EQ(RunWrite(db, plan), WriteOutcome::Stored);
    }
    return WriteOutcome::Stored;
  };
  EXPECT_EQ(RunWrite(db, kept), WriteOutcome::Stored);
}

// A write of this terminal's that changes no setting leaves the settings as
// loaded (the next operation does not read them again: a row changed inside
// such a write stays unread), also over several turns, while another
// terminal's save is still read: one made while the write's first plan
// reads, before its turn, as one made before the write.
TEST(SettingsReach, OwnWriteOfNoSettingKeepsThemLoaded) {
  ShopApp t;
  CoreSettings& settings = t.app().state<CoreSettings>();
  OpenMainDatabase(t.app());  // the first open writes the path file: the second loads what stays
  CloseMainDatabase(t.app());
  Database& db = MainDatabase(t.app());
  CloseMainDatabase(t.app());
  const std::string stored = settings.strBusinessName;
  KeptWrite(t.app(), db, {"UPDATE tblstatus SET name = 'unread'", "UPDATE tblrecipedetails SET newservings = 3"});
  OpenMainDatabase(t.app());
  EXPECT_EQ(settings.strBusinessName, stored);
  CloseMainDatabase(t.app());

  db.execute("UPDATE tblstatus SET name = 'read after a plain write'");
  OpenMainDatabase(t.app());
  EXPECT_EQ(settings.strBusinessName, "read after a plain write");
  CloseMainDatabase(t.app());

  ASSERT_NO_FATAL_FAILURE(SaveNameOnAnotherTerminal(t.database()));
  KeptWrite(t.app(), db, {"UPDATE tblrecipedetails SET newservings = 2"});
  OpenMainDatabase(t.app());
  EXPECT_EQ(settings.strBusinessName, "Chez Fay");
  EXPECT_EQ(t.app().dbMain.get(), &db);
  CloseMainDatabase(t.app());

  db.execute("UPDATE tblstatus SET name = 'saved here'");
  OpenMainDatabase(t.app());
  CloseMainDatabase(t.app());
  KeptWrite(t.app(), db, {"UPDATE tblrecipedetails SET newservings = 4", "UPDATE tblrecipedetails SET newservings = 5"},
            [&] { ASSERT_NO_FATAL_FAILURE(SaveNameOnAnotherTerminal(t.database())); });
  OpenMainDatabase(t.app());
  EXPECT_EQ(settings.strBusinessName, "Chez Fay");
}

// On a server the terminals are on other computers: both connect over TCP,
// and each operation reads the settings rows again in one exchange with the
// server, whatever this terminal or another wrote.
TEST(SettingsReach, OnAServerSavedOnAnotherTerminalReadAtTheNextOperation) {
  std::optional<testing::ServerDatabase> server;
  ShopApp t;
  const std::filesystem::path database = testing::ShopDatabase({.onServer = true, .programFolder = t.path()}, server);
  if (database.empty()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  CoreSettings& settings = t.app().state<CoreSettings>();
  OpenMainDatabase(t.app());
  ASSERT_TRUE(t.app().dbMain && t.app().dbMain->onServer());
  Database& db = *t.app().dbMain;
  CloseMainDatabase(t.app());
  OpenMainDatabase(t.app());
  EXPECT_EQ(t.app().dbMain.get(), &db);
  settings.strBusinessName = "changed in memory only";
  CloseMainDatabase(t.app());

  // A write of this terminal's that changes no setting: the next operation
  // still finds the settings as stored.
  KeptWrite(t.app(), db, {"UPDATE tblrecipedetails SET newservings = 2"});
  OpenMainDatabase(t.app());
  EXPECT_NE(settings.strBusinessName, "changed in memory only");
  CloseMainDatabase(t.app());

  db.execute("UPDATE tblstatus SET name = 'saved here'");
  OpenMainDatabase(t.app());
  EXPECT_EQ(settings.strBusinessName, "saved here");
  CloseMainDatabase(t.app());

  ASSERT_NO_FATAL_FAILURE(SaveNameOnAnotherTerminal(database));
  OpenMainDatabase(t.app());
  EXPECT_EQ(settings.strBusinessName, "Chez Fay");
  EXPECT_EQ(t.app().dbMain.get(), &db);
}

}  // namespace
}  // namespace kelvaro
