// fraUnits: the unit list editor.
#include "recipes/fraUnits.h"

#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "platform/app/app.h"
#include "recipes/reference_records.h"

namespace kelvaro {

fraUnits::fraUnits()
    : NameList(RecipeBookDesign("fraUnits", "Edit Units", "Add/Edit.. ", "Are you sure you want to delete this unit ?",
                                      "Deleting Unit", "lstUnits")) {
  int tab = 0;
  for (Control* c : {static_cast<Control*>(&txtNewcategory), static_cast<Control*>(&cmdCategoryAdd),
                     static_cast<Control*>(&cmdCategoryDelete), static_cast<Control*>(&Command2),
                     static_cast<Control*>(&lstUnits), static_cast<Control*>(&cmdExit)})
    c->setTabIndex(tab++);
  // Esc leaves through OK; Clear is a button like the others here.
  Command2.setCancel(false);
  cmdExit.setCancel(true);
  LimitBoxesToFields({{txtNewcategory, "tblunits", "Unit"}});
}

// Every list fill keys the entries by the row's ID, which the rename and
// the delete act on.
void fraUnits::fillList(Database& db) {
  showRows(ReadUnitRowsAsListed(db));
}

void fraUnits::refreshAfterStore(Database& db) {
  txtNewcategory.setText("");
  fillList(db);
}

void fraUnits::addRow(Database& db, const std::string& name) { AddUnit(db, name); }

WriteOutcome fraUnits::renameRow(Database& db, const Listed& listed, const std::string& name) {
  return RenameUnit(db, listed, name);
}

WriteOutcome fraUnits::deleteRow(Database& db, const Listed& listed) {
  return DeleteUnit(db, listed);
}

// The editors that offer units show the list as it now is.
void fraUnits::Form_Unload(int& /*cancel*/) {
  App& a = app();
  a.changed("tblunits");
  a.guard("Form_Unload", [&] { ReloadSettings(a); });
}

}  // namespace kelvaro
