// fraAdditions: the design of "MENU ADDITIONS".
#include "sales/fraAdditions.h"

#include "platform/app/app.h"

namespace kelvaro {

fraAdditions::fraAdditions() : Form("fraAdditions") {
  setCaption("MENU ADDITIONS");
  move(0, 0, 9000, 6960);
  SSTab1.move(120, 600, 8760, 5160);
  SSTab1.setTabs(3);
  const char* tabs[] = {"Whole ", "Half # 1", "Half # 2"};
  for (int t = 0; t < 3; ++t) {
    SSTab1.setTabCaption(t, tabs[t]);
    Frame& frame = Frame1.add(t);
    frame.setContainer(&SSTab1, t);
    frame.move(120, 480, 8520, 4560);
    struct Heading {
      ControlArray<Label>* array;
      const char* caption;
      int left, width;
    };
    // Over the columns of the rows below.
    const Heading headings[] = {
        {&Label2, "Item", 120, 1800}, {&Label3, "Description", 2020, 4100},
        {&Label4, "Quantity", 6220, 900}, {&Label5, "Remove", 7220, 1200}};
    for (const Heading& h : headings) {
      Label& heading = h.array->add(t);
      heading.setContainer(&frame);
      heading.setCaption(h.caption);
      heading.move(h.left, 120, h.width, 255);
    }
    for (int r = 0; r < 8; ++r) {
      const int i = t * 8 + r;
      const int top = 480 + r * 495;
      cmdItem.add(i).move(120, top, 1800, 435);
      lblDescription.add(i).move(2020, top, 4100, 435);
      txtQuantity.add(i).move(6220, top, 900, 375);
      Check1.add(i).move(7220, top, 600, 375);
      for (Control* c : {static_cast<Control*>(&cmdItem(i)), static_cast<Control*>(&lblDescription(i)),
                         static_cast<Control*>(&txtQuantity(i)), static_cast<Control*>(&Check1(i))})
        c->setContainer(&frame);
    }
  }
  Label1.setCaption("Menu Item");
  Label1.move(120, 120, 3000, 315);
  lblType.setCaption("Type");
  lblType.move(3240, 120, 2000, 315);
  lblAdd.setCaption("Additions");
  lblAdd.move(5360, 120, 2000, 315);
  Label6.setCaption("0");
  Label6.move(7480, 120, 1400, 315);
  cmdCancel.setCaption("Cancel");
  cmdCancel.move(120, 5880, 2000, 495);
  Command1.setCaption("TOTAL");
  Command1.move(3480, 5880, 2000, 495);
  cmdOk.setCaption("OK");
  cmdOk.move(6880, 5880, 2000, 495);
}

void fraAdditions::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

}  // namespace kelvaro
