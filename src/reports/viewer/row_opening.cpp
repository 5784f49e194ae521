// fraDisplay: opening the record behind a listed row in the window that
// owns it, by the view shown.
#include <array>

#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "reports/inventory_calls.h"
#include "reports/summary/summary_fill.h"
#include "reports/viewer/fraDisplay.h"
#include "sales/open_invoice.h"
#include "sales/sale_calls.h"
#include "sales/sale_in_progress.h"
#include "tickets/dispatch/ticket_view.h"

namespace kelvaro {

namespace {

constexpr const char* kOpenFromPickup = "Open Ticket Must Be Opened From Pickup Sales Screen";
// OPEN while the grid's pick is its heading row: the listing has just filled
// and no row was chosen yet, or it lists nothing.
constexpr const char* kChooseRowToOpen = "Please Select A Row In The List, Then Press OPEN.";

// The 800 x 600 layout has no pick-up screen: the box names its own place.
std::string OpenFromPickupText(App& app) {
  if (app.state<ScreenLayout>().strLayoutNumber == "1")
    return "Open Ticket Must Be Opened From " + std::string(kSmallLayoutPendingPlace) + ".";
  return kOpenFromPickup;
}

void closeViewer(fraDisplay& viewer) { viewer.unload(); }

}  // namespace

int fraDisplay::keyRow() const { return flxg.rowSel(); }

bool fraDisplay::rowChosen() const { return flxg.rows() > 1 && keyRow() >= flxg.fixedRows(); }

void fraDisplay::flxg_DblClick() {
  if (!rowChosen()) return;
  App& a = app();
  const int r = keyRow();
  if (!view_) return;  // no view chosen yet: its rows open nothing
  const ReportView view = view_->view;
  if (view == ReportView::AllSales) {
    a.state<TicketViewState>().strDeliveryInvoice = flxg.textMatrix(r, 1);
    if (Trim(flxg.textMatrix(r, 7)) == "Pending") {
      a.dialogs().msgBox("Open Pending Sales From POS Screen");
      return;
    }
    ShowDeliveryItems(a);
  } else if (view == ReportView::AllRefunds) {
    const auto invoice = static_cast<std::int64_t>(Val(flxg.textMatrix(r, 1)));
    const bool partial = Trim(flxg.textMatrix(r, 8)) == "P";
    if (!ShowSalesOver(a, *this)) return;
    OpenRefundedTicket(a, invoice, partial);
    closeViewer(*this);
  } else if (view == ReportView::AllVoids) {
    const auto invoice = static_cast<std::int64_t>(Val(flxg.textMatrix(r, 1)));
    a.state<SaleInProgress>().voidTicket = true;
    if (!ShowSalesOver(a, *this)) return;
    OpenVoidedTicket(a, invoice);
    closeViewer(*this);
  } else if (view == ReportView::AllPurchases) {
    const std::string invoice = flxg.textMatrix(r, 1);
    const auto& open = a.state<InventoryCalls>().OpenPurchaseInvoice;
    if (!open || !open(*this, invoice)) return;
    closeViewer(*this);
  } else if (view == ReportView::InventoryReport) {
    // The month as the listing read it.
    if (r < 1 || r > static_cast<int>(months_.size())) return;
    const auto& edit = a.state<InventoryCalls>().EditInventory;
    if (edit) edit(*this, months_[static_cast<std::size_t>(r - 1)]);
  } else if (view == ReportView::MonthlySalesAndExpense) {
    const std::string year = Trim(flxg.textMatrix(r, 1));
    const std::string month = Trim(flxg.textMatrix(r, 7));
    Form* summary = a.forms().get("fraSummary");
    if (!summary) return;
    summary->show();
    disableUnder(*summary);
    summary->control("lblPeriod").set("Caption", Variant(month + year));
    summary->control("lblPeriod2").set("Caption", Variant(Trim(flxg.textMatrix(r, 0)) + ", " + year));
    ShowSummaryPeriod(a);
  }
}

void fraDisplay::Command2_Click() {
  if (!rowChosen()) {
    app().dialogs().msgBox(kChooseRowToOpen);
    return;
  }
  if (!showing(ReportView::AllSales)) {
    flxg_DblClick();
    return;
  }
  App& a = app();
  if (a.dialogs().msgBox("Do you want to edit/print this invoice ?", MsgButtons::YesNo, "Opening Invoice") !=
      MsgAnswer::Yes) {
    flxg_DblClick();
    return;
  }
  const int r = keyRow();
  const std::string invoice = flxg.textMatrix(r, 1);
  a.state<TicketViewState>().strDeliveryInvoice = invoice;
  if ((flxg.cols() > 8 && LCase(Trim(flxg.textMatrix(r, 8))) == "no") || Trim(flxg.textMatrix(r, 7)) == "Pending") {
    a.dialogs().msgBox(OpenFromPickupText(a));
    return;
  }
  if (!ShowSalesOver(a, *this)) return;
  const auto number = static_cast<std::int64_t>(Val(invoice));
  ShowTicketPayment(a, Trim(flxg.textMatrix(r, 4)));
  // Marked by the status read with it: a paid ticket finished; one left
  // without a status (its till ended before finishing it) to be finished,
  // voided or deleted as any pending one.
  OpenTicketByStatus(a, number);
  closeViewer(*this);
}

}  // namespace kelvaro
