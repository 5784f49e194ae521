// The original dialect inside SQL: its scalar functions and its LIKE.
#include "platform/data/sql_functions.h"

#include "database_fixture.h"
#include "platform/data/recordset.h"

namespace kelvaro {
namespace {

using testing::Engine;

// The same results on a file and on a server.
class DialectOnEngine : public testing::EngineTest {};
KELVARO_ON_BOTH_ENGINES(DialectOnEngine);

// Each function gives what the runtime's own function gives, Null handling included.
TEST_P(DialectOnEngine, DialectFunctions) {
  struct Case {
    const char* expression;
    Variant expected;
    // The server gives a function's result one type from all its arguments:
    // nz of a text and a number reads the text as a number there.
    bool server = true;
  } cases[] = {
      {"trim('  ab c  ')", "ab c"},
      {"trim(NULL)", Variant::null()},
      {"lcase('AbC')", "abc"},
      {"ucase('AbC')", "ABC"},
      {"ucase(12)", "12"},
      {"val('12ab')", 12.0},
      {"val(' 1 1/2')", 11.0},
      {"val('')", 0.0},
      {"val(2.5)", 2.5},
      {"cstr(0.5)", "0.5"},
      {"cstr(3)", "3"},
      {"cdbl('1,234.5')", 1234.5},
      {"clng(2.5)", 2},
      {"clng('3.5')", 4},
      {"clng(40000)", 40000},
      {"mid('abcdef', 2, 3)", "bcd"},
      {"substr('Plate - New', -5)", "- New"},
      {"substr('abc', -5)", "abc"},
      {"substr('abcdef', -4, 2)", "cd"},
      {"substr('abc', -5, 3)", "a"},
      {"substr('abc', 0, 2)", "a"},
      {"mid('abcdef', 4)", "def"},
      {"left('abcdef', 2)", "ab"},
      {"Right(plate, 5)", "- New"},
      {"right('ab', 5)", "ab"},
      {"len('abc')", 3},
      {"len(NULL)", Variant::null()},
      {"instr('Hello', 'L')", 3},
      {"instr(4, 'Hello', 'l')", 4},
      {"instr('Hello', 'z')", 0},
      {"nz(NULL)", ""},
      {"nz(NULL, 0)", 0},
      {"nz('x', 0)", "x", false},
      {"iif(1 > 2, 'a', 'b')", "b"},
      {"format(0.5, '##.00')", ".50"},
      {"format(1234.5, '#,##0.00')", "1,234.50"},
      {"format(NULL, '##.00')", ""},
      // Over a field's text, which compares without regard to case.
      {"val(amount)", 12.5},
      {"cdbl(amount)", 12.5},
      {"calendar_day(sold)", 46373},
      {"instr(plate, 'NEW')", 8},
      {"seconds_of_day('6:30:15 PM')", 66615},
      {"seconds_of_day(sold)", 66600},
      {"seconds_of_day('12:05 AM')", 300},
      {"seconds_of_day('')", 0},
      {"seconds_of_day(NULL)", 0},
      {"max(1, 2.5)", 2.5},
      {"min(3, 2)", 2},
      {"typeof(2.5)", "real"},
      {"typeof(plate)", "text"},
      {"val(coalesce(amount, 0))", 12.5},
      {"trim(' x ')", "x"},
      {"substr(plate, len(plate) - 2)", "New"},
  };
  db_->executeScript("CREATE TABLE p (plate TEXT, amount TEXT, sold TEXT); "
                     "INSERT INTO p VALUES ('Soup - New', ' 12.5', '12/17/2026 6:30:00 PM')");
  for (const Case& c : cases) {
    if (!c.server && onServer()) continue;
    EXPECT_EQ(db_->scalar(std::string("SELECT ") + c.expression + " FROM p"), c.expected) << c.expression;
  }
}

// Statements in the file's own forms: IS [NOT] between values, a number alone as a condition, a
// field named Desc, a number field's default in coalesce, a function's result marked to compare
// without case.
TEST_P(DialectOnEngine, StatementsOfTheFilesDialect) {
  db_->executeScript("CREATE TABLE g (item TEXT, Desc TEXT, n DOUBLE, m DOUBLE)");
  db_->execute("INSERT INTO g (item, Desc, n, m) VALUES ('a', 'x', 1, 1), ('b', 'y', 2, NULL), ('c', NULL, NULL, NULL)");
  struct Case {
    const char* sql;
    Variant expected;
  } cases[] = {
      {"SELECT count(*) FROM g WHERE n IS NOT m", 1},
      {"SELECT count(*) FROM g WHERE n IS m", 2},
      {"SELECT count(*) FROM g WHERE 1 AND n > 1", 1},
      {"SELECT count(*) FROM g WHERE 0 OR Desc = 'x'", 1},
      {"SELECT group_concat(Desc, ',') FROM (SELECT Desc FROM g ORDER BY Desc DESC)", "y,x"},
      {"SELECT sum(coalesce(n, 0)) FROM g", 3.0},
      {"SELECT count(*) FROM g WHERE coalesce(item, 0) = 'b'", 1},
      {"SELECT count(*) FROM g WHERE lower(trim(item)) = 'A'", 1},
      {"SELECT n || '|' || (n = m) || '|' || length(item) FROM g WHERE item = 'a'", "1.0|1|1"},
      {"SELECT group_concat(n, ' ') FROM (SELECT n FROM g ORDER BY item)", "1.0 2.0"},
      {"SELECT count(*) || '|' || sum(n) FROM g", "3|3.0"},
      {"SELECT 'a' || char(13, 10) || item || '=' || Desc FROM g WHERE item = 'a'", "a\r\na=x"},
  };
  for (const Case& c : cases) EXPECT_EQ(db_->scalar(c.sql), c.expected) << c.sql;
  // A number field or nothing: the number, read as text the same on both.
  EXPECT_EQ(db_->scalar("SELECT coalesce(n, '') FROM g WHERE item = 'b'").toTextOrEmpty(), "2");
  EXPECT_EQ(db_->scalar("SELECT coalesce(n, '') FROM g WHERE item = 'c'"), Variant(""));
  // A value the statement leaves unused, or tests only for Null, is taken as it comes.
  EXPECT_EQ(db_->execute("UPDATE g SET Desc = ?1 WHERE item = ?3", {"z", "unused", "a"}), 1);
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM g WHERE ? IS NULL", {Variant::null()}), Variant(3));
  {
    Database::Transaction tx(*db_);
    EXPECT_EQ(db_->execute("UPDATE g SET Desc = ?1 WHERE item = ?3", {"w", "unused", "a"}), 1);
    tx.commit();
  }
  EXPECT_EQ(db_->scalar("SELECT Desc FROM g WHERE item = 'a'"), Variant("w"));
  // A value tested for Null and given by a CASE takes the type of the field it is written to.
  for (const Variant& given : {Variant::null(), Variant("v")}) {
    Database::Transaction tx(*db_);
    EXPECT_EQ(db_->execute("UPDATE g SET Desc = CASE WHEN coalesce(Desc, '') = '' AND ?1 IS NOT NULL THEN ?1"
                           " ELSE Desc END WHERE item = ?2",
                           {given, "c"}),
              1);
    tx.commit();
  }
  EXPECT_EQ(db_->scalar("SELECT Desc FROM g WHERE item = 'c'"), Variant("v"));
  // A number that meets no field (the root of a line tree) is taken as a number.
  db_->executeScript("CREATE TABLE lines (ID INTEGER PRIMARY KEY, Parent DOUBLE); "
                     "INSERT INTO lines VALUES (1, 0), (2, 1), (3, 2), (4, 0)");
  EXPECT_EQ(db_->execute("WITH RECURSIVE tree(id) AS (SELECT ?1 UNION SELECT s.ID FROM lines s JOIN tree ON "
                         "s.Parent = tree.id WHERE s.Parent <> 0) DELETE FROM lines WHERE ID IN (SELECT id FROM tree)",
                         {Variant(1LL)}),
            3);
  // The file's page cache is read and set; on a server it has nothing to do.
  const Variant cache = db_->scalar("PRAGMA cache_size");
  db_->executeScript("PRAGMA cache_size = -4000");
  db_->executeScript("PRAGMA cache_size = " + cache.toTextOrEmpty());
  EXPECT_EQ(db_->execute("UPDATE g SET m = coalesce(n, 0) - coalesce(m, 0) WHERE Desc = ?", {"y"}), 1);
  EXPECT_EQ(db_->scalar("SELECT m FROM g WHERE item = 'b'"), Variant(2.0));
}

// A division or remainder by zero gives Null, whatever the right operand's form; the rest divide as
// before, with the operators' precedence kept.
TEST_P(DialectOnEngine, DivisionByZeroIsNull) {
  db_->executeScript("CREATE TABLE d (a DOUBLE, b DOUBLE, w INTEGER, z INTEGER); INSERT INTO d VALUES (6, 0, 7, 2)");
  db_->executeScript("CREATE VIEW dv AS SELECT a / b AS q, a / (b + 3) AS r FROM d");
  struct Case {
    const char* expression;
    Variant expected;
  } cases[] = {
      {"a / b", Variant::null()},
      {"a / d.b", Variant::null()},
      {"a / 0", Variant::null()},
      {"a / 0.0", Variant::null()},
      {"a / -b", Variant::null()},
      {"w % 0", Variant::null()},
      {"a / (b * 2)", Variant::null()},
      {"a / abs(b)", Variant::null()},
      {"a / CASE WHEN b = 0 THEN 0 ELSE 1 END", Variant::null()},
      {"coalesce(a / b, -1.5)", -1.5},
      {"a / (b + 3) / 2", 1.0},
      {"a / 3 + 1", 3.0},
      {"1 + a / 2 * 3", 10.0},
      {"w / z", 3},
      {"w % z", 1},
      {"a / (SELECT z FROM d)", 3.0},
      {"(SELECT q FROM dv)", Variant::null()},
      {"(SELECT r FROM dv)", 2.0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(db_->scalar(std::string("SELECT ") + c.expression + " FROM d"), c.expected) << c.expression;
  EXPECT_EQ(db_->scalar("SELECT a / ?1 FROM d", {Variant(4.0)}), Variant(1.5));
  EXPECT_EQ(db_->scalar("SELECT w FROM d WHERE a / b IS NULL ORDER BY a / b, w / 0"), Variant(7));
}

// first() and last() give the first and last row's value in stored order, not the lowest or highest.
TEST_P(DialectOnEngine, FirstAndLastAggregates) {
  db_->executeScript("CREATE TABLE p (id INTEGER PRIMARY KEY, \"Check\" TEXT);"
                     "INSERT INTO p (\"Check\") VALUES ('1005'), ('998'), (NULL), ('1002')");
  EXPECT_EQ(db_->scalar("select last(check) as LastCheck from p"), Variant("1002"));
  EXPECT_EQ(db_->scalar("select first(\"check\") from p"), Variant("1005"));
  EXPECT_TRUE(db_->scalar("select last(\"check\") from p where id < 4").isNull());
  EXPECT_TRUE(db_->scalar("select last(\"check\") from p where id > 9").isNull());
}

// A function that fails stops the statement with the runtime's error number.
TEST_P(DialectOnEngine, DialectFunctionErrors) {
  struct Case {
    const char* expression;
    int number;
  } cases[] = {
      {"clng(1e30)", err::kOverflow},
      {"cdbl('abc')", err::kTypeMismatch},
      {"val(NULL)", err::kInvalidUseOfNull},
      {"cstr(NULL)", err::kInvalidUseOfNull},
      {"mid('abc', 0)", err::kInvalidProcedureCall},
  };
  for (const Case& c : cases)
    EXPECT_EQ(errorOf([&] { db_->scalar(std::string("SELECT ") + c.expression); }), c.number) << c.expression;
}

// LIKE takes the original wildcards, without regard to case; % and _ are plain characters.
TEST(LikeTest, Patterns) {
  struct Case {
    const char* text;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"Cheeseburger", "*burger", true},  {"Cheeseburger", "*BURG*", true},  {"cheese", "Cheese", true},
      {"cheese", "chees", false},         {"cat", "c?t", true},             {"coat", "c?t", false},
      {"a1b", "a#b", true},               {"aXb", "a#b", false},            {"bat", "[bc]at", true},
      {"rat", "[bc]at", false},           {"rat", "[!bc]at", true},         {"Mat", "[a-m]at", true},
      {"zat", "[a-m]at", false},          {"a*b", "a[*]b", true},           {"axb", "a[*]b", false},
      {"a?", "a[?]", true},               {"50%", "50%", true},             {"500", "50%", false},
      {"a_c", "a_c", true},               {"abc", "a_c", false},            {"[x", "[x", true},
      {"", "*", true},                    {"", "?", false},                 {"ab", "a*b*", true},
      {"aXbXc", "a*b*c", true},           {"aXbXd", "a*b*c", false},        {"Café", "caf?", true},
      {"ac", "a[]c", true},
  };
  for (const Case& c : cases) EXPECT_EQ(likeMatch(c.text, c.pattern), c.matches) << c.text << " like " << c.pattern;
}

// The searches of the system: a lower-cased field like the typed text between asterisks, bound.
TEST_P(DialectOnEngine, LikeInQueries) {
  db_->executeScript("CREATE TABLE c (name TEXT); INSERT INTO c VALUES ('Ann Lee'), ('BOB'), (NULL), ('100%')");
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM c WHERE lcase(name) like ?", {"*an*"}), Variant(1));
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM c WHERE name like ?", {"b*"}), Variant(1));
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM c WHERE name like '*%'"), Variant(1));
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM c WHERE name not like 'x*'"), Variant(3));
  // A pattern that changes from row to row is read afresh for each.
  db_->executeScript("CREATE TABLE p (pattern TEXT); INSERT INTO p VALUES ('a*'), ('*b'), ('x*')");
  EXPECT_EQ(db_->scalar("SELECT group_concat(p.pattern || '=' || c.name, ',') FROM p, c WHERE c.name like p.pattern"),
            Variant("a*=Ann Lee,*b=BOB"));
  // With ESCAPE it is the standard LIKE: % and _ are the wildcards, the escape makes them plain, case is
  // ignored.
  struct Case {
    const char* condition;
    Params params;
    const char* names;
  } cases[] = {
      {"name LIKE '%' || ?1 || '%' ESCAPE '\\'", {"lee"}, "Ann Lee"},
      {"name LIKE ?1 ESCAPE '\\'", {"b_b"}, "BOB"},
      {"name LIKE '%\\%' ESCAPE '\\'", {}, "100%"},
      {"name NOT LIKE '%o%' ESCAPE '\\' AND (name LIKE '*e*')", {}, "Ann Lee"},
      {"name LIKE 'x%' ESCAPE '\\' OR name like '1*'", {}, "100%"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(db_->scalar(std::string("SELECT group_concat(name, ',') FROM c WHERE ") + c.condition, c.params),
              Variant(c.names))
        << c.condition;
}

}  // namespace
}  // namespace kelvaro
