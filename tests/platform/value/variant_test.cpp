// Variant conversions: text, number, boolean and date of every kind.
#include <gtest/gtest.h>

#include "fixtures/error_number.h"
#include "platform/value/dates.h"
#include "platform/value/runtime_error.h"
#include "platform/value/variant.h"

namespace kelvaro {
namespace {

using testing::errorNumberOf;

// A Variant prints as its kind and value, so a failed comparison is readable;
// a Double shows every digit that tells two values apart.
TEST(Variant, PrintsKindAndValue) {
  const std::pair<Variant, const char*> cases[] = {
      {{}, "Empty"},
      {Variant::null(), "Null"},
      {5, "Integer 5"},
      {0.1 + 0.2, "Double 0.30000000000000004"},
      {"abc", "Text \"abc\""},
      {true, "Boolean True"},
      {DateSerial(2026, 12, 17), "Date 12/17/2026"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(::testing::PrintToString(value), expected);
}

// CStr of each kind.
TEST(Variant, ToTextOfEachKind) {
  const std::pair<Variant, const char*> cases[] = {
      {{}, ""},           {42, "42"},     {-0.5, "-0.5"},  {2.50, "2.5"},
      {"x y", "x y"},     {true, "True"}, {false, "False"}, {DateSerial(2026, 12, 17), "12/17/2026"},
      {std::int64_t{9'000'000'000}, "9000000000"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(value.toText(), expected);
}

// Null converts only through toTextOrEmpty; everything else raises 94.
TEST(Variant, NullIsAnErrorExceptAsEmptyText) {
  const Variant null = Variant::null();
  EXPECT_EQ(null.toTextOrEmpty(), "");
  EXPECT_EQ(errorNumberOf([&] { null.toText(); }), err::kInvalidUseOfNull);
  EXPECT_EQ(errorNumberOf([&] { null.toDouble(); }), err::kInvalidUseOfNull);
  EXPECT_EQ(errorNumberOf([&] { null.toInt64(); }), err::kInvalidUseOfNull);
  EXPECT_EQ(errorNumberOf([&] { null.toBool(); }), err::kInvalidUseOfNull);
  EXPECT_NE(null, Variant(""));
}

// Numbers from text need the whole text to be a number; else 13.
TEST(Variant, NumbersFromText) {
  EXPECT_DOUBLE_EQ(Variant(" 1,234.5 ").toDouble(), 1234.5);
  EXPECT_EQ(Variant("3.5").toInt64(), 4);
  EXPECT_EQ(Variant(true).toInt64(), -1);
  EXPECT_EQ(Variant().toDouble(), 0.0);
  EXPECT_EQ(errorNumberOf([] { Variant("12ab").toDouble(); }), err::kTypeMismatch);
  EXPECT_EQ(errorNumberOf([] { Variant(1e300).toInt64(); }), err::kOverflow);
}

// Booleans: non-zero numbers and "True" in any case are true.
TEST(Variant, ToBool) {
  const std::pair<Variant, bool> cases[] = {
      {"TRUE", true}, {"false", false}, {"-1", true}, {"0", false},
      {0.5, true},    {{}, false},      {0, false}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(value.toBool(), expected) << value.toText();
  EXPECT_EQ(errorNumberOf([] { Variant("yes").toBool(); }), err::kTypeMismatch);
}

}  // namespace
}  // namespace kelvaro
