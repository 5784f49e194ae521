// Recordset: moving, fields, finding, editing, adding and deleting rows.
#include "platform/data/recordset.h"

#include <sqlite3.h>

#include <optional>

#include "database_fixture.h"
#include "platform/data/data_errors.h"

namespace kelvaro {
namespace {

using Type = FieldDef::Type;

// A small employee table: ids 1..3, one name in capitals, one Null; on a
// file and on the test server.
class RecordsetTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (IsSkipped()) return;
    db_->createTable("tblemployee", {{"ID", Type::Counter}, {"empid"}, {"Name"}, {"Rate", Type::Double}});
    db_->createUniqueIndex("tblemployee", "Name");
    db_->execute("INSERT INTO tblemployee (empid, Name, Rate) VALUES ('100', 'ANNA', 9.5), "
                 "('7', 'Bob', NULL), ('300', '', 12)");
  }
  std::unique_ptr<Recordset> open(const std::string& sql = "tblemployee", const Params& p = {}) {
    return db_->openRecordset(sql, p);
  }
  Variant count() { return db_->scalar("SELECT count(*) FROM tblemployee"); }
};
KELVARO_ON_BOTH_ENGINES(RecordsetTest);

// Moving through the rows; EOF and BOF at the ends; 3021 past them.
TEST_P(RecordsetTest, Navigation) {
  auto rs = open("select * from tblemployee order by ID desc");
  EXPECT_EQ(rs->recordCount(), 3);
  EXPECT_FALSE(rs->eof() || rs->bof());
  EXPECT_EQ(rs->field("id"), Variant(3));
  rs->moveLast();
  EXPECT_EQ(rs->absolutePosition(), 2);
  rs->moveNext();
  EXPECT_TRUE(rs->eof());
  EXPECT_EQ(errorOf([&] { rs->moveNext(); }), err::kNoCurrentRecord);
  EXPECT_EQ(errorOf([&] { rs->field(0); }), err::kNoCurrentRecord);
  rs->moveFirst();
  rs->movePrevious();
  EXPECT_TRUE(rs->bof());
  EXPECT_EQ(errorOf([&] { rs->movePrevious(); }), err::kNoCurrentRecord);
  rs->setAbsolutePosition(1);
  EXPECT_EQ(rs->field("ID"), Variant(2));
  EXPECT_EQ(errorOf([&] { rs->setAbsolutePosition(3); }), err::kInvalidArgument);
}

// An empty record set is at both EOF and BOF; MoveFirst raises 3021.
TEST_P(RecordsetTest, EmptyRecordset) {
  auto rs = open("select * from tblemployee where empid = ?", {"none"});
  EXPECT_TRUE(rs->eof() && rs->bof());
  EXPECT_EQ(rs->recordCount(), 0);
  EXPECT_EQ(errorOf([&] { rs->moveFirst(); }), err::kNoCurrentRecord);
  EXPECT_FALSE(rs->findFirst("ID > 0"));
  EXPECT_TRUE(rs->noMatch());
}

// Fields by name without regard to case and by index; Null is not ""; unknown names raise 3265.
TEST_P(RecordsetTest, Fields) {
  auto rs = open();
  EXPECT_EQ(rs->fieldCount(), 4);
  EXPECT_EQ(rs->fieldName(2), "Name");
  EXPECT_EQ(rs->field("NAME"), Variant("ANNA"));
  EXPECT_EQ(rs->field(3), Variant(9.5));
  rs->moveNext();
  EXPECT_TRUE(rs->field("rate").isNull());
  rs->moveNext();
  EXPECT_EQ(rs->field("name"), Variant(""));
  EXPECT_EQ(errorOf([&] { rs->field("Nmae"); }), err::kItemNotFound);
  EXPECT_EQ(errorOf([&] { rs->field(4); }), err::kItemNotFound);
}

// The same query opened again, after another terminal added a field and
// with other values, lists the new field and its own rows, in table order
// and in the query's order; the new field can be written. The schema is
// looked at once an operation: the change shows in the next operation, and
// at once inside a transaction or a read scope begun after it.
TEST_P(RecordsetTest, QueryOpenedAgainFollowsTheSchema) {
  if (onServer()) GTEST_SKIP() << "a server connection keeps a query's description across another's schema change";
  enum class Next { Operation, Transaction, ReadScope };
  int added = 0;
  for (const char* sql : {"SELECT * FROM tblemployee WHERE ID >= ?", "SELECT * FROM tblemployee WHERE ID >= ? ORDER BY Name"}) {
    for (Next next : {Next::Operation, Next::Transaction, Next::ReadScope}) {
      SCOPED_TRACE(std::string(sql) + " / case " + std::to_string(static_cast<int>(next)));
      const int before = open(sql, {Variant(1)})->fieldCount();
      EXPECT_EQ(open(sql, {Variant(2)})->recordCount(), 2);
      const std::string nickname = "Nick" + std::to_string(++added);
      openAgain()->addField("tblemployee", {nickname});
      if (next == Next::Operation) db_->endReads();
      std::optional<Database::Transaction> tx;
      std::optional<Database::ReadScope> scope;
      if (next == Next::Transaction) tx.emplace(*db_);
      if (next == Next::ReadScope) scope.emplace(*db_);
      auto rs = open(sql, {Variant(3)});
      EXPECT_EQ(rs->fieldCount(), before + 1);
      EXPECT_EQ(rs->recordCount(), 1);
      EXPECT_EQ(rs->field("ID"), Variant(3));
      rs->edit();
      rs->setField(nickname, Variant("Kit"));
      rs->update();
      if (tx) tx->commit();
      scope.reset();
      EXPECT_EQ(db_->scalar("SELECT " + nickname + " FROM tblemployee WHERE ID = 3"), Variant("Kit"));
    }
  }
}

// Finds move to the first, next, last or previous match; no match keeps the row and sets NoMatch.
TEST_P(RecordsetTest, FindWithBoundValues) {
  db_->execute("INSERT INTO tblemployee (empid, Name) VALUES ('7', 'Carl')");
  auto rs = open();
  EXPECT_TRUE(rs->findFirst("name = ?", {"anna"}));  // text compares without case
  EXPECT_EQ(rs->absolutePosition(), 0);
  EXPECT_TRUE(rs->findNext("empid = ?", {7}));  // a number against a text field
  EXPECT_EQ(rs->field("Name"), Variant("Bob"));
  EXPECT_TRUE(rs->findNext("empid = ?", {7}));
  EXPECT_EQ(rs->field("Name"), Variant("Carl"));
  EXPECT_FALSE(rs->findNext("empid = ?", {7}));
  EXPECT_TRUE(rs->noMatch());
  EXPECT_EQ(rs->field("Name"), Variant("Carl"));
  EXPECT_TRUE(rs->findPrevious("empid = '7'"));
  EXPECT_EQ(rs->field("Name"), Variant("Bob"));
  EXPECT_TRUE(rs->findLast("rate is null"));
  EXPECT_EQ(rs->field("Name"), Variant("Carl"));
}

// A find sees only the record set's own rows, in its own order, with the query's own values bound.
TEST_P(RecordsetTest, FindWithinQuery) {
  auto rs = open("select Name, empid from tblemployee where ID >= ? order by Name desc", {2});
  EXPECT_EQ(rs->field("name"), Variant("Bob"));
  EXPECT_TRUE(rs->findFirst("empid like ?", {"*0*"}));
  EXPECT_EQ(rs->absolutePosition(), 1);
  EXPECT_FALSE(rs->findFirst("name = 'ANNA'"));
}

// Edit + Update writes the row; a field write without Edit raises 3020; moving away drops an edit.
TEST_P(RecordsetTest, EditAndUpdate) {
  auto rs = open("select Name, Rate from tblemployee");
  EXPECT_EQ(errorOf([&] { rs->setField("Rate", 1); }), err::kUpdateWithoutEdit);
  rs->edit();
  rs->setField("Rate", "10.25");
  EXPECT_EQ(rs->field("rate"), Variant(10.25));
  rs->update();
  rs->moveNext();
  rs->edit();
  rs->setField("Name", "Robert");
  rs->moveFirst();
  EXPECT_EQ(db_->scalar("SELECT Rate FROM tblemployee WHERE ID = 1"), Variant(10.25));
  EXPECT_EQ(db_->scalar("SELECT Name FROM tblemployee WHERE ID = 2"), Variant("Bob"));
  EXPECT_EQ(errorOf([&] { rs->update(); }), err::kUpdateWithoutEdit);
}

// Values take the field's type: numbers become text in text fields; non-numbers in a number field raise 3421.
TEST_P(RecordsetTest, FieldConversions) {
  auto rs = open();
  rs->edit();
  rs->setField("empid", 12.5);
  EXPECT_EQ(rs->field("empid"), Variant("12.5"));
  rs->setField("Rate", Variant::null());
  EXPECT_TRUE(rs->field("Rate").isNull());
  for (Variant bad : {Variant("abc"), Variant("")})
    EXPECT_EQ(errorOf([&] { rs->setField("Rate", bad); }), err::kDataTypeConversion);
  EXPECT_EQ(errorOf([&] { rs->setField("ID", 5); }), err::kFieldNotUpdatable);
}

// AddNew gives the counter at once; Update stores the row under that id; the current row stays.
TEST_P(RecordsetTest, AddNewCounterBeforeUpdate) {
  auto rs = open("select * from tblemployee where empid = ?", {"100"});
  rs->addNew();
  Variant id = rs->field("ID");
  EXPECT_EQ(id, Variant(4));
  rs->setField("Name", "Dora");
  rs->setField("empid", id);
  rs->update();
  EXPECT_EQ(db_->scalar("SELECT empid FROM tblemployee WHERE Name = 'Dora'"), Variant("4"));
  EXPECT_EQ(rs->field("Name"), Variant("ANNA"));
  EXPECT_EQ(rs->recordCount(), 2);
  rs->moveLast();
  EXPECT_EQ(rs->field("Name"), Variant("Dora"));
}

// CancelUpdate, or a record set closed without Update, leaves no row; the id is not given out again.
TEST_P(RecordsetTest, AbandonedAddNewLeavesNoRow) {
  auto rs = open();
  rs->addNew();
  EXPECT_EQ(rs->field("ID"), Variant(4));
  rs->setField("Name", "Gone");
  rs->cancelUpdate();
  {
    auto other = open();
    other->addNew();
    EXPECT_EQ(other->field("ID"), Variant(5));
    other->setField("Name", "Also gone");
  }
  EXPECT_EQ(count(), Variant(3));
  db_->execute("INSERT INTO tblemployee (Name) VALUES ('Next')");
  EXPECT_EQ(db_->lastInsertId(), 6);
}

// Two terminals adding at once get different ids.
TEST_P(RecordsetTest, ConcurrentAddNewGetsDistinctIds) {
  auto otherDb = openAgain();
  auto mine = open();
  auto theirs = otherDb->openRecordset("tblemployee");
  mine->addNew();
  theirs->addNew();
  EXPECT_NE(mine->field("ID"), theirs->field("ID"));
  theirs->setField("Name", "T");
  theirs->update();
  mine->setField("Name", "M");
  mine->update();
  EXPECT_EQ(count(), Variant(5));
}

// AddNew + Update commits once, the row under the id its insert gave, even
// when another terminal added a row in between; ids beyond 32 bits stay whole.
TEST_P(RecordsetTest, AddNewUpdateCommitsOnceWithTheInsertedId) {
  db_->execute("INSERT INTO tblemployee (ID, Name) VALUES (5000000000, 'Big')");
  auto otherDb = openAgain();
  int commits = 0;
  if (!onServer()) sqlite3_commit_hook(db_->handle(), [](void* n) { return ++*static_cast<int*>(n), 0; }, &commits);
  auto rs = open();
  rs->addNew();
  rs->setField("Name", "Mine");
  otherDb->execute("INSERT INTO tblemployee (Name) VALUES ('Theirs')");
  rs->update();
  if (!onServer()) {
    sqlite3_commit_hook(db_->handle(), nullptr, nullptr);
    EXPECT_EQ(commits, 1);
  }
  rs->moveLast();
  EXPECT_EQ(rs->field("Name"), Variant("Mine"));
  EXPECT_EQ(rs->field("ID"), Variant(5000000002LL));
}

// An id above 32767 is written, found and read back whole.
TEST_P(RecordsetTest, LargeIdRoundTrip) {
  db_->execute("INSERT INTO tblemployee (ID, Name) VALUES (70000, 'Big')");
  auto rs = open();
  EXPECT_TRUE(rs->findFirst("ID = ?", {70000}));
  rs->addNew();
  EXPECT_EQ(rs->field("ID"), Variant(70001));
  rs->update();
  EXPECT_EQ(db_->scalar("SELECT max(ID) FROM tblemployee"), Variant(70001));
}

// A duplicate in a unique index raises 3022 and keeps the new row open for a corrected Update.
TEST_P(RecordsetTest, DuplicateKeyOnUpdate) {
  auto rs = open();
  rs->addNew();
  rs->setField("Name", "anna");
  EXPECT_EQ(errorOf([&] { rs->update(); }), err::kDuplicateKey);
  EXPECT_EQ(rs->editMode(), Recordset::EditMode::AddNew);
  rs->setField("Name", "Anna - New");
  rs->update();
  EXPECT_EQ(count(), Variant(4));
}

// Delete removes the row; the position has no current row (3167) until a move goes on to the next one.
TEST_P(RecordsetTest, DeleteCurrent) {
  auto rs = open();
  rs->moveNext();
  rs->deleteCurrent();
  EXPECT_EQ(errorOf([&] { rs->field("Name"); }), err::kRecordDeleted);
  rs->moveNext();
  EXPECT_EQ(rs->field("Name"), Variant(""));
  EXPECT_EQ(rs->recordCount(), 2);
  EXPECT_EQ(count(), Variant(2));
}

// Deleting every row with the usual loop ends at EOF and leaves the table empty.
TEST_P(RecordsetTest, DeleteLoop) {
  auto rs = open();
  while (!rs->eof()) {
    rs->deleteCurrent();
    rs->moveNext();
  }
  EXPECT_EQ(count(), Variant(0));
}

// A row another terminal deleted reads as 3167.
TEST_P(RecordsetTest, RowDeletedElsewhere) {
  auto rs = open();
  openAgain()->execute("DELETE FROM tblemployee WHERE ID = 2");
  rs->moveNext();
  EXPECT_EQ(errorOf([&] { rs->field("Name"); }), err::kRecordDeleted);
  rs->moveNext();
  EXPECT_EQ(rs->field("ID"), Variant(3));
}

// A write led by WITH (a line and the lines below it deleted through a
// recursive query) counts as a write: the rows read ahead are read again.
TEST_P(RecordsetTest, WriteLedByWithIsSeen) {
  auto rs = open();
  EXPECT_EQ(rs->field("Name"), Variant("ANNA"));  // rows ahead are read now
  EXPECT_EQ(db_->execute("WITH RECURSIVE tree(id) AS (SELECT ?1) DELETE FROM tblemployee WHERE ID IN (SELECT id FROM tree)",
                         {Variant(2)}),
            1);
  rs->moveNext();
  EXPECT_EQ(errorOf([&] { rs->field("Name"); }), err::kRecordDeleted);
}

// Walking row by row, each row read shows the writes made before it by any connection of the program.
TEST_P(RecordsetTest, WalkSeesEarlierWrites) {
  auto other = openAgain();
  auto rs = open();
  rs->moveNext();
  EXPECT_EQ(rs->field("Name"), Variant("Bob"));  // rows ahead are read now
  other->execute("UPDATE tblemployee SET Name = 'Zed' WHERE ID = 3");
  rs->moveNext();
  EXPECT_EQ(rs->field("Name"), Variant("Zed"));
  db_->execute("UPDATE tblemployee SET Rate = 1 WHERE ID = 2");
  rs->movePrevious();
  EXPECT_EQ(rs->field("Rate"), Variant(1.0));
  rs->movePrevious();
  EXPECT_EQ(rs->field("Name"), Variant("ANNA"));
}

// A query without ORDER BY lists rows in table order, whatever index could serve it.
TEST_P(RecordsetTest, TableOrderWithoutOrderBy) {
  auto rs = open("select Name from tblemployee");
  std::string names;
  for (; !rs->eof(); rs->moveNext()) names += rs->field(0).asText() + ",";
  EXPECT_EQ(names, "ANNA,Bob,,");
}

// A query without the counter among its fields still edits its table's rows.
TEST_P(RecordsetTest, QueryWithoutCounterIsUpdatable) {
  auto rs = open("select Name from tblemployee where Name <> ''");
  ASSERT_TRUE(rs->updatable());
  ASSERT_TRUE(rs->findFirst("name = 'bob'"));
  rs->edit();
  rs->setField("Name", "Bobby");
  rs->update();
  EXPECT_EQ(db_->scalar("SELECT Name FROM tblemployee WHERE ID = 2"), Variant("Bobby"));
}

// Joins, groups and expressions are read-only (3027) but read and find as usual, text without case.
TEST_P(RecordsetTest, ReadOnlyQueries) {
  auto rs = open("select Name, count(*) AS n, max(Rate) * 2 AS twice from tblemployee group by Name order by Name");
  EXPECT_FALSE(rs->updatable());
  EXPECT_EQ(rs->recordCount(), 3);
  EXPECT_EQ(rs->field("name"), Variant(""));
  EXPECT_TRUE(rs->findFirst("Name = ?", {"anna"}));
  EXPECT_EQ(rs->field("twice"), Variant(19.0));
  EXPECT_EQ(errorOf([&] { rs->edit(); }), err::kReadOnly);
  EXPECT_EQ(errorOf([&] { rs->addNew(); }), err::kReadOnly);
  EXPECT_EQ(errorOf([&] { rs->deleteCurrent(); }), err::kReadOnly);
}

// A GROUP BY or DISTINCT set of plain fields is read-only too: one of its rows stands for several.
TEST_P(RecordsetTest, GroupedSetsAreReadOnly) {
  for (const char* sql : {"select empid from tblemployee group by empid", "select distinct Name, Rate from tblemployee",
                          "SELECT Name, empid FROM tblemployee GROUP BY Name, empid"}) {
    auto rs = open(sql);
    EXPECT_FALSE(rs->updatable()) << sql;
    EXPECT_EQ(errorOf([&] { rs->edit(); }), err::kReadOnly) << sql;
    EXPECT_EQ(errorOf([&] { rs->addNew(); }), err::kReadOnly) << sql;
    EXPECT_EQ(rs->recordCount(), 3) << sql;
  }
}

// A read-only set keeps each value's kind (whole reals, text with quotes, breaks and accents,
// Null), walks its rows and finds in them, text without regard to case.
TEST_P(RecordsetTest, ReadOnlySetKeepsValues) {
  db_->execute("UPDATE tblemployee SET Name = ? WHERE ID = 3", {"Zoë \"Q\" \\ \r\nnext"});
  auto rs = open("select e.ID, e.Name, e.Rate * 2 AS twice, 'x' || e.empid AS tag from tblemployee e "
                 "inner join tblemployee f on f.ID = e.ID order by e.ID");
  ASSERT_FALSE(rs->updatable());
  std::vector<Variant> seen;
  for (; !rs->eof(); rs->moveNext())
    for (int c = 0; c < rs->fieldCount(); ++c) seen.push_back(rs->field(c));
  ASSERT_EQ(seen.size(), 12u);
  EXPECT_EQ(seen[2], Variant(19.0));
  EXPECT_EQ(seen[6], Variant::null());
  EXPECT_EQ(seen[9], Variant("Zoë \"Q\" \\ \r\nnext"));
  EXPECT_EQ(seen[10], Variant(24.0));
  ASSERT_TRUE(rs->findFirst("Name like ?", {"ZOË*"}));
  EXPECT_EQ(rs->field("ID"), Variant(3LL));
  EXPECT_EQ(rs->field("twice"), Variant(24.0));
  ASSERT_TRUE(rs->findPrevious("tag = ?", {"X100"}));
  EXPECT_EQ(rs->absolutePosition(), 0);
}

// A saved query (view) opens by name and edits its table's rows; a union keeps its own order.
TEST_P(RecordsetTest, ViewsAndUnions) {
  db_->createView("sqlPaid", "select * from tblemployee where Rate > 10");
  auto view = open("SQLPAID");
  ASSERT_TRUE(view->updatable());
  view->edit();
  view->setField("Name", "Eve");
  view->update();
  EXPECT_EQ(db_->scalar("SELECT Name FROM tblemployee WHERE ID = 3"), Variant("Eve"));
  auto both = open("select Name from tblemployee union select 'zz' order by 1 desc");
  EXPECT_FALSE(both->updatable());
  EXPECT_EQ(both->recordCount(), 4);
  EXPECT_EQ(both->field(0), Variant("zz"));
}

// A closed record set, or one whose database closed, raises 3420; a missing table raises 3078.
TEST_P(RecordsetTest, InvalidObjects) {
  auto rs = open();
  rs->close();
  EXPECT_EQ(errorOf([&] { rs->eof(); }), err::kObjectInvalid);
  auto orphan = open();
  db_.reset();
  EXPECT_EQ(errorOf([&] { orphan->addNew(); }), err::kObjectInvalid);
  db_ = openAgain();
  EXPECT_EQ(errorOf([&] { open("tblMissing"); }), err::kTableNotFound);
}

}  // namespace
}  // namespace kelvaro
