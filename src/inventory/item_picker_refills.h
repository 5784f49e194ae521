// The refills of the editors whose item pickers the item master list feeds:
// the ingredient editor ("Edit Ingredients") and the menu item editor ("Menu
// Item Editor"). Their areas set these when they register their windows; the
// item list window runs them when it closes while that editor is open.
#pragma once

#include <functional>

namespace kelvaro {

class App;

struct ItemPickerRefills {
  std::function<void(App&)> LoadIngredientEditor;
  std::function<void(App&)> RefreshPlateList;
};

}  // namespace kelvaro
