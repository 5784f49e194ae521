// The restaurant / retail item source: set up at opening from the business
// type, and switched by FOOD ITEM / INV. ITEM.
#include <optional>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "core/database/business_type.h"
#include "sales/sales_screen.h"

namespace kelvaro {

namespace {

// The retail item-ID entry: shown in retail, hidden in restaurant.
void ShowItemIdEntry(SalesScreen& s, bool shown) {
  for (Control* c : {static_cast<Control*>(&s.Label8), static_cast<Control*>(&s.txtItemID),
                     static_cast<Control*>(&s.lblOnhand), static_cast<Control*>(&s.lblSOnhand),
                     static_cast<Control*>(&s.cmdGo)})
    c->setVisible(shown);
}

void EnableLineEntry(SalesScreen& s, bool enabled) {
  s.txtsQuantity.setEnabled(enabled);
  s.txtsUnitCost.setEnabled(enabled);
  s.cboSItem.setEnabled(enabled);
}

// Stores the business type (the one chosen, or the stored one in its plain
// form) and reloads it; a failure is reported and the caller goes on with
// the business type it holds.
void StoreGuarded(SalesScreen& s, const std::optional<BusinessKind>& chosen) {
  s.app().guard("cmdRest_Click", [&] { StoreBusinessType(s.app(), chosen); });
}

}  // namespace

// The business type is loaded first and, when it is not in its normalised
// form, put in it as it stands, so a terminal never writes a type it loaded
// over another terminal's change.
void SalesScreen::SetUpItemSource() {
  app().guard("Form_Load", [&] { LoadBusinessType(app()); });
  const bool retail = Trim(app().state<BusinessType>().strBusinessType) == "Retail";
  // Stored in its normalised form already: nothing to write, nothing changed.
  if (app().state<BusinessType>().strBusinessType != (retail ? "Retail" : "Restaurant"))
    StoreGuarded(*this, std::nullopt);
  showItemSource(retail ? ItemSource::Inventory : ItemSource::Food);
  if (!retail) EnableLineEntry(*this, false);
  ShowItemIdEntry(*this, retail);
  Label1.setVisible(!retail);
  if (retail) {
    txtNote.setVisible(false);
    if (wide()) cmdQMenu.setVisible(false);
    focusItemIdOnShow_ = true;
  }
  const bool offered = app().state<BusinessType>().strBusinessSwitch == "Yes";
  cmdRest.setVisible(offered);
  Shape8.setVisible(offered);
}

void SalesScreen::showItemSource(ItemSource source) {
  itemSource_ = source;
  const bool retail = source == ItemSource::Inventory;
  cmdRest.setBackColor(retail ? kInvItemColor : kFoodItemColor);
  cmdRest.setCaption(retail ? "INV. ITEM" : "FOOD ITEM");
}

void SalesScreen::cmdRest_Click() {
  if (wide() && atHand_.entryMode == EntryMode::Update) cmdSClear_Click();
  const bool toRetail = itemSource_ == ItemSource::Food;
  StoreGuarded(*this, toRetail ? BusinessKind::Retail : BusinessKind::Restaurant);
  showItemSource(toRetail ? ItemSource::Inventory : ItemSource::Food);
  ShowItemIdEntry(*this, toRetail);
  if (wide()) {
    cmdQMenu.setVisible(!toRetail);
    cmdDispatch.setVisible(!toRetail);
    cmdPending.setVisible(!toRetail);
  }
  Label1.setVisible(!toRetail);
  EnableLineEntry(*this, toRetail);
  if (toRetail) {
    txtNote.setVisible(false);
    txtItemID.setText("");
    txtItemID.setFocus();
  }
}

}  // namespace kelvaro
