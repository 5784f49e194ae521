// Text helpers of the whole system that the platform's functions don't give
// as such. Proper case is ProperCase (platform/value/text.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

// The number a text begins with, as typed amounts, stored fields and
// captions are read: blanks, tabs and line feeds are ignored, then a sign,
// digits with at most one "." and an exponent are read up to the first other
// character. No number (or one beyond the range of a double) gives 0, so
// "4 lbs" reads 4 and "lbs" 0.
double LeadingNumber(std::string_view text);

// A typed quantity as a number: a fraction "3/4" or a whole number with one
// "1 1/2" (blanks around the parts allowed) reads as its value; otherwise
// the leading number, so "50 lbs" reads 50. A zero denominator reads as the
// whole part.
double QuantityNumber(std::string_view text);

// A typed figure without the blanks and tabs at its ends.
std::string_view BlankTrimmed(std::string_view text);

// A text that is wholly a quantity, blanks at its ends aside: a plain decimal
// ("12", "-2.5", ".5"), a fraction "3/4" or a whole number with one "1 1/2"
// (an optional sign before it covering both parts). None for anything else:
// "2,5", "1 000", "1e3", "50 lbs", a zero denominator.
std::optional<double> PlainQuantity(std::string_view text);

// The first character upper case and the rest lower case, after the blanks
// at both ends are removed ("the TEST kitchen" gives "The test kitchen"):
// imported names and authors.
std::string FirstCapital(std::string_view text);

// A value in the money pattern "####.00" (the same text as "##.00"): two
// decimals, no digit before the point below 1 (.50), no grouping. A text
// that is not wholly a number stays as it is; Null and "" give "".
std::string MoneyText(const Variant& value);

// A number's MoneyText and the number that text reads back as (ParseNumber
// of it): a grid's money cell and the figure a total adds.
struct MoneyFigure {
  std::string text;
  std::optional<double> number;
};
MoneyFigure MoneyFigureOf(double number);
// The same of a stored value: a number's as above, any other value's
// MoneyText and the number that reads back as, if any.
MoneyFigure MoneyFigureOf(const Variant& value);

// A printed field of `width` characters: a longer text cut to its first
// `width` characters, a shorter one padded with blanks after it (before it
// when `right`). Characters, not bytes, are counted.
std::string FitText(std::string_view text, std::size_t width, bool right = false);
// Padded with blanks to `width` characters (before it when `right`); a longer
// text is never cut.
std::string PadText(std::string_view text, std::size_t width, bool right = false);
// The width a text field of `width` characters keeps on a line of
// `length` characters that the page holds `columns` of: a line whose whole
// figures pushed it past the edge takes the excess off the text, down to
// `least`; one that fits keeps the field as it is.
std::size_t WidthWithin(std::size_t width, std::size_t length, std::size_t columns, std::size_t least);
// `items` after `lead`, joined by `separator`, on as many lines as a page of
// `columns` characters needs: an item that would pass the edge starts the
// next line under the first item (the separator's blanks left off the line
// before); an item is never split.
std::vector<std::string> JoinWithin(std::string_view lead, const std::vector<std::string>& items,
                                    std::string_view separator, std::size_t columns);
// The same fields written onto the end of `out`, for lines built field by field.
void AppendFitText(std::string& out, std::string_view text, std::size_t width, bool right = false);
void AppendPadText(std::string& out, std::string_view text, std::size_t width, bool right = false);

// An amount as printed reports write it: the currency symbol, one blank and
// the amount's text ("$ 437.50"; an empty symbol still leaves the blank).
std::string AmountText(std::string_view symbol, std::string_view amount);

// A delete's question naming what it will delete: the question, a blank
// line, then the names one a line, the first ten, and "(and N more)" for
// the rest.
std::string DeleteQuestion(std::string_view question, const std::vector<std::string>& names);

}  // namespace kelvaro
