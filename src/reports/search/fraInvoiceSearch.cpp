// fraInvoiceSearch: layout, the type buttons, START SEARCH, the key box's
// keyboard, closing.
#include "reports/search/fraInvoiceSearch.h"

#include <array>

#include "core/centre_on_screen.h"
#include "core/input/pad_caller.h"
#include "platform/app/app.h"
#include "reports/search/invoice_search.h"
#include "sales/open_invoice.h"

namespace kelvaro {

namespace {

constexpr int kPx = 15;  // twips per pixel

// Each type: its caption (also the type label's text), its search, and the
// message for a key that is no number (none: any key is searched).
struct TypeRow {
  const char* caption;
  SearchType type;
  const char* notANumber;
};
constexpr std::array<TypeRow, 5> kTypes = {{
    {"INVOICE", SearchType::Invoice, kInvoiceNotValid},
    {"CUSTOMER PHONE", SearchType::Phone, nullptr},
    {"CUSTOMER NAME", SearchType::Name, nullptr},
    {"CREDIT C AUTH NO.", SearchType::CardAuth,
     "Credit Card Authorization No. Is Incorrect, Please Enter Correct No. To Proceed."},
    {"CHECK NO.", SearchType::CheckNo, "Check No. Is Incorrect, Please Enter Correct No. To Proceed."},
}};

void place(Control& c, int left, int top, int width, int height) {
  c.move(left * kPx, top * kPx, width * kPx, height * kPx);
}

}  // namespace

fraInvoiceSearch::fraInvoiceSearch() : Form("fraInvoiceSearch") {
  setCaption("Sales Invoice (Receipt) Search");
  move(0, 0, (497 + 8) * kPx, (319 + 54) * kPx);
  Label1.setCaption("Search Invoice by :");
  Label1.setFont(Font{"MS Sans Serif", 13.5});
  place(Label1, 16, 8, 169, 25);
  Line1.setPoints(8 * kPx, 32 * kPx, 480 * kPx, 32 * kPx);
  Line2.setPoints(240 * kPx, 32 * kPx, 240 * kPx, 304 * kPx);
  const Font buttonFont{"MS Sans Serif", 12, true};
  CommandButton* buttons[] = {&cmdInvoice, &cmdPhone, &cmdName, &cmdCredit, &cmdCheck};
  for (std::size_t i = 0; i < kTypes.size(); ++i) {
    CommandButton& b = *buttons[i];
    b.setCaption(kTypes[i].caption);
    b.setStyle(1);
    b.setBackColor(colors::kWhite);
    b.setFont(buttonFont);
    place(b, 16, 40 + 56 * static_cast<int>(i), 217, 41);
    b.onClick = [this, i] { chooseType(i); };
  }
  const Color darkBlue = Color::fromRgb(0, 0, 192);
  Label2.setFont(buttonFont);
  Label2.setForeColor(darkBlue);
  Label2.setAlignment(2);
  place(Label2, 256, 48, 225, 25);
  txtSearch.setFont(Font{"MS Sans Serif", 13.5});
  txtSearch.setAlignment(2);
  place(txtSearch, 256, 72, 225, 41);
  cmdSearch.setCaption("START SEARCH");
  cmdSearch.setStyle(1);
  cmdSearch.setBackColor(colors::kLightOrange);
  cmdSearch.setFont(buttonFont);
  place(cmdSearch, 288, 128, 177, 49);
  cmdCancel.setCaption("Cancel");
  cmdCancel.setStyle(1);
  cmdCancel.setBackColor(colors::kWhite);
  cmdCancel.setFont(buttonFont);
  place(cmdCancel, 328, 192, 97, 41);
  Label3.setCaption("Phone Search Must Be In The Form ***-***-****      i.e. 555-123-4567");
  Label3.setFont(Font{"MS Sans Serif", 9.75, true});
  Label3.setForeColor(darkBlue);
  Label3.setAlignment(2);
  Label3.setWordWrap(true);
  place(Label3, 256, 248, 225, 57);
  int tab = 0;
  for (Control* c : std::initializer_list<Control*>{&cmdName, &cmdPhone, &cmdInvoice, &cmdCredit, &cmdCheck,
                                                     &txtSearch, &cmdSearch, &cmdCancel})
    c->setTabIndex(tab++);

  cmdSearch.onClick = [this] { cmdSearch_Click(); };
  txtSearch.onClick = [this] { txtSearch_Click(); };
  cmdCancel.onClick = [this] { unload(); };
}

void fraInvoiceSearch::Form_Load() { CentreOnScreen(*this); }

// The chosen button again changes nothing; another moves the mark.
void fraInvoiceSearch::chooseType(std::size_t type) {
  if (chosen_ == type) return;
  chosen_ = type;
  CommandButton* buttons[] = {&cmdInvoice, &cmdPhone, &cmdName, &cmdCredit, &cmdCheck};
  for (std::size_t i = 0; i < kTypes.size(); ++i)
    buttons[i]->setBackColor(i == type ? colors::kLightCyan : colors::kWhite);
  Label2.setCaption(kTypes[type].caption);
}

void fraInvoiceSearch::cmdSearch_Click() {
  App& a = app();
  if (!chosen_) {
    a.dialogs().msgBox("Please Select Search Type To Proceed.");
    return;
  }
  const TypeRow& row = kTypes[*chosen_];
  if (row.notANumber && !IsSearchNumber(txtSearch.text())) {
    a.dialogs().msgBox(row.notANumber);
    return;
  }
  SearchInvoices(a, row.type);
}

// The keyboard is titled by what the box searches for.
void fraInvoiceSearch::txtSearch_Click() {
  OpenPad(txtSearch, Pad::TextKeyboard, PadFill::BoxText,
          chosen_ ? std::string("Search Invoice by : ") + kTypes[*chosen_].caption : caption());
}

void fraInvoiceSearch::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

// A viewer still waiting hidden for results closes with the search.
void fraInvoiceSearch::Form_Unload(int& /*cancel*/) {
  if (Form* viewer = app().forms().find("fraDisplay"); viewer && !viewer->visible()) viewer->unload();
}

}  // namespace kelvaro
