// fraPlate: the menu item's picture — Add Picture, Delete, and the hidden
// Load Picture that shows the stored one.
#include <filesystem>

#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "menu/fraPlate.h"
#include "menu/plate_line_records.h"
#include "menu/plate_pictures.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"

namespace kelvaro {

void fraPlate::cmdAddP_Click() {
  if (lstPlate.listCount() == 0) return;
  if (!lstPlate.enabled()) {
    app().dialogs().msgBox("Please finish adding plate then add picture during plate editing.");
    return;
  }
  const auto chosen = app().dialogs().openFile({"Importing Recipes", "(*.jpg)|*.jpg|", {}, {}});
  if (chosen) {
    // A path the server stored without its answer counts as stored; only
    // while the picture stands as shown. The file takes its place once the
    // path may stand (stored, or its commit not known): a path stored names
    // its file, and nothing stored leaves the folder as it was.
    bool stood = true;
    if (app().guardSave("cmdAddP_Click", [&] {
          const auto stored = PlatePicturePath(txtPlateName.text());
          if (!stored) throw RuntimeError(75, "Path/File access error: the name can't be a file name", "Add Picture");
          StagedPlatePicture picture(app(), *chosen, *stored);
          const std::int64_t id = currentPlateId();
          try {
            stood = plates::SetPicturePathAsRead(MainDatabase(app()), id, shownPicture(id), *stored) ==
                    WriteOutcome::Stored;
          } catch (const StoredAnswerLost&) {
            picture.place();
            throw;
          } catch (const CommitNotKnown&) {
            picture.place();
            throw;
          }
          if (!stood) return;
          picture.place();
          shownPictures_[id] = *stored;
        })) {
      if (!stood) return ShowPlateChangedElsewhere();
      Picture1.setPicture(*chosen);
      Check2.setValue(1);
    }
  }
  cmdLoadPic_Click();
}

std::string fraPlate::shownPicture(std::int64_t id) const {
  const auto shown = shownPictures_.find(id);
  return shown == shownPictures_.end() ? std::string() : shown->second;
}

void fraPlate::cmdDeleteP_Click() {
  if (lstPlate.listCount() == 0 || !lstPlate.enabled()) return;
  Picture1.setPicture("");
  bool stood = true;
  if (!app().guard("cmdDeleteP_Click", [&] { stood = DeletePlatePicture(); })) return;
  if (!stood) ShowPlateChangedElsewhere();
}

// The stored path emptied while it stands as shown, then its file removed
// (only inside "platepictures").
bool fraPlate::DeletePlatePicture() {
  Database& db = MainDatabase(app());
  const std::int64_t id = currentPlateId();
  const std::string shown = shownPicture(id);
  if (plates::SetPicturePathAsRead(db, id, shown, "") != WriteOutcome::Stored) return false;
  shownPictures_[id] = "";
  if (auto file = PlatePictureFile(app().folder(), shown)) {
    std::error_code ec;
    std::filesystem::remove(*file, ec);
  }
  Check2.setValue(0);
  return true;
}

void fraPlate::cmdLoadPic_Click() {
  app().guard("cmdLoadPic_Click", [&] {
    Database& db = MainDatabase(app());
    if (auto record = MenuItemRow(db, currentPlateId())) {
      const std::string stored = record->field("picturepath").toTextOrEmpty();
      if (!stored.empty()) {
        const auto file = PlatePictureFile(app().folder(), stored);
        std::error_code ec;
        Picture1.setPicture(file && std::filesystem::is_regular_file(*file, ec) ? file->string() : "");
      }
    } else {
      Picture1.setPicture("");
    }
  });
}

}  // namespace kelvaro
