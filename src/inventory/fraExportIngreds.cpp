// fraExportIngreds: the item cost export.
#include "inventory/fraExportIngreds.h"

#include <string>
#include <vector>

#include "core/centre_on_screen.h"
#include "core/database/shop_files.h"
#include "core/design_table.h"
#include "core/dialog_close.h"
#include "core/export_state.h"
#include "core/text_files.h"
#include "inventory/fraIngredients.h"
#include "inventory/item_cost_csv.h"
#include "platform/app/app.h"

namespace kelvaro {

fraExportIngreds::fraExportIngreds() : Form("fraExportIngreds") {
  setCaption("Exporting Ingredients");
  move(0, 0, 5295, 2685);
  const DesignRow design[] = {
      {&Command1, nullptr, 0, 3600, 1560, 1335, 495, "Export", 8.25, false},
      {&Command2, nullptr, 0, 240, 1560, 1335, 495, "Cancel", 8.25, false},
      {&Label2, nullptr, 0, 240, 240, 975, 255, "NOTE:", 8.25, true},
      {&Label1, nullptr, 0, 240, 540, 4695, 855,
       "You are about to export Only the filtered Items, to export ALL items select \"No Filter\" click on the "
       "filter button and proceed with export.",
       8.25, false},
  };
  ApplyDesign(design);
  for (CommandButton* b : {&Command1, &Command2}) b->setStyle(1);
  // Enter presses Export and Esc presses Cancel.
  Command1.setDefault(true);
  Command2.setCancel(true);
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void fraExportIngreds::Form_Load() { CentreOnScreen(*this); }

// Columns 0 to 6 of every item row of the list's grid, as shown. The file
// takes its name only when complete; a failure shows "Error Reporting" and
// leaves the chosen file as it was.
void fraExportIngreds::Command1_Click() {
  App& a = app();
  // Null when the item list is not open; the file is then written without items and no focus is
  // set.
  auto* list = a.forms().find<fraIngredients>();
  a.guard("Command1_Click", [&] {
    // A reference into the application's state, so the name chosen below is offered again at the
    // next export.
    std::string& lastFile = a.state<RecipeExportState>().lastFile;
    const auto chosen = a.dialogs().saveFile({"Exporting Ingredients", kItemCostFilter, {}, lastFile});
    // This return leaves only the guarded block, as does the one for a refused target: the window
    // still closes below.
    if (!chosen || chosen->empty()) return;
    lastFile = *chosen;
    const std::filesystem::path target = a.folder().resolve(*chosen);
    if (!AcceptWriteTarget(a, target)) return;
    std::vector<ItemCostFields> items;
    if (list)
      for (int r = 1; r < list->flxg.rows(); ++r) {
        ItemCostFields& fields = items.emplace_back();
        // Column 7 holds the row's ingredid (kKeyCell in fraIngredients) and stays out of the
        // file.
        for (int c = 0; c < 7; ++c) fields[c] = list->flxg.textMatrix(r, c);
      }
    WriteFileWhole(target, ItemCostFileText(items));
  });
  // Reached whether the export was written, failed or was called off. The list was disabled under
  // this window, so its grid is given the focus only after the unload.
  unload();
  if (list) list->flxg.setFocus();
}

void fraExportIngreds::Command2_Click() { unload(); }

void fraExportIngreds::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
