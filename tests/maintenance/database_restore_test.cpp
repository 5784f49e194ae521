// The restores of a whole-database copy over the database in use.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/database/database_files.h"
#include "core/database/open_database.h"
#include "core/schema/schema_steps.h"
#include "fixtures/shop_app.h"
#include "core/database/database_copies.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

using testing::ShopApp;
using testing::TestApp;

// A backup copy holding name 'Saved' while the live database says 'Live'.
void PrepareBackup(ShopApp& t) {
  t.db().execute("UPDATE tblstatus SET name = 'Saved'");
  t.db().backupTo(t / "VardaBackup.mdb");
  t.db().execute("UPDATE tblstatus SET name = 'Live'");
  t.closeDb();
}

// Two terminals on one file: the restore is refused, and says so, while the
// other has the database open; once it closed, the same restore goes through.
TEST(DatabaseRestore, RefusedWhileAnotherTerminalHasTheDatabaseOpen) {
  ShopApp t;
  PrepareBackup(t);
  TestApp other;
  writeLines(other / "DefaultPath.txt", {t.database().string()});
  OpenMainDatabase(other.app());
  ASSERT_NE(other.app().dbMain, nullptr);
  ASSERT_EQ(other.app().dbMain->path(), t.database());

  t.dialogs().answer(MsgAnswer::Yes);
  RestoreBackup(t.app());
  ASSERT_EQ(t.dialogs().messages().size(), 2u);
  EXPECT_EQ(t.dialogs().messages()[1].text.rfind("The database is open on another terminal.", 0), 0u);
  EXPECT_EQ(t.text("SELECT name FROM tblstatus"), "Live");
  t.closeDb();

  ReleaseMainDatabase(other.app());  // the other terminal's program ends
  t.dialogs().answer(MsgAnswer::Yes);
  RestoreBackup(t.app());
  EXPECT_EQ(t.dialogs().messages().size(), 3u);
  EXPECT_EQ(t.text("SELECT name FROM tblstatus"), "Saved");
  EXPECT_TRUE(fileExists(t / "VardaBackup.mdb"));
  EXPECT_EQ(t.app().dbMain, nullptr);
}

// A copy made before the last schema steps is brought up to date by the restore.
TEST(DatabaseRestore, OlderCopyIsBroughtUpToDate) {
  ShopApp t;
  PrepareBackup(t);
  Database::open(t / "VardaBackup.mdb")->executeScript("PRAGMA user_version = 0");
  ASSERT_TRUE(ReplaceDatabase(t.app(), t / "VardaBackup.mdb", t.database()));
  EXPECT_EQ(SchemaVersion(t.db()), kSchemaVersion);
  EXPECT_EQ(t.text("SELECT name FROM tblstatus"), "Saved");
}

// A restore killed at any moment leaves a database that opens whole, holding
// either the old or the restored content.
TEST(DatabaseRestore, KilledRestoreLeavesADatabaseThatOpens) {
  ShopApp t;
  t.db().executeScript(
      "CREATE TABLE bulk (b BLOB);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000)"
      " INSERT INTO bulk SELECT randomblob(2000) FROM n");
  PrepareBackup(t);
  for (int pauseUs : {200, 2000, 8000, 30000}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ReplaceDatabase(t.app(), t / "VardaBackup.mdb", t.database());
      ::_exit(0);
    }
    ::usleep(pauseUs);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    auto db = Database::open(t.database());
    EXPECT_TRUE(db->integrityCheck()) << pauseUs;
    const std::string name = db->scalar("SELECT name FROM tblstatus").toTextOrEmpty();
    EXPECT_TRUE(name == "Live" || name == "Saved") << name;
    db->execute("UPDATE tblstatus SET name = 'Live'");
  }
}

}  // namespace
}  // namespace kelvaro
