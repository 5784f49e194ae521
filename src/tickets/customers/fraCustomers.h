// fraCustomers: "Customer Directory", the customers of tblcustomers listed
// by name, shown with their tickets and purchase summary, added, updated,
// deleted and printed; in select mode ("Selct Customer", opened by the
// check-out) it hands the shown customer to the check-out. The customer
// routines (customer_routines.h) and the search windows work on its
// controls by name.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"
#include "tickets/customers/customer_records.h"

namespace kelvaro {

class App;

class fraCustomers : public Form {
 public:
  fraCustomers();
  App& app() const { return *Form::app(); }

  CommandButton Command8{this, "Command8"};
  ListBox lstCustomers{this, "lstCustomers"};
  TextBox Text4{this, "Text4"};              // hidden: shows the ID of shownRow_
  Label lblOldCustomer{this, "lblOldCustomer"};  // hidden: its name as stored
  TabControl SSTab1{this, "SSTab1"};
  // Tab "Contact Info."
  Label Label4{this, "Label4"};
  TextBox txtCustomer{this, "txtCustomer"};
  Label Label1{this, "Label1"};
  Label Label12{this, "Label12"};
  TextBox txtArea{this, "txtArea"};
  TextBox txt1{this, "txt1"};
  TextBox txt2{this, "txt2"};
  ComboBox Combo1{this, "Combo1"};
  TextBox Text1{this, "Text1"};
  Label Label6{this, "Label6"};
  TextBox Text6{this, "Text6"};
  Frame Frame3{this, "Frame3"};
  TextBox Text2{this, "Text2"};
  ControlArray<Label> Label7{this, "Label7"};
  ControlArray<Label> Label19{this, "Label19"};
  TextBox txtAddress1{this, "txtAddress1"};
  TextBox txtAddress2{this, "txtAddress2"};
  TextBox txtAddress3{this, "txtAddress3"};
  TextBox txtAddress4{this, "txtAddress4"};
  CheckBox Check1{this, "Check1"};
  TextBox Text7{this, "Text7"};
  // Tab "Items Purchased"
  Grid flxg{this, "flxg"};
  std::vector<CustomerTicket> historyRows;  // flxg's rows, typed: data row r is historyRows[r - 1]
  CommandButton Command7{this, "Command7"};
  CommandButton cmdUp{this, "cmdUp"};
  CommandButton cmdDown{this, "cmdDown"};
  Label lblInvoice{this, "lblInvoice"};  // hidden: shows pickedInvoice
  std::int64_t pickedInvoice = 0;        // the invoice of the grid row picked; 0 for none
  Label Label2{this, "Label2"};
  Label Label11{this, "Label11"}, lblCustDate{this, "lblCustDate"};
  Label Label8{this, "Label8"}, lblLastPurchase{this, "lblLastPurchase"};
  Label Label9{this, "Label9"}, lblLastAmt{this, "lblLastAmt"};
  Label Label3{this, "Label3"}, lblTotal{this, "lblTotal"};
  Label Label10{this, "Label10"}, lblTotalP{this, "lblTotalP"};
  Label Label5{this, "Label5"}, lblAvgP{this, "lblAvgP"};
  Label lblLastP{this, "lblLastP"};  // hidden: shows lastInvoice
  std::int64_t lastInvoice = 0;      // the invoice of the latest purchase; 0 for none
  // The button bar
  Frame Frame1{this, "Frame1"};
  CommandButton Command5{this, "Command5"};
  CommandButton Command6{this, "Command6"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command3{this, "Command3"};
  CommandButton Command2{this, "Command2"};
  CommandButton Command4{this, "Command4"};
  CommandButton cmdSelect{this, "cmdSelect"};
  // Menus
  Menu mnuFile{this, "mnuFile"}, mnuPrint{this, "mnuPrint"}, mnuExit{this, "mnuExit"};
  Menu mnuPFile{this, "mnuPFile"}, mnuPPrint{this, "mnuPPrint"}, mnuPDelete{this, "mnuPDelete"};

  void lstCustomers_Click();  // the record view
  void Command2_Click();      // save: fraCustomers_save.cpp
  void cmdSelect_Click();
  void Command3_Click();      // delete
  void Command5_Click();      // add mode
  void Command6_Click();      // back to update mode
  void Command7_Click();
  void Command8_Click();
  void cmdUp_Click();
  void cmdDown_Click();
  void flxg_Click();
  void flxg_DblClick();
  void mnuPrint_Click();      // the printed report: fraCustomers_print.cpp

  // The boxes of the record the delete and add mode empty.
  void EmptyRecordBoxes();
  // What the save key does: update the record shown or add a new one; its
  // caption ("Update" / "Add") is drawn from it.
  enum class SaveMode { Update, Add };
  SaveMode saveMode() const { return saveMode_; }
  void showSaveMode(SaveMode mode);

 private:
  SaveMode saveMode_ = SaveMode::Update;
  // The customer shown, as read (none when it was not there): what its
  // update and delete rest on.
  std::optional<LoadedCustomer> shownRow_;
  // Told that the customer shown changed elsewhere; the directory shown as it
  // stands, the customer selected again while it is there.
  void showChangedElsewhere();
  // The add whose commit was not known, asked by the next press and every
  // road out (New, Cancel, the close box) before it goes on.
  WriteKey lostAdd_;
  // Asks by lostAdd_, and reads again the list a stored write could not
  // read: false, its box shown, while the server can't tell or read; found
  // stored or read again, the directory shows what stands (`reshown` set).
  bool settleLostAdd(const char* source, bool* reshown = nullptr);
  // The directory after an add or update stood: the list read again, Update mode.
  void showStored();
  bool listUnread_ = false;  // a stored write's list reading failed: read before the next press

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void moveGridSelection(bool up);
  void showPickedTicket();
  void whitenEntryBoxes();
};

}  // namespace kelvaro
