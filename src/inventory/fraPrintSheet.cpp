// fraPrintSheet: the copies box, Print and Cancel.
#include "inventory/fraPrintSheet.h"

#include <string>
#include <vector>

#include "catalog/menu_item_records.h"
#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/design_table.h"
#include "core/dialog_close.h"
#include "core/printer_check.h"
#include "core/startup/screen_layout.h"
#include "inventory/count_sheets.h"
#include "platform/app/app.h"
#include "platform/data/database.h"

namespace kelvaro {

fraPrintSheet::fraPrintSheet() : Form("fraPrintSheet") {
  move(0, 0, 3975 + 120, 1350 + 405);
  const DesignRow design[] = {
      {&txtCopies, nullptr, 0, 2640, 240, 855, 285, nullptr, 8.25, false},
      {&Command1, nullptr, 0, 2040, 720, 1455, 495, "Print", 8.25, false},
      {&Command2, nullptr, 0, 480, 840, 975, 375, "Cancel", 8.25, false},
      {&Label1, nullptr, 0, 840, 240, 1695, 255, "Copies To Print :", 8.25, true},
  };
  ApplyDesign(design);
  Command1.setStyle(1);  // picture buttons: the word beside the picture
  Command2.setStyle(1);
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void fraPrintSheet::Form_Load() {
  setCaption("Print :");
  txtCopies.setText("1");
  CentreOnScreen(*this);
}

void fraPrintSheet::chooseSheet(Sheet sheet) {
  sheet_ = sheet;
  if (sheet == Sheet::Inventory) setCaption("Physical Inventory Worksheet");
  else if (sheet == Sheet::ItemSales) setCaption("Physical Item Worksheet");
}

// The printer check (the window stays open without a printer), the receipt
// printer, the sheet chosen; then the report viewer, when open,
// and this window close.
void fraPrintSheet::Command1_Click() {
  App& a = app();
  if (!SheetCopies(txtCopies.text())) {
    a.dialogs().msgBox(kSheetCopiesRefusal, MsgButtons::OK, "Copies");
    txtCopies.setFocus();
    return;
  }
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  a.guard("Command1_Click", [&] { ReloadSettings(a); });
  if (sheet_ == Sheet::Inventory) printWorksheet();
  else if (sheet_ == Sheet::ItemSales) printItemSalesSheet();
  if (Form* viewer = a.forms().find("fraDisplay")) viewer->unload();
  unload();
}

void fraPrintSheet::printWorksheet() {
  App& a = app();
  a.dialogs().msgBox("The physical inventory worksheet will include ALL items currently on the 'View/Edit' screen.");
  Form* inventory = a.forms().get(a.state<ScreenLayout>().frmCurrentInventory);
  if (!inventory || inventory->control<TabControl>("SSTab1").tab() != 0) return;
  a.guard("Command1_Click", [&] {
    PrintInventoryWorksheet(a.printers().printer(), inventory->control<Grid>("flxg3"), SheetCopies(txtCopies.text()));
  });
}

// The names are read whole before the sheet starts, so a failed read prints nothing.
void fraPrintSheet::printItemSalesSheet() {
  App& a = app();
  a.guard("Command1_Click", [&] {
    const std::vector<std::string> plates = PlateNamesInIdOrder(MainDatabase(a));
    PrintItemSalesSheet(a.printers().printer(), plates, SheetCopies(txtCopies.text()));
  });
}

void fraPrintSheet::Command2_Click() { unload(); }

void fraPrintSheet::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
