// fraPlate: the hand-off to the sub-menu window, for the plate itself and for
// a picked item line. The sub-menu window does the editing; this only fills
// in what it edits, and does nothing while that window is not in the system.
#include <initializer_list>

#include "core/database/open_database.h"
#include "menu/fraPlate.h"
#include "menu/item_units.h"
#include "menu/plate_line_records.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "sales/fraSubmenu.h"

namespace kelvaro {
namespace {

// The choice buttons and boxes used at sale time are hidden while editing.
void HideSaleControls(fraSubmenu& w) {
  for (int i = 1; i <= 24; ++i) w.cmdMix(i).setVisible(false);
  for (int i = 13; i <= 24; ++i) w.txtMix(i).setVisible(false);
  for (int i = 1; i <= 32; ++i) w.cmdChoose(i).setVisible(false);
  for (int i = 1; i <= 8; ++i) w.cmdPrep(i).setVisible(false);
  for (Control* c : std::initializer_list<Control*>{&w.cmd6, &w.txtMixItem, &w.lblMixItem, &w.Shape4, &w.Shape5,
                                                    &w.cmdCancelMix, &w.cmdMixNext, &w.Label2, &w.Label3, &w.Frame4})
    c->setVisible(false);
}

}  // namespace

void fraPlate::cmdSubmenu_Click() {
  if (!lstPlate.enabled() || lstPlate.listCount() == 0 || lstPlate.listIndex() < 0) return;
  app().guard("cmdSubmenu_Click", [&] {
    const std::string plateId = std::to_string(lstPlate.itemData(lstPlate.listIndex()));
    fraSubmenu* window = openSubmenu();
    if (!window) return;
    window->editFor(plateId, plateId);
    window->lblMenuItem.setCaption(UCase(txtPlateName.text()));
    window->cmd5.setVisible(false);
    window->cmdMixItems.setVisible(true);
    fillSubmenuCopies(*window);
  });
}

void fraPlate::cmdSubmenu2_Click() {
  if (lineMode_ == EditMode::Update) flxg_DblClick();
}

void fraPlate::flxg_DblClick() {
  if (app().dialogs().msgBox("You are about to update item submenu, continue ?", MsgButtons::YesNo,
                             "Updating Submenu") != MsgAnswer::Yes)
    return;
  if (lineMode_ != EditMode::Update) return;
  if (!lstPlate.enabled() || lstPlate.listCount() == 0 || lstPlate.listIndex() < 0) return;
  app().guard("flxg_DblClick", [&] {
    const std::int64_t lineId = pickedLineId_;
    const std::string plateId = std::to_string(lstPlate.itemData(lstPlate.listIndex()));
    fraSubmenu* window = openSubmenu();
    if (!window) return;
    window->editFor(std::to_string(lineId), plateId);
    window->lblMenuItem.setCaption(UCase(Combo3.text()));
    window->cmd5.setVisible(true);
    window->Label4.setVisible(true);
    window->markCombination();
    fillSubmenuCopies(*window);
  });
}

// Shows the sub-menu window in its editing use; null when it doesn't exist.
fraSubmenu* fraPlate::openSubmenu() {
  if (!openEditor("fraSubmenu")) return nullptr;
  fraSubmenu* window = &app().forms().get<fraSubmenu>();
  window->setUse(fraSubmenu::Use::Editing);
  HideSaleControls(*window);
  for (Control* c : std::initializer_list<Control*>{&window->Label5, &window->Label1, &window->cboItem, &window->Label7})
    c->setVisible(true);
  window->Label1.setCaption("Select Submenu");
  for (int i = 1; i <= 8; ++i) window->txtCost(i).setVisible(true);
  for (int i = 1; i <= 12; ++i) window->txtMix(i).setVisible(true);
  return window;
}

// Loads the row being edited, and offers every named sub-menu for copying.
void fraPlate::fillSubmenuCopies(fraSubmenu& window) {
  window.cmdRefresh_Click();
  Database& db = MainDatabase(app());
  showEntries(window.cboItem, menu_lists::NamedSubmenus(db));
}

}  // namespace kelvaro
