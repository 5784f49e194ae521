// The ticket-line writers' shared parts (ticket_line_checks.cpp), for the
// writers alone (ticket_line_adds.cpp, ticket_line_changes.cpp,
// ticket_line_deletes.cpp, and the refund, which marks its returned lines:
// refund_records.cpp): the checks of the ticket and of the lines as
// read, the one insert of a line, the retail stock a write moves, the kept
// total moving with the lines, and the write runner's plans of a line write.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/item_records.h"
#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_def.h"
#include "platform/value/variant.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"

namespace kelvaro::line_writes {

// A stored number field's value, 0 for none.
double StoredNumber(const Variant& v);

// The deletion of a line of the invoice (its ID, the invoice) with every
// line below it, at any depth, while its ticket stands open; a line of
// another invoice deletes nothing. Plain marks against fields, so that on a
// server it goes with the commit from its first run.
extern const std::string kDeleteLineTree;
extern const char* const kDeleteLineTreeReason;

// The item a line being written moves the stock of.
StockItemRef StockItemOfLine(const TicketLine& line);
// The item a rewritten line moves: the one picked for it, else the item it
// stored while its code stands, else the first of its code.
StockItemRef RewrittenStockItem(const TicketLine& line, const StockItemRef& stored);

// A ticket line's row (tblsales) as the writers read it and check it: one
// member a column, its stored value (the key as a number). A writer reads a
// declared set of its columns (LineColumnSet) and checks those as read.
struct StoredLine {
  std::int64_t id = 0;
  Variant invoice, item, unit, unitPrice, quantity, salestax, total, unitCost, parentId, stockItem;
};
// The columns after the key.
enum class LineColumn : unsigned {
  Invoice, Item, Unit, UnitPrice, Quantity, Salestax, Total, UnitCost, ParentId, StockItem
};
// A set of those columns; the key is in every set.
using LineColumnSet = ColumnSetOf<LineColumn>;
using LoadedLine = RowAsRead<StoredLine>;
// The line's row over a set of its columns, the key first.
const RowDef<StoredLine>& LineRow(LineColumnSet columns);

// The lines `ids` as an IN list of parameters ("ID IN (...)"), their
// values appended to `params`; each cast to the ID field's type, so that a
// statement of them is typed (and queued) from its first run on a server.
std::string LineIdsIn(std::span<const std::int64_t> ids, Params& params);

// The stored lines a retail delete gives back, as read before its
// transaction, by `where` (one parameter, the key): the line by its ID, or
// the ticket's lines.
constexpr const char* kLineById = "ID = ?";
constexpr const char* kLinesOfTicket = "Invoice = ?";
std::vector<LoadedLine> ReadGivenLines(Database& db, const char* where, std::int64_t key);
// Under the lock (CheckStands): those lines stand as read, and their stock
// goes back.
void QueueGiveBackAsRead(Database& db, const char* where, std::int64_t key, const std::vector<LoadedLine>& lines);

// A line's amounts as every writer stores them: a total, tax or cost that is
// no finite amount within the money range raises 6 "Overflow", so no road
// stores a line with Inf or a figure the ticket can't add up.
LineAmounts CheckedLine(double unitPrice, double quantity, bool taxed, double rate, double unitCost);
// A line total (as stored, or as a writer works it) in cents; 0 for none.
std::int64_t TotalCents(const Variant& total);
// The cents a line of those amounts adds to its ticket's lines.
std::int64_t LineCents(const TicketLine& line, double rate, double pricedQuantity);

// The condition, for an update of tblsales rows, that their ticket stands
// open and, given its state as read, still stands so (its values appended
// to `params`).
std::string LineTicketStands(const std::optional<TicketState>& asRead, Params& params);
// Under the lock, with a write runner's line writes (CheckStands): the
// ticket stands open and, given its state as read, stands so.
void CheckLineTicket(Database& db, std::int64_t invoice, const std::optional<TicketState>& asRead);
// The same: the line of the invoice stands with the quantity and unit price
// its window showed.
void CheckLineShown(Database& db, std::int64_t invoice, std::int64_t lineId, const ShownLine& shown);
// Whether the line of the invoice stands otherwise than its window showed
// it (false for a line gone): read under the caller's lock on the file.
bool LineChangedFromShown(Database& db, std::int64_t invoice, std::int64_t lineId, const ShownLine& shown);
// A line write that stored nothing was refused by its ticket: closed, or,
// given its state as read, no longer standing so (voided or changed).
bool TicketRefusedLines(Database& db, std::int64_t invoice, const std::optional<TicketState>& asRead);
// A retail write's try after its check found things changed: its ticket is
// read again first (with the try's reads, in their exchange), and a ticket
// gone, closed or, given its state as read, no longer standing so takes no
// line write: nothing is stored.
bool TicketTakesNoLinesNow(Database& db, std::int64_t invoice, const std::optional<TicketState>& asRead);

// The statements of `write`, which change the amounts of the ticket's lines
// (and nothing that writes them in turn), with its kept total moving with
// them (KeepsLinesTotal): its lines leave it before and join it after.
template <typename Write>
auto MovingKeptTotal(Database& db, std::int64_t invoice, Write&& write) {
  QueueKeptTotalMove(db, invoice, KeptTotalMove::LinesOut);
  auto written = write();
  QueueKeptTotalMove(db, invoice, KeptTotalMove::LinesIn);
  return written;
}

// Queues the insert of a line of the ticket under parent (0: an item line),
// with the ticket's date taken from its row in the same statement: no row
// is added when the ticket has none. ID2 is id2, or the line's own ID when
// id2 is empty, set by a second write naming the row the insert added (and
// only a row still without one, so that an insert of no row sets nothing);
// the id as a subquery, taken once, so that the server finds the row by its
// key. Every value is cast to its field's type (as the field would store
// it), so that on a server the insert goes with the commit from its first
// run. No row is added either when the ticket stands closed or, given its
// state as read, no longer stands so: the check rides in the insert itself.
// The amounts are for pricedQuantity: the line's own quantity, or for a
// child line its item line's (the child rule in ticket_lines.h).
// The line's parent, for the parts of a line queued just before them: the
// id that line's insert gave, kept on the connection (keepId) by its ID2's
// write.
enum class LineParent { Given, Kept };
QueuedInsert QueueLine(Database& db, std::int64_t invoice, std::int64_t parent, const std::string& id2,
                       const TicketLine& line, double rate, double pricedQuantity,
                       const std::optional<TicketState>& asRead, LineParent parentIs = LineParent::Given,
                       bool keepId = false);

// The same in a transaction of its own, given the ticket's state as read
// (not optional: a line added alone always rests on its ticket as read);
// the line's ID, none when no row was added.
std::optional<std::int64_t> Insert(Database& db, std::int64_t invoice, std::int64_t parent, const std::string& id2,
                                   const TicketLine& line, double rate, double pricedQuantity,
                                   const TicketState& asRead);

// The last try of a write whose lines changed at another terminal before
// each try's commit: nothing of it was stored.
[[noreturn]] void LinesChangedMeanwhile(const std::string& again, const char* source);
// The line a write rests on is no longer on its ticket.
const std::runtime_error& LineGone();

// A line and its priced children (unit price above 0) as their amounts are
// worked out again: each taxed when its stored tax is not 0, its cost from
// its own UnitCost (a line without one keeps its cost).
struct PricedRow {
  Variant id;
  double price;
  bool taxed;
  std::optional<double> unitCost;
  double quantity;         // as stored
  std::int64_t totalCents;  // its Total as stored
};
// A line and the lines directly under it, the line first. Sent ahead, the
// read after it takes its answer.
void PrefetchLineAndChildren(Database& db, std::int64_t lineId);
std::vector<LoadedLine> ReadLineAndChildren(Database& db, std::int64_t lineId);
// The line first, then its priced children; empty without the line.
std::vector<PricedRow> PricedRowsOf(const std::vector<LoadedLine>& read, std::int64_t lineId);
// The rows' amounts for the item line's quantity: the child rule. Queued:
// on a server they go with the transaction's next exchange. What it moves
// of the ticket's lines, in cents, from the rows as read.
std::int64_t PriceForQuantity(Database& db, const std::vector<PricedRow>& rows, double quantity, double rate);

// The line and its children as a write of them read them, before its
// transaction: `read` as ReadLineAndChildren gives them, `rows` the line
// and its priced children, `invoice` their ticket.
struct LineAsRead {
  const std::vector<LoadedLine>& read;
  const std::vector<PricedRow>& rows;
  std::int64_t invoice;
};
using TicketJudge = bool (*)(Database&, std::int64_t, const std::optional<TicketState>&);
// A write of a line and its children through the write runner, resting on
// them as read before its transaction. On a try after the first, `refused`
// judges their ticket first (read with them). `queue` queues the write's
// statements in a transaction of `writes` under the turn of the line's
// ticket (false: nothing to write); the line and its children, and the
// ticket given its state as read, are checked as read with them (on a server
// with the commit, in one exchange); read again while they changed
// meanwhile, and told after the last try (`again`, `source`). False without
// the line or when its ticket was refused.
bool WriteOnLineAsRead(Database& db, std::int64_t lineId, const std::optional<TicketState>& asRead,
                       Database::Transaction::Writes writes, TicketJudge refused,
                       const std::function<bool(const LineAsRead&)>& queue, const std::string& again,
                       const char* source);

// A write of one ticket's lines whose checks and writes `write` makes
// (CheckStands, QueueWrite), through the write runner under the ticket's
// turn (on a server with the commit, in one exchange). Stored when it stood,
// ChangedElsewhere when a check found what it rests on changed.
WriteOutcome WriteTicketLines(Database& db, std::int64_t invoice, const std::function<void()>& write);

}  // namespace kelvaro::line_writes
