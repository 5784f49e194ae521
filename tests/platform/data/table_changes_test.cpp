// Database::tableChanges: equal counts mean that none of the named tables
// changed, whichever terminal wrote.
#include "database_fixture.h"

namespace kelvaro::testing {
namespace {

class TableChangesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (IsSkipped()) return;
    db_->executeScript("CREATE TABLE tblunits (id INTEGER PRIMARY KEY, unit TEXT);"
                       "CREATE TABLE tblother (id INTEGER PRIMARY KEY, x TEXT);");
    other_ = openAgain();
  }
  Database::ChangeCounts counts() {
    const std::optional<Database::ChangeCounts> c = db_->tableChanges(kTables);
    EXPECT_TRUE(c);
    return c.value_or(Database::ChangeCounts{});
  }
  const std::vector<std::string> kTables{"tblUnits"};
  std::unique_ptr<Database> other_;
};

TEST_P(TableChangesTest, AnotherTerminalsWriteMovesTheCount) {
  const Database::ChangeCounts before = counts();
  nextOperation();
  EXPECT_EQ(counts(), before);
  other_->execute("INSERT INTO tblunits (unit) VALUES ('Cup')");
  nextOperation();
  const Database::ChangeCounts inserted = counts();
  EXPECT_NE(inserted, before);
  {
    Database::Transaction t(*other_);
    other_->execute("UPDATE tblunits SET unit = 'Cups'");
    nextOperation();
    EXPECT_EQ(counts(), inserted) << "not before the commit";
    t.commit();
  }
  nextOperation();
  const Database::ChangeCounts updated = counts();
  EXPECT_NE(updated, inserted);
  other_->execute("DELETE FROM tblunits");
  nextOperation();
  EXPECT_NE(counts(), updated);
  // This connection's own write moves it too.
  const Database::ChangeCounts deleted = counts();
  db_->execute("INSERT INTO tblunits (unit) VALUES ('Pint')");
  EXPECT_NE(counts(), deleted);
}

// On a server only the named tables count: another table's write and a
// write rolled back leave the count; a table another terminal made again
// (with the database to itself) is counted on from a new connection.
TEST_P(TableChangesTest, OnAServerOnlyTheNamedTablesCount) {
  if (!onServer()) GTEST_SKIP() << "a file counts every change";
  const Database::ChangeCounts before = counts();
  other_->execute("INSERT INTO tblother (x) VALUES ('a')");
  {
    Database::Transaction t(*other_);
    other_->execute("INSERT INTO tblunits (unit) VALUES ('Cup')");
  }
  nextOperation();
  EXPECT_EQ(counts(), before);
  db_.reset();
  other_->executeScript("DROP TABLE tblunits; CREATE TABLE tblunits (id INTEGER PRIMARY KEY, unit TEXT);");
  db_ = openAgain();
  const Database::ChangeCounts remade = counts();
  other_->execute("INSERT INTO tblunits (unit) VALUES ('Cup')");
  nextOperation();
  EXPECT_NE(counts(), remade);
  // Inside a transaction the count is read as well.
  Database::Transaction t(*db_);
  EXPECT_TRUE(db_->tableChanges(kTables));
}

KELVARO_ON_BOTH_ENGINES(TableChangesTest);

}  // namespace
}  // namespace kelvaro::testing
