// Registers the recipe manager in its two layouts and the ingredient editor,
// whose item pickers the item master list refills when it closes.
#include "recipes/recipe_forms.h"

#include <initializer_list>

#include "core/fractions.h"
#include "core/input/calendar_tags.h"
#include "core/startup/screen_layout.h"
#include "inventory/item_picker_refills.h"
#include "menu/plate_editor_calls.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
#include "platform/value/dates.h"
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
#include "sales/back_office_calls.h"

namespace kelvaro {

namespace {

// The search window set up for menu items: shown over the editor, or run
// unseen for the plates named "- new".
void SearchPlates(Form& caller, PlateSearch use) {
  // Nothing is shown or changed when the registry yields no window of this class.
  auto* find = dynamic_cast<fraFind*>(caller.app()->forms().get("fraFind"));
  if (!find) return;
  // The unseen use goes through the same setup below, so its search runs on a window that is
  // filled in but was never put over the caller.
  if (use != PlateSearch::NamedNew) ShowOver(caller, find);
  find->setPlateSearch();
  // The element type is spelled out because pointers to different control classes in one braced
  // list have no common type to deduce.
  for (Control* hidden : std::initializer_list<Control*>{&find->Text2, &find->Label2, &find->Label3, &find->Label4})
    hidden->setVisible(false);
  find->Option3.setCaption("Plate Name");
  find->Option1.setCaption("Plate Description");
  find->Command1.setCaption("Search");
  // Searching by category turns Option2 into the category choice and hides Frame1; searching by
  // name takes Option2 away, leaving name and description to choose from.
  switch (use) {
    case PlateSearch::ByCategory:
      find->Frame1.setVisible(false);
      find->Option2.setCaption("Menu Category");
      break;
    case PlateSearch::ByName:
      find->Option2.setVisible(false);
      break;
    case PlateSearch::NamedNew:
      // Text and option are set before the handler is called, since the search starts at once and
      // nobody is there to fill them in.
      find->Text1.setText("- new");
      find->Option3.setValue(true);
      find->Command1_Click();
      break;
  }
}

}  // namespace

void RegisterRecipeForms(FormRegistry& registry) {
  // Both layouts share one window class and differ only in the name and layout they are built
  // with. The lambda copies the pointer, because the loop variable is gone by the time a window is
  // made.
  for (const RecipeLayout* layout : {&kRecipeLayoutSmall, &kRecipeLayoutLarge})
    registry.add(layout->formName, [layout] { return std::make_unique<RecipeWindow>(*layout); });
  RegisterLayoutWindows(registry, LayoutWindow::Recipe, kRecipeLayoutSmall.formName, kRecipeLayoutLarge.formName);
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
  // A meal's day and weekday; a copy stores the loaded meal again as a new meal on the picked day.
  RegisterCalendarWriter(registry, DateTarget::MealPlanner, [](App& app, DateBox box, DateTime day) -> CalendarFocus {
    // With no meal planner loaded, the picked day is dropped and no focus is asked for.
    auto* meal = LoadedWindow<fraMeal>(app, "fraMeal");
    if (!meal) return {};
    // Date text and weekday come from the same day and are set before the copy is stored, so the
    // new meal does not go in under the old day.
    meal->lblDate.setCaption(CalendarDateText(day));
    meal->setDay(Weekday(day));
    if (box != DateBox::Copy) return FocusOn(*meal, meal->cboRecipe);
    meal->storeCopy();
    return {};
  });
  // The meal plan printout's range: a start moves the end along.
  RegisterCalendarWriter(registry, DateTarget::MealHeading, [](App& app, DateBox box, DateTime day) -> CalendarFocus {
    if (auto* heading = LoadedWindow<fraMealHeading>(app, "fraMealHeading")) {
      // A start of 12 March on a range of 3 to 20 March gives 12 to 12 March: the end follows even
      // when it was later. A pick for the end leaves the start alone.
      if (box == DateBox::From) heading->Label1.setCaption(CalendarDateText(day));
      heading->Label2.setCaption(CalendarDateText(day));
    }
    return {};
  });
  // A registry without an app still gets its windows and calendar writers; only the calls that
  // live in the app's state are left out.
  if (App* app = registry.app()) {
    app->state<RecipeImportState>();
    app->state<ItemPickerRefills>().LoadIngredientEditor = [](App& a) {
      // An editor that is not found is left alone, not opened for the refill: it has no pickers on
      // show to bring up to date.
      if (auto* editor = a.forms().find<fraEditIngredient>()) editor->LoadIngredientEditor();
    };
    app->state<SmartFractionsSource>().Ticked = [](App& a) {
      // The window's name is read from the screen layout at each call, so the tick comes from
      // whichever of the two layouts is in use. With that window not loaded, the answer is false.
      auto* recipes = LoadedWindow<RecipeWindow>(a, a.state<ScreenLayout>().frmCurrentRecipe);
      return recipes && recipes->mnuSmartFractions.checked();
    };
    BackOfficeWindowCalls& office = app->state<BackOfficeWindowCalls>();
    office.Recipes = [](Form& caller) {
      // Looked up when called, not when registered, so a layout chosen later is followed.
      return ShowOver(caller, caller.app()->forms().get(caller.app()->state<ScreenLayout>().frmCurrentRecipe));
    };
    office.MealPlanner = [](Form& caller) { return ShowOver(caller, caller.app()->forms().get("fraMeal")); };
    // This replaces the whole set of calls, and the values go in by position: the search first,
    // the units window second. Reordering the struct's members means reordering these too.
    app->state<PlateEditorCalls>() = {SearchPlates, [](Form& caller) {
                                        return ShowOver(caller, caller.app()->forms().get("fraUnits"));
                                      }};
    // Only this member is set, so the ingredient editor's refill assigned above stays in place.
    // Inside the lambda the name means the free function, not the member being assigned.
    app->state<ItemPickerRefills>().OpenConverter = [](App& a, Form& opener) { OpenConverter(a, opener); };
  }
}

}  // namespace kelvaro
