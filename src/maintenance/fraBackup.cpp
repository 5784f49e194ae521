// fraBackup: the boxes' ticking rules, the run and the close.
#include "maintenance/fraBackup.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/design_table.h"
#include "maintenance/fraTransfer2.h"
#include "maintenance/transfer_copy.h"
#include "platform/app/app.h"
#include "recipes/fraEditCategories.h"

namespace kelvaro {

fraBackup::fraBackup() : Form("fraBackup") {
  setCaption("Backup Options");
  move(0, 0, 4950 + 120, 3990 + 810);
  const DesignRow design[] = {
      {&Label1, nullptr, 0, 480, 240, 3135, 255, "Check Items to be backed up or restored", 8.25, false},
      {&Shape1, nullptr, 0, 240, 480, 4455, 1935, nullptr, 8.25, false},
      // The left column ends before the right one begins.
      {&Check1, nullptr, 0, 480, 600, 1575, 255, "Recipes", 8.25, false},
      {&Check2, nullptr, 0, 480, 960, 1575, 255, "Plates", 8.25, false},
      {&Check3, nullptr, 0, 480, 1320, 1575, 255, "Categories", 8.25, false},
      {&Check9, nullptr, 0, 480, 1680, 1455, 255, "Meal Planner", 8.25, false},
      {&Check10, nullptr, 0, 480, 2040, 1335, 255, "Glossary", 8.25, false},
      {&Check4, nullptr, 0, 2160, 600, 2055, 255, "Ingredients", 8.25, false},
      {&Check5, nullptr, 0, 2160, 960, 2175, 255, "Units", 8.25, false},
      {&Check8, nullptr, 0, 2160, 1320, 2055, 255, "Supplier Directory", 8.25, false},
      {&Check6, nullptr, 0, 2160, 1680, 1575, 255, "Substitutions", 8.25, false},
      {&Check11, nullptr, 0, 2160, 2040, 2175, 255, "Inventory Reports", 8.25, false},
      {&Check7, nullptr, 0, 240, 2640, 4695, 255, "Full Backup : All Backup options will be performed", 8.25, true},
      {&Option1, nullptr, 0, 240, 3000, 1935, 255, "Restore From Kelvaro", 8.25, false},
      {&Option2, nullptr, 0, 2400, 3000, 2415, 255, "Restore From Kelvaro Tessel", 8.25, false},
      {&Command1, nullptr, 0, 480, 3360, 1215, 495, "Cancel", 8.25, false},  // the word its picture shows
      {&Command2, nullptr, 0, 3120, 3360, 1335, 495, "Backup", 9.75, true},
      {&Label2, nullptr, 0, 0, 0, 0, 0, "Nothing", 8.25, false},
  };
  ApplyDesign(design);
  Label2.setVisible(false);
  Check7.setValue(1);
  for (OptionButton* o : {&Option1, &Option2}) o->setVisible(false);
  Command1.setCancel(true);
  Command2.setDefault(true);
  mnuFile.setCaption("File");
  mnuDlocation.setCaption("Restore From A Different Location");
  mnuExit.setCaption("Exit");
  for (Menu* m : {&mnuDlocation, &mnuExit}) m->setContainer(&mnuFile);

  // A data set ticked unticks the full box; the full box ticked unticks them all.
  for (const BackupDataSet& set : BackupDataSets()) {
    CheckBox& b = box(set);
    b.onClick = [this, &b] {
      if (b.isChecked()) Check7.setValue(0);
    };
  }
  Check7.onClick = [this] { Check7_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  mnuExit.onClick = [this] { mnuExit_Click(); };
  mnuDlocation.onClick = [this] { fraBackup_mnuDlocation_Click(app()); };
}

void fraBackup::Form_Load() { CentreOnScreen(*this); }

CheckBox& fraBackup::box(const BackupDataSet& set) { return control<CheckBox>(set.box); }

RestoreSource fraBackup::restoreSource() const { return {Label2.caption(), Option1.value()}; }

void fraBackup::setRestoreMode() {
  restoring_ = true;
  setCaption("Restore Options");
  Check7.setCaption("Full Restore: All restore options will be performed");
  Command2.setCaption("Restore");
  Option1.setVisible(true);
  Option2.setVisible(true);
  Option1.setValue(false);
  Option2.setValue(true);
}

void fraBackup::Check7_Click() {
  if (!Check7.isChecked()) return;
  for (const BackupDataSet& set : BackupDataSets()) box(set).setValue(0);
}

// Every chosen data set in table order (a backup put in place only once all
// its files are written, a restore as one transaction); the completion
// message only when no file failed as a whole (a missing file or skipped
// lines are reported by their reader and are no failure).
void fraBackup::Command2_Click() {
  App& a = app();
  const bool backup = backupMode();
  a.dialogs().msgBox(backup ? "Backup May Take Some Time, Please Be Patient"
                            : "Restore May Take Some Time, Please Be Patient");
  const bool all = Check7.isChecked();
  const RestoreSource source = restoreSource();
  bool failed = false;
  {
    const BusyPointer hourglass(a.screen());
    const auto chosen = [&](const BackupDataSet& set) { return all || box(set).isChecked(); };
    if (backup) {
      failed = !BackupChosenDataSets(a, chosen);
    } else {
      failed = !RestoreDataSets(a, chosen, source);
    }
  }
  if (!failed) a.dialogs().msgBox(backup ? "Backup Complete !" : "Restore Complete !");
  if (!backup) {
    a.guard("RefillCategoryCombo", [&] { RefillCategoryCombo(a, MainDatabase(a)); });
    a.changed("tblrecipedetails");  // an open recipe window lists the book again
  }
  unload();
}

void fraBackup::Command1_Click() { unload(); }

void fraBackup::mnuExit_Click() { Command1.press(); }

void fraBackup::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseTransferWindow(*this); }

}  // namespace kelvaro
