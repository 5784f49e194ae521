// The refill of the ingredient editor ("Edit Ingredients"), whose item
// picker the item master list feeds: the recipe area sets it when it
// registers its windows; the item list window runs it when it closes while
// that editor is open (the menu item editor follows the list's table through
// the change notices). Also the kitchen converter the list's menu opens, set
// by the recipe area. The list needs none of those areas' headers.
#pragma once

#include <functional>

namespace kelvaro {

class App;
class Form;

struct ItemPickerRefills {
  std::function<void(App&)> LoadIngredientEditor;
  std::function<void(App&, Form& opener)> OpenConverter;
};

}  // namespace kelvaro
