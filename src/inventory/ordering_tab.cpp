// The ORDERING tab's editor: the save (Add / Update) into the item master
// list, the clear, the supplier entry and filter, View All, the row load from
// the order list and the Up and Down keys of the six boxes.
#include <cmath>

#include "catalog/unit_model.h"
#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "inventory/inventory_grid.h"
#include "inventory/inventory_manager.h"
#include "inventory/item_upkeep_records.h"
#include "inventory/item_rules.h"
#include "inventory/order_list.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

void InventoryManager::bindOrderingEvents() {
  cmdOAdd.onClick = [this] { cmdOAdd_Click(); };
  cmdOClear.onClick = [this] { cmdOClear_Click(); };
  cboOSupplier.onClick = [this] { cboOSupplier_Click(); };
  Check5.onClick = [this] { Check5_Click(); };
  cmdViewAllOrders.onClick = [this] { cmdViewAllOrders_Click(); };
  flxg2.onClick = [this] { flxg2_Click(); };
  for (TextBox* box : {&txtOItemID, &txtONote, &txtOReorderQ, &txtOUnit, &txtOUnitCost, &txtOUnitSpec})
    box->onKeyUp = [this, box](int& keyCode, int /*shift*/) { orderBox_KeyUp(*box, keyCode); };
}

// ---- save ----

void InventoryManager::cmdOAdd_Click() { saveOrderItem(); }

bool InventoryManager::saveOrderItem() {
  App& a = app();
  if (cboOItem.text().empty()) {
    a.dialogs().msgBox("Please Enter New Ingredient And Try Again", MsgButtons::OK, "No Ingredient Added !!");
    cboOItem.setFocus();
    return false;
  }
  const std::string name = Trim(cboOItem.text());
  const bool update = orderMode_ == EditMode::Update;
  const std::optional<std::int64_t> id = update ? orderKey_ : std::nullopt;
  if (update && (!id || !orderRead_)) {
    cboOItem.setFocus();
    return false;
  }
  // An update writes only the boxes changed since the row load, so the
  // stored letters of the name and the decimals of the price survive.
  auto changed = [&](const Control& box) {
    if (!update) return true;
    auto it = orderLoaded_.find(&box);
    return it == orderLoaded_.end() || it->second != box.get("Text").toTextOrEmpty();
  };
  if (!AcceptMoneyEntries(a, {{&txtOUnitCost, "Unit Cost"}}) ||
      !AcceptQuantityEntries(a, {{&txtOReorderQ, "Reorder Qnt."}}) ||
      !AcceptPackEntries(a, {{&txtOUnitSpec, "Unit Spec"}}))
    return false;
  bool refused = false, stood = true;
  auto refuseDuplicate = [&] {
    a.dialogs().msgBox("Another Item with the same name already exists, please verify the invoice number.",
                       MsgButtons::OK, "Duplicate Invoice Number Not Allowed");
    refused = true;
  };
  // A write the server stored without its answer goes on as saved: the list
  // read again and the editor emptied, so the next press does not store it again.
  const bool ok = a.guardSave("cmdOAdd_Click", [&] {
    Database& db = MainDatabase(a);
    if (changed(cboOItem) && ItemNameTaken(db, name, id)) return refuseDuplicate();
    ItemValues values;
    if (!update) {  // a new item starts with no stock, marked for ordering
      values.emplace_back(&InventoryItem::begin, 0.0);
      values.emplace_back(&InventoryItem::onHand, 0.0);
      values.emplace_back(&InventoryItem::shop, "Yes");
    }
    auto put = [&](const Control& box, Variant InventoryItem::*member, Variant value) {
      if (changed(box)) values.emplace_back(member, std::move(value));
    };
    put(cboOItem, &InventoryItem::name, name);
    put(txtOItemID, &InventoryItem::itemId, Trim(txtOItemID.text()));
    put(txtOUnitSpec, &InventoryItem::unitSpec, Trim(txtOUnitSpec.text()));
    put(txtOUnitCost, &InventoryItem::unitPrice, TypedAmount(txtOUnitCost.text()).value_or(0));
    put(txtOUnit, &InventoryItem::parUnit, Trim(txtOUnit.text()));
    put(txtONote, &InventoryItem::note, Trim(txtONote.text()));
    put(txtOReorderQ, &InventoryItem::par, TypedQuantity(txtOReorderQ.text()).value_or(0));
    if (changed(cboOSupplier)) {
      const std::int64_t supplier = SupplierIdOf(cboOSupplier);
      values.emplace_back(&InventoryItem::supplier, Trim(cboOSupplier.text()));
      values.emplace_back(&InventoryItem::supplierId, std::to_string(supplier));
      values.emplace_back(&InventoryItem::supplierId2, supplier);
    }
    try {
      // Only while the item stands as the list read it: an edit made since at
      // another terminal is never written over.
      if (!update) {
        AddInventoryItem(db, values, false);
        return;
      }
      LoadedOrderItem item = *orderRead_;
      for (const auto& [member, value] : values) item.row.*member = value;
      if (!changed(txtOUnitSpec)) {
        stood = UpdateItemAsRead(db, kOrderItemColumns, item) == WriteOutcome::Stored;
      } else if (std::optional<LoadedItem> stock = ReadItemStock(db, *id); !stock) {
        stood = false;
      } else {
        // A pack change converts the figures by what each counts, or is refused.
        PackChange change;
        change.stock = stock->asRead();
        change.newPack = txtOUnitSpec.text();
        if (changed(txtOUnitCost)) change.typedUnitPrice = txtOUnitCost.text();
        change.parTyped = changed(txtOReorderQ);
        PackFigures figures = ChangedPackFigures(orderRead_->asRead().name.toTextOrEmpty(), change);
        if (!figures.refusal.empty()) {
          a.dialogs().msgBox(figures.refusal, MsgButtons::OK, kPackChangeTitle);
          txtOUnitSpec.setFocus();
          refused = true;
          return;
        }
        const PackRewrite rewrite{std::move(*stock), std::move(figures.written)};
        stood = UpdateItemAsRead(db, kOrderItemColumns, item, &rewrite) == WriteOutcome::Stored;
      }
    } catch (const RuntimeError& e) {
      // Another terminal stored the name since the check: the index refuses it.
      if (e.number() != err::kDuplicateKey) throw;
      return refuseDuplicate();
    }
  });
  if (!ok || refused) return false;
  a.guard("cmdOAdd_Click", [&] { LoadOrderList(a); });
  if (!stood) {
    a.dialogs().msgBox(kItemChangedElsewhere, MsgButtons::OK, "Item Changed");
    showOrderItemAsItStands(std::to_string(*id));
    return false;
  }
  for (Control* box : std::initializer_list<Control*>{&txtOItemID, &cboOItem, &txtOUnitSpec, &txtOUnit,
                                                       &txtOUnitCost, &cboOSupplier, &txtONote})
    box->set("Text", Variant(""));
  orderMode_ = EditMode::Add;
  drawModes();
  cmdRow_Click();
  return true;
}

// ---- clear, supplier entry, filter, View All ----

void InventoryManager::cmdOClear_Click() {
  for (Control* box : std::initializer_list<Control*>{&txtOItemID, &cboOItem, &txtOUnitSpec, &txtOUnit,
                                                       &txtOUnitCost, &cboOSupplier, &txtOReorderQ, &txtONote})
    box->set("Text", Variant(""));
  orderMode_ = EditMode::Add;
  drawModes();
  txtOItemID.setFocus();
}

void InventoryManager::cboOSupplier_Click() {
  if (cboOSupplier.text() == kEditSuppliers) {
    OpenPickerEditor(*this, cboOSupplier, kEditSuppliers, ShowSupplierDirectory);
    return;
  }
  app().guard("cboOSupplier_Click", [this] { LoadOrderList(app()); });
}

// Ticking alone changes nothing; the next load filters.
void InventoryManager::Check5_Click() {
  if (Check5.value() != 0) return;
  cboOSupplier.setText("");
  app().guard("Check5_Click", [this] { LoadOrderList(app()); });
}

void InventoryManager::cmdViewAllOrders_Click() {
  app().guard("cmdViewAllOrders_Click", [this] { LoadOrderList(app()); });
}

// ---- row load ----

void InventoryManager::flxg2_Click() {
  const int r = flxg2.rowSel();
  if (r <= 0) return;
  for (Control* box : std::initializer_list<Control*>{&txtOItemID, &cboOItem, &txtOUnitSpec, &txtOUnit,
                                                       &txtOUnitCost, &cboOSupplier, &txtOReorderQ, &txtONote})
    box->set("Text", Variant(""));
  orderMode_ = EditMode::Update;
  drawModes();
  auto cell = [&](int col) { return flxg2.textMatrix(r, col); };
  setPickedRow(r);
  const auto read = ordersAsRead.find(cell(9));
  orderRead_.reset();
  if (read != ordersAsRead.end()) orderRead_ = read->second;
  txtOItemID.setText(cell(0));
  // The name as stored, not the grid's proper case: the box is what Update writes back.
  cboOItem.setText(orderRead_ ? orderRead_->asRead().name.toTextOrEmpty() : cell(1));
  txtOUnitSpec.setText(cell(3));
  txtOUnit.setText(cell(4));
  txtOUnitCost.setText(MoneyText(Variant(cell(5))));
  cboOSupplier.setText(cell(2));
  txtOReorderQ.setText(cell(7));
  orderKey_ = ItemKeyOf(cell(9));
  lblOID.setCaption(cell(9));
  txtONote.setText(cell(13));
  orderLoaded_.clear();
  for (const Control* c : std::initializer_list<const Control*>{&txtOItemID, &cboOItem, &txtOUnitSpec, &txtOUnit,
                                                                 &txtOUnitCost, &cboOSupplier, &txtOReorderQ,
                                                                 &txtONote})
    orderLoaded_[c] = c->get("Text").toTextOrEmpty();
}

void InventoryManager::showOrderItemAsItStands(const std::string& key) {
  for (int r = 1; r < flxg2.rows(); ++r)
    if (flxg2.textMatrix(r, 9) == key) {
      selectRow(flxg2, r);
      flxg2_Click();
      return;
    }
  cmdOClear_Click();
}

// ---- arrow keys ----

void InventoryManager::orderBox_KeyUp(TextBox& box, int keyCode) {
  stepFromBox(box, keyCode, flxg2, &InventoryManager::saveOrderItem);
}

}  // namespace kelvaro
