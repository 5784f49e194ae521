// fraUnits: the unit list editor.
#include "recipes/fraUnits.h"

#include "core/database/open_database.h"
#include "menu/fraPlate.h"
#include "platform/app/app.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/reference_rows.h"

namespace kelvaro {

fraUnits::fraUnits()
    : NameListEditor(RecipeBookDesign("fraUnits", "Edit Units", "Add/Edit.. ", "Are you sure you want to delete this unit ?",
                                      "Deleting Unit", "lstUnits")) {
  int tab = 0;
  for (Control* c : {static_cast<Control*>(&txtNewcategory), static_cast<Control*>(&cmdCategoryAdd),
                     static_cast<Control*>(&cmdCategoryDelete), static_cast<Control*>(&Command2),
                     static_cast<Control*>(&lstUnits), static_cast<Control*>(&cmdExit)})
    c->setTabIndex(tab++);
  // Esc leaves through OK; Clear is a button like the others here.
  Command2.setCancel(false);
  cmdExit.setCancel(true);
}

void fraUnits::LoadUnitList() { refreshAfterStore(MainDatabase(app())); }

// Every list fill keys the entries by the row's ID, which the rename and
// the delete act on.
void fraUnits::fillList(Database& db) {
  const auto entries = ReadUnitListEntries(db);
  lstUnits.clear();
  for (const ListControl::Item& entry : entries) addEntry(entry.text, entry.data);
}

void fraUnits::refreshAfterStore(Database& db) {
  txtNewcategory.setText("");
  fillList(db);
}

void fraUnits::addRow(Database& db, const std::string& name) { AddUnit(db, name); }

void fraUnits::renameRow(Database& db, std::int64_t id, const std::string& name) { RenameUnit(db, id, name); }

void fraUnits::deleteRow(Database& db, std::int64_t id) { DeleteUnit(db, id); }

// The editors that offer units show the list as it now is, in load order.
void fraUnits::Form_Unload(int& /*cancel*/) {
  App& a = app();
  for (Form* form : a.forms().loadedForms()) {
    if (auto* editor = dynamic_cast<fraEditIngredient*>(form); editor && form->caption() == "Edit Ingredients") {
      editor->LoadIngredientEditor();
      editor->show();
    } else if (auto* plate = dynamic_cast<fraPlate*>(form); plate && form->caption() == "Menu Item Editor") {
      a.guard("Form_Unload", [&] { plate->RefreshPlateList(); });
      plate->SSTab1.setTab(1);
      plate->show();
    }
  }
  a.guard("Form_Unload", [&] { OpenMainDatabase(a); });
  CloseMainDatabase(a);
}

}  // namespace kelvaro
