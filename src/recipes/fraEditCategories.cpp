// fraEditCategories: the recipe categories editor.
#include "recipes/fraEditCategories.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/design_table.h"
#include "platform/app/app.h"
#include "recipes/category_records.h"
#include "recipes/fraEditCategory.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

void RefillCategoryCombo(App& app, Database& db) {
  RecipeWindow* window = LoadedRecipeWindow(app);
  if (!window) return;
  const std::string text = window->Combo1.text();
  // Read whole before the list is touched: a failed reading keeps what it showed.
  const std::vector<std::string> names = ReadRecipeCategoryNames(db);
  window->Combo1.clear();
  for (const std::string& name : names) window->Combo1.addItem(name);
  window->Combo1.addItem("...Edit Category List");
  window->Combo1.setText(text);
}

fraEditCategories::fraEditCategories() : Form("fraEditCategories") {
  setCaption("Edit Categories");
  move(0, 0, 6765 + 120, 4335 + 510);
  // In tab order.
  const DesignRow design[] = {
      {&lstCategories0, nullptr, 0, 120, 360, 2655, 3015, nullptr, 8.25, false},
      {&cmdAdd, nullptr, 0, 2895, 1200, 975, 375, "Add  >", 8.25, false},
      {&cmdRemove, nullptr, 0, 2895, 1800, 975, 375, "<  Remove", 8.25, false},
      {&lstCategories1, nullptr, 0, 3990, 360, 2655, 3015, nullptr, 8.25, false},
      {&cmdCancel, nullptr, 0, 360, 3600, 1095, 495, "Cancel", 8.25, false},
      {&cmdOpenCategorylist, nullptr, 0, 2280, 3600, 2175, 495, "Edit Category List", 8.25, true},
      {&cmdExit, nullptr, 0, 5280, 3600, 1095, 495, "OK", 8.25, false},
      {&Label2, nullptr, 0, 120, 120, 2655, 255, "All Categories", 8.25, false},
      {&Label1, nullptr, 0, 3990, 120, 2655, 255, nullptr, 8.25, true},
      {&Shape1, nullptr, 0, 120, 3480, 6525, 735, nullptr, 8.25, false},
  };
  ApplyDesign(design);
  for (CommandButton* b : {&cmdAdd, &cmdRemove, &cmdCancel, &cmdExit}) b->setStyle(1);
  for (ListBox* list : {&lstCategories0, &lstCategories1}) {
    list->setMultiSelect(1);
    list->setStyle(1);
  }
  lstCategories0.setSorted(true);
  cmdAdd.setDefault(true);
  cmdExit.setCancel(true);

  cmdAdd.onClick = [this] { cmdAdd_Click(); };
  cmdRemove.onClick = [this] { cmdRemove_Click(); };
  cmdExit.onClick = [this] { cmdExit_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  cmdOpenCategorylist.onClick = [this] { cmdOpenCategorylist_Click(); };
}

void fraEditCategories::fillAllCategories(Database& db) {
  const std::vector<std::string> names = ReadRecipeCategoryNames(db);
  lstCategories0.clear();
  for (const std::string& name : names) lstCategories0.addItem(name);
}

// The recipe in use is the one edited until the window closes.
void fraEditCategories::Form_Load() {
  // The category list editor closed: the names as they now are, here and in
  // the recipe window's category combo.
  app().notices().subscribe(*this, "tblcategory", [this] {
    App& a = app();
    const StepScope step(a);
    a.guard("Form_Unload", [&] {
      Database& db = MainDatabase(a);
      fillAllCategories(db);
      lstCategories0.setFocus();
      RefillCategoryCombo(a, db);
    });
  });
  CentreOnScreen(*this);
  App& a = app();
  RecipeWindow* window = LoadedRecipeWindow(a);
  recipe_ = window ? CurrentRecipeId(*window) : std::nullopt;
  if (window) {
    const std::string typed = window->txtRecipeName.text();
    Label1.setCaption(window->lstRecipeList.enabled() ? window->lstRecipeList.text()
                      : typed.empty()                 ? std::string("New recipe")
                                                      : typed);
  }
  const StepScope step(a);
  a.guard("Form_Load", [&] {
    Database& db = MainDatabase(a);
    fillAllCategories(db);
    showSlots(db);
  });
}

void fraEditCategories::showSlots(Database& db) {
  auto slots = recipe_ ? LoadCategorySlots(db, *recipe_) : decltype(slotsRead_){};
  lstCategories1.clear();
  slotsRead_ = std::move(slots);
  if (!slotsRead_) return;
  for (const Variant& slot : slotsRead_->row.categories)
    if (const std::string name = slot.toTextOrEmpty(); !name.empty()) lstCategories1.addItem(name);
}

void fraEditCategories::cmdAdd_Click() {
  for (int i = 0; i < lstCategories0.listCount(); ++i)
    if (lstCategories0.selected(i)) lstCategories1.addItem(lstCategories0.list(i));
  for (int i = 0; i < lstCategories0.listCount(); ++i) lstCategories0.setSelected(i, false);
  lstCategories0.setListIndex(0);
  lstCategories0.setFocus();
}

void fraEditCategories::cmdRemove_Click() {
  std::vector<std::string> kept;
  for (int i = 0; i < lstCategories1.listCount(); ++i)
    if (!lstCategories1.selected(i)) kept.push_back(lstCategories1.list(i));
  lstCategories1.clear();
  for (std::string& name : kept) lstCategories1.addItem(std::move(name));
  lstCategories0.setListIndex(0);
  lstCategories0.setFocus();
}

// Stores the right list, ticked lines as empty slots, in one write.
void fraEditCategories::cmdExit_Click() {
  App& a = app();
  if (lstCategories1.listCount() > kCategorySlots) {
    a.dialogs().msgBox("Only 8 Categories allowed !", MsgButtons::OK, "Category Limit Exceeded!");
    return;
  }
  std::vector<std::pair<std::string, bool>> lines;
  for (int i = 0; i < lstCategories1.listCount(); ++i)
    lines.emplace_back(lstCategories1.list(i), lstCategories1.selected(i));
  {
    const StepScope step(a);
    // Only while the slots stand as shown (a recipe gone when the window
    // loaded has none to store).
    WriteOutcome outcome = WriteOutcome::Stored;
    if (slotsRead_ && !a.guard("cmdExit_Click", [&] {
          outcome = WriteCategorySlots(MainDatabase(a), *slotsRead_, SlotsFromLines(lines));
        }))
      return;
    if (outcome == WriteOutcome::ChangedElsewhere) {
      a.dialogs().msgBox("This recipe's categories were changed at another terminal while they were shown: nothing "
                         "was stored. They are shown as they now stand.",
                         MsgButtons::OK, "Categories Changed");
      a.guard("cmdExit_Click", [&] { showSlots(MainDatabase(a)); });
      return;
    }
  }
  unload();
}

void fraEditCategories::cmdCancel_Click() {
  App& a = app();
  unload();
  if (RecipeWindow* window = LoadedRecipeWindow(a); window && window->lstRecipeList.enabled())
    window->lstRecipeList.setFocus();
}

void fraEditCategories::cmdOpenCategorylist_Click() {
  Form* editor = app().forms().get("fraEditCategory");
  if (!editor) return;
  editor->show();
  disableUnder(*editor);
  editor->control("txtNewcategory").setFocus();
}

void fraEditCategories::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

// The recipe window's category combo offers the names as they now are.
void fraEditCategories::Form_Unload(int& /*cancel*/) {
  App& a = app();
  const StepScope step(a);
  a.guard("Form_Unload", [&] { RefillCategoryCombo(a, MainDatabase(a)); });
  if (RecipeWindow* window = LoadedRecipeWindow(a); window && window->lstRecipeList.enabled())
    window->lstRecipeList.setFocus();
}

}  // namespace kelvaro
