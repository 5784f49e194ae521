// The sale in progress on this terminal, typed: which ticket, what kind of
// sale, for whom, by whom, and what the sales screen is doing with it (a new
// ticket, a stored one opened again or voided, billed later or refunded).
// The sales screen keeps its part typed (SaleScreenState) and changes it
// only through the writers below (ShowSaleMode, BillLater, ShowReturnKey,
// ShowFinishedAs, ShowPartialReturn, ShowHeader, ShowInvoice,
// ShowReturnPicking, ShowReturnViewRead, ShowSaleTotals); each draws the
// screen from it and the screen in use hands it on here. Beside the ticket
// the state holds the sale being started and the order pad's line.
// Check-out, the receipt, the kitchen ticket and the other areas read it
// here, never the screen's captions. Scripts read its flags by their
// shared-variable names, as the texts the system writes for them
// ("Yes"/"No", "Y"/"N", "T"/"F").
//
//   const SaleInProgress& sale = app.state<SaleInProgress>();   // or screen.sale()
//   if (sale.editing()) ...   if (sale.saleType == "Delivery") ...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/variables.h"
#include "sales/sale_lines_grid.h"
#include "sales/ticket_records.h"

namespace kelvaro {

class App;
class SalesScreen;
struct ReturnViewRows;

// What the open ticket is, by the screen's banner.
enum class SaleMode {
  None,  // no ticket open
  New,   // a new ticket being rung up
  Edit,  // a stored ticket opened again (to change, pay, refund or return)
  Void,  // a stored ticket opened to be voided
};

// The ticket's amounts in cents as its lines add up (within the money
// range, decimal::kMoneyLimitCents, line by line): the total with tax, the
// tax and the subtotal without it.
struct SaleTotals {
  std::int64_t total = 0;
  std::int64_t tax = 0;
  std::int64_t subtotal() const { return total - tax; }
};

// What the hidden refund label marks a finished ticket as: nothing, a
// ticket to refund ("Refund"), or a refund to take back as a sale ("Sale").
enum class FinishedAs { None, Refund, Sale };

// The ticket as the sales screen shows it.
struct SaleOnScreen {
  SaleMode mode = SaleMode::None;
  bool billLater = false;  // the refund key bills the unpaid ticket later
  bool refund = false;     // the ticket is finished: the refund key refunds it (FinishedAs::Refund)
  bool returnPicking = false;  // items are being picked for a partial return
  // The lines picked for the partial return (their IDs): this terminal's
  // own choice, stored as the lines' return marks only by its refund.
  std::vector<std::int64_t> returnMarks;
  // The lines as the return view last read them, which its refund pays
  // for only while they stand so (refund_records.h); none while no view is
  // shown.
  std::shared_ptr<const ReturnViewRows> returnRead;
  std::int64_t invoice = 0;    // the ticket's number, 0 for none
  std::string invoiceText;     // the number as the screen shows it
  std::string saleType;        // "Dine In", "Delivery", "Pick-Up", ... as shown
  std::string customer;        // the customer line of the header
  std::string customerName;    // the customer's name box (wide layout)
  std::string server;          // the employee the ticket is written for
  std::string date;            // the ticket's date as shown
  bool hasLines = false;       // the ticket shows at least one line
  // Its amounts as the screen shows them (ShowSaleTotals); none while no
  // line is added up (the labels show "0").
  std::optional<SaleTotals> totals;
  // The ticket's money and state as this screen read or made it (every
  // loader reads it with the ticket; a voided one reads as a new ticket's,
  // which no checked write finds standing); none when the screen has not
  // read it since (its own payment or bill later stored it).
  std::optional<TicketState> readAs;

  bool open() const { return mode != SaleMode::None; }
  bool editing() const { return mode == SaleMode::Edit; }
  bool isNew() const { return mode == SaleMode::New; }
  // The total as an amount for the writers that take one: 0 while none.
  double totalAmount() const { return totals ? static_cast<double>(totals->total) / 100.0 : 0; }
};

// The kind of the screen's line selected last, for its option frames: none
// before any, a modifier line (">>"), a combination part line (">") or a
// line of its own.
enum class SelectedLine { None, Modifier, Part, Own };

// The order pad's line being entered, or taken up from its grid, for the
// pad's frames.
struct PadLine {
  std::int64_t slot = 0;            // the item slot being entered, 0 for none
  std::string kind;                 // its kind letter: "P" pizza, "T" combination, "F" other
  std::int64_t lineId = 0;          // the line's ID, 0 for none
  std::int64_t optionLineId = 0;    // the line the option frames attach to
  std::int64_t modifierLineId = 0;  // the line the modifier lines attach to
  std::int64_t childParentId = 0;   // the line whose part lines are loaded
  std::int64_t lastId = 0;          // the item line added last
  std::string item;                 // the line's Item
  std::int64_t unitPriceCents = 0;  // its UnitPrice
  std::string parentId;             // its ParentID: a menu item's id or a retail item's code
  std::string submenu;              // its Submenu, as stored
  std::optional<bool> taxed;        // whether it is taxed; none before a line is taken up

  // The tax flag as the frames' labels show it: "T", "F", "" for none.
  std::string taxText() const { return !taxed ? "" : *taxed ? "T" : "F"; }
};

// A line id as the frames' labels show it: "" for none.
std::string LineIdText(std::int64_t id);

struct SaleInProgress : SaleOnScreen {
  // The sale being started: what the sale-type chooser and its windows set.
  std::string saleDate;          // the sale date (m/d/yyyy)
  std::string chosenCustomer;    // the customer picked in a customer window
  bool delayed = false;          // a delayed order: check-out keeps the ticket's time
  std::string delayedTime;       // the delayed order's time ("h:mm:00 AM")
  // The terminal's choices while it sells.
  bool saleMemory = false;       // the order pad opens on the menu chosen last
  bool voidTicket = false;       // the next kitchen ticket is a void ticket
  std::int64_t chosenMenu = 0;   // the menu last chosen in the menu chooser, 0 for none
  SelectedLine selectedLine = SelectedLine::None;
  PadLine pad;

  // The screen's part empties; the rest stays.
  void closeTicket() { static_cast<SaleOnScreen&>(*this) = SaleOnScreen{}; }
  // Binds the shared variables of the sale by their names and texts.
  void bindVariables(VariableTable& table);
};

// How the kitchen ticket prints: the ticket's number and printed mark
// (kKitchenTicketColumns) as read before, in place of the print's own read
// (`read`), its lines likewise; and its printed mark (Reprint "Yes") stored already, by the
// payment the ticket was billed with as one not printed till then (Bill
// Later's one write), else stored as it prints.
struct KitchenPrint {
  std::optional<QueryRow> read;
  // The ticket's stored lines read with it (ReadTicketLineRows), in place
  // of the print's own read of them.
  std::optional<std::vector<SaleGridLine>> lines;
  bool marked = false;
};

// The banner the screen shows for a mode.
std::string_view BannerOf(SaleMode mode);
// The refund key's caption of a ticket that is billed later, and of a
// refund opened to be taken back.
inline constexpr std::string_view kBillLaterKey = "Bill Late&R";
inline constexpr std::string_view kDeleteRefundKey = "Delete Refund";

// The sale's marks as the sales screen keeps them, typed: the writers below
// change them and draw the screen from them.
struct SaleMarks {
  SaleMode mode = SaleMode::None;  // shown by its banner
  bool billLater = false;  // the refund key bills the ticket later
  std::string returnKey;   // the key's caption otherwise; empty for the layout's own
  FinishedAs finishedAs = FinishedAs::None;
  bool partialReturn = false;  // the return picks its lines (lblReturn "2"; "1" otherwise)

  // The key takes a refund back rather than refunding.
  bool deletesRefund() const { return !billLater && returnKey == kDeleteRefundKey; }
};

// The writers of the sale's marks: each sets its mark and draws the screen.
void ShowSaleMode(SalesScreen& screen, SaleMode mode);  // the banner (Label41)
void BillLater(SalesScreen& screen);                    // the refund key bills the ticket later
// The refund key returns or refunds, under the caption its road gives it.
void ShowReturnKey(SalesScreen& screen, std::string_view caption);
void ShowFinishedAs(SalesScreen& screen, FinishedAs finishedAs);  // the hidden refund label
void ShowPartialReturn(SalesScreen& screen, bool partial);        // the hidden return label (wide layout)

// The header's texts as the sales screen keeps them, typed: the writer
// below keeps one and draws its label.
struct SaleHeader {
  std::string saleType;      // lblSaleType
  std::string customer;      // lblCustomer
  std::string customerName;  // lblCustomer2 (wide layout; none on the small one)
  std::string server;        // lblServer
  std::string date;          // lblDate
};
enum class HeaderText { SaleType, Customer, CustomerName, Server, Date };
void ShowHeader(SalesScreen& screen, HeaderText field, std::string text);

// The sales screen's own state, typed: the marks, the header, the ticket's
// number and amounts and whether return lines are being picked. Only the
// writers change it; each then draws the screen from it (SalesScreen::draw).
struct SaleScreenState {
  SaleMarks marks;
  SaleHeader header;
  std::int64_t invoice = 0;    // the open ticket's number, 0 for none (txtSInvoice shows it)
  bool returnPicking = false;  // items are being picked for a partial return (cmdSelectReturn shown)
  std::vector<std::int64_t> returnMarks;  // the lines picked for it (SaleOnScreen)
  std::shared_ptr<const ReturnViewRows> returnRead;  // the lines as its view read them (SaleOnScreen)
  std::optional<SaleTotals> totals;  // the amounts the screen shows
  std::optional<TicketState> readAs;  // the ticket's state as read (SaleOnScreen)
};
// The sale as a screen in that state shows it, with lines or without.
SaleOnScreen SaleOf(const SaleScreenState& state, bool hasLines);

// The open ticket's number: shown in txtSInvoice ("" for 0), the box the
// user types a number to search for into.
// Each number shown forgets the state read of the one before.
void ShowInvoice(SalesScreen& screen, std::int64_t invoice);
// The open ticket's state as the screen read it (or made it, a new ticket).
void ShowTicketReadAs(SalesScreen& screen, const TicketState& state);
// Return lines being picked (cmdSelectReturn shown) or not; none is picked
// yet, or any more.
void ShowReturnPicking(SalesScreen& screen, bool picking);
// The lines picked for the partial return.
void ShowReturnMarks(SalesScreen& screen, std::vector<std::int64_t> lines);
// The lines as the return view shown now read them.
void ShowReturnViewRead(SalesScreen& screen, std::shared_ptr<const ReturnViewRows> read);

// Shows the ticket's amounts on the screen: kept by the screen (and so in
// the sale in progress of the screen in use), then written in its labels,
// the total and tax "####.00", the subtotal "##.00"; none shows "0" in each.
void ShowSaleTotals(SalesScreen& screen, std::optional<SaleTotals> totals);
// The texts of the amounts as the screen shows them.
std::string TotalText(const std::optional<SaleTotals>& totals);
std::string TaxText(const std::optional<SaleTotals>& totals);
std::string SubtotalText(const std::optional<SaleTotals>& totals);

}  // namespace kelvaro
