// The money range check of every money entry and import: an amount lies
// within 0.00 and 9,999,999.99 (from -9,999,999.99 where the field may be
// negative), so it is always exact cents the system can add up.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelvaro {

class App;
class TextBox;

enum class MoneySign { NotNegative, Either };
// Whether a box takes a text that is no number (a field that reads such text
// as "no amount", such as an item's cost).
enum class OtherText { Refused, Allowed };

// Why `amount` can't be taken for the field named `field`:
// "<field> must be between 0.00 and 9,999,999.99." (or between
// -9,999,999.99 and 9,999,999.99); empty when it lies in the range. The
// range is checked on the amount rounded to cents.
std::string MoneyRangeRefusal(std::string_view field, double amount, MoneySign sign = MoneySign::NotNegative);

// The same for a typed amount: a blank text reads 0.00; a text that is not
// wholly a number ("12abc", "1e999") is refused with the same message unless
// the box allows other text.
std::string MoneyEntryRefusal(std::string_view field, std::string_view text, MoneySign sign = MoneySign::NotNegative,
                              OtherText other = OtherText::Refused);

// The check at a window's money box: a refused entry shows its message
// (title "Money Amount") and gives false.
bool AcceptMoneyEntry(App& app, std::string_view field, std::string_view text,
                      MoneySign sign = MoneySign::NotNegative, OtherText other = OtherText::Refused);

// A money box of a window and the name its refusal gives it.
struct MoneyBox {
  TextBox* box;
  std::string_view field;
  MoneySign sign = MoneySign::NotNegative;
  OtherText other = OtherText::Refused;
};
// The boxes checked in order: the first refused one shows its message, takes
// the focus and gives false.
bool AcceptMoneyEntries(App& app, std::initializer_list<MoneyBox> boxes);

}  // namespace kelvaro
