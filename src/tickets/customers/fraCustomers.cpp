// fraCustomers: design, opening and closing, the record view, the delete,
// the ticket grid and the search button. The save and the choice for
// check-out are in fraCustomers_save.cpp, the report in fraCustomers_print.cpp.
#include "tickets/customers/fraCustomers.h"
#include "tickets/dispatch/ticket_view.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/design_table.h"
#include "core/dialog_close.h"
#include "core/directory_window.h"
#include "core/field_limits.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "tickets/customers/customer_routines.h"

namespace kelvaro {

fraCustomers::fraCustomers() : Form("fraCustomers") {
  setCaption("Customer Directory");
  move(0, 0, 9600, 7440);
  SSTab1.setTabs(2);
  SSTab1.setTabCaption(0, "Contact Info.");
  SSTab1.setTabCaption(1, "Items Purchased");
  Label7.add(0);
  Label7.add(1);
  for (int i = 0; i < 3; ++i) Label19.add(i);
  const PlaceRow design[] = {
      {&Command8, 120, 120, 2535, 495, "Customer Search"},
      {&lstCustomers, 120, 720, 2535, 4995, ""},
      {&SSTab1, 2760, 120, 6600, 5595, ""},
      {&Label4, 240, 600, 1200, 255, "Name", &SSTab1, 0},
      {&txtCustomer, 1560, 540, 4800, 375, "", &SSTab1, 0},
      {&Label12, 1560, 960, 4800, 255, "Area Code     XXX            XXXX", &SSTab1, 0},
      {&Label1, 240, 1290, 1200, 255, "Main Phone", &SSTab1, 0},
      {&txtArea, 1560, 1230, 735, 375, "", &SSTab1, 0},
      {&txt1, 2400, 1230, 735, 375, "", &SSTab1, 0},
      {&txt2, 3240, 1230, 975, 375, "", &SSTab1, 0},
      {&Combo1, 240, 1740, 1560, 315, "Other Contact", &SSTab1, 0},
      {&Text1, 1920, 1710, 4440, 375, "", &SSTab1, 0},
      {&Label6, 240, 2220, 1200, 255, "E-Mail", &SSTab1, 0},
      {&Text6, 1560, 2160, 4800, 375, "", &SSTab1, 0},
      {&Text2, 120, 2640, 6360, 375, "", &SSTab1, 0},
      {&Frame3, 120, 2640, 6360, 1575, "", &SSTab1, 0},
      {&Label7(1), 120, 150, 1200, 255, "Address 1 :", &Frame3},
      {&txtAddress1, 1440, 120, 4800, 315, "", &Frame3},
      {&Label19(0), 120, 510, 1200, 255, "Address 2 :", &Frame3},
      {&txtAddress2, 1440, 480, 4800, 315, "", &Frame3},
      {&Label19(1), 120, 870, 1200, 255, "Address 3 :", &Frame3},
      {&txtAddress3, 1440, 840, 4800, 315, "", &Frame3},
      {&Label19(2), 120, 1230, 1200, 255, "Address 4 :", &Frame3},
      {&txtAddress4, 1440, 1200, 4800, 315, "", &Frame3},
      {&Check1, 240, 4290, 4800, 255, "Eligible for Later Billing (Credit).", &SSTab1, 0},
      {&Label7(0), 240, 4590, 1800, 255, "Important Notes", &SSTab1, 0},
      {&Text7, 240, 4860, 6120, 615, "", &SSTab1, 0},
      {&flxg, 120, 480, 5520, 2880, "", &SSTab1, 1},
      {&cmdUp, 5760, 480, 720, 495, "UP", &SSTab1, 1},
      {&cmdDown, 5760, 1080, 720, 495, "DWN", &SSTab1, 1},
      {&Command7, 120, 3480, 2535, 435, "View Selected Receipt", &SSTab1, 1},
      {&Label2, 120, 3960, 2400, 255, "Purchase Summary", &SSTab1, 1},
      {&Label11, 120, 4230, 2040, 255, "Customer Since", &SSTab1, 1},
      {&lblCustDate, 120, 4500, 2040, 315, "", &SSTab1, 1},
      {&Label8, 2280, 4230, 2040, 255, "Last Purchase Date", &SSTab1, 1},
      {&lblLastPurchase, 2280, 4500, 2040, 315, "", &SSTab1, 1},
      {&Label9, 4440, 4230, 2040, 255, "Last Purchase Amt", &SSTab1, 1},
      {&lblLastAmt, 4440, 4500, 2040, 315, "", &SSTab1, 1},
      {&Label3, 120, 4890, 2040, 255, "Total Purchases", &SSTab1, 1},
      {&lblTotal, 120, 5160, 2040, 315, "", &SSTab1, 1},
      {&Label10, 2280, 4890, 2040, 255, "Total Amt Spent", &SSTab1, 1},
      {&lblTotalP, 2280, 5160, 2040, 315, "", &SSTab1, 1},
      {&Label5, 4440, 4890, 2040, 255, "Avg Amt Purchased", &SSTab1, 1},
      {&lblAvgP, 4440, 5160, 2040, 315, "", &SSTab1, 1},
      {&Frame1, 120, 5820, 9240, 735, ""},
      {&Command5, 120, 120, 1440, 495, "New Customer", &Frame1},
      {&Command6, 1635, 120, 1440, 495, "Cancel", &Frame1},
      {&Command1, 3150, 120, 1440, 495, "Print", &Frame1},
      {&Command3, 4665, 120, 1440, 495, "Delete", &Frame1},
      {&Command2, 6180, 120, 1440, 495, "Update", &Frame1},
      {&Command4, 7695, 120, 1440, 495, "OK", &Frame1},
      {&cmdSelect, 7800, 5940, 1560, 495, "Select Customer"},
  };
  ApplyPlaces(design, true);
  Combo1.setText("Other Contact");
  for (const char* kind : {"Phone", "Cell Phone", "Fax", "Pager"}) Combo1.addItem(kind);
  lstCustomers.setSorted(true);
  Text7.setMultiLine(true);
  LimitBoxesToFields({{txtCustomer, "tblcustomers", "Customer"},    {txtArea, "tblcustomers", "Area"},
                      {txt1, "tblcustomers", "Phone1"},             {txt2, "tblcustomers", "Phone2"},
                      {Combo1, "tblcustomers", "QuickName"},        {Text1, "tblcustomers", "QuickContact"},
                      {Text6, "tblcustomers", "Email"},             {txtAddress1, "tblcustomers", "Address1"},
                      {txtAddress2, "tblcustomers", "Address2"},    {txtAddress3, "tblcustomers", "Address3"},
                      {txtAddress4, "tblcustomers", "Address4"}});  // the notes are long text
  flxg.setFixedCols(0);
  for (Label* value : {&lblCustDate, &lblLastPurchase, &lblLastAmt, &lblTotal, &lblTotalP, &lblAvgP}) {
    value->setBackColor(colors::kWhite);
    value->setBorderStyle(1);
    value->setAlignment(2);
  }
  Label2.setFontBold(true);
  for (Control* hidden : std::initializer_list<Control*>{&Text4, &lblOldCustomer, &lblInvoice, &lblLastP, &cmdSelect,
                                                         &Text2})
    hidden->setVisible(false);
  Text4.setText("Text4");
  lblOldCustomer.setCaption("OldCustomer");
  WireDirectory(*this, lstCustomers, &fraCustomers::lstCustomers_Click);
  cmdSelect.onClick = [this] { cmdSelect_Click(); };
  Command7.onClick = [this] { Command7_Click(); };
  Command8.onClick = [this] { Command8_Click(); };
  cmdUp.onClick = [this] { cmdUp_Click(); };
  cmdDown.onClick = [this] { cmdDown_Click(); };
  flxg.onClick = [this] { flxg_Click(); };
  flxg.onRowColChange = [this] { flxg_Click(); };
  flxg.onDblClick = [this] { flxg_DblClick(); };
}

void fraCustomers::Form_Load() {
  CentreOnScreen(*this);
  App& a = app();
  a.guard("Form_Load", [&] { ReloadSettings(a); });
  LoadCustomerList(a);
  LoadCustomerHistory(a);
  SSTab1.setTab(0);
}

// What its opening disabled enabled again. A check-out that opened the
// directory keeps the customer Select Customer gave it. Closed over an add
// whose answer was lost, it is asked by its key first: while the server
// can't tell, the directory stays open with its box.
void fraCustomers::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (!settleLostAdd("Form_QueryUnload")) {
    cancel = 1;
    return;
  }
  CloseDialog(*this);
}

void fraCustomers::EmptyRecordBoxes() {
  for (TextBox* box : {&txtArea, &txt1, &txt2, &Text1, &Text2, &Text6, &Text7, &txtCustomer}) box->setText("");
  Combo1.setText("Contact Type");
  Check1.setValue(0);
}

void fraCustomers::lstCustomers_Click() {
  App& a = app();
  const std::int64_t id = lstCustomers.itemData(lstCustomers.listIndex());
  Text4.setText(std::to_string(id));
  std::optional<LoadedCustomer> record;
  a.guard("lstCustomers_Click", [&] { record = ReadCustomer(MainDatabase(a), id); });
  for (TextBox* box : {&txtArea, &txt1, &txt2, &Text1, &Text2, &Text6, &Text7, &txtCustomer}) box->setText("");
  Combo1.setText("");
  for (TextBox* box : {&txtAddress1, &txtAddress2, &txtAddress3, &txtAddress4}) box->setText("");
  ShowPurchaseSummary(*this, {});
  shownRow_ = record;
  const CustomerRecord r = record ? record->row : CustomerRecord{};
  txtCustomer.setText(r.name);
  lblOldCustomer.setCaption(r.name);
  lblCustDate.setCaption(r.date);
  txtArea.setText(r.area);
  txt1.setText(r.phone1);
  txt2.setText(r.phone2);
  Combo1.setText(r.quickName);
  Text1.setText(r.quickContact.value_or(""));
  Text6.setText(r.email);
  TextBox* lines[] = {&txtAddress1, &txtAddress2, &txtAddress3, &txtAddress4};
  for (int i = 0; i < 4; ++i) lines[i]->setText(r.address[i]);
  Text7.setText(r.notes);
  Check1.setValue(r.credit == "Yes" ? 1 : 0);
  LoadCustomerHistory(a);
}

// The question comes first: a No leaves the shown customer as it was.
void fraCustomers::Command3_Click() {
  App& a = app();
  a.guard("Command3_Click", [&] { ReloadSettings(a); });
  if (a.dialogs().msgBox("Are you sure you want to delete the customer ?", MsgButtons::YesNo, "Deleting customer") !=
      MsgAnswer::Yes)
    return;
  EmptyRecordBoxes();
  if (lstCustomers.listCount() == 0) {
    txtCustomer.setFocus();
    return;
  }
  // Only while the customer stands as shown.
  const std::optional<LoadedCustomer> shown = shownRow_;
  bool stood = true;
  if (!a.guard("Command3_Click", [&] { stood = !shown || DeleteCustomer(MainDatabase(a), *shown) == WriteOutcome::Stored; })) return;
  if (!stood) return showChangedElsewhere();
  LoadCustomerList(a);
  txtCustomer.setFocus();
  SSTab1.setTab(0);
}

void fraCustomers::showChangedElsewhere() {
  App& a = app();
  const std::optional<std::int64_t> id = shownRow_ ? std::optional(shownRow_->asRead().id) : std::nullopt;
  a.dialogs().msgBox("This customer was changed at another terminal while it was shown: nothing was stored. It is "
                     "shown as it now stands.",
                     MsgButtons::OK, "Customer Changed");
  LoadCustomerList(a);
  for (int i = 0; i < lstCustomers.listCount(); ++i)
    if (id && lstCustomers.itemData(i) == *id) return lstCustomers.setListIndex(i);
}

void fraCustomers::flxg_Click() {
  const CustomerTicket* row = RowValue(historyRows, flxg.rowSel());
  pickedInvoice = row ? row->id : 0;
  lblInvoice.setCaption(row ? row->invoice : std::string());
}

void fraCustomers::flxg_DblClick() {
  flxg_Click();
  showPickedTicket();
}

void fraCustomers::Command7_Click() { showPickedTicket(); }

// The ticket's lines show in the delivery order view.
void fraCustomers::showPickedTicket() {
  if (pickedInvoice == 0) return;
  ShowTicketView(app(), "ShowCustomerTicketItems");
}

void fraCustomers::moveGridSelection(bool up) {
  const int r = flxg.row();
  if (up && r == 1) {
    flxg.setFocus();
    return;
  }
  if (r == 0) return;
  flxg.setFocus();
  flxg_Click();
  flxg.setRow(r);
  flxg.setRowSel(r);
  flxg.setCol(0);
  flxg.setColSel(5);
  sendKeys(up ? "{UP}" : "{DOWN}");
  flxg_Click();
}

void fraCustomers::cmdUp_Click() { moveGridSelection(true); }
void fraCustomers::cmdDown_Click() { moveGridSelection(false); }

void fraCustomers::Command8_Click() {
  Form* search = app().forms().get("fraCustomerSearch");
  if (!search) return;
  search->show();
  disableUnder(*search);
}

}  // namespace kelvaro
