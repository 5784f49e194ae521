// fraPlate: the menu commands — the plate search (Filter, Find Menu Item),
// Import's guard, Duplicate, View Duplicates, the structure editors — and the
// plate list's pop-up menu.
#include "menu/fraPlate.h"
#include "menu/plate_data.h"
#include "platform/app/app.h"
#include "platform/value/text.h"

namespace kelvaro {

void fraPlate::lstPlate_MouseDown(int button) {
  if (button == keys::kRightButton) popupMenu(mnuPFile);
}

// The search window set up for menu items; null while it is not in the system.
Form* fraPlate::plateSearch(bool show) {
  if (!app().forms().has("fraFind")) return nullptr;
  Form* find = app().forms().get("fraFind");
  if (!find) return nullptr;
  if (show) {
    find->show();
    disableUnder(*find);
  }
  find->setCaption("Plate Search");
  for (const char* name : {"Text2", "Label2", "Label3", "Label4"}) find->control(name).set("Visible", false);
  find->control("Option3").set("Caption", "Plate Name");
  find->control("Option1").set("Caption", "Plate Description");
  find->control("Command1").set("Caption", "Search");
  return find;
}

void fraPlate::Label13_Click() {
  if (Form* find = plateSearch(true)) {
    find->control("Frame1").set("Visible", false);
    find->control("Option2").set("Caption", "Menu Category");
  }
}

void fraPlate::mnuSearch_Click() {
  if (Form* find = plateSearch(true)) find->control("Option2").set("Visible", false);
}

void fraPlate::mnuCopy_Click() {
  app().guard("mnuCopy_Click", [&] {
    CopyPlate();
    RefreshPlateList();
    lstPlate.setFocus();
  });
}

void fraPlate::mnuDups_Click() {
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
