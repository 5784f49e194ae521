// fraCustomerSearch2: design, opening and closing, the search row, Clear,
// Back, the purchase buttons, the pads and Next.
#include "tickets/customers/fraCustomerSearch2.h"
#include "sales/fraSaleType.h"
#include "tickets/dispatch/ticket_view.h"

#include "core/design_table.h"
#include "core/field_limits.h"
#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/input/pad_caller.h"
#include "platform/app/app.h"
#include "platform/data/write_runner.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/sale_calls.h"
#include "sales/sale_in_progress.h"
#include "tickets/customers/customer_routines.h"
#include "tickets/customers/fraCustomerSearch.h"
#include "tickets/customers/fraCustomers.h"

namespace kelvaro {

namespace {

// Runs the delivery customer step around two pieces of state: found_, the row as it was read, and
// unsettled_, the key of a write whose result is unknown. A search or Clear replaces found_
// through showFound, and Next updates that row or, with none, adds one. Search, Clear, Back and
// closing first go through settledNext, so a pending write is cleared up before the boxes or the
// window change. After a stored write, Next passes name and phone on, presses the chooser's OK and
// unloads, in that order.
constexpr Color kLightGrey{0xE0E0E0};
constexpr Color kLightYellow{0xFFFFC0};
constexpr Color kLightOrange{0xFFE0C0};
constexpr Color kRed{0xFF0000};
constexpr Color kFoundBlue{0x0000FF};

}  // namespace

fraCustomerSearch2::fraCustomerSearch2() : Form("fraCustomerSearch2") {
  setCaption("Customer Search");
  move(0, 0, 6930 + 120, 9555 + 510);
  // The array elements must exist before the design table takes their addresses. Label7 has the
  // single index 1, so it is addressed as Label7(1), never Label7(0).
  Label3.add(0);
  Label3.add(1);
  Label5.add(0);
  Label5.add(1);
  Label7.add(1);
  for (int i = 0; i < 3; ++i) Label19.add(i);
  // The buttons 615 twips tall (41 px on the 1024 x 768 screen).
  const PlaceRow design[] = {
      {&Label2, 240, 120, 4200, 255, "Phone Number Must Have Area Code."},
      {&Label1, 240, 450, 1800, 315, "Enter Phone No."},
      {&txtSearch, 2100, 390, 2880, 435, ""},
      {&cmdSearch, 5100, 330, 1560, 615, "Search"},
      {&Frame3, 120, 960, 6690, 6300, ""},
      {&cmdCancel, 120, 120, 1200, 615, "Clear", &Frame3},
      {&lblFound, 1440, 240, 5040, 375, "CUSTOMER NOT FOUND", &Frame3},
      {&Label3(0), 120, 840, 1200, 315, "Name", &Frame3},
      {&txtName, 1440, 780, 5040, 435, "", &Frame3},
      {&Label4, 120, 1320, 1200, 315, "Phone", &Frame3},
      {&txtArea, 1440, 1260, 900, 435, "", &Frame3},
      {&txt1, 2460, 1260, 900, 435, "", &Frame3},
      {&txt2, 3480, 1260, 1200, 435, "", &Frame3},
      {&Label7(1), 120, 1800, 1200, 315, "Street 1", &Frame3},
      {&txtAddress1, 1440, 1740, 5040, 435, "", &Frame3},
      {&Label19(0), 120, 2280, 1200, 315, "Street 2", &Frame3},
      {&txtAddress2, 1440, 2220, 5040, 435, "", &Frame3},
      {&Label19(1), 120, 2760, 1200, 315, "City", &Frame3},
      {&txtAddress3, 1440, 2700, 5040, 435, "", &Frame3},
      {&Label19(2), 120, 3240, 1200, 315, "State , Zip", &Frame3},
      {&txtAddress4, 1440, 3180, 3000, 435, "", &Frame3},
      {&Label6, 120, 3720, 2400, 255, "Purchase History", &Frame3},
      {&Label8, 120, 4080, 2040, 255, "Last Purchase Date", &Frame3},
      {&lblLastPurchase, 120, 4335, 2040, 375, "", &Frame3},
      {&Label11, 2280, 4080, 2040, 255, "Customer Since", &Frame3},
      {&lblCustDate, 2280, 4335, 2040, 375, "", &Frame3},
      {&Label3(1), 4440, 4080, 2040, 255, "Total Purchases", &Frame3},
      {&lblTotal, 4440, 4335, 2040, 375, "", &Frame3},
      {&Label9, 120, 4800, 2040, 255, "Last Purchase Amt", &Frame3},
      {&lblLastAmt, 120, 5055, 2040, 375, "", &Frame3},
      {&Label10, 2280, 4800, 2040, 255, "Total Amt Purchased", &Frame3},
      {&lblTotalP, 2280, 5055, 2040, 375, "", &Frame3},
      {&Label5(1), 4440, 4800, 2040, 255, "Avg Amt Purchased", &Frame3},
      {&lblAvgP, 4440, 5055, 2040, 375, "", &Frame3},
      {&cmdViewP, 120, 5580, 3180, 615, "View Last Purchase", &Frame3},
      {&cmdViewAll, 3420, 5580, 3150, 615, "View All Purchases", &Frame3},
      {&Label5(0), 240, 7380, 1200, 255, "NOTES"},
      {&txtNotes, 240, 7650, 6450, 915, ""},
      {&cmdBack, 240, 8700, 2400, 615, "Back"},
      {&cmdNext, 4290, 8700, 2400, 615, "Next"},
      {&cmdName, 0, 0, 600, 255, " Name"},
      {&cmdPhone, 0, 0, 600, 255, "Phone"},
      {&lblSearch, 0, 0, 600, 255, ""},
      {&lblID, 0, 0, 600, 255, "ID"},
      {&lblLastP, 0, 0, 600, 255, ""},
  };
  ApplyPlaces(design);
  int tabIndex = 0;
  // Tab order follows this list, not the table above: txtSearch gets 0, txtName 1 and so on to
  // cmdViewAll with 15.
  for (Control* c : std::initializer_list<Control*>{&txtSearch, &txtName, &txtArea, &txt1, &txt2, &txtAddress1,
                                                    &txtAddress2, &txtAddress3, &txtAddress4, &cmdCancel, &cmdBack,
                                                    &cmdNext, &cmdSearch, &txtNotes, &cmdViewP, &cmdViewAll})
    c->setTabIndex(tabIndex++);
  // Out of sight but still in use: ChooseSearchType paints the two buttons and lblSearch,
  // showFound writes lblID, and ShowPurchaseSummary writes lblLastP.
  for (Control* hidden : std::initializer_list<Control*>{&cmdName, &cmdPhone, &lblSearch, &lblID, &lblLastP})
    hidden->setVisible(false);
  for (TextBox* box : {&txtSearch, &txtName, &txtArea, &txt1, &txt2, &txtAddress1, &txtAddress2, &txtAddress3,
                       &txtAddress4})
    box->setFontSize(13.5);
  txtNotes.setMultiLine(true);
  // Each box is paired with the tblcustomers column its text is stored in. txtNotes is not in the
  // list, so it gets no limit here.
  LimitBoxesToFields({{txtName, "tblcustomers", "Customer"},         {txtArea, "tblcustomers", "Area"},
                      {txt1, "tblcustomers", "Phone1"},              {txt2, "tblcustomers", "Phone2"},
                      {txtAddress1, "tblcustomers", "Address1"},     {txtAddress2, "tblcustomers", "Address2"},
                      {txtAddress3, "tblcustomers", "Address3"},     {txtAddress4, "tblcustomers", "Address4"}});
  txtNotes.setFontSize(9.75);
  txtNotes.setFontBold(true);
  for (Label* caption : {&Label3(0), &Label4, &Label7(1), &Label19(0), &Label19(1), &Label19(2)}) {
    caption->setFontSize(9.75);
    caption->setFontBold(true);
    caption->setAlignment(1);
  }
  for (Label* value : {&lblLastPurchase, &lblCustDate, &lblTotal, &lblLastAmt, &lblTotalP, &lblAvgP}) {
    value->setBackColor(colors::kWhite);
    value->setBorderStyle(1);
    value->setAlignment(2);
    value->setFontSize(12);
    value->setFontBold(true);
  }
  lblFound.setFontSize(13.5);
  lblFound.setFontBold(true);
  lblFound.setForeColor(Color(0xC00000));
  Label2.setFontBold(true);
  Label2.setForeColor(Color(0x0000C0));
  Label6.setFontBold(true);
  const std::pair<CommandButton*, Color> buttons[] = {
      {&cmdNext, kLightYellow},  {&cmdSearch, kLightYellow},  {&cmdViewP, kLightOrange},
      {&cmdViewAll, kLightGrey}, {&cmdBack, colors::kWhite}, {&cmdCancel, colors::kWhite},
      {&cmdName, colors::kWhite}, {&cmdPhone, colors::kWhite}};
  for (const auto& [button, color] : buttons) {
    button->setStyle(1);
    button->setBackColor(color);
    button->setFontSize(12);
    button->setFontBold(true);
  }
  cmdSearch.setDefault(true);
  // The cancel role goes to the button captioned "Clear": its handler empties the step and keeps
  // the window open, while leaving is left to cmdBack.
  cmdCancel.setCancel(true);

  cmdSearch.onClick = [this] { cmdSearch_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  cmdNext.onClick = [this] { cmdNext_Click(); };
  cmdBack.onClick = [this] { cmdBack_Click(); };
  cmdViewAll.onClick = [this] { cmdViewAll_Click(); };
  cmdViewP.onClick = [this] { cmdViewP_Click(); };
  cmdName.onClick = [this] { chooseType(CustomerSearchType::Name); };
  cmdPhone.onClick = [this] { chooseType(CustomerSearchType::Phone); };
  txtSearch.onGotFocus = [this] { txtSearch_GotFocus(); };
  // Each handler captures the pointer by value, so it keeps its own box after the loop moves on.
  // The boxes are members and live as long as their handlers.
  for (TextBox* box : {&txtSearch, &txtArea, &txt1, &txt2})
    box->onClick = [box] { OpenPad(*box, Pad::NumberPad); };
  for (TextBox* box : {&txtName, &txtAddress1, &txtAddress2, &txtAddress3, &txtAddress4, &txtNotes})
    box->onClick = [box] { OpenPad(*box, Pad::TextKeyboard); };
}

void fraCustomerSearch2::Form_Load() {
  CentreOnScreen(*this);
  // With both type buttons hidden, this sets the type for the life of the window. Left at None,
  // SearchReady would refuse even a full phone number.
  chooseType(CustomerSearchType::Phone);
  cmdPhone.setBackColor(kLightGrey);
}

void fraCustomerSearch2::SetAddressCaptions(bool found) {
  static const char* const kFound[] = {"Address 1", "Address 2", "Address 3", "Address 4"};
  static const char* const kPrompts[] = {"Street 1", "Street 2", "City", "State, Zip"};
  const char* const* captions = found ? kFound : kPrompts;
  Label7(1).setCaption(captions[0]);
  // The first caption went to Label7(1), so Label19 is one behind the table: Label19(0) takes
  // captions[1], "Address 2" or "Street 2", and Label19(2) takes captions[3].
  for (int i = 0; i < 3; ++i) Label19(i).setCaption(captions[i + 1]);
}

void fraCustomerSearch2::cmdSearch_Click() {
  // Asked before the search, because the search replaces found_ and the boxes, which still belong
  // to the write in doubt.
  if (!settledNext()) return;
  if (!SearchReady(*this, txtSearch, searchType)) return;
  FindDeliveryCustomer(app());
}

void fraCustomerSearch2::showFound(std::optional<LoadedCustomer> found) {
  // Next chooses between update and add by found_ alone; lblID only displays the id. Passing
  // nullopt therefore turns the next Next into an add.
  found_ = std::move(found);
  if (found_) lblID.setCaption(std::to_string(found_->asRead().id));
  lblFound.setForeColor(found_ ? kFoundBlue : kRed);
  lblFound.setCaption(found_ ? "CUSTOMER FOUND" : "CUSTOMER NOT FOUND");
}

void fraCustomerSearch2::chooseType(CustomerSearchType type) {
  // The button for the chosen type must come first, since ChooseSearchType paints its first
  // argument grey and its second white.
  if (type == CustomerSearchType::Name)
    ChooseSearchType(cmdName, cmdPhone, lblSearch, searchType, type);
  else
    ChooseSearchType(cmdPhone, cmdName, lblSearch, searchType, type);
}

void fraCustomerSearch2::txtSearch_GotFocus() {
  // Coming back to a filled box repeats the search. An empty box is passed over silently, so the
  // focus SearchReady sets after refusing an empty text doesn't raise the message again.
  if (!Trim(txtSearch.text()).empty()) cmdSearch_Click();
}

void fraCustomerSearch2::cmdCancel_Click() {
  if (!settledNext()) return;
  // Emptied before the setFocus at the end; otherwise txtSearch_GotFocus would find the old number
  // and fill the step again.
  txtSearch.setText("");
  // Forgets the customer shown, so details typed after Clear are added as a new row instead of
  // overwriting the old one. The red "CUSTOMER NOT FOUND" shows as a result.
  showFound(std::nullopt);
  for (TextBox* box : {&txtName, &txtArea, &txt1, &txt2, &txtAddress1, &txtAddress2, &txtAddress3, &txtAddress4,
                       &txtNotes})
    box->setText("");
  ShowPurchaseSummary(*this, {});
  SetAddressCaptions(false);
  txtSearch.setFocus();
}

void fraCustomerSearch2::cmdBack_Click() {
  if (!settledNext()) return;
  // The chooser is looked up, not assumed: with none open there is no choice to drop and the step
  // just closes.
  if (fraSaleType* chooser = app().forms().find<fraSaleType>()) chooser->dropChoice(fraSaleType::Choice::Delivery);
  unload();
}

// The chooser that opened this step is enabled again.
void fraCustomerSearch2::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (!settledNext()) {
    // A nonzero cancel keeps the window, and with it the key in unsettled_, which would be lost if
    // the form went away.
    cancel = 1;
    return;
  }
  enableBeneath();
}

// Every road out of the step (Back, Cancel, a new search, the close box)
// asks first by the key of a Next whose commit was not known: stored or
// not, the road goes on (a search finds the customer as stored); while the
// server can't tell, the road is refused with its box.
bool fraCustomerSearch2::settledNext() {
  // With no write pending this returns at once and doesn't touch the database. MainDatabase is
  // called inside the guard, so a failure to open it is handled there too.
  if (!unsettled_.unsettled()) return true;
  App& a = app();
  return a.guard("Form_QueryUnload", [&] { unsettled_.settle(MainDatabase(a), "Press it again once it answers."); });
}

void fraCustomerSearch2::cmdViewAll_Click() {
  FormRegistry& forms = app().forms();
  fraCustomers& dir = forms.get<fraCustomers>();
  fraCustomerSearch& search = forms.get<fraCustomerSearch>();
  // The search dialog is worked through its own handlers, so its usual check applies. Type and
  // text must be set before cmdSearch_Click, which reads both and, after a search, unloads the
  // dialog; `search` must not be used after that call.
  search.cmdPhone_Click();
  search.txtSearch.setText(txtSearch.text());
  search.cmdSearch_Click();
  dir.show();
  disableUnder(dir);  // the delivery step stays behind the directory the search filled
}

// The last ticket's lines show in the delivery order view.
void fraCustomerSearch2::cmdViewP_Click() {
  if (!ShowTicketView(app(), "ShowLastPurchaseItems")) return;
  // Done only once the view has been shown, and only if it is found among the open forms.
  if (Form* view = app().forms().find("fraDeliveryView")) disableUnder(*view);
}

void fraCustomerSearch2::cmdNext_Click() {
  App& a = app();
  // The result is not looked at: a failed reload doesn't stop the press.
  a.guard("cmdNext_Click", [&] { ReloadSettings(a); });
  // PhoneEntryAccepted turns a refused part red; without this reset, a part since corrected would
  // stay red on the next press.
  for (TextBox* box : {&txtArea, &txt1, &txt2}) box->setBackColor(colors::kWhite);
  if (txtName.text().empty()) {
    a.dialogs().msgBox("Please Enter Customer Name To Proceed", MsgButtons::OK, "No Customer Provided");
    txtName.setFocus();
    return;
  }
  // The message, colour and focus are already dealt with inside the check, so there is nothing to
  // add here.
  if (!PhoneEntryAccepted(a, txtArea, txt1, txt2)) return;
  if (Trim(txtAddress1.text()).empty()) {
    a.dialogs().msgBox("Please enter complete address to proceed", MsgButtons::OK, "No Customer Address");
    txtArea.setFocus();
    return;
  }
  // Taken from the boxes before the write, since a later FindDeliveryCustomer can refill them.
  // Phone parts are trimmed; name, address and notes go as typed.
  CustomerFields fields;
  fields.name = txtName.text();
  fields.area = Trim(txtArea.text());
  fields.phone1 = Trim(txt1.text());
  fields.phone2 = Trim(txt2.text());
  fields.address = {txtAddress1.text(), txtAddress2.text(), txtAddress3.text(), txtAddress4.text()};
  fields.notes = txtNotes.text();
  fields.credit = "No";
  SaleInProgress& sale = a.state<SaleInProgress>();
  WriteOutcome outcome = WriteOutcome::Stored;
  const std::optional<LoadedCustomer> found = found_;
  const bool written = a.guard("cmdNext_Click", [&] {
    // The press before, its commit not known, is asked about first by its
    // key: found stored, nothing is sent again.
    WritePlan plan;
    // Both branches give a WriteOutcome: the update can report that the row changed elsewhere,
    // whereas an add that returns counts as Stored. A new row also gets today's date, as "Short
    // Date" text.
    plan.write = [&](Database& db) {
      // The customer found is written only while it stands as shown.
      if (found) return UpdateCustomer(db, *found, fields, CustomerUpdate::Delivery);
      AddCustomer(db, fields, Format(Variant(a.clock().now()), "Short Date"));
      return WriteOutcome::Stored;
    };
    // Points to the member, not a local, so the key outlives this call and the next press can ask
    // about the same write.
    plan.key = &unsettled_;
    plan.pressAgain = "Press Next again once it answers.";
    outcome = RunWrite(MainDatabase(a), plan);
  });
  // The guarded work failed: the step stays open with its entries, and the sale is not touched.
  if (!written) return;
  // Not known: nothing goes on, the key kept for the next Next.
  if (outcome == WriteOutcome::NotKnown) return a.reportNotKnown(unsettled_);
  // Stored by the press before: the step shows the customer as the server
  // now holds it, and goes on as that press would have.
  if (outcome == WriteOutcome::StoredBefore) FindDeliveryCustomer(a);
  // The customer is read again and the step stays open, so the user sees the current row before
  // pressing Next again; the sale gets nothing from this press.
  if (outcome == WriteOutcome::ChangedElsewhere) {
    a.dialogs().msgBox("This customer was changed at another terminal while it was shown: nothing was stored. It is "
                       "shown as it now stands.",
                       MsgButtons::OK, "Customer Changed");
    return FindDeliveryCustomer(a);
  }
  // The sale's own write after it lost: the customer is stored.
  const App::ConnectionLossNote stored(a, "The customer was stored before the connection was lost.");
  sale.chosenCustomer = fields.name;
  // When the chooser is editing an existing sale's type, the name goes to the chooser itself;
  // otherwise, or with no chooser open, ShowChosenCustomer takes it.
  fraSaleType* chooser = a.forms().find<fraSaleType>();
  if (chooser && chooser->purpose() == fraSaleType::Purpose::EditSaleType)
    chooser->showCustomer(sale.chosenCustomer);
  else
    ShowChosenCustomer(a, sale.chosenCustomer);
  // Joined with dashes: "555", "123" and "4567" become "555-123-4567".
  ShowCustomerPhone(a, Trim(txtArea.text()) + "-" + Trim(txt1.text()) + "-" + Trim(txt2.text()));
  // Pressed after name and phone are handed over, so the chooser's OK finds them in place. The
  // unload comes last, because the lines above still use this window's boxes.
  if (chooser) chooser->Command1_Click();
  unload();
}

}  // namespace kelvaro
