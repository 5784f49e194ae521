// The inventory manager's two layouts: the VIEW / EDIT tab of each, the
// ORDERING and RECEIVING tabs (one design, their grids stretched in the wide
// layout), the menus and the focus order.
#include <algorithm>

#include "core/field_limits.h"
#include "inventory/inventory_manager.h"
#include "inventory/item_rules.h"

namespace kelvaro {
namespace {

// One control of the design: its caption (none: nullptr), place and size.
struct Placed {
  // Borrowed from the form being built: the row owns nothing and lives no longer than the call it
  // is written in.
  Control* control;
  // nullptr and "" differ: nullptr leaves the caption alone, as for the text boxes, while ""
  // writes an empty one, as for lblSupplier.
  const char* caption;
  int left, top, width, height;
};

// Applies the rows in order, so a control given again in a later call takes the later values:
// Label54 is first placed with an empty caption, then the wide layout places it again with its
// note. Visibility is not touched here, so callers hide controls as a separate step.
void place(std::initializer_list<Placed> design, TabControl& tabs, int tab) {
  for (const Placed& p : design) {
    // Set by property name because a row holds a plain Control pointer, which may stand for a
    // label, a button or a check box.
    if (p.caption) p.control->set("Caption", Variant(p.caption));
    p.control->move(p.left, p.top, p.width, p.height);
    p.control->setContainer(&tabs, tab);
  }
}

// Turns off visibility and nothing else: place, container and caption stay, so code can still read
// a hidden label's caption or show the control again where it was laid out.
void hideAll(std::initializer_list<Control*> controls) {
  for (Control* c : controls) c->setVisible(false);
}

// Gives the listed controls the first tab indexes, in order, then every
// other control in the order it was made, the trailing list last.
void orderFocus(Form& form, std::initializer_list<Control*> first, std::initializer_list<Control*> last) {
  // One counter runs through the three loops, so the indexes follow on without a gap as long as no
  // control is listed twice. The compact layout lists 18 controls first: they take 0 to 17, the
  // first unlisted control takes 18, and its 8 trailing controls come after the last unlisted one.
  int tab = 0;
  for (Control* c : first) c->setTabIndex(tab++);
  // Compares addresses, not names. Without this test the middle loop would number the listed
  // controls a second time and undo the order just given.
  auto listed = [&](Control* c) {
    return std::find(first.begin(), first.end(), c) != first.end() ||
           std::find(last.begin(), last.end(), c) != last.end();
  };
  for (Control* c : form.controls())
    if (!listed(c)) c->setTabIndex(tab++);
  for (Control* c : last) c->setTabIndex(tab++);
}

// A box sits directly under its label, its top being the label's top plus kLabelH: a label at 480
// ends at 735, where the box begins and runs to 1050.
constexpr int kLabelH = 255, kBoxH = 315, kButtonH = 420;

}  // namespace

// The layout is stored in the initializer list, ahead of the body's first choice by wide(). The
// body then places the controls, orders the focus, limits the boxes and binds the events, in that
// order.
InventoryManager::InventoryManager(std::string name, InventoryLayout layout) : Form(std::move(name)), layout_(layout) {
  setCaption("Inventory Manager");
  SSTab1.setTabs(3);
  const char* tabs[] = {"VIEW / EDIT", "ORDERING", "RECEIVING"};
  // These positions are the tab numbers that place takes below. Code outside the window uses them
  // too: opening a purchase invoice selects tab 2, RECEIVING, so a change of order has to reach
  // those callers as well.
  for (int i = 0; i < 3; ++i) SSTab1.setTabCaption(i, tabs[i]);
  // The tab control keeps inside the form in both layouts: 120 + 15000 = 15120 of 15360 across in
  // the wide one, 120 + 11655 = 11775 of 12000 in the compact one. Coordinates further down are
  // chosen against these widths.
  if (wide()) {
    move(0, 0, 15360, 11400);
    SSTab1.move(120, 120, 15000, 10380);
  } else {
    move(0, 0, 12000, 8910);
    SSTab1.move(120, 120, 11655, 7935);
  }
  layoutViewTab();
  layoutOtherTabs();
  layoutMenus();
  setTabOrder();
  // Pairs each text entry with the table column it is limited by. Captions do not give the column
  // away: txtUnit goes with ParUnit and txtSaleUnit with Unit. The ordering boxes repeat the
  // columns of the VIEW / EDIT boxes, so both tabs have the same limits. Cost and quantity boxes
  // such as txtUnitCost and txtPar are not listed.
  LimitBoxesToFields({{cboItem, "tblingredlist", "ingredientlist"},
                      {txtItemID, "tblingredlist", "ItemID"},
                      {txtUnitSpec, "tblingredlist", "UnitSpec"},
                      {txtSaleUnit, "tblingredlist", "Unit"},
                      {txtDiscount, "tblingredlist", "Discount"},
                      {txtUnit, "tblingredlist", "ParUnit"},
                      {txtNote, "tblingredlist", "Note"},
                      {cboStorage, "tblingredlist", "Storage"},
                      {cboSupplier, "tblingredlist", "Supplier"},
                      {cboOItem, "tblingredlist", "ingredientlist"},
                      {txtOItemID, "tblingredlist", "ItemID"},
                      {txtOUnitSpec, "tblingredlist", "UnitSpec"},
                      {txtOUnit, "tblingredlist", "ParUnit"},
                      {txtONote, "tblingredlist", "Note"},
                      {cboOSupplier, "tblingredlist", "Supplier"},
                      {txtPInvoice, "tblpurchase", "Invoice"},
                      {cboPSupplier, "tblpurchase", "Supplier"},
                      {cboPayType, "tblpurchase", "PayType"},
                      {txtCheck, "tblpurchase", "Checknumber"},
                      {txtItemIDR, "tblpurchaseitems", "ItemID"},
                      {cboPItem, "tblpurchaseitems", "Item"},
                      {txtPUnitSpec, "tblpurchaseitems", "UnitSpec"},
                      {txtPUnit, "tblpurchaseitems", "Unit"}});
  // Bound last, so the texts and captions set during layout, such as the "0" in the discount, tax
  // and shipping boxes, are in place before these four calls attach any handler.
  bindEvents();
  bindRecordEvents();
  bindReceivingEvents();
  bindOrderingEvents();
}

void InventoryManager::setTabOrder() {
  // The wide layout needs no trailing list. The compact one sends controls such as cmdClear and
  // cboStorage behind everything unlisted, so Tab runs through the main entry boxes, Add, Delete
  // and the grid first.
  if (wide())
    orderFocus(*this,
               {&txtItemID, &Check3, &cboItem, &cboStorage, &cboSupplier, &txtUnitSpec, &txtUnit, &txtUnitCost,
                &txtBegin, &txtDeduct, &txtPar, &txtNote, &cmdCalculate, &txtCost, &txtPerUnit, &txtSalePrice,
                &txtSaleUnit, &txtDiscount, &cmdAdd, &cmdDelete, &cmdClear, &cmdViewAll, &flxg3},
               {});
  else
    orderFocus(*this,
               {&txtItemID, &cboItem, &txtUnitSpec, &txtUnit, &txtUnitCost, &cboSupplier, &txtPar, &txtBegin,
                &txtDeduct, &txtDiscount, &txtSalePrice, &txtSaleUnit, &txtNote, &Check3, &cmdAdd, &cmdDelete,
                &cmdViewAll, &flxg3},
               {&cmdViewAllOrders, &cmdClear, &cmdPNew, &Check5, &cboStorage, &txtCost, &Command1, &txtPerUnit});
}

// Places the controls of the chosen layout first, then does what both share: the hidden cost
// group, the hidden helpers and the empty grids.
void InventoryManager::layoutViewTab() {
  if (wide()) layoutViewTabWide();
  else layoutViewTabCompact();
  // The cost-per-unit group starts hidden; the load shows it unless retail.
  hideAll({&cmdCalculate, &Command1, &txtCost, &Label43, &Label3(1), &txtPerUnit});
  // Each layout places one of these two buttons over txtCost: cmdCalculate in the wide one,
  // Command1 in the compact one. Both are hidden and given the tip here, so this code need not ask
  // which layout is in use.
  for (CommandButton* cost : {&cmdCalculate, &Command1}) cost->setToolTipText(kActualCostToolTip);
  // Offered by no layout; their actions run when code presses them.
  hideAll({&cmdReorder, &cmdRemoveInventory});
  // Hidden labels and buttons that serve as variables and routines.
  place({{&lblPeriod2, "Period2", 120, 600, 900, kLabelH}, {&lblSort, "1", 120, 600, 900, kLabelH},
         {&lblID, "ID", 120, 600, 900, kLabelH},            {&lblItemID, "Item ID", 120, 600, 900, kLabelH},
         {&lblSupplier, "", 120, 600, 900, kLabelH},        {&lblSupplierID, "", 120, 600, 900, kLabelH},
         {&cmdUp, "Up", 120, 600, 900, kBoxH},              {&cmdDown, "Dn", 120, 600, 900, kBoxH},
         {&cmdRow, "Row", 120, 600, 900, kBoxH},            {&cmdSaveReport, "Save Report", 120, 600, 900, kBoxH},
         {&cmdPrint, "Print", 120, 600, 900, kBoxH}},
        SSTab1, 0);
  // Hiding leaves the captions readable and the handlers callable: the month figures, for
  // instance, are saved from outside by calling cmdSaveReport_Click directly. The captions placed
  // above, such as "1" in lblSort, are therefore starting values and not just design text.
  hideAll({&lblPeriod2, &lblSort, &lblID, &lblItemID, &lblSupplier, &lblSupplierID, &cmdUp, &cmdDown, &cmdRow,
        &cmdSaveReport, &cmdPrint});
  // lblRow is not in the placed list above, so its starting caption and its hiding are set on
  // their own.
  lblRow.setCaption("0");
  lblRow.setVisible(false);
  // Covers the grids of all three tabs, although flxg2 and flxg4 are placed later by
  // layoutOtherTabs. Each starts with a single row and no fixed column.
  for (Grid* g : {&flxg2, &flxg4, &flxg3}) {
    g->setFixedCols(0);
    g->setRows(1);
  }
}

void InventoryManager::layoutViewTabWide() {
  // Four rows of label and box, 720 apart: 255 for the label, 315 for the box and 150 of space.
  // The boxes thus begin at 735, 1455, 2175 and 2895.
  const int a = 480, aBox = a + kLabelH, b = 1200, bBox = b + kLabelH, c = 1920, cBox = c + kLabelH,
            d = 2640, dBox = d + kLabelH;
  // Some numbers depend on each other. cmdCalculate starts at c - 60 = 1860 and is 315 high, so it
  // ends at 2175, exactly where txtCost begins. cmd1 and cmd2 meet at 1800 and end at 4440, the
  // top of flxg3; moving the grid means moving them too.
  place({{&Label1, "Item ID", 480, a, 1500, kLabelH},          {&txtItemID, nullptr, 480, aBox, 1500, kBoxH},
         {&Label2, "Item", 2100, a, 3900, kLabelH},            {&cboItem, nullptr, 2100, aBox, 3900, kBoxH},
         {&Label6, "Supplier", 6120, a, 3000, kLabelH},        {&cboSupplier, nullptr, 6120, aBox, 3000, kBoxH},
         {&Label42, "Storage Location", 9240, a, 2400, kLabelH}, {&cboStorage, nullptr, 9240, aBox, 2400, kBoxH},
         {&Label3(0), "Order Unit Spec", 480, b, 1500, kLabelH}, {&txtUnitSpec, nullptr, 480, bBox, 1500, kBoxH},
         {&Label5, "Order Unit Cost", 2100, b, 1200, kLabelH}, {&txtUnitCost, nullptr, 2100, bBox, 1200, kBoxH},
         {&Label4, "Order Unit ", 3420, b, 1200, kLabelH},     {&txtUnit, nullptr, 3420, bBox, 1200, kBoxH},
         {&Label7, "Reorder Qnt.", 4740, b, 1260, kLabelH},    {&txtPar, nullptr, 4740, bBox, 1260, kBoxH},
         {&Label9, "Minimum Qnt.", 6120, b, 1260, kLabelH},    {&txtDeduct, nullptr, 6120, bBox, 1260, kBoxH},
         {&Label8, "Beginning Qnt.", 7500, b, 1620, kLabelH},  {&txtBegin, nullptr, 7500, bBox, 1620, kBoxH},
         {&Label40, "Sale Price", 480, c, 1500, kLabelH},      {&txtSalePrice, nullptr, 480, cBox, 1500, kBoxH},
         {&Label37, "Sale Unit", 2100, c, 1200, kLabelH},      {&txtSaleUnit, nullptr, 2100, cBox, 1200, kBoxH},
         {&Label38, "Discount (%)", 3420, c, 1200, kLabelH},   {&txtDiscount, nullptr, 3420, cBox, 1200, kBoxH},
         {&Check3, "Taxable Item", 4740, cBox, 1380, kBoxH},
         {&cmdCalculate, "Calc. Spec. Cost", 6120, c - 60, 1620, kLabelH + 60},
         {&txtCost, nullptr, 6120, cBox, 1620, kBoxH},
         {&Label43, "Spec Unit", 7860, c, 1260, kLabelH},      {&txtPerUnit, nullptr, 7860, cBox, 1260, kBoxH},
         {&Label10, "Notes", 480, d, 1500, kLabelH},           {&txtNote, nullptr, 480, dBox, 8640, kBoxH},
         {&cmdAdd, "Add", 9840, b, 1800, 495},                 {&cmdDelete, "Delete", 9840, 1800, 1800, 495},
         {&cmdClear, "New Item / Clear", 9840, 2400, 1800, 495},
         {&cmdReorder, "Reorder Selected Item", 11880, b, 2640, 495},
         {&cmdRemoveInventory, "Remove From Inventory List", 11880, 1800, 2640, 495},
         {&cmdViewAll, "View All", 11880, 2400, 2640, 495},
         {&cmd1, nullptr, 480, 4320, 1320, 120},               {&cmd2, nullptr, 1800, 4320, 2710, 120},
         {&flxg3, nullptr, 480, 4440, 13575, 4455},            {&UpDown1, nullptr, 14280, 4920, 255, 3405},
         {&Label44, "Total Inv. Cost :", 480, 9120, 1500, kLabelH}, {&lblInvCost, "0", 2040, 9120, 1200, kLabelH},
         {&Label45, "Total Inv. Budget :", 3360, 9120, 1620, kLabelH},
         {&lblInvBudget, "0", 5040, 9120, 1200, kLabelH},
         {&Label47, "Inv. Percent % :", 6360, 9120, 1500, kLabelH}, {&lblInvPercent, "0", 7920, 9120, 900, kLabelH},
         {&Label49, "Period :", 8940, 9120, 720, kLabelH},      {&lblPeriod, "0", 9720, 9120, 2160, kLabelH},
         {&cmdExit(0), "Exit", 12960, 9600, 1500, 495}},
        SSTab1, 0);
  // The sort buttons lie on the grid's header cells, light grey, without caption.
  for (CommandButton* sort : {&cmd1, &cmd2}) {
    sort->setStyle(1);
    // The three colour bytes are equal, so the value gives the same grey whichever end red is
    // stored at.
    sort->setBackColor(Color{0xE0E0E0});
  }
  // Set here and not in the shared part because UpDown1 is placed by the wide layout alone, as are
  // cmd1, cmd2 and the Exit button of this tab.
  UpDown1.setMin(0);
  UpDown1.setMax(100);
}

void InventoryManager::layoutViewTabCompact() {
  // Three rows, 660 apart, which leaves 90 between a box and the next label. The last boxes end at
  // 2055 + 315 = 2370, above the grid at 2520.
  const int a = 480, aBox = a + kLabelH, b = 1140, bBox = b + kLabelH, c = 1800, cBox = c + kLabelH;
  // Several captions use other labels than in the wide layout, such as Label41 for the storage
  // location and Label50 to Label52 for the totals, so code that changes one has to consider both.
  // cmdReorder and cmdRemoveInventory share one place that reaches to 2820, over the grid's top at
  // 2520; this does not show while layoutViewTab keeps them hidden.
  place({{&Label1, "Item ID", 120, a, 1080, kLabelH},          {&txtItemID, nullptr, 120, aBox, 1080, kBoxH},
         {&Label2, "Item", 1320, a, 2400, kLabelH},            {&cboItem, nullptr, 1320, aBox, 2400, kBoxH},
         {&Label3(0), "Unit Spec", 3840, a, 1080, kLabelH},    {&txtUnitSpec, nullptr, 3840, aBox, 1080, kBoxH},
         {&Label4, "Unit ", 5040, a, 840, kLabelH},            {&txtUnit, nullptr, 5040, aBox, 840, kBoxH},
         {&Label5, "Unit Cost", 6000, a, 1020, kLabelH},       {&txtUnitCost, nullptr, 6000, aBox, 1020, kBoxH},
         {&Command1, "Actual Cost", 7140, a - 60, 1260, kLabelH + 45},
         {&txtCost, nullptr, 7140, aBox, 1260, kBoxH},
         {&Label3(1), "Per Unit", 8520, a, 1080, kLabelH},     {&txtPerUnit, nullptr, 8520, aBox, 1080, kBoxH},
         {&Label6, "Supplier", 120, b, 2400, kLabelH},         {&cboSupplier, nullptr, 120, bBox, 2400, kBoxH},
         {&Label8, "Beginning Qnt.", 2640, b, 1380, kLabelH},  {&txtBegin, nullptr, 2640, bBox, 1380, kBoxH},
         {&Label7, "Reorder Qnt.", 4140, b, 1200, kLabelH},    {&txtPar, nullptr, 4140, bBox, 1200, kBoxH},
         {&Label9, "Min Qnt.", 5460, b, 1080, kLabelH},        {&txtDeduct, nullptr, 5460, bBox, 1080, kBoxH},
         {&Label38, "Discount (%)", 6660, b, 1200, kLabelH},   {&txtDiscount, nullptr, 6660, bBox, 1200, kBoxH},
         {&Label40, "Sale Price", 120, c, 1080, kLabelH},      {&txtSalePrice, nullptr, 120, cBox, 1080, kBoxH},
         {&Label37, "Sale Unit", 1320, c, 1080, kLabelH},      {&txtSaleUnit, nullptr, 1320, cBox, 1080, kBoxH},
         {&Label41, "Storage Location", 2520, c, 1800, kLabelH}, {&cboStorage, nullptr, 2520, cBox, 1800, kBoxH},
         {&Label10, "Note", 4440, c, 3600, kLabelH},           {&txtNote, nullptr, 4440, cBox, 3600, kBoxH},
         {&Check3, "Taxable Item", 8160, cBox, 1440, kBoxH},
         {&cmdAdd, "Add", 9840, 480, 1680, kButtonH},          {&cmdClear, "New Item / Clear", 9840, 960, 1680, kButtonH},
         {&cmdDelete, "Delete", 9840, 1440, 1680, kButtonH},   {&cmdViewAll, "View All", 9840, 1920, 1680, kButtonH},
         {&cmdReorder, "Reorder Selected Item", 9840, 2400, 1680, kButtonH},
         {&cmdRemoveInventory, "Remove From Inventory ", 9840, 2400, 1680, kButtonH},
         {&flxg3, nullptr, 120, 2520, 11400, 4860},
         {&lblPeriod, "0", 120, 7500, 1800, kLabelH},
         {&Label50, "Total Inv. Cost :", 2040, 7500, 1440, kLabelH}, {&lblInvCost, "0", 3540, 7500, 1080, kLabelH},
         {&Label51, "Total Inv. Budget :", 4740, 7500, 1560, kLabelH},
         {&lblInvBudget, "0", 6360, 7500, 1080, kLabelH},
         {&Label52, "Inv. Percent % :", 7560, 7500, 1440, kLabelH}, {&lblInvPercent, "0", 9060, 7500, 900, kLabelH}},
        SSTab1, 0);
}

// Lays out both tabs with one set of coordinates, then lets the wide layout move and recaption
// what differs. The wide steps must stay behind the place calls, which would otherwise overwrite
// them.
void InventoryManager::layoutOtherTabs() {
  const int a = 480, aBox = a + kLabelH, b = 1140, bBox = b + kLabelH;
  // cmdViewAllOrders, Command4 and cmdODelete lie on the same spot, so no more than one of them
  // should be visible at a time. The Exit button at 12960 lies beyond the compact form's width of
  // 12000 and can be seen in the wide layout only.
  place({{&Label39, "Item ID", 120, a, 1080, kLabelH},         {&txtOItemID, nullptr, 120, aBox, 1080, kBoxH},
         {&Label19, "Item", 1320, a, 2400, kLabelH},           {&cboOItem, nullptr, 1320, aBox, 2400, kBoxH},
         {&Label26, "Unit Spec", 3840, a, 1080, kLabelH},      {&txtOUnitSpec, nullptr, 3840, aBox, 1080, kBoxH},
         {&Label27, "Unit", 5040, a, 840, kLabelH},            {&txtOUnit, nullptr, 5040, aBox, 840, kBoxH},
         {&Label28, "Unit Cost", 6000, a, 1020, kLabelH},      {&txtOUnitCost, nullptr, 6000, aBox, 1020, kBoxH},
         {&Label29, "Reorder Qnt.", 7140, a, 1200, kLabelH},   {&txtOReorderQ, nullptr, 7140, aBox, 1200, kBoxH},
         {&Label30, "Supplier", 120, b, 2400, kLabelH},        {&cboOSupplier, nullptr, 120, bBox, 2400, kBoxH},
         {&Label32, "Notes", 2640, b, 4380, kLabelH},          {&txtONote, nullptr, 2640, bBox, 4380, kBoxH},
         {&Check5, "Filter Suppliers", 7140, bBox, 1800, kBoxH},
         {&cmdOAdd, "Add", 9840, 480, 1680, kButtonH},         {&cmdOClear, "Clear", 9840, 960, 1680, kButtonH},
         {&cmdViewAllOrders, "View All", 9840, 1440, 1680, kButtonH},
         {&Command4, "Remove From Shopping List", 9840, 1440, 1680, kButtonH},
         {&cmdODelete, "Delete", 9840, 1440, 1680, kButtonH},
         {&flxg2, nullptr, 120, 1920, 11400, 5460},
         {&Label48, "Total Cost : ", 9000, 7500, 1200, kLabelH}, {&lblOCost, "0", 10320, 7500, 1200, kLabelH},
         {&Label54, "", 120, 7500, 8760, kLabelH},  // the wide layout's note on the reorder quantities
         {&lblOID, "", 120, 600, 900, kLabelH},                {&lblOSupplier, "", 120, 600, 900, kLabelH},
         {&lblOSupplierID, "", 120, 600, 900, kLabelH},        {&lblFilterS, "", 120, 600, 900, kLabelH},
         {&cmdExit(1), "Exit", 12960, 9600, 1500, 495}},
        SSTab1, 1);
  // Of the three buttons sharing a spot, this leaves cmdViewAllOrders showing, and in the wide
  // layout the step below hides that one too.
  hideAll({&Command4, &cmdODelete, &lblOID, &lblOSupplier, &lblOSupplierID, &lblFilterS});
  // Has to follow the place call, which has just written an empty caption into lblOID.
  lblOID.setCaption("ID");
  if (wide()) cmdViewAllOrders.setVisible(false);  // the wide layout lists again by its own commands
  // The receiving tab has a line of buttons above its boxes, so its rows start lower, at 960 and
  // 1620. The second row's boxes end at 1875 + 315 = 2190, clear of the buttons at 2340.
  const int c = 960, cBox = c + kLabelH, d = 1620, dBox = d + kLabelH;
  // Two boxes are narrower than their labels to make room for a button: txtPTotal ends at 8340 and
  // the "=" button runs from 8400 to 8640, where the label "Total Price" ends as well. txtItemIDR
  // leaves room for "Enter" in the same way.
  place({{&cmdPInvoice, "New Invoice", 120, 480, 1440, 375},   {&cmdPDate, "Date", 1680, 480, 840, 375},
         {&lblPDate, "", 2640, 540, 1440, kLabelH},
         {&Label11, "Invoice ", 120, c, 1200, kLabelH},        {&txtPInvoice, nullptr, 120, cBox, 1200, kBoxH},
         {&Label21, "Supplier", 1440, c, 2400, kLabelH},       {&cboPSupplier, nullptr, 1440, cBox, 2400, kBoxH},
         {&Label20, "Discount", 3960, c, 960, kLabelH},        {&txtPDiscount, nullptr, 3960, cBox, 960, kBoxH},
         {&Label17, "Sales Tax", 5040, c, 960, kLabelH},       {&txtPSalesTax, nullptr, 5040, cBox, 960, kBoxH},
         {&Label25, "Shipping", 6120, c, 960, kLabelH},        {&txtPShipping, nullptr, 6120, cBox, 960, kBoxH},
         {&Label22, "Payment Type", 7200, c, 1440, kLabelH},   {&cboPayType, nullptr, 7200, cBox, 1440, kBoxH},
         {&Label33, "Check No.", 8760, c, 1080, kLabelH},      {&txtCheck, nullptr, 8760, cBox, 1080, kBoxH},
         {&Label34, "Total Inventory Price", 9960, c, 1560, kLabelH},
         {&txtPayAmount, nullptr, 9960, cBox, 1560, kBoxH},
         {&Label57, "Item ID", 120, d, 1440, kLabelH},         {&txtItemIDR, nullptr, 120, dBox, 780, kBoxH},
         {&cmdItemIDR, "Enter", 960, dBox, 600, kBoxH},
         {&Label12, "Item", 1680, d, 2400, kLabelH},           {&cboPItem, nullptr, 1680, dBox, 2400, kBoxH},
         {&Label15, "Unit Spec.", 4200, d, 1080, kLabelH},     {&txtPUnitSpec, nullptr, 4200, dBox, 1080, kBoxH},
         {&Label14, "Unit", 5400, d, 840, kLabelH},            {&txtPUnit, nullptr, 5400, dBox, 840, kBoxH},
         {&Label13, "Qty received", 6360, d, 1080, kLabelH},   {&txtPQuantity, nullptr, 6360, dBox, 1080, kBoxH},
         {&Label24, "Total Price", 7560, d, 1080, kLabelH},    {&txtPTotal, nullptr, 7560, dBox, 780, kBoxH},
         {&cmdEqual, "=", 8400, dBox, 240, kBoxH},
         {&Label16, "New Unit Cost", 8760, d, 1200, kLabelH},  {&txtPUnitCost, nullptr, 8760, dBox, 1200, kBoxH},
         {&Check2, "Taxable Item", 10080, dBox, 1440, kBoxH},  {&cmdCalc, "CalcT", 11640, dBox, 720, kBoxH},
         {&cmdPAdd, "Add Item", 120, 2340, 1440, kButtonH},    {&cmdPNew, "FINISH", 1680, 2340, 1440, kButtonH},
         {&cmdPClear, "Clear", 3240, 2340, 1080, kButtonH},    {&cmdPDelete, "Delete", 4440, 2340, 1080, kButtonH},
         {&flxg4, nullptr, 120, 2880, 11400, 4080},
         {&Label36,
          "NOTE : To add a new invoice press 'Add Invoice' then fill in the fields accordingly, once ALL items have "
          "been entered press the 'Finish' button to save the invoice.",
          120, 7080, 11400, 735},
         {&cmdPRefresh, "Refresh", 120, 600, 900, kBoxH},      {&lblPID, "", 120, 600, 900, kLabelH},
         {&lblPInvoice, "", 4080, 540, 7440, kLabelH},
         {&chkFSupplier, "Filter Supplier Items", 11640, cBox, 2400, kBoxH},
         {&cmdExit(2), "Exit", 12960, 9600, 1500, 495}},
        SSTab1, 2);
  // cmdPRefresh stays hidden, yet its handler is in use: opening a purchase invoice from another
  // window fills txtPInvoice and calls it.
  hideAll({&cmdPRefresh, &lblPID, &lblPInvoice});
  // These amounts start as "0" and not empty, so there is a number to read before anything is
  // typed.
  for (TextBox* zero : {&txtPDiscount, &txtPSalesTax, &txtPShipping}) zero->setText("0");
  lblPInvoice.setFontSize(7);  // the banner's dashes fit on one line beside the date
  for (const char* pay : {"Credit Card", "Check", "Cash"}) cboPayType.addItem(pay);
  // The three payment types above are offered in both layouts, "Pend Payment" in the wide one
  // only. The two captions replace those given by the place call.
  if (wide()) {
    cboPayType.addItem("Pend Payment");
    Label13.setCaption("Qty Received");
    Label34.setCaption("Total Inv. Price");
  }
  if (wide()) {
    // The stretched grids keep 120 above the line below them: flxg2 ends at 1920 + 7440 = 9360
    // with its note and total at 9480, and flxg4 ends at 8760 with Label36 at 8880. Label36 ends
    // at 12720 across, short of the Exit button at 12960.
    flxg2.move(120, 1920, 14640, 7440);
    Label48.move(9840, 9480, 1200, kLabelH);
    lblOCost.move(11160, 9480, 1200, kLabelH);
    place({{&Label54,
            "NOTE : The Estimated quantity is the automatically generated reorder quantity of items. You MUST enter "
            "the actual reorder quantity of every item being ordered for the total count to be accurate. ",
            120, 9480, 9360, 735}},
          SSTab1, 1);
    flxg4.move(120, 2880, 14640, 5880);
    Label36.move(120, 8880, 12600, 735);
  }
}

void InventoryManager::layoutMenus() {
  // Each row gives the menu, its parent, its caption and, for some, a shortcut. A null parent
  // makes a top-level menu, and every parent has its own row before the rows that name it.
  DesignMenus({
      {&mnuFile, nullptr, "File"},
      {&mnuDeleteAll, &mnuFile, "Delete All Items"},
      {&mnuPrint, &mnuFile, "Print ", "Ctrl+P"},
      {&mnuPrintInventory, &mnuFile, "Print Physical Inventory Worksheet"},
      {&mnuExit, &mnuFile, "Exit", "Ctrl+X"},
      {&mnuEdit, nullptr, "Edit"},
      {&mnuSupplier, &mnuEdit, "Supplier List", "Ctrl+S"},
      {&mnuStoreP, &mnuEdit, wide() ? "Store  Purchases" : "Store Purchases"},
      {&mnuView, nullptr, "View"},
      {&mnuPurchases, &mnuView, "Purchases", "Ctrl+U"},
      {&mnuInventory, &mnuView, "Inventory", "Ctrl+V"},
  });
}

}  // namespace kelvaro
