// fraStorage: "Edit Storage Locations", the places where stock is kept
// (tblStorage): add, rename, delete. Inventory items keep their location as
// text, so nothing here changes an item. Its closing refills the storage
// picker of an open inventory manager.
#pragma once

#include "core/name_list_editor.h"

namespace kelvaro {

class fraStorage : public NameList<NamedEntry> {
 public:
  fraStorage();
  // Empties the list and fills it with every location as stored.
  void RefreshStorageList();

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
