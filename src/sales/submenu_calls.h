// What the modifier window reads from the menu item editor it was opened
// from: the menu area sets this when it registers its windows, so the sales
// area needs none of its headers.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kelvaro {

class App;

struct SubmenuCalls {
  // The menu the modifiers of the item in the loaded editor are saved under,
  // a combination's part added after it; nothing while no editor is loaded.
  std::function<std::optional<std::string>(App&, bool combination)> EditedPlateMenu;
};

}  // namespace kelvaro
