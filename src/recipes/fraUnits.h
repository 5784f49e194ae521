// fraUnits, "Edit Units": the unit words (tblunits) that the ingredient
// editor and the menu item editor offer, added, renamed and deleted exactly
// as typed. Lines keep the word itself, so nothing here changes a line. Its
// closing reloads whichever of the two editors is open.
#pragma once

#include "core/name_list_editor.h"

namespace kelvaro {

class fraUnits : public NameList<NamedEntry> {
 public:
  fraUnits();
  ListBox& lstUnits = lstCategoryList;

 protected:
  void fillList(Database& db) override;
  void refreshAfterStore(Database& db) override;
  std::string storedName(const std::string& typed) const override { return typed; }
  void addRow(Database& db, const std::string& name) override;
  WriteOutcome renameRow(Database& db, const Listed& listed, const std::string& name) override;
  WriteOutcome deleteRow(Database& db, const Listed& listed) override;
  void Form_Unload(int& cancel) override;
};

}  // namespace kelvaro
