// The ticket-line routines every line writer uses (the sales screen, the
// order pad, the option frames, the pizza builder, the modifier window,
// check-out): inserting an item line, a part line or a child line, changing
// a line's quantity with its children, deleting a line with everything below
// it. One place for the line rules:
//   Total = (unit price + unit tax) x quantity, Salestax = unit tax x quantity,
//   the unit tax being price x rate / 100 for a taxed line, else 0, each in
//   whole cents (half away from zero), so a ticket's sums are its lines';
//   every line takes its ticket's date (the tblreceipt row's Date, Month, Year);
//   Cost = UnitCost x quantity in whole cents, UnitCost stored on the line, so a quantity
//   change keeps it; nothing rolls a cost up into another line.
// Multi-step writes run in one transaction. Every statement on tblsales is
// here: the writers, and the readers of the sales screen, the order pad,
// check-out, the ticket view, returns and the item sales analysis. The retail stock the sales
// screen moves with its lines (tblingredlist Onhand) is checked and moved
// against the database, never against what a screen shows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/write_runner.h"
#include "platform/value/variant.h"
#include "sales/ticket_records.h"

namespace kelvaro {

class App;
class Database;

struct LineAmounts {
  double salestax = 0, total = 0, cost = 0;
};
// A line's amounts by the rule above, each in whole cents; raises 6
// "Overflow" for an amount beyond the range of exact cents.
LineAmounts ComputeLine(double unitPrice, double quantity, bool taxed, double taxRatePercent, double unitCost);

// The sales-tax rate setting (strSalesTax) by the percent rule; empty reads
// 0, a text that is no percent raises 13 (nothing is then stored).
double SalesTaxRate(App& app);

// What a writer gives for a line.
struct TicketLine {
  std::string item;
  double unitPrice = 0;
  double quantity = 1;
  bool taxed = false;
  double unitCost = 0;
  Variant unit = Variant::null();
  std::string parentId;  // ParentID: the menu item, the retail item code or the part's group
  std::optional<std::int64_t> stockItem;  // StockItem: the retail item sold, by its ID
  std::string submenu;
  double menu = 0;       // the order pad's slot, a modifier's row
  std::string saleType;  // the kind letter: "P" pizza, "T" combination, "F" other
  std::string edited;
  std::string comboId;
};

// The turn a write that only adds lines to a ticket takes, given the
// ticket's state as read: an adder's (beside other tills' adders), unless
// the ticket keeps a total its lines move (KeepsLinesTotal), whose row the
// write then changes too: the ticket's own turn.
Database::Transaction::Writes LineAddersTurn(const std::optional<TicketState>& asRead);

// An item line (Parent 0, ID2 its own ID) of the ticket; its ID, or none
// when the invoice has no ticket row or, given the ticket's state as read,
// the ticket no longer stands so (nothing is written; checked in the
// insert itself).
std::optional<std::int64_t> AddItemLine(Database& db, std::int64_t invoice, const TicketLine& line, double rate,
                                        TicketState& asRead);
// The same, queued (QueueInsert): its ID is read with the exchange that
// carries the transaction's next statement or its commit. Given the
// ticket's state as the window over it read it, no row is added (the id is
// none) when the ticket no longer stands so: the check rides in the insert.
QueuedInsert QueueItemLine(Database& db, std::int64_t invoice, const TicketLine& line, double rate,
                           const TicketState& asRead);
// The same with a combination's part lines under it (each ID2 its own ID),
// queued together: on a server the whole goes with the commit, nothing read
// in between. Once its id is known, the lines moved its ticket's lines by
// LinesCents of the line and its parts.
QueuedInsert QueueItemLineWithParts(Database& db, std::int64_t invoice, const TicketLine& line,
                                    std::span<const TicketLine> parts, double rate,
                                    const TicketState& asRead);
// What lines added for their own quantities add to their ticket's lines,
// in cents.
std::int64_t LinesCents(std::span<const TicketLine> lines, double rate);
// A combination or plate part line under parentLine (ID2 its own ID); none
// as AddItemLine's.
std::optional<std::int64_t> AddPartLine(Database& db, std::int64_t invoice, std::int64_t parentLine,
                                        const TicketLine& line, double rate, TicketState& asRead);
// A child line (modifier, extra, topping) under parentLine, its item line;
// id2 sorts it under its parent ("57.61"). The one rule of a child's money,
// whichever window adds it: its amounts follow its item line's quantity,
// Salestax = unit tax x that quantity, Total = (unit price + unit tax) x that
// quantity, Cost = UnitCost x that quantity, while its own Quantity says how
// many of it were pressed for one item (1; a topping's count, whose pieces
// its unit price and unit cost hold together). ChangeLineQuantity keeps it.
// None, nothing written, when parentLine is no line of the invoice, or,
// given the ticket's state as read, the ticket no longer stands so (checked
// in the insert itself).
std::optional<std::int64_t> AddChildLine(Database& db, std::int64_t invoice, std::int64_t parentLine,
                                         const std::string& id2, const TicketLine& line, double rate,
                                         TicketState& asRead);

// The modifier lines of the option frames, the modifier window and the
// pizza builder: choice rows 1 to 32 in four groups of eight, each with its
// Item prefix and ID2 suffix: 1-8 preparations "  >> " ".6", 9-16 removals
// "  >> no " ".8", 17-24 additions "  >> " ".7", 25-32 priced extras "  >> "
// ".9". Only extras carry a price and a cost.
struct ModifierChoice {
  int row = 0;
  std::string text;  // as typed; stored in lower case after the prefix
  double price = 0;  // extras only
  double cost = 0;   // extras only: the UnitCost
};
// The Item text and the ID2 of a choice on the target line ("57.810").
std::string ModifierItem(const ModifierChoice& choice);
// The most characters of a choice's text of row 1-32 that its line's Item
// holds after the group's prefix.
std::int64_t ModifierTextLimit(int row);
// A line's item with the note typed for it ("Soup -- no salt"), and the
// most characters of a note that the line's Item holds after the item (at
// least 1: an item that leaves none has its note refused at the write).
std::string ItemWithNote(const std::string& item, const std::string& note);
std::int64_t NoteLimit(const std::string& item);
std::string ModifierId2(std::int64_t targetLine, int row);
// Adds the modifier line: Parent = the item line, ID2 sorting it under the
// target line (the item line, or the combination part whose choices these
// are), ParentID and Submenu = the menu item, Quantity 1, Menu = the row,
// taxed when the target line's Salestax is not 0. None for a row outside 1
// to 32, an empty text or no target line on the ticket, and, given the
// ticket's state as read, for a ticket that no longer stands so.
std::optional<std::int64_t> AddModifierLine(Database& db, std::int64_t invoice, std::int64_t itemLine,
                                            std::int64_t targetLine, const std::string& plateId,
                                            const ModifierChoice& choice, double rate, const std::string& edited,
                                            TicketState& asRead);
// One modifier line per choice under the item line, sorting under the
// target line, in row order, in one transaction; their ids. Raises (nothing
// written) when one can't be added: the item or target line is no longer on
// the ticket. Given the ticket's state as read, none, nothing written, when
// the ticket no longer stands so. The two lines they rest on are read
// before it and checked as read with the inserts under the ticket's adders'
// turn (on a server with the commit, in one exchange), and it raises
// kChangedMeanwhile (nothing written) when they changed before each try's
// check.
std::optional<std::vector<std::int64_t>> AddModifierLines(Database& db, std::int64_t invoice, std::int64_t itemLine,
                                                          std::int64_t targetLine, const std::string& plateId,
                                                          const std::vector<ModifierChoice>& choices, double rate,
                                                          const std::string& edited,
                                                          TicketState& asRead);

// Completes an item line sold in a size (a pizza): its Item becomes the
// given text and its UnitPrice the given price; tax (taxed when its stored
// Salestax is not 0) and total follow for the line's own quantity, and its
// UnitCost becomes the size's cost when the menu item has one. False,
// nothing written, without the line on the invoice, or when the ticket
// stands paid or, given its state as read, no longer stands so (checked in
// the line's update). Both size writers take the ticket's turn as the other
// line writers do.
bool CompleteSizedLine(Database& db, std::int64_t invoice, std::int64_t lineId, std::int64_t plateId, int size,
                       const std::string& item, double unitPrice, double rate,
                       TicketState& asRead);

// A pizza's lines: the child lines under the item line (each taxed as the
// item line is), the line completed as CompleteSizedLine completes it and,
// given a quantity, the line and its priced children at that quantity, in
// one transaction under the ticket's turn. False, nothing written, when the
// ticket stands paid or, given its state as read, no longer stands so;
// raises, nothing written, without the line on the invoice. The line, its
// children and the menu item are read before it, and the writes go with the
// check that the line and its children stand as read (on a server with the
// commit, in one exchange; read again while they changed meanwhile).
struct SizedLineChild {
  std::string id2;
  TicketLine line;
};
bool CompleteSizedLineWithChildren(Database& db, std::int64_t invoice, std::int64_t lineId, std::int64_t plateId,
                                   int size, const std::string& item, double unitPrice,
                                   std::optional<double> quantity, std::span<const SizedLineChild> children,
                                   double rate, TicketState& asRead);

// Re-prices an item line for a portion size (0 small ... 4 extra large):
// its Item takes the size's tag (RetagSize), its UnitPrice the menu item's
// price of the size, its tax and total follow for the line's own quantity;
// its UnitCost becomes the size's cost when the menu item has one, and Cost
// = UnitCost x quantity. Its child lines are not touched. False, nothing
// written, without the line on the invoice or the menu item, or as
// CompleteSizedLine's. The line and the menu item are read before it, and
// the pricing goes with the checks that the line and the ticket stand as
// read under the ticket's turn (on a server with the commit, in one
// exchange); it raises kChangedMeanwhile (nothing written) when the line
// changed before each try's check.
bool SizeItemLine(Database& db, std::int64_t invoice, std::int64_t lineId, std::int64_t plateId, int size, bool taxed,
                  double rate, TicketState& asRead);

// Gives the line the quantity and recomputes it and its priced children
// (unit price above 0; a child keeps its own quantity): taxed when the stored
// Salestax is not 0. The quantity it already has writes nothing (true).
// False, nothing written, for a quantity of 0 or less or no such line, or,
// given the ticket's state as read, a ticket that no longer stands so
// (checked with the quantity's update). The line and its children are read
// before it and checked as read with the writes under the ticket's turn (on
// a server with the commit, in one exchange); it raises kChangedMeanwhile
// (nothing written) when they changed before each try's check.
bool ChangeLineQuantity(Database& db, std::int64_t lineId, double quantity, double rate,
                        TicketState& asRead);

// Deletes the line of the invoice with every line below it, at any depth.
// False, nothing deleted, for an id below 1 or a line of another invoice,
// or, given the ticket's state as read, a ticket that no longer stands so.
// It checks, then deletes: run it inside the caller's write transaction.
bool DeleteLineTree(Database& db, std::int64_t invoice, std::int64_t lineId,
                    TicketState& asRead);
// The lines of the invoice deleted, each with every line below it, in one
// transaction under the ticket's turn; a line that is no line of the
// invoice deletes nothing. ChangedElsewhere, nothing deleted, when given the
// ticket's state as read the ticket no longer stands so. The check goes with
// the deletions (on a server with the commit, in one exchange).
// `shownCents`: what those trees came to as its window showed them, checked
// with the deletions (none: read before them).
WriteOutcome DeleteLineTrees(Database& db, std::int64_t invoice, std::span<const std::int64_t> lineIds,
                             TicketState& asRead, std::optional<std::int64_t> shownCents);

// The writers a window calls with its ticket as read (`TicketState&
// asRead`) report what they stored: a write that stored its lines moves that
// copy by what it moved of the ticket's lines (TicketState::followLines), so
// that the window's next press rests on its own writes and finds another
// terminal's lines a change.
// The sales screen's writes, moving the retail stock with the line in one
// transaction. A take larger than the stock leaves the stock at 0. Given
// the ticket's state as the screen read it (`asRead`), each writes only
// while the ticket still stands so, checked in the write's own statement:
// a line is never added to, changed on or deleted from a ticket another
// terminal paid, billed, voided or re-totalled meanwhile. Whatever refuses
// the line write leaves the stock as it was. A retail write moves the stock
// from what it holds under the lock (on a server it holds the shop's lock
// only in the exchange of its commit, which carries its checks and writes),
// and what else the write rests on (the stored line and its children, a
// ticket's lines) is read before the transaction and checked as read; it
// raises kChangedMeanwhile (nothing written) when that changed before each
// try's check. A new line's ID comes
// with the commit's answer.
// Adds a line; none when there is no ticket or it no longer stands as read
// (nothing written).
std::optional<std::int64_t> AddTicketLine(App& app, std::int64_t invoice, const TicketLine& line, double rate,
                                          bool retail, TicketState& asRead);
// Rewrites a line (its ticket's date again); a new quantity re-prices its
// priced children by the child rule; in retail gives back the stored
// line's quantity of the stored line's item first, then takes the new one.
// ChangedElsewhere when the line or its ticket is gone, or the ticket no
// longer stands as read (nothing written). It rests on the line and its children as read
// before its transaction, checked with its writes (on a server with the
// commit), also outside retail (then under the ticket's turn alone).
WriteOutcome UpdateTicketLine(App& app, std::int64_t lineId, const TicketLine& line, double rate, bool retail,
                              TicketState& asRead);
// A line as a screen read it before it rewrites it: its quantity as stored
// and its unit price as the grid shows it ("####.00").
struct ShownLine {
  double quantity = 0;
  std::string unitPrice;
  // For a delete: what the line and every line below it came to as shown,
  // in cents, checked with the deletion (none: read before it).
  std::optional<std::int64_t> treeCents{};
  // The line stored with that quantity and unit price still shows so.
  bool standsAs(double storedQuantity, double storedUnitPrice) const;
};
// UpdateTicketLine, given the line as the screen read it: the line changed
// at another terminal since (its quantity or price no longer as shown)
// stores nothing either, and says so.
enum class LineRewrite { Written, Refused, LineChanged };
LineRewrite RewriteTicketLine(App& app, std::int64_t lineId, const TicketLine& line, double rate, bool retail,
                              TicketState& asRead, const std::optional<ShownLine>& shown);
// ChangeLineQuantity, given the line as its window showed it: a line
// changed at another terminal since (its quantity or price no longer as
// shown) stores nothing either, and says so; Refused where
// ChangeLineQuantity gives false.
LineRewrite ChangeShownLineQuantity(Database& db, std::int64_t lineId, double quantity, double rate,
                                    TicketState& asRead, const std::optional<ShownLine>& shown);
// SizeItemLine, given the line as its window showed it: the same.
LineRewrite SizeShownItemLine(Database& db, std::int64_t invoice, std::int64_t lineId, std::int64_t plateId, int size,
                              bool taxed, double rate, TicketState& asRead,
                              const std::optional<ShownLine>& shown);
// Deletes a line of the invoice with every line below it; gives back its
// retail stock. ChangedElsewhere, nothing written, when the ticket no longer
// stands as read, or in retail when the line is no line of the invoice
// (elsewhere such a line deletes nothing, as DeleteLineTrees).
WriteOutcome DeleteTicketLine(App& app, std::int64_t invoice, std::int64_t lineId, bool retail,
                              TicketState& asRead);
// A line as a window shows it, for the sum of the lines a delete takes
// away: its ID, its parent's (0 for an item line) and its total in cents.
struct ShownTreeLine {
  std::int64_t id = 0, parent = 0, cents = 0;
};
// What the lines `roots` and every line below them come to among the
// shown lines, in cents.
std::int64_t ShownTreesCents(std::span<const ShownTreeLine> shown, std::span<const std::int64_t> roots);
// DeleteTicketLine, given the line as its window showed it: a line changed
// at another terminal since (its quantity or price no longer as shown) is
// not deleted either, and says so; a line gone deletes nothing.
LineRewrite RemoveTicketLine(App& app, std::int64_t invoice, std::int64_t lineId, bool retail,
                             TicketState& asRead, const std::optional<ShownLine>& shown);

// Gives back the retail stock of one stored line (its quantity, its item).
void GiveBackLineStock(App& app, std::int64_t lineId);

// Deletes a new ticket's row and its lines, giving back their retail stock;
// ChangedElsewhere, with nothing deleted, when the ticket is missing or no
// longer new (another terminal billed or printed it meanwhile).
WriteOutcome DeleteTicket(App& app, std::int64_t invoice, bool retail);

// The stored line's unit ("" when there is no such line).
std::string StoredLineUnit(App& app, std::int64_t lineId);
void PrefetchStoredLineUnit(Database& db, std::int64_t lineId);
// The stored line's cost per piece: its UnitCost, else Cost / Quantity;
// none for a line without either.
std::optional<double> StoredUnitCost(App& app, std::int64_t lineId);

// A combination part's line as its window read it: its Item as stored (the
// mark "> " and the part) and its Quantity.
struct PartRead {
  std::string item;
  double quantity = 0;
};
// Exchanges a combination part: the line of the invoice's Item becomes
// "> " + part and its Quantity the given one, each written only where it
// differs from the line as read; nothing else changes. It takes the
// ticket's turn as the other line writers do. Refused, nothing written, when
// the ticket stands paid or, given its state as read, no longer stands so
// (checked in the update); LineChanged, nothing written, when the line is
// no longer the invoice's as its window read it (changed or gone at another
// terminal). The checks go with the update (on a server with the commit, in
// one exchange).
LineRewrite SetPartLine(App& app, std::int64_t invoice, std::int64_t lineId, const std::string& part,
                        double quantity, const TicketState& asRead, const PartRead& read);

// Swaps a combination part on the order pad: the line of the invoice's
// Item becomes "> " and the alternative in lower case, while it stands as
// `itemRead` (its Item as the window read it); nothing else changes, and
// the same Item again writes nothing. Refused and LineChanged as
// SetPartLine's.
LineRewrite RenamePartLine(Database& db, std::int64_t invoice, std::int64_t lineId, const std::string& part,
                           const TicketState& asRead, const std::string& itemRead);
// The most characters of a part that its line's Item holds after the mark.
std::int64_t PartTextLimit();
// A part line's Item for a part ("> " and it), and the part of such an Item
// (an Item without the mark is its own part).
std::string PartLineItem(const std::string& part);
std::string LinePart(const std::string& item);

// The rows of a line query, each as its values in the order the function names.
using LineRowFn = std::function<void(const std::vector<Variant>&)>;
using LineRowViewFn = std::function<void(const Database::RowView&)>;

// The ticket's lines in the fields of kSaleLineFields (sale_lines_grid.h),
// in ID2 order (then ID) or in the order they were added; Kitchen is ID2's
// order by a statement of its own, the kitchen ticket's read, so that a read
// of it asked for ahead is taken by no other window's read of the lines.
enum class LineOrder { ById2, ById, Kitchen };
void ForEachSaleLine(Database& db, std::int64_t invoice, LineOrder order, const LineRowFn& row);
// The reads of ForEachSaleLine and ForEachOrderPadLine asked for ahead (Prefetch).
void PrefetchSaleLines(Database& db, std::int64_t invoice, LineOrder order);
void PrefetchOrderPadLines(Database& db, std::int64_t invoice);
// The same fields and then Return, in the order they were added.
void ForEachSaleLineWithReturn(Database& db, std::int64_t invoice, const LineRowFn& row);
void PrefetchSaleLinesWithReturn(Database& db, std::int64_t invoice);
// Return first, then the fields of kSaleLineFields, in ID2 order.
void ForEachReturnViewLine(Database& db, std::int64_t invoice, const LineRowFn& row);
void PrefetchReturnViewLines(Database& db, std::int64_t invoice);
// The order pad's grid: Quantity, Item, Total, Salestax, ID2, ID, Parent,
// Submenu, UnitPrice, SaleType, Edited, in ID2 order.
void ForEachOrderPadLine(Database& db, std::int64_t invoice, const LineRowFn& row);
// The ticket view: Item, Quantity, Total, Salestax, ID2.
void ForEachViewLine(Database& db, std::int64_t invoice, const LineRowFn& row);
// The lines directly under a line: Item, ID, Submenu, Parent, ParentID, ComboID.
void ForEachChildLine(Database& db, std::int64_t parentLine, const LineRowFn& row);
// The item sales analysis: the lines under a period condition (" WHERE ..."
// on Date, Month, Year, or "") as Item, Quantity, Cost, Total, Salestax,
// Invoice and the line's return mark ("X" when returned) in ID order.
void ForEachLineInPeriod(Database& db, const std::string& condition, const Params& params, const LineRowViewFn& row);

bool LineExists(Database& db, std::int64_t lineId);
// The line's Item as stored (a Null as ""); none without the line.
std::optional<std::string> StoredLineItem(Database& db, std::int64_t lineId);
// The line's UnitPrice and Salestax; none without the line.
std::optional<QueryRow> ReadLinePrice(Database& db, std::int64_t lineId);
bool TicketHasLines(Database& db, std::int64_t invoice);
// Every line of the ticket takes the ticket's customer and date.
void SetLinesCustomerAndDate(Database& db, std::int64_t invoice, const Variant& customer, const Variant& date);

// A partial return's lines, as the refund that pays for them stores them:
// the invoice's lines `lines` marked returned ("X"), every other line of it
// unmarked (QueueWrite).
void QueueReturnMarks(Database& db, std::int64_t invoice, std::span<const std::int64_t> lines);

}  // namespace kelvaro
