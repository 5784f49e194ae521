// Recordset over a table in table order: its keys come page by page, so these
// tests use more rows than a page holds, and check every move against the
// same rows listed in one go (a set with its own ORDER BY).
#include "database_fixture.h"
#include "platform/data/data_errors.h"
#include "platform/data/recordset.h"

namespace kelvaro {
namespace {

using Type = FieldDef::Type;

// 1,000 ticket lines with gaps in their ids (every seventh deleted); invoice = id / 10.
class RecordsetWindowTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (IsSkipped()) return;
    db_->createTable("tblsales", {{"ID", Type::Counter}, {"Invoice"}, {"Qty", Type::Double}});
    db_->executeScript(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO tblsales (Invoice, Qty) SELECT i / 10, i % 5 FROM n;"
        "DELETE FROM tblsales WHERE ID % 7 = 0;"
        "CREATE INDEX ix_invoice ON tblsales (Invoice COLLATE NOCASE)");
  }
  // The ids of the rows, walking from the current row with the given move.
  static std::vector<long long> walk(Recordset& rs, bool forward) {
    std::vector<long long> ids;
    while (forward ? !rs.eof() : !rs.bof()) {
      ids.push_back(rs.field("ID").toInt64());
      forward ? rs.moveNext() : rs.movePrevious();
    }
    return ids;
  }
};
KELVARO_ON_BOTH_ENGINES(RecordsetWindowTest);

// Walking forward and back over many pages, MoveLast, the count and positions agree with the
// listed set.
TEST_P(RecordsetWindowTest, MovesAgreeWithTheListedSet) {
  for (const char* where : {"", " where Qty > 1", " where Invoice = '3'", " where Qty > 99"}) {
    auto paged = db_->openRecordset(std::string("select * from tblsales") + where);
    auto listed = db_->openRecordset(std::string("select * from tblsales") + where + " order by ID");
    ASSERT_EQ(paged->recordCount(), listed->recordCount()) << where;
    EXPECT_EQ(walk(*paged, true), walk(*listed, true)) << where;
    if (listed->recordCount() == 0) continue;
    paged->moveLast();
    listed->moveLast();
    EXPECT_EQ(paged->absolutePosition(), listed->absolutePosition()) << where;
    EXPECT_EQ(walk(*paged, false), walk(*listed, false)) << where;
    for (std::int64_t p : {std::int64_t{0}, listed->recordCount() / 2, listed->recordCount() - 1}) {
      paged->setAbsolutePosition(p);
      listed->setAbsolutePosition(p);
      EXPECT_EQ(paged->field("ID"), listed->field("ID")) << where << " at " << p;
    }
    EXPECT_EQ(errorOf([&] { paged->setAbsolutePosition(listed->recordCount()); }), err::kInvalidArgument);
  }
}

// FindFirst, FindNext, FindLast and FindPrevious find the same rows in the same order, and a
// move after a find goes on from the row found.
TEST_P(RecordsetWindowTest, FindsAgreeWithTheListedSet) {
  auto paged = db_->openRecordset("tblsales");
  auto listed = db_->openRecordset("select * from tblsales order by ID");
  const char* condition = "Qty = ? and Invoice > '50'";
  std::vector<std::vector<long long>> results;
  for (Recordset* rs : {paged.get(), listed.get()}) {
    std::vector<long long> seen;
    for (bool ok = rs->findFirst(condition, {3}); ok; ok = rs->findNext(condition, {3}))
      seen.push_back(rs->field("ID").toInt64());
    EXPECT_TRUE(rs->noMatch());
    std::vector<long long> back;
    for (bool ok = rs->findLast(condition, {3}); ok; ok = rs->findPrevious(condition, {3}))
      back.push_back(rs->field("ID").toInt64());
    EXPECT_EQ(std::vector<long long>(back.rbegin(), back.rend()), seen);
    ASSERT_TRUE(rs->findFirst("Invoice = '90'"));
    seen.push_back(rs->absolutePosition());
    rs->movePrevious();
    seen.push_back(rs->field("ID").toInt64());
    rs->moveNext();
    rs->moveNext();
    seen.push_back(rs->field("ID").toInt64());
    results.push_back(seen);
  }
  EXPECT_GT(results[0].size(), 50u);
  EXPECT_EQ(results[0], results[1]);
  EXPECT_EQ(std::vector<long long>(results[0].end() - 2, results[0].end()), (std::vector<long long>{899, 901}));
}

// AddNew on a set with a condition: the new row is counted, found and walked to as the last row
// even when it does not meet the condition, and the current row stays.
TEST_P(RecordsetWindowTest, AddedRowBelongsToTheSet) {
  auto rs = db_->openRecordset("select * from tblsales where Qty = 1");
  const std::int64_t before = rs->recordCount();
  rs->addNew();
  const Variant id = rs->field("ID");
  rs->setField("Invoice", "new");
  rs->setField("Qty", 4);
  rs->update();
  EXPECT_EQ(rs->field("ID"), Variant(1));
  EXPECT_EQ(rs->recordCount(), before + 1);
  ASSERT_TRUE(rs->findFirst("Invoice = ?", {"NEW"}));
  EXPECT_EQ(rs->field("ID"), id);
  EXPECT_EQ(rs->absolutePosition(), before);
  rs->moveFirst();
  EXPECT_EQ(walk(*rs, true).back(), id.toInt64());
}

// Deleting every row with the usual loop crosses the pages and empties the table.
TEST_P(RecordsetWindowTest, DeleteLoopCrossesPages) {
  const std::int64_t rows = db_->scalar("SELECT count(*) FROM tblsales WHERE Qty <> 2").toInt64();
  auto rs = db_->openRecordset("select * from tblsales where Qty <> 2");
  std::int64_t deleted = 0;
  for (; !rs->eof(); rs->moveNext(), ++deleted) rs->deleteCurrent();
  EXPECT_EQ(deleted, rows);
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM tblsales WHERE Qty <> 2"), Variant(0LL));
  EXPECT_EQ(rs->recordCount(), 0);
}

}  // namespace
}  // namespace kelvaro
