// fraMenuName: the tab captions window.
#include "menu/fraMenuName.h"

#include <string>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/settings.h"
#include "menu/fraPlate.h"
#include "menu/plate_line_records.h"
#include "menu/structure_records.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

constexpr Color kDarkBlue = Color::fromRgb(0, 0, 128);
constexpr const char* kEditMenu = "...Edit Menu";

std::string* TabSetting(CoreSettings& s, int k) {
  std::string* tabs[] = {&s.strMenuTab1,  &s.strMenuTab2,  &s.strMenuTab3,  &s.strMenuTab4,
                         &s.strMenuTab5,  &s.strMenuTab6,  &s.strMenuTab7,  &s.strMenuTab8,
                         &s.strMenuTab9,  &s.strMenuTab10, &s.strMenuTab11, &s.strMenuTab12,
                         &s.strMenuTab13, &s.strMenuTab14, &s.strMenuTab15, &s.strMenuTab16};
  return tabs[k];
}

}  // namespace

fraMenuName::fraMenuName() : Form("fraMenuName") {
  setCaption("Menu Tab Edit");
  move(0, 0, 8685 + 120, 7185 + 510);
  Label9.setCaption("SELECT MENU");
  Label9.setForeColor(kDarkBlue);
  Label9.move(1920, 150, 1695, 255);
  cboSelect.move(3720, 120, 3375, 315);
  for (int i = 0; i < 2; ++i) {
    Label8(i).setCaption("Menu Name");
    Label8(i).move(i == 0 ? 1560 : 5760, 720, 2535, 255);
  }
  Label& heading = Label1.add(1);
  heading.setCaption("Menu Tab");
  heading.move(4560, 720, 1095, 255);
  // Tab k + 1 by its number label: Label2(0) "1" ... Label7(3) "16".
  const std::pair<ControlArray<Label>*, int> numbers[] = {
      {&Label2, 0}, {&Label3, 0}, {&Label4, 0}, {&Label5, 0}, {&Label6, 0}, {&Label7, 0}, {&Label7, 1}, {&Label7, 2},
      {&Label2, 1}, {&Label3, 1}, {&Label4, 1}, {&Label5, 1}, {&Label6, 1}, {&Label7, 5}, {&Label7, 4}, {&Label7, 3}};
  // The tab names a first day types are a finger's 40 px tall, their numbers
  // centred beside them.
  for (int k = 0; k < 16; ++k) {
    const int top = 1080 + 660 * (k % 8);
    const bool right = k >= 8;
    Label& number = (*numbers[k].first)(numbers[k].second);
    number.setCaption(std::to_string(k + 1));
    number.move(right ? 4920 : 720, top + 172, 600, 255);
    txtMenuName(k).move(right ? 5760 : 1560, top, 2535, 600);
    txtMenuName(k).setTabIndex(k);
    const std::string field = "Menu" + std::to_string(k + 1);
    LimitBoxesToFields({{txtMenuName(k), "tblMenuTab", field.c_str()}});
  }
  for (Control* c : {static_cast<Control*>(&Label9), static_cast<Control*>(&cboSelect)}) c->setFontBold(true);
  Label8.forEach([](Label& l, int) { l.setFontBold(true); });
  heading.setFontBold(true);
  for (auto* numbersArray : {&Label2, &Label3, &Label4, &Label5, &Label6, &Label7})
    numbersArray->forEach([](Label& l, int) { l.setFontBold(true); });
  // Picture buttons: their faces show the words of their icons.
  const std::pair<CommandButton*, const char*> buttons[] = {{&cmdCancel, "Cancel"}, {&cmdSave, "Save"}};
  for (const auto& [button, words] : buttons) {
    button->setStyle(1);
    button->setCaption(words);
  }
  cmdSave.setBackColor(colors::kLightYellow);
  // Each a finger's height at 800 x 600 too.
  cmdCancel.move(720, 6420, 1335, 660);
  cmdSave.move(3600, 6420, 1335, 660);
  cmdOk.move(7080, 6420, 1215, 660);
  cmdOk.setCaption("OK");
  cmdOk.setStyle(1);
  cmdOk.setBackColor(colors::kWhite);
  cmdOk.setFontBold(true);
  cmdOk.setFontSize(12);
  int tab = 16;
  for (Control* c : {static_cast<Control*>(&cmdSave), static_cast<Control*>(&cmdOk),
                     static_cast<Control*>(&cmdCancel), static_cast<Control*>(&cboSelect)})
    c->setTabIndex(tab++);
  lblMenuID.setCaption("MenuID");
  lblType.setCaption("Type");
  for (Label* hidden : {&lblMenuID, &lblType}) {
    hidden->move(120, 7050, 600, 135);
    hidden->setVisible(false);
  }

  cboSelect.onClick = [this] { cboSelect_Click(); };
  cmdSave.onClick = [this] { cmdSave_Click(); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

// Read whole before the picker is touched: a failed reading keeps what it
// offered (at the first, "...Edit Menu" alone).
void fraMenuName::fillPicker() {
  std::vector<Entry> menus;
  const bool read = app().guard("Form_Load", [&] { menus = menu_lists::Menus(MainDatabase(app())); });
  if (!read && cboSelect.listCount() > 0) return;
  cboSelect.clear();
  for (const Entry& menu : menus) {
    cboSelect.addItem(menu.text);
    cboSelect.setItemData(cboSelect.newIndex(), menu.data);
  }
  cboSelect.addItem(kEditMenu);
}

void fraMenuName::Form_Load() {
  app().notices().subscribe(*this, "tblQMenu", [this] { RefillAfterMenus(); });
  CentreOnScreen(*this);
  fillPicker();
  // With no menu the first entry is "...Edit Menu": the menus window opens.
  cboSelect.setListIndex(0);
  if (enabled()) txtMenuName(0).setFocus();
}

void fraMenuName::showChoice(std::int64_t menuId, Row row) {
  menuId_ = menuId;
  row_ = row;
  lblMenuID.setCaption(row == Row::None ? "" : std::to_string(menuId));
  lblType.setCaption(row == Row::Edit ? "Edit" : row == Row::New ? "New" : "");
}

void fraMenuName::clearChoice() {
  shown_.reset();
  showChoice(0, Row::None);
}

void fraMenuName::showCaptions(std::int64_t menuId) {
  shown_ = menus::Captions(MainDatabase(app()), menuId);
  for (int k = 0; k < 16; ++k) txtMenuName(k).setText(shown_ ? shown_->row.captions[k] : "");
  showChoice(menuId, shown_ ? Row::Edit : Row::New);
}

bool fraMenuName::settleFirst(const char* source, const char* pressAgain) {
  App& a = app();
  if (!lostAdd_.unsettled()) return true;
  return a.guard(source, [&] {
    Database& db = MainDatabase(a);
    if (!lostAdd_.settle(db, pressAgain)) return;
    shown_ = menus::Captions(db, menuId_);
    showChoice(menuId_, shown_ ? Row::Edit : Row::New);
  });
}

void fraMenuName::cboSelect_Click() {
  App& a = app();
  if (repicking_) return;
  // Another menu picked while the server can't tell of the last add: the
  // menu shown stays picked.
  if (!settleFirst("cboSelect_Click", "Pick it again once it answers.")) {
    repicking_ = true;
    for (int i = 0; i < cboSelect.listCount(); ++i)
      if (cboSelect.list(i) != kEditMenu && cboSelect.itemData(i) == menuId_) cboSelect.setListIndex(i);
    repicking_ = false;
    return;
  }
  if (cboSelect.text() == kEditMenu) {
    cboSelect.setText("");
    clearChoice();
    if (Form* menus = a.forms().get("fraQMenu")) {
      menus->show();
      disableUnder(*menus);
    }
    return;
  }
  a.guard("cboSelect_Click", [&] {
    const int picked = cboSelect.listIndex();
    const std::int64_t menuId = picked >= 0 ? cboSelect.itemData(picked) : 0;
    showChoice(menuId, row_);
    showCaptions(menuId);
  });
}

void fraMenuName::RefillAfterMenus() {
  fillPicker();
  if (cboSelect.listCount() > 1) {
    cboSelect.setListIndex(0);
  } else {
    cboSelect.setText("");
    clearChoice();
    for (int k = 0; k < 16; ++k) txtMenuName(k).setText("");
  }
}

void fraMenuName::cmdSave_Click() {
  App& a = app();
  // The add before, found stored, is the row this save then rests on.
  if (!settleFirst("cmdSave_Click", "Press Save again once it answers.")) return;
  if (Trim(txtMenuName(0).text()).empty()) {
    a.dialogs().msgBox("Menu MUST contain labelled tabs, please name atleast one menu tab to save menu.");
    return;
  }
  // No menu chosen: there is no row to write.
  if (row_ == Row::None) return;
  menus::TabCaptions captions;
  for (int k = 0; k < 16; ++k) captions[k] = UCase(txtMenuName(k).text());
  // Written while the row stands as shown (or while the menu still has
  // none); else nothing, the box, and the row shown as it stands.
  WriteOutcome outcome = WriteOutcome::Stored;
  const bool saved = a.guard("cmdSave_Click", [&] {
    outcome = menus::SaveCaptions(MainDatabase(a), menuId_, shown_, captions, &lostAdd_);
  });
  if (!saved) return;
  // Not known: nothing shown as stored, the key kept for the next press.
  if (outcome == WriteOutcome::NotKnown) return a.reportNotKnown(lostAdd_);
  if (outcome == WriteOutcome::ChangedElsewhere) {
    a.dialogs().msgBox("This menu's tabs were changed at another terminal while they were shown: nothing was stored. "
                       "They are shown as they now stand.",
                       MsgButtons::OK, "Menu Tabs Changed");
    a.guard("cmdSave_Click", [&] { showCaptions(menuId_); });
    return;
  }
  showChoice(menuId_, Row::Edit);  // the row exists now: a second Save updates it
  auto& settings = a.state<CoreSettings>();
  for (int k = 0; k < 16; ++k) *TabSetting(settings, k) = captions[k];
  if (auto* editor = a.forms().find<fraPlate>()) {
    editor->quick().clear();
    for (const std::string& caption : captions)
      if (!Trim(caption).empty()) editor->quick().addItem(caption);
  }
  a.dialogs().msgBox("Menu Change Saved.", MsgButtons::OK, "Menu Change Compete");
}

void fraMenuName::cmdOk_Click() { unload(); }
void fraMenuName::cmdCancel_Click() { unload(); }

void fraMenuName::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (!settleFirst("Form_QueryUnload", "Close it again once it answers.")) {
    cancel = 1;
    return;
  }
  enableBeneath();
}

// The menu item editor offers the menus and their tabs as they now are.
void fraMenuName::Form_Unload(int& /*cancel*/) { app().changed("tblMenuTab"); }

}  // namespace kelvaro
