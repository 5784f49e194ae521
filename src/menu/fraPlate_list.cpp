// fraPlate: the opening, the plate list, View All, the closing guard, the tab
// switch and the Enter keys.
#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "menu/fraPlate.h"
#include "menu/menu_pickers.h"
#include "menu/plate_editor_calls.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"

namespace kelvaro {

// The lists the editor offers follow the windows that change their tables:
// the units list and the item master list closed (the editor lists again on
// its "Item Details" page), the menus, the menu tabs, the combination meals.
void fraPlate::followChanges() {
  ChangeNotices& notices = app().notices();
  notices.subscribe(*this, "tblunits", [this] {
    app().guard("Form_Unload", [&] { RefreshPlateList(); });
    SSTab1.setTab(1);
    show();
  });
  notices.subscribe(*this, "tblingredlist", [this] {
    app().guard("Form_Unload", [&] { RefreshPlateList(); });
    SSTab1.setTab(1);
  });
  notices.subscribe(*this, "tblQMenu", [this] { RefreshPlateMenuPickers(*this, false); });
  notices.subscribe(*this, "tblMenuTab", [this] { RefreshPlateMenuPickers(*this, true); });
  notices.subscribe(*this, "tblcombo", [this] {
    if (Check4.value() == 1) app().guard("Form_Unload", [&] { fillItemPicker(MainDatabase(app()), true); });
    SSTab1.setTab(1);
  });
}

// On a server the opening reads in two exchanges: the lists with the step's
// reading of the settings, then the first plate with its menu's tabs and the
// first menu's tabs (or, in an editor without menu items, the placeholder's
// insert with the first menu's tabs read after its commit).
void fraPlate::Form_Load() {
  followChanges();
  tabsNoted_ = false;
  app().guard("Form_Load", [&] {
    if (app().dbMain) {
      prefetchRefill(*app().dbMain, false);
      menu_lists::PrefetchMenus(*app().dbMain);
    }
    Database& db = MainDatabase(app());
    fillList(db, readPlateList(db));
    // The menus are read before anything is written: read after, they are
    // asked again.
    const auto menus = menu_lists::Menus(db);
    // The first menu's tabs, read by its click and again below.
    const auto prefetchFirstTabs = [&] {
      for (int read = menus.empty() ? 1 : 2; read > 0; --read)
        menu_lists::PrefetchTabsOfMenuId(db, menus.empty() ? 0 : menus.front().data);
    };
    const bool adding = lstPlate.listCount() == 0 && !app().state<PlateEditorOpening>().toList;
    if (adding) {
      // The first menu item is added at once; Cancel stays, so that the
      // editor can be left (for the menus and tabs in File) before one is
      // saved. The tabs go with the placeholder's commit.
      prefetchFirstTabs();
      cmdNew.press();
      if (addingNew_) cmdNew.setEnabled(false);
    }
    showEntries(cboMenuSelect, menus);
    cboMenuSelect.addItem("All Menus", 0);
    showEntries(cboSelect, menus);
    cboMenuSelect.setText("All Menus");
    // The plate is shown once the pickers are filled, with its own menu, tab
    // and category; its reads go with the first menu's tabs (read by its
    // click and again below).
    const bool showPlate = lstPlate.enabled() && lstPlate.listCount() > 0;
    if (showPlate) {
      plates::PrefetchPlate(db, lstPlate.itemData(0));
      menu_lists::PrefetchTabsOfPlateMenu(db, lstPlate.itemData(0));
    }
    if (!adding) prefetchFirstTabs();
    cboSelect.setListIndex(0);
    const auto tabs = menu_lists::TabsOfMenuId(db, cboSelect.itemData(cboSelect.listIndex()));
    quick().clear();
    if (!tabs) {
      quick().setText("");
    } else {
      for (const std::string& tab : *tabs) quick().addItem(tab);
      quick().setListIndex(0);
    }
    noteMenuWithoutTabs();
    if (showPlate) lstPlate.setListIndex(0);
  });
}

// The plate's list, as the menu and tab filters choose it.
std::vector<Entry> fraPlate::readPlateList(Database& db) const {
  const std::optional<ListFilter> filter = listFilter();
  return filter ? plates::OfMenu(db, filter->menu, filter->tab) : plates::All(db);
}

void fraPlate::lstPlate_Click() {
  if (keepingPlate_) return;
  if (!settledLine()) {
    // Refused: the list shows the plate the line was added to again.
    keepingPlate_ = true;
    for (int i = 0; i < lstPlate.listCount(); ++i)
      if (lstPlate.itemData(i) == lostLinePlate_) lstPlate.setListIndex(i);
    keepingPlate_ = false;
    return;
  }
  app().guard("lstPlate_Click", [&] {
    SSTab1.setTab(0);
    Text3.setText(std::to_string(lstPlate.listIndex()));
    // The tab row of the plate's menu is read with the plate.
    if (app().dbMain) menu_lists::PrefetchTabsOfPlateMenu(*app().dbMain, currentPlateId());
    LoadPlate();
    showTabsOfLoadedPlate();
  });
}

// The click of the same double click has loaded the plate; the deletion of
// the selected plates comes with the delete command.
void fraPlate::lstPlate_DblClick() { cmdDelete.press(); }

void fraPlate::cmdViewAll_Click() {
  app().guard("cmdViewAll_Click", [&] {
    Text4.setText("");
    cboMenuSelect.setText("All Menus");
    cboMenuTab.clear();
    cboMenuTab.setText("");
    RefreshPlateList();
    if (lstPlate.listCount() == 0) {
      cmdNew.press();
    } else {
      lstPlate.setListIndex(0);
      LoadPlate();
      lstPlate.setFocus();
    }
  });
}

void fraPlate::cmdExit_Click() {
  if (settledLine()) unload();
}

void fraPlate::mnuExit_Click() { cmdExit.press(); }

void fraPlate::Form_QueryUnload(int& cancel, int unloadMode) {
  if (unloadMode == kUnloadFormControlMenu && !settledLine()) {
    cancel = 1;
    return;
  }
  if (!lstPlate.enabled() || !cmdNew.enabled()) {
    app().dialogs().msgBox("Please Finish Adding A New Menu Item or Press 'Cancel' to Close Editor.");
    cancel = 1;
  }
  enableBeneath();
  // A sales screen that stays open offers the menu items as they are now;
  // a refused close offers nothing new (the placeholder is no menu item).
  if (!cancel) app().guard("Form_QueryUnload", [&] { refillSalesItems(); });
}

void fraPlate::refillSalesItems() {
  Form* sales = app().forms().find(app().state<ScreenLayout>().frmCurrentSales);
  if (!sales) return;
  Database& db = MainDatabase(app());
  const auto plates = plates::NamesInStoredOrder(db);
  showEntries(sales->control<ComboBox>("cboSItem"), plates);
}

void fraPlate::SSTab1_Click() {
  if (SSTab1.tab() == 2 && Check2.value() == 1) cmdLoadPic_Click();
}

void fraPlate::flxg2_DblClick() { SSTab1.setTab(1); }

void fraPlate::moveOnWithEnter(int keyCode) {
  if (keyCode == keys::kReturn) sendKeys("{TAB}");
}

// The list editors (units, item master list, combination meals) open over
// the editor, which they enable again when they close; nothing happens while
// such a window is not part of the system.
bool fraPlate::openEditor(const char* formName) {
  if (!app().forms().has(formName)) return false;
  Form* editor = app().forms().get(formName);
  if (!editor) return false;
  editor->show();
  disableUnder(*editor);
  return true;
}

}  // namespace kelvaro
