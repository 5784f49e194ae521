// Registers the recipe manager in its two layouts and the ingredient editor,
// whose item pickers the item master list refills when it closes.
#include "recipes/recipe_forms.h"

#include "inventory/item_picker_refills.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "recipes/exchange/fraExport.h"
#include "recipes/fraAdvanced.h"
#include "recipes/fraConverter.h"
#include "recipes/fraDirections.h"
#include "recipes/fraDuplicates.h"
#include "recipes/fraEditCategories.h"
#include "recipes/fraEditCategory.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/fraFind.h"
#include "recipes/fraGlossary.h"
#include "recipes/fraPrintOption.h"
#include "recipes/fraPrintServings.h"
#include "recipes/fraSearch.h"
#include "recipes/fraSinglecopies.h"
#include "recipes/fraSubstitutions.h"
#include "recipes/fraUnits.h"
#include "recipes/frmRecipeDisplay.h"
#include "recipes/meals/fraMeal.h"
#include "recipes/meals/fraMealHeading.h"
#include "recipes/recipe_import.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

void RegisterRecipeForms(FormRegistry& registry) {
  for (const RecipeLayout* layout : {&kRecipeLayoutSmall, &kRecipeLayoutLarge})
    registry.add(layout->formName, [layout] { return std::make_unique<RecipeWindow>(*layout); });
  registry.add<fraEditIngredient>("fraEditIngredient");
  registry.add<fraDirections>("fraDirections");
  registry.add<fraEditCategories>("fraEditCategories");
  registry.add<fraEditCategory>("fraEditCategory");
  registry.add<fraConverter>("fraConverter");
  registry.add<fraUnits>("fraUnits");
  registry.add<fraSubstitutions>("fraSubstitutions");
  registry.add<fraGlossary>("fraGlossary");
  registry.add<fraSearch>("fraSearch");
  registry.add<fraAdvanced>("fraAdvanced");
  registry.add<fraSinglecopies>("fraSinglecopies");
  registry.add<fraPrintOption>("fraPrintOption");
  registry.add<fraPrintServings>("fraPrintServings");
  registry.add<frmRecipeDisplay>("frmRecipeDisplay");
  registry.add<fraMeal>("fraMeal");
  registry.add<fraMealHeading>("fraMealHeading");
  registry.add<fraExport>("fraExport");
  registry.add<fraDuplicates>("fraDuplicates");
  registry.add<fraFind>("fraFind");
  if (App* app = registry.app()) {
    app->state<RecipeImportState>();
    app->state<ItemPickerRefills>().LoadIngredientEditor = [](App& a) {
      if (auto* editor = a.forms().find<fraEditIngredient>()) editor->LoadIngredientEditor();
    };
    app->state<ItemPickerRefills>().OpenConverter = [](App& a, Form& opener) { OpenConverter(a, opener); };
  }
}

}  // namespace kelvaro
