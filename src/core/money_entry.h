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
// How a box's text gives its amount: the number the text begins with, 0 for
// none ("12.50 ea" reads 12.50), as most money boxes are read; or the whole
// text, for a box that takes nothing but a number.
enum class EntryText { LeadingNumber, WholeNumber };

// Why `amount` can't be taken for the field named `field`:
// "<field> must be between 0.00 and 9,999,999.99." (or between
// -9,999,999.99 and 9,999,999.99); empty when it lies in the range. The
// range is checked on the amount rounded to cents.
std::string MoneyRangeRefusal(std::string_view field, double amount, MoneySign sign = MoneySign::NotNegative);

// The same for a typed amount: a blank text reads 0.00; read as a whole
// number, a text that is not wholly one ("12abc", "1e999") is refused with the
// same message.
std::string MoneyEntryRefusal(std::string_view field, std::string_view text, MoneySign sign = MoneySign::NotNegative,
                              EntryText reading = EntryText::LeadingNumber);

// The check at a window's money box: a refused entry shows its message
// (title "Money Amount") and gives false.
bool AcceptMoneyEntry(App& app, std::string_view field, std::string_view text,
                      MoneySign sign = MoneySign::NotNegative, EntryText reading = EntryText::LeadingNumber);

// A money box of a window and the name its refusal gives it.
struct MoneyBox {
  TextBox* box;
  std::string_view field;
  MoneySign sign = MoneySign::NotNegative;
  EntryText reading = EntryText::LeadingNumber;
};
// The boxes checked in order: the first refused one shows its message, takes
// the focus and gives false.
bool AcceptMoneyEntries(App& app, std::initializer_list<MoneyBox> boxes);

}  // namespace kelvaro
