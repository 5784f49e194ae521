// The original dialect inside SQL: its scalar functions and its LIKE.
#include "platform/data/sql_functions.h"

#include "database_fixture.h"
#include "platform/data/data_errors.h"
#include "platform/data/recordset.h"
#include "platform/data/server.h"
#include "platform/value/text.h"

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
      // The whole part takes every digit the number has.
      {"format(12, '0.00')", "12.00"},
      {"format(1234.5, '##.00')", "1234.50"},
      {"format(1234567.891, '#,##0.00')", "1,234,567.89"},
      {"format(-42.25, '0.0')", "-42.3"},
      {"format(7, '000')", "007"},
      // REAL is a double on both engines.
      {"CAST('0.64' AS REAL)", 0.64},
      {"CAST(amount AS REAL)", 12.5},
      {"CAST(0.1 AS REAL) * 3", 0.1 * 3},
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
      {"typeof(7)", "integer"},
      {"typeof(1 = 1)", "integer"},
      {"typeof(CAST(amount AS REAL))", "real"},
      {"typeof(NULL)", "null"},
      {"typeof('x')", "text"},
      {"typeof(len(plate))", "integer"},
      {"val(coalesce(amount, 0))", 12.5},
      // Numbers read from the edges of a text.
      {"val(' 12')", 12.0},
      {"val('1e3')", 1000.0},
      {"val('1D2')", 100.0},
      {"val('-')", 0.0},
      {"val('.5')", 0.5},
      {"val('-.5e1x')", -5.0},
      {"val('.e5')", 0.0},
      {"val('1e')", 1.0},
      {"val('1e300')", 1e300},
      {"val('123456789012345678901234567890')", 123456789012345678901234567890.0},
      {"cdbl(' 12 ')", 12.0},
      {"cdbl('1e3')", 1000.0},
      {"cdbl('.5')", 0.5},
      {"cdbl('$1,234')", 1234.0},
      {"clng('-2.5')", -2},
      {"clng(2147483647.4)", 2147483647},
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

// replace as the file's: letter case counts, also over a field that compares without regard to case.
TEST_P(DialectOnEngine, ReplaceOverACaseBlindField) {
  db_->createTable("tblPlate", {{"ID", FieldDef::Type::Counter}, {"Plate"}});
  db_->execute("INSERT INTO tblPlate (Plate) VALUES ('Soup - New')");
  const std::pair<const char*, const char*> cases[] = {
      {"replace(Plate, ' - New', '')", "Soup"},
      {"replace(Plate, 'soup', 'Stew')", "Soup - New"},
      {"replace(Plate, 'Soup', 'Stew')", "Stew - New"},
  };
  for (const auto& [expression, expected] : cases)
    EXPECT_EQ(db_->scalar(std::string("SELECT ") + expression + " FROM tblPlate"), Variant(expected)) << expression;
  // The result still compares without regard to case.
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM tblPlate WHERE replace(Plate, ' - New', '') = 'SOUP'"), Variant(1));
}

// A text's calendar day and time of day, the same on both engines, from a
// literal and from a case-blind field: separators, two-digit years, days a
// month lacks, times with and without AM/PM, blanks around, Null.
TEST_P(DialectOnEngine, DayAndTimeOfText) {
  const Variant none = Variant::null();
  struct Case {
    const char* text;  // nullptr: Null
    Variant day;
    long long seconds;
    // A time alone is day 0 to the file's reading of dates, no date on the server.
    bool dayOnServer = true;
  } cases[] = {
      {"6/15/2026", 46188, 0},
      {" 6-15-26 10:00 PM", 46188, 79200},
      {"2/29/2024", 45351, 0},
      {"2/29/2023", none, 0},
      {"13/1/2026", none, 0},
      {"1/0/2026", none, 0},
      {"1/1/99", 36161, 0},
      {"1/1/1", 36892, 0},
      {"12/31/9999 11:59:59 pm", 2958465, 86399},
      {"1/1/2026 12:00:01PM  ", 46023, 43201},
      {"6/15/2026x", none, 0},
      {"12:00 am", none, 0, false},
      {"12:30 PM", none, 45000, false},
      {"23:59:59", none, 86399, false},
      {"24:00", none, 0},
      {"7:05:61", none, 0},
      {"10:00PM", none, 79200, false},
      {"abc", none, 0},
      {"", none, 0},
      {nullptr, none, 0},
      // Midnight, and blanks of other kinds between the date and its time.
      {"6/15/2026 12:00 AM", 46188, 0},
      {"6/15/2026 0:00:00", 46188, 0},
      {"6/15/2026 12:00:00 PM", 46188, 43200},
      {"6/15/2026\f10:00\r", 46188, 36000},
      {"6/15/2026\t10:00 PM\t", 46188, 79200},
      {"2/29/1900", none, 0},
      {"2/29/2000", 36585, 0},
      {"4/31/2026", none, 0},
      {"1/1/0099", none, 0},
      {"1/1/0100", -657434, 0},
  };
  db_->executeScript("CREATE TABLE d (sold TEXT)");
  for (const Case& c : cases) {
    const Variant text = c.text ? Variant(c.text) : Variant::null();
    db_->executeScript("DELETE FROM d");
    db_->execute("INSERT INTO d (sold) VALUES (?1)", {text});
    const std::string shown = c.text ? c.text : "Null";
    if (c.dayOnServer || !onServer()) {
      const Variant day = c.dayOnServer ? c.day : Variant(0);
      EXPECT_EQ(db_->scalar("SELECT calendar_day(sold) FROM d"), day) << shown;
      EXPECT_EQ(db_->scalar("SELECT calendar_day(?1)", {text}), day) << shown;
    }
    EXPECT_EQ(db_->scalar("SELECT seconds_of_day(sold) FROM d"), Variant(c.seconds)) << shown;
    EXPECT_EQ(db_->scalar("SELECT seconds_of_day(?1)", {text}), Variant(c.seconds)) << shown;
  }
}

// A count over an index on expressions is answered by the index alone on the
// server too: the index holds the fields its expressions read, one made
// before it did is made again when the server's functions are renewed (a
// trigram index, which holds no fields, is left as it is), and an index on
// several values keeps how often they go together.
TEST_P(DialectOnEngine, ExpressionIndexAnswersCountsAlone) {
  db_->executeScript("CREATE TABLE r (ID INTEGER PRIMARY KEY, \"Date\" TEXT, SaleType TEXT, Delivered TEXT)");
  db_->execute("INSERT INTO r (\"Date\", SaleType, Delivered) VALUES ('6/14/2026', 'Delivery', 'No'), "
               "('6/15/2026 1:00 PM', 'Pick Up', 'No'), ('x', 'Delivery', 'Yes'), (NULL, NULL, NULL)");
  db_->execute("CREATE INDEX IF NOT EXISTS ix_r_day ON r (calendar_day(\"Date\"))");
  db_->execute("CREATE INDEX ix_r_state ON r (lower(trim(SaleType)) COLLATE NOCASE, lower(trim(Delivered)) COLLATE NOCASE)");
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM r WHERE calendar_day(\"Date\") < 46189"), Variant(2));
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM r WHERE lower(trim(SaleType)) = 'delivery' AND "
                        "lower(trim(Delivered)) = 'no'"),
            Variant(1));
  if (!onServer()) return;
  detail::ServerConnection& server = *db_->serverConnection();
  auto included = [&](const char* index) {
    return server.runNative(std::string("SELECT indnatts - indnkeyatts FROM pg_index WHERE indexrelid = '") + index +
                            "'::regclass").integer(0, 0);
  };
  auto plan = [&] {
    std::string text;
    const detail::ServerRows rows = server.runNative(
        "EXPLAIN SELECT count(*) FROM r WHERE calendar_day(\"date\") < 46189");
    for (int i = 0; i < rows.rows(); ++i) text += std::string(rows.text(i, 0)) + "\n";
    return text;
  };
  EXPECT_EQ(included("ix_r_day"), 1);
  EXPECT_EQ(included("ix_r_state"), 2);
  EXPECT_EQ(server.runNative("SELECT count(*) FROM pg_statistic_ext WHERE stxname = 'ix_r_state_values'").integer(0, 0), 1);
  server.runNative("SET enable_seqscan = off");
  EXPECT_NE(plan().find("Index Only Scan"), std::string::npos) << plan();
  // An index as an earlier version made it, then a terminal with newer functions.
  server.runNative("DROP INDEX ix_r_day; CREATE INDEX ix_r_day ON r (calendar_day(date)); "
                   "CREATE EXTENSION IF NOT EXISTS pg_trgm; CREATE INDEX ix_r_type_words ON r USING gin ((lower(lcase(saletype) COLLATE \"und-x-icu\")) "
                   "COLLATE \"C\" gin_trgm_ops); "
                   "CREATE OR REPLACE FUNCTION kv_dialect_version() RETURNS text LANGUAGE sql AS $$ SELECT 'old' $$");
  EXPECT_EQ(included("ix_r_day"), 0);
  db_ = openAgain();
  detail::ServerConnection& renewed = *db_->serverConnection();
  EXPECT_EQ(renewed.runNative("SELECT indnatts - indnkeyatts FROM pg_index WHERE indexrelid = 'ix_r_day'::regclass")
                .integer(0, 0),
            1);
  EXPECT_EQ(renewed.runNative("SELECT count(*) FROM pg_index WHERE indexrelid = 'ix_r_type_words'::regclass")
                .integer(0, 0),
            1);
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM r WHERE calendar_day(\"Date\") < 46189"), Variant(2));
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
      {"cdbl('')", err::kTypeMismatch},
      {"cdbl('12abc')", err::kTypeMismatch},
      {"cdbl('-')", err::kTypeMismatch},
      {"cdbl(NULL)", err::kInvalidUseOfNull},
      {"str_left('abc', -1)", err::kInvalidProcedureCall},
      {"instr(0, 'abc', 'b')", err::kInvalidProcedureCall},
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
// An order by a text compared without case is the file's on both engines:
// by the lower-cased characters (an underscore before a letter, after a
// digit), not a language's order, which puts punctuation first.
TEST_P(DialectOnEngine, OrderWithoutCaseIsTheFilesOnBoth) {
  db_->executeScript("CREATE TABLE n (id INTEGER, name TEXT); INSERT INTO n VALUES (1, 'B'), (2, 'a_b'), (3, 'a1'), "
                     "(4, 'a'), (5, 'A'), (6, NULL), (7, 'É'), (8, 'e')");
  EXPECT_EQ(db_->scalar("SELECT group_concat(id, ' ') FROM (SELECT id FROM n ORDER BY name COLLATE NOCASE, id) AS o"),
            Variant("6 4 5 3 2 1 8 7"));
}

// A plain order by a text field is the file's on both engines: a field of
// the schema (compared without case) by its lower-cased characters, a text
// declared plain byte by byte, not a language's order; bare, qualified and
// descending. A statement whose order names its result's columns runs as
// before.
TEST_P(DialectOnEngine, OrderByATextFieldIsTheFilesOnBoth) {
  db_->createTable("tblItem", {{"ID", FieldDef::Type::Counter}, {"Item"}});
  for (const char* item : {"banana split", "Zebra", "\u00e9clair", "10 beans", "Apple pie", " blank", "a_b", "apple",
                           "\u00c1baco", "2 eggs", "Banana"})
    db_->execute("INSERT INTO tblItem (Item) VALUES (?1)", {item});
  const std::string folded =
      " blank|10 beans|2 eggs|a_b|apple|Apple pie|Banana|banana split|Zebra|\u00c1baco|\u00e9clair";
  EXPECT_EQ(db_->scalar("SELECT group_concat(Item, '|') FROM (SELECT Item FROM tblItem ORDER BY Item) AS o"),
            Variant(folded));
  EXPECT_EQ(db_->scalar("SELECT group_concat(Item, '|') FROM (SELECT i.Item FROM tblItem i ORDER BY i.Item DESC, "
                        "i.ID) AS o"),
            Variant("\u00e9clair|\u00c1baco|Zebra|banana split|Banana|Apple pie|apple|a_b|2 eggs|10 beans| blank"));
  db_->executeScript("CREATE TABLE w (word TEXT); INSERT INTO w VALUES ('b'), ('\u00e9'), ('B'), ('a'), ('1'), (NULL)");
  EXPECT_EQ(db_->scalar("SELECT group_concat(word, '|') FROM (SELECT word FROM w ORDER BY word) AS o"),
            Variant("1|B|a|b|\u00e9"));
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM (SELECT DISTINCT Item FROM tblItem ORDER BY Item) AS d"), Variant(11));
  EXPECT_EQ(db_->scalar("SELECT Item FROM (SELECT trim(Item) AS Item FROM tblItem ORDER BY Item LIMIT 1) AS t"),
            Variant("10 beans"));
}

// On a server the dialect's per-row functions are written into the
// statement (no call a row), also after a terminal of an earlier version
// made them: the newer terminal replaces them.
TEST_P(DialectOnEngine, PerRowFunctionsAreWrittenIntoTheStatement) {
  if (!onServer()) return;
  db_->executeScript("CREATE TABLE p (amount TEXT, sold TEXT)");
  detail::ServerConnection* server = db_->serverConnection();
  auto calls = [&] {
    const detail::ServerRows rows = server->runNative(
        "EXPLAIN VERBOSE SELECT val(amount), cdbl(amount), cents(amount), clng(amount), mid(sold, 2, 3), "
        "str_left(sold, 2), instr(2, sold, 'x'), cstr(sold) FROM p");
    std::string left;
    for (int i = 0; i < rows.rows(); ++i)
      for (const char* f : {"val(", "cdbl(", "cents(", "clng(", "mid(", "str_left(", "instr(", "cstr("})
        if (std::string(rows.text(i, 0)).find(std::string(" ") + f) != std::string::npos ||
            std::string(rows.text(i, 0)).find(std::string("(") + f) != std::string::npos)
          left += f;
    return left;
  };
  EXPECT_EQ(calls(), "");
  server->runNative("CREATE OR REPLACE FUNCTION val(s text) RETURNS double precision LANGUAGE plpgsql IMMUTABLE AS "
                    "$$ BEGIN RETURN 0; END $$; "
                    "CREATE OR REPLACE FUNCTION kv_dialect_version() RETURNS text LANGUAGE sql AS $$ SELECT 'old' $$");
  EXPECT_EQ(calls(), "val(");
  db_ = openAgain();
  server = db_->serverConnection();
  EXPECT_EQ(calls(), "");
  EXPECT_EQ(db_->scalar("SELECT val(' 1 2.5')"), Variant(12.5));
}

// A search finds the same rows on both engines for any typed text: the
// system's searches (a lower-cased field like the text between asterisks, a
// value bound to it), the bare pattern, and the pattern read from a row
// (matched as a regular expression on a server). Letter case folds one
// character to one ("İ" is "i", "ß" stays); a reversed range holds nothing;
// no text gives an error. The file's own LIKE is the yardstick.
TEST_P(DialectOnEngine, SearchesFindTheSameRowsOnBoth) {
  const std::vector<std::string> names = {
      "\u0130pek Y\u0131lmaz", "ipek", "Stra\u00dfe 5", "STRASSE", "50% off", "a_b", "x*y?", "#1 Diner", "Zed",
      "caf\u00e9", "[bracket]", "\u00c9mile", "", "straSSe"};
  db_->createTable("tblName", {{"ID", FieldDef::Type::Counter}, {"Name"}});
  for (const std::string& name : names) db_->execute("INSERT INTO tblName (Name) VALUES (?1)", {Variant(name)});
  db_->executeScript("CREATE TABLE pat (p TEXT)");
  auto found = [&](const std::string& condition, const Params& params) {
    std::string ids;
    db_->forEachRow("SELECT ID FROM tblName WHERE " + condition + " ORDER BY ID", params,
                    [&](const std::vector<Variant>& row) { ids += std::to_string(row[0].toInt64()) + " "; });
    return ids;
  };
  // Brackets unclosed, nested and many: each "[" closes at the first "]" after it.
  const std::string many(600, '[');
  const std::string patterns[] = {"[z-a]", "[!a-z]", "\u0130", "ipek", "\u00df", "stra\u00dfe", "%", "_", "*", "?", "#",
                                  "[!z-a]", "[a-]", "[\\]", "[^a]", "\\", "(", "[]", "[!]", "[", "\u00e9", "[\u00e9-a]",
                                  "[[", "[[b]", "[!]]", "[a-c]k]", "[!", "e[", "[[[]]]", "[![]", many, many + "b]",
                                  "*" + many + "!]*", "[!" + many};
  for (const std::string& typed : patterns) {
    const std::string searched = "*" + LCase(typed) + "*";
    std::string byFile, bare;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (likeMatch(LCase(names[i]), searched)) byFile += std::to_string(i + 1) + " ";
      if (likeMatch(names[i], typed)) bare += std::to_string(i + 1) + " ";
    }
    EXPECT_EQ(found("lcase(Name) LIKE ?1", {Variant(searched)}), byFile) << typed;
    EXPECT_EQ(found("Name LIKE ?1", {Variant(typed)}), bare) << typed;
    db_->execute("DELETE FROM pat");
    db_->execute("INSERT INTO pat (p) VALUES (?1)", {Variant(searched)});
    EXPECT_EQ(found("lcase(Name) LIKE (SELECT p FROM pat)", {}), byFile) << typed;
  }
  // As a shop meets them: the Turkish name without its dot, nothing for a reversed range.
  EXPECT_EQ(found("lcase(Name) LIKE ?1", {Variant("*ipek*")}), "1 2 ");
  EXPECT_EQ(found("lcase(Name) LIKE ?1", {Variant("*\u0130*")}), "1 2 8 12 ");
  EXPECT_EQ(found("lcase(Name) LIKE ?1", {Variant("*[z-a]*")}), "");
  EXPECT_EQ(found("Name NOT LIKE ?1", {Variant("*[z-a]*")}), found("ID > 0", {}));
}

// A search index made on an earlier version's letter case is made again on
// the file's by the first terminal of this version, and finds what the file finds.
TEST_P(DialectOnEngine, AnEarlierCaseFoldsIndexIsMadeAgain) {
  if (!onServer()) return;
  db_->createTable("tblName", {{"ID", FieldDef::Type::Counter}, {"Name"}});
  db_->execute("INSERT INTO tblName (Name) VALUES (?1)", {Variant("\u0130pek")});
  detail::ServerConnection* server = db_->serverConnection();
  server->runNative("CREATE EXTENSION IF NOT EXISTS pg_trgm; CREATE INDEX ix_tblname_name_trigrams ON tblname USING gin "
                    "((lower(lcase(name) COLLATE \"und-x-icu\")) COLLATE \"C\" gin_trgm_ops); "
                    "CREATE OR REPLACE FUNCTION kv_dialect_version() RETURNS text LANGUAGE sql AS $$ SELECT 'old' $$");
  db_ = openAgain();
  server = db_->serverConnection();
  EXPECT_NE(server->runNative("SELECT pg_get_indexdef('ix_tblname_name_trigrams'::regclass)").text(0, 0).find("kv_fold"),
            std::string_view::npos);
  server->runNative("SET enable_seqscan = off");
  EXPECT_EQ(db_->scalar("SELECT count(*) FROM tblName WHERE lcase(Name) LIKE ?1", {Variant("*ipek*")}), Variant(1));
}

// An engine's failure says what failed in words, never the statement's text.
TEST_P(DialectOnEngine, AFailureNeverShowsTheStatement) {
  const std::string statement = onServer() ? "SELECT 'abc' ~ ?1" : "SELECT abs(-9223372036854775807 - 1) + ?1";
  try {
    db_->scalar(statement, {Variant("(")});
    ADD_FAILURE() << "no failure";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::kReservedError) << e.description();
    EXPECT_EQ(e.description().find("SELECT"), std::string::npos) << e.description();
    EXPECT_NE(e.description().find("could not carry out"), std::string::npos) << e.description();
  }
}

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
