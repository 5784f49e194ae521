// Quantity text of ingredient lines: reading a typed quantity (whole number,
// fraction, mixed number) and writing a quantity as a kitchen fraction.
// Interim home of these two routines, built with the recipe window because
// its grid and yield display need them; the recipe area's quantity and
// fraction routines replace this file when they land.
#pragma once

#include <string>

namespace kelvaro {

// A text that reads as a number comes back unchanged; "a/b" and "w a/b"
// give their value under "##.00" (.75, 1.50); any other text "0"; a zero
// denominator the empty text.
std::string ParseQuantity(const std::string& text);

// The quantity text as whole number and eighths or thirds ("1  1/2",
// "2 2/3", "3/4", "12  "); "0" for zero or a text that is no number, the
// empty text for a value of .01 to .06.
std::string FormatFraction(const std::string& quantity);

}  // namespace kelvaro
