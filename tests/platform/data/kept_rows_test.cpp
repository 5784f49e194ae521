// KeptFirstRow: a row kept by a terminal is read again once another
// terminal changed its table, at the terminal's next operation.
#include "platform/data/kept_rows.h"

#include "database_fixture.h"
#include "platform/data/queued_write.h"

namespace kelvaro::testing {
namespace {

class KeptRowsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (IsSkipped()) return;
    db_->executeScript("CREATE TABLE tblkept (id INTEGER PRIMARY KEY, name TEXT)");
    db_->execute("INSERT INTO tblkept (name) VALUES ('Soup'), ('Bread')");
    other_ = openAgain();
  }
  std::string name(std::int64_t id) {
    const std::optional<QueryRow> row = KeptFirstRow(*db_, "tblkept", "SELECT name FROM tblkept WHERE id = ?1", {Variant(id)});
    return row ? row->field("name").toTextOrEmpty() : "(none)";
  }
  std::unique_ptr<Database> other_;
};

TEST_P(KeptRowsTest, AnotherTerminalsChangeIsReadAtTheNextOperation) {
  EXPECT_EQ(name(1), "Soup");
  EXPECT_EQ(name(2), "Bread");
  other_->execute("UPDATE tblkept SET name = 'Stew' WHERE id = 1");
  nextOperation();
  EXPECT_EQ(name(1), "Stew");
  other_->execute("DELETE FROM tblkept WHERE id = 2");
  nextOperation();
  EXPECT_EQ(name(2), "(none)");
  // The terminal's own write is read at once.
  db_->execute("UPDATE tblkept SET name = 'Broth' WHERE id = 1");
  EXPECT_EQ(name(1), "Broth");
}

// A row read ahead (Prefetch) is kept under the count its table had when it
// was taken: another terminal's change after it is read at the next
// operation.
TEST_P(KeptRowsTest, ARowReadAheadIsNotKeptWithoutItsCounter) {
  Prefetch(*db_, "SELECT name FROM tblkept WHERE id = ?1", {Variant(1)});
  db_->scalar("SELECT count(*) FROM tblkept");  // the exchange it goes with
  EXPECT_EQ(name(1), "Soup");
  other_->execute("UPDATE tblkept SET name = 'Stew' WHERE id = 1");
  nextOperation();
  EXPECT_EQ(name(1), "Stew");
  other_->execute("UPDATE tblkept SET name = 'Broth' WHERE id = 1");
  nextOperation();
  EXPECT_EQ(name(1), "Broth");
}

KELVARO_ON_BOTH_ENGINES(KeptRowsTest);

}  // namespace
}  // namespace kelvaro::testing
