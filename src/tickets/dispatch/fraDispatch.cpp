// fraDispatch: load, clock and refresh timers, tab change, row selection,
// UP and DWN, the row restore, the ID boxes and the closing.
#include "tickets/dispatch/fraDispatch.h"

#include <cmath>

#include "core/centre_on_screen.h"
#include "core/grid_steps.h"
#include "core/input/pad_caller.h"
#include "platform/app/app.h"
#include "tickets/dispatch/dispatch_records.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "tickets/dispatch/ticket_view.h"

namespace kelvaro {

namespace {

// A logged row's invoice as a whole number; 0 when it holds no number.
std::int64_t InvoiceOf(const std::string& invoice) { return static_cast<std::int64_t>(std::floor(Val(invoice))); }

// The closing refused while a driver is logged in leaves every window as it
// was: the sales screen stays disabled behind the open dispatch screen.
void RefuseDispatchClosing(App& app) {
  app.dialogs().msgBox("Driver Must Be Logged Out Before Dispatch Screen Closes.", MsgButtons::OK,
                       "Driver Not Logged Out");
}

}  // namespace

fraDispatch::fraDispatch() : Form("fraDispatch") {
  layoutControls();
  tmrClock.onTimer = [this] { tmrClock_Timer(); };
  tmrClock2.onTimer = [this] { tmrClock2_Timer(); };
  SSTab1.onTabClick = [this](int) { SSTab1_Click(); };
  // A click and a change of cell share one handler. It may run twice for one move, so it should
  // only set state from the selected row, never toggle or add.
  flxg.onClick = [this] { flxg_Click(); };
  flxg.onRowColChange = [this] { flxg_Click(); };
  flxg2.onClick = [this] { flxg2_Click(); };
  flxg2.onRowColChange = [this] { flxg2_Click(); };
  cmdUp1.onClick = [this] { moveRow(flxg, true, true); };
  cmdDown1.onClick = [this] { moveRow(flxg, false, true); };
  cmdUp2.onClick = [this] { moveRow(flxgDriver, true, false); };
  cmdDown2.onClick = [this] { moveRow(flxgDriver, false, false); };
  cmdUp3.onClick = [this] { moveRow(flxg2, true, false); };
  cmdDown3.onClick = [this] { moveRow(flxg2, false, false); };
  cmdRow.onClick = [this] { cmdRow_Click(); };
  txtEmpID.onClick = [this] { idBoxClick(txtEmpID); };
  txtIn.onClick = [this] { idBoxClick(txtIn); };
  // Focus coming to a box that already holds an ID, as after an entry on the pad, acts like
  // pressing its button; an empty box just takes the focus.
  txtEmpID.onGotFocus = [this] {
    if (!Trim(txtEmpID.text()).empty()) cmdLogin_Click();
  };
  txtIn.onGotFocus = [this] {
    if (!Trim(txtIn.text()).empty()) cmdIn_Click();
  };
  cmdExit.onClick = [this] { cmdExit_Click(); };
  cmdLogin.onClick = [this] { cmdLogin_Click(); };
  cmdEmpID.onClick = [this] { cmdEmpID_Click(); };
  cmdLogout.onClick = [this] { cmdLogout_Click(); };
  cmdClockin.onClick = [this] { cmdClockin_Click(); };
  cmdRefresh.onClick = [this] { cmdRefresh_Click(); };
  cmdSelect.onClick = [this] { cmdSelect_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  cmdDispatch.onClick = [this] { cmdDispatch_Click(); };
  cmdEdit.onClick = [this] { cmdEdit_Click(); };
  cmdIn.onClick = [this] { cmdIn_Click(); };
  cmdDelRefresh.onClick = [this] { cmdDelRefresh_Click(); };
  cmdPrevDay.onClick = [this] { moveLogDay(-1); };
  cmdNextDay.onClick = [this] { moveLogDay(1); };
  cmdToday.onClick = [this] { moveLogDay(0); };
  // 0 stands for no ticket chosen, and the button then does nothing.
  cmdView.onClick = [this] {
    if (chosenInvoice_ != 0) ShowTicketView(*app(), "ShowDispatchOrderItems");
  };
  cmdDelView.onClick = [this] {
    if (deliveryInvoice_ != 0) ShowTicketView(*app(), "ShowDeliveryLogItems");
  };
}

bool fraDispatch::driverLoggedIn() const { return loggedIn_; }

void fraDispatch::Form_Load() {
  marks.clear();  // a window opened again has marked nothing yet
  // A ticket was refunded: the order list is read again, after a word.
  app()->notices().subscribe(*this, "tblrefund", [this] {
    app()->dialogs().msgBox("Dispatch");
    cmdRefresh_Click();
  });
  CentreOnScreen(*this);
  tmrClock.start(1000);
  // Called once by hand so that the clock shows a time before the first tick.
  tmrClock_Timer();
  tmrClock2.start(65535);
  const std::string today = DateToText(DateValue(Variant(app()->clock().now())));
  // The dates must be set before tmrClock2_Timer runs below, since it takes the delivery log's day
  // from the caption of lblDelDate.
  for (Label* date : {&lblDate, &lblDate2, &lblDelDate}) date->setCaption(today);
  tmrClock2_Timer();
}

void fraDispatch::tmrClock_Timer() {
  const DateTime time = TimeValue(Variant(app()->clock().now()));
  // The same time of day as last shown leaves both labels alone.
  if (time.serial == lastShown_) return;
  const std::string text = Format(Variant(time), "Long Time");
  lblClock.setCaption(text);
  lblClock2.setCaption(text);
  lastShown_ = time.serial;
}

void fraDispatch::tmrClock2_Timer() {
  // The delivery log's read goes with the order list's.
  if (app()->dbMain)
    if (const std::optional<DateTime> day = ParseDateTime(Trim(lblDelDate.caption())))
      PrefetchDeliveryLog(*app()->dbMain, DayNumber(*day));
  // Both lists are refreshed even when the read ahead was skipped, for want of a database or of a
  // readable date in lblDelDate.
  cmdRefresh_Click();
  cmdDelRefresh_Click();
}

// Tab 0 shows both frames, tab 1 only Frame2, tab 2 neither.
void fraDispatch::SSTab1_Click() {
  Frame1.setVisible(SSTab1.tab() == 0);
  Frame2.setVisible(SSTab1.tab() != 2);
}

// A selection at row 0 or below changes nothing, so the earlier choice stands. A row without an
// order sets the ticket to 0 but is still noted as the row cmdRow_Click returns to.
void fraDispatch::flxg_Click() {
  const int r = flxg.rowSel();
  if (r <= 0) return;
  const WaitingOrder* order = RowValue(orderRows, r);
  chosenInvoice_ = order ? order->id : 0;
  lblInvoice.setCaption(std::to_string(chosenInvoice_));
  noteRow(r);
}

void fraDispatch::noteRow(int r) {
  chosenRow_ = r;
  lblRow.setCaption(std::to_string(r));
}

// Forgets the ticket but not chosenRow_, so cmdRow_Click can still choose again from the same row.
void fraDispatch::clearChosenTicket() {
  chosenInvoice_ = 0;
  lblInvoice.setCaption("");
}

void fraDispatch::flxg2_Click() {
  const int r = flxg2.rowSel();
  if (r <= 0) return;
  const LoggedDelivery* row = RowValue(deliveryRows, r);
  // The log holds its invoice as text: "1204" becomes 1204, and text that does not start with a
  // number becomes 0, which cmdDelView takes as nothing to show.
  deliveryInvoice_ = row ? InvoiceOf(row->id) : 0;
  lblDelInvoice.setCaption(std::to_string(deliveryInvoice_));
}

// Only the order list passes a callback, so that the step also updates the chosen ticket and the
// noted row.
void fraDispatch::moveRow(Grid& grid, bool up, bool orderList) {
  StepGridRow(grid, up, 5, orderList ? std::function<void()>([this] { flxg_Click(); }) : nullptr);
}

void fraDispatch::cmdRow_Click() {
  // Copied first because flxg_Click, which also answers the grid's cell changes, rewrites
  // chosenRow_; the calls below must all use one row.
  const int r = chosenRow_;
  flxg.setRow(r);
  flxg.setTopRow(r);
  flxg.setCol(0);
  // The selection is closed to this single row and then widened to columns 0 to 6.
  flxg.setRowSel(flxg.row());
  flxg.setColSel(6);
  // Run explicitly so that the ticket is looked up again in orderRows: after a refresh, the same
  // row may hold another order.
  flxg_Click();
}

void fraDispatch::idBoxClick(TextBox& box) { OpenPad(box, Pad::NumberPad); }

void fraDispatch::cmdExit_Click() {
  // Asked before unload, so the refusal is told once; Form_QueryUnload asks again for closings
  // that do not come through this button.
  if (driverLoggedIn()) {
    RefuseDispatchClosing(*app());
    return;
  }
  unload();
}

void fraDispatch::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  if (driverLoggedIn()) {
    RefuseDispatchClosing(*app());
    // A cancel other than 0 keeps the form open. The return matters too: enableBeneath may run
    // only when the screen really closes.
    cancel = 1;
    return;
  }
  enableBeneath();
}

}  // namespace kelvaro
