// fraSubmenu's design: the choice row, the header, the six page buttons over
// the six pages, the bottom strip and the hidden context; the events bound.
#include "sales/fraSubmenu.h"

#include "core/field_limits.h"
#include "core/input/pad_caller.h"

namespace kelvaro {

namespace {

constexpr Color kOkColor{0xFFFFC0};
constexpr Color kLightGreen{0xC0FFC0};
constexpr Color kLightYellow{0xFFFF80};

// Most callers take the size of 12; the narrow size and page buttons pass 8.25 and the option
// squares 9.75.
void Graphical(CommandButton& b, Color back, double size = 12) {
  b.setStyle(1);
  b.setBackColor(back);
  b.setFontBold(true);
  b.setFontSize(size);
}

}  // namespace

fraSubmenu::fraSubmenu() : Form("fraSubmenu") {
  // setUse also draws, and it runs before the layout, so the design texts set below stand on the
  // hidden labels until the next draw. Ordering is the use until the opener sets another.
  setUse(Use::Ordering);
  // 7740 by 9525 is the room inside the window; the border and title sizes are added so that the
  // controls keep that room.
  move(0, 0, 7740 + frameWidth(), 9525 + frameHeight());
  layoutControls();
  bindEvents();
}

void fraSubmenu::layoutControls() {
  // Frame2 is declared without a count, so its two elements have to be made before the table below
  // takes their addresses.
  Frame2.add(1);
  Frame2.add(2);
  struct Place {
    Control* control;
    Control* box;
    int left, top, width, height;
    const char* caption;
  };
  // Left and top count from the box, or from the form where the box is null. Some rows share a
  // place on purpose: cmdMore and cmdBack take turns at 2760, 5040. Shape4 and Shape5 reach 60
  // beyond their buttons on each side, hence 1620 by 720 around 1500 by 600.
  const Place places[] = {
      {&Label1, nullptr, 120, 330, 1860, 255, "Select Menu Item"},
      {&cboItem, nullptr, 2040, 240, 5295, 420, ""},
      // Two lines between the list and the menu item's name: one is too short for it.
      {&Label5, nullptr, 120, 690, 7500, 450,
       "Selecting submenu will replace current prep., remove , add, extras with submenus from another menu item."},
      {&Frame4, nullptr, 480, 960, 6855, 735, ""},
      {&lblMenuItem, nullptr, 480, 1140, 6855, 495, "Menu Item"},
      {&SSTab1, nullptr, 120, 2520, 7455, 6015, ""},
      {&Frame1(0), &SSTab1, 60, 60, 7335, 5100, ""},
      {&Frame3, &SSTab1, 60, 60, 7335, 5100, ""},
      {&Frame2(1), &SSTab1, 60, 60, 7335, 5100, ""},
      {&Frame2(2), &SSTab1, 60, 60, 7335, 5100, ""},
      {&cmdMixItems, &SSTab1, 60, 5280, 2700, 495, "Edit Prep Mix Items"},
      {&Label6, &Frame2(2), 5040, 60, 735, 255, "Price"},
      {&Label7, &Frame2(2), 5880, 60, 735, 255, "Cost"},
      {&Frame5, &SSTab1, 60, 60, 7335, 5880, ""},
      {&Label3, &Frame5, 120, 180, 960, 300, "Quantity"},
      {&txtMixItem, &Frame5, 1140, 120, 1000, 420, ""},
      {&Label2, &Frame5, 2400, 180, 1080, 300, "Prep Item"},
      {&lblMixItem, &Frame5, 3540, 120, 3600, 420, ""},
      {&Label4, &Frame5, 120, 60, 7080, 540,
       "* Example of mix items ; spicy, honey, hot. i.e. 10 buffalo wings has 3 Spicy, 4 honey and 3 hot flavors."},
      {&cmdCancelMix, &Frame5, 120, 5040, 1500, 600, "Cancel"},
      {&cmdMore, &Frame5, 2760, 5040, 1800, 600, "MORE   >"},
      {&cmdBack, &Frame5, 2760, 5040, 1800, 600, "<  BACK"},
      {&cmdMixNext, &Frame5, 5640, 5040, 1500, 600, "NEXT"},
      {&Shape4, &Frame5, 5580, 4980, 1620, 720, ""},
      {&Shape5, &Frame5, 60, 4980, 1620, 720, ""},
      {&lblPrepID, &Frame5, 0, 0, 600, 255, ""},
      {&cmdRefreshCombo, &SSTab1, 0, 0, 600, 255, "RefreshCombo"},
      {&Shape1, nullptr, 120, 8640, 7455, 735, ""},
      {&cmdCancel, nullptr, 600, 8760, 1335, 495, "Cancel"},
      {&cmdOk, nullptr, 5760, 8760, 1335, 495, "OK"},
      {&cmdRefresh, nullptr, 0, 0, 600, 255, "Refresh"},
      {&cmdUpdate, nullptr, 0, 0, 600, 255, "Update"},
      {&txtCombi, nullptr, 0, 0, 600, 255, "Combi"},
      {&lblPlateID, nullptr, 0, 0, 600, 255, "Plate ID"},
      {&lblPlateID2, nullptr, 0, 0, 600, 255, "PlateID2"},
      {&lblSID, nullptr, 0, 0, 600, 255, "lblSID"},
      {&lblTax, nullptr, 0, 0, 600, 255, "lblTax"},
      {&lblID, nullptr, 0, 0, 600, 255, ""},
      {&lblSubmenu, nullptr, 0, 0, 600, 255, ""},
      {&lblPrice, nullptr, 0, 0, 600, 255, ""},
  };
  for (const Place& p : places) {
    // The container comes first because the position that follows is meant within it.
    p.control->setContainer(p.box);
    p.control->move(p.left, p.top, p.width, p.height);
    // A text box holds its words in Text and not in Caption, so the control's type decides which
    // property is set by name.
    p.control->set(dynamic_cast<TextBox*>(p.control) ? "Text" : "Caption", std::string(p.caption));
  }
  Line1.setPoints(120, 1800, 7560, 1800);
  cboItem.setFontSize(12);
  lblMenuItem.setBackColor(colors::kWhite);
  lblMenuItem.setFontSize(13.5);
  lblMenuItem.setFontBold(true);
  lblMenuItem.setAlignment(2);

  // The size frame: five buttons over five options, all hidden.
  const char* buttons[] = {"SML.", "MED.", "REG.", "LRG.", "XLG."};
  const char* options[] = {"Small", "Medium", "Regular", "Large", "X - Large"};
  for (int size = 0; size < 5; ++size) {
    // Button and option are of different classes, so the pair is handled through their common base
    // to get the very same place. Steps of 1320 leave 60 between widths of 1260; the fifth ends at
    // 6660, inside the frame's 6855.
    for (Control* c : std::initializer_list<Control*>{&sizeButton(size), &sizeOption(size)}) {
      c->setContainer(&Frame4);
      c->move(120 + size * 1320, 150, 1260, 495);
      c->setVisible(false);
    }
    sizeButton(size).setCaption(buttons[size]);
    Graphical(sizeButton(size), colors::kWhite, 8.25);
    sizeOption(size).setCaption(options[size]);
  }

  // The page buttons; MIX ITEMS lies where ITEM SELECT lies.
  SSTab1.setTabs(6);
  // The tabs themselves stay hidden, because the page buttons do the switching.
  for (int page = 0; page < 6; ++page) SSTab1.setTabVisible(page, false);
  const char* pages[] = {"PREPARATION", "REMOVE", "ADD", "EXTRAS", "MIX ITEMS", "ITEM SELECT"};
  for (int page = 0; page < 6; ++page) {
    CommandButton& b = pageButton(page);
    b.move(120 + std::min(page, 4) * 1500, 1920, 1440, 495);
    b.setCaption(pages[page]);
    Graphical(b, page == 0 ? kSubmenuPageShown : colors::kWhite, 8.25);
  }
  // The table could name the tab control but not a page of it. These calls give each frame its
  // page, in the numbering that pageClick takes.
  Frame1(0).setContainer(&SSTab1, 0);
  Frame3.setContainer(&SSTab1, 1);
  Frame2(1).setContainer(&SSTab1, 2);
  Frame2(2).setContainer(&SSTab1, 3);
  cmdMixItems.setContainer(&SSTab1, 0);
  Frame5.setContainer(&SSTab1, 4);
  cmdRefreshCombo.setContainer(&SSTab1, 5);

  // The option lines, eight a page; page 0 adds ">>", page 3 price and cost.
  Control* frames[] = {&Frame1(0), &Frame3, &Frame2(1), &Frame2(2)};
  // The widths leave room for what stands to the right: on page 0 the text ends at 5415, before
  // ">>" at 5640, and on page 3 at 4935, before the price at 5040.
  const int widths[] = {4335, 5175, 5175, 3855};
  for (int row = 0; row <= 32; ++row) {
    // Rows count from 1, eight to a page: row 10 is on page 1 at top 960, row 32 on page 3 at top
    // 4560. Row 0 is a spare element, hidden at the end.
    const int page = row == 0 ? 0 : (row - 1) / 8;
    const int top = row == 0 ? 0 : 360 + 600 * ((row - 1) % 8);
    cmdChoose(row).setContainer(frames[page]);
    cmdChoose(row).move(240, top, 615, 375);
    cmdChoose(row).setCaption("");
    Graphical(cmdChoose(row), colors::kWhite, 9.75);
    txtItem(row).setContainer(frames[page]);
    txtItem(row).move(1080, top, widths[page], 375);
    txtItem(row).setFontBold(true);
    txtItem(row).setFontSize(9.75);
  }
  for (int k = 0; k <= 8; ++k) {
    // The same tops as the option rows, so cmdPrep(k) stands beside txtItem(k), and txtPrice(k)
    // and txtCost(k) beside txtItem(24 + k). A change of the row step has to be made in both
    // places.
    const int top = k == 0 ? 0 : 360 + 600 * (k - 1);
    cmdPrep(k).setContainer(&Frame1(0));
    cmdPrep(k).move(5640, top, 855, 375);
    cmdPrep(k).setCaption(k == 0 ? "Command1" : ">>");
    Graphical(cmdPrep(k), colors::kWhite);
    for (TextBox* box : {&txtPrice(k), &txtCost(k)}) {
      box->setContainer(&Frame2(2));
      // The pointer tells which of the pair it is: prices go under the Price heading at 5040,
      // costs under Cost at 5880.
      box->move(box == &txtPrice(k) ? 5040 : 5880, top, 735, 375);
      box->setFontBold(true);
      box->setFontSize(9.75);
    }
  }
  // The mix items: two columns of six, item i + 12 in the place of item i.
  for (int i = 0; i <= 24; ++i) {
    // Item 20 gets place 7, the second of the right column: left 3720, top 1410. Item 8 gets the
    // same place.
    const int place = i == 0 ? 0 : (i - 1) % 12;
    const int left = 120 + (place / 6) * 3600, top = i == 0 ? 0 : 720 + (place % 6) * 690;
    cmdMix(i).setContainer(&Frame5);
    cmdMix(i).move(left, top, 3420, 600);
    cmdMix(i).setCaption(i == 0 ? "Command1" : "");
    Graphical(cmdMix(i), colors::kWhite);
    // Only the first twelve start visible, since the other twelve lie exactly over them; MORE and
    // BACK change the halves.
    cmdMix(i).setVisible(i >= 1 && i <= 12);
    txtMix(i).setContainer(&Frame5);
    txtMix(i).move(left, top, 3420, 600);
    txtMix(i).setFontBold(true);
    txtMix(i).setFontSize(12);
    // Each box covers the button of its number, so one of the two has to be hidden.
    txtMix(i).setVisible(false);
  }
  // The options of a combination part: two columns of six.
  for (int k = 0; k < 12; ++k) {
    CommandButton& b = cmdCSSelect(k);
    b.setContainer(&SSTab1, 5);
    b.move(180 + (k / 6) * 3600, 180 + (k % 6) * 780, 3420, 690);
    b.setCaption("");
    Graphical(b, colors::kWhite);
  }
  for (CommandButton* b : {&cmdMore, &cmdBack, &cmdMixItems}) Graphical(*b, kLightGreen);
  Graphical(cmdMixNext, kLightYellow);
  Graphical(cmdCancelMix, colors::kWhite);
  Graphical(cmdCancel, colors::kWhite);
  Graphical(cmdOk, kOkColor);
  txtMixItem.setAlignment(2);
  lblMixItem.setBackColor(colors::kWhite);
  lblMixItem.setBorderStyle(1);
  Shape1.setShape(0);
  // The state in which the window starts. cmd5 has to be hidden because cmd6 has its place, and
  // the elements numbered 0 are used for no row.
  for (Control* hidden : std::initializer_list<Control*>{
           &Label1, &cboItem, &Label5, &Frame4, &cmd5, &cmdMixItems, &Label7, &Label4, &cmdBack, &lblPrepID,
           &cmdRefreshCombo, &cmdRefresh, &cmdUpdate, &txtCombi, &lblPlateID, &lblPlateID2, &lblSID, &lblTax, &lblID,
           &lblSubmenu, &lblPrice, &txtItem(0), &txtPrice(0), &cmdChoose(0), &cmdPrep(0), &txtCost(0)})
    hidden->setVisible(false);
  // The cost boxes go with their heading, Label7, which is hidden above; showing the costs takes
  // both.
  for (int k = 1; k <= 8; ++k) txtCost(k).setVisible(false);
  // The option rows take their limits with the pages; the prices are amounts.
  for (int i = 1; i <= 24; ++i) LimitBoxesToFields({{txtMix(i), "tblSubmenu", ("Mix" + std::to_string(i)).c_str()}});
}

// size must be 0 to 4, from small to extra large, the order of the captions in layoutControls. The
// -1 that stands for no size in the state may not be passed.
CommandButton& fraSubmenu::sizeButton(int size) {
  CommandButton* buttons[] = {&cmdSmall, &cmdMedium, &cmdRegular, &cmdLarge, &cmdXlarge};
  return *buttons[size];
}

// The same order as sizeButton, so that one number names both the button and the option beneath
// it.
OptionButton& fraSubmenu::sizeOption(int size) {
  OptionButton* options[] = {&optSmall, &optMedium, &optRegular, &optLarge, &optXlarge};
  return *options[size];
}

// page must be 0 to 5, and cmd1 is page 0: the button's number is one more than the page's.
CommandButton& fraSubmenu::pageButton(int page) {
  CommandButton* buttons[] = {&cmd1, &cmd2, &cmd3, &cmd4, &cmd5, &cmd6};
  return *buttons[page];
}

void fraSubmenu::bindEvents() {
  // page is captured by value, since the loop variable is gone by the time of a click.
  for (int page = 0; page < 6; ++page) pageButton(page).onClick = [this, page] { pageClick(page); };
  cmdRefresh.onClick = [this] { cmdRefresh_Click(); };
  for (int size = 0; size < 5; ++size) {
    sizeButton(size).onClick = [this, size] { sizeButtonClick(size); };
    sizeOption(size).onClick = [this, size] { sizeOptionClick(size); };
  }
  cboItem.onClick = [this] { cboItem_Click(); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdUpdate.onClick = [this] { cmdUpdate_Click(); };
  cmdRefreshCombo.onClick = [this] { cmdRefreshCombo_Click(); };
  // A control array has one handler for all its elements and passes it the index of the one
  // clicked.
  cmdCSSelect.onClick = [this](int i) { cmdCSSelect_Click(i); };
  cmdChoose.onClick = [this](int i) { cmdChoose_Click(i); };
  cmdPrep.onClick = [this](int i) { cmdPrep_Click(i); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  cmdMore.onClick = [this] { showMixHalf(true); };
  cmdBack.onClick = [this] { showMixHalf(false); };
  cmdMix.onClick = [this](int i) { cmdMix_Click(i); };
  cmdMixNext.onClick = [this] { cmdMixNext_Click(); };
  cmdCancelMix.onClick = [this] { cmdCancelMix_Click(); };
  // cmd5, the button of page 4, starts hidden, so this one on the preparation page leads there
  // too.
  cmdMixItems.onClick = [this] { pageClick(4); };
  // The pads open for the boxes only while ordering.
  txtItem.onClick = [this](int i) {
    // The use is asked at each click and not here at binding, because the opener sets it after the
    // constructor has run.
    if (!editing()) OpenPad(txtItem(i), Pad::TextKeyboard);
  };
  txtPrice.onClick = [this](int i) {
    if (!editing()) OpenPad(txtPrice(i), Pad::NumberPad);
  };
  // The quantity of a mix item is typed by pad in either use, so this one has no test.
  txtMixItem.onClick = [this] { OpenPad(txtMixItem, Pad::NumberPad); };
}

}  // namespace kelvaro
