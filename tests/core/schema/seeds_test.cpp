// First rows: added only to a table with no row at all, once, also when two
// terminals start at the same moment.
#include <thread>

#include "core/schema/schema_steps.h"
#include "schema_fixture.h"

namespace kelvaro::testing {
namespace {

const char* const kSeededTables[] = {"tblstatus", "tblRestock", "tblCashdrawer", "tblBusiness",
                                     "tblQMenu",  "tblStorage", "tblMenuTab",    "tblPizza"};

// A table that has a row, even one without any value, gets no first row.
TEST_F(SchemaTest, TableWithAnyRowGetsNoFirstRow) {
  RunAllSchemaSteps(db());
  for (const char* table : kSeededTables) {
    db().execute(std::string("DELETE FROM ") + table);
    db().execute(std::string("INSERT INTO ") + table + " DEFAULT VALUES");
  }
  RunAllSchemaSteps(db());
  for (const char* table : kSeededTables) EXPECT_EQ(count(std::string("SELECT count(*) FROM ") + table), 1) << table;
}

// An emptied table gets its first row again at the next start.
TEST_F(SchemaTest, EmptiedTableGetsItsFirstRowAgain) {
  RunAllSchemaSteps(db());
  db().executeScript("DELETE FROM tblQMenu; DELETE FROM tblStorage;");
  RunAllSchemaSteps(db());
  EXPECT_EQ(text("SELECT Menu || (MenuID = CAST(ID AS TEXT)) FROM tblQMenu"), "Main1");
  EXPECT_EQ(text("SELECT group_concat(Storage) FROM tblStorage"), "None");
}

// The tab-caption row copies Menu1 to Menu6 of the settings row; a caption
// without a value becomes the empty text.
TEST_F(SchemaTest, MenuTabFirstRowCopiesTheSettingsCaptions) {
  UpgradeSchema(db());
  db().execute("UPDATE tblstatus SET Menu1 = 'PIZZA', Menu3 = NULL, Menu6 = 'DRINKS'");
  CreateTableMenuTab(db());
  EXPECT_EQ(text("SELECT Menu1 || '/' || quote(Menu3) || '/' || Menu6 || '/' || quote(Menu7) FROM tblMenuTab"),
            "PIZZA/''/DRINKS/''");
}

// Two terminals starting together on a new database add each first row once.
TEST_F(SchemaTest, TwoTerminalsStartingTogetherSeedOnce) {
  for (int round = 0; round < 4; ++round) {
    const auto file = dir_ / ("shared" + std::to_string(round) + ".mdb");
    Database::open(file, /*create=*/true).reset();
    auto start = [&] { RunAllSchemaSteps(*Database::open(file)); };
    std::thread other(start);
    start();
    other.join();
    auto shared = Database::open(file);
    for (const char* table : kSeededTables) {
      EXPECT_EQ(shared->scalar(std::string("SELECT count(*) FROM ") + table).toInt64(), 1) << table;
    }
  }
}

}  // namespace
}  // namespace kelvaro::testing
