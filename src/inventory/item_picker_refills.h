// The refill of the ingredient editor ("Edit Ingredients"), whose item picker
// the item master list feeds: the recipe area sets it when it registers its
// windows; the item list window runs it when it closes while that editor is
// open. (The menu item editor's refill, RefreshPlateList, is its own member.)
#pragma once

#include <functional>

namespace kelvaro {

class App;

struct ItemPickerRefills {
  std::function<void(App&)> LoadIngredientEditor;
};

}  // namespace kelvaro
