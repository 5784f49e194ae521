// A commit whose answer the network lost: the terminal asks the server
// whether the transaction was stored before it says anything, so a sale
// committed as the connection broke is reported done, never rung up twice,
// and one that never reached the server is reported failed with nothing
// stored. The network is a proxy of the test's own (tests/fixtures/pg_proxy.py).
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "database_fixture.h"
#include "fixtures/pg_proxy.h"
#include "platform/data/data_errors.h"
#include "platform/data/queued_write.h"

namespace kelvaro {
namespace {

using Type = FieldDef::Type;

int TestServerPort() {
  std::ifstream in(std::string(KELVARO_TEST_SERVER_RUN) + "/port");
  int port = 0;
  in >> port;
  return port;
}

// The test database's TCP address through the proxy.
std::string ThroughProxy(const testing::ServerDatabase& db, const testing::PgProxy& proxy) {
  std::string address = db.tcpAddress();
  const auto colon = address.rfind(':');
  const auto slash = address.find('/', colon);
  return address.substr(0, colon + 1) + std::to_string(proxy.port()) + address.substr(slash) + "?sslmode=disable";
}

// The answer cut after the server committed: the commit returns and the row is there once; the
// connection was lost before COMMIT reached the server: 3151 saying so, and nothing stored. Either
// way the terminal's connection works on afterwards.
TEST(ServerLostCommit, TheServerIsAskedBeforeAnythingIsSaid) {
  struct Case {
    const char* proxyCommand;  // sent before the commit
    bool committed;
  };
  const Case cases[] = {{"cut-after-commit", true}, {"reset-after-commit", true}, {"drop-all", false}};
  for (const Case& c : cases) {
    testing::ServerDatabase server;
    if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    testing::PgProxy proxy("127.0.0.1", TestServerPort());
    ASSERT_TRUE(proxy.ok());
    auto db = Database::open(ThroughProxy(server, proxy));
    db->createTable("tblreceipt", {{"ID", Type::Counter}, {"Total", Type::Double}});
    {
      Database::Transaction tx(*db);
      db->execute("INSERT INTO tblreceipt (Total) VALUES (4.4)");
      ASSERT_EQ(proxy.command(c.proxyCommand), "ok");
      if (c.committed) {
        EXPECT_NO_THROW(tx.commit()) << c.proxyCommand;
      } else {
        try {
          tx.commit();
          ADD_FAILURE() << c.proxyCommand << ": the commit reported success";
        } catch (const RuntimeError& e) {
          EXPECT_EQ(e.number(), err::kConnectionFailed) << e.description();
          EXPECT_NE(e.description().find("not committed"), std::string::npos) << e.description();
        }
      }
    }
    EXPECT_EQ(Database::open(server.address())->scalar("SELECT count(*) FROM tblreceipt"), Variant(c.committed ? 1 : 0))
        << c.proxyCommand;
    db->execute("INSERT INTO tblreceipt (Total) VALUES (1)");
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tblreceipt"), Variant(c.committed ? 2 : 1)) << c.proxyCommand;
  }
}

// An INSERT alone (no transaction of the caller's) whose answer was lost:
// cut after the server committed it, it returns with its row's id, stored
// once; its whole answer held on the way back after the server carried it
// out, it says it was stored; held on the terminal's own link before the
// server got it, it says it was not stored, and nothing is. Either way the
// terminal connects again and its next insert stores one row.
TEST(ServerLostCommit, ALoneWriteIsLookedUpAsACommitIs) {
  enum class Told { Done, Stored, NotStored };
  struct Case {
    const char* proxyCommand;
    Told told;
  };
  const Case cases[] = {
      {"cut-after-commit", Told::Done},
      {"reset-after-commit", Told::Stored},
      {"hold-answer-after 0", Told::Stored},
      {"stall-one-after 0", Told::NotStored}};
  for (const Case& c : cases) {
    testing::ServerDatabase server;
    if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    testing::PgProxy proxy("127.0.0.1", TestServerPort());
    ASSERT_TRUE(proxy.ok());
    auto db = Database::open(ThroughProxy(server, proxy));
    db->createTable("tblshop", {{"id", Type::Counter}, {"Item", Type::Text}});
    db->execute("INSERT INTO tblshop (Item) VALUES ('Before')");
    ASSERT_EQ(proxy.command(c.proxyCommand), "ok");
    Told told = Told::Done;
    try {
      db->execute("INSERT INTO tblshop (Item) VALUES ('Rent')");
      EXPECT_EQ(Variant(db->lastInsertId()),
                Database::open(server.address())->scalar("SELECT id FROM tblshop WHERE Item = 'Rent'"));
    } catch (const StoredAnswerLost& e) {
      told = Told::Stored;
      EXPECT_EQ(e.number(), err::kConnectionFailed) << e.description();
    } catch (const WriteNotStored& e) {
      told = Told::NotStored;
      EXPECT_EQ(e.number(), err::kConnectionFailed) << e.description();
    }
    EXPECT_EQ(told, c.told) << c.proxyCommand;
    ASSERT_EQ(proxy.command("thaw"), "ok");
    EXPECT_EQ(Database::open(server.address())->scalar("SELECT count(*) FROM tblshop WHERE Item = 'Rent'"),
              Variant(c.told == Told::NotStored ? 0 : 1))
        << c.proxyCommand;
    auto again = db->serverUnanswered() ? Database::open(ThroughProxy(server, proxy)) : std::move(db);
    again->execute("INSERT INTO tblshop (Item) VALUES ('After')");
    EXPECT_EQ(again->scalar("SELECT count(*) FROM tblshop"), Variant(c.told == Told::NotStored ? 2 : 3))
        << c.proxyCommand;
  }
}

// A transaction of a queued insert, sent whole with its commit (its row's id
// read back with it): the answer cut after the server committed, or the link
// reset with every answer of the exchange's last sync lost, is looked up by
// the transaction's id and reported done; the row's id is the one that came
// before the cut, or is said lost; it never names another row.
TEST(ServerLostCommit, AQueuedInsertsIdComesWithTheCommitOrIsSaidLost) {
  for (const char* loss : {"cut-after-commit", "reset-after-commit"}) {
    SCOPED_TRACE(loss);
    testing::ServerDatabase server;
    if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    testing::PgProxy proxy("127.0.0.1", TestServerPort());
    ASSERT_TRUE(proxy.ok());
    auto db = Database::open(ThroughProxy(server, proxy));
    db->createTable("tblreceipt", {{"ID", Type::Counter}, {"Total", Type::Double}});
    const char* insert = "INSERT INTO tblreceipt (Total) VALUES (?1)";
    {
      Database::Transaction tx(*db);  // its first run goes at once; the next is queued
      QueueInsert(*db, insert, {Variant(1.0)});
      tx.commit();
    }
    Database::Transaction tx(*db);
    QueuedInsert added = QueueInsert(*db, insert, {Variant(4.4)});
    ASSERT_EQ(proxy.command(loss), "ok");
    EXPECT_NO_THROW(tx.commit());
    const Variant stored =
        Database::open(server.address())->scalar("SELECT max(ID) FROM tblreceipt WHERE Total = 4.4");
    try {
      const std::optional<std::int64_t> id = added.id();
      ASSERT_TRUE(id.has_value());
      EXPECT_EQ(Variant(*id), stored);
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::kConnectionFailed) << e.description();
    }
    EXPECT_EQ(Database::open(server.address())->scalar("SELECT count(*) FROM tblreceipt"), Variant(2));
    // The next statement goes out on a new connection.
    db->execute("INSERT INTO tblreceipt (Total) VALUES (5.5)");
    EXPECT_EQ(Database::open(server.address())->scalar("SELECT count(*) FROM tblreceipt"), Variant(3));
  }
}

// The same transaction with every answer of its exchange lost, its id among
// them: its answer held on the way back after the server committed, it is
// found by the commit mark it wrote with it, reported done and its row's id
// known; its request held on the terminal's own link before the server got
// it, it is reported not committed and nothing is stored. Either way the
// next statement goes out on a new connection.
TEST(ServerLostCommit, ATransactionSentWholeIsFoundByItsCommitMark) {
  struct Case {
    const char* loss;
    bool stored;
  };
  for (const Case& c : {Case{"hold-answer-after 0", true}, Case{"stall-one-after 0", false}}) {
    SCOPED_TRACE(c.loss);
    testing::ServerDatabase server;
    if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    testing::PgProxy proxy("127.0.0.1", TestServerPort());
    ASSERT_TRUE(proxy.ok());
    auto db = Database::open(ThroughProxy(server, proxy));
    db->createTable("tblreceipt", {{"ID", Type::Counter}, {"Total", Type::Double}});
    const char* insert = "INSERT INTO tblreceipt (Total) VALUES (?1)";
    {
      Database::Transaction tx(*db);  // its first run goes at once; the next is queued
      QueueInsert(*db, insert, {Variant(1.0)});
      tx.commit();
    }
    Database::Transaction tx(*db);
    QueuedInsert added = QueueInsert(*db, insert, {Variant(4.4)});
    ASSERT_EQ(proxy.command(c.loss), "ok");
    if (c.stored) {
      EXPECT_NO_THROW(tx.commit());
      EXPECT_EQ(Variant(added.id().value_or(0)),
                Database::open(server.address())->scalar("SELECT max(ID) FROM tblreceipt WHERE Total = 4.4"));
    } else {
      try {
        tx.commit();
        ADD_FAILURE() << "committed";
      } catch (const CommitNotKnown& e) {
        ADD_FAILURE() << e.description();
      } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::kConnectionFailed) << e.description();
        EXPECT_NE(e.description().find("not committed"), std::string::npos) << e.description();
      }
    }
    ASSERT_EQ(proxy.command("thaw"), "ok");
    EXPECT_EQ(Database::open(server.address())->scalar("SELECT count(*) FROM tblreceipt WHERE Total = 4.4"),
              Variant(c.stored ? 1 : 0));
    db->execute("INSERT INTO tblreceipt (Total) VALUES (5.5)");
    EXPECT_EQ(Database::open(server.address())->scalar("SELECT count(*) FROM tblreceipt WHERE Total = 5.5"),
              Variant(1));
  }
}

// The same transaction whose request reached the server before the network
// went down, the server not to be asked on a new connection either: "not
// known", with its key. Asked again by that key once the network is back,
// the server says it was stored, as it holds it; a key whose mark was never
// written is told not stored. A later session given the lost one's process
// id (another terminal's) is not taken for it: asking neither ends it nor
// waits on it.
TEST(ServerLostCommit, ACommitNotKnownIsAskedAgainByItsKey) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  testing::PgProxy proxy("127.0.0.1", TestServerPort());
  ASSERT_TRUE(proxy.ok());
  auto db = Database::open(ThroughProxy(server, proxy));
  db->createTable("tblreceipt", {{"ID", Type::Counter}, {"Total", Type::Double}});
  const char* insert = "INSERT INTO tblreceipt (Total) VALUES (?1)";
  {
    Database::Transaction tx(*db);  // its first run goes at once; the next is queued
    QueueInsert(*db, insert, {Variant(1.0)});
    tx.commit();
  }
  std::optional<LostCommit> key;
  {
    Database::Transaction tx(*db);
    QueueInsert(*db, insert, {Variant(4.4)});
    ASSERT_EQ(proxy.command("hold-all-after 0"), "ok");
    try {
      tx.commit();
      ADD_FAILURE() << "said committed";
    } catch (const CommitNotKnown& e) {
      key = e.commit();
    }
  }
  ASSERT_TRUE(key.has_value());
  EXPECT_FALSE(key->backendStart.empty());
  EXPECT_EQ(db->lostCommitStored(*key), std::nullopt);  // the network still down
  ASSERT_EQ(proxy.command("thaw"), "ok");
  EXPECT_EQ(db->lostCommitStored(*key), std::optional<bool>(true));
  EXPECT_EQ(Database::open(server.address())->scalar("SELECT count(*) FROM tblreceipt WHERE Total = 4.4"), Variant(1));
  LostCommit unwritten = *key;
  unwritten.token = "999999";
  EXPECT_EQ(db->lostCommitStored(unwritten), std::optional<bool>(false));
  auto other = Database::open(server.address());
  const Variant otherSession = other->scalar("SELECT pg_backend_pid()");
  for (const char* token : {key->token.c_str(), "999999"}) {
    LostCommit reused = *key;
    reused.backend = static_cast<int>(otherSession.toInt64());
    reused.token = token;
    EXPECT_EQ(db->lostCommitStored(reused), std::optional<bool>(reused.token == key->token)) << token;
    EXPECT_EQ(other->scalar("SELECT pg_backend_pid()"), otherSession) << token;
  }
}

// A writer of new rows only whose rows went ahead of its COMMIT in an
// exchange of their own, its transaction's id coming back with them: the
// COMMIT's answers lost after the server committed (the link reset, or the
// answer held on the way back) are settled by that id, the commit reported
// done and every row's id known; its COMMIT held on the terminal's own link
// before the server got it, or its rows', is reported not committed and
// none of its rows is stored. Either way the next statement goes out on a
// new connection.
TEST(ServerLostCommit, AWriterOfNewRowsIsSettledByTheIdItsRowsCameBackWith) {
  struct Case {
    const char* loss;
    bool stored;
  };
  const Case cases[] = {{"reset-after-commit", true},
                        {"hold-answer-after 1", true},
                        {"stall-one-after 1", false},
                        {"stall-one-after 0", false}};
  constexpr int kRows = 200;  // too many to go with the COMMIT
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loss);
    testing::ServerDatabase server;
    if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    testing::PgProxy proxy("127.0.0.1", TestServerPort());
    ASSERT_TRUE(proxy.ok());
    auto db = Database::open(ThroughProxy(server, proxy));
    db->createTable("tblreceipt", {{"ID", Type::Counter}, {"Total", Type::Double}});
    const char* insert = "INSERT INTO tblreceipt (Total) VALUES (?1)";
    {
      Database::Transaction tx(*db);  // its first run goes at once; the next are queued
      QueueInsert(*db, insert, {Variant(1.0)});
      tx.commit();
    }
    std::vector<QueuedInsert> added;
    {
      Database::Transaction tx(*db, Database::Transaction::Writes::NewRowsOnly);
      for (int row = 0; row < kRows; ++row) added.push_back(QueueInsert(*db, insert, {Variant(4.4)}));
      ASSERT_EQ(proxy.command(c.loss), "ok");
      try {
        tx.commit();
        EXPECT_TRUE(c.stored) << "committed";
      } catch (const CommitNotKnown& e) {
        ADD_FAILURE() << e.description();
      } catch (const RuntimeError& e) {
        EXPECT_FALSE(c.stored) << e.description();
        EXPECT_EQ(e.number(), err::kConnectionFailed) << e.description();
      }
    }
    ASSERT_EQ(proxy.command("thaw"), "ok");
    const auto direct = Database::open(server.address());
    EXPECT_EQ(direct->scalar("SELECT count(*) FROM tblreceipt WHERE Total = 4.4"), Variant(c.stored ? kRows : 0));
    if (c.stored) {
      std::string ids;
      for (QueuedInsert& row : added) ids += (ids.empty() ? "" : ",") + std::to_string(row.id().value_or(0));
      EXPECT_EQ(Variant(ids),
                direct->scalar("SELECT string_agg(ID::text, ',' ORDER BY ID) FROM tblreceipt WHERE Total = 4.4"));
    }
    db->execute("INSERT INTO tblreceipt (Total) VALUES (5.5)");
    EXPECT_EQ(direct->scalar("SELECT count(*) FROM tblreceipt WHERE Total = 5.5"), Variant(1));
  }
}

// An answer given up on a live link (held on the way back, the server
// answering a new connection) is settled, and the statement after it goes
// out on a new connection within the same step: it is neither refused nor
// taken for the given-up one.
TEST(ServerLostCommit, TheStatementAfterAGivenUpAnswerGoesOutOnANewConnection) {
  testing::ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  testing::PgProxy proxy("127.0.0.1", TestServerPort());
  ASSERT_TRUE(proxy.ok());
  auto db = Database::open(ThroughProxy(server, proxy));
  db->createTable("tblshop", {{"id", Type::Counter}, {"Item", Type::Text}});
  db->execute("INSERT INTO tblshop (Item) VALUES ('Before')");
  ASSERT_EQ(proxy.command("hold-answer-after 0"), "ok");
  EXPECT_THROW(db->execute("INSERT INTO tblshop (Item) VALUES ('Rent')"), StoredAnswerLost);
  ASSERT_EQ(proxy.command("thaw"), "ok");
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblshop WHERE Item = 'Rent'"), Variant(1));
  {
    Database::Transaction tx(*db);
    db->execute("UPDATE tblshop SET Item = 'Paid' WHERE Item = 'Rent'");
    tx.commit();
  }
  EXPECT_EQ(Database::open(server.address())->scalar("SELECT count(*) FROM tblshop WHERE Item = 'Paid'"), Variant(1));
}

}  // namespace
}  // namespace kelvaro
