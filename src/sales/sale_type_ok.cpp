// fraSaleType OK: creates the ticket of the chosen sale type (new mode) or
// changes the sale type of the ticket at check-out (edit mode).
#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/fraSaleType.h"
#include "sales/item_rows.h"
#include "sales/new_sale.h"
#include "sales/sales_screen.h"
#include "sales/sales_state.h"
#include "sales/ticket_records.h"

namespace kelvaro {

void fraSaleType::Command1_Click() {
  if (nothingChosen()) {
    app().dialogs().msgBox("Please Select Sale Type To Proceed.");
    return;
  }
  SalesState& sale = app().state<SalesState>();
  sale.strStampTime = Trim(cboTime.text()).empty() ? "Yes" : "No";
  nextWindow_ = false;
  if (!(caption() == "Choose Sale Type" ? createTicket() : changeSaleType())) return;
  if (!nextWindow_) enableBeneath();
  unload();
}

// False when the write failed: the "Error Reporting" box has shown, the
// screen shows no new sale and the chooser stays open.
bool fraSaleType::createTicket() {
  SalesScreen* sales = CurrentSales(app());
  if (!sales || sales->ticketOpen()) return true;
  SalesState& sale = app().state<SalesState>();
  sale.strSaleDate = lblDate.caption();
  NewTicket ticket;
  ticket.date = sale.strSaleDate;
  ticket.saleType = SaleTypeText();
  ticket.orderTime = cboTime.text();
  ticket.pickup = ticket.saleType == "Pick-Up";
  ticket.customer = Trim(sale.strSaleCustomer);
  ticket.delayed = sale.strStampTime == "Yes";
  ticket.delayedTime = sale.strDelayedTime;
  CreatedTicket made;
  const bool quick = sale.strSaleMemory == "yes" && sales->cmdRest.caption() != "INV. ITEM";
  if (!app().guard("Command1_Click", [&] {
        // The next window's reads, and the settings its opening reads, go
        // with the ticket's commit.
        if (app().dbMain && !quick) {
          PrefetchSettings(app());
          PrefetchMenuRows(*app().dbMain);
        }
        made = AddTicket(app(), ticket);
      }))
    return false;
  if (ticket.customer.empty()) sales->lblCustomer2.setCaption(made.customer);
  ShowNewSale(*sales, made.invoice, ticket.saleType, sale.strSaleDate);
  Form* next = app().forms().get(quick ? "fraQuick" : "fraMenuSelect");
  if (!next) return true;
  next->show();
  disableUnder(*next);
  nextWindow_ = true;
  if (!quick) {
    next->control("cmdCancel").setVisible(true);
    next->control("Shape3").setVisible(true);
  }
  return true;
}

bool fraSaleType::changeSaleType() {
  SalesState& sale = app().state<SalesState>();
  sale.strSaleDate = lblDate.caption();
  const std::string saleType = SaleTypeText();
  Form* checkout = app().forms().find("fraReceipt");
  const std::int64_t invoice =
      checkout ? static_cast<std::int64_t>(Val(checkout->control("lblReceipt").get("Caption").toTextOrEmpty())) : 0;
  std::int64_t ticket = 0;
  if (!app().guard("Command1_Click", [&] { ticket = SetTicketSaleType(app(), invoice, saleType); })) return false;
  if (SalesScreen* sales = LoadedSales(app())) sales->lblSaleType.setCaption(saleType);
  if (!checkout) return true;
  checkout->control("cmdSaletype").set("Caption", saleType);
  const bool named = saleType == "Pick-Up" || saleType == "Delivery";
  checkout->control("txtCustomer").set("Text", named ? lblCustomer.caption() : WalkInText(saleType, ticket));
  return true;
}

}  // namespace kelvaro
