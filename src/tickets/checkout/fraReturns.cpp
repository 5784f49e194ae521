// fraReturns: layout and the three choices.
#include "tickets/checkout/fraReturns.h"

#include "core/centre_on_screen.h"
#include "platform/app/app.h"
#include "sales/sale_calls.h"

namespace kelvaro {

// Builds a small dialog whose two return choices each run one sales call on the running
// application and then close the window, while Cancel only closes it. The constructor lays out the
// controls and wires the clicks. No handler calls enableBeneath() itself, because Form_QueryUnload
// does so as the window closes.
fraReturns::fraReturns() : Form("fraReturns") {
  setCaption("Select Return Type");
  move(0, 0, 4185 + 120, 3285 + 510);
  const Color grey = Color::fromRgb(224, 224, 224);
  for (Shape* s : {&Shape1, &Shape2}) {
    s->setFillStyle(0);
    s->setFillColor(grey);
    s->setBackColor(grey);
  }
  Shape1.move(120, 240, 3855, 855);
  Shape2.move(120, 1320, 3855, 855);
  Line1.setPoints(120, 1200, 3960, 1200);
  struct Button {
    CommandButton* button;
    int left, top, width;
    const char* caption;
    Color colour;
    Font font;
  };
  const Button buttons[] = {
      {&cmdFullReturn, 240, 360, 3615, "COMPLETE RETURN", Color::fromRgb(255, 255, 192), Font{"MS Sans Serif", 13.5}},
      {&cmdPartialReturn, 240, 1440, 3615, "PARTIAL RETURN", Color::fromRgb(255, 224, 192),
       Font{"MS Sans Serif", 13.5}},
      {&cmdCancel, 1200, 2520, 1695, "Cancel", Color::fromRgb(255, 255, 255), Font{"MS Sans Serif", 12, true}},
  };
  // Tab order follows the order of the array: full return 0, partial return 1, Cancel 2. Moving a
  // row changes the keyboard order too.
  int tab = 0;
  for (const Button& b : buttons) {
    b.button->move(b.left, b.top, b.width, 615);
    b.button->setCaption(b.caption);
    b.button->setStyle(1);
    b.button->setBackColor(b.colour);
    b.button->setFont(b.font);
    b.button->setTabIndex(tab++);
  }
  cmdFullReturn.onClick = [this] { cmdFullReturn_Click(); };
  cmdPartialReturn.onClick = [this] { cmdPartialReturn_Click(); };
  cmdCancel.onClick = [this] { unload(); };
}

void fraReturns::Form_Load() { CentreOnScreen(*this); }

// Neither argument is touched, so this handler does not hold up a close.
void fraReturns::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

void fraReturns::cmdFullReturn_Click() {
  ReturnWholeTicket(*app());
  unload();
}

void fraReturns::cmdPartialReturn_Click() {
  PickReturnLines(*app());
  unload();
}

}  // namespace kelvaro
