// fraDisplay3: the design, the two views, the ticket selection and stepping,
// View Order, Edit Ticket, the keys and the closing.
#include "tickets/delayed/fraDisplay3.h"

#include <optional>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/design_table.h"
#include "core/grid_steps.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/open_invoice.h"
#include "sales/pending_list.h"
#include "sales/sale_calls.h"
#include "sales/sale_in_progress.h"
#include "sales/ticket_records.h"
#include "tickets/dispatch/fraDeliveryView.h"
#include "tickets/dispatch/ticket_view.h"

namespace kelvaro {

namespace {

constexpr Color kShown = Color::fromRgb(192, 255, 255);  // the button of the view shown
constexpr Color kNavy = Color::fromRgb(0, 0, 192);
constexpr int kStepLastCol = 6;


// The ticket number of a list row's Receipt cell; nothing for a text that
// is no whole number.
std::optional<std::int64_t> InvoiceOf(const std::string& cell) {
  const std::string t = Trim(cell);
  if (t.empty() || !IsNumeric(Variant(t))) return std::nullopt;
  const double n = CDbl(Variant(t));
  if (n != static_cast<double>(static_cast<std::int64_t>(n))) return std::nullopt;
  return static_cast<std::int64_t>(n);
}

}  // namespace

fraDisplay3::fraDisplay3() : Form("fraDisplay3") {
  layoutControls();
  cmdPickup.onClick = [this] { cmdPickup_Click(); };
  cmdDelayed.onClick = [this] { cmdDelayed_Click(); };
  cmdRefresh.onClick = [this] { cmdRefresh_Click(); };
  cmdRefresh2.onClick = [this] { cmdRefresh2_Click(); };
  flxg.onClick = [this] { flxg_RowSelect(); };
  flxg.onRowColChange = [this] { flxg_RowSelect(); };
  cmdUp.onClick = [this] { cmdUp_Click(); };
  cmdDown.onClick = [this] { cmdDown_Click(); };
  cmdView.onClick = [this] { cmdView_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { unload(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  tmrClock.onTimer = [this] { tmrClock_Timer(); };
  tmrClock2.onTimer = [this] { cmdPickup_Click(); };
}

void fraDisplay3::layoutControls() {
  setCaption("View :");
  move(0, 0, 15240 + 120, 11010 + 510);
  const DesignRow design[] = {
      {&Label2, nullptr, 0, 120, 240, 2055, 375, "Logged User :", 12, true, kOwnColor},
      {&lblUser, nullptr, 0, 2400, 240, 4335, 375, "", 12, true, kOwnColor},
      {&Label9, nullptr, 0, 9960, 240, 1815, 375, "Current Time  :", 12, true, kOwnColor},
      {&lblClock, nullptr, 0, 11880, 240, 2175, 375, "", 12, true, kOwnColor},
      {&cmdPickup, nullptr, 0, 240, 720, 3015, 615, "Pick-ups / Dine-Ins", 13.5, false, colors::kWhite},
      {&cmdPrint, nullptr, 0, 8760, 720, 1935, 615, "Print", 13.5, true, Color::fromRgb(224, 224, 224)},
      {&cmdDelayed, nullptr, 0, 10920, 720, 3135, 615, "Delayed Orders Only ", 13.5, false, colors::kWhite},
      {&flxg, nullptr, 0, 240, 1440, 13815, 8055, nullptr, 12, false, kOwnColor},
      {&cmdUp, nullptr, 0, 14280, 3840, 855, 1455, "UP", 12, true, Color::fromRgb(255, 255, 192)},
      {&cmdDown, nullptr, 0, 14280, 5400, 855, 1455, "DWN", 12, true, Color::fromRgb(255, 224, 192)},
      {&Shape1, nullptr, 0, 840, 9600, 12495, 975, nullptr, 8.25, false, kOwnColor},
      {&Command2, nullptr, 0, 960, 9720, 2175, 735, "Edit Ticket", 13.5, false, Color::fromRgb(255, 255, 192)},
      {&cmdView, nullptr, 0, 5760, 9720, 2055, 735, "View Order", 13.5, false, kShown},
      {&Command3, nullptr, 0, 11400, 9720, 1815, 735, "Exit", 13.5, false, colors::kWhite},
      {&cmdRefresh, nullptr, 0, 0, 0, 0, 0, "&REFRESH", 8.25, false, kOwnColor},
      {&cmdRefresh2, nullptr, 0, 0, 0, 0, 0, "Refresh 2", 8.25, false, kOwnColor},
      {&lblInvoice, nullptr, 0, 0, 0, 0, 0, "", 8.25, false, kOwnColor},
      {&lblRowSel, nullptr, 0, 0, 0, 0, 0, "", 8.25, false, kOwnColor},
  };
  ApplyDesign(design);
  Line1.setPoints(240, 600, 14040, 600);
  for (Label* right : {&Label2, &Label9}) right->setAlignment(1);
  for (Label* navy : {&lblUser, &lblClock}) navy->setForeColor(kNavy);
  cmdPrint.setVisible(false);
  flxg.setFixedRows(1);
  flxg.setFixedCols(0);
  // A ticket is picked by a tap on its row: 43 px a row, 40 px and more in
  // the window fitted to the 1024 x 768 screen.
  flxg.setRowHeight(645);
  flxg.setBackColorSel(colors::kCyan);
  flxg.setForeColorSel(colors::kBlack);  // dark text on the light selection
}

void fraDisplay3::Form_Load() {
  CentreOnScreen(*this);
  tmrClock.start(1000);
  tmrClock_Timer();
  tmrClock2.start(65535);
  cmdPickup_Click();
  setKeyPreview(true);
}

void fraDisplay3::tmrClock_Timer() {
  lblClock.setCaption(Format(Variant(TimeValue(Variant(app()->clock().now()))), "Long Time"));
}

void fraDisplay3::showUser(const std::string& user, bool manager) {
  user_ = user;
  everybody_ = manager;
  lblUser.setCaption(user);
}

void fraDisplay3::showPendingSales() {
  pendingSales_ = true;
  setCaption("View : All Pending Sales");
}

void fraDisplay3::showListed(Listed listed) {
  listed_ = listed;
  cmdPickup.setBackColor(listed == Listed::Pickups ? kShown : colors::kWhite);
  cmdDelayed.setBackColor(listed == Listed::Delayed ? kShown : colors::kWhite);
  cmdPrint.setVisible(listed == Listed::Delayed);
}

// A list is named by its button once it is read whole: a failed reading
// keeps the list shown and the button that names it.
void fraDisplay3::cmdPickup_Click() {
  if (listed_ != Listed::Pickups && readList(Listed::Pickups)) showListed(Listed::Pickups);
}

void fraDisplay3::cmdDelayed_Click() {
  if (listed_ != Listed::Delayed && readList(Listed::Delayed)) showListed(Listed::Delayed);
}

void fraDisplay3::cmdRefresh_Click() { readList(Listed::Pickups); }

void fraDisplay3::cmdRefresh2_Click() { readList(Listed::Delayed); }

bool fraDisplay3::readList(Listed listed) {
  App& a = *app();
  if (listed == Listed::Pickups) return a.guard("ShowPendingOrderList", [&] { ShowPendingOrderList(a); });
  return a.guard("ShowOrderList", [&] { ShowOrderList(a); });
}

void fraDisplay3::flxg_RowSelect() {
  const int r = flxg.rowSel();
  const OpenOrderRow* row = RowValue(listRows, r);
  if (!row) return;
  chosenInvoice_ = static_cast<std::int64_t>(LeadingNumber(row->receipt));
  chosenRow_ = r;
  lblInvoice.setCaption(std::to_string(chosenInvoice_));
  lblRowSel.setCaption(std::to_string(r));
}

void fraDisplay3::clearChosenTicket() {
  chosenInvoice_ = 0;
  lblInvoice.setCaption("");
}

void fraDisplay3::step(bool up) { StepGridRow(flxg, up, kStepLastCol, [this] { flxg_RowSelect(); }); }
void fraDisplay3::cmdUp_Click() { step(true); }
void fraDisplay3::cmdDown_Click() { step(false); }

void fraDisplay3::cmdView_Click() {
  if (chosenInvoice_ == 0) return;
  ShowTicketItems(*app());
  if (auto* view = app()->forms().find<fraDeliveryView>()) view->showForOrderList(pickupShown());
}

// A paid ticket, in any case and with blanks, stays closed; so does one that
// is gone. "In-House" opens, as bill-later tickets do.
void fraDisplay3::Command2_Click() {
  App& a = *app();
  if (flxg.rows() < 2 || !pendingSales_) return;
  const OpenOrderRow* row = RowValue(listRows, flxg.rowSel());
  const std::string n = row ? row->receipt : std::string();
  std::optional<std::string> status;
  const std::optional<std::int64_t> invoice = InvoiceOf(n);
  if (!a.guard("Command2_Click", [&] {
        Database& db = MainDatabase(a);
        if (!invoice) return;
        if (const std::optional<Variant> stored = ReadTicketField(db, *invoice, TicketField::Status))
          status = stored->toTextOrEmpty();
      }))
    return;
  if (!status || IsClosedStatus(*status)) {
    a.dialogs().msgBox("This Ticket Has Been Paid And Cannot Be Edited.", MsgButtons::OK);
    return;
  }
  if (!ShowSalesOver(a, *this)) return;
  // Pending, for check-out; paid at another till since the read above, finished.
  a.guard("OpenSaleInvoice", [&] { OpenTicketByStatus(a, *invoice); });
  if (a.state<SaleInProgress>().saleMemory) OpenOrderPad(a);
  unload();
}

void fraDisplay3::Form_KeyUp(int& keyCode, int /*shift*/) {
  switch (keyCode) {
    case 82: cmdPickup.press(); break;  // R: the user's own key
    case 79: Command2.press(); break;   // O: the user's own key
    case 27: flxg.setFocus(); break;    // Escape
    default: break;
  }
}

void fraDisplay3::Form_Unload(int& /*cancel*/) {
  enableBeneath();
}

}  // namespace kelvaro
