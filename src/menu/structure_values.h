// The two forms in which the menu structure windows show and store amounts.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// A typed amount as stored, once its box's money check took it: the plain
// decimal as plain number text ("12.50" -> "12.5"), a blank 0; never the
// number a text begins with.
std::string NumberText(std::string_view typed);
// A stored amount as shown, "##.00": "12.5" -> "12.50", "0.5" -> ".50".
std::string MoneyText(std::string_view stored);

}  // namespace kelvaro
