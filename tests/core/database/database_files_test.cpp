// Looking at the database file while this process has it open never drops the
// locks its connection holds: another terminal that opens, writes and closes
// meanwhile must not take itself for the last user and delete the log that
// this terminal's commits still live in.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/database/database_files.h"
#include "core/database/open_database.h"
#include "fixtures/shop_app.h"
#include "platform/system/files.h"

namespace kelvaro {
namespace {

using testing::ShopApp;

// Another terminal: a process forked before this one opens anything (the
// engine's state must not be shared through the fork), which opens the
// database when told, writes one row and closes.
class OtherTerminal {
 public:
  explicit OtherTerminal(const std::filesystem::path& database) {
    if (::pipe(go_) != 0) std::abort();
    child_ = ::fork();
    if (child_ != 0) return;
    char byte = 0;
    ::close(go_[1]);
    int code = 1;
    if (::read(go_[0], &byte, 1) == 1) {
      try {
        Database::open(database)->execute("INSERT INTO tblservers (EmpID, Employee) VALUES (77, 'other')");
        code = 0;
      } catch (...) {
      }
    }
    ::_exit(code);
  }
  // Lets it write and waits for it; its exit code.
  int write() {
    ::close(go_[0]);
    const char byte = 1;
    if (::write(go_[1], &byte, 1) != 1) return -1;
    ::close(go_[1]);
    int status = 0;
    ::waitpid(child_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  int go_[2] = {-1, -1};
  pid_t child_ = 0;
};

// The header check and a second open, with the terminal's connection open, leave the log in place for it.
TEST(DatabaseFiles, CheckingTheOpenFileKeepsTheLocks) {
  ShopApp t;
  OtherTerminal other(t.database());
  OpenMainDatabase(t.app());
  ASSERT_TRUE(t.app().dbMain);
  t.app().dbMain->execute("INSERT INTO tblservers (EmpID, Employee) VALUES (1, 'here')");
  EXPECT_TRUE(LooksLikeDatabase(t.database()));
  OpenMainDatabase(t.app());
  ASSERT_EQ(other.write(), 0);
  EXPECT_TRUE(fileExists(t.database().string() + "-wal"));
  t.app().dbMain->execute("INSERT INTO tblservers (EmpID, Employee) VALUES (2, 'here again')");
  t.app().dbMain.reset();
  EXPECT_EQ(t.text("SELECT group_concat(EmpID) FROM (SELECT EmpID FROM tblservers ORDER BY EmpID)"), "1,2,77");
}

// The header check as a table: what starts as a database, and what does not.
TEST(DatabaseFiles, LooksLikeDatabase) {
  ShopApp t;
  struct Case {
    const char* name;
    std::string bytes;
    bool database;
  };
  const Case cases[] = {
      {"text.mdb", "Hello, this is no database at all, just a text file long enough to read.", false},
      {"empty.mdb", "", false},
      {"header-only.mdb", std::string("SQLite format 3\0", 16), true},
      {"short.mdb", "SQLite", false},
  };
  for (const Case& c : cases) EXPECT_EQ(LooksLikeDatabase(t.write(c.name, c.bytes)), c.database) << c.name;
  EXPECT_TRUE(LooksLikeDatabase(t.database()));
  t.write("empty-with-log.mdb", "");
  t.write("empty-with-log.mdb-wal", "log");
  EXPECT_TRUE(LooksLikeDatabase(t / "empty-with-log.mdb"));
}

}  // namespace
}  // namespace kelvaro
