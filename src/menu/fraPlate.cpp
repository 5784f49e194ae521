// fraPlate: the window's design (the list, the three tabs, the hidden state
// holders, the menus) and its events.
#include "menu/fraPlate.h"

#include <algorithm>

#include "core/field_limits.h"
#include "core/input/type_ahead.h"
#include "core/place_controls.h"

namespace kelvaro {
namespace {

constexpr Color kLinkBlue = Color::fromRgb(0, 0, 255);
// A target a finger taps: 42 px tall, 40 px and more where the window is
// drawn smaller on the 800 x 600 screen.
constexpr int kTapHeight = 630;
// The pages' controls start this much further down, below the tab headers
// of that height.
constexpr int kBelowTabs = kTapHeight - kTabPageTop + 60;

}  // namespace

fraPlate::fraPlate() : Form("fraPlate") {
  setCaption("Menu Item Editor");
  move(0, 0, 13260, 8820);
  layoutList();
  layoutSummary();
  layoutDetails();
  layoutPicture();
  layoutHidden();
  layoutMenus();
  bindEvents();
  // The description is long text; the line's quantity and cost are numbers.
  LimitBoxesToFields({{txtPlateName, "tblplates", "Plate"},
                      {txtCreator, "tblplates", "Creator"},
                      {cboCategory, "tblplates", "Category"},
                      {quick(), "tblplates", "Quick"},
                      {Combo2, "tblplateitems", "Unit"},
                      {Combo3, "tblplateitems", "Item"}});
}

Label& fraPlate::caption(Control* container, int page, const char* text, int left, int top, int width,
                         int height) {
  Label& label = lblCaption.add(lblCaption.count());
  label.setCaption(text);
  label.setWordWrap(true);
  PlaceControls(container, page, {{&label, left, top, width, height}});
  return label;
}

void fraPlate::layoutList() {
  caption(nullptr, 0, "Menu", 120, 120, 3240);
  caption(nullptr, 0, "Menu Tab", 120, 1050, 3240);
  // The two filters a finger's 40 px tall (630 twips: also where the window
  // is drawn smaller on an 800 x 600 screen), the list shorter for them.
  PlaceControls(nullptr, 0,
        {{&cboMenuSelect, 120, 360, 3240, kTapHeight}, {&cboMenuTab, 120, 1290, 3240, kTapHeight},
         {&lstPlate, 120, 2010, 3240, 3570}, {&Label10, 120, 5640, 3240, 255},
         {&cmdNew, 120, 5985, 1560, 630}, {&cmdSave, 1800, 5985, 1560, 630}});
  cboMenuTab.setText("All Menu Tabs");
  lstPlate.setSorted(true);
  lstPlate.setMultiSelect(2);
  PBar1.move(120, 5640, 3240, 255);  // over the count while several plates go
  PBar1.setVisible(false);
  cmdNew.setCaption("New Item");
  showSaveMode(EditMode::Update);
  // Picture buttons: their faces show the words of their icons. Three and
  // two in a row, each wide enough for its words and a finger on the
  // 800 x 600 screen too, tall enough for one under the menu bar there.
  const std::pair<CommandButton*, const char*> pictured[] = {
      {&cmdViewAll, "View All"}, {&cmdCancel, "Cancel"}, {&cmdDelete, "Delete"}, {&cmdPrint, "Print"},
      {&cmdExit, "Exit"}};
  int place = 0;
  for (const auto& [button, words] : pictured) {
    button->setStyle(1);
    button->setCaption(words);
    button->move(120 + 1110 * (place % 3), 6660 + 660 * (place / 3), 1020, 630);
    ++place;
  }
  SSTab1.setTabs(3);
  SSTab1.setTabCaption(0, "Summary");
  SSTab1.setTabCaption(1, "Item Details");
  SSTab1.setTabCaption(2, "Picture");
  SSTab1.move(3480, 120, 9540, 7680);
  // Its headers a finger's height; the pages' controls start below them.
  SSTab1.setTabHeight(kTapHeight);
}

void fraPlate::layoutSummary() {
  // The name a first day types and the menu it picks are a finger's height,
  // their titles centred on them.
  constexpr int kTapTitle = (kTapHeight - 285) / 2;
  const std::pair<const char*, int> captions[] = {{"Menu Name", 120 + kTapTitle},
                                                  {"Actual Name", 810},
                                                  {"Menu", 1155 + kTapTitle},
                                                  {"Menu Tab (Category)", 1845},
                                                  {"Category", 2220}};
  // The titles reach from near the page's edge to the boxes: the longest
  // needs that room with the fonts grown by a scaled screen.
  for (const auto& [text, top] : captions) caption(&SSTab1, 0, text, 60, kBelowTabs + top, 1620);
  caption(&SSTab1, 0, "Description / Table Talk", 60, kBelowTabs + 2595, 1620, 480);
  caption(&SSTab1, 0, "Items", 60, kBelowTabs + 3255, 1620);
  PlaceControls(&SSTab1, 0,
        {{&txtPlateName, 1680, kBelowTabs + 120, 2520, kTapHeight}, {&txtCreator, 1680, kBelowTabs + 810, 2520, 285},
         {&cboSelect, 1680, kBelowTabs + 1155, 2520, kTapHeight}, {&quick(), 1680, kBelowTabs + 1845, 2520, 315},
         {&cboCategory, 1680, kBelowTabs + 2220, 2520, 315}, {&txtDesc, 1680, kBelowTabs + 2595, 2520, 600},
         {&chkTax, 4320, kBelowTabs + 120, 4560, 285}, {&Check5, 4320, kBelowTabs + 480, 5040, 480},
         {&Check6, 4320, kBelowTabs + 1020, 4560, 285}, {&Check2, 4320, kBelowTabs + 1380, 4560, 285},
         {&cmdSubmenu, 4320, kBelowTabs + 1740, 1560, kTapHeight}, {&Label13, 4320, kBelowTabs + 2460, 3240, 285},
         {&flxg2, 120, kBelowTabs + 3495, 5295, 3000}});
  txtDesc.setMultiLine(true);
  for (Grid* grid : {&flxg, &flxg2}) grid->setFixedCols(0);
  for (const char* category : {"Appetizer", "Starter", "Entree", "Dessert", "Cocktail", "Snack", "Sandwich",
                               "Dinner", "Banquet", "A La Carte", "Buffet"})
    cboCategory.addItem(category);
  chkTax.setCaption("TAXABLE ITEM");
  Check5.setCaption("Combination Menu Item; Individual menu items will be displayed.");
  Check6.setCaption("Pizza");
  Check2.setCaption("Picture Available");
  cmdSubmenu.setCaption("Edit Submenu");
  Label13.setCaption("Find Menu Item");
  Label13.setToolTipText("Click here to open plate filter tool.");
  Label13.setForeColor(kLinkBlue);
  const std::pair<const char*, Label*> costs[] = {{"Total Cost:", &lblViewCost},
                                                  {"Reg. Sale Price:", &lblViewPrice},
                                                  {"Cost (%):", &lblCostP},
                                                  {"Waste (%):", &lblWaste},
                                                  {"Total Cost + Waste (%):", &lblCostPW}};
  int top = kBelowTabs + 3180;
  for (const auto& [text, value] : costs) {
    caption(&SSTab1, 0, text, 5640, top, 1680, 420);
    PlaceControls(&SSTab1, 0, {{value, 7440, top, 1200, 285}});
    value->setBorderStyle(1);
    value->setBackColor(colors::kWhite);
    top += 540;
  }
  lblViewCost.setCaption("tc0");
  lblViewPrice.setCaption("0");
  lblCostP.setCaption("c0");
  lblCostPW.setCaption("tcw0");
}

void fraPlate::layoutDetails() {
  const std::pair<const char*, int> captions[] = {{"Quantity", 120}, {"Unit", 1080}, {"Item", 2280}, {"Cost", 5160}};
  for (const auto& [text, left] : captions) caption(&SSTab1, 1, text, left, kBelowTabs + 120, 900);
  // The line's Add, Cancel and Delete and Edit Submenu a finger's height;
  // the totals beside the line buttons to make the room.
  PlaceControls(&SSTab1, 1,
        {{&txtQuantity, 120, kBelowTabs + 360, 900, 285}, {&Combo2, 1080, kBelowTabs + 360, 1140, 315},
         {&Combo3, 2280, kBelowTabs + 360, 2820, 315}, {&txtCost, 5160, kBelowTabs + 360, 900, 285},
         {&Check1, 6180, kBelowTabs + 360, 1740, 285}, {&cmdAdd, 120, kBelowTabs + 780, 1200, kTapHeight},
         {&cmdCancelI, 1440, kBelowTabs + 780, 1200, kTapHeight},
         {&cmdDeleteI, 2760, kBelowTabs + 780, 1200, kTapHeight}, {&flxg, 120, kBelowTabs + 1530, 5535, 2880},
         {&Check3, 5760, kBelowTabs + 1710, 3000, 285}, {&Check4, 5760, kBelowTabs + 2100, 3000, 285},
         {&cmdSubmenu2, 5760, kBelowTabs + 2490, 1560, kTapHeight}, {&Frame2, 120, kBelowTabs + 4530, 5535, 1140},
         {&Frame1, 5760, kBelowTabs + 3240, 2880, 3240}});
  caption(&SSTab1, 1, "Total Cost: ", 5760, kBelowTabs + 780, 1560);
  caption(&SSTab1, 1, "Regular Sale Price:", 5760, kBelowTabs + 1140, 1560, 420);
  // The two figures end where the value box of the money edits below ends,
  // inside that frame's edge.
  PlaceControls(&SSTab1, 1,
                {{&lblCost, 7440, kBelowTabs + 780, 1080, 285}, {&lblPrice, 7440, kBelowTabs + 1140, 1080, 285}});
  for (Label* value : {&lblCost, &lblPrice}) {
    value->setBorderStyle(1);
    value->setBackColor(colors::kWhite);
    value->setCaption("0");
  }
  Check1.setCaption("Attached Cost");
  showLineMode(EditMode::Add);
  cmdCancelI.setCaption("Cancel");
  cmdDeleteI.setCaption("Delete");
  Check3.setCaption("Include Portion Size Pricing");
  Check4.setCaption("Dispay Combo Meal Options");
  cmdSubmenu2.setCaption("Edit Submenu");

  const char* sizes[] = {"Sml", "Med", "Reg", "Lrg", "Xlg"};
  for (int i = 0; i < 5; ++i) {
    caption(&Frame2, 0, sizes[i], 840 + i * 930, 120, 870);
    PlaceControls(&Frame2, 0, {{portionPrices()[static_cast<std::size_t>(i)], 840 + i * 930, 360, 870, 285},
                       {portionCosts()[static_cast<std::size_t>(i)], 840 + i * 930, 720, 870, 285}});
  }
  caption(&Frame2, 0, "Price", 120, 360, 660);
  caption(&Frame2, 0, "Cost", 120, 720, 660);

  // The money edits and the box a first day types the price into are a
  // finger's 40 px tall, also under the menu bar on the 800 x 600 screen.
  PlaceControls(&Frame1, 0,
        {{&Option1, 120, 240, 900, 255}, {&Option2, 120, 540, 900, 255}, {&Option3, 120, 840, 900, 255},
         {&txtValue, 1200, 240, 1560, kTapHeight}, {&cmdPrice, 120, 1140, 2640, kTapHeight},
         {&cmdCost, 120, 1800, 2640, kTapHeight}, {&cmdWaste, 120, 2460, 2640, kTapHeight}});
  Option1.setCaption("Cost");
  Option2.setCaption("Sale");
  Option3.setCaption("Waste");
  cmdPrice.setCaption("Edit Price");
  cmdCost.setCaption("Edit Cost %");
  cmdWaste.setCaption("Edit Waste %");
}

void fraPlate::layoutPicture() {
  PlaceControls(&SSTab1, 2,
        {{&Label19, 120, kBelowTabs + 120, 3000, 285}, {&Picture1, 120, kBelowTabs + 480, 5415, 4215},
         {&cmdAddP, 5760, kBelowTabs + 480, 1920, 375}, {&cmdDeleteP, 5760, kBelowTabs + 960, 1920, 375},
         {&cmdPrintpic, 5760, kBelowTabs + 1440, 1920, 375}});
  Label19.setCaption("Plate Picture");
  Picture1.setBackColor(colors::kWhite);
  cmdAddP.setCaption("Add Picture");
  cmdDeleteP.setCaption("Delete");
  cmdPrintpic.setCaption("Print Cover Picture");
}

void fraPlate::layoutHidden() {
  const std::pair<Label*, const char*> labels[] = {
      {&lblNew, "No"}, {&lblDup, "Duplicate"}};
  for (const auto& [label, text] : labels) label->setCaption(text);
  showMenuId("MenuID");  // the design caption, until a plate or a menu is chosen
  const std::pair<TextBox*, const char*> boxes[] = {{&Text1, "Text1"}, {&Text2, "Text2"}, {&Text3, "0"}, {&Text4, ""}};
  for (const auto& [box, text] : boxes) box->setText(text);
  const std::pair<CommandButton*, const char*> routines[] = {
      {&cmdMTFill, "Menu Tab Fill"}, {&cmdLoadPic, "Load Picture"}, {&cmdEditPrice, "Price"}};
  for (const auto& [button, text] : routines) button->setCaption(text);
  for (Control* c : std::initializer_list<Control*>{&lblNew, &lblMenuID, &lblDup, &Text1, &Text2, &Text3, &Text4,
                                                    &cmdMTFill, &cmdLoadPic, &cmdEditPrice}) {
    c->move(120, 7860, 600, 285);
    c->setVisible(false);
  }
  // The tab order of the fields; the other controls follow.
  Control* order[] = {&txtPlateName, &quick(), &Check2, &txtCreator, &cboCategory, &txtDesc, &txtQuantity, &Combo2,
                      &Check1,       &Combo3,  &txtCost, &cmdAdd,    &cmdSave,     &lstPlate};
  int index = 0;
  for (Control* c : order) c->setTabIndex(index++);
  for (Control* c : controls())
    if (std::find(std::begin(order), std::end(order), c) == std::end(order)) c->setTabIndex(index++);
}

void fraPlate::layoutMenus() {
  struct Item {
    Menu* item;
    Menu* parent;
    const char* caption;
  };
  const Item items[] = {
      {&mnuFile, nullptr, "File"},
      {&mnuImport, &mnuFile, "Import"},
      {&mnuSearch, &mnuFile, "Filter"},
      {&mnuPizza, &mnuFile, "Edit Pizza Toppings"},
      {&mnuTabs, &mnuFile, "Edit Menus And Menu Tabs"},
      {&mnuCombo, &mnuFile, "Edit Combo Meal Options"},
      {&mnuDups, &mnuFile, "View Duplicates (with extension '- New')"},
      {&mnuSep, &mnuFile, "-"},
      {&mnuExit, &mnuFile, "Exit"},
      {&mnuRefresh, &mnuFile, "Filter Enabled"},
      {&mnuExport, &mnuFile, "Export"},
      {&mnuPFile, nullptr, "File"},
      {&mnuCopy, &mnuPFile, "Duplicate"},
      {&mnuPDelete, &mnuPFile, "Delete"},
      {&mnuPExport, &mnuPFile, "Export"},
      {&mnuPPrint, &mnuPFile, "Print"},
  };
  for (const Item& i : items) {
    i.item->setCaption(i.caption);
    if (i.parent) i.item->setContainer(i.parent);
  }
  // The editor exports nothing; the filter mark is state only; the list's pop-up menu is not on the bar.
  for (Menu* hidden : {&mnuRefresh, &mnuExport, &mnuPExport, &mnuPFile}) hidden->setVisible(false);
}

void fraPlate::bindEvents() {
  lstPlate.onClick = [this] { lstPlate_Click(); };
  lstPlate.onDblClick = [this] { lstPlate_DblClick(); };
  cmdViewAll.onClick = [this] { cmdViewAll_Click(); };
  cmdExit.onClick = [this] { cmdExit_Click(); };
  mnuExit.onClick = [this] { mnuExit_Click(); };
  SSTab1.onTabClick = [this](int) { SSTab1_Click(); };
  cmdNew.onClick = [this] { cmdNew_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  cmdSave.onClick = [this] { cmdSave_Click(); };
  cmdAdd.onClick = [this] { cmdAdd_Click(); };
  flxg.onClick = [this] { flxg_Click(); };
  flxg2.onDblClick = [this] { flxg2_DblClick(); };
  cmdCancelI.onClick = [this] { cmdCancelI_Click(); };
  cmdDeleteI.onClick = [this] { cmdDeleteI_Click(); };
  Combo2.onClick = [this] { Combo2_Click(); };
  Combo3.onClick = [this] { Combo3_Click(); };
  Combo3.onChange = [this] { Combo3_Change(); };
  cboSelect.onClick = [this] { cboSelect_Click(); };
  quick().onClick = [this] { cboQuick_Click(); };
  cboMenuSelect.onClick = [this] { cboMenuSelect_Click(); };
  cboMenuTab.onClick = [this] { cboMenuTab_Click(); };
  cmdMTFill.onClick = [this] { cmdMTFill_Click(); };
  Check4.onClick = [this] { Check4_Click(); };
  Check6.onClick = [this] { Check6_Click(); };
  cmdCost.onClick = [this] { cmdCost_Click(); };
  cmdPrice.onClick = [this] { cmdPrice_Click(); };
  cmdWaste.onClick = [this] { cmdWaste_Click(); };
  Option1.onClick = [this] { Option1_Click(); };
  Option2.onClick = [this] { Option2_Click(); };
  Option3.onClick = [this] { Option3_Click(); };
  cmdEditPrice.onClick = [this] { cmdEditPrice_Click(); };
  cmdDelete.onClick = [this] { cmdDelete_Click(); };
  mnuPDelete.onClick = [this] { mnuPDelete_Click(); };
  cmdAddP.onClick = [this] { cmdAddP_Click(); };
  cmdDeleteP.onClick = [this] { cmdDeleteP_Click(); };
  cmdLoadPic.onClick = [this] { cmdLoadPic_Click(); };
  cmdSubmenu.onClick = [this] { cmdSubmenu_Click(); };
  cmdSubmenu2.onClick = [this] { cmdSubmenu2_Click(); };
  flxg.onDblClick = [this] { flxg_DblClick(); };
  lstPlate.onMouseDown = [this](int button, int, int, int) { lstPlate_MouseDown(button); };
  Label13.onClick = [this] { Label13_Click(); };
  mnuSearch.onClick = [this] { mnuSearch_Click(); };
  mnuImport.onClick = [this] { mnuImport_Click(); };
  mnuExport.onClick = [this] { mnuExport_Click(); };
  mnuPExport.onClick = [this] { mnuPExport_Click(); };
  mnuCopy.onClick = [this] { mnuCopy_Click(); };
  mnuDups.onClick = [this] { mnuDups_Click(); };
  mnuPizza.onClick = [this] { mnuPizza_Click(); };
  mnuTabs.onClick = [this] { mnuTabs_Click(); };
  mnuCombo.onClick = [this] { mnuCombo_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  mnuPPrint.onClick = [this] { mnuPPrint_Click(); };
  cmdPrintpic.onClick = [this] { cmdPrintpic_Click(); };
  // The pickers complete what is typed from their own entries.
  for (ComboBox* picker : {&Combo2, &Combo3})
    picker->onKeyPress = [picker](int& keyAscii) {
      autocomplete(*picker, keyAscii);
      keyAscii = 0;
    };
  // Enter moves on (Tab) in these fields; in the line's cost it adds the line.
  for (Control* c : std::initializer_list<Control*>{&txtCreator, &txtQuantity, &Combo2, &Combo3, &quick(),
                                                    &cboCategory, &Check1, &Check2})
    c->onKeyUp = [this](int& keyCode, int) { moveOnWithEnter(keyCode); };
  txtCost.onKeyUp = [this](int& keyCode, int) {
    if (keyCode == keys::kReturn) cmdAdd_Click();
  };
}

}  // namespace kelvaro
