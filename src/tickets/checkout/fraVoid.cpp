// fraVoid: layout, the ticket it is bound to, VOID, Cancel and its keys.
#include "tickets/checkout/fraVoid.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "sales/order_indicators.h"
#include "sales/sale_calls.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"
#include "sales/void_records.h"
#include "tickets/checkout/pending_void_records.h"

namespace kelvaro {

fraVoid::fraVoid() : Form("fraVoid") {
  setCaption("Void Pending Sale");
  move(0, 0, 4320 + 120, 1440 + 510);
  Shape1.move(120, 120, 4080, 1200);
  cmdCancel.move(240, 360, 1455, 735);
  cmdCancel.setCaption("&Cancel");
  cmdCancel.setFont(Font{"MS Sans Serif", 8.25, true});
  cmdCancel.setTabIndex(1);
  cmdVoid.move(1920, 240, 2175, 975);
  cmdVoid.setCaption("&VOID");
  cmdVoid.setStyle(1);
  cmdVoid.setBackColor(Color::fromRgb(255, 255, 255));
  cmdVoid.setFont(Font{"MS Sans Serif", 9.75, true});
  cmdVoid.setTabIndex(0);
  cmdVoid.onClick = [this] { cmdVoid_Click(); };
  cmdCancel.onClick = [this] { unload(); };
}

void fraVoid::Form_Load() {
  CentreOnScreen(*this);
  setKeyPreview(true);
  invoice_ = app()->state<SaleInProgress>().invoice;
  readAs_ = app()->state<SaleInProgress>().readAs;
}

void fraVoid::Form_KeyUp(int& keyCode, int /*shift*/) {
  if (keyCode == 'C') cmdCancel.press();     // C: the user's own key
  else if (keyCode == 'V') cmdVoid.press();  // V: the user's own key
}

void fraVoid::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

// The message, the void ticket and the clearing follow a committed void
// only.
void fraVoid::cmdVoid_Click() {
  App& a = *app();
  VoidOutcome outcome;
  if (!a.guard("cmdVoid_Click", [&] {
        Database& db = MainDatabase(a);
        // What the void's paper, the screen's clearing and the indicators read
        // after it goes with its commit on a server.
        PrefetchVoidTicketNumber(db, invoice_);
        PrefetchTicketField(db, invoice_, TicketField::Reprint);
        PrefetchSaleLines(db, invoice_, LineOrder::Kitchen);
        // The screen is cleared twice, each reading the ticket's stage.
        PrefetchTicketStage(db, invoice_);
        PrefetchTicketStage(db, invoice_);
        PrefetchAllOrderChecks(a);
        outcome = VoidPendingTicket(db, invoice_, readAs_);
      }))
    return;
  if (outcome.kind == VoidOutcome::Kind::Missing) {
    a.dialogs().msgBox("This Ticket No Longer Exists. Nothing Has Been Voided.");
    unload();
    return;
  }
  if (outcome.kind == VoidOutcome::Kind::Settled) {
    a.dialogs().msgBox("This Ticket Is Settled (" + outcome.status +
                       ") And Cannot Be Voided. Only A Pending Sale Can Be Voided.");
    unload();
    return;
  }
  if (outcome.kind == VoidOutcome::Kind::InCheckOut) {
    a.dialogs().msgBox("This Ticket Is Open In Check-Out At Another Terminal. Nothing Has Been Voided.");
    unload();
    return;
  }
  if (outcome.kind == VoidOutcome::Kind::Changed) {
    const std::int64_t invoice = invoice_;
    unload();
    TellTicketChangedElsewhere(a, invoice, outcome.now);
    return;
  }
  a.dialogs().msgBox("Pending Sale Has Been Successfully Voided.");
  PrintVoidTicketAndClear(a, invoice_);
  // The voided ticket leaves the sales screen's indicators now, not at the next sale.
  a.guard("cmdVoid_Click", [&] { CheckAllOrders(a); });
  unload();
}

}  // namespace kelvaro
