// The sales screen's state and its writers, the screen drawn from it and the
// sale in progress handed on from it, the screen's amounts and the sale's
// shared variables by name.
#include "sales/sale_in_progress.h"

#include <utility>

#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/value/numbers.h"
#include "sales/open_invoice.h"
#include "sales/sale_calls.h"
#include "sales/sale_lines_grid.h"
#include "sales/sales_screen.h"

namespace kelvaro {

namespace {

// Each header text with the label that shows it, in HeaderText's order.
struct HeaderLabel {
  // Pointers to members belong to no object, so one constant table serves whichever screen or
  // state it is applied to.
  std::string SaleHeader::*text;
  Label SalesScreen::*label;
};
// ShowHeader indexes this table by the value of HeaderText. A row out of place still compiles but
// writes one text under another's label, so a new HeaderText needs its row at the same position.
constexpr HeaderLabel kHeaderLabels[] = {
    {&SaleHeader::saleType, &SalesScreen::lblSaleType},   {&SaleHeader::customer, &SalesScreen::lblCustomer},
    {&SaleHeader::customerName, &SalesScreen::lblCustomer2}, {&SaleHeader::server, &SalesScreen::lblServer},
    {&SaleHeader::date, &SalesScreen::lblDate}};

std::string_view FinishedAsText(FinishedAs finishedAs) {
  switch (finishedAs) {
    case FinishedAs::None: return {};
    case FinishedAs::Refund: return "Refund";
    case FinishedAs::Sale: return "Sale";
  }
  // Reached only by a value outside the enum, which then shows as no text.
  return {};
}

}  // namespace

std::string_view BannerOf(SaleMode mode) {
  switch (mode) {
    case SaleMode::None: return {};
    case SaleMode::New: return kNewSaleBanner;
    case SaleMode::Edit: return kEditSaleBanner;
    case SaleMode::Void: return kVoidSaleBanner;
  }
  return {};
}

// Paints every control that shows the sale from the screen's state, then
// hands the sale on to the App's SaleInProgress while this is the screen in use.
void SalesScreen::draw() {
  // The state is the source here: a caption set directly on one of these controls lasts only until
  // the next draw.
  const SaleMarks& m = state_.marks;
  Label41.setCaption(std::string(BannerOf(m.mode)));
  // Bill Later wins over any return key, and an empty return key falls back to the idle caption.
  // cmdRefund_Click tests the same mark first, so caption and action agree.
  cmdRefund.setCaption(std::string(m.billLater ? kBillLaterKey
                                   : m.returnKey.empty() ? idleRefundCaption()
                                                         : std::string_view(m.returnKey)));
  lblRefund.setCaption(std::string(FinishedAsText(m.finishedAs)));
  if (wide()) lblReturn.setCaption(m.partialReturn ? "2" : "1");
  for (const HeaderLabel& shown : kHeaderLabels) (this->*shown.label).setCaption(state_.header.*shown.text);
  txtSInvoice.setText(state_.invoice == 0 ? std::string() : std::to_string(state_.invoice));
  cmdSelectReturn.setVisible(state_.returnPicking);
  lblTotalSales.setCaption(TotalText(state_.totals));
  lblTotalTax.setCaption(TaxText(state_.totals));
  lblSubTotal.setCaption(SubtotalText(state_.totals));
  // Assigning through the base replaces only the SaleOnScreen part; what SaleInProgress adds to it
  // keeps its value across redraws.
  if (inUse())
    static_cast<SaleOnScreen&>(app().state<SaleInProgress>()) = SaleOf(state_, !gridLines.empty());
}

// Both conditions count: without them a hidden screen, or the one of the other layout, could
// overwrite the shared sale with its own.
bool SalesScreen::inUse() const {
  return shown_ && app().state<ScreenLayout>().frmCurrentSales == name();
}

// A label the layout lacks shows nothing, and so keeps nothing.
void ShowHeader(SalesScreen& s, HeaderText field, std::string text) {
  const HeaderLabel& shown = kHeaderLabels[static_cast<std::size_t>(field)];
  const bool shows = !(s.*shown.label).isNull();
  s.change([&](SaleScreenState& state) { state.header.*shown.text = shows ? std::move(text) : std::string(); });
}

// Once, when the screen is made: the wide layout's customer "Quick Sale".
void SalesScreen::keepDesignedHeader() {
  // Has to run before the first draw, which would otherwise paint the still empty header texts
  // over the designed captions. It writes the state directly, without change.
  for (const HeaderLabel& shown : kHeaderLabels) state_.header.*shown.text = (this->*shown.label).caption();
}

void ShowSaleMode(SalesScreen& s, SaleMode mode) {
  s.change([&](SaleScreenState& state) { state.marks.mode = mode; });
  // Follows the change of state, so ticketLeft already finds the mode cleared. ShowInvoice with 0
  // does not do this, so ending a sale takes both calls.
  if (mode == SaleMode::None) s.ticketLeft();
}

// Leaves the return key's caption stored beneath; ShowReturnKey is what takes the mark off again.
void BillLater(SalesScreen& s) {
  s.change([](SaleScreenState& state) { state.marks.billLater = true; });
}

void ShowReturnKey(SalesScreen& s, std::string_view caption) {
  s.change([&](SaleScreenState& state) {
    state.marks.billLater = false;
    state.marks.returnKey = caption;
  });
}

// Only Refund reaches the shared sale, as its refund flag; Sale differs from None just in the
// label.
void ShowFinishedAs(SalesScreen& s, FinishedAs finishedAs) {
  s.change([&](SaleScreenState& state) { state.marks.finishedAs = finishedAs; });
}

// While set, cmdRefund_Click goes past the return type window, and during picking it asks for at
// least one marked line.
void ShowPartialReturn(SalesScreen& s, bool partial) {
  s.change([&](SaleScreenState& state) { state.marks.partialReturn = partial; });
}

// Another ticket, or none, on the screen: the windows that write lines onto
// the sale close first, with the ticket they belong to, and the screen
// starts it from nothing.
void ShowInvoice(SalesScreen& s, std::int64_t invoice) {
  // Taken before the change below overwrites the old number.
  const bool another = invoice != s.state().invoice;
  if (another) CloseOrderWindows(s.app());
  // Going from 120 to 120 keeps the windows open and the ticket's start, while 0 starts afresh
  // even on an empty screen.
  if (another || invoice == 0) s.startTicket();
  s.change([&](SaleScreenState& state) {
    state.invoice = invoice;
    // Cleared even when the number stays the same, so a reopened ticket takes no line write until
    // ShowTicketReadAs stores a new reading.
    state.readAs.reset();
    state.returnMarks.clear();
    state.returnRead.reset();
  });
}

void ShowTicketReadAs(SalesScreen& s, const TicketState& readAs) {
  s.change([&](SaleScreenState& state) { state.readAs = readAs; });
}

// Starting and ending both empty the marks and the rows read, so a caller that wants them filled
// refreshes afterwards.
void ShowReturnPicking(SalesScreen& s, bool picking) {
  s.change([&](SaleScreenState& state) {
    state.returnPicking = picking;
    state.returnMarks.clear();
    state.returnRead.reset();
  });
}

void ShowReturnMarks(SalesScreen& s, std::vector<std::int64_t> lines) {
  s.change([&](SaleScreenState& state) { state.returnMarks = std::move(lines); });
}

// The rows are shared and constant: each draw copies only the pointer into the sale, and a holder
// of an earlier reading keeps its rows when a new one is stored.
void ShowReturnViewRead(SalesScreen& s, std::shared_ptr<const ReturnViewRows> read) {
  s.change([&](SaleScreenState& state) { state.returnRead = std::move(read); });
}

// Starts from an empty sale, and draw replaces the shared part with it whole. A field added to
// SaleOnScreen must be copied here too, or each redraw sets it back to its default.
SaleOnScreen SaleOf(const SaleScreenState& t, bool hasLines) {
  SaleOnScreen s;
  s.mode = t.marks.mode;
  s.billLater = t.marks.billLater;
  s.refund = t.marks.finishedAs == FinishedAs::Refund;
  s.returnPicking = t.returnPicking;
  s.returnMarks = t.returnMarks;
  s.returnRead = t.returnRead;
  s.invoice = t.invoice;
  s.invoiceText = t.invoice == 0 ? std::string() : std::to_string(t.invoice);
  s.saleType = t.header.saleType;
  s.customer = t.header.customer;
  s.customerName = t.header.customerName;
  s.server = t.header.server;
  s.date = t.header.date;
  s.hasLines = hasLines;
  s.totals = t.totals;
  s.readAs = t.readAs;
  return s;
}

std::string LineIdText(std::int64_t id) { return id == 0 ? std::string() : std::to_string(id); }

// No totals at all gives a plain "0", while totals that are present go through the cents format
// even when they amount to nothing.
std::string TotalText(const std::optional<SaleTotals>& totals) {
  return totals ? CentsText(totals->total, "####.00") : "0";
}
std::string TaxText(const std::optional<SaleTotals>& totals) {
  return totals ? CentsText(totals->tax, "####.00") : "0";
}
std::string SubtotalText(const std::optional<SaleTotals>& totals) {
  return totals ? CentsText(totals->subtotal(), "##.00") : "0";
}

void ShowSaleTotals(SalesScreen& s, std::optional<SaleTotals> totals) {
  s.change([&](SaleScreenState& state) { state.totals = totals; });
}

namespace {

// A flag by its two texts: `on` when set, `off` otherwise.
TextView FlagText(bool& flag, const char* on, const char* off) {
  // The comparison is exact, case included: "yes" written to strStampTime clears the flag, whereas
  // strSaleMemory is set by just that text. The lambdas refer to the flag itself, so it must
  // outlive the table.
  return {&flag, [&flag, on, off] { return std::string(flag ? on : off); },
          [&flag, on](const std::string& text) { flag = text == on; }};
}

// The two flags of the line selected last, each "Y" or "N" ("" before any).
TextView SelectedLineText(SelectedLine& line, SelectedLine kind) {
  return {&line,
          [&line, kind] { return std::string(line == SelectedLine::None ? "" : line == kind ? "Y" : "N"); },
          [&line, kind](const std::string& text) {
            if (text.empty()) line = SelectedLine::None;
            else if (text == "Y") line = kind;
            else if (line == kind || line == SelectedLine::None) line = SelectedLine::Own;
          }};
}

}  // namespace

// Names are tied to the members by address, so this object must stay where it is for as long as
// the table is used.
void SaleInProgress::bindVariables(VariableTable& table) {
  table.bind("strSaleDate", &saleDate);
  table.bind("strSaleCustomer", &chosenCustomer);
  table.bind("strStampTime", FlagText(delayed, "Yes", "No"));
  table.bind("strDelayedTime", &delayedTime);
  table.bind("strSaleMemory", FlagText(saleMemory, "yes", "no"));
  table.bind("strVoidTicket", FlagText(voidTicket, "Yes", "No"));
  table.bind("strChosenMenu", &chosenMenu);
  table.bind("strEditModifierLine", SelectedLineText(selectedLine, SelectedLine::Modifier));
  table.bind("strEditPartLine", SelectedLineText(selectedLine, SelectedLine::Part));
  // Capturing this reference by reference reaches pad.slot itself, so the lambdas stay valid after
  // the function returns. Slot 0 reads as empty text.
  std::int64_t& slot = pad.slot;
  table.bind("strQuickButton", TextView{&slot, [&slot] { return LineIdText(slot); },
                                        [&slot](const std::string& text) { slot = static_cast<std::int64_t>(Val(text)); }});
  table.bind("strQuickItemKind", &pad.kind);
  table.bind("strQuickLineId", &pad.lineId);
  table.bind("strOptionLineId", &pad.optionLineId);
  table.bind("strModifierLineId", &pad.modifierLineId);
  table.bind("strChildParentId", &pad.childParentId);
  table.bind("strQuickLastId", &pad.lastId);
  table.bind("strQuickItem", &pad.item);
  // Held in cents but exchanged as a plain amount: 1250 is handed out as the number 12.5, and text
  // coming in is turned back into cents.
  std::int64_t& price = pad.unitPriceCents;
  table.bind("strQuickUnitPrice", TextView{&price, [&price] { return NumberToText(static_cast<double>(price) / 100.0); },
                                           [&price](const std::string& text) { price = CellCents(text); }});
  table.bind("strQuickParentId", &pad.parentId);
  table.bind("strOptionLineSubmenu", &pad.submenu);
  std::optional<bool>& taxed = pad.taxed;
  table.bind("strTemp", TextView{&taxed, [this] { return pad.taxText(); },
                                 [&taxed](const std::string& text) {
                                   // Three states: empty text means not decided, "T" taxed, and
                                   // any other text not taxed.
                                   taxed = text.empty() ? std::nullopt : std::optional<bool>(text == "T");
                                 }});
}

// This is the App's shared sale, not the screen's own state: on a screen that is not in use it may
// describe another one's ticket.
const SaleInProgress& SalesScreen::sale() const { return app().state<SaleInProgress>(); }

void SalesScreen::startShowing() {
  // Set before draw, because inUse tests it: the other way round the controls would be painted but
  // the sale not handed on.
  shown_ = true;
  draw();
}

void SalesScreen::stopShowing() {
  // Asked while shown_ is still true; afterwards inUse is false and the shared sale would keep a
  // ticket no longer shown.
  if (inUse()) app().state<SaleInProgress>().closeTicket();
  shown_ = false;
}

}  // namespace kelvaro
