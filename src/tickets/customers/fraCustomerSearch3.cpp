// fraCustomerSearch3: design, Next (the text to the sale, the chooser's OK
// pressed) and Back (the pick-up choice undone).
#include "tickets/customers/fraCustomerSearch3.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/input/pad_caller.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "sales/fraSaleType.h"
#include "sales/sale_calls.h"
#include "sales/sale_in_progress.h"

namespace kelvaro {

fraCustomerSearch3::fraCustomerSearch3() : Form("fraCustomerSearch3") {
  setCaption("Pick Up Order");
  move(0, 0, 6120, 3000);
  const struct {
    Control* control;
    int left, top, width, height;
    const char* caption;
  } design[] = {
      {&txtSearch, 240, 240, 5520, 555, ""},
      {&Label2, 240, 360, 4200, 255, "Phone Number Must Have Area Code."},
      {&cmdNext2, 3360, 1680, 2400, 615, "Next"},
      {&cmdBack2, 240, 1680, 2400, 615, "Back"},
      {&Label3, 240, 900, 5520, 255, "First OR Last Name Only  And Phone No. if available"},
      {&Label4, 240, 1200, 5520, 255, "Example : Maria 555-123-4567"},
  };
  int tabIndex = 0;
  for (const auto& d : design) {
    d.control->move(d.left, d.top, d.width, d.height);
    if (*d.caption) d.control->set("Caption", std::string(d.caption));
    d.control->setTabIndex(tabIndex++);
  }
  // Laid under the text box, which covers it.
  Label2.setVisible(false);
  txtSearch.setFontSize(13.5);
  txtSearch.setFontBold(true);
  for (CommandButton* b : {&cmdNext2, &cmdBack2}) {
    b->setStyle(1);
    b->setFontBold(true);
  }
  cmdNext2.setBackColor(Color(0xFFFFC0));
  cmdBack2.setBackColor(colors::kWhite);
  Label3.setFontBold(true);

  cmdNext2.onClick = [this] { cmdNext2_Click(); };
  cmdBack2.onClick = [this] { cmdBack2_Click(); };
  txtSearch.onClick = [this] { OpenPad(txtSearch, Pad::TextKeyboard); };
}

// No customer row is read or written: the text goes to the sale as typed.
void fraCustomerSearch3::cmdNext2_Click() {
  App& a = app();
  a.guard("cmdNext2_Click", [&] { ReloadSettings(a); });
  SaleInProgress& sale = a.state<SaleInProgress>();
  sale.chosenCustomer = Trim(txtSearch.text());
  fraSaleType* chooser = a.forms().find<fraSaleType>();
  if (chooser && chooser->purpose() == fraSaleType::Purpose::EditSaleType) {
    chooser->showCustomer(sale.chosenCustomer);
  } else {
    ShowChosenCustomer(a, sale.chosenCustomer);
  }
  if (chooser) chooser->Command1_Click();
  unload();
}

void fraCustomerSearch3::cmdBack2_Click() {
  undoPickUp();
  unload();
}

// No sale type chosen any more; the chooser enabled again.
void fraCustomerSearch3::undoPickUp() {
  if (fraSaleType* chooser = app().forms().find<fraSaleType>()) chooser->dropChoice(fraSaleType::Choice::Takeout);
  enableBeneath();
}

// The close box acts as Back, so the chooser is never left disabled.
void fraCustomerSearch3::Form_QueryUnload(int& /*cancel*/, int unloadMode) {
  if (unloadMode == kUnloadFormControlMenu) undoPickUp();
}

}  // namespace kelvaro
