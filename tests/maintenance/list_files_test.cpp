// The list files of the text backup: every file gives back its rows (commas,
// apostrophes, "!", TAB, CR LF, empty and Null fields, non-ASCII), each
// writer's bytes match its golden file, and the readers' rules on hand-written
// files (present names, overwrite, bad lines, older files, headings).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <tuple>

#include "fixtures/server_shop.h"
#include "maintenance/list_files.h"
#include "platform/data/database.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

using testing::ShopApp;

const ListFile* const kFiles[] = {&kCategoriesFile, &kIngredientsFile, &kUnitsFile,    &kSubstitutionsFile,
                                  &kSuppliersFile,  &kMealsFile,       &kGlossaryFile, &kReportsFile};

const char* const kTexts[] = {"Smith, Jones & Co.", "O'Brien's \"best\"", "Sour!",     "two\r\nlines",
                              "tab\there",          "",                  "Crème brûlée – 20 °C", "¡Olé!"};
const char* const kNumbers[] = {"4.5", "12.375", "0", "-3", "1234567.25"};
const char* const kWholes[] = {"3", "122026", "-5", "0"};
const char* const kDates[] = {"12/17/2026", "1/2/2027"};
const char* const kLeading[] = {"7", "12", "0"};
constexpr int kRows = 8;  // the last one Null in every column but the key

template <std::size_t N>
const char* Pick(const char* const (&samples)[N], int i) {
  return samples[static_cast<std::size_t>(i) % N];
}

Variant SampleValue(const ListFile& file, int row, int column) {
  const ListColumn& c = file.columns[static_cast<std::size_t>(column)];
  if (column == file.key) {
    if (c.kind == ListField::Whole) return Variant(100 + row);
    const std::string text = Pick(kTexts, row);
    return Variant("Key " + std::to_string(row) + (text.empty() ? "" : " " + text));
  }
  if (row == kRows - 1) return Variant::null();
  const int i = row + column;
  switch (c.kind) {
    case ListField::Number: return Variant(*ParseNumber(Pick(kNumbers, i)));
    case ListField::Whole: return Variant(static_cast<long long>(*ParseNumber(Pick(kWholes, i))));
    case ListField::Date: return Variant(Pick(kDates, i));
    case ListField::WholeOrZero: return Variant(Pick(kLeading, i));
    case ListField::Text: break;
  }
  return Variant(Pick(kTexts, i));
}

std::string Where(const ListFile& file) { return *file.filter ? std::string(" WHERE ") + file.filter : ""; }

void FillSamples(Database& db, const ListFile& file) {
  db.execute("DELETE FROM " + std::string(file.table) + Where(file));
  for (int r = 0; r < kRows; ++r) {
    std::string names, marks;
    Params values;
    for (std::size_t c = 0; c < file.columns.size(); ++c) {
      names += std::string(c ? ", \"" : "\"") + file.columns[c].name + "\"";
      marks += c ? ", ?" : "?";
      values.push_back(SampleValue(file, r, static_cast<int>(c)));
    }
    db.execute("INSERT INTO " + std::string(file.table) + " (" + names + ") VALUES (" + marks + ")", values);
  }
}

// The file's columns of every row it carries, each as text.
std::vector<std::vector<std::string>> Rows(Database& db, const ListFile& file) {
  std::string sql = "SELECT ";
  for (std::size_t c = 0; c < file.columns.size(); ++c)
    sql += std::string(c ? ", \"" : "\"") + file.columns[c].name + "\"";
  sql += " FROM " + std::string(file.table) + Where(file) + " ORDER BY " + (*file.order ? std::string(file.order) : "\"" + std::string(file.id) + "\"");
  std::vector<std::vector<std::string>> rows;
  db.forEachRow(sql, {}, [&](const std::vector<Variant>& row) {
    std::vector<std::string> texts;
    for (const Variant& v : row) texts.push_back(v.toTextOrEmpty());
    rows.push_back(texts);
  });
  return rows;
}

// What the format keeps of a row: a TAB becomes blanks, an empty amount or
// supplier id 0, an item code lower case.
std::vector<std::vector<std::string>> Kept(const ListFile& file, std::vector<std::vector<std::string>> rows) {
  for (auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) {
      const ListColumn& column = file.columns[c];
      std::string& v = row[c];
      for (std::size_t at; (at = v.find('\t')) != std::string::npos;) v.replace(at, 1, file.tabText);
      if (v.empty() && (column.zeroWhenEmpty || column.kind == ListField::WholeOrZero)) v = "0";
      if (column.lower) v = LCase(v);
    }
  return rows;
}

class ListFileRoundTrip : public ::testing::TestWithParam<std::tuple<const ListFile*, bool>> {};

// Backup, empty the table, restore: the same rows, on a file and on a server.
TEST_P(ListFileRoundTrip, RestoreGivesBackWhatWasWritten) {
  const ListFile& file = *std::get<0>(GetParam());
  testing::ShopOnEngine shop(std::get<1>(GetParam()));
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  FillSamples(db, file);
  const auto before = Rows(db, file);
  ASSERT_EQ(before.size(), static_cast<std::size_t>(kRows));
  const std::string text = ListFileText(db, file);
  db.execute("DELETE FROM " + std::string(file.table) + Where(file));
  const ListRestore result = StoreListFile(db, file, text);
  EXPECT_TRUE(result.problems.empty()) << result.problems.shown().front();
  EXPECT_EQ(result.added, kRows);
  EXPECT_EQ(Rows(db, file), Kept(file, before));
}

// Each writer's bytes, against the golden file of the same rows, on a file and on a server.
TEST_P(ListFileRoundTrip, WriterMatchesItsGoldenFile) {
  const ListFile& file = *std::get<0>(GetParam());
  testing::ShopOnEngine shop(std::get<1>(GetParam()));
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  FillSamples(shop.db(), file);
  const std::string actual = ListFileText(shop.db(), file);
  const auto golden = std::filesystem::path(KELVARO_TESTS_DIR) / "maintenance/golden" / file.fileName;
  const auto written = std::filesystem::current_path() / (std::string(file.fileName) + ".actual");
  std::ofstream(written, std::ios::binary) << actual;
  std::ifstream in(golden, std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(actual, expected) << "actual file written to " << written;
}

INSTANTIATE_TEST_SUITE_P(EveryListFile, ListFileRoundTrip,
                         ::testing::Combine(::testing::ValuesIn(kFiles), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<const ListFile*, bool>>& p) {
                           return std::string(std::get<0>(p.param)->table) + (std::get<1>(p.param) ? "_server" : "_file");
                         });

struct HandWritten {
  const char* rule;
  const ListFile* file;
  const char* setup;  // SQL before the restore ("" none)
  const char* text;
  const char* check;  // a query whose first value is compared
  const char* expected;
  std::vector<std::string> problems;
};

// Hand-written files: present names, overwrite, bad lines, older files.
TEST(ListFileReader, HandWrittenFiles) {
  const HandWritten cases[] = {
      {"a unit the list holds in other letter case adds nothing", &kUnitsFile, "", "LB\r\nPinch\r\npinch\r\n",
       "SELECT count(*) || '/' || group_concat(Unit, ',') FROM tblunits WHERE Unit IN ('lb', 'pinch')", "2/lb,Pinch",
       {}},
      {"a new category's link is its own id", &kCategoriesFile, "", "Soups\r\n",
       "SELECT categoryid = ID FROM tblcategory WHERE category = 'Soups'", "1", {}},
      {"an empty line is no name", &kCategoriesFile, "", "Soups\r\n\r\nStews\r\n", "SELECT count(*) FROM tblcategory",
       "2", {"Line 2: no name"}},
      {"an item in the list is overwritten and keeps its id and link", &kIngredientsFile,
       "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Cost) VALUES (500, '500', 'Flour, white', 1)",
       "f1\tFLOUR, WHITE\t50 lb\t$ 12.50\t$4.50\tlb\tMill's\t7\tYes\t2\tYes\tlb\t3\t4\t\r\n",
       "SELECT ID || '|' || ingredid || '|' || ingredientlist || '|' || UnitPrice || '|' || Cost || '|' || Supplier || "
       "'|' || SupplierID || '|' || supplierid2 FROM tblingredlist WHERE ingredientlist = 'flour, white'",
       "500|500|FLOUR, WHITE|12.5|4.5|Mill's|7|7", {}},
      {"an older items file leaves the later columns as they are", &kIngredientsFile,
       "INSERT INTO tblingredlist (ingredientlist, Note, Saleprice) VALUES ('Salt', 'keep', '1.99')",
       "s1\tSalt\t\t\t0\tlb\t\t0\t\t\t\t\t\t\t\r\n",
       "SELECT ItemID || '|' || Note || '|' || Saleprice FROM tblingredlist WHERE ingredientlist = 'Salt'",
       "s1|keep|1.99", {}},
      {"a heading line adds nothing, a refused amount skips its line whole", &kIngredientsFile, "",
       "ItemID\tName\r\nx\tSugar\t\tabc\t1\t\t\t\t\t\t\t\t\t\t\r\nx\tHoney\t\t\t1\t\t\t\t\t\t\t\t\t\t\r\n",
       "SELECT group_concat(ingredientlist) FROM tblingredlist WHERE ID <> 93", "Honey",
       {"Line 2: the UnitPrice \"abc\" is not a number"}},
      {"a supplier the list holds stays; the addresses come back", &kSuppliersFile,
       "INSERT INTO tblsuppliers (Supplier, notes) VALUES ('Acme', 'old')",
       "acme\tq\tc\ta\tnew\te\r\nBest's\tq\tc\ta\tn!\nm\te\t1 Main St\t\t\tZip!\r\n",
       "SELECT group_concat(Supplier || ':' || notes || ':' || ifnull(Address1, '') || ':' || ifnull(Address4, ''), "
       "'|') FROM tblsuppliers WHERE id > 1",
       "Acme:old::|Best's:n\r\nm:1 Main St:Zip!", {}},
      // A hand-saved file may hold two suppliers of one name: one row keeps
      // the first, and the other line is named, not dropped unseen.
      {"a supplier named again in other letter case is listed; a repeated line is not", &kSuppliersFile, "",
       "Acme\tq\tc\ta\tfirst\te\r\nACME\tq\tc\ta\tsecond\te\r\nAcme\tq\tc\ta\tfirst\te\r\n",
       "SELECT group_concat(Supplier || ':' || notes, '|') FROM tblsuppliers WHERE id > 1", "Acme:first",
       {"Line 2: the Supplier \"ACME\" is already line 1's (letter case aside): line 1 is kept"}},
      {"a line with too few fields is listed", &kSubstitutionsFile, "", "Butter\t1 cup\r\nEggs\t1\tflax\t\r\n",
       "SELECT group_concat(Ingredients) FROM tblsubstitutions", "Eggs", {"Line 1: too few fields"}},
      {"meals add every line; a date that is none is refused", &kMealsFile, "",
       "Soup\t12/1/2026\t4\tLunch\t5\t1\t\tNo\tNo\r\nSoup\t12/1/2026\t4\tLunch\t5\t1\t\tNo\tNo\r\n"
       "Stew\tsoon\t4\tLunch\t5\t1\t\tNo\tNo\r\n",
       "SELECT count(*) FROM tblmeals", "2", {"Line 3: the date \"soon\" is not a date"}},
      {"a month the reports hold adds nothing; a missing one is added", &kReportsFile,
       "INSERT INTO tblreport (Period, Month, Year, InvCost) VALUES (122026, '12', 2026, 5)",
       "122026\t12\t2026\t99\t\t\r\n12027\t1\t2027\t7\t8\t9\t10\r\n",
       "SELECT group_concat(Period || ':' || InvCost || ':' || ifnull(InvStart, ''), '|') FROM tblreport",
       "122026:5.0:|12027:7.0:10.0",
       {}},
      {"a glossary term keeps its first definition; a typed \"!\" stays", &kGlossaryFile, "",
       "Roux\tFlour and fat!\r\nroux\tother\r\nJulienne\tcut!\nthin\r\n",
       "SELECT group_concat(item || '=' || \"Desc\", '|') FROM tblglossary", "Roux=Flour and fat!|Julienne=cut\r\nthin",
       {}},
  };
  for (const HandWritten& c : cases) {
    SCOPED_TRACE(c.rule);
    ShopApp t;
    Database& db = t.db();
    if (*c.setup) db.execute(c.setup);
    const ListRestore result = StoreListFile(db, *c.file, c.text);
    EXPECT_EQ(t.text(c.check), c.expected);
    EXPECT_EQ(result.problems.shown(), c.problems);
  }
}

// A long list's text comes in parts of whole lines of about 64 KB, the
// same text as a whole, on a file and on a server (whose rows come through
// a cursor a part at a time).
class ListFileParts : public ::testing::TestWithParam<bool> {};
TEST_P(ListFileParts, AreWholeLinesOfTheSameText) {
  testing::ShopOnEngine shop(GetParam());
  shop.app().db().execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 25000) "
      "INSERT INTO tblingredlist (ingredid, ingredientlist, ItemID, Unit, Cost) SELECT CAST(i AS TEXT), "
      "'item ' || i, 'x', 'lb', i FROM n");
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  std::vector<std::string> parts;
  PutListFileText(db, kIngredientsFile, [&](std::string_view part) { parts.emplace_back(part); });
  ASSERT_GT(parts.size(), 10u);
  std::string joined;
  for (const std::string& part : parts) {
    EXPECT_TRUE(part.ends_with("\r\n"));
    EXPECT_LT(part.size(), 66u * 1024);
    joined += part;
  }
  EXPECT_EQ(joined, ListFileText(db, kIngredientsFile));
  EXPECT_EQ(static_cast<std::int64_t>(SplitTextLines(joined, LineEnds::CrLfFirst).size()),
            db.scalar("SELECT count(*) FROM tblingredlist WHERE ItemID = 'x'").toInt64());
  EXPECT_NE(joined.find("\titem 24999\t"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Engines, ListFileParts, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

// Of a file's many bad lines the first twenty are kept, the box lists, and
// the rest are counted: the reasons held do not grow with the file.
TEST(ListFileReader, KeepsTheFirstSkippedLinesAndCountsTheRest) {
  ShopApp t;
  std::string text;
  for (int line = 0; line < 30; ++line) text += "x\ty\r\n";
  const ListRestore result = StoreListFile(t.db(), kIngredientsFile, text);
  EXPECT_EQ(result.problems.count(), 30);
  ASSERT_EQ(result.problems.shown().size(), 20u);
  EXPECT_EQ(result.problems.shown().back(), "Line 20: too few fields");
  EXPECT_NE(SkippedRecordsText(result.problems, "").find("... and 10 more"), std::string::npos);
}

// A line's key finds the table's row as the table compares keys (letter
// case aside), the rows earlier lines added included: a unit the list holds
// or an earlier line gave adds nothing; an item the list holds is rewritten
// in place; an item named twice is added once, its link its own id, and
// rewritten by the later line; a key past the first page of the table's
// keys is found as well. On a file and on a server.
class ListFileKeys : public ::testing::TestWithParam<bool> {};
TEST_P(ListFileKeys, FindTheTablesRowsAndTheFilesOwn) {
  struct Case {
    const char* rule;
    const ListFile* file;
    const char* setup;  // "" for none
    const char* text;
    const char* check;
    const char* expected;
    std::int64_t added, changed, unchanged;
  } cases[] = {
      {"units", &kUnitsFile, "", "LB\r\nPinch\r\npinch\r\n",
       "SELECT (SELECT count(*) FROM tblunits WHERE lower(Unit) IN ('lb', 'pinch')) || '|' || "
       "(SELECT Unit FROM tblunits WHERE lower(Unit) = 'pinch')",
       "2|Pinch", 1, 0, 2},
      {"items", &kIngredientsFile,
       "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, ItemID) VALUES (500, '500', 'Flour', 'f0')",
       "f1\tFLOUR\t\t\t1\tlb\t\t7\t\t\t\t\t\t\t\r\ns1\tSugar\t\t\t1\tlb\t\t7\t\t\t\t\t\t\t\r\n"
       "s2\tsugar\t\t\t2\tlb\t\t7\t\t\t\t\t\t\t\r\n",
       "SELECT (SELECT ItemID || ':' || CAST(ingredid AS TEXT) FROM tblingredlist WHERE ID = 500) || '|' || "
       "(SELECT ItemID || ':' || ingredientlist || ':' || CASE WHEN CAST(ingredid AS TEXT) = CAST(ID AS TEXT) THEN "
       "'linked' ELSE 'not linked' END FROM tblingredlist WHERE lower(ingredientlist) = 'sugar')",
       "f1:500|s2:sugar:linked", 1, 2, 0},
      // The table's keys are read a page at a time: a key on a later page is found too.
      {"items past the first page of keys", &kIngredientsFile,
       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20010) "
       "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, ItemID) SELECT i + 1000, CAST(i + 1000 AS TEXT), "
       "'item ' || i, 'x' FROM n",
       "k1\tITEM 20005\t\t\t1\tlb\t\t7\t\t\t\t\t\t\t\r\nk2\titem 3\t\t\t1\tlb\t\t7\t\t\t\t\t\t\t\r\n",
       "SELECT (SELECT ItemID FROM tblingredlist WHERE ID = 21005) || '|' || "
       "(SELECT ItemID FROM tblingredlist WHERE ID = 1003) || '|' || "
       "(SELECT count(*) FROM tblingredlist WHERE ItemID IN ('k1', 'k2'))",
       "k1|k2|2", 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    testing::ShopOnEngine shop(GetParam());
    if (*c.setup) shop.app().db().execute(c.setup);
    if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    Database& db = shop.db();
    const ListRestore result = StoreListFile(db, *c.file, c.text);
    EXPECT_TRUE(result.problems.empty()) << result.problems.shown().front();
    EXPECT_EQ(db.scalar(c.check).toTextOrEmpty(), c.expected);
    EXPECT_EQ(std::vector<std::int64_t>({result.added, result.changed, result.unchanged}),
              std::vector<std::int64_t>({c.added, c.changed, c.unchanged}));
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, ListFileKeys, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

// An item's cost and supplier number are plain decimals, a "$" read as a
// blank there and in the unit, the supplier and the shopping flag: a line
// holding any other is skipped and named, the others are stored as the file
// says. The item code comes back lower case; a name in
// double quotes is the text between them, TABs included. On a file and on a
// server.
class ItemListNumbers : public ::testing::TestWithParam<bool> {};
TEST_P(ItemListNumbers, ArePlainDecimals) {
  const std::pair<const char*, const char*> costs[] = {
      {"1,080.00", nullptr}, {"1 000", nullptr}, {"1e3", nullptr}, {"4$50", nullptr}, {"NaN", nullptr},
      {"$5", "5"},            {"$ 4.50", "4.5"},  {"-1", "-1"},     {".5", "0.5"},     {"12", "12"}};
  std::string text;
  std::vector<std::string> problems, stored;
  int line = 0;
  for (const auto& [cost, kept] : costs) {
    text += std::string("RCP\tItem ") + std::to_string(++line) + "\t\t\t" + cost + "\tlb\t\t7\t\t\t\t\t\t\t\r\n";
    if (kept)
      stored.push_back("rcp:Item " + std::to_string(line) + ":" + kept);
    else
      problems.push_back("Line " + std::to_string(line) + ": the Cost \"" +
                         (std::string_view(cost) == "4$50" ? "4 50" : cost) + "\" is not a number");
  }
  text += "x\tBad supplier\t\t\t1\tlb\t\t7a\t\t\t\t\t\t\t\r\n";
  problems.push_back("Line 11: the SupplierID \"7a\" is not a number");
  text += "x\t\"Flour\tbread\"x\t\t\t2\t$ lb\tAcme$\t$7\t$Yes\t\t\t\t\t\t\r\n";
  testing::ShopOnEngine shop(GetParam());
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  const ListRestore result = StoreListFile(db, kIngredientsFile, text);
  EXPECT_EQ(result.problems.shown(), problems);
  std::string expected;
  for (const std::string& s : stored) expected += (expected.empty() ? "" : "|") + s;
  std::string rows;
  db.forEachRow("SELECT ItemID, ingredientlist, Cost FROM tblingredlist WHERE ItemID = 'rcp' ORDER BY ID", {},
                [&](const std::vector<Variant>& row) {
                  rows += (rows.empty() ? "" : "|") + row[0].toText() + ":" + row[1].toText() + ":" +
                          NumberToText(row[2].toDouble());
                });
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(db.scalar("SELECT SupplierID || '|' || supplierid2 || '|' || Unit || '|' || Supplier || '|' || Shop "
                      "FROM tblingredlist WHERE ingredientlist = ?",
                      {Variant("Flour\tbread")}).toText(),
            "7|7|lb|Acme|Yes");
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemListNumbers, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
