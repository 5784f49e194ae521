// Terminals that write at once take turns: each a process of its own on one
// database, writing in transactions. A terminal killed while it holds the
// turn, its transaction half done, holds up none of the others, and every
// write they were told is stored is there once; on the file a terminal
// waits for the turn another one holds in the writers' file beside the
// database, and goes on when it is let go.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/child_process.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/data/write_queue.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

constexpr int kWriters = 6;
constexpr int kWrites = 20;

using testing::Child;
using testing::ExitCode;

std::int64_t Count(const std::string& database, const std::string& sql) {
  return Database::open(database)->scalar(sql).toInt64();
}

// Each writer stores its writes one transaction each.
void Write(const std::string& database, int writer) {
  const auto db = Database::open(database);
  for (int n = 0; n < kWrites; ++n) {
    Database::Transaction write(*db);
    db->execute("INSERT INTO turns (writer, n) VALUES (?1, ?2)", {Variant(writer), Variant(n)});
    write.commit();
  }
}

// One terminal takes the turn, writes half its transaction and is killed;
// the writers waiting behind it all finish, and only their rows are there.
void ExpectKilledHolderBlocksNobody(const std::string& database) {
  Database::open(database)->execute("CREATE TABLE turns (writer INTEGER, n INTEGER)");
  int held[2];
  ASSERT_EQ(::pipe(held), 0);
  const pid_t holder = Child([&] {
    const auto db = Database::open(database);
    Database::Transaction write(*db);
    db->execute("INSERT INTO turns (writer, n) VALUES (-1, 0)");
    db->scalar("SELECT count(*) FROM turns");  // the write and the lock are on the database now
    const char yes = 1;
    if (::write(held[1], &yes, 1) != 1) std::_Exit(3);
    ::pause();
  });
  char yes = 0;
  ASSERT_EQ(::read(held[0], &yes, 1), 1) << "the holder did not begin its transaction";
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) writers.push_back(Child([&, w] { Write(database, w); }));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Count(database, "SELECT count(*) FROM turns"), 0) << "a writer passed the holder's lock";
  ::kill(holder, SIGKILL);
  EXPECT_EQ(ExitCode(holder), -1);
  for (const pid_t writer : writers) EXPECT_EQ(ExitCode(writer), 0);
  EXPECT_EQ(Count(database, "SELECT count(*) FROM turns WHERE writer >= 0"), kWriters * kWrites);
  EXPECT_EQ(Count(database, "SELECT count(*) FROM (SELECT DISTINCT writer, n FROM turns) AS d"), kWriters * kWrites);
  EXPECT_EQ(Count(database, "SELECT count(*) FROM turns WHERE writer < 0"), 0);
  ::close(held[0]);
  ::close(held[1]);
}

// Each writer adds one to a shared count its writes read first, in the same
// transaction, while a terminal that read the count is killed before its
// write: the writers' turns keep every addition (none read a count another
// was changing), and the killed one's is not there.
void ExpectNoAdditionLost(const std::string& database) {
  Database::open(database)->execute("CREATE TABLE tally (id INTEGER PRIMARY KEY, n INTEGER)");
  Database::open(database)->execute("INSERT INTO tally (id, n) VALUES (1, 0)");
  const auto add = [](Database& db) {
    const std::int64_t n = db.scalar("SELECT n FROM tally WHERE id = 1").toInt64();
    db.execute("UPDATE tally SET n = ?1 WHERE id = 1", {Variant(n + 1)});
  };
  int held[2];
  ASSERT_EQ(::pipe(held), 0);
  const pid_t holder = Child([&] {
    const auto db = Database::open(database);
    Database::Transaction write(*db);
    db->scalar("SELECT n FROM tally WHERE id = 1");
    const char yes = 1;
    if (::write(held[1], &yes, 1) != 1) std::_Exit(3);
    ::pause();
  });
  char yes = 0;
  ASSERT_EQ(::read(held[0], &yes, 1), 1) << "the holder did not begin its transaction";
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.push_back(Child([&] {
      const auto db = Database::open(database);
      for (int n = 0; n < kWrites; ++n) {
        Database::Transaction write(*db);
        add(*db);
        write.commit();
      }
    }));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ::kill(holder, SIGKILL);
  EXPECT_EQ(ExitCode(holder), -1);
  for (const pid_t writer : writers) EXPECT_EQ(ExitCode(writer), 0);
  EXPECT_EQ(Count(database, "SELECT n FROM tally WHERE id = 1"), kWriters * kWrites);
  ::close(held[0]);
  ::close(held[1]);
}

TEST(WriteTurns, WritersOfOneCountOnTheFileLoseNoAddition) {
  testing::TempFolder temp;
  const fs::path file = temp / "shop.mdb";
  Database::open(file, true);
  ExpectNoAdditionLost(file.string());
}

TEST(WriteTurns, WritersOfOneCountOnTheServerLoseNoAddition) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  ExpectNoAdditionLost(server.tcpAddress());
}

TEST(WriteTurns, AKilledHolderOfTheFileHoldsUpNobody) {
  testing::TempFolder temp;
  const fs::path file = temp / "shop.mdb";
  Database::open(file, true);
  ExpectKilledHolderBlocksNobody(file.string());
}

TEST(WriteTurns, AKilledHolderOnTheServerHoldsUpNobody) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  ExpectKilledHolderBlocksNobody(server.tcpAddress());
}

// The turn held, as another terminal holds it in its transaction: a terminal's write waits for it, and is stored once it is let go.
TEST(WriteTurns, AWriterOnTheFileWaitsForTheTurnAnotherHolds) {
  testing::TempFolder temp;
  const fs::path file = temp / "shop.mdb";
  Database::open(file, true)->execute("CREATE TABLE turns (writer INTEGER, n INTEGER)");
  detail::WriteQueue turn(file);  // another terminal's, in its transaction
  ASSERT_TRUE(turn.take(std::chrono::seconds(5)));
  const pid_t writer = Child([&] { Write(file.string(), 0); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Count(file.string(), "SELECT count(*) FROM turns"), 0) << "the write did not wait for its turn";
  turn.release();
  EXPECT_EQ(ExitCode(writer), 0);
  EXPECT_EQ(Count(file.string(), "SELECT count(*) FROM turns"), kWrites);
}

// A turn held past the wait's bound: the wait gives up (the transaction then
// fails as locked, as the engine's busy timeout fails it) instead of hanging,
// and the next wait after the turn is let go gets it at once.
TEST(WriteTurns, AWaitForTheTurnEndsAtItsBound) {
  testing::TempFolder temp;
  const fs::path file = temp / "shop.mdb";
  Database::open(file, true);
  detail::WriteQueue holder(file), waiter(file);
  ASSERT_TRUE(holder.take(std::chrono::seconds(5)));
  EXPECT_FALSE(waiter.take(std::chrono::milliseconds(200)));
  holder.release();
  EXPECT_TRUE(waiter.take(std::chrono::seconds(5)));
  waiter.release();
}

}  // namespace
}  // namespace kelvaro
