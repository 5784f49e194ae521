// fraCustomerSearch2: the delivery customer step of the sale-type chooser
// ("Delivery Order"): the caller found by phone (FindDeliveryCustomer) with
// address, notes and purchase summary, or typed in as a new customer; Next
// checks, updates or adds the customer row, hands the customer to the sale
// and presses the chooser's OK.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/data/write_runner.h"
#include "platform/forms/forms.h"
#include "platform/value/variant.h"
#include "tickets/customers/customer_records.h"
#include "tickets/customers/fraCustomerSearch.h"

namespace kelvaro {

class App;

class fraCustomerSearch2 : public Form {
 public:
  fraCustomerSearch2();
  App& app() const { return *Form::app(); }

  Label Label2{this, "Label2"};
  Label Label1{this, "Label1"};
  TextBox txtSearch{this, "txtSearch"};
  CommandButton cmdSearch{this, "cmdSearch"};
  Frame Frame3{this, "Frame3"};
  CommandButton cmdCancel{this, "cmdCancel"};
  Label lblFound{this, "lblFound"};
  ControlArray<Label> Label3{this, "Label3"};
  TextBox txtName{this, "txtName"};
  Label Label4{this, "Label4"};
  TextBox txtArea{this, "txtArea"};
  TextBox txt1{this, "txt1"};
  TextBox txt2{this, "txt2"};
  ControlArray<Label> Label7{this, "Label7"};
  ControlArray<Label> Label19{this, "Label19"};
  TextBox txtAddress1{this, "txtAddress1"};
  TextBox txtAddress2{this, "txtAddress2"};
  TextBox txtAddress3{this, "txtAddress3"};
  TextBox txtAddress4{this, "txtAddress4"};
  ControlArray<Label> Label5{this, "Label5"};
  TextBox txtNotes{this, "txtNotes"};
  Label Label6{this, "Label6"};
  Label Label8{this, "Label8"}, lblLastPurchase{this, "lblLastPurchase"};
  Label Label11{this, "Label11"}, lblCustDate{this, "lblCustDate"};
  Label lblTotal{this, "lblTotal"};
  Label Label9{this, "Label9"}, lblLastAmt{this, "lblLastAmt"};
  Label Label10{this, "Label10"}, lblTotalP{this, "lblTotalP"};
  Label lblAvgP{this, "lblAvgP"};
  CommandButton cmdViewP{this, "cmdViewP"};
  CommandButton cmdViewAll{this, "cmdViewAll"};
  CommandButton cmdBack{this, "cmdBack"};
  CommandButton cmdNext{this, "cmdNext"};
  // Hidden
  CommandButton cmdName{this, "cmdName"};
  CommandButton cmdPhone{this, "cmdPhone"};
  Label lblSearch{this, "lblSearch"};
  Label lblID{this, "lblID"};
  Label lblLastP{this, "lblLastP"};
  // Shown in the hidden labels: the search type and the latest invoice of
  // the customer shown (0 for none).
  CustomerSearchType searchType = CustomerSearchType::None;
  std::int64_t lastInvoice = 0;

  // The phone search's outcome: the customer found (his id kept, lblID) in
  // blue "CUSTOMER FOUND", or none in red "CUSTOMER NOT FOUND".
  // `found` as read is what Next's update rests on.
  void showFound(std::optional<LoadedCustomer> found);

  void cmdSearch_Click();
  void cmdCancel_Click();  // Clear
  void cmdNext_Click();
  void cmdBack_Click();
  void cmdViewAll_Click();
  void cmdViewP_Click();
  void txtSearch_GotFocus();

  // The four address captions: "Address 1".. when found, the street prompts otherwise.
  void SetAddressCaptions(bool found);

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void chooseType(CustomerSearchType type);  // Search By Name / Search By Phone
  std::optional<LoadedCustomer> found_;  // the customer Next updates, as read; none: Next adds one
  // Next's write whose commit was not known (the link lost with it in
  // flight): asked about by the next Next before anything is sent again.
  WriteKey unsettled_;
  bool settledNext();  // false, its box shown, while the server can't tell
};

}  // namespace kelvaro
