// RunWrite on both engines: the plan read and written again while its check
// finds the row changed, then told changed elsewhere; an outcome that
// writes nothing keeps nothing of what the plan queued; a change found
// inside the caller's transaction, or raised by a records file that tries
// again itself, is not tried again; a one-ticket plan takes its ticket's
// turn; a name taken meanwhile is read and tried again by the same rule
// when the plan read its keys free; a commit whose answer was lost is a
// keyed plan's NotKnown, its key kept for the next run to ask by; counts a
// reading rests on carried across the plan's own turns on the file.
#include <gtest/gtest.h>

#include <optional>

#include "platform/data/data_errors.h"
#include "database_fixture.h"
#include "platform/data/write_runner.h"

namespace kelvaro::testing {
namespace {

class WriteRunnerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (!db_) return;
    db_->execute("CREATE TABLE t (id INTEGER PRIMARY KEY, n INTEGER)");
    db_->execute("INSERT INTO t (id, n) VALUES (1, 0)");
    other_ = openAgain();
  }
  void TearDown() override {
    other_.reset();
    EngineTest::TearDown();
  }
  std::int64_t n() { return other_->scalar("SELECT n FROM t WHERE id = 1").toInt64(); }

  // The row's n read before the lock, then set to one more while it stands
  // as read; `meanwhile` runs after each read, as another terminal's write.
  WritePlan countPlan(int& tries, const std::function<void(int)>& meanwhile) {
    WritePlan plan;
    plan.writes = Database::Transaction::Writes::Any;
    plan.read = [this, &tries, meanwhile](Database& db) {
      read_ = db.scalar("SELECT n FROM t WHERE id = 1");
      meanwhile(++tries);
    };
    plan.write = [this](Database& db) {
      CheckStands(db, "SELECT 1 FROM t WHERE id = 1 AND n = ?", {read_});
      QueueWrite(db, "UPDATE t SET n = ? WHERE id = 1", {Variant(read_.toInt64() + 1)});
      return WriteOutcome::Stored;
    };
    return plan;
  }

  std::unique_ptr<Database> other_;
  Variant read_;
};

// A row changed once after it was read: the plan is read again and stores
// on what stands then.
TEST_P(WriteRunnerTest, ReadsAgainAfterAChangeAndStoresOnWhatStands) {
  int tries = 0;
  const WritePlan plan = countPlan(tries, [this](int t) {
    if (t == 1) other_->execute("UPDATE t SET n = 10 WHERE id = 1");
  });
  EXPECT_EQ(RunWrite(*db_, plan), WriteOutcome::Stored);
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(n(), 11);
}

// Changed after every read: told changed elsewhere after the tries, none of
// its writes stored.
TEST_P(WriteRunnerTest, ChangedAtEveryTryIsChangedElsewhere) {
  int tries = 0;
  const WritePlan plan = countPlan(tries, [this](int t) {
    other_->execute("UPDATE t SET n = ? WHERE id = 1", {Variant(std::int64_t{100} * t)});
  });
  EXPECT_EQ(RunWrite(*db_, plan), WriteOutcome::ChangedElsewhere);
  EXPECT_EQ(tries, kCheckedWriteTries);
  EXPECT_EQ(n(), 100 * kCheckedWriteTries);
}

// A plan that reads nothing finds the same at every try: told changed
// elsewhere after one, nothing stored.
TEST_P(WriteRunnerTest, APlanThatReadsNothingIsTriedOnce) {
  int tries = 0;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&tries](Database& db) {
    ++tries;
    const std::string stands = "SELECT 1 FROM t WHERE id = 1 AND n = 5";
    if (!QueueCheck(db, stands, {}) && db.scalar(stands).isNull())
      throw RuntimeError(err::kChangedMeanwhile, "changed", "test");
    QueueWrite(db, "UPDATE t SET n = 6 WHERE id = 1");
    return WriteOutcome::Stored;
  };
  EXPECT_EQ(RunWrite(*db_, plan), WriteOutcome::ChangedElsewhere);
  EXPECT_EQ(tries, 1);
  EXPECT_EQ(n(), 0);
}

// A plan that finds what it adds there already writes nothing, also what it
// queued before it found so.
TEST_P(WriteRunnerTest, AnOutcomeThatWritesNothingKeepsNothing) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [](Database& db) {
    QueueWrite(db, "UPDATE t SET n = 5 WHERE id = 1");
    return WriteOutcome::Duplicate;
  };
  EXPECT_EQ(RunWrite(*db_, plan), WriteOutcome::Duplicate);
  EXPECT_EQ(n(), 0);
}

// The change found inside the caller's transaction is the caller's to
// handle, and a records file that holds its own transactions has tried
// again already: either is raised as it is, tried once.
TEST_P(WriteRunnerTest, AChangeItDoesNotOwnIsRaisedTriedOnce) {
  int tries = 0;
  WritePlan own = countPlan(tries, [this](int) { other_->execute("UPDATE t SET n = n + 1 WHERE id = 1"); });
  own.writes.reset();
  own.write = [](Database&) -> WriteOutcome { throw RuntimeError(err::kChangedMeanwhile, "its own words", "test"); };
  EXPECT_EQ(errorOf([&] { RunWrite(*db_, own); }), err::kChangedMeanwhile);
  EXPECT_EQ(tries, 1);

  tries = 0;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&tries](Database& db) -> WriteOutcome {
    ++tries;
    QueueWrite(db, "UPDATE t SET n = 7 WHERE id = 1");
    throw RuntimeError(err::kChangedMeanwhile, "changed", "test");
  };
  EXPECT_EQ(errorOf([&] {
              Database::Transaction outer(*db_);
              RunWrite(*db_, plan);
              outer.commit();
            }),
            err::kChangedMeanwhile);
  EXPECT_EQ(tries, 1);
  EXPECT_EQ(n(), 1);
}

// A one-ticket plan takes its ticket's turn alone with the write lock (on
// a server the turn's table of that ticket, held to the commit; on a file
// every writer takes the one turn), and stores what it wrote.
TEST_P(WriteRunnerTest, AOneTicketPlanTakesItsTicketsTurn) {
  constexpr std::int64_t kTicket = 21;
  const std::string turn = "ticket_turn_" + std::to_string(kTicket % 16);
  std::int64_t held = -1;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::OneTicket;
  plan.ticket = kTicket;
  plan.write = [&](Database& db) {
    db.execute("UPDATE t SET n = 4 WHERE id = 1");  // sent at once, with the transaction's locks
    if (onServer())
      held = other_->scalar("SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation WHERE c.relname "
                            "= ? AND l.mode = 'ExclusiveLock' AND l.granted",
                            {Variant(turn)})
                 .toInt64();
    return WriteOutcome::Stored;
  };
  EXPECT_EQ(RunWrite(*db_, plan), WriteOutcome::Stored);
  EXPECT_EQ(n(), 4);
  EXPECT_EQ(held, onServer() ? 1 : -1);
}

// A one-ticket plan takes its own ticket's turn: on a server it stores
// beside another terminal's adder of another ticket, whose lock is held
// meanwhile (a writer of any rows would wait for it); on the file it stores
// as any writer.
TEST_P(WriteRunnerTest, AOneTicketPlanStoresBesideAnAdderOfAnotherTicket) {
  std::optional<Database::Transaction> adder;
  if (GetParam() == Engine::Server) {
    adder.emplace(*other_, Database::Transaction::Writes::AddedRowsOnly, std::int64_t{2});
    other_->execute("INSERT INTO t (id, n) VALUES (2, 0)");
  }
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::OneTicket;
  plan.ticket = 1;
  plan.write = [](Database& db) {
    CheckStands(db, "SELECT 1 FROM t WHERE id = 1 AND n = 0", {});
    QueueWrite(db, "UPDATE t SET n = 3 WHERE id = 1");
    return WriteOutcome::Stored;
  };
  EXPECT_EQ(RunWrite(*db_, plan), WriteOutcome::Stored);
  if (adder) adder->commit();
  EXPECT_EQ(n(), 3);
}

// A records file's commit whose answer was lost, with the key it was sent
// with: a keyed plan comes to NotKnown, what the connection said and the key
// kept, nothing raised; the next run asks by the key first (a server tells
// this one not stored, and the press goes on; a file can't be asked, and
// the run is refused with the key kept). A plan without a key raises the
// loss as it is.
TEST_P(WriteRunnerTest, ALostCommitIsAKeyedPlansNotKnownAskedByItsKeyNext) {
  int sent = 0;
  const auto adds = [&sent](WriteKey* key, bool lost) {
    WritePlan plan;
    plan.write = [&sent, lost](Database& db) {
      ++sent;
      if (lost)
        throw CommitNotKnown(err::kConnectionFailed,
                             "The connection to the database server was lost (test) before it said whether the "
                             "transaction was committed.",
                             "test", LostCommit{"0123456789abcdef0123456789abcdef", "1", 0, "2026-12-17 17:00:00+00"});
      db.execute("UPDATE t SET n = n + 1 WHERE id = 1");
      return WriteOutcome::Stored;
    };
    plan.key = key;
    plan.pressAgain = "Press Add again once it answers.";
    return plan;
  };
  WriteKey key;
  EXPECT_EQ(RunWrite(*db_, adds(&key, true)), WriteOutcome::NotKnown);
  EXPECT_TRUE(key.unsettled());
  ASSERT_TRUE(key.told().has_value());
  EXPECT_EQ(key.told()->number(), err::kConnectionFailed);
  EXPECT_NE(key.told()->description().find("before it said whether"), std::string::npos);
  if (onServer()) {
    EXPECT_EQ(RunWrite(*db_, adds(&key, false)), WriteOutcome::Stored);
    EXPECT_FALSE(key.unsettled());
    EXPECT_FALSE(key.told().has_value());
    EXPECT_EQ(n(), 1);
  } else {
    EXPECT_EQ(errorOf([&] { RunWrite(*db_, adds(&key, false)); }), err::kConnectionFailed);
    EXPECT_TRUE(key.unsettled());
    EXPECT_EQ(n(), 0);
  }
  EXPECT_EQ(sent, onServer() ? 2 : 1);

  bool raised = false;
  try {
    RunWrite(*db_, adds(nullptr, true));
  } catch (const CommitNotKnown& e) {
    raised = e.number() == err::kConnectionFailed;
  }
  EXPECT_TRUE(raised);
}

// A plan adding a row under a name its read found free, the name taken at
// another terminal after the read of each of the first `taken` tries: with
// `keysReadFree` each such try stores nothing and is read and tried again,
// up to the tries, then told changed elsewhere; without it the duplicate is
// raised as it is, tried once.
TEST_P(WriteRunnerTest, ANameTakenMeanwhileIsReadAndTriedAgainWhenTheKeysWereReadFree) {
  db_->execute("CREATE TABLE u (id INTEGER PRIMARY KEY, name TEXT)");
  db_->execute("CREATE UNIQUE INDEX u_name ON u (name)");
  struct Case {
    bool keysReadFree;
    int taken;
    std::optional<WriteOutcome> outcome;  // none: kDuplicateKey raised
    int tries;
    std::int64_t rows;  // the rows of u after it, the other terminal's with them
  };
  const Case cases[] = {
      {true, 0, WriteOutcome::Stored, 1, 1},
      {true, 1, WriteOutcome::Stored, 2, 2},
      {true, kCheckedWriteTries - 1, WriteOutcome::Stored, kCheckedWriteTries, kCheckedWriteTries},
      {true, kCheckedWriteTries, WriteOutcome::ChangedElsewhere, kCheckedWriteTries, kCheckedWriteTries},
      {false, 1, std::nullopt, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "keysReadFree " << c.keysReadFree << ", taken " << c.taken);
    db_->execute("DELETE FROM u");
    nextOperation();
    int tries = 0;
    std::string name;
    WritePlan plan;
    plan.writes = Database::Transaction::Writes::NewRowsOnly;
    plan.keysReadFree = c.keysReadFree;
    plan.read = [&](Database& db) {
      name = "Row " + std::to_string(db.scalar("SELECT count(*) FROM u").toInt64() + 1);
      if (++tries <= c.taken) other_->execute("INSERT INTO u (name) VALUES (?)", {Variant(name)});
    };
    plan.write = [&](Database& db) {
      QueueWrite(db, "INSERT INTO u (name) VALUES (?)", {Variant(name)});
      return WriteOutcome::Stored;
    };
    if (c.outcome) {
      EXPECT_EQ(RunWrite(*db_, plan), *c.outcome);
    } else {
      EXPECT_EQ(errorOf([&] { RunWrite(*db_, plan); }), err::kDuplicateKey);
    }
    EXPECT_EQ(tries, c.tries);
    EXPECT_EQ(other_->scalar("SELECT count(*) FROM u").toInt64(), c.rows);
    EXPECT_EQ(other_->scalar("SELECT count(*) FROM u WHERE name = ?", {Variant(name)}).toInt64(), 1);
  }
}

// Counts a reading rests on, carried by a plan whose write runs two plans of
// their own, each a turn: on the file moved on by each turn that begins
// where they stand, so that they are the connection's counts after it; left
// as they were, to be read again, once another terminal committed before a
// turn (while the plan's own read runs, before its lock, which it does not
// hold) or the connection wrote outside the turns. A server's are left.
TEST_P(WriteRunnerTest, CountsCarriedAcrossItsOwnTurnsOnly) {
  struct Case {
    const char* name;
    int otherCommitsInRead;  // the plan whose read another terminal commits in, or -1
    bool ownWriteBetween;    // the connection writes between the two plans, outside the runner
    bool staleBefore;        // another terminal committed after the counts were taken
    bool kept;               // the counts are the connection's after it (on the file)
  };
  const Case cases[] = {
      {"its own turns alone", -1, false, false, true},
      {"another's commit in the first read", 0, false, false, false},
      {"another's commit in the second read", 1, false, false, false},
      {"its own write outside the turns", -1, true, false, false},
      {"another's commit before it", -1, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nextOperation();
    Database::ChangeCounts counts = db_->changeCounts();
    if (c.staleBefore) other_->execute("UPDATE t SET n = n + 1 WHERE id = 1");
    const Database::ChangeCounts before = counts;
    WritePlan carrying;
    carrying.carried = &counts;
    carrying.write = [&](Database& db) {
      for (int i = 0; i < 2; ++i) {
        if (i == 1 && c.ownWriteBetween) db.execute("UPDATE t SET n = n + 1 WHERE id = 1");
        WritePlan plan;
        plan.writes = Database::Transaction::Writes::Any;
        plan.read = [&, i](Database&) {
          if (i == c.otherCommitsInRead) other_->execute("UPDATE t SET n = n + 1 WHERE id = 1");
        };
        plan.write = [](Database& d) {
          QueueWrite(d, "UPDATE t SET n = n + 1 WHERE id = 1");
          return WriteOutcome::Stored;
        };
        EXPECT_EQ(RunWrite(db, plan), WriteOutcome::Stored);
      }
      return WriteOutcome::Stored;
    };
    EXPECT_EQ(RunWrite(*db_, carrying), WriteOutcome::Stored);
    if (onServer())
      EXPECT_EQ(counts, before);
    else
      EXPECT_EQ(counts == db_->changeCounts(), c.kept);
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, WriteRunnerTest, ::testing::Values(Engine::File, Engine::Server), engineName);

}  // namespace
}  // namespace kelvaro::testing
