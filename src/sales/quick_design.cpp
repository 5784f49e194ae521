// fraQuick's design: header, tab strip, the 336 item slots on sixteen pages,
// the ticket column, the bottom row and the hidden holders; the events bound.
#include "sales/fraQuick.h"

namespace kelvaro {

namespace {

// One row of the layout table. The pointer only refers to a control the form owns, and left, top,
// width and height go straight to move(), in twips.
struct Place {
  Control* control;
  int left, top, width, height;
  const char* caption;
};

void Button(CommandButton& b, Color back, bool bold = true) {
  b.setStyle(1);
  b.setBackColor(back);
  b.setFontBold(bold);
}

}  // namespace

// The events are bound after both layouts, so nothing set on a control while it is laid out can
// reach a handler, such as flxg's row change running flxg_Click.
fraQuick::fraQuick() : Form("fraQuick") {
  setCaption("MENU ITEM SELECTOR");
  move(0, 0, 15360, 11520);
  layoutControls();
  layoutOptions();
  bindEvents();
  bindOptionEvents();
  bindPizzaEvents();
}

void fraQuick::layoutControls() {
  // These two elements must exist before the table below takes the addresses of Label5(1) and
  // Frame2(0).
  Label5.add(1);
  Frame2.add(0);
  // The page, tab and edit buttons are 795 twips tall: at least 40 px where
  // the window is drawn smaller on an 800 x 600 screen.
  const Place places[] = {
      {&cmdTab1, 60, 60, 1500, 795, "PAGE 1"},
      {&cmdTab2, 1620, 60, 1500, 795, "PAGE 2"},
      {&lblDate, 3300, 300, 1800, 300, ""},
      {&lblServer, 5220, 300, 2400, 300, ""},
      {&lblSaleType, 7740, 300, 2340, 300, ""},
      {&SSTab2, 60, 915, 10020, 915, ""},
      {&SSTab1, 60, 1890, 10020, 8070, ""},
      {&Label6, 10260, 60, 4860, 300, "Edit Sale Items"},
      {&cmdGridDelete, 10260, 420, 1100, 795, "Delete"},
      {&Shape15, 11400, 420, 60, 795, ""},
      {&cmdGridEdit, 11500, 420, 1000, 795, "Edit"},
      {&cmdUp, 12660, 420, 1100, 795, "UP"},
      {&cmdDown, 13860, 420, 1100, 795, "DWN"},
      {&Label1, 10260, 1530, 1500, 300, "Edit Quantity"},
      {&txtEditQnty, 11820, 1470, 1200, 420, ""},
      {&cmdChangeQnt2, 13140, 1290, 1300, 795, "Chg Qnty"},
      {&flxg, 10260, 2160, 4695, 6180, ""},
      {&Label9, 10260, 8460, 2000, 360, "Sub Total"},
      {&lblSubTotal, 12360, 8460, 2595, 360, "0"},
      {&Label7, 10260, 8880, 2000, 360, "Tax"},
      {&lblTotalTax, 12360, 8880, 2595, 360, "0"},
      {&Label5(1), 10260, 9300, 2000, 360, "Total "},
      {&lblTotalSales, 12360, 9300, 2595, 360, "0"},
      {&Command1, 240, 10080, 2000, 840, "Cancel"},
      {&cmdMenu, 2400, 10080, 2400, 840, "Select Another Menu"},
      {&Command2, 4980, 10080, 2200, 840, "FINISH "},
      {&Shape5, 7290, 10170, 90, 750, ""},
      {&cmdComplete, 7380, 10080, 2700, 840, "FINISH  >  PAY NOW"},
      {&Frame2(0), 60, 915, 10020, 9045, ""},
      {&Frame2(3), 60, 915, 10020, 9045, ""},
      {&cmdUpdateItem, 0, 0, 1200, 360, "Update Item"},
      {&cmdChangeQnt, 0, 0, 1200, 360, "change qnty"},
      {&cmdGridClear, 0, 0, 1200, 360, "Clear"},
      {&lblMode, 0, 0, 600, 255, "Mode"},
      {&lblX, 0, 0, 600, 255, ""},
      {&lblQInvoice, 0, 0, 600, 255, ""},
      {&lblQUpdate, 0, 0, 600, 255, "No"},
      {&lblPrevQ, 0, 0, 600, 255, ""},
      {&lblChangeID, 0, 0, 600, 255, ""},
      {&lblChangeTax, 0, 0, 600, 255, ""},
      {&lblChangeSaleP, 0, 0, 600, 255, ""},
      {&lblChangeQnt, 0, 0, 600, 255, ""},
      {&Check1, 0, 0, 4000, 255, "Group Items With Quantitys Greater Than 1."},
  };
  // The rows mix labels, buttons, shapes, a text box and the grid, so the caption is set by
  // property name through the common Control base.
  for (const Place& p : places) {
    p.control->move(p.left, p.top, p.width, p.height);
    p.control->set("Caption", std::string(p.caption));
  }
  // Many of these labels only carry state that draw() writes into them. Shape15 and cmdGridEdit
  // come back in flxg_Click when the chosen line is no child and has quantity 1. The elements at
  // kQuickSlots + 1 and cmdTab(0) are hidden here because the slot and tab loops below don't cover
  // them.
  for (Control* hidden : std::initializer_list<Control*>{
           &Shape15, &cmdGridEdit, &Frame2(0), &Frame2(3), &cmdUpdateItem, &cmdChangeQnt, &cmdGridClear, &lblMode,
           &lblX, &lblQInvoice, &lblQUpdate, &lblPrevQ, &lblChangeID, &lblChangeTax, &lblChangeSaleP, &lblChangeQnt,
           &Check1, &cmdTab(0), &lblID(kQuickSlots + 1), &lblPrice(kQuickSlots + 1), &lblTax(kQuickSlots + 1)})
    hidden->setVisible(false);
  for (CommandButton* b : {&cmdTab1, &cmdTab2}) Button(*b, colors::kWhite);
  for (CommandButton* b : {&Command1, &cmdMenu, &Command2, &cmdComplete}) Button(*b, Color(0xFFFFC0));
  for (CommandButton* b : {&cmdGridDelete, &cmdGridEdit, &cmdUp, &cmdDown, &cmdChangeQnt2})
    Button(*b, Color(0xE0E0E0), false);
  Shape5.setFillColor(Color(0x808080));
  Shape5.setFillStyle(0);
  Shape15.setFillColor(Color(0x808080));
  Shape15.setFillStyle(0);
  for (Label* l : {&lblDate, &lblServer, &lblSaleType, &lblSubTotal, &lblTotalTax, &lblTotalSales}) {
    l->setBackColor(colors::kWhite);
    l->setBorderStyle(1);
  }
  for (Label* l : {&Label6, &Label9, &Label7, &Label5(1), &lblTotalSales}) l->setFontBold(true);
  // Columns, widths and header texts are not set here: RefreshQuickSale sets them at each rebuild.
  flxg.setFixedCols(0);
  // The ticket's lines are picked for Delete, Edit and Chg Qnty: each as
  // tall as those buttons.
  flxg.setRowHeight(795);

  // The tab strip: two pages of eight tab buttons, headers hidden.
  SSTab2.setTabs(2);
  // With the headers hidden, the half changes through showTabHalf, which also keeps state_.tabHalf
  // in step.
  for (int page = 0; page < 2; ++page) SSTab2.setTabVisible(page, false);
  cmdTab(0).setCaption("Tab");
  for (int tab = 1; tab <= 16; ++tab) {
    CommandButton& b = cmdTab(tab);
    // Tab 8 lands on page 0 at left 60 + 7 * 1245 = 8775, tab 9 on page 1 back at left 60.
    b.setContainer(&SSTab2, (tab - 1) / 8);
    b.move(60 + ((tab - 1) % 8) * 1245, 60, 1185, 795);
    // A tab without a caption is dead: cmdTab_Click ignores it until setTabCaption gives it one.
    b.setCaption("");
    Button(b, colors::kWhite);
  }

  // Sixteen pages of 21 slots: three columns of seven, numbered down the
  // left column, then the middle and the right one. Placed one array after
  // the other, in the order their elements were made (and lie in memory).
  SSTab1.setTabs(16);
  for (int page = 0; page < 16; ++page) SSTab1.setTabVisible(page, false);
  const ControlArrayBase* parts[] = {&cmdItem, &cmdQuantity, &cmdEdit, &lblCombo,
                                     &lblCost, &lblID,       &lblPrice, &lblTax};
  for (const ControlArrayBase* part : parts)
    for (int slot = 0; slot <= kQuickSlots; ++slot) {
      // Slot 0 is handled apart because (0 - 1) % kSlotsPerTab would be -1, a cell off the page.
      // With 21 slots a page, slot 30 gives page 1 and cell 8.
      const int page = slot == 0 ? 0 : (slot - 1) / kSlotsPerTab;
      const int cell = slot == 0 ? 0 : (slot - 1) % kSlotsPerTab;
      Control& c = *part->element(slot);
      c.setContainer(&SSTab1, page);
      // Cell 8 is column 1, row 1: left 3360, top 1200. The last cell, 20, ends at 9900 by 7980,
      // inside SSTab1's 10020 by 8070.
      c.move(60 + (cell / 7) * 3300, 60 + (cell % 7) * 1140, 3240, 1080);
      // All eight controls of a slot share one rectangle, so only the item button starts visible.
      if (part != &cmdItem) c.setVisible(false);
    }
  for (int slot = 0; slot <= kQuickSlots; ++slot) {
    CommandButton& item = cmdItem(slot);
    Button(item, colors::kWhite);
    item.setCaption("");
    // Slot 0 lies exactly where slot 1 does and would overlap it if shown. Code that walks the
    // sellable slots, like writeCounted, starts at 1.
    if (slot == 0) item.setVisible(false);
  }
  for (int slot = 0; slot <= kQuickSlots; ++slot) cmdEdit(slot).setCaption(">>");
}

// The handlers capture this, so they hold only while the form lives. Those of control arrays are
// passed the index of the element pressed.
void fraQuick::bindEvents() {
  cmdItem.onClick = [this](int i) { cmdItem_Click(i); };
  cmdEdit.onClick = [this](int i) { cmdEdit_Click(i); };
  cmdQuantity.onClick = [this](int i) { cmdQuantity_Click(i); };
  cmdTab.onClick = [this](int i) { cmdTab_Click(i); };
  cmdTab1.onClick = [this] { cmdTab1_Click(); };
  cmdTab2.onClick = [this] { cmdTab2_Click(); };
  cmdUpdateItem.onClick = [this] { cmdUpdateItem_Click(); };
  flxg.onClick = [this] { flxg_Click(); };
  // UP and DWN rely on this: they move the current row and let the change select the line. Code
  // that moves the row without wanting a selection holds a QuietRowChange, as RefreshQuickSale
  // does.
  flxg.onRowColChange = [this] { flxg_Click(); };
  cmdGridEdit.onClick = [this] { cmdGridEdit_Click(); };
  cmdGridDelete.onClick = [this] { cmdGridDelete_Click(); };
  // The button itself is hidden; its handler is also called directly by cmdGridEdit_Click and
  // txtEditQnty_GotFocus to store a typed quantity.
  cmdChangeQnt.onClick = [this] { cmdChangeQnt_Click(); };
  // Unlike cmdChangeQnt, this one doesn't read txtEditQnty: it writes pendingQuantity to
  // pendingLine.
  cmdChangeQnt2.onClick = [this] { cmdChangeQnt2_Click(); };
  txtEditQnty.onClick = [this] { txtEditQnty_Click(); };
  txtEditQnty.onGotFocus = [this] { txtEditQnty_GotFocus(); };
  cmdUp.onClick = [this] { cmdUp_Click(); };
  cmdDown.onClick = [this] { cmdDown_Click(); };
  cmdGridClear.onClick = [this] { cmdGridClear_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  cmdComplete.onClick = [this] { cmdComplete_Click(); };
  cmdMenu.onClick = [this] { cmdMenu_Click(); };
  // Cancel writes no counted presses; it only settles a line whose commit was unknown before it
  // unloads.
  Command1.onClick = [this] { Command1_Click(); };
}

}  // namespace kelvaro
