// fraMainInv2: design, load, Enter key, tab switch, view all, "Delete All
// Items" and the close.
#include "inventory/fraMainInv2.h"

#include <algorithm>

#include "core/database/open_database.h"
#include "inventory/inventory_grid.h"
#include "inventory/item_list_procedures.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/text.h"
#include "sales/business_type.h"

namespace kelvaro {

namespace {

// One control of the design: its caption (none: nullptr), place and size.
struct Placed {
  Control* control;
  const char* caption;
  int left, top, width, height;
};

void place(std::initializer_list<Placed> design, TabControl& tabs, int tab) {
  for (const Placed& p : design) {
    if (p.caption) p.control->set("Caption", Variant(p.caption));
    p.control->move(p.left, p.top, p.width, p.height);
    p.control->setContainer(&tabs, tab);
  }
}

constexpr int kLabelH = 255, kBoxH = 315;

}  // namespace

fraMainInv2::fraMainInv2() : Form("fraMainInv2") {
  setCaption("Inventory Manager");
  move(0, 0, 15360, 11400);
  SSTab1.setTabs(3);
  const char* tabs[] = {"VIEW / EDIT", "ORDERING", "RECEIVING"};
  for (int i = 0; i < 3; ++i) SSTab1.setTabCaption(i, tabs[i]);
  SSTab1.move(120, 120, 15000, 10380);
  layoutViewTab();
  layoutOtherTabs();
  layoutMenus();
  setTabOrder();
  bindEvents();
}

// The record fields in reading order first, then every other control in the
// order it was made.
void fraMainInv2::setTabOrder() {
  const std::initializer_list<Control*> fields = {
      &txtItemID,   &cboItem,   &cboSupplier, &cboStorage,  &txtUnitSpec,  &txtUnitCost, &txtUnit,
      &txtPar,      &txtDeduct, &txtBegin,    &txtSalePrice, &txtSaleUnit, &txtDiscount, &Check3,
      &txtCost,     &txtPerUnit, &txtNote,    &cmdAdd,      &cmdDelete,    &cmdClear,    &cmdReorder,
      &cmdRemoveInventory, &cmdViewAll, &flxg3};
  int tab = 0;
  for (Control* c : fields) c->setTabIndex(tab++);
  for (Control* c : controls())
    if (std::find(fields.begin(), fields.end(), c) == fields.end()) c->setTabIndex(tab++);
}

void fraMainInv2::layoutViewTab() {
  const int a = 480, aBox = a + kLabelH, b = 1200, bBox = b + kLabelH, c = 1920, cBox = c + kLabelH,
            d = 2640, dBox = d + kLabelH;
  place({{&Label1, "Item ID", 480, a, 1500, kLabelH},          {&txtItemID, nullptr, 480, aBox, 1500, kBoxH},
         {&Label2, "Item", 2100, a, 3900, kLabelH},            {&cboItem, nullptr, 2100, aBox, 3900, kBoxH},
         {&Label6, "Supplier", 6120, a, 3000, kLabelH},        {&cboSupplier, nullptr, 6120, aBox, 3000, kBoxH},
         {&Label42, "Storage Location", 9240, a, 2400, kLabelH}, {&cboStorage, nullptr, 9240, aBox, 2400, kBoxH},
         {&Label3, "Unit Spec", 480, b, 1500, kLabelH},        {&txtUnitSpec, nullptr, 480, bBox, 1500, kBoxH},
         {&Label4, "Unit Cost", 2100, b, 1200, kLabelH},       {&txtUnitCost, nullptr, 2100, bBox, 1200, kBoxH},
         {&Label5, "Unit", 3420, b, 1200, kLabelH},            {&txtUnit, nullptr, 3420, bBox, 1200, kBoxH},
         {&Label7, "Reorder Qnt.", 4740, b, 1260, kLabelH},    {&txtPar, nullptr, 4740, bBox, 1260, kBoxH},
         {&Label9, "Minimum Qnt.", 6120, b, 1260, kLabelH},    {&txtDeduct, nullptr, 6120, bBox, 1260, kBoxH},
         {&Label8, "Beginning Qnt.", 7500, b, 1620, kLabelH},  {&txtBegin, nullptr, 7500, bBox, 1620, kBoxH},
         {&Label10, "Sale Price", 480, c, 1500, kLabelH},      {&txtSalePrice, nullptr, 480, cBox, 1500, kBoxH},
         {&Label11, "Sale Unit", 2100, c, 1200, kLabelH},      {&txtSaleUnit, nullptr, 2100, cBox, 1200, kBoxH},
         {&Label12, "Discount %", 3420, c, 1200, kLabelH},     {&txtDiscount, nullptr, 3420, cBox, 1200, kBoxH},
         {&Check3, "Taxable Item", 4740, cBox, 1380, kBoxH},
         {&cmdCalculate, "Calc. Spec. Cost", 6120, c - 60, 1620, kLabelH + 60},
         {&txtCost, nullptr, 6120, cBox, 1620, kBoxH},
         {&Label43, "Spec Unit", 7860, c, 1260, kLabelH},      {&txtPerUnit, nullptr, 7860, cBox, 1260, kBoxH},
         {&Label13, "Note", 480, d, 1500, kLabelH},            {&txtNote, nullptr, 480, dBox, 8640, kBoxH},
         {&cmdAdd, "Add", 9840, b, 1800, 495},                 {&cmdDelete, "Delete", 9840, 1800, 1800, 495},
         {&cmdClear, "New Item / Clear", 9840, 2400, 1800, 495},
         {&cmdReorder, "Reorder Selected Item", 11880, b, 2640, 495},
         {&cmdRemoveInventory, "Remove From Inventory List", 11880, 1800, 2640, 495},
         {&cmdViewAll, "View All", 11880, 2400, 2640, 495},
         {&cmd1, "Sort By Item ID", 480, 3480, 1800, 375},     {&cmd2, "Sort By Product", 2400, 3480, 1800, 375},
         {&flxg3, nullptr, 480, 4440, 13575, 4455},            {&UpDown1, nullptr, 14280, 4920, 255, 3405},
         {&Label44, "Total Inv. Cost :", 480, 9120, 1500, kLabelH}, {&lblInvCost, "0", 2040, 9120, 1200, kLabelH},
         {&Label45, "Total Inv. Budget :", 3360, 9120, 1620, kLabelH},
         {&lblInvBudget, "0", 5040, 9120, 1200, kLabelH},
         {&Label47, "Inv. Percent % :", 6360, 9120, 1500, kLabelH}, {&lblInvPercent, "0", 7920, 9120, 900, kLabelH},
         {&Label49, "Period :", 8940, 9120, 720, kLabelH},      {&lblPeriod, "0", 9720, 9120, 2160, kLabelH},
         {&cmdExit(0), "Exit", 12960, 9600, 1500, 495}},
        SSTab1, 0);
  // The UnitSpec cost controls start hidden; the load shows them for a restaurant.
  for (Control* hidden : std::initializer_list<Control*>{&cmdCalculate, &txtCost, &Label43, &txtPerUnit})
    hidden->setVisible(false);
  UpDown1.setMin(0);
  UpDown1.setMax(100);
  // Hidden labels and buttons that serve as variables and routines.
  place({{&lblPeriod2, "Period2", 480, 9600, 900, kLabelH}, {&lblSort, "1", 480, 9600, 900, kLabelH},
         {&lblID, "", 480, 9600, 900, kLabelH},             {&lblItemID, "", 480, 9600, 900, kLabelH},
         {&lblSupplier, "", 480, 9600, 900, kLabelH},       {&lblSupplierID, "", 480, 9600, 900, kLabelH},
         {&cmdUp, "Up", 480, 9600, 900, kBoxH},             {&cmdDown, "Dn", 480, 9600, 900, kBoxH},
         {&cmdRow, "Row", 480, 9600, 900, kBoxH},           {&cmdSaveReport, "Save Report", 480, 9600, 900, kBoxH},
         {&cmdCalc, "Calc", 480, 9600, 900, kBoxH}},
        SSTab1, 0);
  for (Control* hidden : std::initializer_list<Control*>{&lblPeriod2, &lblSort, &lblID, &lblItemID, &lblSupplier,
                                                         &lblSupplierID, &cmdUp, &cmdDown, &cmdRow, &cmdSaveReport,
                                                         &cmdCalc})
    hidden->setVisible(false);
  lblRow.setCaption("0");
  lblRow.setVisible(false);
}

void fraMainInv2::layoutOtherTabs() {
  place({{&Label20, "Item ID", 480, 480, 1500, kLabelH},       {&txtOItemID, nullptr, 480, 735, 1500, kBoxH},
         {&Label21, "Unit Spec", 2100, 480, 1500, kLabelH},    {&txtOUnitSpec, nullptr, 2100, 735, 1500, kBoxH},
         {&Label22, "Unit Cost", 3720, 480, 1500, kLabelH},    {&txtOUnitCost, nullptr, 3720, 735, 1500, kBoxH},
         {&Label23, "Unit", 5340, 480, 1200, kLabelH},         {&txtOUnit, nullptr, 5340, 735, 1200, kBoxH},
         {&Label24, "Order Qnt.", 6660, 480, 1200, kLabelH},   {&txtOReorderQ, nullptr, 6660, 735, 1200, kBoxH},
         {&Label25, "Note", 7980, 480, 3000, kLabelH},         {&txtONote, nullptr, 7980, 735, 3000, kBoxH},
         {&cmdOAdd, "Add", 11160, 600, 1500, 495},
         {&chkFSupplier, "Filter By Supplier", 480, 1320, 2400, kBoxH},
         {&flxg2, nullptr, 480, 1800, 14040, 6960},
         {&Label26, "Total Cost :", 480, 9120, 1200, kLabelH}, {&lblOCost, "0", 1800, 9120, 1500, kLabelH},
         {&cmdExit(1), "Exit", 12960, 9600, 1500, 495}},
        SSTab1, 1);
  place({{&Label30, "Invoice No.", 480, 480, 1800, kLabelH},   {&txtPInvoice, nullptr, 480, 735, 1800, kBoxH},
         {&Label31, "Supplier", 2400, 480, 3600, kLabelH},     {&cboPSupplier, nullptr, 2400, 735, 3600, kBoxH},
         {&Label32, "Item", 6120, 480, 3600, kLabelH},         {&cboPItem, nullptr, 6120, 735, 3600, kBoxH},
         {&flxg4, nullptr, 480, 1320, 14040, 7560},            {&cmdExit(2), "Exit", 12960, 9600, 1500, 495}},
        SSTab1, 2);
  for (Grid* g : {&flxg2, &flxg4, &flxg3}) {
    g->setFixedCols(0);
    g->setRows(1);
  }
}

void fraMainInv2::layoutMenus() {
  DesignMenus({
      {&mnuFile, nullptr, "File"},
      {&mnuDeleteAll, &mnuFile, "Delete All Items"},
      {&mnuPrint, &mnuFile, "Print "},
      {&mnuPrintInventory, &mnuFile, "Print Physical Inventory Worksheet"},
      {&mnuExit, &mnuFile, "Exit"},
      {&mnuEdit, nullptr, "Edit"},
      {&mnuSupplier, &mnuEdit, "Supplier List"},
      {&mnuStoreP, &mnuEdit, "Store  Purchases"},
      {&mnuView, nullptr, "View"},
      {&mnuPurchases, &mnuView, "Purchases"},
      {&mnuInventory, &mnuView, "Inventory"},
  });
}

void fraMainInv2::bindEvents() {
  cmdViewAll.onClick = [this] { cmdViewAll_Click(); };
  mnuDeleteAll.onClick = [this] { mnuDeleteAll_Click(); };
  SSTab1.onTabClick = [this](int previous) { SSTab1_Click(previous); };
  cmdExit.onClick = [this](int index) { cmdExit_Click(index); };
  mnuExit.onClick = [this] { mnuExit_Click(); };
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
  UpDown1.onUpClick = [this] { cmdUp.press(); };      // UpDown1_UpClick
  UpDown1.onDownClick = [this] { cmdDown.press(); };  // UpDown1_DownClick
}

void fraMainInv2::Form_Load() {
  cmdViewAll.press();
  SSTab1.setTab(0);
  App& a = app();
  a.guard("Form_Load", [this, &a] {
    MainDatabase(a);
    if (Trim(a.state<BusinessType>().strBusinessType) != "Retail")
      for (Control* c : std::initializer_list<Control*>{&txtCost, &txtPerUnit, &Label43, &cmdCalculate})
        c->setVisible(true);
    fillPickers();
  });
  CloseMainDatabase(a);
  setKeyPreview(true);
}

// The RECEIVING supplier and item pickers and the storage picker, read whole
// before any of them changes.
void fraMainInv2::fillPickers() {
  Database& db = *app().dbMain;
  const PickEntries suppliers = SupplierPickEntries(db);
  const PickEntries items = ItemPickEntries(db);
  PickEntries storage;
  db.forEachRow("select Storage from tblStorage order by Storage", {},
                [&](const std::vector<Variant>& row) { storage.emplace_back(row[0].toTextOrEmpty(), 0); });
  FillPickList(cboPSupplier, suppliers, kEditSuppliers);
  FillPickList(cboPItem, items, nullptr);
  FillPickList(cboStorage, storage, "...Edit Storage List");
}

void fraMainInv2::cmdViewAll_Click() {
  for (TextBox* box : {&txtItemID, &txtUnitSpec, &txtUnit, &txtUnitCost, &txtPar, &txtBegin, &txtNote}) box->setText("");
  for (ComboBox* box : {&cboItem, &cboSupplier, &cboStorage}) box->setText("");
  Label8.setCaption("Beginning Qnt.");
  Check3.setValue(0);
  app().guard("cmdViewAll_Click", [this] { LoadInventoryGrid(app()); });
  CloseMainDatabase(app());
}

void fraMainInv2::mnuDeleteAll_Click() {
  App& a = app();
  if (a.dialogs().msgBox("Are you sure you want to delete ALL Items?", MsgButtons::YesNo, "Deleting All Items") ==
      MsgAnswer::Yes)
    a.guard("mnuDeleteAll_Click", [&a] {
      DeleteAllIngredientItems(a);
      LoadInventoryGrid(a);
    });
  CloseMainDatabase(a);
}

// VIEW / EDIT lists every item again; the order list fills itself with the
// ORDERING tab's own work; RECEIVING reloads nothing.
void fraMainInv2::SSTab1_Click(int /*previousTab*/) {
  if (SSTab1.tab() == 0) cmdViewAll.press();
  else if (SSTab1.tab() == 1) CloseMainDatabase(app());
}

void fraMainInv2::Form_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode == keys::kReturn) sendKeys("{TAB}");
}

void fraMainInv2::cmdExit_Click(int /*index*/) { unload(); }

void fraMainInv2::mnuExit_Click() { unload(); }

void fraMainInv2::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  if (registry()) registry()->enableAll();
  app().guard("Form_QueryUnload", [this] { OpenMainDatabase(app()); });
  CloseMainDatabase(app());
}

}  // namespace kelvaro
