// The recipe window: events bound once, the load, the close, the frame
// placement on resize and the header's Enter keys.
#include "recipes/recipe_window.h"

#include <cmath>
#include <utility>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/database/settings_row.h"
#include "core/database/step_scope.h"
#include "core/field_limits.h"
#include "core/settings.h"
#include "core/startup/screen_layout.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "recipes/category_records.h"
#include "recipes/data_folders.h"
#include "recipes/fraDirections.h"
#include "recipes/recipe_filters.h"
#include "recipes/recipe_list.h"
#include "recipes/recipe_records.h"
#include "recipes/show_recipe.h"

namespace kelvaro {

RecipeWindow::RecipeWindow(const RecipeLayout& layout) : Form(layout.formName), layout_(layout) {
  layoutControls();
  layoutMenus();
  // The client area below the menu bar keeps the layout's size.
  move(0, 0, width(), height() + layout.clientHeight - scaleHeight());
  bindEvents();
  bindCommands();
  bindScaling();
  bindPortioning();
  BindRecipeFilterCommands(*this);
  LimitBoxesToFields({{txtRecipeName, "tblrecipedetails", "Recipe"},
                      {Text4, "tblrecipedetails", "Recipeby"},
                      {Text5, "tblrecipedetails", "PrepTime"},
                      {Text1, "tblrecipedetails", "ServingType"}});
}

void RecipeWindow::bindEvents() {
  cmdViewAll.onClick = [this] { cmdViewAll_Click(); };
  AllRecipes.onClick = [this] { cmdViewAll.press(); };
  lstRecipeList.onClick = [this] { lstRecipeList_Click(); };
  lstRecipeList.onDblClick = [this] { cmdDelete.press(); };
  lstRecipeList.onMouseDown = [this](int button, int, int, int) { lstRecipeList_MouseDown(button); };
  Label6.onClick = [this] { Label6_Click(); };
  flxg.onDblClick = [this] { flxg_DblClick(); };
  mnuPView.onClick = [this] { flxg_DblClick(); };
  cmdSaveYield.onClick = [this] { saveYieldMeasure(); };
  for (OptionButton* o : {&optUSWt, &optUSOunce, &optUSVol, &optMetrickg, &optMetricWt, &optMetricL, &optMetricVol})
    o->onClick = [this] {
      if (!markingStoredMeasure_) saveYieldMeasure();
    };
  // Menu items that press the window's buttons.
  const std::pair<Menu*, CommandButton*> presses[] = {
      {&New, &cmdNewRecipe}, {&Copy, &cmdCopy},     {&mnuPCopy, &cmdCopy},
      {&DeleteR, &cmdDelete}, {&mnuPDelete, &cmdDelete}, {&mnuPCostA, &cmdCosting},
  };
  for (const auto& [menu, button] : presses) menu->onClick = [button] { button->press(); };
  if (cmdNewrecipe2) cmdNewrecipe2->onClick = [this] { cmdNewRecipe.press(); };
  for (TextBox* box : {&txtRecipeName, &Text4, &Text1, &Text5})
    box->onKeyUp = [this](int& keyCode, int) { headerKeyUp(keyCode); };
  Exit.onClick = [this] { Exit_Click(); };
  cmdNewRecipe.onClick = [this] { cmdNewRecipe_Click(); };
  cmdSave.onClick = [this] { cmdSave_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  cmdDelete.onClick = [this] { cmdDelete_Click(); };
  cmdCopy.onClick = [this] { cmdCopy_Click(); };
  cmdEditIngredients.onClick = [this] { cmdEditIngredients_Click(); };
}

// Enter released in a header box moves on to the next field.
void RecipeWindow::headerKeyUp(int keyCode) {
  if (keyCode == keys::kReturn) sendKeys("{TAB}");
}

void RecipeWindow::Form_Load() {
  App& a = app();
  // The book or its recipe lines changed elsewhere: the window in use lists the book again.
  for (const char* table : {"tblrecipedetails", "tblingredients"})
    a.notices().subscribe(*this, table, [this] {
      if (name() == app().state<ScreenLayout>().frmCurrentRecipe) cmdViewAll.press();
    });
  // The directions editor closed: the window in use shows the directions as they now are.
  a.notices().subscribe(*this, "tbldirections", [this] {
    if (name() != app().state<ScreenLayout>().frmCurrentRecipe) return;
    const StepScope step(app());
    app().guard("RefreshMainDirections", [this] { RefreshMainDirections(app(), *this); });
    TextBox1.setFocus();
  });
  if (layout_.maximized) setWindowState(2);
  else CentreOnScreen(*this);
  setKeyPreview(true);
  EnsureDataFolders(a);
  const StepScope step(a);
  // The opening's reads go together, with the step's reading of the settings.
  if (a.dbMain) {
    PrefetchStoredCurrency(*a.dbMain);
    PrefetchRecipeList(*a.dbMain);
    PrefetchRecipeCategoryEntriesByName(*a.dbMain);
  }
  // A database that cannot be opened is reported once; the window then
  // opens empty.
  const bool opened = a.guard("Form_Load", [&] {
    Database& db = MainDatabase(a);
    a.state<CoreSettings>().strCurrencySymbol = ReadStoredCurrency(db);
    Combo1.setText("All recipes");
    lstRecipeList.addItems(ReadRecipeList(db));
    for (const ListControl::Item& category : ReadRecipeCategoryEntriesByName(db)) {
      Combo1.addItem(category.text);
      Combo1.setItemData(Combo1.newIndex(), category.data);
    }
  });
  if (!opened) Combo1.setText(layout_.categoryTextAtLoad);
  Combo1.addItem("...Edit Category List");
  LayOutRecipeGrids(*this, kLoadDirectionsWidth);
  if (opened) {
    // The first recipe's selection shows it (its Click); a list that stays
    // as it was shows what it holds.
    const int before = lstRecipeList.listIndex();
    opening_ = true;
    lstRecipeList.setListIndex(0);
    if (lstRecipeList.listIndex() == before) a.guard("Form_Load", [&] { ShowRecipe(a, *this); });
    opening_ = false;
  }
  Label6.setCaption(ListingAllCaption(lstRecipeList.listCount()));
  if (opened && layout_.viewAllEndsLoad) cmdViewAll.press();
}

void RecipeWindow::Form_Resize() {
  const FramePlacement p = PlaceRecipeFrame(width(), height(), frmAll.width(), frmAll.height());
  frmAll.setLeft(static_cast<int>(std::lround(p.left)));
  frmAll.setTop(static_cast<int>(std::lround(p.top)));
}

void RecipeWindow::Exit_Click() { unload(); }

void RecipeWindow::markStoredMeasure(OptionButton& option) {
  markingStoredMeasure_ = opening_;
  option.setValue(true);
  markingStoredMeasure_ = false;
}

void RecipeWindow::showStoredServings(std::string servings) {
  storedServings_ = std::move(servings);
  Label12.setCaption(storedServings_);
}

void RecipeWindow::showYield(const std::string& amount) {
  shownYield_ = LeadingNumber(amount);
  Label13.setCaption(amount);
}

void RecipeWindow::showYieldUnit(std::string unit) {
  yieldUnit_ = std::move(unit);
  Label15.setCaption(yieldUnit_);
}

RecipeWindow* CurrentRecipeWindow(App& app) {
  return dynamic_cast<RecipeWindow*>(app.forms().get(app.state<ScreenLayout>().frmCurrentRecipe));
}

RecipeWindow* LoadedRecipeWindow(App& app) {
  return dynamic_cast<RecipeWindow*>(app.forms().find(app.state<ScreenLayout>().frmCurrentRecipe));
}

std::optional<std::int64_t> CurrentRecipeId(const RecipeWindow& window) {
  if (!window.lstRecipeList.enabled()) return window.newRecipeId;
  const int index = window.lstRecipeList.listIndex();
  if (index < 0) return std::nullopt;
  return window.lstRecipeList.itemData(index);
}

}  // namespace kelvaro
