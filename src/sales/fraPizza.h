// fraPizza ("Pizza Toppings Menu"): the pizza order pad as a window, opened
// by the sales screen's Edit Menu Item on a pizza line of the ticket (which
// fills its labels and presses the line's size). FINISH adds the chosen
// preparations and toppings under the line and closes the window; Cancel
// closes it and leaves the line as it was. Closing enables again what its opening disabled.
#pragma once

#include "platform/forms/forms.h"
#include "sales/pizza_pad.h"

namespace kelvaro {

class fraPizza : public Form {
 public:
  fraPizza();

  ::kelvaro::Frame Frame2{this, "Frame2"};
  Label lblPrice{this, "lblPrice"};
  Label lblID{this, "lblID"};
  Label lblTax{this, "lblTax"};
  Label lblSubmenu{this, "lblSubmenu"};
  PizzaPad pad{*this, &Frame2, {lblPrice, lblSubmenu, lblTax, lblID}, true};

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace kelvaro
