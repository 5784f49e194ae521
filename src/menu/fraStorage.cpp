// fraStorage: the storage locations window.
#include "menu/fraStorage.h"

#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/startup/screen_layout.h"
#include "menu/structure_records.h"
#include "platform/app/app.h"

namespace kelvaro {

// Fits the shared NameList editor to storage locations, with the storage functions doing the reads
// and writes on the database handed in. RefreshStorageList opens the database itself, under a
// guard, and then fills the list as refreshAfterStore does. Unloading rebuilds the location picker
// of the inventory window, if one is loaded.
fraStorage::fraStorage()
    : NameList({"fraStorage",
                      "Edit Storage Locations",
                      "Add/Edit..",
                      4155,
                      5475,
                      {{120, 120, 855, 255},
                       {120, 360, 2895, 285},
                       {3240, 360, 735, 255},
                       {120, 840, 3855, 615},
                       {360, 960, 975, 375},
                       {1920, 960, 615, 285},
                       {2880, 960, 855, 375},
                       {120, 1560, 3855, 3180},
                       {1680, 4800, 855, 495}},
                      "Are you sure you want to delete this Location ?",
                      "Deleting Storage Location"}) {
  LimitBoxesToFields({{txtNewcategory, "tblStorage", "Storage"}});
}

void fraStorage::RefreshStorageList() {
  App& a = app();
  a.guard("RefreshStorageList", [&] { fillList(MainDatabase(a)); });
}

void fraStorage::fillList(Database& db) {
  showRows(storage::Listed(db));
}

void fraStorage::refreshAfterStore(Database& db) { fillList(db); }

void fraStorage::addRow(Database& db, const std::string& name) { storage::Add(db, name); }

WriteOutcome fraStorage::renameRow(Database& db, const Listed& listed, const std::string& name) {
  return storage::Rename(db, listed, name);
}

WriteOutcome fraStorage::deleteRow(Database& db, const Listed& listed) {
  return storage::Delete(db, listed);
}

// An open inventory manager offers the locations as they now are, by name,
// with its editor entry last.
void fraStorage::Form_Unload(int& /*cancel*/) {
  App& a = app();
  a.guard("Form_Unload", [&] {
    Database& db = MainDatabase(a);
    // The window is looked up by the name held in ScreenLayout, so its class isn't known here and
    // the picker has to be fetched by control name.
    Form* manager = a.forms().find(a.state<ScreenLayout>().frmCurrentInventory);
    if (!manager) return;
    auto& picker = manager->control<ComboBox>("cboStorage");
    if (picker.isNull()) return;
    // Without this, each closing would append a second set of locations to the picker.
    picker.clear();
    for (const std::string& name : storage::NamesByName(db)) picker.addItem(name);
    // Added outside the loop, so it's there even with no locations stored; two locations give
    // three entries.
    picker.addItem("...Edit Storage List");
  });
}

}  // namespace kelvaro
