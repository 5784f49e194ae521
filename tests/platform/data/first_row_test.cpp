// FirstRow: the first row of a query with its column names.
#include "platform/data/first_row.h"

#include "database_fixture.h"

namespace kelvaro::testing {
namespace {

class FirstRowTest : public DatabaseTest {
 protected:
  void SetUp() override {
    db_->executeScript("CREATE TABLE tblstatus (id INTEGER PRIMARY KEY, currency TEXT, week REAL);"
                       "INSERT INTO tblstatus VALUES (7, '$', 40), (3, NULL, 35.5);");
  }
};

// Fields by name in any letter case, with the engine's values; the order of the query holds.
TEST_F(FirstRowTest, ReadsTheFirstRow) {
  const auto row = FirstRow(*db_, "SELECT * FROM tblstatus ORDER BY rowid LIMIT 1");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->field("CURRENCY"), Variant::null());
  EXPECT_EQ(row->field("week"), Variant(35.5));
  EXPECT_EQ(row->names(), (std::vector<std::string>{"id", "currency", "week"}));
}

// No row gives nothing; an unknown field raises 3265; a bad query raises as execute() does.
TEST_F(FirstRowTest, NoRowAndUnknownField) {
  EXPECT_FALSE(FirstRow(*db_, "SELECT * FROM tblstatus WHERE id = ?", {99}));
  const auto row = FirstRow(*db_, "SELECT currency FROM tblstatus WHERE id = ?", {7});
  EXPECT_EQ(errorOf([&] { row->field("week"); }), 3265);
  EXPECT_EQ(errorOf([&] { FirstRow(*db_, "SELECT [nothing] FROM tblstatus"); }), 3061);
}

// Fields looked up once in a row's columns: by name in any letter case, a
// name given twice and a column name met twice taking the first column; a
// name the row lacks raises 3265 as a field does.
TEST_F(FirstRowTest, FieldColumnsOfARow) {
  std::vector<int> columns;
  db_->forEachRowView("SELECT id, Currency, week, week * 2 AS Week FROM tblstatus WHERE id = 7", {},
                      [&](const Database::RowView& row) {
                        columns = FieldColumns{"WEEK", "currency", "ID", "week"}.of(row);
                        EXPECT_EQ(errorOf([&] { FieldColumns{"id", "slices"}.of(row); }), 3265);
                      });
  EXPECT_EQ(columns, (std::vector<int>{2, 1, 0, 2}));
}

// One set of fields asked of the rows of several queries in turn: each row's
// own columns, the same layout again, names differing only in case, and a
// row without one of the fields raising after rows that had them.
TEST_F(FirstRowTest, FieldColumnsOfRowsOfSeveralQueries) {
  const FieldColumns fields{"week", "id"};
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"SELECT id, week FROM tblstatus", {1, 0}},
      {"SELECT week, currency, id FROM tblstatus", {0, 2}},
      {"SELECT id, week FROM tblstatus", {1, 0}},
      {"SELECT currency, ID, WEEK FROM tblstatus", {2, 1}},
      {"SELECT currency, id, week FROM tblstatus", {2, 1}},
      {"SELECT currency, week, id FROM tblstatus", {1, 2}},
  };
  for (const auto& [sql, expected] : cases)
    db_->forEachRowView(sql, {}, [&](const Database::RowView& row) { EXPECT_EQ(fields.of(row), expected) << sql; });
  db_->forEachRowView("SELECT currency, week FROM tblstatus", {}, [&](const Database::RowView& row) {
    EXPECT_EQ(errorOf([&] { fields.of(row); }), 3265);
  });
  db_->forEachRowView("SELECT id, week FROM tblstatus", {},
                      [&](const Database::RowView& row) { EXPECT_EQ(fields.of(row), (std::vector<int>{1, 0})); });
}

class FirstRowsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (IsSkipped()) return;
    db_->executeScript("CREATE TABLE tblstatus (id INTEGER PRIMARY KEY, currency TEXT, week REAL);"
                       "INSERT INTO tblstatus VALUES (7, '$', 40), (3, NULL, 35.5);"
                       "CREATE TABLE tblpizza (id INTEGER PRIMARY KEY, size TEXT);");
  }
  // Each query's first row as FirstRow reads it alone: its names and values.
  void expectAsOneByOne(const std::vector<std::string>& sqls) {
    const std::vector<std::optional<QueryRow>> rows = FirstRows(*db_, sqls);
    ASSERT_EQ(rows.size(), sqls.size());
    for (std::size_t i = 0; i < sqls.size(); ++i) {
      const std::optional<QueryRow> alone = FirstRow(*db_, sqls[i]);
      ASSERT_EQ(rows[i].has_value(), alone.has_value()) << sqls[i];
      if (!alone) continue;
      EXPECT_EQ(rows[i]->names(), alone->names()) << sqls[i];
      for (const std::string& name : alone->names()) EXPECT_EQ(rows[i]->field(name), alone->field(name)) << sqls[i];
    }
  }
};

// Read together, each query gives what it gives alone: a row, or none; again
// (kept prepared on a server), inside a transaction, and after another
// terminal changed a table's fields.
TEST_P(FirstRowsTest, EachAsReadAlone) {
  const std::vector<std::string> sqls = {"SELECT currency, week FROM tblstatus ORDER BY rowid LIMIT 1",
                                         "SELECT * FROM tblpizza ORDER BY rowid LIMIT 1",
                                         "SELECT week FROM tblstatus WHERE id = 7"};
  for (int round = 0; round < 2; ++round) expectAsOneByOne(sqls);
  const std::vector<std::optional<QueryRow>> rows = FirstRows(*db_, sqls);
  EXPECT_EQ(rows[0]->field("week"), Variant(35.5));
  EXPECT_FALSE(rows[1]);
  {
    Database::Transaction t(*db_);
    db_->execute("INSERT INTO tblpizza (size) VALUES ('Large')");
    expectAsOneByOne(sqls);
    t.commit();
  }
  openAgain()->executeScript("ALTER TABLE tblpizza ADD COLUMN slices REAL");
  expectAsOneByOne(sqls);
  EXPECT_EQ(FirstRows(*db_, sqls)[1]->names(), (std::vector<std::string>{"id", "size", "slices"}));
}

// A query that fails raises its own error, as alone; the others read on.
TEST_P(FirstRowsTest, FailureRaisesAsAlone) {
  const std::vector<std::string> sqls = {"SELECT currency FROM tblstatus", "SELECT [nothing] FROM tblstatus"};
  EXPECT_EQ(errorOf([&] { FirstRows(*db_, sqls); }), 3061);
  EXPECT_EQ(errorOf([&] { FirstRows(*db_, std::vector<std::string>{"SELECT * FROM tblmissing"}); }), 3078);
  expectAsOneByOne({"SELECT currency FROM tblstatus ORDER BY rowid LIMIT 1"});
}

KELVARO_ON_BOTH_ENGINES(FirstRowsTest);

}  // namespace
}  // namespace kelvaro::testing
