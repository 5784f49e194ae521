// fraSaleType OK: creates the ticket of the chosen sale type (new mode) or
// changes the sale type of the ticket at check-out (edit mode).
#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/checkout_calls.h"
#include "sales/fraMenuSelect.h"
#include "sales/fraQuick.h"
#include "sales/fraSaleType.h"
#include "sales/chooser_records.h"
#include "sales/new_sale.h"
#include "sales/sales_screen.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_records.h"

namespace kelvaro {

void fraSaleType::Command1_Click() {
  if (nothingChosen()) {
    app().dialogs().msgBox("Please Select Sale Type To Proceed.");
    return;
  }
  if (!acceptCounts()) return;
  app().state<SaleInProgress>().delayed = Trim(cboTime.text()).empty();
  nextWindow_ = false;
  if (!(purpose_ == Purpose::NewTicket ? createTicket(Road::Ok) : changeSaleType())) return;
  if (!nextWindow_) enableBeneath();
  unload();
}

// False when the write failed: the "Error Reporting" box has shown, the
// screen shows no new sale and the chooser stays open. Leaving, it only
// asks by the key of a ticket whose commit was not known: found stored, it
// goes on with it as OK would; not stored, nothing is sent.
bool fraSaleType::createTicket(Road road) {
  SalesScreen* sales = CurrentSales(app());
  if (!sales || sales->ticketOpen()) return true;
  SaleInProgress& sale = app().state<SaleInProgress>();
  sale.saleDate = date_;
  NewTicket ticket;
  ticket.date = sale.saleDate;
  ticket.saleType = SaleTypeText();
  ticket.orderTime = cboTime.text();
  ticket.pickup = ticket.saleType == "Pick-Up";
  ticket.customer = Trim(sale.chosenCustomer);
  ticket.delayed = sale.delayed;
  ticket.delayedTime = sale.delayedTime;
  ticket.onDuty = sales->sellingEmployee();
  CreatedTicket made;
  bool foundStored = false;
  bool notKnown = false;
  const bool quick = sale.saleMemory && sales->itemSource() != SalesScreen::ItemSource::Inventory;
  if (!app().guard("Command1_Click", [&] {
        // The step's settings are read first; the menu chooser's rows go
        // with the ticket's commit.
        Database& db = MainDatabase(app());
        // The ticket added before, its commit not known, is asked about
        // first by its key: found stored, this OK goes on with it.
        if (lostTicket_.unsettled()) {
          const WriteKey::Added before = lostTicket_.settleAdded(db, "tblreceipt", "Press OK again once it answers.");
          if (!before.rows.empty()) {
            made.invoice = before.rows.back();
            made.ticket = static_cast<std::int64_t>(
                Val(ReadTicketField(db, made.invoice, TicketField::Ticket).value_or(Variant::null()).toTextOrEmpty()));
            made.customer = ticket.customer.empty() ? WalkInText(ticket.saleType, made.ticket) : ticket.customer;
            foundStored = true;
            return;
          }
        }
        if (road == Road::Leaving) return;
        if (!quick) PrefetchMenuRows(db);
        WritePlan plan;
        plan.write = [&](Database&) {
          made = AddTicket(app(), ticket);
          return WriteOutcome::Stored;
        };
        plan.key = &lostTicket_;
        notKnown = RunWrite(db, plan) == WriteOutcome::NotKnown;
      }))
    return false;
  if (notKnown) {
    app().reportNotKnown(lostTicket_);
    return false;
  }
  if (road == Road::Leaving && !foundStored) return true;
  // Closed out at another terminal meanwhile: no ticket; the employee is
  // logged out and the chooser closes.
  if (made.invoice == 0) {
    sales->refuseOffDuty();
    return true;
  }
  if (ticket.customer.empty()) ShowHeader(*sales, HeaderText::CustomerName, made.customer);
  ShowNewSale(*sales, made.invoice, ticket.saleType, sale.saleDate);
  if (quick) {
    Form& pad = app().forms().get<fraQuick>();
    pad.show();
    disableUnder(pad);
  } else {
    fraMenuSelect& menus = app().forms().get<fraMenuSelect>();
    menus.show();
    disableUnder(menus);
    menus.cmdCancel.setVisible(true);
    menus.Shape3.setVisible(true);
  }
  nextWindow_ = true;
  return true;
}

bool fraSaleType::changeSaleType() {
  app().state<SaleInProgress>().saleDate = date_;
  const std::string saleType = SaleTypeText();
  const CheckoutCalls& checkout = app().state<CheckoutCalls>();
  using Kind = SaleTypeStored::Kind;
  const SaleTypeStored stored = checkout.StoreSaleType ? checkout.StoreSaleType(app(), saleType) : SaleTypeStored{};
  if (stored.kind == Kind::Failed) return false;
  if (stored.kind == Kind::Refused) return true;
  if (SalesScreen* sales = LoadedSales(app())) ShowHeader(*sales, HeaderText::SaleType, saleType);
  if (stored.kind == Kind::NoCheckOut || !checkout.ShowSaleType) return true;
  const bool named = saleType == "Pick-Up" || saleType == "Delivery";
  checkout.ShowSaleType(app(), saleType, named ? customer_ : WalkInText(saleType, stored.ticket));
  return true;
}

}  // namespace kelvaro
