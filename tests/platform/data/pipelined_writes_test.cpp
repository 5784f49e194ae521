// A transaction on a server goes with its statements: its BEGIN with the
// first, a queued write (QueueWrite, QueueInsert) with the next statement or
// the COMMIT; it still fails whole, with the failing write's own error, on
// both engines. Reads asked for ahead (Prefetch) go with the next exchange
// and are never taken once this connection wrote since.
#include "platform/data/queued_write.h"

#include "database_fixture.h"
#include "fixtures/pg_proxy.h"
#include "platform/data/data_errors.h"

namespace kelvaro::testing {
namespace {

using Type = FieldDef::Type;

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
  Database* other() {
    if (!other_) other_ = openAgain();
    return other_.get();
  }
  std::unique_ptr<Database> other_;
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

// A write that fails in the first part of a long transaction's writes sent
// fails it whole: nothing of it is stored, the parts after included.
TEST_P(PipelinedWritesTest, AFailingWriteOfALongTransactionsFirstPartFailsItWhole) {
  const std::string big(256 * 1024, 'x');
  EXPECT_EQ(errorOf([&] {
              Database::Transaction t(*db_);
              QueueWrite(*db_, "UPDATE tblq SET code = ?1 WHERE code = ?2", {Variant("a"), Variant("b")});
              for (int i = 0; i < 64; ++i)
                QueueWrite(*db_, "UPDATE tblq SET code = ?1 WHERE code = 'a'", {Variant(big + std::to_string(i))});
              t.commit();
            }),
            err::kDuplicateKey);
  EXPECT_EQ(rows("code IN ('a', 'b')"), 2);
  EXPECT_EQ(rows("length(code) > 1"), 0);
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

// Each queued insert that fails (a duplicate, a value the field refuses)
// fails the commit with its own number, and nothing of the transaction stays.
TEST_P(PipelinedWritesTest, AFailingQueuedInsertFailsTheWholeTransaction) {
  struct Case {
    const char* insert;
    int number;
  };
  const Case cases[] = {
      {"INSERT INTO tblq (code) VALUES ('a')", err::kDuplicateKey},
      {"INSERT INTO tblq (code) SELECT code FROM tblq WHERE code = 'a'", err::kDuplicateKey},
      {"INSERT INTO tblq (id, code) VALUES (1, 'x')", err::kDuplicateKey},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(errorOf([&] {
                Database::Transaction t(*db_);
                QueueWrite(*db_, "UPDATE tblq SET code = 'changed' WHERE code = 'b'");
                QueuedInsert added = QueueInsert(*db_, "INSERT INTO tblq (code) VALUES ('c')");
                QueueInsert(*db_, c.insert);
                t.commit();
              }),
              c.number)
        << c.insert;
    EXPECT_EQ(rows("code IN ('c', 'x', 'changed')"), 0) << c.insert;
    EXPECT_EQ(rows("code IN ('a', 'b')"), 2) << c.insert;
  }
}

// A queued insert's id is the row's, known after the commit; one of no row
// (its source row gone) has none, and the write after it naming the last
// insert sets nothing.
TEST_P(PipelinedWritesTest, AQueuedInsertGivesItsRowsIdOrNone) {
  db_->executeScript("CREATE TABLE tblline (id INTEGER PRIMARY KEY, q INTEGER, code TEXT, tag TEXT)");
  auto add = [&](const char* code) {
    Database::Transaction t(*db_);
    QueuedInsert added =
        QueueInsert(*db_, "INSERT INTO tblline (q, code) SELECT id, code FROM tblq WHERE code = ?1", {Variant(code)});
    QueueWrite(*db_,
               "UPDATE tblline SET tag = CAST(id AS TEXT) WHERE id = (SELECT last_insert_rowid()) AND tag IS NULL");
    t.commit();
    return added.id();
  };
  const std::optional<std::int64_t> first = add("a");
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(openAgain()->scalar("SELECT tag FROM tblline WHERE id = ?1", {Variant(*first)}).toTextOrEmpty(),
            std::to_string(*first));
  EXPECT_EQ(add("none"), std::nullopt);
  const std::optional<std::int64_t> second = add("b");
  ASSERT_TRUE(second.has_value());
  EXPECT_NE(*second, *first);
  EXPECT_EQ(openAgain()->scalar("SELECT count(*) FROM tblline WHERE tag = CAST(id AS TEXT)").toInt64(), 2);
}

// A connection's first insert adding no row: the write after it naming the
// last insert sets nothing and fails nothing, and the next insert's does.
TEST_P(PipelinedWritesTest, AConnectionsFirstInsertOfNoRowFailsNothing) {
  db_->executeScript("CREATE TABLE tblline (id INTEGER PRIMARY KEY, code TEXT, tag TEXT)");
  db_->execute("INSERT INTO tblline (code, tag) VALUES ('old', NULL)");
  const std::unique_ptr<Database> fresh = openAgain();
  auto add = [&](const char* code) {
    Database::Transaction t(*fresh);
    QueuedInsert added =
        QueueInsert(*fresh, "INSERT INTO tblline (code) SELECT code FROM tblq WHERE code = ?1", {Variant(code)});
    QueueWrite(*fresh,
               "UPDATE tblline SET tag = CAST(id AS TEXT) WHERE id = (SELECT last_insert_rowid()) AND tag IS NULL");
    t.commit();
    return added.id();
  };
  EXPECT_EQ(add("none"), std::nullopt);
  const std::optional<std::int64_t> added = add("a");
  ASSERT_TRUE(added.has_value());
  EXPECT_EQ(openAgain()->scalar("SELECT count(*) FROM tblline WHERE tag IS NULL AND code = 'old'").toInt64(), 1);
  EXPECT_EQ(openAgain()->scalar("SELECT tag FROM tblline WHERE id = ?1", {Variant(*added)}).toTextOrEmpty(),
            std::to_string(*added));
  EXPECT_EQ(openAgain()->scalar("SELECT count(*) FROM tblline").toInt64(), 2);
}

// A queued write moves this connection's own change count as it is queued:
// a stamp taken after it inside the transaction (rows kept across their own
// write) still stands once the commit has sent it; the next write moves it.
TEST_P(PipelinedWritesTest, AQueuedWritesOwnChangeIsCountedWhenQueued) {
  // The second round's writes are kept prepared, and queued on a server.
  for (const char* code : {"c", "d"}) {
    const std::int64_t before = db_->ownChanges();
    std::int64_t stamp = 0;
    {
      Database::Transaction t(*db_);
      QueueWrite(*db_, "UPDATE tblq SET code = ?1 WHERE id = ?2", {Variant(code), Variant(1)});
      QueueInsert(*db_, "INSERT INTO tblq (code) VALUES (?1)", {Variant(std::string(code) + "!")});
      stamp = db_->ownChanges();
      t.commit();
    }
    EXPECT_NE(stamp, before) << code;
    EXPECT_EQ(db_->ownChanges(), stamp) << code;
  }
  const std::int64_t stamp = db_->ownChanges();
  db_->execute("UPDATE tblq SET code = 'e' WHERE id = 1");
  EXPECT_NE(db_->ownChanges(), stamp);
}

// A read asked for ahead gives what the database holds when it is run: the
// rows read with an exchange before any write of this connection, read again
// after one (or when taken already), another connection's commit seen at
// the next operation.
TEST_P(PipelinedWritesTest, APrefetchedReadIsNeverOlderThanThisConnectionsWrites) {
  const char* read = "SELECT code FROM tblq WHERE id = ?1";
  auto code = [&] { return db_->scalar(read, {Variant(1)}).toTextOrEmpty(); };
  struct Case {
    const char* between;  // run by this connection after the read went out
    const char* seen;
  };
  const Case cases[] = {{"", "a"}, {"UPDATE tblq SET code = 'own' WHERE id = 1", "own"}};
  for (const Case& c : cases) {
    db_->execute("UPDATE tblq SET code = 'a' WHERE id = 1");
    Prefetch(*db_, read, {Variant(1)});
    db_->scalar("SELECT count(*) FROM tblq");  // the exchange it goes with
    if (*c.between) db_->execute(c.between);
    EXPECT_EQ(code(), c.seen) << c.between;
    db_->endReads();
  }
  Prefetch(*db_, read, {Variant(1)});
  db_->scalar("SELECT count(*) FROM tblq");
  other()->execute("UPDATE tblq SET code = 'elsewhere' WHERE id = 1");
  code();
  EXPECT_EQ(code(), "elsewhere");  // taken once: the second run reads
  db_->endReads();
  EXPECT_EQ(code(), "elsewhere");
}

// A read asked for ahead and run before it went out is run once by the
// server; the run after it in the same operation takes its answer. A
// sequence's next value counts the server's runs.
TEST_P(PipelinedWritesTest, AReadAskedForAheadAndRunBeforeItWentOutRunsOnce) {
  if (GetParam() != Engine::Server) GTEST_SKIP() << "a file reads nothing ahead";
  db_->executeScript("CREATE SEQUENCE kv_probe");
  const char* read = "SELECT nextval('kv_probe')";
  auto next = [&] { return db_->scalar(read).toInt64(); };
  Prefetch(*db_, read, {});
  EXPECT_EQ(next(), 1);
  EXPECT_EQ(next(), 1);  // the read ahead's answer
  db_->endReads();
  EXPECT_EQ(next(), 2);  // the server ran it once before
}

// Asked for ahead again while its rows wait (a chain of windows, each asking
// for what its caller read ahead already), a read under PrefetchOnce is not
// sent again: the server ran it once, and no second answer is left over for
// a later run. A write throws the waiting rows away: the read asked for
// after it goes with its exchange and gives what the database now holds.
TEST_P(PipelinedWritesTest, AReadAskedAgainWhileItsRowsWaitIsSentOnceUnderPrefetchOnce) {
  if (GetParam() != Engine::Server) GTEST_SKIP() << "a file reads nothing ahead";
  db_->executeScript("CREATE SEQUENCE kv_probe");
  const char* read = "SELECT nextval('kv_probe')";
  auto next = [&] { return db_->scalar(read).toInt64(); };
  Prefetch(*db_, read, {});
  db_->scalar("SELECT count(*) FROM tblq");  // the exchange it goes with
  {
    const PrefetchOnce once(db_);
    Prefetch(*db_, read, {});
    Prefetch(*db_, read, {});
    db_->scalar("SELECT count(*) FROM tblq");  // nothing of the read goes with it
    EXPECT_EQ(next(), 1);
    db_->execute("UPDATE tblq SET code = 'c' WHERE id = 1");
    Prefetch(*db_, read, {});
    Prefetch(*db_, read, {});  // asked already
    db_->scalar("SELECT count(*) FROM tblq");
    EXPECT_EQ(next(), 2);
  }
  db_->endReads();
  EXPECT_EQ(next(), 3);  // the server ran it twice before
}

// Reads asked for ahead together, the middle one failing on the server: the
// one before it is answered from the exchange, the failing one raises its
// own error when it is run, and the one after it is run then and answered
// right. Nothing of them is taken from a later exchange.
TEST_P(PipelinedWritesTest, AFailingReadAheadSpoilsNoOtherRead) {
  if (GetParam() != Engine::Server) GTEST_SKIP() << "a file reads nothing ahead";
  db_->executeScript("CREATE SEQUENCE kv_before; CREATE SEQUENCE kv_after");
  const char* before = "SELECT nextval('kv_before')";
  const char* failing = "SELECT count(*) / ?1 FROM tblq";
  const char* after = "SELECT nextval('kv_after') + count(*) FROM tblq";
  for (const char* sql : {before, failing, after}) Prefetch(*db_, sql, sql == failing ? Params{Variant(0)} : Params{});
  db_->scalar("SELECT count(*) FROM tblq");  // the exchange they go with
  EXPECT_EQ(db_->scalar(before).toInt64(), 1);
  EXPECT_THROW(db_->scalar(failing, {Variant(0)}), RuntimeError);
  EXPECT_EQ(db_->scalar(failing, {Variant(1)}).toInt64(), 2);
  EXPECT_EQ(db_->scalar(after).toInt64(), 3);
  db_->endReads();
  EXPECT_EQ(db_->scalar(before).toInt64(), 2);  // the server ran it once before
  EXPECT_EQ(db_->scalar(after).toInt64(), 4);
}

// A queued write run again goes as a statement the server parsed and
// planned once, kept on the connection: an update and an insert run in
// three transactions each are one prepared statement each (on a server); the
// insert's ids are its rows', and a run breaking the unique index, on its
// second run (prepared there) or its third, fails with its own number,
// undoes the whole transaction and leaves the statement kept.
TEST_P(PipelinedWritesTest, AQueuedWriteRunAgainIsParsedOnce) {
  db_->executeScript("CREATE TABLE tblline (id INTEGER PRIMARY KEY, code TEXT)");
  db_->createUniqueIndex("tblline", "code");
  const char* update = "UPDATE tblq SET code = ?1 WHERE id = ?2";
  const char* insert = "INSERT INTO tblline (code) VALUES (?1)";
  auto kept = [&](const char* text) {
    if (!onServer()) return Variant(1);
    return db_->scalar("SELECT count(*) FROM pg_prepared_statements WHERE strpos(statement, ?1) > 0", {Variant(text)});
  };
  auto sale = [&](const char* code, const char* line) {
    Database::Transaction t(*db_);
    QueueWrite(*db_, update, {Variant(code), Variant(1)});
    QueuedInsert added = QueueInsert(*db_, insert, {Variant(line)});
    t.commit();
    return added.id();
  };
  EXPECT_TRUE(sale("x", "l1").has_value());  // the first runs, unnamed
  EXPECT_EQ(errorOf([&] { sale("b", "l2"); }), err::kDuplicateKey);  // prepared, and failing
  EXPECT_EQ(rows("code = 'x' AND id = 1"), 1);
  for (const char* line : {"l2", "l3"}) {
    const std::optional<std::int64_t> id = sale(line, line);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(openAgain()->scalar("SELECT code FROM tblline WHERE id = ?1", {Variant(*id)}), Variant(line));
  }
  EXPECT_EQ(errorOf([&] { sale("y", "l1"); }), err::kDuplicateKey);
  EXPECT_EQ(rows("code = 'l3' AND id = 1"), 1);
  EXPECT_EQ(kept("UPDATE tblq SET code"), Variant(1));
  EXPECT_EQ(kept("INSERT INTO tblline"), Variant(1));
  EXPECT_EQ(openAgain()->scalar("SELECT count(*) FROM tblline"), Variant(3));
}

// Another terminal that adds a field to the table between two runs of a kept
// queued write (the server plans it again then) doesn't fail the write,
// whether the transaction is the write alone or ran a statement before. The
// write compares a number under the case-blind collation, which the server
// could not parse again as it was prepared while the collation went with the
// parameter.
TEST_P(PipelinedWritesTest, AnotherTerminalAlteringTheTableDoesNotFailAKeptQueuedWrite) {
  db_->createTable("tblemp", {{"ID", Type::Counter}, {"EmpID", Type::Integer}, {"Name"}});
  // The server's autovacuum may analyse the table at any moment and have the
  // write planned again: the table is kept from it, so that what is tested
  // here is the other terminal's change alone.
  if (onServer()) db_->execute("ALTER TABLE tblemp SET (autovacuum_enabled = false)");
  db_->execute("INSERT INTO tblemp (EmpID, Name) VALUES (40000, 'a')");
  const char* rename = "UPDATE tblemp SET Name = ?1 WHERE EmpID = ?2 COLLATE NOCASE";
  const char* line = "INSERT INTO tblq (code) VALUES (?1)";
  auto write = [&](const char* name, bool readFirst) {
    Database::Transaction t(*db_);
    if (readFirst) db_->execute("UPDATE tblq SET code = code WHERE id = 1");
    QueueWrite(*db_, rename, {Variant(name), Variant(40000)});
    QueuedInsert added = QueueInsert(*db_, line, {Variant(name)});
    t.commit();
    return added.id();
  };
  for (const char* name : {"n1", "n2"}) write(name, false);
  int field = 0;
  auto alter = [&] { other()->addField("tblemp", {"f" + std::to_string(++field), Type::Integer}); };
  alter();
  const std::optional<std::int64_t> id = write("n3", false);
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(openAgain()->scalar("SELECT code FROM tblq WHERE id = ?1", {Variant(*id)}), Variant("n3"));
  EXPECT_EQ(openAgain()->scalar("SELECT Name FROM tblemp WHERE EmpID = 40000"), Variant("n3"));
  if (onServer()) {
    EXPECT_EQ(db_->scalar("SELECT count(*) FROM pg_prepared_statements WHERE strpos(statement, 'tblemp') > 0"),
              Variant(1));
  }
  write("n4", true);
  alter();
  EXPECT_NO_THROW(write("n5", true));
  EXPECT_EQ(rows("code = 'n5'"), 1);
  EXPECT_NO_THROW(write("n6", true));
  EXPECT_EQ(openAgain()->scalar("SELECT Name FROM tblemp WHERE EmpID = 40000"), Variant("n6"));
  EXPECT_EQ(rows("code IN ('n1', 'n2', 'n3', 'n4', 'n5', 'n6')"), 6);
  EXPECT_EQ(openAgain()->scalar("SELECT count(*) FROM tblemp"), Variant(1));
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
  // An insert and a write naming its row, then two reads asked for ahead:
  // all in the commit's exchange (the insert's first run goes alone).
  const char* insert = "INSERT INTO tblq (code) VALUES (?1)";
  const char* tag = "UPDATE tblq SET code = code || '!' WHERE id = (SELECT last_insert_rowid())";
  {
    Database::Transaction t(*db);
    QueueInsert(*db, insert, {Variant("f")});
    t.commit();
  }
  proxy.command("reset");
  std::optional<std::int64_t> id;
  {
    Database::Transaction t(*db);
    QueuedInsert added = QueueInsert(*db, insert, {Variant("g")});
    QueueWrite(*db, tag);
    Prefetch(*db, "SELECT code FROM tblq WHERE id = ?1", {Variant(1)});
    Prefetch(*db, "SELECT count(*) FROM tblq WHERE code = ?1", {Variant("g!")});
    t.commit();
    id = added.id();
  }
  EXPECT_EQ(db->scalar("SELECT code FROM tblq WHERE id = ?1", {Variant(1)}).asText(), "d");
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblq WHERE code = ?1", {Variant("g!")}).toInt64(), 1);
  EXPECT_EQ(proxy.exchanges(), 1);
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(db->scalar("SELECT code FROM tblq WHERE id = ?1", {Variant(*id)}).asText(), "g!");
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
  // An insert behind a WITH, its one value cast, goes with the COMMIT from
  // its first run, and gives back its id and the field asked for.
  proxy.command("reset");
  {
    Database::Transaction t(*db);
    QueuedInsert added = QueueInsert(*db,
                                     "WITH made AS MATERIALIZED (SELECT CAST(? AS TEXT) || '#' ||"
                                     " (SELECT count(*) FROM tblq) AS code) INSERT INTO tblq (code) SELECT code FROM made",
                                     {Variant("h")}, {"code"});
    t.commit();
    const std::optional<std::vector<Variant>> returned = added.returned();
    ASSERT_TRUE(returned.has_value());
    EXPECT_EQ(returned->front().asText(), "h#4");
    ASSERT_TRUE(added.id().has_value());
    id = added.id();
  }
  EXPECT_EQ(proxy.exchanges(), 1);
  EXPECT_EQ(db->scalar("SELECT code FROM tblq WHERE id = ?1", {Variant(*id)}).asText(), "h#4");
  // The writes of a long transaction (a restore) go out a few megabytes at
  // a time, not all with the COMMIT: what waits to be sent stays small.
  const std::string big(256 * 1024, 'x');
  proxy.command("reset");
  {
    Database::Transaction t(*db);
    for (int i = 0; i < 64; ++i) QueueWrite(*db, update, {Variant(big + std::to_string(i)), Variant(1)});
    t.commit();
  }
  EXPECT_GE(proxy.exchanges(), 4);
  EXPECT_LE(proxy.exchanges(), 6);
  EXPECT_EQ(db->scalar("SELECT code FROM tblq WHERE id = 1").asText(), big + "63");
  // A read in parts makes its cursor and reads the first part in one
  // exchange, each further part in one, and closes the cursor in one.
  db->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 15000) "
              "INSERT INTO tblq (code) SELECT 'n' || i FROM n");
  for (const auto& [sql, exchanges] : {std::pair{"SELECT id FROM tblq WHERE id < 10", 2},
                                       std::pair{"SELECT id FROM tblq ORDER BY id", 3}}) {
    proxy.command("reset");
    std::int64_t rows = 0;
    db->forEachRowInParts(sql, [&](const Database::RowView&) { ++rows; });
    EXPECT_GT(rows, 0);
    EXPECT_EQ(proxy.exchanges(), exchanges) << sql;
  }
}

}  // namespace
}  // namespace kelvaro::testing
