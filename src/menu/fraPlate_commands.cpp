// fraPlate: the menu commands — the plate search (Filter, Find Menu Item),
// Import's guard, Duplicate, View Duplicates, the structure editors — and the
// plate list's pop-up menu.
#include "menu/fraPlate.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"
#include "platform/value/text.h"

namespace kelvaro {

void fraPlate::lstPlate_MouseDown(int button) {
  if (button == keys::kRightButton) popupMenu(mnuPFile);
}

// The search window set up for menu items; nothing while it is not in the system.
void fraPlate::plateSearch(PlateSearch use) {
  if (!settledLine()) return;
  if (const auto& search = app().state<PlateEditorCalls>().Search) search(*this, use);
}

void fraPlate::Label13_Click() { plateSearch(PlateSearch::ByCategory); }

void fraPlate::mnuSearch_Click() { plateSearch(PlateSearch::ByName); }

void fraPlate::mnuCopy_Click() {
  if (!settledLine()) return;
  app().guard("mnuCopy_Click", [&] {
    CopyPlate();
    RefreshPlateList();
    lstPlate.setFocus();
  });
}

void fraPlate::mnuDups_Click() {
  if (!settledLine()) return;
  app().guard("mnuDups_Click", [&] {
    Text4.setText("");
    ListDuplicatePlates();
    if (lstPlate.listCount() == 0) {
      app().dialogs().msgBox("No duplicates found");
      cmdViewAll.press();
    } else {
      lstPlate.setListIndex(0);
      LoadPlate();
      lstPlate.setFocus();
    }
  });
}

void fraPlate::mnuPizza_Click() { openEditor("fraEditPizza"); }
void fraPlate::mnuTabs_Click() { openEditor("fraMenuName"); }
void fraPlate::mnuCombo_Click() { openEditor("fraCombo"); }

}  // namespace kelvaro
