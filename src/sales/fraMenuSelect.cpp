// fraMenuSelect: design, the list of menus, the choice, OK, Memorize, Cancel.
#include "sales/fraMenuSelect.h"

#include <utility>

#include "core/design_table.h"
#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/chooser_records.h"
#include "sales/fraQuick.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"

namespace kelvaro {

namespace {

// Turns a press or a list pick into SaleInProgress::chosenMenu and opens the order pad on it.
// Form_Load fills the list, buttons, menuIds_ and menuNames_; the click handlers store the choice
// and mark its button; Command1_Click refuses a choice of 0, otherwise has cmdNext_Click show the
// pad and then unloads the chooser. The choice lives in the app's shared state, not in the form,
// so it outlasts the window.
constexpr Color kMenuChosen{0xC0FFFF};

}  // namespace

fraMenuSelect::fraMenuSelect() : Form("fraMenuSelect") {
  setCaption("Menu Selector");
  move(0, 0, 6600, 5400);
  const PlaceRow places[] = {
      {&Label1, 240, 180, 3000, 300, "Select Menu"},
      {&cboSelect, 240, 540, 6000, 420, ""},
      {&cmdMenu1, 240, 1140, 2940, 900, ""},
      {&cmdMenu2, 3300, 1140, 2940, 900, ""},
      {&cmdMenu3, 240, 2160, 2940, 900, ""},
      {&cmdMenu4, 3300, 2160, 2940, 900, ""},
      {&cmdMemory, 240, 3180, 5520, 540, "Memorize Selected Menu"},
      {&Check1, 5820, 3300, 300, 300, ""},
      {&Shape3, 240, 3900, 2040, 720, ""},
      {&cmdCancel, 300, 3960, 1920, 600, "Cancel"},
      {&Command1, 3300, 3840, 2940, 780, "OK"},
      {&cmdNext, 0, 0, 1200, 360, "Next"},
  };
  ApplyPlaces(places);
  for (Label* l : {&lblMenu1, &lblMenu2, &lblMenu3, &lblMenu4}) {
    l->move(0, 0, 600, 255);
    l->setVisible(false);
  }
  // The element type is spelled out because pointers to different control classes give no common
  // type to deduce.
  for (Control* hidden : std::initializer_list<Control*>{&cmdNext, &cmdCancel, &Shape3}) hidden->setVisible(false);
  Label1.setFontBold(true);
  cboSelect.setFontSize(13.5);
  cboSelect.setForeColor(Color(0x0000C0));
  for (int n = 1; n <= 4; ++n) {
    menuButton(n).setStyle(1);
    menuButton(n).setBackColor(colors::kWhite);
    menuButton(n).setFontBold(true);
    menuButton(n).setFontSize(12);
    // n is captured by value, so each button keeps its own number after the loop ends.
    menuButton(n).onClick = [this, n] { cmdMenu_Click(n); };
  }
  cmdMemory.setStyle(1);
  cmdMemory.setBackColor(Color(0xFFE0C0));
  Command1.setStyle(1);
  Command1.setBackColor(Color(0xFFFFC0));
  Command1.setFontBold(true);
  Shape3.setFillColor(Color(0x808080));
  Shape3.setFillStyle(0);
  cboSelect.onClick = [this] { cboSelect_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  cmdNext.onClick = [this] { cmdNext_Click(); };
  cmdMemory.onClick = [this] { cmdMemory_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

// n runs from 1 to 4; 0, which showChosenButton takes for "none", must not be passed here.
CommandButton& fraMenuSelect::menuButton(int n) {
  CommandButton* buttons[] = {&cmdMenu1, &cmdMenu2, &cmdMenu3, &cmdMenu4};
  return *buttons[n - 1];
}

Label& fraMenuSelect::menuLabel(int n) {
  Label* labels[] = {&lblMenu1, &lblMenu2, &lblMenu3, &lblMenu4};
  return *labels[n - 1];
}

// Every menu in the list by name; the first four on the buttons.
void fraMenuSelect::Form_Load() {
  CentreOnScreen(*this);
  app().guard("Form_Load", [&] {
    int row = 0;
    ForEachMenuRow(MainDatabase(app()), [&](const std::vector<Variant>& menu) {
      const std::string name = UCase(menu[0].toTextOrEmpty());
      cboSelect.addItem(name);
      const auto id = static_cast<std::int64_t>(Val(menu[1].toTextOrEmpty()));
      // The id is attached through newIndex, the row just added, so name and id stay paired
      // wherever the list placed the entry.
      cboSelect.setItemData(cboSelect.newIndex(), id);
      // The return ends only this row's callback: a fifth menu makes row 5 and is left off the
      // buttons, but is already in the list.
      if (++row > 4) return;
      menuButton(row).setCaption(name);
      menuNames_[row] = name;
      menuIds_[row] = id;
      menuLabel(row).setCaption(menu[1].toTextOrEmpty());
    });
  });
}

// One menu (or none): confirmed while the chooser opens.
void fraMenuSelect::Form_Activate() {
  // The exchange comes first, so the flag is set on the first activation whatever the menus are,
  // and a later one never confirms again. With no menu, menuIds_[1] is 0, so Command1_Click shows
  // its message and the chooser stays open.
  if (std::exchange(opened_, true) || !Trim(menuNames_[2]).empty()) return;
  cmdMenu_Click(1);
  Command1_Click();
}

void fraMenuSelect::showChosenButton(int n) {
  chosenButton_ = n;
  // With n = 0 no button matches, so all four turn white.
  for (int other = 1; other <= 4; ++other)
    menuButton(other).setBackColor(other == n ? kMenuChosen : colors::kWhite);
}

void fraMenuSelect::cmdMenu_Click(int n) {
  if (chosenButton_ != n) showChosenButton(n);
  app().state<SaleInProgress>().chosenMenu = menuIds_[n];
  cboSelect.setText(menuNames_[n]);
}

void fraMenuSelect::cboSelect_Click() {
  // Without a selected row there is no item data to read, and the earlier choice stands.
  if (cboSelect.listIndex() < 0) return;
  app().state<SaleInProgress>().chosenMenu = cboSelect.itemData(cboSelect.listIndex());
  // A list pick clears the button mark, even when the menu also has a button.
  showChosenButton(0);
}

void fraMenuSelect::Command1_Click() {
  if (app().state<SaleInProgress>().chosenMenu == 0) {
    app().dialogs().msgBox("No Menu Selected, Please Select Menu Then Proceed.");
    return;
  }
  cmdNext_Click();
  unload();
}

// The pad builds its tabs and items from the menu chosen when it loads; one
// already open is only brought to the front.
void fraMenuSelect::cmdNext_Click() {
  fraQuick& pad = app().forms().get<fraQuick>();
  pad.show();
  disableUnder(pad);
  // The caption uses the list's text, which is why cmdMenu_Click also writes the button's name
  // there.
  pad.setCaption(UCase(cboSelect.text()) + " MENU");
  if (LoadedSales(app())) {
    const SaleInProgress& sale = app().state<SaleInProgress>();
    pad.lblServer.setCaption(sale.server);
    pad.lblSaleType.setCaption(sale.saleType);
    pad.lblDate.setCaption(sale.date);
  }
}

void fraMenuSelect::cmdMemory_Click() {
  SaleInProgress& sale = app().state<SaleInProgress>();
  if (Check1.value() == 0) {
    Check1.setValue(1);
    // The flag is set before the sales screen's handler runs; switching off changes only the flag
    // and the box.
    sale.saleMemory = true;
    if (SalesScreen* sales = LoadedSales(app())) sales->cmdMem_Click();
  } else {
    Check1.setValue(0);
    sale.saleMemory = false;
  }
}

void fraMenuSelect::cmdCancel_Click() {
  if (SalesScreen* sales = LoadedSales(app())) sales->cmdSClear_Click();
  unload();
}

void fraMenuSelect::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

}  // namespace kelvaro
