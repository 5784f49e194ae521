// A transaction on a server goes with its statements: its BEGIN with the
// first, a queued write (QueueWrite) with the next statement or the COMMIT;
// it still fails whole, with the failing write's own error, on both engines.
#include "platform/data/queued_write.h"

#include "database_fixture.h"
#include "fixtures/pg_proxy.h"
#include "platform/data/data_errors.h"

namespace kelvaro::testing {
namespace {

class PipelinedWritesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (IsSkipped()) return;
    db_->executeScript("CREATE TABLE tblq (id INTEGER PRIMARY KEY, code TEXT)");
    db_->createUniqueIndex("tblq", "code");
    db_->execute("INSERT INTO tblq (code) VALUES ('a'), ('b')");
  }
  std::int64_t rows(const std::string& where) {
    return openAgain()->scalar("SELECT count(*) FROM tblq WHERE " + where).toInt64();
  }
};

// The queued write that breaks the unique index fails the commit with its
// own number; the insert before it is gone too.
TEST_P(PipelinedWritesTest, AFailingQueuedWriteFailsTheWholeTransaction) {
  EXPECT_EQ(errorOf([&] {
              Database::Transaction t(*db_);
              db_->execute("INSERT INTO tblq (code) VALUES ('c')");
              QueueWrite(*db_, "UPDATE tblq SET code = ?1 WHERE code = ?2", {Variant("a"), Variant("b")});
              t.commit();
            }),
            err::kDuplicateKey);
  EXPECT_EQ(rows("code = 'c'"), 0);
  EXPECT_EQ(rows("code IN ('a', 'b')"), 2);
  // The connection goes on with the next transaction.
  Database::Transaction t(*db_);
  QueueWrite(*db_, "UPDATE tblq SET code = ?1 WHERE code = ?2", {Variant("d"), Variant("b")});
  t.commit();
  EXPECT_EQ(rows("code = 'd'"), 1);
}

// The transaction's own next read sees the queued write; others see it once committed.
TEST_P(PipelinedWritesTest, TheNextReadSeesTheQueuedWrite) {
  Database::Transaction t(*db_);
  QueueWrite(*db_, "UPDATE tblq SET code = ?1 WHERE code = ?2", {Variant("z"), Variant("a")});
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM tblq WHERE code = 'z'").toInt64(), 1);
  QueueWrite(*db_, "UPDATE tblq SET code = ?1 WHERE code = ?2", {Variant("y"), Variant("b")});
  t.commit();
  EXPECT_EQ(rows("code IN ('z', 'y')"), 2);
}

// A write's first run on the connection, each of its values set against a
// field, is queued too; breaking the unique index it fails the commit with
// its own number, and the transaction's other write is gone.
TEST_P(PipelinedWritesTest, AFirstWriteQueuedFailsTheWholeTransaction) {
  EXPECT_EQ(errorOf([&] {
              Database::Transaction t(*db_);
              db_->execute("INSERT INTO tblq (code) VALUES ('c')");
              QueueWrite(*db_, "UPDATE tblq SET code = ? WHERE code = ?", {Variant("a"), Variant("b")});
              t.commit();
            }),
            err::kDuplicateKey);
  EXPECT_EQ(rows("code = 'c'"), 0);
  EXPECT_EQ(rows("code IN ('a', 'b')"), 2);
}

KELVARO_ON_BOTH_ENGINES(PipelinedWritesTest);

// Counted by a proxy between the connection and the server: a transaction
// of a write and a queued write is two exchanges (the BEGIN goes with the
// write, the queued write with the COMMIT); one that sends nothing is none.
TEST(PipelinedWrites, ATransactionCostsNoExchangeOfItsOwn) {
  ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  std::string address = server.tcpAddress();
  const auto colon = address.rfind(':');
  const auto slash = address.find('/', colon);
  // Each round trip made 10 ms longer, as on a network: a batch the client
  // writes in two parts (a sync inside it) then reaches the proxy whole
  // before any answer, and counts once, as it costs once.
  PgProxy proxy("127.0.0.1", std::stoi(address.substr(colon + 1, slash - colon - 1)), 10);
  ASSERT_TRUE(proxy.ok());
  auto db = Database::open(address.substr(0, colon + 1) + std::to_string(proxy.port()) + address.substr(slash) +
                               "?sslmode=disable",
                           true);
  db->executeScript("CREATE TABLE tblq (id INTEGER PRIMARY KEY, code TEXT)");
  db->execute("INSERT INTO tblq (code) VALUES ('a'), ('b')");
  const char* update = "UPDATE tblq SET code = ?1 WHERE id = ?2";
  db->execute(update, {Variant("c"), Variant(1)});
  proxy.command("reset");
  {
    Database::Transaction t(*db);
    db->execute(update, {Variant("d"), Variant(1)});
    QueueWrite(*db, update, {Variant("e"), Variant(2)});
    t.commit();
  }
  EXPECT_EQ(proxy.exchanges(), 2);
  proxy.command("reset");
  {
    Database::Transaction t(*db);
    t.commit();
  }
  EXPECT_EQ(proxy.exchanges(), 0);
  EXPECT_EQ(db->scalar("SELECT code FROM tblq WHERE id = 2").asText(), "e");
  // A write never run before whose values each meet a field goes with the
  // COMMIT as well: the server types its values by those fields.
  proxy.command("reset");
  {
    Database::Transaction t(*db);
    db->execute(update, {Variant("f"), Variant(1)});
    QueueWrite(*db, "UPDATE tblq SET code = ? WHERE id = ?", {Variant("g"), Variant(2)});
    t.commit();
  }
  EXPECT_EQ(proxy.exchanges(), 2);
  EXPECT_EQ(db->scalar("SELECT code FROM tblq WHERE id = 2").asText(), "g");
}

}  // namespace
}  // namespace kelvaro::testing
