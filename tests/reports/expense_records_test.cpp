// The expense lists: each period and type filter over one small table, the
// cells and the exact total, the order, the index each period reads through,
// and the printout's fixed-width table line.
#include "reports/expenses/expense_records.h"

#include <gtest/gtest.h>

#include "fixtures/query_plan.h"
#include "fixtures/shop_app.h"
#include "reports/expenses/expense_print.h"

namespace kelvaro::testing {
namespace {

// The five rows differ in what the filters must tell apart: a date with leading zeros, a year and
// a type with blanks around them, a Null and an empty type, a type in lower case, and a row whose
// date and cost are plain text. The shop is a member, so the tests that write start from these
// rows again and leave nothing to the next.
class ExpenseRows : public ::testing::Test {
 protected:
  ExpenseRows() {
    shop_.db().execute(
        "INSERT INTO tblshop (id, \"Date\", Item, Cost, Month, Year, ExpType) VALUES "
        "(1, '3/7/2024', 'a', '10.10', '3', '2024', 'Fixed Exp.'), (2, '03/07/2024', 'b', '20.2', '3', ' 2024 ', NULL),"
        "(3, '3/8/2024', 'c', '.7', '3', '2024', ' Variable Exp. '), (4, '3/7/2023', 'd', '1', '3', '2023', 'fixed "
        "exp.'),"
        "(5, 'someday', 'e', 'abc', '4', '2024', '')");
  }
  // Joins the Item cells, one letter a row, so a single string shows both which rows came back and
  // in what order.
  std::string items(ExpensePeriod period, ExpensePeriodValues values, ExpenseTypes types = ExpenseTypes::All) {
    std::string out;
    for (const ExpenseRow& row : ReadExpenseRows(shop_.db(), period, values, types)) out += row.cells[1];
    return out;
  }
  ShopApp shop_;
};

// Newest day first, then entry order; a date that is no date comes last.
TEST_F(ExpenseRows, EachPeriodAndTypeKeepsItsRows) {
  // Row b has blanks around its year: the Month filter still finds it ("cab"), the Year filter
  // does not ("cae"). Row d, typed in lower case, is in neither Fixed nor Variable and shows under
  // All alone, while the Null and empty types of b and e count as Variable. A Date filter that is
  // no date finds nothing, not even row e.
  const struct {
    ExpensePeriod period;
    ExpensePeriodValues values;
    ExpenseTypes types;
    const char* items;
  } cases[] = {
      {ExpensePeriod::All, {}, ExpenseTypes::All, "cabde"},
      {ExpensePeriod::Date, {" 3/7/2024 ", "", ""}, ExpenseTypes::All, "ab"},
      {ExpensePeriod::Date, {"no date", "", ""}, ExpenseTypes::All, ""},
      {ExpensePeriod::Month, {"", "3", "2024"}, ExpenseTypes::All, "cab"},
      {ExpensePeriod::Year, {"", "", "2024"}, ExpenseTypes::All, "cae"},
      {ExpensePeriod::Year, {"", "", "24"}, ExpenseTypes::All, ""},
      {ExpensePeriod::All, {}, ExpenseTypes::Fixed, "a"},
      {ExpensePeriod::All, {}, ExpenseTypes::Variable, "cbe"},
      {ExpensePeriod::All, {}, ExpenseTypes::None, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(items(c.period, c.values, c.types), c.items) << c.items;
}

// The rows come as c, a, b, and their total is 70 + 1010 + 2020 = 3100 cents, "31.00". An empty
// list totals "0", with no decimals.
TEST_F(ExpenseRows, CellsAndTotalAreExactCents) {
  const std::vector<ExpenseRow> rows =
      ReadExpenseRows(shop_.db(), ExpensePeriod::Month, {"", "3", "2024"}, ExpenseTypes::All);
  ASSERT_EQ(rows.size(), 3u);
  // The type loses its outer blanks, a Null becomes an empty cell, and a cost below one has no
  // leading zero. Cell 4 is the cost.
  EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"3/8/2024", "c", "Variable Exp.", "", ".70", "3", ""}));
  EXPECT_EQ(rows[2].cells[4], "20.20");
  EXPECT_EQ(ExpenseTotalText(rows), "31.00");
  EXPECT_EQ(ExpenseTotalText({}), "0");
  EXPECT_EQ(items(ExpensePeriod::Year, {"", "", "2024"}), "cae");
  // Row e sorts last, at index 4; its cost is no number, so the cell shows the stored text.
  EXPECT_EQ(ReadExpenseRows(shop_.db(), ExpensePeriod::All, {}, ExpenseTypes::All)[4].cells[4], "abc");
}

// SQLite uses an index on an expression only when the condition has the same expression and
// collation, so trim(Year) and COLLATE BINARY have to stay as the index has them. The conditions
// are spelled out here; ReadExpenseRows is not run.
TEST_F(ExpenseRows, EveryPeriodReadsThroughAnIndex) {
  for (const char* condition :
       {"calendar_day(\"Date\") = 45358", "Month = '3' AND trim(Year) = '2024' COLLATE BINARY", "Year = '2024'"}) {
    const std::string plan = QueryPlan(shop_.db(), std::string("SELECT * FROM tblshop WHERE ") + condition);
    EXPECT_NE(plan.find("USING INDEX"), std::string::npos) << condition << ": " << plan;
  }
}

TEST_F(ExpenseRows, WritesKeepTheTextAndFindTheRowById) {
  ExpenseEntry entry{"4/28/2024", " it's ", "", "Fixed Exp.", "", "12abc", "4", "2024"};
  WriteKey key;
  // Stops on failure, since max(id) would then pick a seeded row and the rest would test that one.
  ASSERT_EQ(AddExpense(shop_.db(), entry, key), WriteOutcome::Stored);
  const std::int64_t id = shop_.db().scalar("SELECT max(id) FROM tblshop").toInt64();
  // The item keeps its blanks and its quote; the cost is stored as its leading number with two
  // decimals, "12abc" as 12.00.
  EXPECT_EQ(shop_.text("SELECT Item || '|' || Cost FROM tblshop WHERE id = " + std::to_string(id)), " it's |12.00");
  std::vector<ExpenseRow> read = ReadExpenseRows(shop_.db(), ExpensePeriod::All, {}, ExpenseTypes::All);
  std::erase_if(read, [&](const ExpenseRow& r) { return r.stored.asRead().id != id; });
  ASSERT_EQ(read.size(), 1u);
  ExpenseEntry changed = entry;
  changed.cost = "-5";
  EXPECT_EQ(UpdateExpense(shop_.db(), read[0].stored, entry, changed), ExpenseWrite::Stored);
  EXPECT_EQ(shop_.text("SELECT Cost FROM tblshop WHERE id = " + std::to_string(id)), "-5.00");
  // Read before that update: it no longer stands so.
  EXPECT_EQ(UpdateExpense(shop_.db(), read[0].stored, entry, changed), ExpenseWrite::Changed);
  // A delete too: only of the row as it stands.
  EXPECT_EQ(DeleteExpense(shop_.db(), read[0].stored), ExpenseWrite::Changed);
  EXPECT_EQ(shop_.text("SELECT count(*) FROM tblshop WHERE id = " + std::to_string(id)), "1");
  // Kept before the list is read again, to have a copy that is out of date as well as deleted
  // later on.
  const LoadedExpense stored = read[0].stored;
  read = ReadExpenseRows(shop_.db(), ExpensePeriod::All, {}, ExpenseTypes::All);
  std::erase_if(read, [&](const ExpenseRow& r) { return r.stored.asRead().id != id; });
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(DeleteExpense(shop_.db(), read[0].stored), ExpenseWrite::Stored);
  // This copy is stale and its row is deleted too: the answer is Gone, not Changed.
  EXPECT_EQ(UpdateExpense(shop_.db(), stored, entry, changed), ExpenseWrite::Gone);
  EXPECT_EQ(DeleteExpense(shop_.db(), read[0].stored), ExpenseWrite::Gone);
}

// An Update of the vendor writes the vendor alone, while the row stands as
// read: a cost corrected meanwhile at another terminal is never written back.
TEST_F(ExpenseRows, AnUpdateWritesWhatTheUserChangedWhileTheRowStands) {
  // With the seeded rows out, read[0] and the statements without a WHERE can mean only the row
  // added next.
  shop_.db().execute("DELETE FROM tblshop");
  const ExpenseEntry entry{"4/28/2024", "Ice", "Acme", "Fixed Exp.", "Cash", "30", "4", "2024"};
  WriteKey key;
  AddExpense(shop_.db(), entry, key);
  std::vector<ExpenseRow> read = ReadExpenseRows(shop_.db(), ExpensePeriod::All, {}, ExpenseTypes::All);
  ExpenseEntry vendor = entry;
  vendor.vendor = "Bolt";
  // Plays the other terminal, writing after the row was read and before the Update.
  shop_.db().execute("UPDATE tblshop SET Cost = '40.00'");
  EXPECT_EQ(UpdateExpense(shop_.db(), read[0].stored, entry, vendor), ExpenseWrite::Changed);
  EXPECT_EQ(shop_.text("SELECT Vendor || '|' || Cost FROM tblshop"), "Acme|40.00");
  read = ReadExpenseRows(shop_.db(), ExpensePeriod::All, {}, ExpenseTypes::All);
  // The entry still says 30 where the row now holds 40.00. Only fields that differ between the two
  // entries are written, so the cost stays at 40.00.
  EXPECT_EQ(UpdateExpense(shop_.db(), read[0].stored, entry, vendor), ExpenseWrite::Stored);
  EXPECT_EQ(shop_.text("SELECT Vendor || '|' || Cost FROM tblshop"), "Bolt|40.00");
}

// Fields of 10, 30, 14, 14 and 12 characters: texts cut or padded, 90 long
// while the cost fits; a wider cost prints whole at the end.
TEST(ExpensePrint, TableLineFitsEachField) {
  // Two blanks stand before each field: 5 x 2 + 10 + 30 + 14 + 14 + 12 = 90. The 35 x's are cut to
  // 30, and "12.50" is padded with seven blanks.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"12/31/2024", std::string(35, 'x'), "Variable Exp.", "Money Order", "12.50"},
       "  12/31/2024  xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx  Variable Exp.   Money Order     12.50       "},
      {{"", "", "", "", ""},
       "                                                                                          "},
      {{"3/7/2024", "Ice", "Fixed Exp.", "Cash", "-9999999.99"},
       "  3/7/2024    Ice                             Fixed Exp.      Cash            -9999999.99 "},
  };
  for (const auto& [cells, line] : cases) {
    EXPECT_EQ(ExpenseTableLine(cells), line);
    EXPECT_EQ(ExpenseTableLine(cells).size(), 90u);
  }
  // This cost has 15 characters against a field of 12, so the line grows to 93 rather than lose
  // digits.
  EXPECT_EQ(ExpenseTableLine({"3/7/2024", "Ice", "Fixed Exp.", "Cash", "1234567.8901234"}),
            "  3/7/2024    Ice                             Fixed Exp.      Cash            1234567.8901234");
  EXPECT_EQ(std::string(kExpenseRule).size(), 88u);
  EXPECT_EQ(std::string(kExpenseHeading).size(), 80u);
}

}  // namespace
}  // namespace kelvaro::testing
