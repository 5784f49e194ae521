// The inventory manager's frame: events, load, Enter key, tab switch, view
// all, the menus and the close.
#include "inventory/inventory_manager.h"

#include "catalog/item_records.h"
#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/printer_check.h"
#include "core/startup/screen_layout.h"
#include "inventory/fraPrintSheet.h"
#include "inventory/inventory_grid.h"
#include "inventory/item_list_procedures.h"
#include "inventory/order_list.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/text.h"
#include "core/database/business_type.h"
#include "reports/report_routines.h"
#include "reports/viewer/fraDisplay.h"

namespace kelvaro {

void InventoryManager::bindEvents() {
  cmdViewAll.onClick = [this] { cmdViewAll_Click(); };
  mnuDeleteAll.onClick = [this] { mnuDeleteAll_Click(); };
  SSTab1.onTabClick = [this](int previous) { SSTab1_Click(previous); };
  cmdExit.onClick = [this](int index) { cmdExit_Click(index); };
  mnuExit.onClick = [this] { mnuExit_Click(); };
  mnuPrint.onClick = [this] { mnuPrint_Click(); };
  mnuPrintInventory.onClick = [this] { mnuPrintInventory_Click(); };
  mnuSupplier.onClick = [this] { mnuSupplier_Click(); };
  mnuStoreP.onClick = [this] { mnuStoreP_Click(); };
  mnuPurchases.onClick = [this] { mnuPurchases_Click(); };
  mnuInventory.onClick = [this] { mnuInventory_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  cmdSaveReport.onClick = [this] { cmdSaveReport_Click(); };
  Label1.onClick = [this] { Label1_Click(); };
  Label2.onClick = [this] { Label2_Click(); };
  Label42.onClick = [this] { Label42_Click(); };
  Label6.onClick = [this] { Label6_Click(); };
  flxg3.onClick = [this] { flxg3_Click(); };
  flxg3.onSelChange = [this] { flxg3_Click(); };     // flxg3_SelChange
  flxg3.onRowColChange = [this] { flxg3_Click(); };  // flxg3_RowColChange
  flxg3.onDblClick = [this] { flxg3_DblClick(); };
  cmdRow.onClick = [this] { cmdRow_Click(); };
  cmdUp.onClick = [this] { cmdUp_Click(); };
  cmdDown.onClick = [this] { cmdDown_Click(); };
  UpDown1.onUpClick = [this] { cmdUp_Click(); };      // UpDown1_UpClick
  UpDown1.onDownClick = [this] { cmdDown_Click(); };  // UpDown1_DownClick
  cmd1.onClick = [this] { cmd1_Click(); };
  cmd2.onClick = [this] { cmd2_Click(); };
}

void InventoryManager::drawModes() {
  auto save = [](EditMode mode) { return mode == EditMode::Update ? "Update" : "Add"; };
  cmdAdd.setCaption(save(recordMode_));
  cmdOAdd.setCaption(save(orderMode_));
  cmdPAdd.setCaption(lineMode_ == EditMode::Update ? "Update Item" : "Add Item");
  cmdPNew.setCaption(reopenedHeader_ ? "UPDATE" : "FINISH");
  lblPInvoice.setVisible(invoiceOpen_);
}

void InventoryManager::setPickedRow(int row) {
  pickedRow_ = row;
  lblRow.setCaption(std::to_string(row));
}

// The supplier directory closed: the manager in use takes its suppliers into
// the two supplier combos and reloads the tab in front.
void InventoryManager::refreshSuppliers() {
  App& a = app();
  if (name() != a.state<ScreenLayout>().frmCurrentInventory) return;
  const PickEntries suppliers = SupplierPickEntries(MainDatabase(a));
  FillPickList(cboSupplier, suppliers, kEditSuppliers);
  FillPickList(cboOSupplier, suppliers, kEditSuppliers);
  switch (SSTab1.tab()) {
    case 0:
      cmdViewAll_Click();
      break;
    case 1:
      LoadOrderList(a);
      break;
    case 2:
      RefreshReceivingCombos();
      break;
  }
}

void InventoryManager::Form_Load() {
  app().notices().subscribe(*this, "tblsuppliers", [this] { refreshSuppliers(); });
  App& a = app();
  // The opening's reads go together, with the step's reading of the settings;
  // the list's item and supplier entries fill the receiving pickers too.
  if (a.dbMain) PrefetchInventoryOpening(*a.dbMain);
  clearItemFields();
  InventoryPickLists read;
  a.guard("cmdViewAll_Click", [&] { read = LoadInventoryGrid(a); });
  SSTab1.setTab(0);
  // Discounts stored as no plain percent (an older file, a restore) are named.
  std::vector<StoredPercentText> discounts;
  a.guard("Form_Load", [&] {
    MainDatabase(a);
    if (Trim(a.state<BusinessType>().strBusinessType) != "Retail")
      for (Control* c : std::initializer_list<Control*>{&txtCost, &txtPerUnit, &Label43, &cmdCalculate, &Command1,
                                                        &Label3(1)})
        c->setVisible(true);
    fillPickers(std::move(read));
    LoadInvoiceItems();
    discounts = ItemDiscountTexts(MainDatabase(a));
  });
  setKeyPreview(true);
  ShowStoredPercentsNotice(a, discounts);
}

// The RECEIVING supplier and item pickers from the list's entries, and the
// storage picker, read whole before any of them changes.
void InventoryManager::fillPickers(InventoryPickLists read) {
  const PickEntries storage = StoragePickEntries(MainDatabase(app()));
  FillPickList(cboPSupplier, std::move(read.suppliers), kEditSuppliers);
  FillPickList(cboPItem, std::move(read.items), nullptr);
  FillPickList(cboStorage, storage, kEditStorage);
}

void InventoryManager::clearItemFields() {
  for (TextBox* box : {&txtItemID, &txtUnitSpec, &txtUnit, &txtUnitCost, &txtPar, &txtBegin, &txtNote}) box->setText("");
  for (ComboBox* box : {&cboItem, &cboSupplier, &cboStorage}) box->setText("");
  Label8.setCaption("Beginning Qnt.");
  Check3.setValue(0);
}

void InventoryManager::cmdViewAll_Click() {
  clearItemFields();
  app().guard("cmdViewAll_Click", [this] { LoadInventoryGrid(app()); });
}

void InventoryManager::mnuDeleteAll_Click() {
  App& a = app();
  if (a.dialogs().msgBox("Are you sure you want to delete ALL Items?", MsgButtons::YesNo, "Deleting All Items") ==
      MsgAnswer::Yes)
    a.guard("mnuDeleteAll_Click", [&a] {
      DeleteAllIngredientItems(a);
      LoadInventoryGrid(a);
      LoadOrderList(a);
    });
}

// VIEW / EDIT lists every item again, ORDERING the order list; RECEIVING
// reloads nothing.
void InventoryManager::SSTab1_Click(int /*previousTab*/) {
  if (SSTab1.tab() == 0) {
    cmdViewAll_Click();
  } else if (SSTab1.tab() == 1) {
    app().guard("SSTab1_Click", [this] { LoadOrderList(app()); });
  }
}

// Enter moves to the next field, except in the ORDERING editor, whose boxes
// step through the order list with the arrows instead.
void InventoryManager::Form_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode != keys::kReturn) return;
  const Control* at = activeControl();
  for (const Control* editor : std::initializer_list<const Control*>{
           &txtOItemID, &cboOItem, &txtOUnitSpec, &txtOUnit, &txtOUnitCost, &txtOReorderQ, &cboOSupplier, &txtONote})
    if (at == editor) return;
  sendKeys("{TAB}");
}

void InventoryManager::cmdExit_Click(int /*index*/) { unload(); }

void InventoryManager::mnuExit_Click() { unload(); }

void InventoryManager::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (!settleUnfinishedInvoice()) {
    cancel = 1;
    return;
  }
  enableBeneath();
  app().guard("Form_QueryUnload", [this] { ReloadSettings(app()); });
}

// ---- menus: each opens a window of its own area, when that window exists ----

namespace {

// Shows the window by name and disables the inventory window; nothing while
// the window does not exist.
Form* openFrom(InventoryManager& w, const char* name) {
  Form* f = w.app().forms().get(name);
  if (!f) return nullptr;
  f->show();
  w.disableUnder(*f);
  return f;
}

}  // namespace

// On RECEIVING: every purchase invoice in the viewer, to print from there.
void InventoryManager::mnuPrint_Click() {
  if (SSTab1.tab() != 2) {
    cmdPrint_Click();
    return;
  }
  auto* viewer = dynamic_cast<fraDisplay*>(app().forms().get("fraDisplay"));
  if (!viewer) return;
  viewer->show();
  disableUnder(*viewer);
  viewer->showView(ReportView::AllPurchases);
  RunReportRoutine(app(), "ShowPurchasesAll");
}

// The sheet prints the item list as it stands on VIEW / EDIT; the worksheet
// is chosen once the window shows.
void InventoryManager::mnuPrintInventory_Click() {
  if (SSTab1.tab() != 0) {
    SSTab1.setTab(0);
    if (wide()) ChooseReceiptPrinter(app());
  }
  if (auto* sheet = dynamic_cast<fraPrintSheet*>(openFrom(*this, "fraPrintSheet")))
    sheet->chooseSheet(fraPrintSheet::Sheet::Inventory);
}

void InventoryManager::mnuSupplier_Click() { openFrom(*this, "fraSuppliers"); }

void InventoryManager::mnuStoreP_Click() { openFrom(*this, "fraShop"); }

void InventoryManager::mnuPurchases_Click() {
  Form* viewer = PrepareFilteredView(app(), ReportView::AllPurchases, false);
  if (!viewer) return;
  // The unpaid-invoices choice belongs to the layout whose receiving offers "Pend Payment".
  if (wide()) viewer->control("Check1").setVisible(true);
  viewer->show();
  disableUnder(*viewer);
}

// The report shows the months as stored: figures not stored open nothing,
// and the menu stays to be pressed again.
void InventoryManager::mnuInventory_Click() {
  if (!cmdSaveReport_Click()) return;
  Form* viewer = PrepareFilteredView(app(), ReportView::InventoryReport, true);
  if (viewer) {
    viewer->show();
    disableUnder(*viewer);
  }
}

}  // namespace kelvaro
