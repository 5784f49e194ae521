// Val, IsNumeric, number text, CLng/CInt/CDbl and Round.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "fixtures/error_number.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

using testing::errorNumberOf;

// Val reads the leading number only; blanks, tabs and line feeds before it are skipped, and one
// inside it ends it, as a comma does.
TEST(Val, ReadsTheLeadingNumber) {
  const std::pair<const char*, double> cases[] = {
      {"12ab", 12},     {"", 0},           {"1 1/2", 1},      {" -3.5e2x", -350}, {"12.50", 12.5},
      {"$20", 0},       {"abc", 0},        {".5", 0.5},       {"- 7", -7},        {"+4", 4},
      {"1.2.3", 1.2},   {"1,234", 1},      {"1e", 1},         {"2D3", 2000},      {"\t4\n2", 4},
      {"2 1/2", 2},     {"1 000", 1},      {" 5 ", 5},        {"1.5 e3", 1.5},    {"&HF F", 15},
      {"&HFF", 255},    {"&O17", 15},      {"&Hzz", 0},       {"--5", 0},         {"007", 7},
      {"3.", 3},        {"1e-2", 0.01}};
  for (const auto& [text, expected] : cases) EXPECT_DOUBLE_EQ(Val(text), expected) << text;
}

// A plain decimal text reads as exactly the double strtod gives, to the last bit and the sign of zero,
// through Val and through ParseNumber (grid sorts and cell sums), blanks around it or not.
TEST(Val, PlainDecimalsReadExactly) {
  const char* cases[] = {"0.1",   "0.3",  "2.675", "1.005", "-12.5", "123456789012.345", "999999999999999",
                         "9007199254740993", "0.000000000000001", "-0", "5.", ".07", "+.5", "0.00",
                         " 42.10 ", "-.5"};
  for (const char* text : cases) {
    const double expected = std::strtod(text, nullptr);
    EXPECT_EQ(Val(text), expected) << text;
    EXPECT_EQ(std::signbit(Val(text)), std::signbit(expected)) << text;
    const std::optional<double> parsed = ParseNumber(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(*parsed, expected) << text;
    EXPECT_EQ(std::signbit(*parsed), std::signbit(expected)) << text;
  }
}

// Val of a number too large for a double raises 6 "Overflow".
TEST(Val, OverflowRaisesError6) {
  EXPECT_EQ(errorNumberOf([] { Val("1e999"); }), err::kOverflow);
}

// IsNumeric: the whole text must be a US number; thousands separators, currency and sign allowed.
TEST(IsNumeric, AcceptsUsNumbersOnly) {
  const std::pair<Variant, bool> cases[] = {
      {"1,234.5", true}, {" -3 ", true},  {"$12", true},   {"(5)", true},   {"1e3", true},
      {".5", true},      {"&HFF", true},  {"12ab", false}, {"", false},     {".", false},
      {"1.2.3", false},  {"1,5", true},   {"abc", false},  {"- 3", false},  {"1 1/2", false},
      {42, true},        {2.5, true},     {true, true},    {Variant(), true},
      {Variant::null(), false},           {Variant(DateTime{1.0}), false}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(IsNumeric(value), expected) << value.toTextOrEmpty();
}

// A number as text: shortest form, up to 15 significant digits, 0 before the point.
TEST(NumberToText, WritesTheShortestForm) {
  const std::pair<double, const char*> cases[] = {
      {0.5, "0.5"},          {12.5, "12.5"},       {3, "3"},         {-3, "-3"},
      {0, "0"},              {0.25, "0.25"},       {819.2, "819.2"}, {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},              {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},       {1.5e-5, "1.5E-05"},  {0.0001, "0.0001"}, {-0.75, "-0.75"},
      {2.675, "2.675"},      {-0.0, "0"},          {-0.05, "-0.05"}, {-1234567.8, "-1234567.8"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(NumberToText(value), expected) << value;
}

// CLng and CInt round half to even; CInt overflows outside 16 bits, CLng outside 64 bits.
// Whole numbers, whole cents and whole ten-thousandths (read without
// printing the double) give the same 15 significant digits as any other
// value, on either side of the sizes read so.
TEST(NumberToText, WholeCentsAsFifteenDigits) {
  for (long long k : {1LL, 5LL, 10LL, 99LL, 105LL, 111'5LL, 267'5LL, 131'25LL, 123'456'789LL, 999'999'999'999'99LL,
                      -1LL, -250LL, -3'333LL, 99'999'999'999'999LL, 100'000'000'000'000LL}) {
    for (double scale : {1.0, 0.01, 0.001, 0.0001}) {
      const double d = static_cast<double>(k) * scale;
      char expected[64];
      std::snprintf(expected, sizeof expected, "%.15g", d);
      EXPECT_EQ(NumberToText(d), expected) << k << " x " << scale;
    }
  }
}

TEST(Conversions, RoundHalfToEven) {
  const std::pair<Variant, std::int64_t> cases[] = {
      {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.6, 3}, {"1.5", 2}, {"0.5", 0}, {true, -1}, {40000, 40000}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(CLng(value), expected) << value.toText();
  EXPECT_EQ(CInt(Variant(32767.4)), 32767);
  EXPECT_EQ(CInt(Variant(-32768)), -32768);
}

// Out of range, non-numeric text and Null raise their error numbers.
TEST(Conversions, RaiseOverflowMismatchAndNull) {
  EXPECT_EQ(errorNumberOf([] { CInt(Variant(32767.5)); }), err::kOverflow);
  EXPECT_EQ(errorNumberOf([] { CInt(Variant(40000)); }), err::kOverflow);
  EXPECT_EQ(errorNumberOf([] { CLng(Variant(1e19)); }), err::kOverflow);
  EXPECT_EQ(errorNumberOf([] { CLng(Variant("12ab")); }), err::kTypeMismatch);
  EXPECT_EQ(errorNumberOf([] { CDbl(Variant("")); }), err::kTypeMismatch);
  EXPECT_EQ(errorNumberOf([] { CDbl(Variant::null()); }), err::kInvalidUseOfNull);
  EXPECT_EQ(CLng(Variant(std::int64_t{5'000'000'000})), 5'000'000'000);
  EXPECT_DOUBLE_EQ(CDbl(Variant("$1,234.50")), 1234.5);
}

// Round goes half to even on the decimal digits the user sees.
TEST(Round, HalfToEven) {
  const std::tuple<double, int, double> cases[] = {
      {2.5, 0, 2},      {3.5, 0, 4},      {-2.5, 0, -2},   {0.125, 2, 0.12}, {0.135, 2, 0.14},
      {2.675, 2, 2.68}, {1.005, 2, 1.0},  {12.3456, 3, 12.346}, {0.5, 0, 0}, {-1.5, 0, -2},
      {1234.5678, 2, 1234.57}};
  for (const auto& [value, digits, expected] : cases) {
    EXPECT_DOUBLE_EQ(Round(value, digits), expected) << value << " to " << digits;
  }
  EXPECT_EQ(errorNumberOf([] { Round(1.5, -1); }), err::kInvalidProcedureCall);
}

}  // namespace
}  // namespace kelvaro
