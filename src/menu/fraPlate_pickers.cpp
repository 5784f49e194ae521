// fraPlate: the plate's menu and tab pickers, the list filters by menu and
// tab, the menu tab fill, the item or combination-meal picker and the pizza
// rule.
#include "core/database/open_database.h"
#include "menu/fraPlate.h"
#include "menu/item_units.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"
#include "platform/value/text.h"

namespace kelvaro {

void fraPlate::cboSelect_Click() {
  app().guard("cboSelect_Click", [&] {
    showMenuId("0");
    Database& db = MainDatabase(app());
    const int picked = cboSelect.listIndex();
    const std::int64_t menuId = picked >= 0 ? cboSelect.itemData(picked) : 0;
    showMenuId(std::to_string(menuId));
    quick().clear();
    quick().setText("");
    const auto tabs = menu_lists::TabsOfMenuId(db, menuId);
    if (!tabs) return;
    for (const std::string& tab : *tabs) quick().addItem(tab);
    if (!tabs->empty()) quick().setListIndex(0);
    if (!cmdViewAll.enabled()) cboMenuSelect.setText(cboSelect.text());
  });
}

void fraPlate::cboQuick_Click() {
  if (LeadingNumber(menuId_) != 0) cboCategory.setText(quick().text());
  if (!cmdViewAll.enabled()) cboMenuTab.setText(quick().text());
}

void fraPlate::cboMenuSelect_Click() {
  if (Trim(cboMenuSelect.text()) == "All Menus") {
    cmdViewAll.press();
    return;
  }
  app().guard("cboMenuSelect_Click", [&] {
    showMenuId("0");
    Database& db = MainDatabase(app());
    const int picked = cboMenuSelect.listIndex();
    const auto tabs = menu_lists::TabsOfMenuId(db, picked >= 0 ? cboMenuSelect.itemData(picked) : 0);
    cboMenuTab.clear();
    cboMenuTab.addItem("All Menu Tabs");
    if (!tabs) {
      // A menu without a tab row: the list stays as it was.
      cboMenuTab.setText("");
      return;
    }
    for (const std::string& tab : *tabs) cboMenuTab.addItem(tab);
    cboMenuTab.setListIndex(0);
    RefreshPlateList();
  });
}

void fraPlate::cboMenuTab_Click() {
  app().guard("cboMenuTab_Click", [&] { RefreshPlateList(); });
}

// Refills the tab picker with the tabs of the menu named in cboSelect, keeping
// the tab text and the category the caller put there.
void fraPlate::cmdMTFill_Click() {
  app().guard("cmdMTFill_Click", [&] {
    Database& db = MainDatabase(app());
    showMenuTabs(menu_lists::TabsOfMenuName(db, LCase(Trim(cboSelect.text()))));
  });
}

// The plate's menu shows in cboSelect as its row has it: the tab row read
// with the plate serves while it was found for that name.
void fraPlate::showTabsOfLoadedPlate() {
  app().guard("cmdMTFill_Click", [&] {
    Database& db = MainDatabase(app());
    const std::string menu = LCase(Trim(cboSelect.text()));
    std::optional<menu_lists::PlateMenuTabs> read = menu_lists::TabsOfPlateMenu(db, currentPlateId());
    showMenuTabs(read && read->name == menu ? std::move(read->row) : menu_lists::TabsOfMenuName(db, menu));
  });
}

void fraPlate::showMenuTabs(const std::optional<menu_lists::MenuTabRow>& row) {
  const std::string kept = Trim(quick().text());
  quick().clear();
  if (!row) {
    quick().setText("");
    return;
  }
  for (const std::string& tab : row->tabs) quick().addItem(tab);
  const std::string category = cboCategory.text();
  if (!row->tabs.empty()) quick().setListIndex(0);
  cboCategory.setText(category);
  quick().setText(kept);
  showMenuId(row->category);
  if (!cmdViewAll.enabled()) cboMenuSelect.setText(cboSelect.text());
}

void fraPlate::Check4_Click() {
  app().guard("Check4_Click", [&] { fillItemPicker(MainDatabase(app()), false); });
}

void fraPlate::Check6_Click() {
  if (Check6.value() == 1) Check5.setValue(0);
}

}  // namespace kelvaro
