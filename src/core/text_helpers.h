// Text helpers of the whole system that the platform's functions don't give
// as such. The money patterns "##.00" and "####.00" are Format's own
// (platform/value/format.h) and proper case is ProperCase (text.h).
#pragma once

#include <string_view>

namespace kelvaro {

// The number a text begins with, as typed amounts, stored fields and
// captions are read: blanks, tabs and line feeds are ignored, then a sign,
// digits with at most one "." and an exponent are read up to the first other
// character. No number (or one beyond the range of a double) gives 0, so
// "4 lbs" reads 4 and "lbs" 0.
double LeadingNumber(std::string_view text);

}  // namespace kelvaro
