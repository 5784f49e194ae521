// Whole-database copies of a live database and the integrity check.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "database_fixture.h"
#include "platform/data/data_errors.h"

namespace kelvaro {
namespace {

using testing::DatabaseTest;

class BackupTest : public DatabaseTest {
 protected:
  BackupTest() {
    db_->executeScript("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT);"
                       "CREATE INDEX t_name ON t (name);");
    Database::Transaction tx(*db_);
    for (int i = 0; i < 2000; ++i) db_->execute("INSERT INTO t (name) VALUES (?)", {"row " + std::to_string(i)});
    tx.commit();
  }
  static Variant countIn(const std::filesystem::path& file) {
    return Database::open(file)->scalar("SELECT count(*) FROM t");
  }
};

// The backup holds every committed row, not another terminal's open transaction, and replaces an older file.
TEST_F(BackupTest, BackupOfLiveDatabase) {
  auto other = Database::open(file_);
  Database::Transaction pending(*other);
  other->execute("DELETE FROM t");
  std::filesystem::create_directories(temp_ / "backup");
  auto target = temp_ / "backup/shop.db";
  db_->backupTo(target);
  EXPECT_EQ(countIn(target), Variant(2000));
  EXPECT_TRUE(Database::open(target)->integrityCheck());
}

// A backup over an existing database replaces it whole.
TEST_F(BackupTest, BackupReplacesTarget) {
  auto target = temp_ / "copy.db";
  Database::open(target, true)->executeScript("CREATE TABLE t (id INTEGER); INSERT INTO t VALUES (1)");
  db_->backupTo(target);
  EXPECT_EQ(countIn(target), Variant(2000));
}

// The copy is one file on its own: a rollback-journal database (header bytes 18 and 19 are 1) with no log,
// journal or temporary file beside it; a log or journal left beside an older copy is gone, not read into it.
TEST_F(BackupTest, BackupIsSelfContained) {
  auto target = temp_ / "copy.db";
  for (const char* suffix : {"-wal", "-journal"}) std::ofstream(target.string() + suffix) << "stale";
  db_->execute("INSERT INTO t (name) VALUES ('in the log only')");
  db_->backupTo(target);
  char header[20] = {};
  std::ifstream(target, std::ios::binary).read(header, sizeof header);
  EXPECT_EQ(header[18], 1);
  EXPECT_EQ(header[19], 1);
  std::vector<std::string> beside;
  for (const auto& entry : std::filesystem::directory_iterator(temp_.path()))
    if (entry.path().filename().string().starts_with("copy.db")) beside.push_back(entry.path().filename().string());
  EXPECT_EQ(beside, std::vector<std::string>{"copy.db"});
  EXPECT_EQ(countIn(target), Variant(2001));
}

// A backup killed half-way leaves the previous copy whole; its temporary file goes at the next backup.
TEST_F(BackupTest, KilledBackupLeavesThePreviousCopy) {
  {
    Database::Transaction tx(*db_);
    for (int i = 0; i < 60000; ++i)
      db_->execute("INSERT INTO t (name) VALUES (?)", {std::string(200, static_cast<char>('a' + i % 26))});
    tx.commit();
  }
  auto target = temp_ / "copy.db";
  db_->backupTo(target);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        auto own = Database::open(file_);
        for (;;) own->backupTo(target);
      } catch (...) {
      }
      ::_exit(1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(30 + 40 * attempt));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(countIn(target), Variant(62000)) << "attempt " << attempt;
    EXPECT_TRUE(Database::open(target)->integrityCheck());
  }
  db_->backupTo(target);
  std::size_t partials = 0;
  for (const auto& entry : std::filesystem::directory_iterator(temp_.path()))
    partials += entry.path().filename().string().find(".partial-") != std::string::npos;
  EXPECT_EQ(partials, 0u);
}

// VACUUM INTO writes a compacted copy and refuses an existing target (3204).
TEST_F(BackupTest, VacuumInto) {
  db_->execute("DELETE FROM t WHERE id > 10");
  db_->executeScript("PRAGMA wal_checkpoint(TRUNCATE)");
  db_->vacuumInto(temp_ / "compact.db");
  EXPECT_EQ(countIn(temp_ / "compact.db"), Variant(10));
  EXPECT_LT(std::filesystem::file_size(temp_ / "compact.db"), std::filesystem::file_size(file_));
  EXPECT_EQ(errorOf([&] { db_->vacuumInto(temp_ / "compact.db"); }), err::kDatabaseExists);
}

// The integrity check passes a sound file and fails one whose index pages were overwritten.
TEST_F(BackupTest, IntegrityCheck) {
  EXPECT_TRUE(db_->integrityCheck());
  db_->executeScript("PRAGMA wal_checkpoint(TRUNCATE)");
  db_.reset();
  auto size = static_cast<long>(std::filesystem::file_size(file_));
  {
    std::fstream f(file_, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(size - 4096 * 3);
    f << std::string(4096, '\x07');
  }
  EXPECT_FALSE(Database::open(file_)->integrityCheck());
}

// The database and every copy of it are readable and writable by owner and group only.
TEST_F(BackupTest, FilesAreOwnerAndGroupOnly) {
  auto mode = [](const std::filesystem::path& f) {
    struct stat st {};
    ::stat(f.c_str(), &st);
    return st.st_mode & 0777;
  };
  db_->backupTo(temp_ / "backup.db");
  db_->vacuumInto(temp_ / "compact.db");
  for (const auto& f : {file_, temp_ / "backup.db", temp_ / "compact.db"}) EXPECT_EQ(mode(f) & 0007, 0u) << f;
}

}  // namespace
}  // namespace kelvaro
