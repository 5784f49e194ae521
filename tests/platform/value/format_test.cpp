// Format: number patterns, named formats and date/time patterns.
#include <gtest/gtest.h>

#include "platform/value/dates.h"
#include "platform/value/format.h"

namespace kelvaro {
namespace {

// Two tables of value, pattern and expected text drive Format, one for numbers and one for dates.
// Each row becomes a test of its own, so one wrong row does not hide the others. The value is a
// Variant, which lets a single table mix numbers, text, booleans, Null and dates. The patterns and
// expected texts are string literals, so the plain pointers stay valid however often a row is
// copied.
struct FormatCase {
  Variant value;
  const char* pattern;
  const char* expected;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase; without it a failing row would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value.toTextOrEmpty() << " | " << c.pattern; }

class NumberPatterns : public ::testing::TestWithParam<FormatCase> {};

// Number patterns: # only where significant, 0 always, point always, half away from zero.
TEST_P(NumberPatterns, WriteTheOriginalText) {
  const auto& c = GetParam();
  EXPECT_EQ(Format(c.value, c.pattern), c.expected);
}

// 0.125 is an exact binary half, so .13 shows rounding away from zero where half-to-even would
// give .12. The sign is decided after rounding: -0.001 gives .00 without a minus. 99960 has
// mantissa 9.996, which rounds to 10.00 and must carry into the exponent as 1.00E+5. A trailing
// comma divides by a thousand, and a slash is a literal, not a division. Sections run positive,
// negative, zero, and the negative one supplies its own sign. Text that is no number passes
// through unchanged.
INSTANTIATE_TEST_SUITE_P(Format, NumberPatterns, ::testing::Values(
    FormatCase{0.5, "##.00", ".50"}, FormatCase{0, "##.00", ".00"}, FormatCase{5, "##.00", "5.00"},
    FormatCase{12.5, "##.00", "12.50"}, FormatCase{1234.567, "##.00", "1234.57"},
    FormatCase{-5, "##.00", "-5.00"}, FormatCase{0.375, "##.00", ".38"},
    FormatCase{1234.5, "####.00", "1234.50"}, FormatCase{2.345, "0.00", "2.35"},
    FormatCase{-2.345, "0.00", "-2.35"}, FormatCase{0.125, "##.00", ".13"},
    FormatCase{12, "##.", "12."}, FormatCase{12, "####.##", "12."}, FormatCase{0, "####.##", "."},
    FormatCase{12.345, "####.##", "12.35"}, FormatCase{0.25, "####.##", ".25"},
    FormatCase{0.5, "###.#", ".5"}, FormatCase{0, "###.#", "."}, FormatCase{55, "####.#", "55."},
    FormatCase{0.4, "##", ""}, FormatCase{250.6, "##", "251"}, FormatCase{7, "0", "7"},
    FormatCase{0.4, "0", "0"}, FormatCase{1234567.891, "#,##0.00", "1,234,567.89"},
    FormatCase{0.5, "#,##0.00", "0.50"}, FormatCase{-1234.5, "#,##0.00", "-1,234.50"},
    FormatCase{0.256, "Percent", "25.60%"}, FormatCase{1234.5, "Currency", "$1,234.50"},
    FormatCase{-1, "Currency", "($1.00)"}, FormatCase{1234.5, "Standard", "1,234.50"},
    FormatCase{3, "Fixed", "3.00"}, FormatCase{1234.5, "Scientific", "1.23E+03"},
    FormatCase{3, "#/4", "3/4"}, FormatCase{8, "##/16", "8/16"},
    FormatCase{-0.001, "##.00", ".00"}, FormatCase{5, "0;(0);\"zero\"", "5"},
    FormatCase{-5, "0;(0);\"zero\"", "(5)"}, FormatCase{0, "0;(0);\"zero\"", "zero"},
    FormatCase{"12.5", "##.00", "12.50"}, FormatCase{"abc", "##.00", "abc"},
    FormatCase{"", "##.00", ""}, FormatCase{Variant::null(), "##.00", ""},
    FormatCase{true, "Yes/No", "Yes"}, FormatCase{0, "On/Off", "Off"},
    FormatCase{2.5, "0.0 \"lbs\"", "2.5 lbs"}, FormatCase{2.5, "0.0 lbs", "2.5 lbs"},
    FormatCase{12.5, ".00", "12.50"}, FormatCase{5551234, "###-####", "555-1234"},
    FormatCase{0.00012345, "0.00E+00", "1.23E-04"}, FormatCase{99960, "0.00E+0", "1.00E+5"},
    FormatCase{1234, "#,##0,", "1"}));

// A separate fixture keeps the date rows apart; both suites can use the prefix Format because the
// full test name includes the fixture.
class DatePatterns : public ::testing::TestWithParam<FormatCase> {};

// Date and time patterns in the one US form.
TEST_P(DatePatterns, WriteTheOriginalText) {
  const auto& c = GetParam();
  EXPECT_EQ(Format(c.value, c.pattern), c.expected);
}

// Adding the serials works because the date is not before day 0; below zero the fraction would
// shift the day.
const DateTime kEvening{DateSerial(2026, 12, 17).serial + TimeSerial(18, 30, 5).serial};
// Month, day, hour and minute are single digits here, so padded and unpadded patterns give
// different text.
const DateTime kMorning{DateSerial(2008, 1, 5).serial + TimeSerial(9, 7, 0).serial};

// "mm" means minutes after an hour and the month elsewhere: kMorning gives 07 in "h:mm" but 01 in
// "mm/dd". An AM/PM mark switches to the 12-hour clock and its letter case is copied to the
// result. Text that reads as a date is formatted as one, other text comes back unchanged. Quotes
// keep the letters of "Day " from being read as pattern codes.
INSTANTIATE_TEST_SUITE_P(Format, DatePatterns, ::testing::Values(
    FormatCase{kEvening, "m/d/yyyy", "12/17/2026"}, FormatCase{kMorning, "m/d/yyyy", "1/5/2008"},
    FormatCase{kMorning, "mm/dd/yyyy", "01/05/2008"}, FormatCase{kMorning, "h:mm AM/PM", "9:07 AM"},
    FormatCase{kEvening, "h:mm AM/PM", "6:30 PM"}, FormatCase{kEvening, "hh:mm:ss", "18:30:05"},
    FormatCase{kMorning, "hh:mm:ss", "09:07:00"}, FormatCase{kEvening, "Long Date", "Thursday, December 17, 2026"},
    FormatCase{kEvening, "Short Date", "12/17/2026"}, FormatCase{kEvening, "Long Time", "6:30:05 PM"},
    FormatCase{kEvening, "dddd", "Thursday"}, FormatCase{kEvening, "mmmm", "December"},
    FormatCase{kEvening, "yyyy", "2026"}, FormatCase{kEvening, "ddd mmm d", "Thu Dec 17"},
    FormatCase{kEvening, "h:mm am/pm", "6:30 pm"}, FormatCase{kEvening, "Medium Date", "17-Dec-26"},
    FormatCase{kEvening, "Short Time", "18:30"}, FormatCase{DateTime{0.5}, "h:mm AM/PM", "12:00 PM"},
    FormatCase{DateTime{0.0}, "h:mm AM/PM", "12:00 AM"}, FormatCase{kEvening, "General Date", "12/17/2026 6:30:05 PM"},
    FormatCase{"12/17/2026", "dddd", "Thursday"}, FormatCase{"no date", "m/d/yyyy", "no date"},
    FormatCase{kEvening, "\"Day \"d", "Day 17"}, FormatCase{kEvening, "q", "4"}));

}  // namespace
}  // namespace kelvaro
