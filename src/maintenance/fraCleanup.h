// fraCleanup: "Database Clean Up". Warns what goes, lets the user tick the
// further groups, and at Proceed backs the database up, marks the clean-up
// pending and offers the transfer of the backup copy; the transfer window
// runs the clean-up once the copy is written.
#pragma once

#include "maintenance/database_cleanup.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class App;

class fraCleanup : public Form {
 public:
  fraCleanup();
  App& app() const { return *Form::app(); }

  Shape Shape1{this, "Shape1"};
  Label Label2{this, "Label2"};
  Label Label1{this, "Label1"};
  Line Line1{this, "Line1"};
  Frame Frame1{this, "Frame1"};
  CheckBox chkInv{this, "chkInv"};
  CheckBox chkCustomers{this, "chkCustomers"};
  CheckBox chkSuppliers{this, "chkSuppliers"};
  CheckBox chkMenus{this, "chkMenus"};
  CheckBox ChkRecipes{this, "ChkRecipes"};
  CommandButton Command2{this, "Command2"};
  CommandButton cmdCleanup{this, "cmdCleanup"};

  void cmdCleanup_Click();
  void Command2_Click();

  // The ticked boxes.
  CleanupChoice choice() const;

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace kelvaro
