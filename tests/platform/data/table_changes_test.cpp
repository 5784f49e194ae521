// The engine tells which tables a statement changes, whatever its text:
// each shape a text pattern misses is caught, a read or a plain insert is
// not a change, and a watch hears every run, a record set's update too. A
// change of a shop table outside the one write of a row as read or a named
// reason is told, on both engines, and in a process forked from the test too.
#include "platform/data/table_changes.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "database_fixture.h"
#include "fixtures/child_process.h"
#include "fixtures/row_write_watch.h"
#include "platform/data/recordset.h"
#include "platform/data/row_write_reason.h"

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
      {"an insert of a recursive query's rows",
       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3) "
       "INSERT INTO tbllog (Note) SELECT 'x' || i FROM n",
       {}},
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

// A process forked from a test program without the fixtures' Child() is
// watched as the program is: its change of a shop table made for no reason
// fails the test that forked it, though the child exits well; a reasoned
// one does not.
TEST_F(TableChanges, AForkedChildsUnreasonedChangeFailsItsParentTest) {
  db_.reset();
  for (const bool reasoned : {true, false}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      try {
        std::unique_ptr<Database> own = Database::open(file_);
        const detail::StatementFrom program("src/program.cpp");
        std::optional<RowWriteReason> reason;
        if (reasoned) reason.emplace("rests on no row read: the test's own change");
        own->execute("UPDATE tblstatus SET Currency = ?", {Variant(std::string(reasoned ? "£" : "€"))});
      } catch (...) {
        std::_Exit(1);
      }
      std::_Exit(0);
    }
    EXPECT_EQ(ExitCode(pid), 0);
    if (reasoned) {
      FailForForkedChildrensChanges();
      continue;
    }
    EXPECT_NONFATAL_FAILURE(FailForForkedChildrensChanges(), "made by a forked child process");
  }
  EXPECT_EQ(Database::open(file_)->scalar("SELECT Currency FROM tblstatus").toTextOrEmpty(), "€");
}

// A program a test starts watches its connections as the test does (the
// environment says so): the first change made for no reason is kept, for
// the program to end failed with; a reasoned one is not; once it ends, the
// watch it stood in for stands again.
TEST_F(TableChanges, AProgramsWatchKeepsItsFirstUnreasonedChange) {
  const detail::StatementFrom program("src/program.cpp");
  {
    const ProgramRowWriteWatch watch;
    {
      const RowWriteReason reason("rests on no row read: the test's own change");
      db_->execute("UPDATE tblstatus SET Currency = '£'");
    }
    EXPECT_EQ(watch.first(), "");
    db_->execute("UPDATE tblstatus SET Currency = '€'");
    db_->execute("DELETE FROM tblstatus");
    EXPECT_TRUE(watch.first().starts_with("tblstatus changed outside a row write or a named reason by: "))
        << watch.first();
    EXPECT_NE(watch.first().find("Currency = '€'"), std::string::npos) << watch.first();
  }
  EXPECT_NONFATAL_FAILURE(db_->execute("UPDATE tblstatus SET Code = 'b'"),
                          "tblstatus changed outside a row write or a named reason");
}

// Every connection opened while the watch stands: each change of a shop
// table made for no reason is told by statement and table, whatever its
// shape; a reason, the one write of a row as read, a plain insert and a
// table of no shop's rows are not.
class UnreasonedChanges : public EngineTest {
 protected:
  void SetUp() override {
    outer_ = WatchEveryConnection([this](const std::string& sql, const std::string& table) {
      told_.emplace_back(sql, table);
    });
    EngineTest::SetUp();
    if (IsSkipped()) return;
    const RowWriteReason reason("rests on no row read: the test's own rows");
    db_->execute("CREATE TABLE tblstatus (id INTEGER PRIMARY KEY, Currency TEXT, Code TEXT UNIQUE)");
    db_->execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, Note TEXT)");
    db_->execute("INSERT INTO tblstatus (id, Currency, Code) VALUES (1, '$', 'a')");
    db_->execute("INSERT INTO notes (id, Note) VALUES (1, 'x')");
  }
  void TearDown() override {
    EngineTest::TearDown();
    WatchEveryConnection(std::move(outer_));
  }
  // What the statement run made the watch tell: the tables it named. Run
  // as the program's own (a test's own statements change what they like).
  std::vector<std::string> toldOf(const std::function<void()>& run) {
    told_.clear();
    const detail::StatementFrom program("src/program.cpp");
    run();
    std::vector<std::string> tables;
    for (const auto& [sql, table] : told_) tables.push_back(table);
    return tables;
  }

  UnreasonedChange outer_;
  std::vector<std::pair<std::string, std::string>> told_;
};

TEST_P(UnreasonedChanges, EachShapeOutsideAReasonIsTold) {
  const std::vector<std::string> shop{"tblstatus"}, none;
  struct Case {
    const char* shape;
    std::string sql;
    bool fileOnly;
  };
  const Case cases[] = {
      {"adjacent literals", "UPDATE" " tblstatus SET Currency = '€'", false},
      {"a tab after the keyword", "UPDATE\ttblstatus SET Currency = '€'", false},
      {"a newline after the keyword", "DELETE\nFROM tblstatus WHERE id = 2", false},
      {"ON CONFLICT DO UPDATE",
       "INSERT INTO tblstatus (id, Code) VALUES (2, 'a') ON CONFLICT (Code) DO UPDATE SET Currency = '€'", false},
      {"REPLACE INTO", "REPLACE INTO tblstatus (id, Currency) VALUES (1, '€')", true},
      {"INSERT OR REPLACE", "INSERT OR REPLACE INTO tblstatus (id, Currency) VALUES (1, '€')", true},
      {"a bracketed name", "UPDATE [tblstatus] SET Code = 'b'", true},
      {"a schema's name", "UPDATE main.tblstatus SET Code = 'a'", true},
  };
  for (const Case& c : cases) {
    if (c.fileOnly && onServer()) continue;
    EXPECT_EQ(toldOf([&] { db_->execute(c.sql); }), shop) << c.shape;
    ASSERT_FALSE(told_.empty()) << c.shape;
    EXPECT_NE(told_[0].first.find("tblstatus"), std::string::npos) << told_[0].first;
    EXPECT_EQ(toldOf([&] {
                const RowWriteReason reason("rests on no row read: the test's own change");
                db_->execute(c.sql);
              }),
              none)
        << c.shape << " under a reason";
  }
  EXPECT_EQ(toldOf([&] {
              std::unique_ptr<Recordset> rs = db_->openRecordset("SELECT * FROM tblstatus");
              rs->edit();
              rs->setField("Currency", Variant(std::string("£")));
              rs->update();
            }),
            shop)
      << "a record set's update";
  const char* columns[] = {"id", "Currency"};
  const Variant read = db_->scalar("SELECT Currency FROM tblstatus WHERE id = 1");
  EXPECT_EQ(toldOf([&] {
              EXPECT_TRUE(UpdateRowAsRead(*db_, "tblstatus", columns, {Variant(std::int64_t{1}), read},
                                          {{"Currency = ?", {Variant(std::string("¥"))}}}));
            }),
            none)
      << "the one write of a row as read";
  EXPECT_EQ(toldOf([&] { db_->execute("INSERT INTO tblstatus (id, Code) VALUES (5, 'e')"); }), none) << "a plain insert";
  EXPECT_EQ(toldOf([&] { db_->execute("UPDATE notes SET Note = 'y'"); }), none) << "no shop table";
}

KELVARO_ON_BOTH_ENGINES(UnreasonedChanges);

}  // namespace
}  // namespace kelvaro::testing
