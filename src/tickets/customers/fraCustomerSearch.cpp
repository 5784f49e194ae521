// fraCustomerSearch: design, the search type, the check and the search, and
// the hand-over of the windows when it closes.
#include "tickets/customers/fraCustomerSearch.h"

#include "core/centre_on_screen.h"
#include "core/input/pad_caller.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "tickets/customers/customer_routines.h"

namespace kelvaro {

namespace {
// Takes a search type and a text, checks both, hands the search to SearchCustomers and closes.
// ChooseSearchType keeps three things in step: the type held, the two button colours and the
// label; a change made to one of them elsewhere would let them disagree. It and SearchReady work
// on the controls passed in, so the delivery step uses them with its own.
constexpr Color kTypeChosen{0xE0E0E0};
constexpr Color kHintBlue{0x0000C0};
}  // namespace

void ChooseSearchType(CommandButton& pressed, CommandButton& other, Label& label, CustomerSearchType& type,
                      CustomerSearchType chosen) {
  // The type starts as None, so the first choice gets through and paints: on opening, None becomes
  // Phone, cmdPhone turns grey, cmdName white and the label reads "Customer Phone".
  if (type == chosen) return;
  pressed.setBackColor(kTypeChosen);
  other.setBackColor(colors::kWhite);
  type = chosen;
  label.setCaption(chosen == CustomerSearchType::Name ? "Customer Name" : "Customer Phone");
}

bool SearchReady(Form& form, TextBox& search, CustomerSearchType type) {
  // Trim serves the test alone: a box of three blanks is refused, while accepted text stays in the
  // box as typed.
  if (!Trim(search.text()).empty() && type != CustomerSearchType::None) return true;
  form.app()->dialogs().msgBox("Please choose the search type then proceed with search.");
  search.setFocus();
  return false;
}

fraCustomerSearch::fraCustomerSearch() : Form("fraCustomerSearch") {
  setCaption("Customer Search");
  move(0, 0, 5160, 3405);
  const struct {
    Control* control;
    int left, top, width, height;
    const char* caption;
  } design[] = {
      {&cmdName, 120, 120, 2340, 495, "Search By Name"},
      {&cmdPhone, 2580, 120, 2340, 495, "Search By Phone"},
      {&Label1, 120, 780, 1200, 255, "Search By :"},
      {&lblSearch, 1440, 780, 2400, 255, ""},
      {&txtSearch, 120, 1140, 4800, 405, ""},
      {&Label2, 120, 1620, 4800, 255, "MUST Include Area Code when doing a phone search."},
      {&cmdCancel, 120, 2040, 2340, 495, "Cancel"},
      {&cmdSearch, 2580, 2040, 2340, 495, "Search"},
  };
  int tabIndex = 0;
  for (const auto& d : design) {
    d.control->move(d.left, d.top, d.width, d.height);
    // Rows with "" are passed over; lblSearch gets its caption from ChooseSearchType instead.
    if (*d.caption) d.control->set("Caption", std::string(d.caption));
  }
  for (Control* c : std::initializer_list<Control*>{&cmdName, &cmdPhone, &txtSearch, &cmdCancel, &cmdSearch})
    c->setTabIndex(tabIndex++);
  for (CommandButton* b : {&cmdName, &cmdPhone, &cmdCancel, &cmdSearch}) b->setStyle(1);
  cmdName.setBackColor(colors::kWhite);
  cmdPhone.setBackColor(colors::kWhite);
  cmdSearch.setBackColor(Color(0xFFFFC0));
  lblSearch.setForeColor(kHintBlue);
  Label2.setForeColor(kHintBlue);
  txtSearch.setFontBold(true);

  cmdName.onClick = [this] { cmdName_Click(); };
  cmdPhone.onClick = [this] { cmdPhone_Click(); };
  cmdSearch.onClick = [this] { cmdSearch_Click(); };
  cmdCancel.onClick = [this] { unload(); };
  txtSearch.onClick = [this] { txtSearch_Click(); };
}

void fraCustomerSearch::Form_Load() {
  CentreOnScreen(*this);
  // Without a type set here, SearchReady would refuse a search until a type button was pressed.
  cmdPhone_Click();
}

void fraCustomerSearch::cmdName_Click() {
  ChooseSearchType(cmdName, cmdPhone, lblSearch, searchType, CustomerSearchType::Name);
}
void fraCustomerSearch::cmdPhone_Click() {
  ChooseSearchType(cmdPhone, cmdName, lblSearch, searchType, CustomerSearchType::Phone);
}

void fraCustomerSearch::cmdSearch_Click() {
  // A refusal leaves the window open for another try. The unload comes last because
  // SearchCustomers reads the type and text from this window.
  if (!SearchReady(*this, txtSearch, searchType)) return;
  SearchCustomers(app());
  unload();
}

void fraCustomerSearch::txtSearch_Click() { OpenPad(txtSearch, Pad::TextKeyboard, PadFill::BoxText); }

// The directory that opened the search gets its buttons back.
void fraCustomerSearch::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

}  // namespace kelvaro
