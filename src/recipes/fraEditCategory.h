// fraEditCategory, "Edit Category List": the recipe category names
// (tblcategory), added, renamed and deleted. Recipes keep copies of the
// names, so nothing here changes a recipe. Its closing refreshes an open
// recipe categories editor and the recipe window's category combo.
#pragma once

#include "core/name_list_editor.h"

namespace kelvaro {

class fraEditCategory : public NameList<NamedEntry> {
 public:
  fraEditCategory();
  // Refills the list with every category, its ID as item data.
  void LoadCategoryList();

 protected:
  void fillList(Database& db) override;
  void refreshAfterStore(Database& db) override { fillList(db); }
  std::string storedName(const std::string& typed) const override { return typed; }
  void addRow(Database& db, const std::string& name) override;
  WriteOutcome renameRow(Database& db, const Listed& listed, const std::string& name) override;
  WriteOutcome deleteRow(Database& db, const Listed& listed) override;
  void Form_Unload(int& cancel) override;
};

}  // namespace kelvaro
