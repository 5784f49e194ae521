// Number functions with the original platform's rules: reading numbers from
// text (Val, IsNumeric), number text (CStr), the conversions CLng/CInt/CDbl
// and Round.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/variant.h"

namespace kelvaro {

// The leading number of a text: blanks, tabs and line feeds before it (and
// after its sign) are skipped, and the first one inside it ends it ("2 1/2"
// is 2, "1 000" is 1); an optional sign, digits with at most one '.', an
// optional exponent (E or D); &H (hex) and &O (octal) prefixes. No number gives 0.
// Raises 6 "Overflow" beyond the range of a double.
double Val(std::string_view s);

// The whole text read as a US number ("1,234.5", " -3 ", "$12", "(5)",
// "1e3", "&HFF"); nullopt when it is not one.
std::optional<double> ParseNumber(std::string_view s);

// A plain decimal text of at most 15 digits ("12.50", "-3", ".5"), as stored
// amounts mostly are, read as strtod reads it; nullopt for any other text.
std::optional<double> PlainDecimal(std::string_view s);

// True for numbers, booleans, Empty and text that ParseNumber accepts.
bool IsNumeric(const Variant& v);

// The text of a number: up to 15 significant digits, no trailing zeros,
// a 0 before the point below 1 ("0.5", "12.5", "-3"), E notation from 1E+15
// and below 1E-4 ("1E+15", "1.5E-05").
std::string NumberToText(double d);

// Variant::toText: Null raises 94; booleans give "True"/"False"; dates the
// short date and long time as far as they are set.
std::string CStr(const Variant& v);

double CDbl(const Variant& v);           // 13 for non-numeric text, 94 for Null
std::int64_t CLng(const Variant& v);     // half to even; 6 beyond 64 bits
std::int16_t CInt(const Variant& v);     // half to even; 6 beyond -32768..32767

// Rounds to `digits` decimals, half to even ("banker's"); error 5 for
// negative digits.
double Round(double d, int digits = 0);

}  // namespace kelvaro
