// fraReturns ("Select Return Type"): the second step of a return on the
// 1024 x 768 sales screen. COMPLETE RETURN hands the whole invoice to
// check-out in refund mode; PARTIAL RETURN puts the sales screen into line
// selection (return mode 2, Select Item shown, the grid's return view);
// Cancel changes nothing. Every close enables again what its opening disabled.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class fraReturns : public Form {
 public:
  fraReturns();

  Shape Shape1{this, "Shape1"};
  Shape Shape2{this, "Shape2"};
  Line Line1{this, "Line1"};
  CommandButton cmdFullReturn{this, "cmdFullReturn"};
  CommandButton cmdPartialReturn{this, "cmdPartialReturn"};
  CommandButton cmdCancel{this, "cmdCancel"};

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void cmdFullReturn_Click();
  void cmdPartialReturn_Click();
};

}  // namespace kelvaro
