// fraInventory ("Inventory Edit "): corrects the starting inventory of one
// month row of tblreport. The report viewer's monthly inventory report opens
// it from a row, handing over the row id (shown in the hidden lblID) and the
// stored start (txtStart); Adjust stores the amount and lists the months of
// all years.
#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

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

  // The month row to adjust (its id as the grid shows it) and its stored start.
  void showMonth(const std::string& rowId, double start);
  void cmdAdjust_Click();
  void cmdCancel_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  std::int64_t rowId_ = 0;
};

}  // namespace kelvaro
