// fraPlate: the hand-off to the sub-menu window, for the plate itself and for
// a picked item line. The sub-menu window does the editing; this only fills
// in what it edits, and does nothing while that window is not in the system.
#include "core/database/open_database.h"
#include "menu/fraPlate.h"
#include "menu/item_units.h"
#include "menu/plate_data.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "sales/fraSubmenu.h"

namespace kelvaro {
namespace {

void Show(Form& window, const char* name, bool shown, int index = -1) {
  window.control(name, index).set("Visible", shown);
}

// The choice buttons and boxes used at sale time are hidden while editing.
void HideSaleControls(Form& window) {
  for (int i = 1; i <= 24; ++i) Show(window, "cmdMix", false, i);
  for (int i = 13; i <= 24; ++i) Show(window, "txtMix", false, i);
  for (int i = 1; i <= 32; ++i) Show(window, "cmdChoose", false, i);
  for (int i = 1; i <= 8; ++i) Show(window, "cmdPrep", false, i);
  for (const char* name : {"cmd6", "txtMixItem", "lblMixItem", "Shape4", "Shape5", "cmdCancelMix", "cmdMixNext",
                           "Label2", "Label3", "Frame4"})
    Show(window, name, false);
}

}  // namespace

void fraPlate::cmdSubmenu_Click() {
  if (!lstPlate.enabled() || lstPlate.listCount() == 0 || lstPlate.listIndex() < 0) return;
  app().guard("cmdSubmenu_Click", [&] {
    const std::string plateId = std::to_string(lstPlate.itemData(lstPlate.listIndex()));
    fraSubmenu* window = openSubmenu();
    if (!window) return;
    window->editFor(plateId, plateId);
    window->control("lblMenuItem").set("Caption", UCase(txtPlateName.text()));
    Show(*window, "cmd5", false);
    Show(*window, "cmdMixItems", true);
    fillSubmenuCopies(*window);
  });
}

void fraPlate::cmdSubmenu2_Click() {
  if (cmdAdd.caption() == "Update") flxg_DblClick();
}

void fraPlate::flxg_DblClick() {
  if (app().dialogs().msgBox("You are about to update item submenu, continue ?", MsgButtons::YesNo,
                             "Updating Submenu") != MsgAnswer::Yes)
    return;
  if (cmdAdd.caption() != "Update") return;
  if (!lstPlate.enabled() || lstPlate.listCount() == 0 || lstPlate.listIndex() < 0) return;
  app().guard("flxg_DblClick", [&] {
    const auto lineId = static_cast<std::int64_t>(LeadingNumber(Text1.text()));
    const std::string plateId = std::to_string(lstPlate.itemData(lstPlate.listIndex()));
    fraSubmenu* window = openSubmenu();
    if (!window) return;
    window->editFor(std::to_string(lineId), plateId);
    window->control("lblMenuItem").set("Caption", UCase(Combo3.text()));
    Show(*window, "cmd5", true);
    Show(*window, "Label4", true);
    window->control("txtCombi").set("Text", "Yes");
    fillSubmenuCopies(*window);
  });
}

// Shows the sub-menu window in its editing use; null when it doesn't exist.
fraSubmenu* fraPlate::openSubmenu() {
  if (!openEditor("fraSubmenu")) return nullptr;
  fraSubmenu* window = &app().forms().get<fraSubmenu>();
  window->setUse(fraSubmenu::Use::Editing);
  HideSaleControls(*window);
  Show(*window, "Label5", true);
  Show(*window, "Label1", true);
  window->control("Label1").set("Caption", "Select Submenu");
  Show(*window, "cboItem", true);
  Show(*window, "Label7", true);
  for (int i = 1; i <= 8; ++i) Show(*window, "txtCost", true, i);
  for (int i = 1; i <= 12; ++i) Show(*window, "txtMix", true, i);
  return window;
}

// Loads the row being edited, and offers every named sub-menu for copying.
void fraPlate::fillSubmenuCopies(Form& window) {
  window.control<CommandButton>("cmdRefresh").press();
  Database& db = MainDatabase(app());
  showEntries(window.control<ComboBox>("cboItem"), menu_lists::NamedSubmenus(db));
}

}  // namespace kelvaro
