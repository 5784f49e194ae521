// The move lands only on a target that is absent or empty, or a shop's own
// database (asked about first): another program's database, a text file, a
// folder, a device, a pipe and a link are refused naming them, on a file and
// on a server, and stay as they were; a source another program holds
// locked is called locked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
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

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::ShopApp;

void RawSql(const fs::path& file, const char* sql) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(raw);
}

// What stands at the file target, and what the move says and does.
struct FileTarget {
  const char* name;
  std::function<void(ShopApp&, const fs::path&)> make;
  const char* said;  // the refusal after the target's name; "": moved
  bool asked;        // the replace question came first
};

const FileTarget kFileTargets[] = {
    {"another program's database",
     [](ShopApp&, const fs::path& p) { RawSql(p, "CREATE TABLE notes (t TEXT); INSERT INTO notes VALUES ('mine')"); },
     "is not a database of this program", false},
    {"a text file", [](ShopApp&, const fs::path& p) { writeLines(p, {"dear diary"}); }, "is not a database", false},
    {"a shop's database with other columns",
     [](ShopApp& t, const fs::path& p) {
       t.db().backupTo(p);
       RawSql(p, "ALTER TABLE tblstatus DROP COLUMN name");
     },
     "is not a whole database of this program (its table tblstatus has no field", false},
    {"a folder", [](ShopApp&, const fs::path& p) { fs::create_directory(p); }, "is not a file but a folder", false},
    {"a FIFO", [](ShopApp&, const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "is not a file but a pipe (FIFO)", false},
    {"a link to a free name", [](ShopApp& t, const fs::path& p) { fs::create_symlink(t / "elsewhere.mdb", p); },
     "is not a file but a link", false},
    {"an empty file", [](ShopApp&, const fs::path& p) { writeBytesWhole(p, ""); }, "", false},
    {"a database without a table", [](ShopApp&, const fs::path& p) { RawSql(p, "PRAGMA user_version = 1"); }, "",
     false},
    {"a shop's database", [](ShopApp& t, const fs::path& p) { t.db().backupTo(p); }, "", true},
};

// The kind of what stands at the path and its bytes, to see it unchanged.
std::string Standing(const fs::path& p) {
  const fs::file_status st = fs::symlink_status(p);
  std::string bytes;
  if (st.type() == fs::file_type::regular) bytes = readText(p);
  return std::to_string(static_cast<int>(st.type())) + ":" + bytes;
}

TEST(DatabaseMoveTargets, AFileTargetIsAbsentEmptyOrAShopsDatabase) {
  for (const FileTarget& c : kFileTargets) {
    SCOPED_TRACE(c.name);
    ShopApp t;
    const fs::path target = t / "moved.mdb";
    c.make(t, target);
    t.closeDb();
    writeLines(t / kDefaultPathFile, {t.database().string()});
    const std::string before = Standing(target);
    t.dialogs().answer(MsgAnswer::Yes);
    const bool moved = MoveShopDatabase(t.app(), target.string());
    t.app().dbMain.reset();
    ASSERT_FALSE(t.dialogs().messages().empty());
    const auto& said = t.dialogs().messages();
    EXPECT_EQ(said.front().text.find("already holds a shop's tables") != std::string::npos, c.asked)
        << said.front().text;
    if (*c.said) {
      EXPECT_FALSE(moved);
      EXPECT_THAT(said.back().text, HasSubstr("The database " + target.string() + " " + c.said));
      EXPECT_THAT(said.back().text, HasSubstr("nothing was moved."));
      EXPECT_EQ(Standing(target), before);
      EXPECT_EQ(readFirstLine(t / kDefaultPathFile), t.database().string());
    } else {
      EXPECT_TRUE(moved) << said.back().text;
      EXPECT_THAT(said.back().text, HasSubstr("checked; this terminal now works on it."));
      EXPECT_EQ(readFirstLine(t / kDefaultPathFile), target.string());
    }
  }
}

// The system's null device as the target: refused, still a device.
TEST(DatabaseMoveTargets, ADeviceIsRefused) {
  ShopApp t;
  t.closeDb();
  writeLines(t / kDefaultPathFile, {t.database().string()});
  EXPECT_FALSE(MoveShopDatabase(t.app(), "/dev/null"));
  ASSERT_FALSE(t.dialogs().messages().empty());
  EXPECT_EQ(t.dialogs().messages().back().text,
            "The database /dev/null is not a file but a device; nothing was moved.");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(readFirstLine(t / kDefaultPathFile), t.database().string());
}

// On a server: another program's tables are refused and stay; a shop's are
// asked about, then replaced.
TEST(DatabaseMoveTargets, AServerTargetHoldsNoTableOrAShopsTables) {
  for (const bool shops : {false, true}) {
    SCOPED_TRACE(shops ? "a shop's tables" : "another program's tables");
    testing::ServerDatabase server;
    if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    ShopApp t;
    if (shops) {
      copyDatabase(t.db(), *Database::open(server.address()));
    } else {
      Database::open(server.address())->executeScript("CREATE TABLE notes (t TEXT); INSERT INTO notes VALUES ('mine')");
    }
    t.closeDb();
    writeLines(t / kDefaultPathFile, {t.database().string()});
    t.dialogs().answer(MsgAnswer::Yes);
    const bool moved = MoveShopDatabase(t.app(), server.address());
    t.app().dbMain.reset();
    ASSERT_FALSE(t.dialogs().messages().empty());
    const auto& said = t.dialogs().messages();
    EXPECT_EQ(moved, shops) << said.back().text;
    EXPECT_EQ(said.front().text.find("already holds a shop's tables") != std::string::npos, shops);
    if (!shops) {
      EXPECT_THAT(said.back().text, HasSubstr("is not a database of this program; nothing was moved."));
      EXPECT_EQ(Database::open(server.address())->scalar("SELECT t FROM notes"), Variant("mine"));
      EXPECT_EQ(readFirstLine(t / kDefaultPathFile), t.database().string());
    }
  }
}

// A source another program holds so that even a reader can't look in is
// called locked, not open on another terminal; nothing is moved.
TEST(DatabaseMoveTargets, ASourceAnotherProgramHoldsLockedIsCalledLocked) {
  ShopApp t;
  t.closeDb();
  writeLines(t / kDefaultPathFile, {t.database().string()});
  const std::unique_ptr<Database> holder = Database::open(t.database(), false, Database::Mode::Exclusive);
  EXPECT_FALSE(MoveShopDatabase(t.app(), (t / "moved.mdb").string()));
  ASSERT_FALSE(t.dialogs().messages().empty());
  EXPECT_EQ(t.dialogs().messages().back().text,
            "The database " + t.database().string() + " is locked by another program; nothing was moved.");
  EXPECT_FALSE(fs::exists(t / "moved.mdb"));
}

}  // namespace
}  // namespace kelvaro
