// fraEmpCategory: "Edit Employee Categories", the list of employee categories
// (tblempcategory): add, rename, delete. Employees carry their category as
// text, so nothing here changes an employee. Its close refills the category
// combos of the employee file when that window is open.
#pragma once

#include "core/name_list_editor.h"

namespace kelvaro {

class fraEmpCategory : public NameList<NamedEntry> {
 public:
  fraEmpCategory();

 protected:
  void fillList(Database& db) override;
  void refreshAfterStore(Database& db) override { fillList(db); }
  std::string storedName(const std::string& typed) const override { return typed; }
  void addRow(Database& db, const std::string& name) override;
  WriteOutcome renameRow(Database& db, const Listed& listed, const std::string& name) override;
  WriteOutcome deleteRow(Database& db, const Listed& listed) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace kelvaro
