// fraQuick's item option frame: its controls in Frame2(0) and their events.
#include "sales/fraQuick.h"

namespace kelvaro {

namespace {

constexpr Color kLightYellow{0xFFFF80};
constexpr Color kDarkBlue{0x0000C0};
constexpr Color kRed{0xFF0000};

void Graphical(CommandButton& b, Color back) {
  b.setStyle(1);
  b.setBackColor(back);
  b.setFontBold(true);
}

}  // namespace

void fraQuick::layoutOptions() {
  Label2.add(1);
  for (auto* a : {&lblComboID, &lblSubmenu, &lblCSPlateID, &lblCMenu}) a->add(0);
  Frame& box = Frame2(0);
  struct Place {
    Control* control;
    Control* container;
    int left, top, width, height;
    const char* caption;
  };
  const Place places[] = {
      {&lblCSCombi, &box, 240, 120, 7200, 480, ""},
      {&txtQnt, &box, 7680, 120, 1000, 480, "1"},
      {&Frame4, &box, 240, 720, 9480, 900, ""},
      {&cmdSmall, &Frame4, 120, 120, 1700, 660, "SML."},
      {&cmdMedium, &Frame4, 1980, 120, 1700, 660, "MED."},
      {&cmdRegular, &Frame4, 3840, 120, 1700, 660, "REG."},
      {&cmdLarge, &Frame4, 5700, 120, 1700, 660, "LRG."},
      {&cmdXlarge, &Frame4, 7560, 120, 1700, 660, "XLG."},
      {&Label2(1), &box, 240, 1860, 9480, 480, "PLEASE SELECT ITEM SIZE TO PROCEED"},
      {&Frame7, &box, 240, 1740, 9480, 720, ""},
      {&cmd1, &Frame7, 60, 60, 1800, 600, "PREP."},
      {&cmd2, &Frame7, 1920, 60, 1800, 600, "REMOVE"},
      {&cmd3, &Frame7, 3780, 60, 1800, 600, "ADD"},
      {&cmd4, &Frame7, 5640, 60, 1800, 600, "EXTRAS"},
      {&cmd5, &Frame7, 7500, 60, 1800, 600, "ITEM SELECT"},
      {&SSTab3, &box, 240, 2580, 9480, 5580, ""},
      {&cmdSMCancel, &box, 240, 8340, 2400, 780, "Cancel"},
      {&cmdOk, &box, 7320, 8340, 2400, 780, "NEXT >>"},
      {&cmdUpdateMS, &box, 2880, 8340, 2000, 780, ""},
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
  };
  for (const Place& p : places) {
    p.control->setContainer(p.container);
    p.control->move(p.left, p.top, p.width, p.height);
    p.control->set(dynamic_cast<TextBox*>(p.control) ? "Text" : "Caption", std::string(p.caption));
  }
  for (Control* hidden : std::initializer_list<Control*>{
           &Frame4, &cmdSmall, &cmdMedium, &cmdRegular, &cmdLarge, &cmdXlarge, &cmdUpdateMS, &cmdRefresh,
           &cmdClearFrame, &cmdClearAll, &lblSize, &lblComboF, &lblPlateID, &lblSID, &lblSMID, &lblSMSubmenu,
           &lblSMTax, &txtCombi, &lblComboID(0), &lblSubmenu(0), &lblCSPlateID(0), &lblCMenu(0)})
    hidden->setVisible(false);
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
  for (int page = 0; page < 7; ++page) SSTab3.setTabVisible(page, false);
  cmdChoose(0).setVisible(false);
  txtItem(0).setVisible(false);
  txtPrice(0).setVisible(false);
  txtCost(0).setVisible(false);
  for (int row = 1; row <= 32; ++row) {
    const int page = (row - 1) / 8, top = 120 + ((row - 1) % 8) * 660;
    CommandButton& square = cmdChoose(row);
    square.setContainer(&SSTab3, page);
    square.move(240, top, 540, 540);
    square.setCaption("");
    Graphical(square, colors::kWhite);
    txtItem(row).setContainer(&SSTab3, page);
    txtItem(row).move(900, top, page == 3 ? 5400 : 8340, 540);
    if (page != 3) continue;
    const int k = row - 24;
    txtPrice(k).setContainer(&SSTab3, page);
    txtPrice(k).move(6420, top, 1500, 540);
    txtCost(k).setContainer(&SSTab3, page);
    txtCost(k).move(8040, top, 1200, 540);
    txtCost(k).setVisible(false);
  }
}

void fraQuick::bindOptionEvents() {
  CommandButton* sizes[] = {&cmdSmall, &cmdMedium, &cmdRegular, &cmdLarge, &cmdXlarge};
  for (int size = 0; size < 5; ++size) sizes[size]->onClick = [this, size] { sizeClick(size); };
  CommandButton* pages[] = {&cmd1, &cmd2, &cmd3, &cmd4};
  for (int page = 0; page < 4; ++page) pages[page]->onClick = [this, page] { pageClick(page); };
  cmdChoose.onClick = [this](int i) { cmdChoose_Click(i); };
  txtItem.onGotFocus = [this](int i) { txtItem_GotFocus(i); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdSMCancel.onClick = [this] { cmdSMCancel_Click(); };
  cmdRefresh.onClick = [this] { cmdRefresh_Click(); };
  cmdClearFrame.onClick = [this] { cmdClearFrame_Click(); };
  cmdClearAll.onClick = [this] { cmdClearAll_Click(); };
}

CommandButton& fraQuick::sizeButton(int size) {
  CommandButton* sizes[] = {&cmdSmall, &cmdMedium, &cmdRegular, &cmdLarge, &cmdXlarge};
  return *sizes[size];
}

CommandButton& fraQuick::pageButton(int page) {
  CommandButton* pages[] = {&cmd1, &cmd2, &cmd3, &cmd4, &cmd5};
  return *pages[page];
}

}  // namespace kelvaro
