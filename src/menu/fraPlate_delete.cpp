// fraPlate: deleting the selected menu items, each with its item lines, its
// sub-menu rows and its picture file.
#include <filesystem>

#include "core/money_entry.h"
#include "core/database/open_database.h"
#include "core/text_helpers.h"
#include "menu/fraPlate.h"
#include "menu/item_units.h"
#include "menu/plate_line_records.h"
#include "menu/plate_pictures.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

void fraPlate::cmdDelete_Click() { deletePlates(true); }
void fraPlate::mnuPDelete_Click() { deletePlates(false); }

// The plates' rows go in one transaction, each only while it stands as
// read (a plate loaded as it was loaded, with the picture it was shown
// with); their picture files after the commit. Refused, the plates are
// read again at the next press.
bool fraPlate::deletePlatesOf(Database& db, const std::vector<std::int64_t>& ids,
                              const std::function<void(Database&)>& readAfter) {
  std::vector<plates::PlateToDelete> deleted;
  for (const std::int64_t id : ids) {
    plates::PlateToDelete plate{id, std::nullopt};
    const auto picture = shownPictures_.find(id);
    if (const LoadedPlate* loaded = loadedPlate(id); loaded && picture != shownPictures_.end())
      plate.shown = plates::RowToDelete{loaded->read, picture->second};
    deleted.push_back(std::move(plate));
  }
  const std::optional<std::vector<std::string>> stored = plates::DeleteWithAll(db, deleted, readAfter);
  if (!stored) {
    for (const std::int64_t id : ids) loadedPlates_.erase(id);
    return false;
  }
  for (const std::int64_t id : ids) {
    shownPictures_.erase(id);
    loadedPlates_.erase(id);
  }
  for (const std::string& path : *stored)
    if (auto file = PlatePictureFile(app().folder(), path)) {
      std::error_code ec;
      std::filesystem::remove(*file, ec);
    }
  return true;
}

void fraPlate::deletePlates(bool fromButton) {
  if (lstPlate.listCount() == 0) return;
  app().guard(fromButton ? "cmdDelete_Click" : "mnuPDelete_Click", [&] {
    Database& db = MainDatabase(app());
    const std::vector<int> selected = lstPlate.selectedIndexes();
    // The plates the press deletes, named in its question: those selected,
    // or the current one.
    const int position = selected.size() == 1 ? selected[0] : lstPlate.listIndex();
    std::vector<std::string> names;
    if (selected.size() >= 2)
      for (int i : selected) names.push_back(lstPlate.list(i));
    else if (position >= 0)
      names.push_back(lstPlate.list(position));
    if (app().dialogs().msgBox(DeleteQuestion("Are you sure you want to delete the selected plates ?", names),
                               MsgButtons::YesNo, "Deleting Ingredient") != MsgAnswer::Yes)
      return;
    if (selected.size() >= 2) {
      PBar1.setMin(0);
      PBar1.setMax(static_cast<int>(selected.size()));
      PBar1.setValue(0);
      PBar1.setVisible(true);
      std::vector<std::int64_t> ids;
      for (int i : selected) ids.push_back(lstPlate.itemData(i));
      // All or none, the list's refill with the commit.
      if (!deletePlatesOf(db, ids, [&](Database& d) { prefetchRefill(d, false); })) {
        PBar1.setVisible(false);
        return ShowPlateChangedElsewhere();
      }
      PBar1.setValue(PBar1.max());
      PBar1.setVisible(false);
      RefreshPlateList();
    } else {
      const std::string filter = Text4.text();
      const bool filtered = mnuRefresh.checked() && !filter.empty() &&
                            (!fromButton || LCase(Right(filter, 5)) != "- new");
      // The list's refill goes with the delete's commit.
      if (position >= 0 &&
          !deletePlatesOf(db, {lstPlate.itemData(position)}, [&](Database& d) { prefetchRefill(d, filtered); }))
        return ShowPlateChangedElsewhere();
      Text3.setText(lstPlate.listIndex() > 0 ? std::to_string(WholeNumberEntry(Text3.text()).value_or(0) - 1) : "0");
      if (filtered)
        refreshUnderFilter(0);
      else
        RefreshPlateList();
      lstPlate.setFocus();
    }
    if (fromButton && lstPlate.listCount() == 0) {
      // The first-plate state again; Cancel leaves it, as on opening.
      cmdNew.press();
      cmdNew.setEnabled(false);
    }
  });
}

}  // namespace kelvaro
