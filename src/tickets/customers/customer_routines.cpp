// The customer routines shared by the directory, its search dialog and the
// delivery step.
#include "tickets/customers/customer_routines.h"

#include "core/database/open_database.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "tickets/customers/fraCustomerSearch.h"
#include "tickets/customers/fraCustomerSearch2.h"
#include "tickets/customers/fraCustomers.h"

namespace kelvaro {

namespace {

// Connects the customer windows to the customer queries: fills the directory's list, shows a
// customer's tickets and summary, fills the delivery step from a phone number and checks typed
// phone parts. Most routines take only the App and fetch the windows from it, so the controls on
// those windows are both their input and their output. Database reads run inside app.guard. The
// directory's routines change its list or grid only after the guard reports success, so a failed
// read leaves the earlier contents standing.
constexpr Color kRed{0xFF0000};

// The list refilled; then the first entry shown, or the empty grid and "Add".
void FillList(fraCustomers& dir, const std::vector<CustomerEntry>& entries) {
  dir.lstCustomers.clear();
  for (const CustomerEntry& e : entries) {
    dir.lstCustomers.addItem(e.name);
    // newIndex is the place the entry just added was given, which in a sorted list need not be the
    // last. The ID must be attached before another entry is added.
    dir.lstCustomers.setItemData(dir.lstCustomers.newIndex(), e.id);
  }
  if (dir.lstCustomers.listCount() > 0) {
    dir.lstCustomers.setListIndex(0);
    return;
  }
  ShowEmptyPurchaseGrid(dir.flxg);
  // Cleared along with the grid, so no tickets of an earlier customer stay behind an empty
  // display.
  dir.historyRows.clear();
  dir.showSaveMode(fraCustomers::SaveMode::Add);
}

}  // namespace

void ShowEmptyPurchaseGrid(Grid& g) {
  g.clear();
  g.setCols(7);
  const int widths[] = {900, 800, 2300, 900, 900, 1000, 1000};
  const char* headers[] = {"Date", "Invoice", "Item", "Quantity", "Unit", "Total", "Balance"};
  for (int c = 0; c < 7; ++c) g.setColWidth(c, widths[c]);
  // One row is the header alone. The columns set here differ from those of LoadCustomerHistory,
  // which therefore sets its own widths and headers again.
  g.setRows(1);
  for (int c = 0; c < 7; ++c) g.setTextMatrix(0, c, headers[c]);
  for (int c = 1; c < 7; ++c) g.setColAlignment(c, 1);
}

bool LoadCustomerList(App& app) {
  fraCustomers& dir = app.forms().get<fraCustomers>();
  std::vector<CustomerEntry> entries;
  // A failed reading keeps the list as it was shown.
  if (!app.guard("LoadCustomerList", [&] { entries = ReadCustomerList(MainDatabase(app)); })) return false;
  FillList(dir, entries);
  return true;
}

// Takes the text and the kind of search from the dialog's window. A search that finds nothing is
// still a successful read, so it empties the list and FillList puts the directory into its "Add"
// mode.
void SearchCustomers(App& app) {
  fraCustomers& dir = app.forms().get<fraCustomers>();
  fraCustomerSearch& search = app.forms().get<fraCustomerSearch>();
  std::vector<CustomerEntry> entries;
  const bool read = app.guard("SearchCustomers", [&] {
    Database& db = MainDatabase(app);
    if (search.searchType == CustomerSearchType::Name) {
      entries = ReadCustomersNamed(db, search.txtSearch.text());
    } else if (search.searchType == CustomerSearchType::Phone) {
      // The cleaned number is written back to the box and then searched for, so the user sees
      // exactly what was looked up.
      search.txtSearch.setText(PhoneSearchText(search.txtSearch.text(), app.state<CoreSettings>().strAreaCode));
      entries = ReadCustomersByPhone(db, search.txtSearch.text());
    }
  });
  if (!read) return;  // the list as it was shown
  FillList(dir, entries);
}

void LoadCustomerHistory(App& app) {
  fraCustomers& dir = app.forms().get<fraCustomers>();
  // With an empty list there is no name to look up, and the grid stays as it is.
  if (dir.lstCustomers.listCount() == 0) return;
  std::vector<CustomerTicket> tickets;
  if (!app.guard("LoadCustomerHistory",
                 [&] { tickets = ReadCustomerTickets(MainDatabase(app), dir.lstCustomers.text()); }))
    return;
  Grid& g = dir.flxg;
  // Drawing is held back while the grid is rebuilt. The failed read has already returned above, so
  // no exit lies between this line and the one that turns drawing on again.
  g.setRedraw(false);
  g.clear();
  g.setCols(7);
  const int widths[] = {1000, 1000, 1200, 1000, 800, 1000, 1400};
  const char* headers[] = {"Date", "Invoice", "Pay Method", "Total", "Tax", "Discount (%)", "Status"};
  g.setRows(1);
  for (int c = 0; c < 7; ++c) {
    g.setColWidth(c, widths[c]);
    g.setTextMatrix(0, c, headers[c]);
    g.setColAlignment(c, 1);
  }
  std::vector<std::vector<std::string>> cells;
  cells.reserve(tickets.size());
  for (const CustomerTicket& t : tickets)
    cells.push_back({t.date, t.invoice, t.payMethod, t.total, t.tax, t.discount, t.status});
  g.addRows(std::move(cells));
  // Kept in the same order as the rows just added to the grid, so a position in one can be used in
  // the other.
  dir.historyRows = tickets;
  g.setRedraw(true);
  if (tickets.empty()) return;
  // The record's date is taken from the label, so the label must show the chosen customer before
  // this routine runs.
  PurchaseSummary s = SummarisePurchases(tickets, dir.lblCustDate.caption());
  ShowPurchaseSummary(dir, s);
}

void FindDeliveryCustomer(App& app) {
  fraCustomerSearch2& step = app.forms().get<fraCustomerSearch2>();
  app.guard("FindDeliveryCustomer", [&] {
    Database& db = MainDatabase(app);
    if (step.searchType != CustomerSearchType::Phone) return;
    step.txtSearch.setText(PhoneSearchText(step.txtSearch.text(), app.state<CoreSettings>().strAreaCode));
    const std::string number = step.txtSearch.text();
    const std::vector<CustomerEntry> matches = ReadCustomersByPhone(db, number);
    // Several customers may share a number; the matches come by ID, so the lowest is taken. Its
    // row is then read in full, and if it has gone in between, the step goes on as if nothing had
    // matched.
    const std::optional<LoadedCustomer> loaded =
        matches.empty() ? std::nullopt : ReadCustomer(db, matches.front().id);
    if (loaded) {
      const CustomerRecord* found = &loaded->row;
      step.showFound(loaded);
      step.txtName.setText(found->name);
      step.txtArea.setText(found->area);
      step.txt1.setText(found->phone1);
      step.txt2.setText(found->phone2);
      TextBox* lines[] = {&step.txtAddress1, &step.txtAddress2, &step.txtAddress3, &step.txtAddress4};
      for (int i = 0; i < 4; ++i) lines[i]->setText(found->address[i]);
      step.txtNotes.setText(found->notes);
      step.SetAddressCaptions(true);
      ShowPurchaseSummary(step, SummarisePurchases(ReadCustomerTickets(db, found->name), found->date));
      return;
    }
    // Passing none drops the customer found by an earlier search, so the step does not go on
    // holding that row.
    step.showFound(std::nullopt);
    step.txtName.setText("");
    const bool numeric = IsDigits(number);
    const std::size_t n = number.size();
    // Splits the number from its end: "2125551234" gives "212", "555" and "1234". Seven digits
    // leave the area empty, fewer fill only the last box with up to four digits, and a text with
    // other characters fills none of them.
    step.txtArea.setText(numeric && n > 7 ? number.substr(0, n - 7) : "");
    // The middle part: the three characters before the last four.
    step.txt1.setText(numeric && n >= 7 ? Mid(number, static_cast<std::int64_t>(n) - 6, 3) : "");
    step.txt2.setText(numeric ? Right(number, 4) : "");
    for (TextBox* box : {&step.txtAddress1, &step.txtAddress2, &step.txtAddress3, &step.txtAddress4, &step.txtNotes})
      box->setText("");
    step.SetAddressCaptions(false);
    // An empty summary replaces the figures of the customer shown before.
    ShowPurchaseSummary(step, {});
  });
}

// Checks the boxes in the order area, first part, last part and stops at the first one refused, so
// the user gets one message at a time and the cursor lands in the box it concerns.
bool PhoneEntryAccepted(App& app, TextBox& area, TextBox& phone1, TextBox& phone2) {
  struct Check {
    TextBox* box;
    std::size_t length;
    const char* notDigits;
  };
  const char* kCorrect = "Please Enter Correct  Phone Number To Continue";
  const Check checks[] = {{&area, 3, "Please Enter Area Code Of Phone Number To Continue"},
                          {&phone1, 3, kCorrect},
                          {&phone2, 4, kCorrect}};
  for (const Check& c : checks) {
    const std::string& text = c.box->text();
    if (IsPhonePart(text, c.length)) continue;
    // Digits of the wrong length, such as "55", get the general message. An empty or non-digit box
    // gets its own text, which differs only for the area code.
    app.dialogs().msgBox(IsDigits(text) ? kCorrect : c.notDigits, MsgButtons::OK, "No customer Provided");
    c.box->setBackColor(kRed);
    c.box->setFocus();
    return false;
  }
  return true;
}

}  // namespace kelvaro
