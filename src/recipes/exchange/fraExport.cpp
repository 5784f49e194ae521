// fraExport: the export format chooser and the run of one writer.
#include "recipes/exchange/fraExport.h"

#include "core/centre_on_screen.h"
#include "core/database/shop_files.h"
#include "core/design_table.h"
#include "core/database/open_database.h"
#include "core/dialog_close.h"
#include "core/text_files.h"
#include "platform/app/app.h"
#include "platform/system/screen.h"

namespace kelvaro {

// Places the controls from one table and hangs the two button handlers on them. The starting
// choice and the mode are not set here but in Form_Load.
fraExport::fraExport() : Form("fraExport") {
  setCaption("Export Format Selector");
  move(0, 0, 4020, 2955);  // client area 260 x 163 pixels
  // In tab order: Cancel, Export, the options; the mode and the cancel
  // marker are shown in hidden controls.
  const DesignRow design[] = {
      {&Command1, nullptr, 0, 240, 1920, 975, 375, "Cancel", 8.25, false},
      {&Command2, nullptr, 0, 1920, 1680, 1575, 615, "Export", 8.25, false},
      {&Option1, nullptr, 0, 240, 240, 3015, 255, "MasterCook File (.txt)", 8.25, false},
      {&Option3, nullptr, 0, 240, 600, 2655, 255, "MasterCook 4.0 File (.mxp)", 8.25, false},
      {&Option2, nullptr, 0, 240, 960, 1815, 255, "Kelvaro File (.qzw)", 8.25, false},
      {&Option4, nullptr, 0, 240, 1320, 2535, 255, "Meal Master", 8.25, false},
      {&Text1, nullptr, 0, 0, 0, 0, 0, nullptr, 8.25, false},
      {&Label3, nullptr, 0, 0, 0, 0, 0, nullptr, 8.25, false},
  };
  ApplyDesign(design);
  Command1.setStyle(1);
  Command1.setCancel(true);
  Command2.setStyle(1);
  Command2.setDefault(true);
  Command2.onClick = [this] { Command2_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

// Puts the dialog in its starting state: the first format selected, the mode on the chosen
// recipes, no cancel noted. A mode set before this runs is overwritten, so the opener has to call
// setExportAll after the load.
void fraExport::Form_Load() {
  CentreOnScreen(*this);
  Option4.setVisible(false);
  Option1.setValue(true);
  setExportAll(false);
  setCancelled(false);
  Command1.setFocus();
}

// Command2_Click goes by exportAll_; Text1 only mirrors it, so changing the text alone leaves the
// mode as it was.
void fraExport::setExportAll(bool all) {
  exportAll_ = all;
  Text1.setText(all ? "Yes" : "No");
}

void fraExport::setCancelled(bool cancelled) {
  cancelled_ = cancelled;
  Label3.setCaption(cancelled ? "Yes" : "No");
}

bool fraExport::exportRecipes(RecipeFileFormat format, bool all) {
  App& a = app();
  // A reference into the application's state, so the name assigned below outlives this form and is
  // offered the next time.
  std::string& lastFile = a.state<RecipeExportState>().lastFile;
  const auto chosen = a.dialogs().saveFile({"Exporting Recipes", std::string(RecipeFileFilter(format)), {}, lastFile});
  if (!chosen || chosen->empty()) {
    setCancelled(true);
    return false;
  }
  lastFile = *chosen;
  const std::filesystem::path target = a.folder().resolve(*chosen);
  // A refused target also returns false, but without the cancel mark; the refused name stays
  // remembered as the last file.
  if (!AcceptWriteTarget(a, target)) return false;
  if (all) {
    hide();
    a.dialogs().msgBox("Recipe Export May Take Some Time, Please Be Patient");
  }
  // The file takes its name only when complete: a failure leaves the chosen
  // file as it was.
  return a.guard("Command2_Click", [&] {
    const BusyPointer hourglass(a.screen());
    Database& db = MainDatabase(a);
    // The ids are read inside the guard, so a failure there is handled like one in the writing.
    const std::vector<std::int64_t> ids = all ? AllRecipeIds(db) : ReadIdFile(a);
    WriteRecipeExport(db, format, ids, target);
  });
}

// The first option selected picks the format; Meal-Master only for the
// chosen recipes.
void fraExport::Command2_Click() {
  const bool all = exportAll_;
  const struct {
    OptionButton* option;
    RecipeFileFormat format;
    bool chosenOnly;
  } writers[] = {{&Option1, RecipeFileFormat::MasterCook, false},
                 {&Option2, RecipeFileFormat::Qzw, false},
                 {&Option3, RecipeFileFormat::Mxp, false},
                 {&Option4, RecipeFileFormat::MealMaster, true}};
  bool written = false;
  for (const auto& w : writers) {
    // With all recipes and only Option4 selected, each row is skipped: written stays false and the
    // form closes without a message.
    if (!w.option->value() || (all && w.chosenOnly)) continue;
    written = exportRecipes(w.format, all);
    break;
  }
  if (written && !cancelled_) app().dialogs().msgBox("Recipe Export Complete");
  // Reached after a cancelled or failed export too, so another try means opening the dialog again.
  unload();
}

void fraExport::Command1_Click() { unload(); }

// The cancel argument is left untouched, so this handler itself never holds the form open.
void fraExport::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
