// The Print statement's item rules on a Courier New 10 printer (120 twips a column).
#include <gtest/gtest.h>

#include "print_fixture.h"

namespace kelvaro::test {
namespace {

class PrintItemsTest : public CapturedPrinter {
 protected:
  void SetUp() override { courier(10); }
  double line() const { return printer.textHeight("X"); }
};

struct Placed {
  double x;
  int line;
  std::string text;
};

void expectRuns(const std::vector<TextRun>& runs, const std::vector<Placed>& expected, double lineHeight) {
  ASSERT_EQ(runs.size(), expected.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, expected[i].text);
    EXPECT_DOUBLE_EQ(runs[i].x, expected[i].x) << runs[i].text;
    EXPECT_DOUBLE_EQ(runs[i].y, expected[i].line * lineHeight) << runs[i].text;
  }
}

// `;` prints on; Tab(n) goes to column n; Spc(n) leaves n blanks.
TEST_F(PrintItemsTest, SemicolonTabAndSpc) {
  printer.print({"Total", tab(20), "9.99"});
  printer.print({spc(5), "Directions", "!"});
  expectRuns(runs(), {{0, 0, "Total"}, {2280, 0, "9.99"}, {600, 1, "Directions"}, {1800, 1, "!"}}, line());
}

// `,` jumps to the next 14-column zone, also from a zone's first column.
TEST_F(PrintItemsTest, CommaJumpsToNextZone) {
  printer.print({"Name", nextZone, "Qty", nextZone, nextZone, "Total"});
  printer.print({nextZone, "x"});
  expectRuns(runs(), {{0, 0, "Name"}, {1680, 0, "Qty"}, {5040, 0, "Total"}, {1680, 1, "x"}}, line());
}

// Tab to a column already passed goes to that column of the next line; Tab to the current column stays.
TEST_F(PrintItemsTest, TabPastTheColumnStartsNextLine) {
  printer.print({"abcdef", tab(3), "x"});
  printer.print({"ab", tab(3), "y"});
  expectRuns(runs(), {{0, 0, "abcdef"}, {240, 1, "x"}, {0, 2, "ab"}, {240, 2, "y"}}, line());
}

// A trailing `;` or `,` keeps the line open; an empty Print ends it.
TEST_F(PrintItemsTest, TrailingSeparatorKeepsLineOpen) {
  printer.print({"Serves:", keepLine});
  printer.print({"4", nextZone});
  EXPECT_DOUBLE_EQ(printer.currentY(), 0);
  EXPECT_DOUBLE_EQ(printer.currentX(), 1680);
  printer.print();
  EXPECT_DOUBLE_EQ(printer.currentX(), 0);
  EXPECT_DOUBLE_EQ(printer.currentY(), line());
  expectRuns(runs(), {{0, 0, "Serves:"}, {840, 0, "4"}}, line());
}

// Each finished line moves CurrentY down by the current font's line height.
TEST_F(PrintItemsTest, LinesAdvanceByCurrentFontHeight) {
  const double tenPoint = line();
  printer.print({"a"});
  courier(6);
  printer.print();
  EXPECT_DOUBLE_EQ(printer.currentY(), tenPoint + printer.textHeight("X"));
}

// Numbers print with a blank or minus sign before them and a blank after them.
TEST(PrintedNumberTest, NumberRule) {
  EXPECT_EQ(printedNumber(12.5), " 12.5 ");
  EXPECT_EQ(printedNumber(std::int64_t{-3}), "-3 ");
  EXPECT_EQ(printedNumber(0.5), " .5 ");
  EXPECT_EQ(printedNumber(-0.25), "-.25 ");
  EXPECT_EQ(printedNumber(4.0), " 4 ");
  EXPECT_EQ(PrintItem(3).text(), " 3 ");
  EXPECT_EQ(PrintItem(true).text(), "True");
}

// Field values print as text, by the number rule, as True/False, "Null", or nothing for Empty.
TEST(PrintedNumberTest, VariantValues) {
  EXPECT_EQ(PrintItem(Variant("Chili")).text(), "Chili");
  EXPECT_EQ(PrintItem(Variant(12.5)).text(), " 12.5 ");
  EXPECT_EQ(PrintItem(Variant(7)).text(), " 7 ");
  EXPECT_EQ(PrintItem(Variant(true)).text(), "True");
  EXPECT_EQ(PrintItem(Variant::null()).text(), "Null");
  EXPECT_EQ(PrintItem(Variant()).text(), "");
}

}  // namespace
}  // namespace kelvaro::test
