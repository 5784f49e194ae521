// fraQuick's item option frame: its controls in Frame2(0) and their events.
#include "sales/fraQuick.h"

namespace kelvaro {

namespace {

// These colours read as 0xRRGGBB, red in the high byte: kRed is 0xFF0000 and kDarkBlue 0x0000C0. A
// value copied from a VB colour constant, which keeps blue in the high byte, would come out with
// red and blue swapped.
constexpr Color kLightYellow{0xFFFF80};
constexpr Color kDarkBlue{0x0000C0};
constexpr Color kRed{0xFF0000};

// Style 1 is VB's graphical button, the style in which BackColor is painted, so style and colour
// are set together here.
void Graphical(CommandButton& b, Color back) {
  b.setStyle(1);
  b.setBackColor(back);
  b.setFontBold(true);
}

}  // namespace

// Works in passes, and later ones refine earlier ones: array elements are created, the table gives
// containers, places and captions, then the loops below move some controls to a numbered tab page,
// colour them and hide what starts unseen. A control's final container may therefore be set
// further down than its table entry.
void fraQuick::layoutOptions() {
  // The elements must exist before the table below takes their addresses, as with Label2(1) or
  // lblComboID(0).
  Label2.add(1);
  Label4.add(1);
  Label5.add(0);
  Label8.add(0);
  Label10.add(0);
  for (auto* a : {&lblComboID, &lblSubmenu, &lblCSPlateID, &lblCMenu, &lblXCombo})
    for (int row = 0; row <= 6; ++row) a->add(row);
  Frame& box = Frame2(0);
  // Left and top count from the container's own corner, so a control moved to another container
  // keeps its numbers but changes its place on the screen.
  struct Place {
    Control* control;
    Control* container;
    int left, top, width, height;
    const char* caption;
  };
  // Entries of 0, 0, 600, 255 are working controls that all lie on one spot; each is hidden
  // further down, so a new one needs hiding too. Label2(1) lies within the area of Frame7, 1950 to
  // 2430 inside 1740 to 2640, so the prompt and the page buttons compete for the same space.
  const Place places[] = {
      {&lblCSCombi, &box, 240, 120, 7200, 480, ""},
      {&txtQnt, &box, 7680, 120, 1000, 480, "1"},
      {&Frame4, &box, 240, 720, 6360, 900, ""},
      {&cmdSmall, &Frame4, 60, 120, 1200, 660, "SML."},
      {&cmdMedium, &Frame4, 1310, 120, 1200, 660, "MED."},
      {&cmdRegular, &Frame4, 2560, 120, 1200, 660, "REG."},
      {&cmdLarge, &Frame4, 3810, 120, 1200, 660, "LRG."},
      {&cmdXlarge, &Frame4, 5060, 120, 1200, 660, "XLG."},
      // The option pages' buttons are 780 twips tall: at least 40 px where
      // the window is drawn smaller on an 800 x 600 screen.
      {&Label2(1), &box, 240, 1950, 6360, 480, "PLEASE SELECT ITEM SIZE TO PROCEED"},
      {&Frame7, &box, 240, 1740, 6360, 900, ""},
      {&cmd1, &Frame7, 60, 60, 1200, 780, "PREP."},
      {&cmd2, &Frame7, 1310, 60, 1200, 780, "REMOVE"},
      {&cmd3, &Frame7, 2560, 60, 1200, 780, "ADD"},
      {&cmd4, &Frame7, 3810, 60, 1200, 780, "EXTRAS"},
      {&cmd5, &Frame7, 5060, 60, 1200, 780, "ITEM SELECT"},
      {&SSTab3, &box, 240, 2760, 6360, 5400, ""},
      {&Label4(1), &box, 6720, 720, 3060, 300, "Menu Item"},
      {&cmdUpdateMS, &box, 6720, 1020, 3060, 660, ""},
      {&Label5(0), &box, 6720, 1800, 3060, 300, "Select / Edit Combo  Items"},
      {&Frame6, &box, 6720, 2100, 3060, 4440, ""},
      {&cmdSMCancel, &box, 7320, 7200, 2400, 780, "Cancel"},
      {&cmdOk, &box, 7320, 8100, 2400, 780, "NEXT >>"},
      {&cmdRefresh, &box, 0, 0, 600, 255, "Refresh"},
      {&cmdClearFrame, &box, 0, 0, 600, 255, "Clear"},
      {&cmdClearAll, &box, 0, 0, 600, 255, "Clear All"},
      {&lblSize, &box, 0, 0, 600, 255, "No"},
      {&lblComboF, &box, 0, 0, 600, 255, ""},
      {&lblPlateID, &box, 0, 0, 600, 255, ""},
      {&lblSID, &box, 0, 0, 600, 255, ""},
      {&lblSMID, &box, 0, 0, 600, 255, ""},
      {&lblSMSubmenu, &box, 0, 0, 600, 255, ""},
      {&lblSMTax, &box, 0, 0, 600, 255, ""},
      {&txtCombi, &box, 0, 0, 600, 255, ""},
      {&lblComboID(0), &box, 0, 0, 600, 255, ""},
      {&lblSubmenu(0), &box, 0, 0, 600, 255, ""},
      {&lblCSPlateID(0), &box, 0, 0, 600, 255, "PlateID"},
      {&lblCMenu(0), &box, 0, 0, 600, 255, ""},
      {&cmdOK2, &box, 0, 0, 600, 255, "OK"},
      {&cmdRefresh2, &box, 0, 0, 600, 255, "Refresh"},
      {&cmdCSOk, &box, 0, 0, 600, 255, "OK"},
      {&cmdCSUpdate, &box, 0, 0, 600, 255, "Update"},
      {&labelSM1, &box, 0, 0, 600, 255, ""},
      {&lblindex, &box, 0, 0, 600, 255, ""},
      {&lblItem, &box, 0, 0, 600, 255, ""},
      {&cmdSNext, &SSTab3, 3180, 4470, 2940, 780, "MORE ITEMS  >"},
      {&cmdSPrev, &SSTab3, 3180, 4470, 2940, 780, "<   PREV ITEMS"},
      {&cmd6, &box, 0, 0, 600, 255, "MIX "},
      {&lblPrepID, &box, 0, 0, 600, 255, "Label1"},
      {&Label8(0), &SSTab3, 120, 180, 1500, 420, "Prep Item"},
      {&lblMixItem, &SSTab3, 1680, 120, 2600, 480, ""},
      {&Label10(0), &SSTab3, 4400, 180, 700, 420, "Qnty."},
      {&txtMixItem, &SSTab3, 5160, 120, 1000, 480, ""},
      {&cmdCancelMix, &SSTab3, 120, 4560, 1800, 780, "Cancel"},
      {&cmdMore, &SSTab3, 2160, 4560, 1800, 780, "MORE   >"},
      {&cmdBack, &SSTab3, 2160, 4560, 1800, 780, "<  BACK"},
      {&cmdMixNext, &SSTab3, 4260, 4560, 1900, 780, "DONE"},
  };
  for (const Place& p : places) {
    p.control->setContainer(p.container);
    p.control->move(p.left, p.top, p.width, p.height);
    // The property is chosen by the control's real type: a text box takes its string as Text,
    // everything else as Caption.
    p.control->set(dynamic_cast<TextBox*>(p.control) ? "Text" : "Caption", std::string(p.caption));
  }
  // cmdCSSelect(22) and (23) are hidden because two pages of eleven use up 0 to 21; the placing
  // loop below would put them over 11 and 12. The list type is spelled out because pointers to
  // different control classes do not deduce to one type.
  for (Control* hidden : std::initializer_list<Control*>{
           &Frame4, &cmdSmall, &cmdMedium, &cmdRegular, &cmdLarge, &cmdXlarge, &cmdUpdateMS, &cmdRefresh,
           &cmdClearFrame, &cmdClearAll, &lblSize, &lblComboF, &lblPlateID, &lblSID, &lblSMID, &lblSMSubmenu,
           &lblSMTax, &txtCombi, &cmdOK2, &cmdRefresh2, &cmdCSOk, &cmdCSUpdate, &labelSM1, &lblindex, &lblItem,
           &cmdCSItem(0), &cmdCSSelect(22), &cmdCSSelect(23), &cmd6, &lblPrepID, &cmdBack, &cmdPrep(0), &cmdMix(0)})
    hidden->setVisible(false);
  for (int row = 0; row <= 6; ++row)
    for (Label* l : {&lblComboID(row), &lblSubmenu(row), &lblCSPlateID(row), &lblCMenu(row), &lblXCombo(row)}) {
      // Row 0 stays directly in the option frame, while rows 1 to 6 go with the item buttons of
      // the same numbers in Frame6.
      l->setContainer(row == 0 ? static_cast<Control*>(&box) : &Frame6);
      l->setVisible(false);
    }
  for (int row = 1; row <= 6; ++row) {
    cmdCSItem(row).setContainer(&Frame6);
    // Row 6 starts at 120 + 5 * 720 = 3720 and ends at 4380, just inside Frame6's height of 4440;
    // a seventh row would not fit.
    cmdCSItem(row).move(60, 120 + (row - 1) * 720, 2940, 660);
    cmdCSItem(row).setCaption("");
    Graphical(cmdCSItem(row), colors::kWhite);
  }
  for (Label* l : {&Label4(1), &Label5(0)}) {
    l->setAlignment(2);
    l->setFontBold(true);
  }
  Label4(1).setForeColor(kDarkBlue);
  Label5(0).setForeColor(Color(0xC00000));
  // The alternatives: eleven to each ITEM SELECT page, two columns.
  for (int k = 0; k < 24; ++k) {
    // Eleven to a page leaves the twelfth cell, at 3180, 4470, for cmdSNext or cmdSPrev. For
    // example k = 10 gives j = 10, left 120 and top 120 + 5 * 870 = 4470, beside that key; k = 11
    // gives j = 0 and starts page 6 at the top left.
    const int j = k % 11;
    CommandButton& option = cmdCSSelect(k);
    option.setContainer(&SSTab3, k < 11 ? 4 : 6);
    option.move(120 + (j % 2) * 3060, 120 + (j / 2) * 870, 2940, 780);
    option.setCaption("");
    Graphical(option, colors::kWhite);
  }
  // The table placed both keys on the same spot; separate pages keep them apart. Page 5 between
  // them is the mix page.
  cmdSNext.setContainer(&SSTab3, 4);
  cmdSPrev.setContainer(&SSTab3, 6);
  for (CommandButton* b : {&cmdSNext, &cmdSPrev, &cmdMixNext}) Graphical(*b, Color(0xC0FFC0));
  for (CommandButton* b : {&cmdMore, &cmdBack}) Graphical(*b, Color(0xFFFFC0));
  Graphical(cmdCancelMix, colors::kWhite);
  // Gives the mix controls their page; the table named only the tab control. cmdMore and cmdBack
  // share one place, and cmdBack starts hidden.
  for (Control* c : std::initializer_list<Control*>{&Label8(0), &lblMixItem, &Label10(0), &txtMixItem, &cmdCancelMix,
                                                     &cmdMore, &cmdBack, &cmdMixNext})
    c->setContainer(&SSTab3, 5);
  lblMixItem.setBackColor(colors::kWhite);
  lblMixItem.setBorderStyle(1);
  txtMixItem.setAlignment(2);
  // Twelve mix buttons at a time, three columns of four: 13 to 24 stand
  // where 1 to 12 stand.
  for (int i = 1; i <= 24; ++i) {
    // Button 12 gives j = 11, so left 4200 and top 780 + 3 * 900 = 3480, ending at 4320, above the
    // keys at 4560. Button 13 gives j = 0 and lies on button 1, which is why only the first twelve
    // start visible.
    const int j = (i - 1) % 12;
    cmdMix(i).setContainer(&SSTab3, 5);
    cmdMix(i).move(120 + (j % 3) * 2040, 780 + (j / 3) * 900, 1980, 840);
    cmdMix(i).setCaption("");
    Graphical(cmdMix(i), colors::kWhite);
    cmdMix(i).setVisible(i <= 12);
  }
  lblCSCombi.setBackColor(colors::kWhite);
  lblCSCombi.setForeColor(kDarkBlue);
  lblCSCombi.setBorderStyle(1);
  lblCSCombi.setAlignment(2);
  lblCSCombi.setFontBold(true);
  txtQnt.setAlignment(2);
  Label2(1).setForeColor(kRed);
  Label2(1).setAlignment(2);
  Label2(1).setFontBold(true);
  for (CommandButton* b : {&cmdSmall, &cmdMedium, &cmdRegular, &cmdLarge, &cmdXlarge, &cmd1, &cmd2, &cmd3, &cmd4,
                           &cmd5, &cmdSMCancel, &cmdUpdateMS})
    Graphical(*b, colors::kWhite);
  Graphical(cmdOk, kLightYellow);

  // Seven pages, their tabs out of sight: 0 to 3 hold eight choice rows
  // each (a square and its text), page 3 also the extras' prices.
  SSTab3.setTabs(7);
  // With no tabs to press, the page changes only through code, such as the handlers bound in
  // bindOptionEvents.
  for (int page = 0; page < 7; ++page) SSTab3.setTabVisible(page, false);
  cmdChoose(0).setVisible(false);
  txtItem(0).setVisible(false);
  txtPrice(0).setVisible(false);
  txtCost(0).setVisible(false);
  // A row's square, text and ">>" are 780 twips tall: at least 40 px where
  // the window is drawn smaller on an 800 x 600 screen. Five rows stand on
  // a page at a time, rows 6 to 8 where 1 to 3 stand.
  for (int row = 1; row <= 32; ++row) {
    // With five rows shown, row 14 falls on page 1: 13 % 8 = 5, then 5 % 5 = 0, so its top is 120,
    // the same as row 9. The inner remainder finds the row within its page, the outer one folds
    // rows 6 to 8 back to the top.
    const int page = (row - 1) / 8, top = 120 + ((row - 1) % 8 % kOptionRowsShown) * 800;
    CommandButton& square = cmdChoose(row);
    square.setContainer(&SSTab3, page);
    square.move(240, top, 780, 780);
    square.setCaption("");
    Graphical(square, colors::kWhite);
    txtItem(row).setContainer(&SSTab3, page);
    // The width leaves room for what shares the row: on page 0 the text ends at 5340, before ">>"
    // at 5460; on page 3 it ends at 3900, before the price at 4020. Elsewhere it runs to 6240, the
    // right edge of the other two layouts.
    txtItem(row).move(1140, top, page == 3 ? 2760 : page == 0 ? 4200 : 5100, 780);
    if (page == 0) {
      cmdPrep(row).setContainer(&SSTab3, 0);
      cmdPrep(row).move(5460, top, 780, 780);
      cmdPrep(row).setCaption(">>");
      Graphical(cmdPrep(row), colors::kWhite);
    }
    if (page != 3) continue;
    // Prices and costs are numbered 1 to 8 within page 3, not by choice row: row 25 goes with
    // txtPrice(1), row 32 with txtPrice(8).
    const int k = row - 24;
    txtPrice(k).setContainer(&SSTab3, page);
    txtPrice(k).move(4020, top, 1200, 780);
    txtCost(k).setContainer(&SSTab3, page);
    txtCost(k).move(5340, top, 900, 780);
    txtCost(k).setVisible(false);
  }
  for (int page = 0; page < 4; ++page) {
    // Both keys take the same place on each of the four pages, below the fifth row, which ends at
    // 4100.
    const std::pair<CommandButton*, const char*> keys[] = {{&cmdRowsMore(page), "MORE   >"},
                                                           {&cmdRowsBack(page), "<   BACK"}};
    for (const auto& [key, caption] : keys) {
      key->setContainer(&SSTab3, page);
      key->move(3180, 4470, 2940, 780);
      key->setCaption(caption);
      Graphical(*key, Color(0xFFFFC0));
    }
  }
  // Runs last, once the rows and keys it deals with are in place, so that the overlapping rows
  // start from the first ones.
  showOptionRows(false);
}

// Handlers of control arrays receive the index of the element pressed; the others take none. Each
// lambda holds this, so the form must outlive any event its controls can raise.
void fraQuick::bindOptionEvents() {
  CommandButton* sizes[] = {&cmdSmall, &cmdMedium, &cmdRegular, &cmdLarge, &cmdXlarge};
  // The number is captured by value because the loop variable and the local array are gone when a
  // press arrives. The order must match sizeButton, so that a size number means the same button in
  // both.
  for (int size = 0; size < 5; ++size) sizes[size]->onClick = [this, size] { sizeClick(size); };
  CommandButton* pages[] = {&cmd1, &cmd2, &cmd3, &cmd4};
  // A page button shows its page from its first rows.
  for (int page = 0; page < 4; ++page)
    pages[page]->onClick = [this, page] {
      pageClick(page);
      showOptionRows(false);
    };
  cmdChoose.onClick = [this](int i) { cmdChoose_Click(i); };
  txtItem.onGotFocus = [this](int i) { txtItem_GotFocus(i); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdSMCancel.onClick = [this] { cmdSMCancel_Click(); };
  cmdRefresh.onClick = [this] { cmdRefresh_Click(); };
  cmdClearFrame.onClick = [this] { cmdClearFrame_Click(); };
  cmdClearAll.onClick = [this] { cmdClearAll_Click(); };
  cmdUpdateMS.onClick = [this] { cmdUpdateMS_Click(); };
  cmdCSItem.onClick = [this](int i) { cmdCSItem_Click(i); };
  // Bound apart from the four pages above: page 4 holds alternatives, not choice rows, so there
  // are no rows to set back.
  cmd5.onClick = [this] { pageClick(4); };
  cmdCSSelect.onClick = [this](int i) { cmdCSSelect_Click(i); };
  cmdCSOk.onClick = [this] { cmdCSOk_Click(); };
  cmdCSUpdate.onClick = [this] { cmdCSUpdate_Click(); };
  cmdOK2.onClick = [this] { cmdOK2_Click(); };
  cmdRefresh2.onClick = [this] { cmdRefresh2_Click(); };
  cmdSNext.onClick = [this] { SSTab3.setTab(6); };
  cmdSPrev.onClick = [this] { SSTab3.setTab(4); };
  cmd6.onClick = [this] { SSTab3.setTab(5); };
  cmdPrep.onClick = [this](int i) { cmdPrep_Click(i); };
  cmdMix.onClick = [this](int i) { cmdMix_Click(i); };
  cmdMore.onClick = [this] { showMixHalf(true); };
  // The index, which is the page, is ignored: showOptionRows takes only which part of the rows to
  // show.
  cmdRowsMore.onClick = [this](int) { showOptionRows(true); };
  cmdRowsBack.onClick = [this](int) { showOptionRows(false); };
  cmdBack.onClick = [this] { showMixHalf(false); };
  cmdMixNext.onClick = [this] { cmdMixNext_Click(); };
  cmdCancelMix.onClick = [this] { cmdCancelMix_Click(); };
  txtQnt.onClick = [this] { txtQnt_Click(); };
  txtQnt.onGotFocus = [this] { txtQnt_GotFocus(); };
  txtMixItem.onClick = [this] { txtMixItem_Click(); };
  txtPrice.onClick = [this](int i) { txtPrice_Click(i); };
}

// Size must be 0 to 4, SML. to XLG.; the index is not checked. The array is local but holds
// pointers to members, so the reference returned stays valid with the form.
CommandButton& fraQuick::sizeButton(int size) {
  CommandButton* sizes[] = {&cmdSmall, &cmdMedium, &cmdRegular, &cmdLarge, &cmdXlarge};
  return *sizes[size];
}

// Page must be 0 to 4. Tab pages 5 (mix) and 6 (the further alternatives) have no entry here, so
// the tab control's current page cannot be passed on without a check.
CommandButton& fraQuick::pageButton(int page) {
  CommandButton* pages[] = {&cmd1, &cmd2, &cmd3, &cmd4, &cmd5};
  return *pages[page];
}

}  // namespace kelvaro
