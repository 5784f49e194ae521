// A shared file's log is started over while its terminals write one after
// another and others read all the while, each terminal a process of its
// own, one writer killed mid-way: the log's file stays a fraction of what
// was written, and every sale is there whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/child_process.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using testing::ExitCode;

constexpr int kWriters = 4;  // and one more, killed mid-way
constexpr int kSales = 1500;  // each writer's
constexpr int kReaders = 2;
const std::string kNote(12000, 'x');  // a sale some four pages long in the log

// Each sale a row with its note and its mark, in one transaction; the
// killed writer sells until it is killed.
void Writer(const fs::path& file, int till, int sales) {
  const auto db = Database::open(file);
  for (int n = 1; n <= sales; ++n) {
    Database::Transaction sale(*db);
    db->execute("INSERT INTO sold (till, n, note) VALUES (?1, ?2, ?3)", {Variant(till), Variant(n), Variant(kNote)});
    db->execute("INSERT INTO marks (till, n) VALUES (?1, ?2)", {Variant(till), Variant(n)});
    sale.commit();
  }
}

// Short reads one after another, as a till's lists are, until it is killed.
[[noreturn]] void Reader(const fs::path& file) {
  const auto db = Database::open(file);
  for (;;) db->scalar("SELECT n FROM marks WHERE rowid = (SELECT max(rowid) FROM marks)");
}

std::int64_t Count(Database& db, const std::string& sql) { return db.scalar(sql).toInt64(); }

TEST(LogRestart, WritersOneAfterAnotherBesideReadersStartTheLogOverAndLoseNothing) {
  testing::TempFolder temp;
  const fs::path file = temp / "shop.mdb";
  {
    const auto db = Database::open(file, true);
    db->execute("CREATE TABLE sold (till INTEGER, n INTEGER, note TEXT)");
    db->execute("CREATE TABLE marks (till INTEGER, n INTEGER)");
  }
  std::vector<pid_t> readers, writers;
  for (int r = 0; r < kReaders; ++r) readers.push_back(Child([&] { Reader(file); }));
  for (int till = 1; till <= kWriters; ++till) writers.push_back(Child([&, till] { Writer(file, till, kSales); }));
  const pid_t killed = Child([&] { Writer(file, kWriters + 1, 1 << 30); });
  {
    const auto db = Database::open(file);
    while (Count(*db, "SELECT count(*) FROM marks WHERE till = " + std::to_string(kWriters + 1)) < 200)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(killed, SIGKILL);
  EXPECT_EQ(ExitCode(killed), -1);
  for (const pid_t writer : writers) EXPECT_EQ(ExitCode(writer), 0);
  // The log's file while a connection still has it (the last one to close
  // copies it into the file and removes it).
  const auto db = Database::open(file);
  const auto log = fs::file_size(fs::path(file.native() + "-wal"));
  for (const pid_t reader : readers) {
    ::kill(reader, SIGKILL);
    ExitCode(reader);
  }
  const std::int64_t written = Count(*db, "SELECT count(*) FROM sold");
  EXPECT_LT(log, written * kNote.size() / 2) << written << " sales of " << kNote.size() << " bytes";
  for (int till = 1; till <= kWriters; ++till)
    EXPECT_EQ(Count(*db, "SELECT count(*) FROM marks WHERE till = " + std::to_string(till)), kSales) << till;
  EXPECT_EQ(Count(*db, "SELECT count(*) FROM sold WHERE till = " + std::to_string(kWriters + 1)),
            Count(*db, "SELECT count(*) FROM marks WHERE till = " + std::to_string(kWriters + 1)));
  EXPECT_EQ(Count(*db, "SELECT count(*) FROM (SELECT till, n FROM sold EXCEPT SELECT till, n FROM marks)"), 0);
  EXPECT_TRUE(db->integrityCheck());
}

}  // namespace
}  // namespace kelvaro
