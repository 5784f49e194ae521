// ParseQuantity: a typed quantity (2, 1.5, 3/4, 1 1/2) as a number text the
// caller shows, tests or stores.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// The argument itself when, trimmed, it is a number; a fraction a/b or a
// whole number with one (w a/b, the sign covering both parts) as its value
// in the pattern "##.00"; "0" for any other text; "" when the fraction
// cannot be worked out (a zero denominator, an overflow).
std::string ParseQuantity(std::string_view text);

}  // namespace kelvaro
