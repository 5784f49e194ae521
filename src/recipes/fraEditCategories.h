// fraEditCategories, "Edit Categories": up to eight categories of one
// recipe. Ticked lines of the left list (every category) are added to the
// right list (the recipe's categories in slot order), ticked lines of the
// right list are removed, and OK stores the right list in the recipe's
// eight category slots. Ticks are the lists' selected lines, apart from
// their current line.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/forms/forms.h"
#include "recipes/category_records.h"

namespace kelvaro {

class App;
class Database;

class fraEditCategories : public Form {
 public:
  fraEditCategories();
  App& app() const { return *Form::app(); }

  Label Label2{this, "Label2"};
  ControlArray<ListBox> lstCategories{this, "lstCategories"};
  ListBox& lstCategories0 = lstCategories.add(0);  // every category
  CommandButton cmdAdd{this, "cmdAdd"};
  CommandButton cmdRemove{this, "cmdRemove"};
  Label Label1{this, "Label1"};                     // the recipe's name
  ListBox& lstCategories1 = lstCategories.add(1);  // the recipe's categories
  Shape Shape1{this, "Shape1"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdOpenCategorylist{this, "cmdOpenCategorylist"};
  CommandButton cmdExit{this, "cmdExit"};  // OK, which Esc presses too

  void cmdAdd_Click();
  void cmdRemove_Click();
  void cmdExit_Click();
  void cmdCancel_Click();
  void cmdOpenCategorylist_Click();
  // Refills the left list with every category name.
  void fillAllCategories(Database& db);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  // The recipe's categories list filled from its slots as read.
  void showSlots(Database& db);
  std::optional<std::int64_t> recipe_;  // fixed when the window loads
  std::optional<LoadedCategorySlots> slotsRead_;  // its ID and slots as read (none: no recipe)
};

// Refills the recipe window's category combo with every category and
// "...Edit Category List", keeping its text.
void RefillCategoryCombo(App& app, Database& db);

}  // namespace kelvaro
