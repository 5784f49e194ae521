// ParseQuantity: a typed quantity (2, 1.5, 3/4, 1 1/2) as a number text the
// caller shows, tests or stores.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

// A quantity as every quantity box and the plate file read it: the argument
// itself when, blanks at its ends aside, it is a plain decimal ("2", "-1.5",
// ".5"); a fraction a/b or a whole number with one (w a/b, the sign covering
// both parts) as its value in the pattern "##.00##" (two places, up to four
// when the value needs them: 1/8 is ".125"); "" when the fraction
// cannot be worked out (a zero denominator, an overflow); none for any other
// text ("1,5", "1 000", "1e3", "$2", "(5)").
std::optional<std::string> QuantityText(std::string_view text);
// The recipe files' reading of an amount: the same, but any number text
// ParseNumber takes stands as itself ("1e3", "1,5"), a fraction's value in
// the pattern "##.00", and "0" for a text that is no quantity. Its readers check the range of what it gives.
std::string ParseQuantity(std::string_view text);

// The range of a recipe quantity: at most 999,999.99 either side of zero, so
// that every quantity text, fraction and weight made from it stays exact.
// The ingredient editor refuses a quantity outside it, the recipe imports
// skip a recipe holding one.
inline constexpr double kLargestQuantity = 999999.99;
bool QuantityInRange(double value);  // finite and within the range
// The ingredient editor's refusal, naming its field.
inline constexpr const char* kQuantityOutOfRange =
    "Please Enter A Quantity From -999999.99 To 999999.99 In The 'Quantity' Field And Try Again";
inline constexpr const char* kQuantityOutOfRangeTitle = "Quantity Out Of Range";

}  // namespace kelvaro
