// The number and name helpers of the whole system: the leading number, the
// money patterns and proper case.
#include "core/text_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// The number a text begins with; blanks, tabs and line feeds before it are skipped, one inside it ends it.
TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
  const std::pair<const char*, double> cases[] = {
      {"4 lbs", 4},   {"lbs", 0},       {"", 0},         {" 1 2.5x", 1}   , {"-3e2kg", -300},
      {"1/2 lb", 1},  {"\t\n7", 7},     {"$5", 0},       {"&H10", 0},       {"1e999", 0},
      {"1.2.3", 1.2}, {".75 cup", 0.75}};
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(LeadingNumber(text), value) << text;
}

// "##.00" and "####.00": no leading zero below 1, two decimals, text that is
// no number returned unchanged.
TEST(MoneyPatterns, TwoDecimalsWithoutLeadingZero) {
  const std::pair<Variant, const char*> cases[] = {
      {Variant(0.0), ".00"},       {Variant(0.5), ".50"},         {Variant(2.5), "2.50"},
      {Variant(12345.678), "12345.68"}, {Variant(-2.5), "-2.50"}, {Variant("abc"), "abc"},
      {Variant("2.5"), "2.50"},    {Variant(), ""}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(Format(value, "####.00"), text);
    EXPECT_EQ(Format(value, "##.00"), text);
  }
}

// MoneyText gives Format's "####.00" text for numbers (halves, negatives,
// large values, zero) and for text; a number's money figure is the same text
// with the number that text reads as.
TEST(MoneyPatterns, MoneyTextIsFormatsText) {
  const auto expectFormats = [](double n) {
    const std::string text = Format(Variant(n), "####.00");
    const MoneyFigure figure = MoneyFigureOf(n);
    const std::optional<double> number = ParseNumber(text);
    // Whole cents read back as the amount itself.
    const bool sameNumber = figure.number.has_value() == number.has_value() &&
                            (!number || std::memcmp(&*figure.number, &*number, sizeof(double)) == 0) &&
                            (!decimal::exactCents(n) || figure.number == n);
    return MoneyText(Variant(n)) == text && figure.text == text && sameNumber;
  };
  const double numbers[] = {0,       0.5,     -0.5,      2.675,   1.005,   1.115,      0.125,  -0.125,
                            -0.004,  0.004,   0.005,     -0.005,  12345.678, 1e14 + 0.5, 99.995, -99.995,
                            1e-300,  123456789.125, 0.1 + 0.2, 2.5, -0.0, 9999999999.99, 10000000000.01,
                            -9999999999.995, 123456789012.34, 0.6, 0.25 * 3, std::nan(""), HUGE_VAL, -HUGE_VAL};
  for (double n : numbers) EXPECT_TRUE(expectFormats(n)) << n;
  for (int i = -2000; i <= 2000; ++i) {
    const double n = i / 1000.0 + i * 7.0;
    ASSERT_TRUE(expectFormats(n)) << n;
  }
  // Running sums of amounts, as takings add them: doubles a little off whole cents.
  double sum = 0;
  for (int i = 1; i <= 3000; ++i) {
    sum += (i % 7 == 0 ? -1 : 1) * (i * 0.37 + 0.01 * (i % 13));
    ASSERT_TRUE(expectFormats(sum)) << sum;
    ASSERT_TRUE(expectFormats(sum / 1000)) << sum / 1000;
  }
  EXPECT_EQ(MoneyText(Variant("n/a")), "n/a");
  EXPECT_EQ(MoneyText(Variant(" 2.5 ")), "2.50");
  // Numbers stored as text, as Total fields often are.
  const char* texts[] = {"12.5", "-0.004", "(5)", "$1,234.567", "1e3", "", " ", "2.675", "0", "-0", "99.995", "abc", "1e999"};
  for (const char* text : texts) EXPECT_EQ(MoneyText(Variant(text)), Format(Variant(text), "####.00")) << text;
  EXPECT_EQ(MoneyText(Variant::null()), "");
}

// Words are separated by blanks, tabs and line breaks only.
TEST(ProperCaseNames, FirstLetterOfEachWord) {
  EXPECT_EQ(ProperCase("CHICKEN breast"), "Chicken Breast");
  EXPECT_EQ(ProperCase("o'brien's stew (recipe)"), "O'brien's Stew (recipe)");
  EXPECT_EQ(ProperCase("salt\tand\npepper"), "Salt\tAnd\nPepper");
}

// A typed quantity reads a fraction or a mixed number by its value; other
// text by its leading number, which a blank inside it ends.
TEST(QuantityNumber, FractionsAndMixedNumbersReadAsTheirValue) {
  const std::pair<const char*, double> cases[] = {
      {"1 1/2", 1.5}, {"3/4", 0.75},  {" 2 3/4 lbs", 2.75}, {"-1/2", -0.5},  {"50 lbs", 50},
      {"12", 12},     {"1.5", 1.5},   {"1 000", 1},        {"1/0", 0},      {"1 1/0", 1},
      {"", 0},        {"lbs", 0},     {"3 / 4", 0.75},      {"2 cases", 2},  {"1/2 lb", 0.5}};
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(QuantityNumber(text), value) << text;
}

}  // namespace
// Printed fields: cut or padded by characters (not bytes), on either side; padding never cuts.
TEST(TextHelpers, FittedAndPaddedFields) {
  const struct {
    const char* text;
    std::size_t width;
    bool right;
    const char* fitted;
    const char* padded;
  } cases[] = {
      {"OFF", 9, false, "OFF      ", "OFF      "},
      {"37.3333333333", 9, false, "37.333333", "37.3333333333"},
      {"", 3, false, "   ", "   "},
      {"12.5", 6, true, "  12.5", "  12.5"},
      {"1234567", 6, true, "123456", "1234567"},
      {"Crème brûlée", 6, false, "Crème ", "Crème brûlée"},
      {"€ 5", 5, true, "  € 5", "  € 5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitText(c.text, c.width, c.right), c.fitted) << c.text;
    EXPECT_EQ(PadText(c.text, c.width, c.right), c.padded) << c.text;
  }
}

// A delete's question names the first ten it deletes, one a line, and counts the rest.
TEST(TextHelpers, DeleteQuestionNamesWhatItDeletes) {
  const std::string q = "Delete?";
  std::vector<std::string> names;
  for (int k = 1; k <= 12; ++k) names.push_back("n" + std::to_string(k));
  const std::string ten = "\r\n\r\nn1\r\nn2\r\nn3\r\nn4\r\nn5\r\nn6\r\nn7\r\nn8\r\nn9\r\nn10";
  const struct {
    std::size_t count;
    std::string text;
  } cases[] = {{0, q + "\r\n"},
               {1, q + "\r\n\r\nn1"},
               {10, q + ten},
               {11, q + ten + "\r\n(and 1 more)"},
               {12, q + ten + "\r\n(and 2 more)"}};
  for (const auto& c : cases) {
    const std::vector<std::string> asked(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(c.count));
    EXPECT_EQ(DeleteQuestion(q, asked), c.text) << c.count;
  }
}

}  // namespace kelvaro
