// Format: numbers and dates as text through a pattern, with the original's
// rules. Number patterns ("##.00", "#,##0.00", "0.00%", "0.00E+00", up to
// four sections "positive;negative;zero;null") round half away from zero;
// date patterns use d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy, h, hh,
// n/nn (or m/mm after an hour), s, ss, AM/PM, am/pm, A/P, w, ww, q, y, c,
// ddddd, dddddd, ttttt. Named formats: "General Number", "Currency",
// "Fixed", "Standard", "Percent", "Scientific", "Yes/No", "True/False",
// "On/Off", "General Date", "Long Date", "Medium Date", "Short Date",
// "Long Time", "Medium Time", "Short Time".
#pragma once

#include <string>
#include <string_view>

#include "platform/value/variant.h"

namespace kelvaro {

// Null, Empty and "" give ""; a text that does not read as a number (or, for
// a date pattern, as a date) is returned unchanged; an empty pattern gives
// the value's CStr text.
std::string Format(const Variant& value, std::string_view pattern = {});

// The two engines, for a value already converted.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatDateTime(DateTime value, std::string_view pattern);

// True when the pattern holds date or time placeholders outside quotes and
// no digit placeholder (0 or #).
bool IsDatePattern(std::string_view pattern);

}  // namespace kelvaro
