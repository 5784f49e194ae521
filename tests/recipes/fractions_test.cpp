// The fraction texts: eighths and thirds, and under "Smart Fractions"
// sixteenths for pounds and quarters and thirds for ounces.
#include "core/fractions.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvaro {
namespace {

// Both members point at characters they don't own. The rows below use string literals, which live
// for the whole run, so GoogleTest can copy and keep the rows; a pointer into a temporary
// std::string would dangle by the time the test reads it.
struct FractionCase {
  // Held as text because the parsing is under test too: "", "abc", "(2.5)" and "1.#INF" could not
  // be written as a double.
  const char* quantity;
  // Blanks count. A whole number reached without rounding up ends in two blanks ("1" gives "1  "),
  // while one reached by rounding up has none (".94" gives "1"). Two blanks stand before an eighth
  // ("1  1/8"), one before a third ("1 1/3").
  const char* text;
};

class FormatFractionCases : public ::testing::TestWithParam<FractionCase> {};

// Runs once for each row of the table. The quantity is streamed into every check because the
// generated test name carries only the row's index.
TEST_P(FormatFractionCases, Eighths) {
  const auto& c = GetParam();
  EXPECT_EQ(FormatFraction(c.quantity), c.text) << c.quantity;
  // Exchange files carry the same text; without Smart Fractions the other
  // two answer the same.
  EXPECT_EQ(FormatFractionExport(c.quantity), c.text) << c.quantity;
  EXPECT_EQ(FormatFractionSixteenths(c.quantity, false), c.text) << c.quantity;
  EXPECT_EQ(FormatFractionQuarters(c.quantity, false), c.text) << c.quantity;
}

// The rows crowd around the points where the answer changes. A third claims its own band before
// eighths are tried: .30 gives 1/4, .31 to .36 give 1/3 and .37 gives 3/8, although .36 lies
// nearer to 3/8. Amounts halfway between two eighths end on the even count: 0.4375 is 3.5 eighths
// and goes up to 4, 0.5625 is 4.5 and goes down to 4, so both print 1/2. Zero and "0.004" print
// "0", but .05, too small for an eighth, prints an empty text.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatFractionCases,
    ::testing::Values(
        FractionCase{".00", "0"}, FractionCase{"0", "0"}, FractionCase{"0.004", "0"}, FractionCase{"", "0"},
        FractionCase{"abc", "0"}, FractionCase{"1E-05", "0"}, FractionCase{"5e-1", "0"}, FractionCase{"1e2", "100  "}, FractionCase{"0.65e0", "5/8"}, FractionCase{".05", ""}, FractionCase{".06", ""},
        FractionCase{".07", "1/8"}, FractionCase{".125", "1/8"}, FractionCase{".19", "1/4"}, FractionCase{".30", "1/4"},
        FractionCase{".31", "1/3"}, FractionCase{".333333333333333", "1/3"}, FractionCase{".36", "1/3"},
        FractionCase{".37", "3/8"}, FractionCase{".50", "1/2"}, FractionCase{".63", "5/8"}, FractionCase{".64", "2/3"},
        FractionCase{"0.7", "2/3"}, FractionCase{".71", "3/4"}, FractionCase{".88", "7/8"}, FractionCase{".94", "1"},
        FractionCase{"1", "1  "}, FractionCase{"2.00", "2  "}, FractionCase{"1.06", "1  "},
        FractionCase{"1.07", "1  1/8"}, FractionCase{"1.3", "1  1/4"}, FractionCase{"1.305", "1  1/4"},
        FractionCase{"1.31", "1 1/3"}, FractionCase{"1.365", "1  3/8"}, FractionCase{"1.7", "1 2/3"},
        FractionCase{"1.71", "1  3/4"}, FractionCase{"1.93", "1  7/8"}, FractionCase{"1.95", "2"},
        FractionCase{"9.97", "10"}, FractionCase{"12.5", "12  1/2"}, FractionCase{"99.95", "100"},
        FractionCase{"100.125", "100  1/8"}, FractionCase{"2.66666666666667", "2 2/3"},
        FractionCase{"10.3333333333333", "10 1/3"}, FractionCase{"0.0625", ""}, FractionCase{"0.1875", "1/4"},
        FractionCase{"0.3125", "1/3"}, FractionCase{"0.4375", "1/2"}, FractionCase{"0.9375", "1"},
        FractionCase{"19.75", "19  3/4"}, FractionCase{"1.5", "1  1/2"}, FractionCase{"9.75", "9  3/4"},
        FractionCase{"0.5625", "1/2"}, FractionCase{"0.6875", "2/3"}, FractionCase{"0.8125", "3/4"},
        FractionCase{"9.5", "9  1/2"}, FractionCase{"99.5", "99  1/2"},
        // A negative quantity: its sign, then the text of its amount.
        FractionCase{"-6.67", "-6 2/3"}, FractionCase{"-40.00", "-40  "}, FractionCase{"-.50", "-1/2"},
        FractionCase{"-1.95", "-2"}, FractionCase{"-0.004", "0"}, FractionCase{"-.05", ""},
        FractionCase{"(2.5)", "-2  1/2"},
        // Far beyond any quantity entered or imported (older data): the
        // number text, never a fraction worked out past 64 bits.
        FractionCase{"999999999999.5", "999999999999  1/2"}, FractionCase{"1E+15", "1E+15"},
        FractionCase{"1e17", "1E+17"}, FractionCase{"-1e308", "-1E+308"}, FractionCase{"1E+308", "1E+308"},
        FractionCase{"inf", "0"}, FractionCase{"nan", "0"}, FractionCase{"1.#INF", "0"}));

// Decimals too small for a double (a pasted run of zeros) are a whole
// number's text, never a failure; a third is still read from such a run.
TEST(FormatFraction, DecimalsBeyondADouble) {
  // With 400 zeros after the point, the next digit is worth far less than the smallest double,
  // about 4.9E-324.
  const std::string zeros(400, '0');
  EXPECT_EQ(FormatFraction("0." + zeros + "1"), "0");
  EXPECT_EQ(FormatFraction("3." + zeros + "7"), "3  ");
  // This value fits a double; only its digits run past the precision. The nearest quarter to .666
  // is 3/4, so "2 2/3" also shows that thirds are tried before quarters.
  EXPECT_EQ(FormatFractionQuarters("2." + std::string(400, '6'), true), "2 2/3");
}

struct SmartCase {
  const char* quantity;
  // Never reduced: .50 is "8/16" and .25 is "4/16".
  const char* sixteenths;
  // Reduced, unlike the sixteenths: two quarters print as "1/2".
  const char* quarters;
};

class SmartFractionCases : public ::testing::TestWithParam<SmartCase> {};

// One quantity goes through both roundings, which may disagree even on the whole number: 2.88 is
// "2  14/16" in sixteenths, but .88 is 3.52 quarters, which rounds to 4 and carries to "3".
TEST_P(SmartFractionCases, SixteenthsAndQuarters) {
  const auto& c = GetParam();
  EXPECT_EQ(FormatFractionSixteenths(c.quantity, true), c.sixteenths) << c.quantity;
  EXPECT_EQ(FormatFractionQuarters(c.quantity, true), c.quarters) << c.quantity;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SmartFractionCases,
    ::testing::Values(SmartCase{".00", "0", "0"}, SmartCase{".003", "0", "0"}, SmartCase{".03", "", ""},
                      SmartCase{".04", "1/16", ""}, SmartCase{".10", "2/16", ""}, SmartCase{".13", "2/16", "1/4"},
                      SmartCase{".25", "4/16", "1/4"}, SmartCase{".33", "5/16", "1/3"}, SmartCase{".37", "6/16", "1/4"},
                      SmartCase{".50", "8/16", "1/2"}, SmartCase{".63", "10/16", "3/4"}, SmartCase{".64", "10/16", "2/3"},
                      SmartCase{".70", "11/16", "2/3"}, SmartCase{".71", "11/16", "3/4"}, SmartCase{".88", "14/16", "1"},
                      SmartCase{".97", "1", "1"}, SmartCase{"1.00", "1  ", "1  "}, SmartCase{"1.03", "1  ", "1  "},
                      SmartCase{"2.06", "2  1/16", "2  "}, SmartCase{"2.50", "2  8/16", "2  1/2"},
                      SmartCase{"2.67", "2  11/16", "2 2/3"}, SmartCase{"2.7", "2  11/16", "2 2/3"},
                      SmartCase{"2.88", "2  14/16", "3"}, SmartCase{"9.70", "9  11/16", "9 2/3"},
                      SmartCase{"9.97", "10", "10"}, SmartCase{"12.33", "12  5/16", "12 1/3"},
                      SmartCase{"99.99", "100", "100"}, SmartCase{"0.32", "5/16", "1/3"},
                      SmartCase{"5.28", "5  4/16", "5  1/4"}, SmartCase{"8", "8  ", "8  "},
                      SmartCase{"1.0625", "1  1/16", "1  "}, SmartCase{"2.66666666666667", "2  11/16", "2 2/3"},
                      SmartCase{"abc", "0", "0"}, SmartCase{"1E-05", "0", "0"}, SmartCase{"", "0", "0"},
                      SmartCase{"2.6999", "2  11/16", "2 2/3"}, SmartCase{"2.7001", "2  11/16", "2  3/4"},
                      SmartCase{"-2.50", "-2  8/16", "-2  1/2"}, SmartCase{"-.70", "-11/16", "-2/3"},
                      SmartCase{"-.03", "", ""}));

}  // namespace
}  // namespace kelvaro
