// Terminals that write at once take turns: each a process of its own on one
// database, writing in transactions. A terminal killed while it holds the
// turn, its transaction half done, holds up none of the others, and every
// write they were told is stored is there once; terminals that only add
// rows, or write one ticket, go beside one another on a server unless they
// write the same ticket; on the file a terminal
// waits for the turn another one holds in the writers' file beside the
// database, and goes on when it is let go.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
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

using Writes = Database::Transaction::Writes;

// What a transaction writes, and the ticket whose turn it takes (0: none).
struct Turn {
  Turn(Writes w = Writes::Any, std::int64_t t = 0) : writes(w), ticket(t) {}
  Writes writes;
  std::int64_t ticket;
};

void Begin(std::optional<Database::Transaction>& write, Database& db, const Turn& turn) {
  if (turn.ticket != 0) write.emplace(db, turn.writes, turn.ticket);
  else write.emplace(db, turn.writes);
}

// Each writer stores its writes one transaction each.
void Write(const std::string& database, int writer, const Turn& turn = {}) {
  const auto db = Database::open(database);
  for (int n = 0; n < kWrites; ++n) {
    std::optional<Database::Transaction> write;
    Begin(write, *db, turn);
    db->execute("INSERT INTO turns (writer, n) VALUES (?1, ?2)", {Variant(writer), Variant(n)});
    write->commit();
  }
}

// A terminal that begins a transaction, runs `begin` in it and waits there
// until it is killed; returned once it has begun (-1 when it did not).
template <class F>
pid_t HolderInTransaction(const std::string& database, F begin, const Turn& turn = {}) {
  int held[2];
  if (::pipe(held) != 0) return -1;
  const pid_t holder = Child([&] {
    const auto db = Database::open(database);
    std::optional<Database::Transaction> write;
    Begin(write, *db, turn);
    begin(*db);
    const char yes = 1;
    if (::write(held[1], &yes, 1) != 1) std::_Exit(3);
    ::pause();
  });
  char yes = 0;
  const bool begun = ::read(held[0], &yes, 1) == 1;
  ::close(held[0]);
  ::close(held[1]);
  return begun ? holder : -1;
}

// One terminal takes the turn, writes half its transaction and is killed;
// the writers waiting behind it all finish, and only their rows are there.
void ExpectKilledHolderBlocksNobody(const std::string& database) {
  Database::open(database)->execute("CREATE TABLE turns (writer INTEGER, n INTEGER)");
  const pid_t holder = HolderInTransaction(database, [](Database& db) {
    db.execute("INSERT INTO turns (writer, n) VALUES (-1, 0)");
    db.scalar("SELECT count(*) FROM turns");  // the write and the lock are on the database now
  });
  ASSERT_GT(holder, 0) << "the holder did not begin its transaction";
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
  const pid_t holder =
      HolderInTransaction(database, [](Database& db) { db.scalar("SELECT n FROM tally WHERE id = 1"); });
  ASSERT_GT(holder, 0) << "the holder did not begin its transaction";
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
}

// A terminal holds its transaction open, having added a row, as a writer of
// some kind; others of a kind add rows, and then one writes. On a server
// adders go beside an adder holding its lock, unless both number their rows,
// and so do one-ticket writers and adders unless they write the same ticket;
// every other writer waits. On a file they all wait. Once the holder is
// killed every row they were told is stored is there once, and none of the
// holder's.
void ExpectAddersBesideOneAnother(const std::string& database, bool server) {
  struct Case {
    const char* trace;
    Turn holding, others;
    bool besideOnServer;
  };
  const Case kCases[] = {
      {"adders beside an adder", Writes::AddedRowsOnly, Writes::AddedRowsOnly, true},
      {"adders behind a writer", Writes::Any, Writes::AddedRowsOnly, false},
      {"adders beside one that numbers", Writes::NumberedRows, Writes::AddedRowsOnly, true},
      {"numbering adders beside an adder", Writes::AddedRowsOnly, Writes::NumberedRows, true},
      {"numbering adders behind one that numbers", Writes::NumberedRows, Writes::NumberedRows, false},
      {"numbering adders behind a writer", Writes::Any, Writes::NumberedRows, false},
      {"adders of a ticket beside one another", {Writes::AddedRowsOnly, 3}, {Writes::AddedRowsOnly, 3}, true},
      {"one-ticket writers beside another ticket's adder", {Writes::AddedRowsOnly, 3}, {Writes::OneTicket, 4}, true},
      {"one-ticket writers behind their ticket's adder", {Writes::AddedRowsOnly, 3}, {Writes::OneTicket, 3}, false},
      {"adders behind their ticket's one-ticket writer", {Writes::OneTicket, 3}, {Writes::AddedRowsOnly, 3}, false},
      {"numbering adders beside a one-ticket writer", {Writes::OneTicket, 3}, Writes::NumberedRows, true},
      {"one-ticket writers behind a writer", Writes::Any, {Writes::OneTicket, 4}, false},
      {"a one-ticket writer not given its ticket writes as any", {Writes::OneTicket, 0}, Writes::AddedRowsOnly, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.trace);
    Database::open(database)->executeScript(
        "DROP TABLE IF EXISTS turns; CREATE TABLE turns (writer INTEGER, n INTEGER)");
    const pid_t holder = HolderInTransaction(
        database,
        [](Database& db) {
          db.execute("INSERT INTO turns (writer, n) VALUES (-1, 0)");
          db.scalar("SELECT count(*) FROM turns");  // the write and the lock are on the database now
        },
        c.holding);
    ASSERT_GT(holder, 0) << "the holder did not begin its transaction";
    std::vector<pid_t> adders;
    for (int w = 0; w < kWriters; ++w) adders.push_back(Child([&, w] { Write(database, w, c.others); }));
    const std::string added = "SELECT count(*) FROM turns WHERE writer BETWEEN 0 AND " + std::to_string(kWriters - 1);
    const bool beside = server && c.besideOnServer;
    if (beside) {
      // A writer asking meanwhile would queue them behind it: it asks after them.
      for (const pid_t adder : adders) EXPECT_EQ(ExitCode(adder), 0);
      EXPECT_EQ(Count(database, added), kWriters * kWrites) << "an adder waited for the holder";
    }
    const pid_t writer = Child([&] { Write(database, 100); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (!beside) {
      EXPECT_EQ(Count(database, added), 0) << "an adder passed the holder's lock";
    }
    EXPECT_EQ(Count(database, "SELECT count(*) FROM turns WHERE writer = 100"), 0) << "a writer passed the lock";
    ::kill(holder, SIGKILL);
    EXPECT_EQ(ExitCode(holder), -1);
    if (!beside) {
      for (const pid_t adder : adders) EXPECT_EQ(ExitCode(adder), 0);
    }
    EXPECT_EQ(ExitCode(writer), 0);
    EXPECT_EQ(Count(database, added), kWriters * kWrites);
    EXPECT_EQ(Count(database, "SELECT count(*) FROM turns WHERE writer = 100"), kWrites);
    EXPECT_EQ(Count(database, "SELECT count(*) FROM (SELECT DISTINCT writer, n FROM turns) AS d"),
              (kWriters + 1) * kWrites);
    EXPECT_EQ(Count(database, "SELECT count(*) FROM turns WHERE writer < 0"), 0);
  }
}

// The shop on either engine: a new file, or the private server's database
// (each child connects to it on its own).
class WriteTurnsOn : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) {
      server_.emplace();
      if (!server_->available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
      shop_ = server_->tcpAddress();
    } else {
      shop_ = (temp_ / "shop.mdb").string();
      Database::open(shop_, true);
    }
  }
  testing::TempFolder temp_;
  std::optional<testing::ServerDatabase> server_;
  std::string shop_;
};

TEST_P(WriteTurnsOn, WritersOfOneCountLoseNoAddition) { ExpectNoAdditionLost(shop_); }
TEST_P(WriteTurnsOn, AKilledHolderHoldsUpNobody) { ExpectKilledHolderBlocksNobody(shop_); }
TEST_P(WriteTurnsOn, AddersGoBesideOneAnotherAndOtherWritersWaitForThem) {
  ExpectAddersBesideOneAnother(shop_, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Engines, WriteTurnsOn, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

// The test's terminals still running when it stops short, killed.
struct Terminals {
  std::vector<pid_t> pids;
  ~Terminals() {
    for (const pid_t pid : pids) {
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) != 0) continue;  // ended and waited for
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
  }
};

// New tickets in line for their numbering turn hold no other writer back: a
// writer that asks while they wait goes as soon as the new ticket under way
// is done, before any of them (it notes how many of their rows it found).
TEST(WriteTurnsOnServer, NewTicketsInLineHoldNoWriterBack) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const std::string shop = server.tcpAddress();
  Database::open(shop)->execute("CREATE TABLE turns (writer INTEGER, n INTEGER)");
  Terminals terminals;
  const pid_t holder = HolderInTransaction(
      shop,
      [](Database& db) {
        db.execute("INSERT INTO turns (writer, n) VALUES (-1, 0)");
        db.scalar("SELECT count(*) FROM turns");  // the write and the locks are on the server now
      },
      Writes::NumberedRows);
  ASSERT_GT(holder, 0) << "the holder did not begin its transaction";
  terminals.pids.push_back(holder);
  std::vector<pid_t> numbering;
  for (int w = 0; w < kWriters; ++w) numbering.push_back(Child([&, w] { Write(shop, w, Writes::NumberedRows); }));
  terminals.pids.insert(terminals.pids.end(), numbering.begin(), numbering.end());
  ASSERT_TRUE(testing::AwaitLockWaiters(shop, "number_turn", kWriters)) << "the new tickets did not line up";
  const pid_t writer = Child([&] {
    const auto db = Database::open(shop);
    Database::Transaction write(*db);
    db->execute("INSERT INTO turns (writer, n) SELECT 100, count(*) FROM turns WHERE writer >= 0");
    write.commit();
  });
  terminals.pids.push_back(writer);
  ASSERT_TRUE(testing::AwaitLockWaiters(shop, "write_turn", 1)) << "the writer did not wait for the new ticket under way";
  ::kill(holder, SIGKILL);
  EXPECT_EQ(ExitCode(holder), -1);
  EXPECT_EQ(ExitCode(writer), 0);
  for (const pid_t adder : numbering) EXPECT_EQ(ExitCode(adder), 0);
  EXPECT_EQ(Count(shop, "SELECT n FROM turns WHERE writer = 100"), 0) << "the writer waited for new tickets in line";
  EXPECT_EQ(Count(shop, "SELECT count(*) FROM turns WHERE writer BETWEEN 0 AND " + std::to_string(kWriters - 1)),
            kWriters * kWrites);
  EXPECT_EQ(Count(shop, "SELECT count(*) FROM turns WHERE writer < 0"), 0);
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

// The tickets taken so far, as the writers' file beside the database counts them.
std::uint64_t TicketsTaken(const fs::path& database) {
  std::uint64_t next = 0;
  const int fd = ::open(detail::WriteQueue::fileFor(database).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  if (::pread(fd, &next, sizeof next, 0) != static_cast<ssize_t>(sizeof next)) next = 0;
  ::close(fd);
  return next;
}

bool WaitForTickets(const fs::path& database, std::uint64_t tickets) {
  for (int tries = 0; tries < 500; ++tries) {
    if (TicketsTaken(database) >= tickets) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// A count run ahead of a new ticket's turn is counted before it: it does not
// see the row another terminal's transaction, holding the turn, adds and
// commits while the new ticket waits, while the new ticket's own statements,
// once its turn comes, do; the count kept reaches them as kept_ahead().
TEST_P(WriteTurnsOn, ACountAheadOfTheTurnIsCountedBeforeIt) {
  Database::open(shop_)->execute("CREATE TABLE turns (writer INTEGER, n INTEGER, seen INTEGER)");
  Terminals terminals;
  int held[2], go[2];
  ASSERT_EQ(::pipe(held), 0);
  ASSERT_EQ(::pipe(go), 0);
  const pid_t holder = Child([&] {
    const auto db = Database::open(shop_);
    Database::Transaction write(*db);
    db->execute("INSERT INTO turns (writer, n) VALUES (-1, 0)");
    db->scalar("SELECT count(*) FROM turns");  // the write and the lock are on the server now
    char c = 1;
    if (::write(held[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) std::_Exit(3);
    write.commit();
  });
  terminals.pids.push_back(holder);
  char c = 0;
  ASSERT_EQ(::read(held[0], &c, 1), 1) << "the holder did not begin its transaction";
  const std::uint64_t taken = GetParam() ? 0 : TicketsTaken(shop_);
  const pid_t waiter = Child([&] {
    const auto db = Database::open(shop_);
    Database::Transaction write(*db, Writes::NumberedRows, {"SELECT keep_ahead(count(*)) FROM turns", {}});
    db->execute("INSERT INTO turns (writer, n, seen) SELECT 1, kept_ahead(), count(*) FROM turns");
    write.commit();
  });
  terminals.pids.push_back(waiter);
  if (GetParam()) {
    ASSERT_TRUE(testing::AwaitLockWaiters(shop_, "write_turn", 1)) << "the new ticket did not wait for its turn";
  } else {
    ASSERT_TRUE(WaitForTickets(shop_, taken + 1)) << "the new ticket did not wait for its turn";
  }
  ASSERT_EQ(::write(go[1], &c, 1), 1);
  EXPECT_EQ(ExitCode(holder), 0);
  EXPECT_EQ(ExitCode(waiter), 0);
  for (const int fd : {held[0], held[1], go[0], go[1]}) ::close(fd);
  EXPECT_EQ(Count(shop_, "SELECT n FROM turns WHERE writer = 1"), 0) << "the count was taken under the turn";
  EXPECT_EQ(Count(shop_, "SELECT seen FROM turns WHERE writer = 1"), 1);
}

// A count ahead that fails fails its transaction: nothing of it is stored,
// and the terminal's next transaction goes on as usual.
TEST_P(WriteTurnsOn, AFailingCountAheadFailsItsTransaction) {
  const auto db = Database::open(shop_);
  db->execute("CREATE TABLE turns (writer INTEGER, n INTEGER)");
  EXPECT_THROW(
      {
        Database::Transaction write(*db, Writes::NumberedRows, {"SELECT keep_ahead(count(*)) FROM no_such_table", {}});
        db->execute("INSERT INTO turns (writer, n) VALUES (1, 0)");
        write.commit();
      },
      RuntimeError);
  EXPECT_EQ(Count(shop_, "SELECT count(*) FROM turns"), 0);
  {
    Database::Transaction write(*db, Writes::NumberedRows, {"SELECT keep_ahead(count(*) + 5) FROM turns", {}});
    db->execute("INSERT INTO turns (writer, n) SELECT 2, kept_ahead()");
    write.commit();
  }
  EXPECT_EQ(Count(shop_, "SELECT n FROM turns WHERE writer = 2"), 5);
}

// A terminal behind one that leaves the queue while it waits (killed, or
// giving up at its bound) is held up by it no longer: it waits for the
// transaction under way, then writes, and only the rows of transactions
// that were committed are there.
TEST(WriteTurns, AWaiterThatLeavesTheQueueHoldsUpNobody) {
  for (const bool killed : {true, false}) {
    SCOPED_TRACE(killed ? "killed while waiting" : "gave up at its bound");
    testing::TempFolder temp;
    const fs::path file = temp / "shop.mdb";
    Database::open(file, true)->execute("CREATE TABLE turns (writer INTEGER, n INTEGER)");
    int held[2], go[2], left[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(left), 0);
    const pid_t holder = Child([&] {
      const auto db = Database::open(file);
      Database::Transaction write(*db);
      db->execute("INSERT INTO turns (writer, n) VALUES (-1, 0)");
      const char yes = 1;
      char commit = 0;
      if (::write(held[1], &yes, 1) != 1 || ::read(go[0], &commit, 1) != 1) std::_Exit(3);
      write.commit();
    });
    char yes = 0;
    ASSERT_EQ(::read(held[0], &yes, 1), 1) << "the holder did not begin its transaction";
    const std::uint64_t before = TicketsTaken(file);
    const pid_t leaver = Child([&] {
      if (killed) return Write(file.string(), 99);
      // Gives up, and stays: what it let go of is not let go by its end.
      detail::WriteQueue turn(file);
      if (turn.take(std::chrono::milliseconds(300))) std::_Exit(3);  // the holder still has it
      const char gaveUp = 1;
      if (::write(left[1], &gaveUp, 1) != 1) std::_Exit(3);
      ::pause();
    });
    ASSERT_TRUE(WaitForTickets(file, before + 1));
    const pid_t writer = Child([&] { Write(file.string(), 0); });
    ASSERT_TRUE(WaitForTickets(file, before + 2));
    if (killed) {
      ::kill(leaver, SIGKILL);
    } else {
      ASSERT_EQ(::read(left[0], &yes, 1), 1) << "the waiter did not give up";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Count(file.string(), "SELECT count(*) FROM turns"), 0) << "a write passed the transaction under way";
    ASSERT_EQ(::write(go[1], &yes, 1), 1);
    EXPECT_EQ(ExitCode(holder), 0);
    EXPECT_EQ(ExitCode(writer), 0);
    if (!killed) ::kill(leaver, SIGKILL);
    EXPECT_EQ(ExitCode(leaver), -1);
    EXPECT_EQ(Count(file.string(), "SELECT count(*) FROM turns WHERE writer = -1"), 1);
    EXPECT_EQ(Count(file.string(), "SELECT count(*) FROM turns WHERE writer = 0"), kWrites);
    EXPECT_EQ(Count(file.string(), "SELECT count(*) FROM turns WHERE writer = 99"), 0);
    for (int fd : {held[0], held[1], go[0], go[1], left[0], left[1]}) ::close(fd);
  }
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
