// The unit words the system stores: a typed unit ("LBS", "ounce", "each")
// reduced to "lb", "oz", "Gal", "Qt", "kg", "gm", "Ea.", "litres", "ml" and,
// for the item master list, "fl. oz".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

// The stored word for a unit key (already trimmed and lower-cased); nothing
// when the key is no unit word. The fluid-ounce words count only when asked.
std::optional<std::string> UnitWordFor(std::string_view key, bool withFluidOunces = false);

}  // namespace kelvaro
