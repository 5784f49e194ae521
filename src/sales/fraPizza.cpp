// fraPizza: the window host of the pizza order pad.
#include "sales/fraPizza.h"

#include "platform/app/app.h"

namespace kelvaro {

// Hosts the pizza pad in a window: Form_Load starts the pad, and its written and cancel callbacks
// both unload the window, which leads to Form_QueryUnload.
fraPizza::fraPizza() : Form("fraPizza") {
  setCaption("Pizza Toppings Menu");
  // The border is added to the inner size, leaving 120 around Frame2: 120 + 10020 + 120 = 10260.
  move(0, 0, 10260 + frameWidth(), 9600 + frameHeight());
  Frame2.move(120, 120, 10020, 9360);
  Frame2.setCaption("");
  for (Label* hidden : {&lblPrice, &lblID, &lblTax, &lblSubmenu}) {
    hidden->setContainer(&Frame2);
    hidden->move(0, 0, 600, 255);
    hidden->setVisible(false);
  }
  lblSubmenu.setCaption("submenu");
  lblTax.setCaption("lblTax");
  pad.onWritten = [this] { unload(); };
  pad.onCancel = [this] { unload(); };
}

void fraPizza::Form_Load() { pad.load(); }

void fraPizza::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

}  // namespace kelvaro
