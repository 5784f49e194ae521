// The ticket loaders: one routine, told by a table of what each loader
// reads and shows.
#include "sales/open_invoice.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/value/text.h"
#include "sales/refund_records.h"
#include "sales/sale_in_progress.h"
#include "sales/sale_lines_grid.h"
#include "sales/sales_screen.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"
#include "sales/void_records.h"

namespace kelvaro {

namespace {

enum class Banner { ByStatus, Edit, Void };
// Which tickets the loader marks pending or finished by what was read with
// them (OpensForCheckOut); a search marks only one never finished, pending,
// and leaves the others to its caller.
enum class Marks { None, ByStatus, NeverFinished };

struct LoaderDef {
  const char* name;       // the routine, for "Error Reporting"
  // The ticket row by invoice number, with its state (TicketStateColumns).
  std::optional<QueryRow> (*readTicket)(Database&, std::int64_t);
  void (*prefetchTicket)(Database&, std::int64_t);  // that read asked for ahead
  int columns;            // of the grid
  int filled;             // line columns given
  int sortColumn;         // ID2, or the line's ID for a void
  Banner banner;
  bool dateWithTime;      // lblDate "date , time", lblTime untouched
  bool returnedOnly;      // only the lines given back
  Marks marks;
  // The ticket row stands, its state read with the head for the line writes
  // on the screen to check; a void's is gone (its number may be another
  // ticket's since), so no line goes onto it.
  bool readsTicket;
};

constexpr LoaderDef kSale{"OpenSaleInvoice", ReadTicketHead, PrefetchTicketHead,
                          19, 12, 11, Banner::ByStatus, false, false, Marks::None, true};
constexpr LoaderDef kByStatus{"OpenSaleInvoice", ReadTicketHead, PrefetchTicketHead,
                              19, 12, 11, Banner::ByStatus, false, false, Marks::ByStatus, true};
constexpr LoaderDef kSearch{"OpenSaleInvoice", ReadTicketHead, PrefetchTicketHead,
                            19, 12, 11, Banner::ByStatus, false, false, Marks::NeverFinished, true};
constexpr LoaderDef kVoid{"OpenVoidInvoice", ReadVoidHead, PrefetchVoidHead,
                          15, 10, 6, Banner::Void, true, false, Marks::None, false};
constexpr LoaderDef kRefund{"OpenRefundInvoice", ReadRefundHead, PrefetchRefundHead,
                            19, 12, 11, Banner::Edit, true, false, Marks::None, true};
constexpr LoaderDef kReturn{"OpenReturnInvoice", ReadRefundHead, PrefetchRefundHead,
                            19, 12, 11, Banner::Edit, true, true, Marks::None, true};

struct StoredTicket {
  std::vector<PickerEntry> picker;
  std::vector<SaleGridLine> lines;
  std::optional<QueryRow> ticket;
  TicketStage stage = TicketStage::Missing;
};

void PrefetchTicketReads(Database& db, const LoaderDef& def, std::int64_t invoice) {
  PrefetchSaleLinesWithReturn(db, invoice);
  PrefetchSaleLines(db, invoice, LineOrder::Kitchen);  // the kitchen ticket's, when it prints what was opened
  def.prefetchTicket(db, invoice);
  if (def.banner == Banner::ByStatus) PrefetchTicketStage(db, invoice);
}

StoredTicket ReadTicket(SalesScreen& s, const LoaderDef& def, std::optional<std::int64_t> invoice) {
  StoredTicket t;
  Database& db = MainDatabase(s.app());
  // The ticket's reads go together, with the item picker's when it is read.
  if (invoice) PrefetchTicketReads(db, def, *invoice);
  t.picker = ReadItemPicker(s.app(), db);
  if (!invoice) return t;
  ForEachSaleLineWithReturn(db, *invoice, [&](const std::vector<Variant>& line) {
    if (def.returnedOnly && Trim(line.back().toTextOrEmpty()) != "X") return;
    t.lines.push_back(ReadSaleGridLine(line));
  });
  t.ticket = def.readTicket(db, *invoice);
  if (def.banner == Banner::ByStatus) t.stage = StoredTicketStage(db, *invoice);
  return t;
}

// A NEW banner standing on the screen stays over a ticket that is itself
// still new and not closed (none: the banner is left as it is); a stored
// ticket opened over it, or one closed since, shows its own state.
std::optional<SaleMode> ModeFor(const SalesScreen& s, Banner banner, TicketStage stage, bool closed) {
  switch (banner) {
    case Banner::ByStatus:
      if (s.sale().isNew() && stage == TicketStage::New && !closed) return std::nullopt;
      return s.ticketStatus() == SalesScreen::TicketStatus::Pending ? SaleMode::New : SaleMode::Edit;
    case Banner::Edit: return SaleMode::Edit;
    case Banner::Void: return SaleMode::Void;
  }
  return SaleMode::Edit;
}

// The invoice box's number is its whole text as digits (WholeNumberEntry):
// a blank box or 0 opens nothing; any other text ("12abc", "1e1", "-5", 20
// digits) is no invoice and is not found.
bool LoadTicket(SalesScreen& s, const LoaderDef& def, const std::string& text) {
  const std::optional<std::int64_t> invoice = WholeNumberEntry(text);
  if (invoice == 0 || BlankTrimmed(text).empty()) return false;
  StoredTicket t;
  if (!s.app().guard(def.name, [&] { t = ReadTicket(s, def, invoice); })) return false;
  ShowSaleTotals(s, std::nullopt);
  ShowItemPicker(s, std::move(t.picker));
  if (!t.ticket) {
    s.app().dialogs().msgBox("Invoice Not Found !", MsgButtons::OK, "Searching for Invoice");
    // The sale leaves the screen whole, and with it its lines, its entry and
    // any window over them: the screen is one with no ticket.
    ShowInvoice(s, 0);
    ShowSaleMode(s, SaleMode::None);
    ShowReturnKey(s, s.idleRefundCaption());
    s.mnuFile.setEnabled(true);
    s.mnuReports.setEnabled(true);
    ShowSaleLines(s, {}, def.columns, def.filled, def.sortColumn);
    CloseWindowsOverGoneLines(s.app());
    s.txtSInvoice.setFocus();
    return false;
  }
  // The loader's read holds the ticket's state, so that the line writes on
  // what it shows check it (none for a void: no line is written on it).
  const TicketState read = TicketStateOf(*t.ticket);
  // What was read with the lines decides: a ticket closed (paid, in-house)
  // meanwhile at another till is not offered for check-out again; one never
  // finished is, whichever road opened it.
  if (def.marks == Marks::ByStatus) {
    if (OpensForCheckOut(read))
      MarkPendingTicket(s, *invoice);
    else
      MarkFinishedTicket(s, *invoice, "&Return", FinishedAs::Refund);
  } else if (def.marks == Marks::NeverFinished && NeverFinished(read)) {
    MarkPendingTicket(s, *invoice);
  }
  ShowInvoice(s, *invoice);
  if (def.readsTicket) ShowTicketReadAs(s, read);
  ShowSaleLines(s, std::move(t.lines), def.columns, def.filled, def.sortColumn);
  if (const std::optional<SaleMode> mode = ModeFor(s, def.banner, t.stage, IsClosedStatus(read.status)))
    ShowSaleMode(s, *mode);
  auto field = [&](const char* name) { return t.ticket->field(name).toTextOrEmpty(); };
  // A ticket opened as finished or for editing that was never paid (never
  // billed, or billed later) offers no refund: its way out is the void.
  if (def.banner == Banner::ByStatus) {
    const std::string status = Trim(field("Status"));
    const bool neverPaid = status.empty() || status == "Pending";
    const bool refunds = s.ticketStatus() == SalesScreen::TicketStatus::Finished || s.sale().editing();
    s.cmdRefund.setEnabled(!(neverPaid && refunds));
  }
  ShowHeader(s, HeaderText::Customer, field("Customer"));
  // The name box takes the stored customer too: what it offers (Bill Later,
  // check-out) is kept unless the user changes it.
  ShowHeader(s, HeaderText::CustomerName, field("Customer"));
  s.lblPayMethod.setCaption(field("PayMethod"));
  ShowHeader(s, HeaderText::Server, field("Employee"));
  ShowHeader(s, HeaderText::SaleType, field("SaleType"));
  if (def.dateWithTime) {
    ShowHeader(s, HeaderText::Date, field("Date") + " , " + field("Time"));
  } else {
    ShowHeader(s, HeaderText::Date, field("Date"));
    s.lblTime.setCaption(field("Time"));
  }
  return true;
}

}  // namespace

void PrefetchSaleInvoice(Database& db, std::int64_t invoice) { PrefetchTicketReads(db, kSale, invoice); }

bool OpenSaleInvoice(SalesScreen& s) { return LoadTicket(s, kSale, s.txtSInvoice.text()); }
bool OpenSaleInvoice(SalesScreen& s, const std::string& number) { return LoadTicket(s, kSale, number); }
bool OpenSaleInvoice(SalesScreen& s, std::int64_t invoice) { return LoadTicket(s, kSale, std::to_string(invoice)); }
bool OpenSearchedInvoice(SalesScreen& s, const std::string& number) { return LoadTicket(s, kSearch, number); }
bool OpenVoidInvoice(SalesScreen& s) { return LoadTicket(s, kVoid, s.txtSInvoice.text()); }
bool OpenVoidInvoice(SalesScreen& s, std::int64_t invoice) { return LoadTicket(s, kVoid, std::to_string(invoice)); }
bool OpenRefundInvoice(SalesScreen& s) { return LoadTicket(s, kRefund, s.txtSInvoice.text()); }
bool OpenRefundInvoice(SalesScreen& s, std::int64_t invoice) {
  return LoadTicket(s, kRefund, std::to_string(invoice));
}
bool OpenReturnInvoice(SalesScreen& s) { return LoadTicket(s, kReturn, s.txtSInvoice.text()); }
bool OpenReturnInvoice(SalesScreen& s, std::int64_t invoice) {
  return LoadTicket(s, kReturn, std::to_string(invoice));
}

bool OpenSaleInvoice(App& app, std::int64_t invoice) {
  SalesScreen* sales = CurrentSales(app);
  return sales && OpenSaleInvoice(*sales, invoice);
}

bool OpenTicketByStatus(App& app, std::int64_t invoice) {
  SalesScreen* sales = CurrentSales(app);
  return sales && LoadTicket(*sales, kByStatus, std::to_string(invoice));
}

void MarkFinishedTicket(App& app, std::int64_t invoice, std::string_view returnKey, FinishedAs finishedAs) {
  if (SalesScreen* sales = CurrentSales(app)) MarkFinishedTicket(*sales, invoice, returnKey, finishedAs);
}

void MarkPendingTicket(SalesScreen& s, std::int64_t invoice) {
  ShowInvoice(s, invoice);
  // Its lines can be changed and it can be checked out, whatever ticket the
  // screen showed before.
  for (CommandButton* b : {&s.cmdSDelete, &s.cmdSAdd, &s.cmdReceipt}) b->setEnabled(true);
  BillLater(s);
  s.showTicketEnd(SalesScreen::TicketEnd::None);
  s.showTicketStatus(SalesScreen::TicketStatus::Pending);
}

void MarkFinishedTicket(SalesScreen& s, std::int64_t invoice, std::string_view returnKey, FinishedAs finishedAs) {
  ShowInvoice(s, invoice);
  s.showTicketEnd(SalesScreen::TicketEnd::Complete);
  for (CommandButton* b : {&s.cmdSDelete, &s.cmdSAdd, &s.cmdReceipt}) b->setEnabled(false);
  ShowReturnKey(s, returnKey);
  s.showTicketStatus(SalesScreen::TicketStatus::Finished);
  ShowFinishedAs(s, finishedAs);
}

}  // namespace kelvaro
