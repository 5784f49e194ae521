// The money range check of every money entry and import: an amount lies
// within 0.00 and 9,999,999.99 (from -9,999,999.99 where the field may be
// negative), so it is always exact cents the system can add up.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

class App;

enum class MoneySign { NotNegative, Either };

// Why `amount` can't be taken for the field named `field`:
// "<field> must be between 0.00 and 9,999,999.99." (or between
// -9,999,999.99 and 9,999,999.99); empty when it lies in the range. The
// range is checked on the amount rounded to cents.
std::string MoneyRangeRefusal(std::string_view field, double amount, MoneySign sign = MoneySign::NotNegative);

// The same for a typed amount: a blank text reads 0.00; a text that is not
// wholly a number ("12abc", "1e999") is refused with the same message.
std::string MoneyEntryRefusal(std::string_view field, std::string_view text, MoneySign sign = MoneySign::NotNegative);

// The check at a window's money box: a refused entry shows its message
// (title "Money Amount") and gives false.
bool AcceptMoneyEntry(App& app, std::string_view field, std::string_view text,
                      MoneySign sign = MoneySign::NotNegative);

}  // namespace kelvaro
