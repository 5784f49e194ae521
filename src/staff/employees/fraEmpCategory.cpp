// fraEmpCategory: the employee categories window.
#include "staff/employees/fraEmpCategory.h"

#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "platform/app/app.h"
#include "staff/employees/employee_records.h"

namespace kelvaro {

fraEmpCategory::fraEmpCategory()
    : NameList({"fraEmpCategory",
                      "Edit Employee Categories",
                      "Add/Edit..",
                      3900,
                      5400,
                      // Every button and the name box a finger's height: Add
                      // beside the name, Delete and Clear in their frame, OK
                      // under the list.
                      {{240, 60, 855, 255},
                       {240, 330, 2340, 600},
                       {2760, 330, 900, 600},
                       {240, 1080, 3420, 840},
                       {360, 1200, 1500, 600},
                       {2040, 1320, 120, 285},
                       {2040, 1200, 1500, 600},
                       {240, 2040, 3420, 2400},
                       {1260, 4560, 1380, 600}},
                      "Are you sure you want to delete this category ?",
                      "Deleting Category"}) {
  txtNewcategory.setTabIndex(0);  // the name box has the focus when the window opens
  LimitBoxesToFields({{txtNewcategory, "tblempcategory", "category"}});
}

void fraEmpCategory::fillList(Database& db) {
  showRows(ReadCategoryRowsAsListed(db));
}

void fraEmpCategory::addRow(Database& db, const std::string& name) { AddCategory(db, name); }

WriteOutcome fraEmpCategory::renameRow(Database& db, const Listed& listed, const std::string& name) {
  return RenameCategory(db, listed, name);
}

WriteOutcome fraEmpCategory::deleteRow(Database& db, const Listed& listed) {
  return DeleteCategory(db, listed);
}

// Closing never is refused: what its opening disabled enabled, and the employee file's
// combos refilled when that window is open (it fills them itself when it opens).
void fraEmpCategory::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  App& a = app();
  a.guard("Form_QueryUnload", [&] { ReloadSettings(a); });
  enableBeneath();
  a.changed("tblempcategory");
}

}  // namespace kelvaro
