// fraCustomers: the entry checks, the save (add or update with the rename
// carried to the tickets), add mode, back to update mode and the choice of
// a customer for the check-out.
#include "core/database/open_database.h"
#include "core/directory_window.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "platform/value/text.h"
#include "tickets/checkout/fraReceipt.h"
#include "tickets/customers/customer_routines.h"
#include "tickets/customers/fraCustomers.h"

namespace kelvaro {

namespace {

// The name first (blanks count as a name), then the phone parts.
bool EntryAccepted(fraCustomers& dir) {
  if (dir.txtCustomer.text().empty()) {
    dir.app().dialogs().msgBox("Please Enter A Customer Name And Try Again", MsgButtons::OK, "No customer Provided");
    dir.txtCustomer.setFocus();
    return false;
  }
  return PhoneEntryAccepted(dir.app(), dir.txtArea, dir.txt1, dir.txt2);
}

CustomerFields FieldsOf(const fraCustomers& dir) {
  CustomerFields f;
  f.name = dir.txtCustomer.text();
  f.area = Trim(dir.txtArea.text());
  f.phone1 = Trim(dir.txt1.text());
  f.phone2 = Trim(dir.txt2.text());
  f.quickName = dir.Combo1.text();
  f.quickContact = dir.Text1.text();
  f.email = dir.Text6.text();
  f.address = {dir.txtAddress1.text(), dir.txtAddress2.text(), dir.txtAddress3.text(), dir.txtAddress4.text()};
  f.notes = dir.Text7.text();
  f.credit = dir.Check1.value() == 1 ? "Yes" : "No";
  return f;
}

}  // namespace

void fraCustomers::whitenEntryBoxes() {
  for (TextBox* box : {&txtCustomer, &txtArea, &txt1, &txt2}) box->setBackColor(colors::kWhite);
}

// A failed write leaves the window in its mode, with the Error Reporting box.
void fraCustomers::Command2_Click() {
  App& a = app();
  a.guard("Command2_Click", [&] { ReloadSettings(a); });
  whitenEntryBoxes();
  // The add made again, found stored by its key (or a stored write's list
  // read again): the directory shows what stands, nothing is sent again.
  bool reshown = false;
  if (!settleLostAdd("Command2_Click", &reshown) || reshown) return;
  if (!EntryAccepted(*this)) return;
  const CustomerFields fields = FieldsOf(*this);
  const std::optional<LoadedCustomer> shown = shownRow_;
  bool changed = false, notKnown = false;
  const bool saved = a.guard("Command2_Click", [&] {
    Database& db = MainDatabase(a);
    // Only while the customer stands as shown.
    if (saveMode_ == SaveMode::Update) {
      changed = !shown || UpdateCustomer(db, *shown, fields, CustomerUpdate::Directory) == WriteOutcome::ChangedElsewhere;
      return;
    }
    WritePlan plan;
    plan.write = [&](Database& d) {
      AddCustomer(d, fields, Format(Variant(a.clock().now()), "Short Date"));
      return WriteOutcome::Stored;
    };
    plan.key = &lostAdd_;
    plan.pressAgain = "Press Add again once it answers.";
    notKnown = RunWrite(db, plan) == WriteOutcome::NotKnown;
  });
  if (!saved) return;
  // Not known: nothing shown as stored, the key kept for the next press.
  if (notKnown) return a.reportNotKnown(lostAdd_);
  if (changed) return showChangedElsewhere();
  showStored();
}

bool fraCustomers::settleLostAdd(const char* source, bool* reshown) {
  return SettleDirectoryAdd(app(), lostAdd_, listUnread_, source, [this] { showStored(); }, reshown);
}

void fraCustomers::showStored() {
  listUnread_ = !LoadCustomerList(app());
  Command5.setFocus();
  showSaveMode(SaveMode::Update);
  SSTab1.setTab(0);
  lstCustomers.setEnabled(true);
  Command3.setEnabled(true);
}

void fraCustomers::Command5_Click() {
  if (!settleLostAdd("Command5_Click")) return;
  EmptyRecordBoxes();
  for (TextBox* box : {&txtAddress1, &txtAddress2, &txtAddress3, &txtAddress4}) box->setText("");
  SSTab1.setTab(0);
  txtCustomer.setFocus();
  showSaveMode(SaveMode::Add);
  lstCustomers.setEnabled(false);
  Command3.setEnabled(false);
  ShowEmptyPurchaseGrid(flxg);
  historyRows.clear();
}

void fraCustomers::showSaveMode(SaveMode mode) {
  saveMode_ = mode;
  Command2.setCaption(mode == SaveMode::Add ? "Add" : "Update");
}

void fraCustomers::Command6_Click() {
  if (!settleLostAdd("Command6_Click")) return;
  showSaveMode(SaveMode::Update);
  for (TextBox* box : {&txtArea, &txt1, &txt2, &txtAddress1, &txtAddress2, &txtAddress3, &txtAddress4, &Text7})
    box->setText("");
  whitenEntryBoxes();
  App& a = app();
  LoadCustomerList(a);
  txtCustomer.setFocus();
  SSTab1.setTab(0);
  lstCustomers.setEnabled(true);
  Command3.setEnabled(true);
}

// The shown customer goes to the check-out as listed (its stored name) with
// the phone as the boxes show it; nothing is saved.
void fraCustomers::cmdSelect_Click() {
  if (!EntryAccepted(*this)) return;
  if (fraReceipt* checkout = app().forms().find<fraReceipt>()) {
    checkout->txtCustomer.setText(Trim(lstCustomers.text()));
    checkout->lblPhone.setCaption(Trim(txtArea.text()) + "-" + Trim(txt1.text()) + "-" + Trim(txt2.text()));
    checkout->setQuickSale(false);
  }
  unload();
}

}  // namespace kelvaro
