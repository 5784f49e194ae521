// The line entry's boxes (pads, Enter keys), the item pick from the item
// list, the item-ID look-up and the combination-part pick.
#include "catalog/item_records.h"
#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/input/pad_caller.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/database/business_type.h"
#include "sales/sale_in_progress.h"
#include "sales/sales_screen.h"

namespace kelvaro {

namespace {

double NumberOf(const Variant& v) { return v.isNull() || v.isEmpty() ? 0 : Val(v.toTextOrEmpty()); }

// A retail item's price less its discount, and its name with the discount
// note; false, with the stored discount named, when that is no percent (it
// is never sold by its leading number).
bool ShowRetailItem(SalesScreen& s, const InventoryItem& item) {
  const std::string name = item.name.toTextOrEmpty();
  const std::vector<StoredPercentText> stored{{ItemDiscountName(name), item.discount.toTextOrEmpty()}};
  const std::optional<double> percent = PercentEntry(stored.front().text);
  if (!percent) {
    ShowStoredPercentsNotice(s.app(), stored);
    return false;
  }
  const double discount = *percent;
  const double price = NumberOf(item.salePrice);
  if (discount == 0) {
    s.txtsUnitCost.setText(Format(Variant(price), "##.00"));
    s.cboSItem.setText(name);
  } else {
    s.txtsUnitCost.setText(Format(Variant(price - (price / 100) * discount), "##.00"));
    s.cboSItem.setText(name + "  (" + Format(Variant(discount), "##.00") + "% OFF )");
  }
  s.txtSSaleUnit.setText(item.unit.toTextOrEmpty());
  s.showUnit(item.parUnit.toTextOrEmpty());
  s.showTaxFlag(item.taxable.toTextOrEmpty());
  s.showItemCode(item.itemId.toTextOrEmpty(), item.id);
  s.showItemCost(item.cost);
  const Variant& onhand = item.onHand;
  if (!onhand.isNull() && !onhand.isEmpty()) s.showStock(NumberOf(onhand));
  return true;
}

}  // namespace

void SalesScreen::showItemCost(const Variant& cost) {
  atHand_.entryLine.unitCost = NumberOf(cost);
  lblCost.setCaption(cost.toTextOrEmpty());
}

void SalesScreen::showUnit(const std::string& unit) {
  atHand_.entryLine.unit = unit;
  txtSUnit.setText(unit);
}

void SalesScreen::showItemCode(const std::string& code, std::optional<std::int64_t> item) {
  atHand_.entryLine.itemCode = code;
  atHand_.entryLine.stockItem = item;
  lblItemID.setCaption(code);
}

void SalesScreen::showTaxFlag(const std::string& flag) {
  atHand_.entryLine.taxed = Trim(flag) == "T";
  lblTax.setCaption(flag);
}

// A stock below zero shows, and counts, as 0.
void SalesScreen::showStock(std::optional<double> onHand) {
  atHand_.entryLine.onHand = onHand && *onHand >= 0 ? *onHand : 0;
  lblSOnhand.setCaption(onHand ? NumberToText(atHand_.entryLine.onHand) : std::string());
}

void SalesScreen::drawEntry() {
  for (TextBox* box : {&txtItemID, &txtsUnitCost, &txtsQuantity, &txtNote, &txtSSaleUnit, &txtSUnit}) box->setText("");
  cboSItem.setText("");
  for (Label* label : {&lblSID, &lblParent, &lblSubmenu, &lblCost, &lblTax, &lblItemID, &lblSOnhand, &lblUnit2})
    label->setCaption("");
  cmdSAdd.setCaption("Add Item");
  hideItemOptions();
  clearItemOptions();
}

void SalesScreen::startTicket() {
  atHand_ = AtHand{};
  lblCancel.setCaption("");
  if (inUse()) {
    SaleInProgress& sale = app().state<SaleInProgress>();
    sale.selectedLine = SelectedLine::None;
    sale.pad = PadLine{};
  }
  drawEntry();
}

void SalesScreen::dropEntryOverGoneLine() {
  if (atHand_.entryMode != EntryMode::Update || showsLine(atHand_.entryLine.id)) return;
  atHand_.entryLine = EntryLine{};
  atHand_.entryMode = EntryMode::Add;
  atHand_.pickedSinceSelection = false;
  if (inUse()) app().state<SaleInProgress>().selectedLine = SelectedLine::None;
  drawEntry();
}

void SalesScreen::showEntryMode(EntryMode mode) {
  atHand_.entryMode = mode;
  cmdSAdd.setCaption(mode == EntryMode::Update ? "Update Item" : "Add Item");
}

void SalesScreen::EntryBox_Click(TextBox& box) {
  OpenPad(box, &box == &txtNote ? Pad::TextKeyboard : Pad::NumberPad);
}

void SalesScreen::txtItemID_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode == keys::kReturn) Label8_Click();
}

void SalesScreen::txtsUnitCost_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode == keys::kReturn) sendKeys("{TAB}");
}

void SalesScreen::txtsQuantity_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode == keys::kReturn) sendKeys("{TAB}");
}

void SalesScreen::txtNote_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode == keys::kReturn) cmdSAdd.press();  // Enter: the user's own key
}

void SalesScreen::cboSItem_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode == keys::kReturn) sendKeys("{TAB}");
}

// The picked item's price and flags. A retail pick also writes the item's code
// into the Item ID box: Add Item writes nothing while that box is empty, so a
// pick that left it empty could never add its line, and a code typed before
// the pick ("Z9", then "Cap" picked) would stand beside an item it does not name.
void SalesScreen::cboSItem_Click() {
  const std::int64_t id = cboSItem.itemData(cboSItem.listIndex());
  app().guard("cboSItem_Click", [&] {
    Database& db = MainDatabase(app());
    if (restaurantMode()) {
      const auto plate = MenuItemRow(db, id);
      if (!plate) return;
      txtsUnitCost.setText(Format(Variant(NumberOf(plate->field("price"))), "##.00"));
      showTaxFlag(plate->field("Tax").toTextOrEmpty());
      showItemCost(plate->field("cost"));
    } else {
      const auto item = InventoryItemById(db, id);
      if (!item) return;
      if (!ShowRetailItem(*this, *item)) return;
      txtItemID.setText(item->itemId.toTextOrEmpty());
    }
    atHand_.pickedSinceSelection = true;
  });
  txtsQuantity.setFocus();
}

// A typed or scanned item code adds one piece of that item to a new sale.
void SalesScreen::Label8_Click() {
  if (!sale().isNew() || !retailMode()) return;
  std::optional<InventoryItem> item;
  if (!app().guard("Label8_Click", [&] {
        item = InventoryItemByCode(MainDatabase(app()), txtItemID.text());
      }))
    return;
  if (!item) return;
  if (atHand_.entryMode == EntryMode::Update) {
    showEntryMode(EntryMode::Add);
    hideItemOptions();
  }
  if (!ShowRetailItem(*this, *item)) return;
  txtsQuantity.setText("1");
  atHand_.pickedSinceSelection = true;
  if (cmdSAdd.enabled()) cmdSAdd_Click();
}

void SalesScreen::cmdGo_Click() { Label8_Click(); }

void SalesScreen::cboCombo_Click() {
  if (cmdSAdd.visible() && cmdSAdd.enabled()) cmdSAdd_Click();
}

bool SalesScreen::retailMode() const { return Trim(app().state<BusinessType>().strBusinessType) == "Retail"; }
bool SalesScreen::restaurantMode() const {
  return Trim(app().state<BusinessType>().strBusinessType) == "Restaurant";
}

}  // namespace kelvaro
