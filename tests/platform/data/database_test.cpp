// Database: opening, statements with bound values, transactions, schema helpers.
#include "platform/data/database.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "database_fixture.h"
#include "platform/data/data_errors.h"
#include "platform/data/recordset.h"
#include "platform/data/server.h"

namespace kelvaro {
namespace {

using testing::DatabaseTest;

// The same behaviour on a file and on a server.
class DatabaseOnEngine : public testing::EngineTest {};
KELVARO_ON_BOTH_ENGINES(DatabaseOnEngine);
using Type = FieldDef::Type;

// A missing file raises 53 unless creating was asked for; a file that is not a database raises 3343.
// (A file's own: a server's database is reached by its address.)
TEST_F(DatabaseTest, OpenMissingOrForeignFile) {
  EXPECT_EQ(errorOf([&] { Database::open(temp_ / "missing.db"); }), err::kFileNotFound);
  EXPECT_FALSE(std::filesystem::exists(temp_ / "missing.db"));
  auto text = temp_.write("notes.db", std::string(4096, 'x'));
  EXPECT_EQ(errorOf([&] { Database::open(text); }), err::kUnrecognizedFormat);
}

// Terminals share the file: WAL journal, and a busy timeout instead of an immediate failure.
// The in-place read hands over every row in the query's order, with bound
// values, Null and whole numbers told apart.
TEST_P(DatabaseOnEngine, ForEachRowViewReadsInPlace) {
  db_->execute("CREATE TABLE t (id INTEGER, name TEXT COLLATE NOCASE)");
  db_->execute("INSERT INTO t VALUES (1, 'pear'), (2, NULL), (3, 'Apple'), (4, 'apple')");
  std::vector<std::string> seen;
  db_->forEachRowView("SELECT id, name FROM t WHERE id > ?1 ORDER BY name, id", {Variant(1)},
                  [&](const Database::RowView& row) {
                    EXPECT_TRUE(row.integer(0).has_value());
                    EXPECT_FALSE(row.integer(1).has_value());
                    seen.push_back(row[0].toTextOrEmpty() + ":" + (row.isNull(1) ? "null" : std::string(row.text(1))));
                  });
  EXPECT_EQ(seen, (std::vector<std::string>{"2:null", "3:Apple", "4:apple"}));
}

// The in-place reads (stored, read into a kept value, its text) give what
// operator[] gives for every kind a row can hold: whole numbers past 32 bits, reals,
// an infinite one, a whole and a broken sum, a comparison's yes/no, texts
// long and empty, Null.
TEST_P(DatabaseOnEngine, InPlaceReadsAgreeWithTheValue) {
  db_->createTable("t", {{"ID", Type::Counter}, {"n", Type::Integer}, {"x", Type::Double}, {"s"}});
  db_->execute("INSERT INTO t (n, x, s) VALUES (?, ?, ?)", {Variant(5000000000LL), 2.5, std::string(300, 'w')});
  db_->execute("INSERT INTO t (n, x, s) VALUES (?, ?, ?)", {Variant(-7LL), 1e300 * 1e300, ""});
  db_->execute("INSERT INTO t (n, x, s) VALUES (NULL, NULL, NULL)");
  Variant kept("a text whose buffer the next read reuses");
  int rows = 0;
  db_->forEachRowView(
      "SELECT n, x, s, (SELECT sum(n) FROM t), (SELECT sum(x) FROM t WHERE x < 3), n > 0 FROM t ORDER BY ID", {},
      [&](const Database::RowView& row) {
        ++rows;
        for (int c = 0; c < row.columns(); ++c) {
          SCOPED_TRACE("row " + std::to_string(rows) + " column " + std::to_string(c));
          const Variant value = row[c];
          const Database::RowView::Stored stored = row.stored(c);
          using Kind = Database::RowView::Stored::Type;
          switch (stored.type) {
            case Kind::Null: EXPECT_TRUE(value.isNull()); break;
            case Kind::Integer: EXPECT_EQ(value, Variant(static_cast<long long>(stored.integer))); break;
            case Kind::Real: EXPECT_EQ(value, Variant(stored.real)); break;
            case Kind::Text: EXPECT_EQ(value, Variant(std::string(stored.text))); break;
          }
          row.read(c, kept);
          EXPECT_EQ(kept.kind(), value.kind());
          EXPECT_EQ(kept, value);
          EXPECT_EQ(row.shownText(c), value.toTextOrEmpty());
        }
      });
  EXPECT_EQ(rows, 3);
}

// (A file's own: the journal and busy timeout of the embedded engine.)
TEST_F(DatabaseTest, SharedFileSettings) {
  EXPECT_EQ(db_->scalar("PRAGMA journal_mode"), Variant("wal"));
  EXPECT_EQ(db_->scalar("PRAGMA foreign_keys"), Variant(0));
}

// A write that finds another connection's write lock waits for it, and takes
// it once it is free, instead of failing at once.
TEST_F(DatabaseTest, WriteWaitsForAnotherConnectionsLock) {
  db_->createTable("t", {{"ID", Type::Counter}});
  const std::unique_ptr<Database> other = Database::open(file_);
  other->executeScript("BEGIN IMMEDIATE; INSERT INTO t DEFAULT VALUES");
  std::thread holder([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    other->executeScript("COMMIT");
  });
  EXPECT_EQ(errorOf([&] { db_->execute("INSERT INTO t DEFAULT VALUES"); }), 0);
  holder.join();
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM t"), Variant(2));
}

// An exclusive open is refused with 3218 while another connection has the file, and succeeds once it is closed.
TEST_P(DatabaseOnEngine, ExclusiveOpenOnlyWhenUnused) {
  db_->createTable("t", {{"ID", Type::Counter}});
  db_->scalar("SELECT count(*) FROM t");
  EXPECT_EQ(errorOf([&] { openAgain(Database::Mode::Exclusive); }), err::kLocked);
  db_.reset();
  EXPECT_EQ(errorOf([&] { openAgain(Database::Mode::Exclusive); }), 0);
}

// A double-quoted name that is no column is an error, never a text constant.
TEST_P(DatabaseOnEngine, DoubleQuotedUnknownNameFails) {
  db_->createTable("t", {{"ID", Type::Counter}, {"name"}});
  EXPECT_NE(errorOf([&] { db_->scalar("SELECT count(*) FROM t WHERE \"nosuch\" = 'x'"); }), 0);
  EXPECT_NE(errorOf([&] { db_->execute("CREATE INDEX i ON t (\"nosuch\")"); }), 0);
}

// Bound values keep their kinds; Null stays distinct from empty text; ids above 32767 round-trip.
TEST_P(DatabaseOnEngine, BoundValuesRoundTrip) {
  db_->createTable("t", {{"ID", Type::Counter}, {"name"}, {"amount", Type::Double}, {"ref", Type::Integer}});
  db_->execute("INSERT INTO t (ID, name, amount, ref) VALUES (?, ?, ?, ?)", {40000, "", 2.5, Variant::null()});
  db_->execute("INSERT INTO t (name, amount) VALUES (?1, ?2)", {"it's", DateTime{46000.5}});
  EXPECT_EQ(db_->lastInsertId(), 40001);
  EXPECT_EQ(db_->scalar("SELECT name FROM t WHERE ID = ?", {40000}), Variant(""));
  EXPECT_TRUE(db_->scalar("SELECT ref FROM t WHERE ID = ?", {40000}).isNull());
  EXPECT_EQ(db_->scalar("SELECT amount FROM t WHERE name = ?", {"IT'S"}), Variant(46000.5));
  EXPECT_TRUE(db_->scalar("SELECT name FROM t WHERE ID = 1").isNull());
}

// forEachRow hands every row in the query's order, with the dialect's wildcards and bound values.
TEST_P(DatabaseOnEngine, ForEachRowReadsEveryRowInOrder) {
  db_->createTable("t", {{"ID", Type::Counter}, {"name"}});
  db_->execute("INSERT INTO t (name) VALUES ('Cup'), (NULL), ('cupboard'), ('Pan')");
  std::vector<std::string> rows;
  db_->forEachRow("SELECT ID, name FROM t WHERE name LIKE ? ORDER BY ID DESC", {"cup*"},
                  [&](const std::vector<Variant>& row) { rows.push_back(row[0].toText() + row[1].toText()); });
  EXPECT_EQ(rows, (std::vector<std::string>{"3cupboard", "1Cup"}));
  EXPECT_EQ(errorOf([&] { db_->forEachRow("SELECT * FROM nowhere", {}, [](const std::vector<Variant>&) {}); }),
            err::kTableNotFound);
}

// forEachRow hands each row its own values, whatever kind and length the
// row before held in the same column (the values are read into one row's
// storage, row after row).
TEST_F(DatabaseTest, ForEachRowKeepsNoValueOfTheRowBefore) {
  db_->executeScript("CREATE TABLE k (n INTEGER PRIMARY KEY, v)");
  const std::string longText(100, 'x');
  const Variant values[] = {Variant(longText), Variant("ab"),    Variant::null(), Variant(7),
                            Variant(""),       Variant(longText + "y"), Variant(2.5), Variant("cd")};
  for (const Variant& v : values) db_->execute("INSERT INTO k (v) VALUES (?1)", {v});
  std::vector<Variant> read;
  db_->forEachRow("SELECT v FROM k ORDER BY n", {}, [&](const std::vector<Variant>& row) { read.push_back(row[0]); });
  EXPECT_EQ(read, std::vector<Variant>(std::begin(values), std::end(values)));
}

// Failures carry the engine's numbers.
TEST_P(DatabaseOnEngine, ErrorNumbers) {
  db_->createTable("t", {{"ID", Type::Counter}, {"name"}});
  db_->createUniqueIndex("t", "name");
  db_->execute("INSERT INTO t (name) VALUES ('Cup')");
  EXPECT_EQ(errorOf([&] { db_->execute("INSERT INTO t (name) VALUES ('CUP')"); }), err::kDuplicateKey);
  EXPECT_EQ(errorOf([&] { db_->execute("SELECT * FROM nowhere"); }), err::kTableNotFound);
  EXPECT_EQ(errorOf([&] { db_->execute("SELECT nofield FROM t"); }), err::kTooFewParameters);
  EXPECT_EQ(errorOf([&] { db_->execute("SELECT * FROM t WHERE ID = ?"); }), err::kTooFewParameters);
  EXPECT_EQ(errorOf([&] { db_->execute("SELEKT 1"); }), err::kSyntaxError);
  EXPECT_EQ(errorOf([&] { db_->execute("DELETE FROM t; DROP TABLE t"); }), err::kSyntaxError);
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM t; -- rows"), Variant(1));
  EXPECT_EQ(errorOf([&] { db_->createTable("T", {{"x"}}); }), err::kTableExists);
}

// Inside a transaction a failing statement (run, or opened as a record set)
// undoes only itself and raises the number it raises alone; the transaction
// goes on and commits the writes around it.
TEST_P(DatabaseOnEngine, FailingStatementInsideTransactionUndoesOnlyItself) {
  db_->createTable("t", {{"ID", Type::Counter}, {"name"}, {"n", Type::Integer}});
  db_->createUniqueIndex("t", "name");
  db_->execute("INSERT INTO t (name) VALUES ('Cup')");
  const struct {
    const char* sql;
    int number;
  } failures[] = {
      {"INSERT INTO t (name) VALUES ('CUP')", err::kDuplicateKey},
      {"SELECT * FROM nowhere", err::kTableNotFound},
      {"SELECT nofield FROM t", err::kTooFewParameters},
      {"SELEKT 1", err::kSyntaxError},
  };
  Database::Transaction tx(*db_);
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.sql);
    db_->execute("INSERT INTO t (name) VALUES (?)", {std::string("before ") + failure.sql});
    EXPECT_EQ(errorOf([&] { db_->execute(failure.sql); }), failure.number);
    if (std::string_view(failure.sql).starts_with("SELECT")) {
      EXPECT_EQ(errorOf([&] { db_->openRecordset(failure.sql); }), failure.number);
    }
    EXPECT_EQ(db_->execute("UPDATE t SET n = coalesce(n, 0) + 1 WHERE name = ?", {"Cup"}), 1);
  }
  // A number meeting no field, sent again typed, inside the transaction.
  EXPECT_EQ(db_->scalar("SELECT ?1 + n FROM t WHERE name = 'Cup'", {Variant(2)}), Variant(6));
  tx.commit();
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM t WHERE name <> 'Cup'"), Variant(4));
  EXPECT_EQ(db_->scalar("SELECT n FROM t WHERE name = 'Cup'"), Variant(4));
}

// The original dialect's statements run: DELETE with a field list, a left( call.
TEST_P(DatabaseOnEngine, DialectStatements) {
  db_->executeScript("CREATE TABLE t (id INTEGER, name TEXT); INSERT INTO t VALUES (1,'a'), (2,'b');");
  EXPECT_EQ(db_->execute("delete id from t where id = ?", {1}), 1);
  EXPECT_EQ(db_->execute("delete * from t"), 1);
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM t"), Variant(0));
}

// rowid names a table's counter: alone, qualified by an alias, in a subquery and in a temporary table's
// own rowid field.
TEST_P(DatabaseOnEngine, RowidIsTheCounter) {
  db_->createTable("tblItem", {{"ItemID", FieldDef::Type::Counter}, {"Name"}});
  db_->execute("INSERT INTO tblItem (ItemID, Name) VALUES (5, 'a'), (9, 'b'), (7, 'c')");
  EXPECT_EQ(db_->scalar("SELECT Name FROM tblItem WHERE rowid = ?", {9}), Variant("b"));
  EXPECT_EQ(db_->scalar("SELECT i.Name FROM tblItem AS i ORDER BY i.rowid DESC LIMIT 1"), Variant("b"));
  EXPECT_EQ(db_->execute("UPDATE tblItem SET Name = 'z' WHERE rowid = (SELECT min(rowid) FROM tblItem)"), 1);
  EXPECT_EQ(db_->scalar("SELECT group_concat(Name) FROM (SELECT Name FROM tblItem ORDER BY rowid)"), Variant("z,c,b"));
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM tblItem WHERE rowid IN (SELECT value FROM json_each(?))", {"[5,7,8]"}),
            Variant(2));
  // The highest id given stays given when its row goes.
  db_->execute("DELETE FROM tblItem WHERE ItemID = 9");
  db_->execute("INSERT INTO tblItem (Name) VALUES ('d')");
  EXPECT_EQ(db_->lastInsertId(), 10);
}

// Rows in their counter's order, either way, after other terms and with a limit, and a field's Null
// first as on the file; on the server the counter's order (by rowid or by its name) is its key
// index's, with no sort of every row.
TEST_P(DatabaseOnEngine, CounterOrderComesFromTheKey) {
  db_->createTable("tblItem", {{"ItemID", FieldDef::Type::Counter}, {"Name"}, {"Kind"}});
  db_->execute("INSERT INTO tblItem (Name, Kind) VALUES ('a', 'x'), (NULL, 'y'), ('c', 'x'), ('b', NULL)");
  const auto names = [&](const std::string& sql) {
    std::string listed;
    db_->forEachRow(sql, {}, [&](const std::vector<Variant>& row) { listed += row[0].toTextOrEmpty() + ";"; });
    return listed;
  };
  const std::pair<const char*, const char*> cases[] = {
      {"SELECT Name FROM tblItem ORDER BY rowid", "a;;c;b;"},
      {"SELECT Name FROM tblItem ORDER BY tblItem.rowid DESC", "b;c;;a;"},
      {"SELECT i.Name FROM tblItem AS i ORDER BY i.Kind, i.rowid LIMIT 3", "b;a;c;"},
      {"SELECT Name FROM tblItem ORDER BY Name, rowid", ";a;b;c;"},
      {"SELECT Name FROM tblItem ORDER BY rowid + 0 DESC", "b;c;;a;"},
      {"SELECT Name FROM tblItem ORDER BY ItemID", "a;;c;b;"},
      {"SELECT i.Name FROM tblItem AS i WHERE i.ItemID > 1 ORDER BY i.ItemID LIMIT 2", ";c;"},
      // The side an outer join lacks has a Null key, listed first.
      {"SELECT k.Name FROM tblItem AS i LEFT JOIN tblItem AS k ON k.ItemID = i.ItemID + 2 ORDER BY k.ItemID, i.ItemID",
       ";;c;b;"},
  };
  for (const auto& [sql, listed] : cases) EXPECT_EQ(names(sql), listed) << sql;
  if (!onServer()) return;
  detail::ServerConnection& server = *db_->serverConnection();
  server.runNative("SET enable_seqscan = off");
  for (const char* sql : {"SELECT Name FROM tblItem ORDER BY rowid", "SELECT Name FROM tblItem ORDER BY rowid DESC"}) {
    const std::string text = detail::serverDialect(sql, [](const std::string&) { return std::string("itemid"); }).text;
    const detail::ServerRows plan = server.runNative("EXPLAIN " + text);
    std::string shown;
    for (int i = 0; i < plan.rows(); ++i) shown += std::string(plan.text(i, 0)) + "\n";
    EXPECT_EQ(shown.find("Sort"), std::string::npos) << text << "\n" << shown;
  }
  // The key named as a field, as the counter.
  for (const char* sql : {"SELECT Name FROM tblItem ORDER BY ItemID",
                          "SELECT ItemID, Name FROM tblItem WHERE ItemID > 1 ORDER BY ItemID LIMIT 2",
                          "SELECT \"ItemID\", \"Name\" FROM tblItem WHERE \"ItemID\" > 1 ORDER BY \"ItemID\" LIMIT 2"}) {
    const std::string text = server.translated(sql).text;
    const detail::ServerRows plan = server.runNative("EXPLAIN " + text);
    std::string shown;
    for (int i = 0; i < plan.rows(); ++i) shown += std::string(plan.text(i, 0)) + "\n";
    EXPECT_EQ(shown.find("Sort"), std::string::npos) << text << "\n" << shown;
  }
}

// A read of any size in parts gives every row in its order, outside and
// inside a transaction (on a server a part at a time, through a cursor that
// a failing reader leaves closed: the next read goes on).
TEST_P(DatabaseOnEngine, ReadInPartsGivesEveryRowInOrder) {
  db_->createTable("t", {{"ID", Type::Counter}, {"Name"}});
  db_->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 25000) "
               "INSERT INTO t (Name) SELECT 'n' || i FROM n");
  const auto read = [&] {
    std::int64_t rows = 0, last = 0;
    bool ordered = true;
    db_->forEachRowInParts("SELECT ID, Name FROM t ORDER BY ID DESC", [&](const Database::RowView& r) {
      const std::int64_t id = r[0].toInt64();
      ordered = ordered && (rows == 0 || id < last) && r.text(1) == "n" + std::to_string(id);
      last = id;
      ++rows;
    });
    EXPECT_TRUE(ordered);
    return rows;
  };
  EXPECT_EQ(read(), 25000);
  int seen = 0;
  EXPECT_THROW(db_->forEachRowInParts("SELECT ID FROM t ORDER BY ID",
                                      [&](const Database::RowView&) {
                                        if (++seen == 12000) throw std::runtime_error("the reader stops");
                                      }),
               std::runtime_error);
  EXPECT_EQ(read(), 25000);
  Database::Transaction tx(*db_);
  db_->execute("DELETE FROM t WHERE ID > 20000");
  EXPECT_EQ(read(), 20000);
  tx.commit();
}

// A read of one table without an order of its own lists its rows by the table's counter on both
// engines, also after a row was changed (which the server moves to its end); other reads keep theirs.
TEST_P(DatabaseOnEngine, ListsComeInTheTablesOrder) {
  db_->createTable("tblEmp", {{"EmpID", FieldDef::Type::Counter}, {"Employee"}, {"Pay", FieldDef::Type::Double}});
  db_->execute("INSERT INTO tblEmp (Employee, Pay) VALUES ('Ann Lee', 10), ('Bo Ray', 12), ('Cy Tan', 11)");
  db_->execute("UPDATE tblEmp SET Pay = 13 WHERE Employee = 'Ann Lee'");
  db_->execute("CREATE VIEW vEmp AS SELECT Employee, Pay FROM tblEmp WHERE Pay > 10 ORDER BY Pay");
  const auto names = [&](const std::string& sql, const Params& params = {}) {
    std::string listed;
    db_->forEachRow(sql, params, [&](const std::vector<Variant>& row) { listed += row[0].toTextOrEmpty() + ";"; });
    return listed;
  };
  const std::pair<const char*, const char*> cases[] = {
      {"SELECT Employee FROM tblEmp", "Ann Lee;Bo Ray;Cy Tan;"},
      {"SELECT e.Employee FROM tblEmp AS e WHERE e.Pay > 10", "Ann Lee;Bo Ray;Cy Tan;"},
      {"SELECT Employee FROM tblEmp WHERE Pay >= ?1 OR Employee LIKE 'B*'", "Ann Lee;Bo Ray;Cy Tan;"},
      {"SELECT Employee FROM tblEmp ORDER BY Pay", "Cy Tan;Bo Ray;Ann Lee;"},
      {"SELECT Employee FROM tblEmp ORDER BY Pay LIMIT 1", "Cy Tan;"},
      {"SELECT count(*) FROM tblEmp", "3;"},
      {"SELECT Employee FROM vEmp ORDER BY Employee", "Ann Lee;Bo Ray;Cy Tan;"},
      {"SELECT Employee FROM vEmp", "Cy Tan;Bo Ray;Ann Lee;"},  // the view's own order
  };
  for (const auto& [sql, listed] : cases)
    EXPECT_EQ(names(sql, std::string(sql).find("?1") == std::string::npos ? Params{} : Params{Variant(0)}), listed)
        << sql;
  // A view keeps working (it has no counter to order by).
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM vEmp"), Variant(3));
  EXPECT_EQ(names("SELECT Employee FROM vEmp").size(), std::string("Ann Lee;Bo Ray;Cy Tan;").size());
}

// Only the outermost commit writes; a failing nested step rolls everything back.
TEST_P(DatabaseOnEngine, NestedTransactions) {
  db_->executeScript("CREATE TABLE t (n INTEGER)");
  {
    Database::Transaction outer(*db_);
    db_->execute("INSERT INTO t VALUES (1)");
    {
      Database::Transaction inner(*db_);
      db_->execute("INSERT INTO t VALUES (2)");
      inner.commit();
    }
    outer.commit();
  }
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM t"), Variant(2));
  Database::Transaction outer(*db_);
  db_->execute("INSERT INTO t VALUES (3)");
  { Database::Transaction inner(*db_); }  // left without commit
  EXPECT_EQ(errorOf([&] { outer.commit(); }), err::kReservedError);
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM t"), Variant(2));
}

// A multi-step write that fails half-way leaves nothing behind.
TEST_P(DatabaseOnEngine, FailingMultiStepWriteRollsBack) {
  db_->createTable("t", {{"ID", Type::Counter}, {"name"}});
  db_->createUniqueIndex("t", "name");
  db_->execute("INSERT INTO t (name) VALUES ('a')");
  auto write = [&] {
    Database::Transaction tx(*db_);
    db_->execute("UPDATE t SET name = 'z'");
    db_->execute("INSERT INTO t (name) VALUES ('Z')");  // duplicate
    tx.commit();
  };
  EXPECT_EQ(errorOf(write), err::kDuplicateKey);
  EXPECT_EQ(db_->scalar("SELECT group_concat(name) FROM t"), Variant("a"));
}

// Two connections to one file see each other's commits, not uncommitted writes.
TEST_P(DatabaseOnEngine, TwoConnectionsShareTheFile) {
  db_->executeScript("CREATE TABLE t (n INTEGER)");
  auto other = openAgain();
  other->execute("INSERT INTO t VALUES (1)");
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM t"), Variant(1));
  Database::Transaction tx(*db_);
  db_->execute("INSERT INTO t VALUES (2)");
  EXPECT_EQ(other->scalar("SELECT count(*) FROM t"), Variant(1));
  tx.commit();
  EXPECT_EQ(other->scalar("SELECT count(*) FROM t"), Variant(2));
}

// Reads in a read scope see one snapshot: another terminal's commit shows
// after the scope. A write or a transaction inside it ends the snapshot
// first and works on the newest data.
TEST_F(DatabaseTest, ReadScopeHoldsOneSnapshotUntilAWrite) {
  db_->executeScript("CREATE TABLE t (n INTEGER)");
  auto other = Database::open(file_);
  {
    const Database::ReadScope scope(*db_);
    EXPECT_EQ(db_->scalar("SELECT count(*) FROM t"), Variant(0));
    other->execute("INSERT INTO t VALUES (1)");
    EXPECT_EQ(db_->scalar("SELECT count(*) FROM t"), Variant(0));
    const Database::ReadScope inner(*db_);
  }
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM t"), Variant(1));
  {
    const Database::ReadScope scope(*db_);
    EXPECT_EQ(db_->scalar("SELECT count(*) FROM t"), Variant(1));
    other->execute("INSERT INTO t VALUES (2)");
    db_->execute("INSERT INTO t VALUES (3)");
    EXPECT_EQ(db_->scalar("SELECT count(*) FROM t"), Variant(3));
    other->execute("INSERT INTO t VALUES (4)");
    Database::Transaction tx(*db_);
    db_->execute("INSERT INTO t VALUES (5)");
    tx.commit();
  }
  EXPECT_EQ(other->scalar("SELECT count(*) FROM t"), Variant(5));
  EXPECT_FALSE(db_->inTransaction());
}

// The change counts move with another terminal's commit and with this connection's own write; on
// a file they stay equal while nobody writes (a server's also move with its other databases).
TEST_P(DatabaseOnEngine, ChangeCountsMoveWithWrites) {
  db_->executeScript("CREATE TABLE t (n INTEGER)");
  auto other = openAgain();
  const Database::ChangeCounts first = db_->changeCounts();
  db_->scalar("SELECT count(*) FROM t");
  if (!onServer()) {
    EXPECT_EQ(db_->changeCounts(), first);
  }
  other->execute("INSERT INTO t VALUES (1)");
  const Database::ChangeCounts second = db_->changeCounts();
  EXPECT_NE(second, first);
  db_->execute("UPDATE t SET n = 2");
  EXPECT_NE(db_->changeCounts(), second);
  db_->endReads();
}

// A file's connection counts its own row changes by table, in any letter
// case; another connection's go uncounted, and rows the engine changes
// without telling their table (a table emptied whole) leave the count
// unknown.
TEST_F(DatabaseTest, OwnChangesAreCountedByTable) {
  db_->executeScript("CREATE TABLE a (id INTEGER PRIMARY KEY, n INTEGER); CREATE TABLE b (n INTEGER)");
  const std::vector<std::string> a{"A"}, both{"a", "B"};
  EXPECT_EQ(db_->ownChangesTo(a), 0);
  db_->execute("INSERT INTO a (id, n) VALUES (1, 1), (2, 2)");
  db_->execute("INSERT INTO b VALUES (3), (4)");
  db_->execute("UPDATE b SET n = 5 WHERE n = 3");
  auto other = Database::open(file_);
  other->execute("INSERT INTO a (id, n) VALUES (3, 3)");
  EXPECT_EQ(db_->ownChangesTo(a), 2);
  EXPECT_EQ(db_->ownChangesTo(both), 5);
  db_->execute("DELETE FROM b WHERE n = 4");
  EXPECT_EQ(db_->ownChangesTo(both), 6);
  db_->execute("DELETE FROM b");
  EXPECT_EQ(db_->ownChangesTo(a), std::nullopt);
}

// A query run again after another terminal changed its table's fields reads
// the table as it now is, alone and inside a transaction; a statement that
// failed once runs again with the same number and then succeeds.
TEST_P(DatabaseOnEngine, RunsAgainAfterAnotherTerminalChangesTheTable) {
  db_->createTable("t", {{"ID", Type::Counter}, {"name"}});
  db_->createUniqueIndex("t", "name");
  auto other = openAgain();
  auto columns = [&] {
    int n = 0;
    db_->forEachRowView("SELECT * FROM t WHERE ID >= ?1 ORDER BY ID", {Variant(0)},
                        [&](const Database::RowView& row) { n = row.columns(); });
    return n;
  };
  auto add = [&](const std::string& name) { return errorOf([&] { db_->execute("INSERT INTO t (name) VALUES (?)", {name}); }); };
  EXPECT_EQ(add("a"), 0);
  for (int run = 0; run < 3; ++run) EXPECT_EQ(columns(), 2);
  other->addField("t", {"price", Type::Integer});
  EXPECT_EQ(columns(), 3);
  EXPECT_EQ(columns(), 3);
  {
    Database::Transaction tx(*db_);
    EXPECT_EQ(add("b"), 0);
    EXPECT_EQ(add("b"), err::kDuplicateKey);
    EXPECT_EQ(add("c"), 0);
    tx.commit();
  }
  other->addField("t", {"cost", Type::Integer});
  {
    Database::Transaction tx(*db_);
    EXPECT_EQ(columns(), 4);
    EXPECT_EQ(add("B"), err::kDuplicateKey);
    EXPECT_EQ(add("d"), 0);
    tx.commit();
  }
  EXPECT_EQ(db_->scalar("SELECT group_concat(name) FROM t"), Variant("a,b,c,d"));
}

// (A server's own.) A statement run again is kept prepared on the
// connection, a one-off is not, and only so many are kept, beside the
// transactions' own statements (BEGIN, COMMIT, the write lock ...) prepared
// from the session's start. A lookup of a batch's many values is planned
// for its values at each run: a plan kept from runs on a small table reads
// all of it, comparing each row with every value, once an import has grown it.
TEST_P(DatabaseOnEngine, StatementsRunAgainAreKeptPrepared) {
  if (!onServer()) GTEST_SKIP() << "the file keeps no statements on a server";
  db_->executeScript("CREATE TABLE t (n INTEGER)");
  auto kept = [&](const std::string& text) {
    return db_->scalar("SELECT count(*) FROM pg_prepared_statements WHERE strpos(statement, ?1) > 0", {text});
  };
  db_->scalar("SELECT n FROM t WHERE n = 1");
  for (int run = 0; run < 3; ++run) db_->scalar("SELECT n FROM t WHERE n = ?1", {Variant(run)});
  EXPECT_EQ(kept("FROM t WHERE n = 1"), Variant(0));
  EXPECT_EQ(kept("FROM t WHERE n = $1"), Variant(1));
  Params batch;
  std::string marks = "?";
  for (int k = 0; k < 512; ++k) {
    batch.emplace_back(k);
    if (k > 0) marks += ", ?";
  }
  for (int run = 0; run < 3; ++run) db_->scalar("SELECT count(*) FROM t WHERE n IN (" + marks + ")", batch);
  EXPECT_EQ(kept("FROM t WHERE n IN ($1, $2"), Variant(0));
  for (int k = 0; k < 400; ++k)
    for (int run = 0; run < 2; ++run) db_->scalar("SELECT n + " + std::to_string(k) + " FROM t");
  const std::int64_t all =
      db_->scalar("SELECT count(*) FROM pg_prepared_statements WHERE substr(name, 1, 4) <> 'kv_f'").asInteger();
  EXPECT_GT(all, 100);
  EXPECT_LE(all, 310);
  EXPECT_EQ(kept("COMMIT"), Variant(1));
  EXPECT_EQ(kept("LOCK TABLE kv_meta.write_turn IN EXCLUSIVE MODE"), Variant(1));
}

// (A server's own.) A statement after each insert finding the row by its
// id, kept prepared from when the table was empty, still finds it by the
// index once the insert's transaction has grown the table: a plan kept from
// the empty table would read all of it every time, a long restore's time
// growing with its square.
TEST_P(DatabaseOnEngine, KeptStatementOfATableItsTransactionGrowsTakesTheIndex) {
  if (!onServer()) GTEST_SKIP() << "the file plans each statement as it runs";
  db_->createTable("t", {{"ID", Type::Counter}, {"Kept", Type::Integer}});
  db_->execute("INSERT INTO t (Kept) VALUES (0)");
  db_->execute("DELETE FROM t");
  openAgain()->executeScript("VACUUM ANALYZE t");  // no page left, the table known to be empty
  constexpr int kRows = 4'000;
  Database::Transaction tx(*db_);
  for (int k = 0; k < kRows; ++k) {
    db_->execute("INSERT INTO t (Kept) VALUES (?)", {Variant(k)});
    db_->execute("UPDATE t SET Kept = Kept + 1 WHERE ID = (SELECT last_insert_rowid())");
  }
  EXPECT_EQ(db_->scalar("SELECT sum(Kept) FROM t").asInteger(), std::int64_t{kRows} * (kRows + 1) / 2);
  // Each update reading the whole table comes to 4,000 x 4,001 / 2 rows, 8 million.
  const std::int64_t read =
      db_->scalar("SELECT coalesce(seq_tup_read, 0) FROM pg_stat_xact_user_tables WHERE relname = 't'").asInteger();
  EXPECT_LT(read, 1'000'000);
  tx.commit();
}

// (A server's own.) The same while the server's vacuum comes in the middle
// of the transaction: it would count none of the rows a transaction under
// way added, and say the table is empty. The table is analyzed in the
// transaction at each doubling of the rows it wrote, which keeps that vacuum
// off it, so the plans made again know it as it stands.
TEST_P(DatabaseOnEngine, TableVacuumedWhileItsTransactionGrowsIsKnownAsItStands) {
  if (!onServer()) GTEST_SKIP() << "the file plans each statement as it runs";
  db_->createTable("t", {{"ID", Type::Counter}, {"Name"}, {"Kept", Type::Integer}});
  db_->execute("INSERT INTO t (Kept) VALUES (0)");
  db_->execute("DELETE FROM t");
  openAgain()->executeScript("VACUUM ANALYZE t");
  constexpr int kRows = 3'000;
  Database::Transaction tx(*db_);
  for (int k = 0; k < kRows; ++k) {
    db_->execute("INSERT INTO t (Name, Kept) VALUES (?, ?)", {Variant("n" + std::to_string(k)), Variant(k)});
    db_->execute("UPDATE t SET Kept = Kept + 1 WHERE ID = (SELECT last_insert_rowid())");
    if (k == 1'500) openAgain()->executeScript("VACUUM (SKIP_LOCKED) t");  // as the server's own vacuum runs
  }
  EXPECT_GT(db_->scalar("SELECT reltuples FROM pg_class WHERE relname = 't'").toDouble(), 1'500);
  EXPECT_EQ(db_->scalar("SELECT sum(Kept) FROM t").asInteger(), std::int64_t{kRows} * (kRows + 1) / 2);
  tx.commit();
}

// A kept statement comparing a whole-number field under the case-blind
// collation still runs after the table's statistics changed (on a server the
// plan is made again then, by an ANALYZE the server's autovacuum runs too).
TEST_P(DatabaseOnEngine, NumberComparedCaseBlindRunsAfterTheStatisticsChanged) {
  db_->createTable("t", {{"ID", Type::Counter}, {"EmpID", Type::Integer}});
  db_->execute("INSERT INTO t (EmpID) VALUES (40000)");
  auto find = [&](std::int64_t id) {
    return db_->scalar("SELECT count(*) FROM t WHERE EmpID = ? COLLATE NOCASE", {Variant(id)});
  };
  auto finds = [&](std::int64_t id) {
    auto rs = db_->openRecordset("SELECT * FROM t WHERE EmpID = ? COLLATE NOCASE", {Variant(id)});
    return !rs->eof();
  };
  for (int run = 0; run < 3; ++run) {
    EXPECT_EQ(find(40000), Variant(1));
    EXPECT_TRUE(finds(40000));
  }
  openAgain()->executeScript(onServer() ? "ANALYZE t" : "ANALYZE");
  EXPECT_EQ(find(40000), Variant(1));
  EXPECT_TRUE(finds(40000));
  Database::Transaction tx(*db_);
  EXPECT_EQ(find(5), Variant(0));
  tx.commit();
}

// A terminal writing while another holds the write lock waits for it instead of failing.
TEST_P(DatabaseOnEngine, WriterWaitsForOtherTerminal) {
  db_->executeScript("CREATE TABLE t (n INTEGER)");
  auto other = openAgain();
  std::optional<Database::Transaction> tx(std::in_place, *db_);
  db_->execute("INSERT INTO t VALUES (1)");
  int failure = -1;
  std::thread writer([&] { failure = errorOf([&] { other->execute("INSERT INTO t VALUES (2)"); }); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the writer is now waiting
  tx->commit();
  writer.join();
  EXPECT_EQ(failure, 0);
  EXPECT_EQ(db_->scalar("SELECT group_concat(n) FROM t"), Variant("1,2"));
}

// Terminals in separate processes numbering tickets at once, each number the
// highest so far plus one inside a transaction: every number is given once and
// no terminal fails.
TEST_P(DatabaseOnEngine, ConcurrentNumberingInSeparateProcesses) {
  db_->createTable("tblreceipt", {{"ID", Type::Counter}, {"Invoice", Type::Integer}});
  db_->createUniqueIndex("tblreceipt", "Invoice");
  constexpr int kTerminals = 4, kTickets = 25;
  std::vector<pid_t> terminals;
  for (int t = 0; t < kTerminals; ++t) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid > 0) {
      terminals.push_back(pid);
      continue;
    }
    int failed = 0;
    try {
      auto db = openAgain();
      for (int i = 0; i < kTickets; ++i) {
        Database::Transaction tx(*db);
        const Variant top = db->scalar("SELECT max(Invoice) FROM tblreceipt");
        db->execute("INSERT INTO tblreceipt (Invoice) VALUES (?)", {top.isNull() ? 1 : top.toInt64() + 1});
        tx.commit();
      }
    } catch (...) {
      failed = 1;
    }
    ::_exit(failed);
  }
  for (pid_t pid : terminals) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM tblreceipt"), Variant(kTerminals * kTickets));
  EXPECT_EQ(db_->scalar("SELECT max(Invoice) FROM tblreceipt"), Variant(kTerminals * kTickets));
}

// A server address never carries the password (it is refused unread and
// unshown); an unreachable server is reported with its address and the
// server's text.
TEST(ServerAddress, PasswordRefusedAndUnreachableServerNamed) {
  try {
    Database::open("postgresql://kelvaro:secret@localhost/shop");
    ADD_FAILURE() << "opened";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::kConnectionFailed);
    EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
  }
  const std::string address = "postgresql:///shop?host=/nonexistent-kelvaro-folder&user=kelvaro";
  try {
    Database::open(address);
    ADD_FAILURE() << "opened";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::kConnectionFailed);
    EXPECT_NE(std::string(e.what()).find(address), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("nonexistent-kelvaro-folder/.s.PGSQL"), std::string::npos) << e.what();
  }
}

// Table and field names match without regard to case; a missing table is error 3265.
TEST_P(DatabaseOnEngine, SchemaLookups) {
  db_->createTable("tblCashdrawer", {{"ID", Type::Counter}, {"Code", Type::Text, 50}});
  db_->createView("sqlDrawer", "SELECT Code FROM tblcashdrawer");
  EXPECT_TRUE(db_->tableExists("TBLCASHDRAWER"));
  EXPECT_FALSE(db_->tableExists("sqlDrawer"));
  EXPECT_TRUE(db_->viewExists("SQLDRAWER"));
  EXPECT_TRUE(db_->fieldExists("tblcashdrawer", "code"));
  EXPECT_FALSE(db_->fieldExists("tblcashdrawer", "codes"));
  EXPECT_EQ(db_->fieldNames("TblCashDrawer"), (std::vector<std::string>{"ID", "Code"}));
  EXPECT_EQ(errorOf([&] { db_->fieldNames("tblNone"); }), err::kItemNotFound);
}

// Text fields compare without regard to case; the counter counts on and never reuses an id.
TEST_P(DatabaseOnEngine, CreatedTableRules) {
  db_->createTable("t", {{"ID", Type::Counter}, {"name"}, {"qty", Type::Double, 0, 0}});
  db_->execute("INSERT INTO t (name) VALUES ('Cheese'), ('cheese'), ('Ham')");
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM t WHERE name = 'CHEESE'"), Variant(2));
  EXPECT_EQ(db_->scalar("SELECT qty FROM t WHERE ID = 1"), Variant(0.0));
  db_->execute("DELETE FROM t WHERE ID = 3");
  db_->execute("INSERT INTO t (name) VALUES ('Egg')");
  EXPECT_EQ(db_->lastInsertId(), 4);
}

// An added field is Null in existing rows and takes its default in rows added later.
TEST_P(DatabaseOnEngine, AddFieldLeavesExistingRowsEmpty) {
  db_->createTable("t", {{"ID", Type::Counter}, {"name"}});
  db_->execute("INSERT INTO t (name) VALUES ('old')");
  db_->addField("t", {"Tax", Type::Double, 0, 0.0});
  db_->addField("t", {"Flag", Type::Text, 50, "No"});
  db_->execute("INSERT INTO t (name) VALUES ('new')");
  EXPECT_TRUE(db_->scalar("SELECT Tax FROM t WHERE name = 'old'").isNull());
  EXPECT_TRUE(db_->scalar("SELECT Flag FROM t WHERE name = 'old'").isNull());
  EXPECT_EQ(db_->scalar("SELECT Tax FROM t WHERE name = 'new'"), Variant(0.0));
  EXPECT_EQ(db_->scalar("SELECT Flag FROM t WHERE name = 'new'"), Variant("No"));
}

}  // namespace
}  // namespace kelvaro

namespace kelvaro {
namespace {

// Text compares without regard to case in every script, also where an expression stands for the
// field, in =, <>, IN, LIKE and ORDER BY; & joins text.
TEST_P(DatabaseOnEngine, TextComparesWithoutCase) {
  db_->createTable("tblcustomers", {{"ID", FieldDef::Type::Counter}, {"Name"}});
  db_->execute("INSERT INTO tblcustomers (Name) VALUES ('Bob '), ('Émile'), ('alice'), ('ÖSTER')");
  db_->createUniqueIndex("tblcustomers", "Name");
  const std::pair<const char*, const char*> cases[] = {
      {"SELECT count(*) FROM tblcustomers WHERE Name = 'bob '", "1"},
      {"SELECT count(*) FROM tblcustomers WHERE trim(Name) = 'BOB'", "1"},
      {"SELECT count(*) FROM tblcustomers WHERE 'bob' = trim(Name)", "1"},
      {"SELECT count(*) FROM tblcustomers WHERE Name = 'émile'", "1"},
      {"SELECT count(*) FROM tblcustomers WHERE Name IN ('ÉMILE', 'öster')", "2"},
      {"SELECT count(*) FROM tblcustomers WHERE Name <> 'ALICE'", "3"},
      {"SELECT count(*) FROM tblcustomers WHERE Name LIKE 'é*'", "1"},
      {"SELECT count(*) FROM tblcustomers WHERE lcase(Name) IN ('öster')", "1"},
      {"SELECT group_concat(Name, ',') FROM (SELECT Name FROM tblcustomers ORDER BY Name)", "alice,Bob ,Émile,ÖSTER"},
      {"SELECT 'Mr ' & trim(Name) & '!' FROM tblcustomers WHERE ID = 1", "Mr Bob!"},
  };
  for (const auto& [sql, expected] : cases) EXPECT_EQ(db_->scalar(sql).toTextOrEmpty(), expected) << sql;
  EXPECT_TRUE(db_->integrityCheck());
  EXPECT_EQ(errorOf([&] { db_->execute("INSERT INTO tblcustomers (Name) VALUES ('émile')"); }), 3022);
}

}  // namespace
}  // namespace kelvaro
