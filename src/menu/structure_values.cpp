// The amount forms of the menu structure windows.
#include "menu/structure_values.h"

#include "core/money_entry.h"

#include "platform/value/format.h"
#include "platform/value/numbers.h"

namespace kelvaro {

std::string NumberText(std::string_view typed) { return NumberToText(TypedAmount(typed).value_or(0)); }

std::string MoneyText(std::string_view stored) { return FormatNumber(Val(stored), "##.00"); }

}  // namespace kelvaro
