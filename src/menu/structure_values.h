// The two forms in which the menu structure windows show and store amounts.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// A typed amount as stored: the number the text begins with (blanks ignored;
// "$5" and "abc" read 0), as plain number text ("12.50" -> "12.5").
std::string NumberText(std::string_view typed);
// A stored amount as shown, "##.00": "12.5" -> "12.50", "0.5" -> ".50".
std::string MoneyText(std::string_view stored);

}  // namespace kelvaro
