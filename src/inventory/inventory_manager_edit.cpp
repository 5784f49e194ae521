// The inventory manager's item record: the save (Add / Update), the cost per
// UnitSpec unit, the clear, the delete, the reorder and the removal from the
// inventory list, the pickers' edit entries and type-ahead, and the arrow
// keys of the eleven record boxes.
#include <cmath>
#include <optional>
#include <string_view>

#include "catalog/unit_model.h"
#include "core/database/open_database.h"
#include "core/input/type_ahead.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "inventory/inventory_grid.h"
#include "inventory/inventory_manager.h"
#include "inventory/inventory_valuation.h"
#include "inventory/item_upkeep_records.h"
#include "inventory/item_rules.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

std::optional<std::int64_t> ItemKeyOf(const std::string& text) {
  const double n = std::round(LeadingNumber(text));
  if (!(n > 0) || n > 9.2e18) return std::nullopt;
  return static_cast<std::int64_t>(n);
}

std::int64_t SupplierIdOf(const ComboBox& box) {
  const std::string name = LCase(Trim(box.text()));
  if (name.empty()) return 0;
  for (const auto& entry : box.items())
    if (LCase(entry.text) == name && entry.text != kEditSuppliers) return entry.data;
  return 0;
}

void InventoryManager::bindRecordEvents() {
  cmdAdd.onClick = [this] { cmdAdd_Click(); };
  cmdCalculate.onClick = [this] { cmdCalculate_Click(); };
  Command1.onClick = [this] { cmdCalculate_Click(); };
  cmdClear.onClick = [this] { cmdClear_Click(); };
  cmdDelete.onClick = [this] { cmdDelete_Click(); };
  cmdReorder.onClick = [this] { cmdReorder_Click(); };
  cmdRemoveInventory.onClick = [this] { cmdRemoveInventory_Click(); };
  cboStorage.onClick = [this] { cboStorage_Click(); };
  cboSupplier.onClick = [this] { cboSupplier_Click(); };
  // Check3_Click has no action: a changed tick is stored by the next save.
  for (ComboBox* box : {&cboItem, &cboSupplier, &cboOItem, &cboOSupplier, &cboPItem, &cboPSupplier, &cboPayType})
    box->onKeyPress = [box](int& keyAscii) {
      autocomplete(*box, keyAscii);
      keyAscii = 0;
    };
  for (TextBox* box : {&txtItemID, &txtNote, &txtPar, &txtBegin, &txtDeduct, &txtUnitSpec, &txtUnit, &txtUnitCost,
                       &txtSalePrice, &txtSaleUnit, &txtDiscount})
    box->onKeyUp = [this, box](int& keyCode, int /*shift*/) { recordBox_KeyUp(*box, keyCode); };
}

// ---- save ----

void InventoryManager::cmdAdd_Click() { saveRecord(); }

bool InventoryManager::saveRecord() {
  App& a = app();
  if (cboItem.text().empty()) {
    a.dialogs().msgBox("Please Enter New Ingredient And Try Again", MsgButtons::OK, "No Ingredient Added !!");
    cboItem.setFocus();
    return false;
  }
  if (txtItemID.text().empty()) {
    a.dialogs().msgBox("Please Enter New Item ID And Try Again", MsgButtons::OK, "No Item ID Added !!");
    txtItemID.setFocus();
    return false;
  }
  const bool update = recordMode_ == EditMode::Update;
  if (!AcceptMoneyEntries(a, {{&txtUnitCost, "Unit Cost"}, {&txtSalePrice, "Sale Price"}})) return false;
  if (txtCost.visible() && !AcceptMoneyEntries(a, {{&txtCost, "Cost"}})) return false;
  if (!AcceptQuantityEntries(a, {{&txtPar, "Reorder Qnt."}, {&txtDeduct, "Minimum Qnt."}, {&txtBegin, "Beginning Qnt."}}))
    return false;
  if (!AcceptPercentEntries(a, {{&txtDiscount, "Discount (%)"}}) || !AcceptPackEntries(a, {{&txtUnitSpec, "Order Unit Spec"}}))
    return false;
  const std::optional<std::int64_t> id = update ? recordKey_ : std::nullopt;
  // A box takes part in an update only when it no longer holds what the row
  // load put there.
  auto changed = [&](const Control& box, const std::string& now) {
    if (!update) return true;
    auto it = loaded_.find(&box);
    return it == loaded_.end() || it->second != now;
  };
  auto text = [&](const Control& box) { return box.get("Text").toTextOrEmpty(); };
  const bool countTyped = update && changed(txtBegin, text(txtBegin));
  bool refused = false, stood = true;
  // A write the server stored without its answer goes on as saved: the list
  // read again and the record emptied, so the next press does not store it again.
  const bool ok = a.guardSave("cmdAdd_Click", [&] {
    Database& db = MainDatabase(a);
    const bool idChanged = !update || Trim(txtItemID.text()) != Trim(loaded_[&txtItemID]);
    if (idChanged && ItemIdTaken(db, txtItemID.text(), id)) {
      a.dialogs().msgBox("Duplicate Item ID ! Please Change Item ID.", MsgButtons::OK);
      refused = true;
      return;
    }
    if (update && (!id || !recordRead_)) {
      cboItem.setFocus();
      refused = true;
      return;
    }
    if (ItemNameTaken(db, Trim(cboItem.text()), id)) {
      a.dialogs().msgBox("Another Item with the same name already exists, please verify the invoice number.",
                         MsgButtons::OK, "Duplicate Invoice Number Not Allowed");
      refused = true;
      return;
    }
    ItemValues values;
    auto put = [&](const Control& box, Variant InventoryItem::*member, Variant value) {
      if (changed(box, text(box))) values.emplace_back(member, std::move(value));
    };
    put(cboItem, &InventoryItem::name, Trim(cboItem.text()));
    put(txtItemID, &InventoryItem::itemId, Trim(txtItemID.text()));
    put(txtUnitSpec, &InventoryItem::unitSpec, Trim(txtUnitSpec.text()));
    put(txtUnitCost, &InventoryItem::unitPrice, TypedAmount(txtUnitCost.text()).value_or(0));
    put(txtSalePrice, &InventoryItem::salePrice, MoneyText(Variant(Trim(txtSalePrice.text()))));
    const bool costShown = txtCost.visible();
    if (!costShown) put(txtSaleUnit, &InventoryItem::unit, Trim(txtSaleUnit.text()));
    put(txtDiscount, &InventoryItem::discount, Trim(txtDiscount.text()));
    put(txtUnit, &InventoryItem::parUnit, Trim(txtUnit.text()));
    put(txtNote, &InventoryItem::note, Trim(txtNote.text()));
    put(cboStorage, &InventoryItem::storage, Trim(cboStorage.text()));
    if (changed(cboSupplier, cboSupplier.text())) {
      const std::int64_t supplier = SupplierIdOf(cboSupplier);
      values.emplace_back(&InventoryItem::supplier, Trim(cboSupplier.text()));
      values.emplace_back(&InventoryItem::supplierId, std::to_string(supplier));
      values.emplace_back(&InventoryItem::supplierId2, supplier);
    }
    const char* taxable = Check3.value() == 1 ? "T" : "F";
    if (changed(Check3, taxable)) values.emplace_back(&InventoryItem::taxable, taxable);
    put(txtPar, &InventoryItem::par, TypedQuantity(txtPar.text()).value_or(0));
    const double onHand = TypedQuantity(txtBegin.text()).value_or(0);
    if (!update) values.emplace_back(&InventoryItem::begin, onHand);
    put(txtBegin, &InventoryItem::onHand, onHand);
    put(txtDeduct, &InventoryItem::minQty, NumberToText(TypedQuantity(txtDeduct.text()).value_or(0)));
    if (costShown && (changed(txtCost, txtCost.text()) || changed(txtPerUnit, txtPerUnit.text()))) {
      const CostAndUnit rule = ApplyCostRule(txtCost.text(), txtPerUnit.text());
      values.emplace_back(&InventoryItem::cost, rule.cost);
      values.emplace_back(&InventoryItem::unit, rule.unit);
    }
    if (!update) {
      AddInventoryItem(db, values);
      return;
    }
    // Only while the item stands as the list read it: a sale, a receipt or
    // an edit made since at another terminal is never written over.
    LoadedItem item = *recordRead_;
    for (const auto& [member, value] : values) item.row.*member = value;
    if (changed(txtUnitSpec, text(txtUnitSpec))) {
      // A pack change converts the figures by what each counts, or is
      // refused; the record read every figure it converts, so they are
      // converted as read and checked with the rest.
      PackChange change;
      change.stock = recordRead_->asRead();
      change.newPack = txtUnitSpec.text();
      if (changed(txtUnitCost, text(txtUnitCost))) change.typedUnitPrice = txtUnitCost.text();
      if (costShown && (changed(txtCost, txtCost.text()) || changed(txtPerUnit, txtPerUnit.text())))
        change.typedCost = txtCost.text();
      change.countTyped = countTyped;
      change.parTyped = changed(txtPar, text(txtPar));
      change.minTyped = changed(txtDeduct, text(txtDeduct));
      PackFigures figures = ChangedPackFigures(recordRead_->asRead().name.toTextOrEmpty(), change);
      // A refusal rests on the stock as read: changed since, the item is
      // shown as it stands instead.
      if (!figures.refusal.empty() && !ItemStandsAsRead(db, kRecordItemColumns, *recordRead_)) {
        stood = false;
        return;
      }
      if (!figures.refusal.empty()) {
        a.dialogs().msgBox(figures.refusal, MsgButtons::OK, kPackChangeTitle);
        txtUnitSpec.setFocus();
        refused = true;
        return;
      }
      for (const auto& [member, value] : figures.written) item.row.*member = value;
    }
    PrefetchInventoryGrid(db);  // the reload after it, read with its commit
    stood = UpdateItemAsRead(db, kRecordItemColumns, item, nullptr, true) == WriteOutcome::Stored;
  });
  if (!ok || refused) return false;
  a.guard("cmdAdd_Click", [&] { LoadInventoryGrid(a); });
  if (!stood) {
    showRecordChangedElsewhere(countTyped);
    return false;
  }
  for (Control* box : std::initializer_list<Control*>{&txtItemID, &cboItem, &txtUnitSpec, &txtUnit, &txtSalePrice,
                                                       &txtSaleUnit, &txtUnitCost, &cboSupplier, &txtPar, &txtDeduct,
                                                       &txtBegin, &txtNote, &cboStorage})
    box->set("Text", Variant(""));
  Label8.setCaption("Beginning Qnt.");
  Check3.setValue(0);
  recordMode_ = EditMode::Add;
  drawModes();
  cmdRow_Click();
  return true;
}

// The record's item found changed or gone by its press: told so, and shown
// as the list now reads it. A count typed over an on-hand changed meanwhile
// is told with the on-hand that now stands, to be counted again.
void InventoryManager::showRecordChangedElsewhere(bool countTyped) {
  App& a = app();
  const std::optional<LoadedItem> read = recordRead_;
  const bool shown = recordKey_ && showRecordAsItStands(std::to_string(*recordKey_));
  if (countTyped && shown && read && recordRead_ &&
      !SameStoredValue(read->asRead().onHand, recordRead_->asRead().onHand)) {
    a.dialogs().msgBox("The on-hand of " + Trim(cboItem.text()) + " changed at another terminal since it was read; "
                           "it is now " + txtBegin.text() + ". Nothing was stored: count it again and press Update.",
                       MsgButtons::OK, "On-hand Changed");
    txtBegin.setFocus();
    return;
  }
  a.dialogs().msgBox(kItemChangedElsewhere, MsgButtons::OK, "Item Changed");
}

bool InventoryManager::showRecordAsItStands(const std::string& key) {
  for (int r = 1; r < flxg3.rows(); ++r)
    if (flxg3.textMatrix(r, 18) == key) {
      selectRow(flxg3, r);
      flxg3_Click();
      return true;
    }
  clearRecord();
  return false;
}

// ---- cost per UnitSpec unit, clear ----

void InventoryManager::cmdCalculate_Click() {
  // The cost belongs to the item's Unit (a piece of the pack while none is
  // given), never to its order unit.
  const std::string unit = txtPerUnit.text();
  const ItemUnitTexts item{unit, txtUnit.text(), txtUnitSpec.text()};
  const ActualCostResult cost = ActualCost(txtUnitCost.text(), item);
  if (!cost.computed) return;
  if (!cost.text.empty()) {
    txtCost.setText(cost.text);
    txtPerUnit.setText(ActualCostUnit(item));
  }
  txtCost.setFocus();
}

void InventoryManager::clearRecord() {
  for (Control* box : std::initializer_list<Control*>{&txtItemID, &cboItem, &txtUnitSpec, &txtUnit, &txtUnitCost,
                                                       &cboSupplier, &txtPar, &txtBegin, &txtNote, &cboStorage})
    box->set("Text", Variant(""));
  Label8.setCaption("Beginning Qnt.");
  Check3.setValue(0);
  recordMode_ = EditMode::Add;
  drawModes();
  txtItemID.setFocus();
}

void InventoryManager::cmdClear_Click() {
  clearRecord();
  for (TextBox* box : {&txtSalePrice, &txtSaleUnit, &txtDeduct}) box->setText("");
}

// ---- delete, removal from the inventory list, reorder ----

void InventoryManager::cmdDelete_Click() {
  App& a = app();
  const std::optional<std::int64_t> key = recordKey_;
  if (!key || recordMode_ == EditMode::Add) return;
  if (a.dialogs().msgBox("Are you sure you want to delete this Item?", MsgButtons::YesNo, "Deleting Item") !=
      MsgAnswer::Yes) {
    recordMode_ = EditMode::Add;
    drawModes();
    return;
  }
  // Only while the item stands as the list read it; else the list and the
  // record show it as it stands.
  if (!recordRead_) return;
  bool stood = true;
  const bool deleted = a.guard("cmdDelete_Click", [&] {
    PrefetchInventoryGrid(MainDatabase(a));  // the reload after it, read with its commit
    Database& db = MainDatabase(a);
    stood = DeleteListedItem(db, std::to_string(*key),
                             [&] { return DeleteItemAsRead(db, kRecordItemColumns, *recordRead_); }) ==
            WriteOutcome::Stored;
    if (!stood) a.dialogs().msgBox(kItemChangedElsewhere, MsgButtons::OK, "Item Changed");
    LoadInventoryGrid(a);
  });
  if (!deleted) return;
  if (stood) clearRecord();
  else showRecordAsItStands(std::to_string(*key));
}

void InventoryManager::cmdRemoveInventory_Click() {
  App& a = app();
  const std::optional<std::int64_t> key = recordKey_;
  if (!key) return;
  // The grid is read again also after a change the server stored without its answer.
  const std::string item = std::to_string(*key);
  if (!a.guardSave("cmdRemoveInventory_Click", [&] { RemoveFromInventoryList(MainDatabase(a), item); })) return;
  a.guard("cmdRemoveInventory_Click", [&] { LoadInventoryGrid(a); });
}

void InventoryManager::cmdReorder_Click() {
  App& a = app();
  const std::optional<std::int64_t> key = recordKey_;
  if (!key) return;
  bool sent = false;
  a.guard("cmdReorder_Click", [&] {
    sent = SendItemToOrderList(MainDatabase(a), *key);
    LoadInventoryGrid(a);
  });
  if (sent) a.dialogs().msgBox("Item has been sent to the Order list", MsgButtons::OK);
}

// ---- pickers ----

void OpenPickerEditor(InventoryManager& w, ComboBox& box, const char* entry, const ShowWindow& editor) {
  if (box.text() != entry) return;
  box.setText("");
  if (editor) editor(w);
}

Form* ShowSupplierDirectory(Form& caller) { return ShowOver(caller, caller.app()->forms().get("fraSuppliers")); }

void InventoryManager::cboStorage_Click() {
  OpenPickerEditor(*this, cboStorage, kEditStorage, app().state<StorageEditorCall>().Show);
}

void InventoryManager::cboSupplier_Click() {
  OpenPickerEditor(*this, cboSupplier, kEditSuppliers, ShowSupplierDirectory);
}

// ---- arrow keys ----

bool InventoryManager::stepFromBox(TextBox& box, int keyCode, const Grid& grid, bool (InventoryManager::*save)()) {
  // A box holding text saves before the step; an empty one only steps.
  const bool saving = !box.text().empty();
  const int before = pickedRow_;
  std::optional<int> next;
  if (keyCode == keys::kDown && before < grid.rows() - 1) next = before + 1;
  else if (keyCode == keys::kUp && before > 1) next = before - 1;
  if (!next) return false;
  setPickedRow(*next);
  bool refused = false;
  if (saving) refused = !(this->*save)();
  else cmdRow_Click();
  if (refused) {
    // The refused save undoes the step: the row stays, the box keeps its text.
    setPickedRow(before);
  } else {
    box.setText("");
  }
  box.setFocus();
  return true;
}

void InventoryManager::recordBox_KeyUp(TextBox& box, int keyCode) {
  stepFromBox(box, keyCode, flxg3, &InventoryManager::saveRecord);
  if (&box == &txtUnit) txtSaleUnit.setText(txtUnit.text());
}

}  // namespace kelvaro
