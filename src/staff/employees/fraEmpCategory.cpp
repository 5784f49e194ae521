// fraEmpCategory: the employee categories window.
#include "staff/employees/fraEmpCategory.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "staff/employees/employee_records.h"

namespace kelvaro {

fraEmpCategory::fraEmpCategory()
    : NameListEditor({"fraEmpCategory",
                      "Edit Employee Categories",
                      "Add/Edit..",
                      3705,
                      5025,
                      {{240, 120, 855, 255},
                       {240, 360, 2415, 285},
                       {2760, 360, 735, 255},
                       {240, 720, 3375, 615},
                       {360, 840, 975, 375},
                       {1680, 840, 615, 285},
                       {2520, 840, 975, 375},
                       {240, 1440, 3255, 2865},
                       {1245, 4410, 1215, 600}},  // OK, tall enough for a finger
                      "Are you sure you want to delete this category ?",
                      "Deleting Category"}) {
  txtNewcategory.setTabIndex(0);  // the name box has the focus when the window opens
}

void fraEmpCategory::FillEmpCategoryList() { fillList(MainDatabase(app())); }

void fraEmpCategory::fillList(Database& db) {
  lstCategoryList.clear();
  for (const CategoryEntry& entry : ReadCategoryEntries(db)) addEntry(entry.name, entry.id);
}

void fraEmpCategory::addRow(Database& db, const std::string& name) { AddCategory(db, name); }

void fraEmpCategory::renameRow(Database& db, std::int64_t id, const std::string& name) {
  RenameCategory(db, id, name);
}

void fraEmpCategory::deleteRow(Database& db, std::int64_t id) { DeleteCategory(db, id); }

// Closing never is refused: what its opening disabled enabled, and the employee file's
// combos refilled when that window is open (it fills them itself when it opens).
void fraEmpCategory::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  App& a = app();
  a.guard("Form_QueryUnload", [&] { ReloadSettings(a); });
  enableBeneath();
  a.changed("tblempcategory");
}

}  // namespace kelvaro
