// fraInventory ("Inventory Edit "): corrects the starting inventory of one
// month row of tblreport. The report viewer's monthly inventory report opens
// it from a row, handing over the month as it listed it (its id shown in the
// hidden lblID, its start in txtStart); Adjust stores the amount while the
// month stands as listed and the viewer lists the months of all years.
#pragma once

#include "platform/forms/forms.h"
#include "reports/listings/period_rows.h"

namespace kelvaro {

class App;

class fraInventory : public Form {
 public:
  fraInventory();
  App& app() const { return *Form::app(); }

  Label Label1{this, "Label1"};
  TextBox txtStart{this, "txtStart"};
  Label lblID{this, "lblID"};
  Label Label3{this, "Label3"};
  Line Line1{this, "Line1"};
  Label Label2{this, "Label2"};
  Shape Shape1{this, "Shape1"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdAdjust{this, "cmdAdjust"};

  // The month row to adjust, as the viewer listed it.
  void showMonth(const InventoryMonth& month);
  void cmdAdjust_Click();
  void cmdCancel_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  InventoryMonth month_;
};

}  // namespace kelvaro
