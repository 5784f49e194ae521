// The engine tells which tables a statement changes, whatever its text:
// each shape a text pattern misses is caught, a read or a plain insert is
// not a change, and a watch hears every run, a record set's update too.
#include "platform/data/table_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "database_fixture.h"
#include "platform/data/recordset.h"

namespace kelvaro::testing {
namespace {

class TableChanges : public DatabaseTest {
 protected:
  void SetUp() override {
    db_->execute("CREATE TABLE tblstatus (id INTEGER PRIMARY KEY, Currency TEXT, Code TEXT COLLATE NOCASE UNIQUE)");
    db_->execute("CREATE TABLE tbllog (id INTEGER PRIMARY KEY AUTOINCREMENT, Note TEXT)");
    db_->execute("INSERT INTO tblstatus (id, Currency, Code) VALUES (1, '$', 'a')");
  }
};

// Each shape, as the text would hold it, and the tables it changes.
TEST_F(TableChanges, EveryShapeOfAChangeIsTold) {
  const std::string pieces[] = {"UPD", "ATE"};
  const struct {
    const char* shape;
    std::string sql;
    std::vector<std::string> tables;
  } cases[] = {
      {"adjacent literals", "UPDATE" " tblstatus SET Currency = '€'", {"tblstatus"}},
      {"a tab after the keyword", "UPDATE\ttblstatus SET Currency = '€'", {"tblstatus"}},
      {"a newline after the keyword", "DELETE\nFROM tblstatus", {"tblstatus"}},
      {"a keyword of pieces", pieces[0] + pieces[1] + " tblstatus SET Code = 'b'", {"tblstatus"}},
      {"a bracketed name", "UPDATE [tblstatus] SET Code = 'b'", {"tblstatus"}},
      {"a schema's name", "DELETE FROM main.TBLSTATUS WHERE id = 1", {"tblstatus"}},
      {"REPLACE INTO", "REPLACE INTO tblstatus (id, Currency) VALUES (1, '€')", {"tblstatus"}},
      {"INSERT OR REPLACE", "INSERT OR REPLACE INTO tblstatus (id, Currency) VALUES (1, '€')", {"tblstatus"}},
      {"ON CONFLICT DO UPDATE",
       "INSERT INTO tblstatus (id, Code) VALUES (2, 'A') ON CONFLICT (Code) DO UPDATE SET Currency = '€'",
       {"tblstatus"}},
      {"a change beside a read", "UPDATE tblstatus SET Currency = (SELECT max(Note) FROM tbllog)", {"tblstatus"}},
      // Not changes: a read, a plain insert (adding a row, the counter's own
      // table aside), a temporary table.
      {"a read", "SELECT * FROM tblstatus", {}},
      {"a plain insert", "INSERT INTO tbllog (Note) VALUES ('x')", {}},
      {"a temporary table", "UPDATE temp.kept SET n = 1", {}},
  };
  db_->execute("CREATE TEMP TABLE kept (n INTEGER)");
  for (const auto& c : cases) EXPECT_EQ(TablesChangedBy(*db_, c.sql), c.tables) << c.shape;
}

// A watch hears every run that changes rows, a record set's update and a
// kept statement's second run among them, and nothing else.
TEST_F(TableChanges, AWatchHearsEveryRunThatChangesRows) {
  std::vector<std::pair<std::string, std::vector<std::string>>> heard;
  {
    TableChangeWatch watch(*db_, [&](const std::string& sql, const std::vector<std::string>& tables) {
      heard.emplace_back(sql, tables);
    });
    for (int i = 0; i < 2; ++i) db_->execute("UPDATE tblstatus SET Currency = ?1", {Variant(std::to_string(i))});
    db_->execute("INSERT INTO tbllog (Note) VALUES ('x')");
    EXPECT_EQ(db_->scalar("SELECT Currency FROM tblstatus").toTextOrEmpty(), "1");
    std::unique_ptr<Recordset> rs = db_->openRecordset("SELECT * FROM tblstatus");
    rs->edit();
    rs->setField("Currency", Variant(std::string("€")));
    rs->update();
  }
  db_->execute("DELETE FROM tblstatus");  // after the watch: not heard
  ASSERT_EQ(heard.size(), 3u);
  for (const auto& [sql, tables] : heard) EXPECT_EQ(tables, std::vector<std::string>{"tblstatus"}) << sql;
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM tbllog").toInt64(), 1);
}

}  // namespace
}  // namespace kelvaro::testing
