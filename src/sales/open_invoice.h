// Loading a ticket from the database onto the sales screen.
#pragma once

namespace kelvaro {

class SalesScreen;

// Loads the invoice whose number stands in txtSInvoice: header labels from
// its ticket row, every line, the totals, and the banner (NEW SALE for a
// pending ticket re-opened for editing, EDIT SALE otherwise, unless a new
// sale's banner is up). Nothing for a number of 0; "Invoice Not Found !"
// when there is no such ticket. True when a ticket was loaded.
bool OpenSaleInvoice(SalesScreen& sales);

}  // namespace kelvaro
