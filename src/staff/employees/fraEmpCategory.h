// fraEmpCategory: "Edit Employee Categories", the list of employee categories
// (tblempcategory): add, rename, delete. Employees carry their category as
// text, so nothing here changes an employee. Its close refills the category
// combos of the employee file when that window is open.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraEmpCategory : public Form {
 public:
  fraEmpCategory();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  TextBox txtNewcategory{this, "txtNewcategory"};
  CommandButton cmdCategoryAdd{this, "cmdCategoryAdd"};
  Shape Shape1{this, "Shape1"};
  CommandButton cmdCategoryDelete{this, "cmdCategoryDelete"};
  TextBox Text1{this, "Text1"};  // hidden: the id of the chosen category
  CommandButton Command2{this, "Command2"};
  ListBox lstCategoryList{this, "lstCategoryList"};
  CommandButton cmdExit{this, "cmdExit"};

  void lstCategoryList_GotFocus();
  void lstCategoryList_Click();
  void cmdCategoryAdd_Click();
  void cmdCategoryDelete_Click();
  void Command2_Click();
  // Refills the list from tblempcategory (sorted by the list); dbMain must be open.
  void FillEmpCategoryList();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // No category chosen, "Add", the focus in the name box (its text emptied when asked).
  void reset(bool emptyName);
};

}  // namespace kelvaro
