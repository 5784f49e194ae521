// The customer routines the customer windows share: filling the directory's
// list (all, or by a search), its purchase history, the delivery step's phone
// look-up, the summary labels both windows show and the phone entry checks.
#pragma once

#include "tickets/customers/customer_records.h"

namespace kelvaro {

class App;
class Form;
class Grid;
class TextBox;

// Refills the directory's list with every customer, then the common ending:
// the first entry selected (and shown), or with an empty list the empty
// purchase grid and "Add" on the save button. The database is left open.
// False, the list kept as it was shown, when the reading failed.
bool LoadCustomerList(App& app);
// The same from the search window's type and text (in phone mode the box
// takes the number as searched).
void SearchCustomers(App& app);
// The directory's ticket grid and purchase summary for the selected entry's
// name; nothing while the list is empty. The database is left open.
void LoadCustomerHistory(App& app);
// The delivery step's phone search: found, the customer's fields, address
// captions and purchase summary; not found, the number split into the phone
// boxes and everything else emptied.
void FindDeliveryCustomer(App& app);

// The directory's grid while no customer is listed: seven headers, no rows.
void ShowEmptyPurchaseGrid(Grid& grid);

// The seven summary labels of a window (the directory or the delivery step),
// its members of the same names, and its latest invoice kept typed.
template <class Window>
void ShowPurchaseSummary(Window& w, const PurchaseSummary& s) {
  w.lastInvoice = s.lastInvoiceId;
  w.lblCustDate.setCaption(s.customerSince);
  w.lblLastPurchase.setCaption(s.lastPurchase);
  w.lblLastAmt.setCaption(s.lastAmount);
  w.lblTotal.setCaption(s.count);
  w.lblTotalP.setCaption(s.totalSpent);
  w.lblAvgP.setCaption(s.average);
  w.lblLastP.setCaption(s.lastInvoice);
}

// The phone entry checks of a save: each part exactly its digits. The first
// part refused shows its message under "No customer Provided", turns red and
// takes the focus.
bool PhoneEntryAccepted(App& app, TextBox& area, TextBox& phone1, TextBox& phone2);

}  // namespace kelvaro
