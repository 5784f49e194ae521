// NEW SALE: a retail ticket at once, the sale-type chooser in a restaurant,
// and on the 800 x 600 layout with sale memory on a ticket and the quick-sale
// screen straight away. Memory marks sale memory on.
#include "sales/new_sale.h"

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "core/database/business_type.h"
#include "sales/fraSaleType.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

// The sale type of a ticket started with sale memory: the screen has no
// chooser on that road, so the ticket is a quick sale.
constexpr const char* kMemorySaleType = "Quick Sale";

// Adds a ticket dated today and puts it on the screen; false, after the
// "Error Reporting" box, when it could not be written.
bool StartTicketNow(SalesScreen& s, const std::string& saleType) {
  CreatedTicket made;
  const NewTicket ticket{.date = TodayText(s.app()),
                         .saleType = saleType,
                         .customer = std::string(1, ' '),
                         .onDuty = s.sellingEmployee()};
  if (!s.app().guard("cmdNewSale_Click", [&] { made = AddTicket(s.app(), ticket); })) return false;
  if (made.invoice == 0) {
    s.refuseOffDuty();
    return false;
  }
  ShowNewSale(s, made.invoice, saleType, ticket.date);
  return true;
}

}  // namespace

void ShowNewSale(SalesScreen& s, std::int64_t invoice, const std::string& saleType, const std::string& date) {
  ShowInvoice(s, invoice);
  ShowTicketReadAs(s, TicketState{});
  ShowSaleMode(s, SaleMode::New);
  s.showEntryMode(SalesScreen::EntryMode::Add);
  s.mnuFile.setEnabled(false);
  s.mnuReports.setEnabled(false);
  BillLater(s);
  ShowHeader(s, HeaderText::Server, s.loggedInName());
  ShowHeader(s, HeaderText::SaleType, saleType);
  ShowHeader(s, HeaderText::Date, date);
}

void SalesScreen::cmdNewSale_Click() {
  if (!wide() && app().state<SaleInProgress>().saleMemory) {
    if (ticketOpen()) return;
    if (StartTicketNow(*this, kMemorySaleType)) showAndWait("fraQuick");
    return;
  }
  ShowHeader(*this, HeaderText::CustomerName, "");
  if (!loggedIn()) {
    app().dialogs().msgBox(wide() ? "Please LOG IN At The Bottom Of Screen Before Starting New Sale (If Employee "
                                    "Password Is Unknown Login As Manager) "
                                  : "Please LOG IN Before Starting New Sale.",
                           MsgButtons::OK, "Employee Must Be Logged In");
    return;
  }
  if (sale().isNew() || sale().editing()) return;
  if (Trim(app().state<BusinessType>().strBusinessType) == "Retail") {
    if (StartTicketNow(*this, "Retail")) txtItemID.setFocus();
    return;
  }
  if (ticketOpen()) return;
  if (wide()) ShowHeader(*this, HeaderText::Customer, "Quick Sale");
  showAndWait(app().forms().get<fraSaleType>()).setPurpose(fraSaleType::Purpose::NewTicket);
}

void SalesScreen::cmdMem_Click() { mnuMemorize.setChecked(true); }

}  // namespace kelvaro
