// fraDeliveryView: layout, Close Ticket, the kitchen print, UP and DWN, OK
// and the closing.
#include "tickets/dispatch/fraDeliveryView.h"

#include <initializer_list>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/grid_steps.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "sales/pending_list.h"
#include "sales/sale_calls.h"
#include "sales/ticket_records.h"
#include "tickets/delayed/fraDisplay3.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro {

namespace {

// One row of the layout table. A null caption leaves the control's caption alone (the grid and the
// frame); an empty one is set as empty text.
struct Placed {
  Control* control;
  int left, top, width, height;
  const char* caption;
};

}  // namespace

fraDeliveryView::fraDeliveryView() : Form("fraDeliveryView") {
  setCaption("Delivery Order View");
  move(0, 0, 7560 + 120, 6600 + 510);
  const Placed placed[] = {
      {&lblTicket, 120, 120, 3000, 375, "Ticket"},
      {&Label1, 4320, 120, 1095, 375, "Invoice"},
      {&lblInvoice, 5520, 120, 1335, 375, ""},
      {&lblInvoice2, 0, 0, 0, 0, ""},
      {&flxg, 120, 600, 6195, 3975, nullptr},
      {&cmdUp, 6480, 1200, 855, 1095, "UP"},
      {&cmdDown, 6480, 2520, 855, 1095, "DWN"},
      {&Frame1, 120, 4680, 6195, 975, nullptr},
      {&Label9, 240, 120, 1815, 300, "Sub Total"},
      {&Label7, 2160, 120, 1815, 300, "Tax"},
      {&Label5, 4080, 120, 1935, 300, "Total "},
      {&lblSubTotal, 240, 480, 1815, 375, "0"},
      {&lblTotalTax, 2160, 480, 1815, 375, "0"},
      {&lblTotalSales, 4080, 480, 1935, 375, "0"},
      {&cmdClose, 120, 5880, 1935, 615, "Close Ticket"},
      {&cmdPrinter, 2160, 5880, 2895, 615, "Send To Kitchen Printer"},
      {&cmdOk, 5640, 5880, 1695, 615, "OK"},
  };
  // The tab order is the order of the table, so moving a row in it also changes where the Tab key
  // goes.
  int tabIndex = 0;
  for (const Placed& p : placed) {
    p.control->move(p.left, p.top, p.width, p.height);
    p.control->setFont(Font{"MS Sans Serif", 12, true});
    p.control->setTabIndex(tabIndex++);
    if (!p.caption) continue;
    if (auto* button = dynamic_cast<CommandButton*>(p.control)) button->setCaption(p.caption);
    else if (auto* label = dynamic_cast<Label*>(p.control)) label->setCaption(p.caption);
  }
  // The table gives these six labels their places within Frame1, not on the form: Label9 at 240,
  // 120 would otherwise lie over lblTicket.
  for (Control* inFrame : std::initializer_list<Control*>{&Label9, &Label7, &Label5, &lblSubTotal, &lblTotalTax,
                                                          &lblTotalSales})
    inFrame->setContainer(&Frame1);
  for (Label* centred : {&Label9, &Label7, &Label5, &lblSubTotal, &lblTotalTax, &lblTotalSales})
    centred->setAlignment(2);
  // Both buttons are wired below but start hidden; the code that shows the view has to make them
  // visible where they apply.
  for (Control* hidden : std::initializer_list<Control*>{&lblInvoice2, &cmdClose, &cmdPrinter})
    hidden->setVisible(false);
  flxg.setFixedCols(0);
  cmdOk.setStyle(1);
  cmdOk.setBackColor(Color::fromRgb(255, 255, 192));
  cmdClose.onClick = [this] { cmdClose_Click(); };
  cmdPrinter.onClick = [this] { cmdPrinter_Click(); };
  cmdUp.onClick = [this] { moveRow(true); };
  cmdDown.onClick = [this] { moveRow(false); };
  cmdOk.onClick = [this] { cmdOk_Click(); };
}

void fraDeliveryView::Form_Load() { CentreOnScreen(*this); }

// The members hold the numbers the buttons act on, the labels only display them. Without forPrint
// the print ticket keeps its previous number and lblInvoice2 its text.
void fraDeliveryView::showInvoice(std::int64_t invoice, bool forPrint) {
  const std::string text = invoice != 0 ? std::to_string(invoice) : std::string();
  shownInvoice_ = invoice;
  lblInvoice.setCaption(text);
  if (!forPrint) return;
  printInvoice_ = invoice;
  lblInvoice2.setCaption(text);
}

// Answered No, OK is pressed all the same: the list refreshes, the view closes.
void fraDeliveryView::cmdClose_Click() {
  App& a = *app();
  if (a.dialogs().msgBox("Would You Like To Close Out This Ticket ?", MsgButtons::YesNo, "Ticket Close Out") ==
      MsgAnswer::Yes) {
    const std::int64_t invoice = shownInvoice_;
    // When the close-out fails the view stays open, with no list refreshed, so the ticket is still
    // in front of the user.
    if (!a.guard("cmdClose_Click", [&] { CloseOutPickup(MainDatabase(a), invoice); })) return;
  }
  cmdOk_Click();
}

// Sends printInvoice_, which can differ from the ticket displayed, and then leaves by the same
// path as OK.
void fraDeliveryView::cmdPrinter_Click() {
  App& a = *app();
  ReprintKitchenTicket(a, printInvoice_);
  cmdOk_Click();
}

// Until this is called refreshedByOk_ is None, and OK closes the view without reading either
// open-orders list again.
void fraDeliveryView::showForOrderList(bool pickups) {
  refreshedByOk_ = pickups ? OrderList::Pickups : OrderList::Delayed;
  setCaption(pickups ? "Pick Up / Dine-In / Delayed View" : "Delayed Order View");
}

void fraDeliveryView::moveRow(bool up) { StepGridRow(flxg, up, 5); }

// Drops the ticket chosen in the windows beneath, refreshes the list the view was opened for, then
// unloads, which brings in Form_QueryUnload.
void fraDeliveryView::cmdOk_Click() {
  App& a = *app();
  // Looks the windows up without opening them; one that is loaded but hidden keeps its chosen
  // ticket.
  if (fraDisplay3* orders = a.forms().find<fraDisplay3>(); orders && orders->visible()) orders->clearChosenTicket();
  if (fraDispatch* dispatch = a.forms().find<fraDispatch>(); dispatch && dispatch->visible())
    dispatch->clearChosenTicket();
  // The result of guard is not looked at here, so a failed refresh does not keep the view from
  // closing.
  if (refreshedByOk_ == OrderList::Pickups) a.guard("ShowPendingOrderList", [&] { ShowPendingOrderList(a); });
  else if (refreshedByOk_ == OrderList::Delayed) a.guard("ShowOrderList", [&] { ShowOrderList(a); });
  unload();
}

// Leaves cancel untouched, so the closing goes ahead. cmdRow_Click selects the dispatch screen's
// remembered row again and, when that row is above 0, takes the ticket now standing there as
// chosen, even after cmdOk_Click has cleared it.
void fraDeliveryView::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  App& a = *app();
  enableBeneath();
  if (fraDispatch* dispatch = a.forms().find<fraDispatch>()) dispatch->cmdRow_Click();
}

}  // namespace kelvaro
