// Registers the recipe manager in its two layouts.
#include "recipes/recipe_forms.h"

#include "platform/forms/form_registry.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

void RegisterRecipeForms(FormRegistry& registry) {
  for (const RecipeLayout* layout : {&kRecipeLayoutSmall, &kRecipeLayoutLarge})
    registry.add(layout->formName, [layout] { return std::make_unique<RecipeWindow>(*layout); });
  registry.add<fraEditIngredient>("fraEditIngredient");
}

}  // namespace kelvaro
