// fraQuick's option frame boxes: the item's quantity (a change captured for
// NEXT >>), the mix quantity and the extras' prices, each opening the
// number pad on a number-pad terminal.
#include "core/database/open_database.h"
#include "core/input/pad_caller.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/value/numbers.h"
#include "sales/fraQuick.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

void fraQuick::txtQnt_Click() { OpenPad(txtQnt, Pad::NumberPad, PadFill::EmptyText); }

void fraQuick::txtMixItem_Click() { OpenPad(txtMixItem, Pad::NumberPad); }

// Not while the menu-item editor has the sub-menu window open to define
// modifiers.
void fraQuick::txtPrice_Click(int index) {
  const Form* submenu = app().forms().find("fraSubmenu");
  if (submenu && submenu->caption() == "Edit Submenu") return;
  OpenPad(txtPrice(index), Pad::NumberPad);
}

void fraQuick::txtQnt_GotFocus() { captureQuantity(); }

// A quantity other than 1 in the box is captured for the frame's line:
// its id, tax flag, unit price and the quantity; NEXT >> applies one above
// 1. A quantity of 0 or less is refused (false) and the box shows 1 again.
bool fraQuick::captureQuantity() {
  const double quantity = Val(txtQnt.text());
  if (quantity == 1) return true;
  if (quantity <= 0) {
    app().dialogs().msgBox("Quantity field does not have a valid quantity");
    txtQnt.setText("1");
    for (Label* l : {&lblChangeID, &lblChangeTax, &lblChangeSaleP, &lblChangeQnt}) l->setCaption("");
    return false;
  }
  const std::int64_t lineId = static_cast<std::int64_t>(Val(lblComboID(0).caption()));
  lblChangeID.setCaption(std::to_string(lineId));
  app().guard("txtQnt_GotFocus", [&] {
    if (const auto line = ReadLinePrice(MainDatabase(app()), lineId)) {
      lblChangeTax.setCaption(Val(line->field("Salestax").toTextOrEmpty()) == 0 ? "F" : "T");
      lblChangeSaleP.setCaption(NumberToText(Val(line->field("UnitPrice").toTextOrEmpty())));
    }
  });
  lblChangeQnt.setCaption(NumberToText(quantity));
  return true;
}

}  // namespace kelvaro
