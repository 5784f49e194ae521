// The listing texts: the dine-in cut, "##.00" from cents, the plain period
// total, the Total cell read back, pay-method matching and the share guard.
#include "core/listing_format.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/value/decimal.h"

namespace kelvaro {
namespace {

// The prefix "Dine-IN : " is ten characters with both blanks, and its letter case counts. A text
// of just the prefix becomes empty, while the shorter "Dine-IN" comes back whole.
TEST(ListingFormat, DineInCutDropsTheTenCharacterPrefixOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"Dine-IN : Gst # 4, Tbl # 12", "Gst # 4, Tbl # 12"},
      {"Dine-In : Gst # 4, Tbl # 12", "Dine-In : Gst # 4, Tbl # 12"},  // other letter case
      {"Dine-IN", "Dine-IN"},                                          // shorter than ten
      {"Dine-IN : ", ""},                                              // exactly ten
      {"Pick Up", "Pick Up"},
      {"", ""},
  };
  for (const auto& [stored, shown] : cases) EXPECT_EQ(DineInCut(stored), shown) << stored;
}

// The two forms differ in their zeros: 50 cents is ".50" as money but "0.5" plain, and 4000 is
// "40.00" against "40". For -5 the sign stands before the point in both.
TEST(ListingFormat, MoneyAndPlainForms) {
  const std::tuple<std::int64_t, const char*, const char*> cases[] = {
      {50, ".50", "0.5"},      {123457, "1234.57", "1234.57"}, {-300, "-3.00", "-3"}, {0, ".00", "0"},
      {1750, "17.50", "17.5"}, {-5, "-.05", "-0.05"},          {4000, "40.00", "40"},
  };
  for (const auto& [cents, money, plain] : cases) {
    EXPECT_EQ(MoneyText(cents), money) << cents;
    EXPECT_EQ(PlainAmount(cents), plain) << cents;
  }
}

// 1.005 has no exact double and times 100 falls just under 100.5, so plain multiplying and
// rounding would give 100 where 101 is expected.
TEST(ListingFormat, CentsRoundHalfAwayFromZeroAsTheCellsShowThem) {
  const std::pair<double, long long> cases[] = {{1234.567, 123457}, {0.005, 1},    {-0.005, -1},
                                                {1.005, 101},       {10.25, 1025}, {0.0, 0}};
  for (const auto& [value, cents] : cases) EXPECT_EQ(decimal::toCents(value), cents) << value;
}

// The texts read back here are ones MoneyText writes, with no zero before the point.
TEST(ListingFormat, TotalCellsReadBackOnlyWhenWhollyANumber) {
  EXPECT_EQ(CellCents("1234.57"), 123457);
  EXPECT_EQ(CellCents(".50"), 50);
  EXPECT_EQ(CellCents("-3.00"), -300);
  EXPECT_FALSE(CellCents(""));
  EXPECT_FALSE(CellCents("n/a"));
}

TEST(ListingFormat, PayMethodsMatchExactly) {
  constexpr std::array<const char*, 5> five = {"Cash", "Credit Card", "Check", "Bill Later", "In-House"};
  // A view of the first three entries of the same array: "Bill Later" has index 3, one past its
  // end, hence -1.
  const std::span<const char* const> three(five.data(), 3);
  EXPECT_EQ(PayMethodIndex("Cash", five), 0);
  EXPECT_EQ(PayMethodIndex("In-House", five), 4);
  EXPECT_EQ(PayMethodIndex("cash", five), -1);
  EXPECT_EQ(PayMethodIndex("Credit card", five), -1);
  EXPECT_EQ(PayMethodIndex(" Check", five), -1);
  EXPECT_EQ(PayMethodIndex("Bill Later", three), -1);  // the refunds sum three methods
}

// The share is the first amount over the second: 3000 / 12000 is 25 %. It may pass 100 or be
// negative, and the text ends in a blank. A zero on either side gives a bare "0", which also
// avoids dividing by zero.
TEST(ListingFormat, LabourShareIsZeroWhenEitherSideIs) {
  EXPECT_EQ(LabourShare(3000, 12000), "25.00 % ");
  EXPECT_EQ(LabourShare(3000, 1750), "171.43 % ");
  EXPECT_EQ(LabourShare(0, 12000), "0");
  EXPECT_EQ(LabourShare(3000, 0), "0");
  EXPECT_EQ(LabourShare(-3000, 12000), "-25.00 % ");
}

}  // namespace
}  // namespace kelvaro
