// fraSuppliers: save (Update / Add), delete, New Supplier, Cancel, and the
// closing notice the inventory manager refreshes on.
#include "core/database/open_database.h"
#include "core/directory_window.h"
#include "inventory/fraSuppliers.h"
#include "inventory/supplier_records.h"
#include "platform/app/app.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {

// The contact controls as a row, exactly as they hold them.
SupplierRecord typedRecord(const fraSuppliers& w) {
  return {w.txtSupplier.text(), w.Combo1.text(), w.Text1.text(), w.Text6.text(),
          {w.txtAddress1.text(), w.txtAddress2.text(), w.txtAddress3.text(), w.txtAddress4.text()}, w.Text7.text()};
}

}  // namespace

void fraSuppliers::setMode(SaveMode mode) {
  mode_ = mode;
  Command2.setCaption(mode == SaveMode::Add ? "Add" : "Update");
}

void fraSuppliers::Command2_Click() {
  App& a = app();
  a.guard("Command2_Click", [&] { ReloadSettings(a); });
  // The add made again, found stored by its key (or a stored write's list
  // read again): the directory shows what stands, nothing is sent again.
  bool reshown = false;
  if (!settleFirst("Command2_Click", &reshown) || reshown) return;
  if (txtSupplier.text().empty()) {
    a.dialogs().msgBox("Please Enter A Supplier And Try Again", MsgButtons::OK, "No Supplier Provided");
    txtSupplier.setFocus();
    return;
  }
  const bool update = mode_ == SaveMode::Update;
  const SupplierRecord record = typedRecord(*this);
  std::optional<LoadedSupplier> shown = shown_;
  if (shown) shown->row.record = record;
  bool duplicate = false;
  ToldOutcome added;
  WriteOutcome updated = WriteOutcome::Stored;
  const bool stored = a.guard("Command2_Click", [&] {
    try {
      Database& db = MainDatabase(a);
      if (!update) {
        lostAdd_.sending(record.name);
        added = AddSupplier(db, record, &lostAdd_);
      }
      // Only while the supplier stands as shown.
      else updated = shown ? UpdateSupplier(db, *shown) : WriteOutcome::ChangedElsewhere;
    } catch (const RuntimeError& e) {
      if (e.number() != err::kDuplicateKey) throw;
      duplicate = true;
    }
  });
  if (duplicate) {
    a.dialogs().msgBox("Another Supplier by the same name already exists, please change the current supplier's name",
                       MsgButtons::OK, "Duplicate Suppliers Not Allowed");
    // The name may have been taken at another terminal: the list as it stands.
    if (update) return showUpdateRefused(record);
    showAddRefused(record);
    return;
  }
  if (!stored) return;
  // Not known: nothing shown as stored, the key kept for the next press.
  if (added.outcome == WriteOutcome::NotKnown) return a.reportNotKnown(lostAdd_);
  if (a.tellChangedElsewhere(added)) return showAddRefused(record);
  if (updated == WriteOutcome::ChangedElsewhere) return showChangedElsewhere();
  showStored();
}

void fraSuppliers::showAddRefused(const SupplierRecord& typed) {
  LoadSupplierList();
  showRecord(typed);
  setMode(SaveMode::Add);
  lstSuppliers.setEnabled(false);
  Command3.setEnabled(false);
  emptyItemsGrid();
  txtSupplier.setFocus();
}

bool fraSuppliers::settleFirst(const char* source, bool* reshown) {
  return SettleDirectoryAdd(app(), lostAdd_, listUnread_, source, [this] { showStored(); }, reshown);
}

void fraSuppliers::showStored() {
  listUnread_ = !LoadSupplierList();
  Command5.setFocus();
  setMode(SaveMode::Update);
  SSTab1.setTab(0);
  lstSuppliers.setEnabled(true);
  Command3.setEnabled(true);
}

// The boxes empty only once the delete is confirmed, so a No leaves nothing
// blank for the next save to store.
void fraSuppliers::Command3_Click() {
  App& a = app();
  a.guard("Command3_Click", [&] { ReloadSettings(a); });
  bool reshown = false;
  if (!settleFirst("Command3_Click", &reshown) || reshown) return;
  if (a.dialogs().msgBox("Are you sure you want to delete the supplier ?", MsgButtons::YesNo, "Deleting Supplier") !=
      MsgAnswer::Yes)
    return;
  for (TextBox* box : {&Text1, &Text6, &Text7, &txtSupplier}) box->setText("");
  Combo1.setText("Contact Type");
  if (lstSuppliers.listCount() == 0) {
    txtSupplier.setFocus();
    return;
  }
  // Only while the supplier stands as shown.
  const std::optional<LoadedSupplier> shown = shown_;
  WriteOutcome deleted = WriteOutcome::Stored;
  if (!a.guard("Command3_Click", [&] { if (shown) deleted = DeleteSupplier(MainDatabase(a), *shown); })) return;
  if (deleted == WriteOutcome::ChangedElsewhere) return showChangedElsewhere();
  emptyItemsGrid();
  LoadSupplierList();
  txtSupplier.setFocus();
  SSTab1.setTab(0);
}

void fraSuppliers::showChangedElsewhere() {
  app().dialogs().msgBox("This supplier was changed at another terminal while it was shown: nothing was stored. It "
                         "is shown as it now stands.",
                         MsgButtons::OK, "Supplier Changed");
  showListedAgain();
}

void fraSuppliers::showUpdateRefused(const SupplierRecord& typed) {
  showListedAgain();
  showRecord(typed);
  txtSupplier.setFocus();
}

void fraSuppliers::showListedAgain() {
  const std::optional<std::int64_t> id = shown_ ? std::optional(shown_->asRead().id) : std::nullopt;
  LoadSupplierList();
  for (int i = 0; i < lstSuppliers.listCount(); ++i)
    if (id && lstSuppliers.itemData(i) == *id) return lstSuppliers.setListIndex(i);
}

void fraSuppliers::Command5_Click() {
  if (!settleFirst("Command5_Click")) return;
  for (TextBox* box : {&Text1, &Text6, &Text7, &txtSupplier, &txtAddress1, &txtAddress2, &txtAddress3, &txtAddress4})
    box->setText("");
  Combo1.setText("Contact Type");
  SSTab1.setTab(0);
  txtSupplier.setFocus();
  setMode(SaveMode::Add);
  lstSuppliers.setEnabled(false);
  Command3.setEnabled(false);
  emptyItemsGrid();
}

void fraSuppliers::Command6_Click() {
  App& a = app();
  a.guard("Command6_Click", [&] { ReloadSettings(a); });
  if (!settleFirst("Command6_Click")) return;
  setMode(SaveMode::Update);
  for (TextBox* box : {&txtAddress1, &txtAddress2, &txtAddress3, &txtAddress4}) box->setText("");
  LoadSupplierList();
  txtSupplier.setFocus();
  SSTab1.setTab(0);
  lstSuppliers.setEnabled(true);
  Command3.setEnabled(true);
}

// The inventory manager, when open, takes the directory's suppliers into its
// two supplier combos and reloads the tab in front.
void fraSuppliers::Form_Unload(int& /*cancel*/) {
  App& a = app();
  a.guard("Form_Unload", [&] {
    MainDatabase(a);
    a.changed("tblsuppliers");
  });
  a.guard("Form_Unload", [&] { ReloadSettings(a); });
}

}  // namespace kelvaro
