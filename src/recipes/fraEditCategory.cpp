// fraEditCategory: the category list editor.
#include "recipes/fraEditCategory.h"

#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/field_limits.h"
#include "platform/app/app.h"
#include "recipes/category_records.h"

namespace kelvaro {

fraEditCategory::fraEditCategory()
    : NameList(RecipeBookDesign("fraEditCategory", "Edit Category List", "Add/Edit..",
                                      "Are you sure you want to delete this category ?", "Deleting Category",
                                      "lstCategoryList")) {
  txtNewcategory.setTabIndex(0);  // the name box has the focus when the window opens
  LimitBoxesToFields({{txtNewcategory, "tblcategory", "category"}});
}

void fraEditCategory::LoadCategoryList() {
  App& a = app();
  a.guard("LoadCategoryList", [&] { fillList(MainDatabase(a)); });
}

void fraEditCategory::fillList(Database& db) {
  showRows(ReadRecipeCategoryRowsAsListed(db));
}

void fraEditCategory::addRow(Database& db, const std::string& name) { AddRecipeCategory(db, name); }

WriteOutcome fraEditCategory::renameRow(Database& db, const Listed& listed, const std::string& name) {
  return RenameRecipeCategory(db, listed, name);
}

WriteOutcome fraEditCategory::deleteRow(Database& db, const Listed& listed) {
  return DeleteRecipeCategory(db, listed);
}

// An open recipe categories editor (found by its caption) offers the names
// as they now are, and so does the recipe window's category combo.
void fraEditCategory::Form_Unload(int& /*cancel*/) { app().changed("tblcategory"); }

}  // namespace kelvaro
