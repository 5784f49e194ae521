// The refills of the editors whose item pickers the item master list feeds,
// the ingredient editor ("Edit Ingredients") and the menu item editor ("Menu
// Item Editor"): the recipe and menu areas set them when they register their
// windows; the item list window runs them when it closes while that editor
// is open. Also the kitchen converter the list's menu opens, set by the
// recipe area. The list needs none of those areas' headers.
#pragma once

#include <functional>

namespace kelvaro {

class App;
class Form;

struct ItemPickerRefills {
  std::function<void(App&)> LoadIngredientEditor;
  std::function<void(Form& plateEditor)> RefreshPlateList;
  std::function<void(App&, Form& opener)> OpenConverter;
};

}  // namespace kelvaro
