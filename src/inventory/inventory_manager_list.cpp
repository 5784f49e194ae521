// The inventory manager's item list: the label filters, the row pick, the
// row loader and steps, and the sort buttons.
#include <cmath>

#include "core/text_helpers.h"
#include "inventory/inventory_manager.h"
#include "inventory/inventory_grid.h"
#include "platform/app/app.h"

namespace kelvaro {

// ---- label filters ----

void InventoryManager::filterBy(const std::string& text, bool trim, int column) {
  // Takes back the "On-hand Qnt." caption that a row pick sets, as clearRecord and saveRecord also
  // do.
  Label8.setCaption("Beginning Qnt.");
  app().guard("FilterItemList",
              [&] { FilterItemList(app(), text, trim, static_cast<ItemListColumn>(column)); });
}

void InventoryManager::Label1_Click() { filterBy(txtItemID.text(), false, static_cast<int>(ItemListColumn::ItemId)); }

// The wide layout trims the typed name; the compact one takes it as typed.
void InventoryManager::Label2_Click() { filterBy(cboItem.text(), wide(), static_cast<int>(ItemListColumn::Name)); }

void InventoryManager::Label42_Click() { filterBy(cboStorage.text(), true, static_cast<int>(ItemListColumn::Storage)); }

void InventoryManager::Label6_Click() { filterBy(cboSupplier.text(), true, static_cast<int>(ItemListColumn::Supplier)); }

// ---- row pick ----

void InventoryManager::flxg3_Click() {
  const int r = flxg3.rowSel();
  // Row 0 or below is no item row, so the record on show stays untouched.
  if (r <= 0) return;
  recordMode_ = EditMode::Update;
  drawModes();
  for (TextBox* box : {&txtItemID, &txtUnitSpec, &txtUnit, &txtSalePrice, &txtSaleUnit, &txtDiscount, &txtUnitCost,
                       &txtPar, &txtBegin, &txtNote, &txtPerUnit, &txtCost})
    box->setText("");
  for (ComboBox* box : {&cboItem, &cboSupplier, &cboStorage}) box->setText("");
  // The arrow keys step from the picked row, so a click has to move it too.
  setPickedRow(r);
  auto cell = [&](int col) { return flxg3.textMatrix(r, col); };
  struct ToText {
    int column;
    TextBox* box;
  };
  for (const ToText& t : {ToText{0, &txtItemID}, {2, &txtUnitSpec}, {3, &txtUnitCost}, {4, &txtUnit}, {5, &txtPar},
                          {6, &txtDeduct}, {7, &txtBegin}, {8, &txtSalePrice}, {9, &txtSaleUnit}, {10, &txtDiscount},
                          {20, &txtNote}, {22, &txtCost}, {23, &txtPerUnit}})
    t.box->setText(cell(t.column));
  lblItemID.setCaption(cell(0));
  // Column 18 holds the item's key. Text that gives no positive number leaves recordKey_ empty,
  // and delete, reorder and removal then return at once.
  recordKey_ = ItemKeyOf(cell(18));
  const auto read = itemsAsRead.find(cell(18));
  // Emptied first so that a row without an entry in itemsAsRead can't keep the previous item's
  // values; with none, an update is refused and a delete stops.
  recordRead_.reset();
  if (read != itemsAsRead.end()) recordRead_ = read->second;
  // The name as stored, not the grid's proper case: the box is what Update writes back.
  cboItem.setText(recordRead_ ? recordRead_->asRead().name.toTextOrEmpty() : cell(1));
  cboSupplier.setText(cell(15));
  lblSupplier.setCaption(cell(15));
  lblID.setCaption(cell(18));
  cboStorage.setText(cell(21));
  Label8.setCaption("On-hand Qnt.");
  Check3.setValue(cell(19) == "T" ? 1 : 0);
  // The snapshot comes after every box is filled, because saveRecord writes a box only when its
  // text differs from the one kept here. Taken earlier, it would make loaded values count as typed
  // ones.
  loaded_.clear();
  for (const Control* c : std::initializer_list<const Control*>{
           &txtItemID, &cboItem, &txtUnitSpec, &txtUnit, &txtUnitCost, &cboSupplier, &txtPar, &txtDeduct, &txtBegin,
           &txtSalePrice, &txtSaleUnit, &txtDiscount, &txtNote, &cboStorage, &txtCost, &txtPerUnit})
    loaded_[c] = c->get("Text").toTextOrEmpty();
  // Kept as the letter saveRecord compares, not as the tick's number.
  loaded_[&Check3] = std::string(Check3.value() == 1 ? "T" : "F");
}

// Deletes the record held in recordKey_, after the Yes/No question; the grid's row is not looked
// at.
void InventoryManager::flxg3_DblClick() { cmdDelete_Click(); }

// ---- row select and steps ----

void InventoryManager::selectRow(Grid& grid, int n) {
  grid.setRow(n);
  grid.setTopRow(grid.row());
  grid.setCol(0);
  grid.setRowSel(n);
  grid.setColSel(10);
}

// Selects the picked row in the grid of the current tab and loads it.
void InventoryManager::cmdRow_Click() {
  // stepFromBox moves the picked row before it saves, and saveRecord ends here. With row 4 loaded,
  // Down sets 5, the save stores row 4's item by its key, and this loads row 5.
  const int n = pickedRow_;
  if (n < 1) return;
  if (SSTab1.tab() == 1) {
    selectRow(flxg2, n);
    flxg2_Click();
  } else if (SSTab1.tab() == 0) {
    selectRow(flxg3, n);
    flxg3_Click();
  }
}

void InventoryManager::step(std::string_view key) {
  const int r = flxg3.rowSel();
  if (r == 0) return;
  flxg3.setFocus();
  // Row 1 is the first item, so a step up from it would land on row 0.
  if (key == "{UP}" && r == 1) return;
  flxg3.setRow(r);
  flxg3.setCol(0);
  flxg3.setRowSel(r);
  flxg3.setColSel(5);
  sendKeys(key);
}

void InventoryManager::cmdUp_Click() { step("{UP}"); }

void InventoryManager::cmdDown_Click() { step("{DOWN}"); }

// ---- sort buttons ----

void InventoryManager::cmd1_Click() {
  // Both sort buttons run the same reload; only the caption differs, "1" here and "2" in
  // cmd2_Click.
  lblSort.setCaption("1");
  app().guard("cmd1_Click", [this] { LoadInventoryGrid(app()); });
}

void InventoryManager::cmd2_Click() {
  lblSort.setCaption("2");
  app().guard("cmd2_Click", [this] { LoadInventoryGrid(app()); });
}

}  // namespace kelvaro
