// The move takes only a shop's database: a source that is another program's,
// or a shop's that lacks a table or a field, is refused naming it before
// anything is written to the target, a file or a server database.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/database/settings_files.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "maintenance/database_move.h"
#include "platform/data/database.h"
#include "platform/data/database_copy.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::ShopApp;

struct Source {
  const char* name;
  const char* setUp;  // on the shop's database; empty: another program's database in its place
  const char* fault;
};
const Source kSources[] = {
    {"another program's", "", "is not a database of this program"},
    {"missing a table", "DROP TABLE tblDriver", "is not a whole database of this program (it has no table tblDriver)"},
    {"missing a field", "ALTER TABLE tblsales DROP COLUMN Edited",
     "is not a whole database of this program (its table tblsales has no field Edited)"},
    {"older, missing a first table", "DROP TABLE tblsales; PRAGMA user_version = 0",
     "is not a whole database of this program (it has no table tblsales)"},
};

// The terminal's database made as the case says; the path file names it.
void MakeSource(ShopApp& t, const Source& source) {
  if (*source.setUp) {
    t.db().executeScript(source.setUp);
    t.closeDb();
  } else {
    t.closeDb();
    std::filesystem::remove(t.database());
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(t.database().c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE tblclock (punched TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
  }
  writeLines(t / kDefaultPathFile, {t.database().string()});
}

// The move of each such source onto a new file and onto an empty server database: refused in the move's
// box naming the source and what it lacks; no target made or written, the source as it was, the path
// file still naming it.
TEST(DatabaseMove, RefusesASourceThatIsNoShopsDatabase) {
  for (const bool toServer : {false, true}) {
    for (const Source& source : kSources) {
      SCOPED_TRACE(std::string(source.name) + (toServer ? " onto a server" : " onto a file"));
      std::optional<ServerDatabase> server;
      if (toServer) {
        server.emplace();
        if (!server->available()) GTEST_SKIP() << ServerDatabase::unavailable();
      }
      ShopApp t;
      MakeSource(t, source);
      const std::string bytes = readText(t.database());
      const std::string target = toServer ? server->address() : (t / "moved.mdb").string();
      EXPECT_FALSE(MoveShopDatabase(t.app(), target));
      t.app().dbMain.reset();
      ASSERT_FALSE(t.dialogs().messages().empty());
      const std::string said = t.dialogs().messages().back().text;
      EXPECT_NE(said.find("varda.mdb"), std::string::npos) << said;
      EXPECT_NE(said.find(source.fault), std::string::npos) << said;
      EXPECT_EQ(readText(t.database()), bytes);
      EXPECT_EQ(readFirstLine(t / kDefaultPathFile), t.database().string());
      if (toServer)
        EXPECT_FALSE(holdsTables(*Database::open(target)));
      else
        EXPECT_FALSE(std::filesystem::exists(target));
    }
  }
}

// The copy itself checks its source, whoever opened it: refused with 3343 naming it, nothing written.
TEST(DatabaseMove, CopyRefusesASourceThatIsNoShopsDatabase) {
  for (const Source& source : kSources) {
    SCOPED_TRACE(source.name);
    ShopApp t;
    MakeSource(t, source);
    const std::filesystem::path target = t / "moved.mdb";
    try {
      CopyShopDatabase(t.app(), *Database::openToRead(t.database()), target.string(),
                       [](const std::string&) { return true; });
      ADD_FAILURE() << "copied";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), 3343);
      EXPECT_EQ(e.description(),
                "The database " + t.database().string() + " " + source.fault + "; nothing was moved.");
    }
    EXPECT_FALSE(std::filesystem::exists(target));
  }
}

}  // namespace
}  // namespace kelvaro
