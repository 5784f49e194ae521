// Loading a ticket onto the sales screen.
#include "sales/open_invoice.h"

#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/refresh_sale.h"
#include "sales/sales_screen.h"
#include "sales/ticket_rows.h"

namespace kelvaro {

bool OpenSaleInvoice(SalesScreen& s) {
  const std::int64_t invoice = static_cast<std::int64_t>(Val(s.txtSInvoice.text()));
  if (invoice == 0) return false;
  const std::optional<QueryRow> ticket = TicketHeader(s.app(), invoice);
  if (!ticket) {
    s.app().dialogs().msgBox("Invoice Not Found !", MsgButtons::OK, "Searching for Invoice");
    return false;
  }
  const std::pair<Label*, const char*> header[] = {
      {&s.lblCustomer, "Customer"}, {&s.lblPayMethod, "PayMethod"}, {&s.lblServer, "Employee"},
      {&s.lblSaleType, "SaleType"}, {&s.lblDate, "Date"},           {&s.lblTime, "Time"},
  };
  for (const auto& [label, field] : header) label->setCaption(ticket->field(field).toTextOrEmpty());
  LoadSaleLines(s);
  if (s.Label41.caption().find("NEW") == std::string::npos)
    s.Label41.setCaption(std::string(Trim(s.lblStatus.caption()) == "Pending" ? kNewSaleBanner : kEditSaleBanner));
  return true;
}

}  // namespace kelvaro
