// fraQuick's option frame boxes: the item's quantity (a change captured for
// NEXT >>), the mix quantity and the extras' prices, each opening the
// number pad on a number-pad terminal, and the range check of the extras'
// prices.
#include "core/database/open_database.h"
#include "core/input/pad_caller.h"
#include "core/money_entry.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraQuick.h"
#include "sales/fraSubmenu.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

void fraQuick::txtQnt_Click() { OpenPad(txtQnt, Pad::NumberPad, PadFill::EmptyText); }

void fraQuick::txtMixItem_Click() { OpenPad(txtMixItem, Pad::NumberPad); }

// Not while the menu-item editor has the sub-menu window open to define
// modifiers.
void fraQuick::txtPrice_Click(int index) {
  const auto* submenu = app().forms().find<fraSubmenu>();
  if (submenu && submenu->editing()) return;
  OpenPad(txtPrice(index), Pad::NumberPad);
}

void fraQuick::txtQnt_GotFocus() { captureQuantity(); }

// The prices of the chosen extras (rows 25 to 32), each a money amount; the
// first refused one takes the focus.
bool fraQuick::acceptExtraPrices() {
  for (int k = 1; k <= 8; ++k) {
    if (!pages.written(24 + k)) continue;
    if (!AcceptMoneyEntries(app(), {{&txtPrice(k), "Price"}}))
      return false;
  }
  return true;
}

// A quantity other than 1 in the box is captured for the frame's line:
// its id, tax flag, unit price and the quantity as typed; NEXT >> applies
// it. A quantity outside the line range or no number is refused (false) and
// the box shows 1 again.
bool fraQuick::captureQuantity() {
  const std::optional<double> typed = AcceptQuantityEntry(app(), txtQnt.text());
  if (typed && *typed == 1) return true;
  if (!typed) {
    txtQnt.setText("1");
    clearPendingQuantity();
    return false;
  }
  const double quantity = *typed;
  const std::int64_t lineId = state_.optionRows[0].lineId;
  state_.pendingLine = lineId;
  app().guard("txtQnt_GotFocus", [&] {
    if (const auto line = ReadLinePrice(MainDatabase(app()), lineId)) {
      const bool taxed = Val(line->field("Salestax").toTextOrEmpty()) != 0;
      state_.pendingTax = std::string(1, taxed ? 'T' : 'F');
      state_.pendingPrice = NumberToText(Val(line->field("UnitPrice").toTextOrEmpty()));
    }
  });
  state_.pendingQuantity = quantity;
  draw();
  return true;
}

void fraQuick::clearPendingQuantity() {
  state_.pendingLine = 0;
  state_.pendingQuantity = 0;
  state_.pendingTax.clear();
  state_.pendingPrice.clear();
  draw();
}

}  // namespace kelvaro
