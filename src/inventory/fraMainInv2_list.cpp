// fraMainInv2: the item list's label filters, the row pick, and the row
// select and steps.
#include <cmath>

#include "core/database/open_database.h"
#include "core/text_helpers.h"
#include "inventory/fraMainInv2.h"
#include "inventory/inventory_grid.h"
#include "platform/app/app.h"

namespace kelvaro {

// ---- label filters ----

void fraMainInv2::filterBy(const std::string& text, bool trim, int column) {
  Label8.setCaption("Beginning Qnt.");
  // A failure inside guard comes back as a false result, not used here, so the database is closed
  // below whether or not the filter worked.
  app().guard("FilterItemList",
              [&] { FilterItemList(app(), text, trim, static_cast<ItemListColumn>(column)); });
  CloseMainDatabase(app());
}

// The ID goes in untrimmed, so blanks typed around it count in the filter; the other three labels
// trim theirs.
void fraMainInv2::Label1_Click() { filterBy(txtItemID.text(), false, static_cast<int>(ItemListColumn::ItemId)); }

void fraMainInv2::Label2_Click() { filterBy(cboItem.text(), true, static_cast<int>(ItemListColumn::Name)); }

void fraMainInv2::Label42_Click() { filterBy(cboStorage.text(), true, static_cast<int>(ItemListColumn::Storage)); }

void fraMainInv2::Label6_Click() { filterBy(cboSupplier.text(), true, static_cast<int>(ItemListColumn::Supplier)); }

// ---- row pick ----

void fraMainInv2::flxg3_Click() {
  // Row 0 is the header, so a click there leaves the fields as they are.
  const int r = flxg3.rowSel();
  if (r <= 0) return;
  cmdAdd.setCaption("Update");
  for (TextBox* box : {&txtItemID, &txtUnitSpec, &txtUnit, &txtSalePrice, &txtSaleUnit, &txtDiscount, &txtUnitCost,
                       &txtPar, &txtBegin, &txtNote, &txtPerUnit, &txtCost})
    box->setText("");
  for (ComboBox* box : {&cboItem, &cboSupplier, &cboStorage}) box->setText("");
  // cmdRow_Click reads this caption back to select the same row again.
  lblRow.setCaption(std::to_string(r));
  auto cell = [&](int col) { return flxg3.textMatrix(r, col); };
  struct ToText {
    int column;
    TextBox* box;
  };
  for (const ToText& t : {ToText{0, &txtItemID}, {2, &txtUnitSpec}, {3, &txtUnitCost}, {4, &txtUnit}, {5, &txtPar},
                          {6, &txtDeduct}, {7, &txtBegin}, {8, &txtSalePrice}, {9, &txtSaleUnit}, {10, &txtDiscount},
                          {20, &txtNote}, {22, &txtCost}, {23, &txtPerUnit}})
    t.box->setText(cell(t.column));
  // The hidden labels keep the ID and supplier as loaded, while the boxes showing them can be
  // edited.
  lblItemID.setCaption(cell(0));
  cboItem.setText(cell(1));
  cboSupplier.setText(cell(15));
  lblSupplier.setCaption(cell(15));
  lblID.setCaption(cell(18));
  cboStorage.setText(cell(21));
  Label8.setCaption("On-hand Qnt.");
  Check3.setValue(cell(19) == "T" ? 1 : 0);
}

void fraMainInv2::flxg3_DblClick() { cmdDelete.press(); }

// ---- row select and steps ----

void fraMainInv2::selectRow(Grid& grid, int n) {
  // The start cell is set before RowSel and ColSel stretch the selection from it to column 10.
  grid.setRow(n);
  grid.setTopRow(grid.row());
  grid.setCol(0);
  grid.setRowSel(n);
  grid.setColSel(10);
}

// Selects the row lblRow names in the grid of the current tab and loads it.
void fraMainInv2::cmdRow_Click() {
  // The caption is text, so it is parsed and rounded: "2.6" picks row 3, "0.4" rounds to 0 and is
  // dropped. The upper bound keeps the cast to int in range.
  const double n = std::round(LeadingNumber(lblRow.caption()));
  if (n < 1 || n > 2147483647.0) return;
  if (SSTab1.tab() == 1) {
    selectRow(flxg2, static_cast<int>(n));
  } else if (SSTab1.tab() == 0) {
    selectRow(flxg3, static_cast<int>(n));
    flxg3_Click();
  }
}

// The key moves the grid, not this code: from row 4, "{DOWN}" arrives with row 4 selected and
// takes it to row 5. Focus must be on the grid first, or the key would go to another control.
// "{UP}" on row 1 is dropped, as it would lead into the header.
void fraMainInv2::step(std::string_view key) {
  const int r = flxg3.rowSel();
  if (r == 0) return;
  flxg3.setFocus();
  if (key == "{UP}" && r == 1) return;
  flxg3.setRow(r);
  flxg3.setCol(0);
  flxg3.setRowSel(r);
  flxg3.setColSel(5);
  sendKeys(key);
}

void fraMainInv2::cmdUp_Click() { step("{UP}"); }

void fraMainInv2::cmdDown_Click() { step("{DOWN}"); }

}  // namespace kelvaro
