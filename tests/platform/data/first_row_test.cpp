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

}  // namespace
}  // namespace kelvaro::testing
