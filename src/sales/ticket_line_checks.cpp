// The ticket-line writers' shared parts: the checks of the ticket and of
// the lines as read, the one insert of a line, the retail stock a write
// moves, and the write runner's plans of a line write; and the one rule of a
// line's amounts.
#include "sales/ticket_line_checks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>

#include "catalog/item_records.h"
#include "core/money_entry.h"
#include "platform/data/data_errors.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/decimal.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "sales/ticket_line_checks.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace line_writes {

// A null, an empty value and a stored 0 all come out as 0, so a caller that must tell a missing
// value from zero has to look at the Variant first, as PricedRowsOf does for UnitCost.
double StoredNumber(const Variant& v) { return v.isNull() || v.isEmpty() ? 0 : Val(v.toTextOrEmpty()); }

// Totals are compared and subtracted as whole cents, so that adding and taking away many lines
// leaves no binary fraction behind.
std::int64_t TotalCents(const Variant& total) { return decimal::toCents(StoredNumber(total)); }

// Works through CheckedLine, so it throws on the same amounts as the insert would. A unit price of
// 2.50 for a priced quantity of 3, taxed at 8, has a unit tax of 0.20 and a total of 8.10, which
// gives 810; line.quantity plays no part.
std::int64_t LineCents(const TicketLine& line, double rate, double pricedQuantity) {
  return TotalCents(Variant(CheckedLine(line.unitPrice, pricedQuantity, line.taxed, rate, line.unitCost).total));
}

namespace {

// The condition, for a statement on tblsales rows, that their ticket stands
// open: no line goes onto, changes on or goes from a closed ticket (paid,
// in-house), whatever a window read.
const std::string kLineTicketOpen =
    " AND EXISTS (SELECT 1 FROM tblreceipt r WHERE r.ID = tblsales.Invoice AND " + TicketOpenSql("r");

}  // namespace

const char* const kDeleteLineTreeReason =
    "checks as read in its transaction: a line chosen in a grid, as its window showed it (RemoveTicketLine), and "
    "the ticket's standing; an option frame's Cancel takes back only lines that frame itself wrote.";
const std::string kDeleteLineTree =
    "WITH RECURSIVE tree(id) AS (SELECT ID FROM tblsales WHERE ID = ? AND Invoice = ?" + kLineTicketOpen +
    ") UNION SELECT s.ID FROM tblsales s JOIN tree ON s.Parent = tree.id WHERE s.Parent <> 0) DELETE FROM tblsales"
    " WHERE ID IN (SELECT id FROM tree)";

StockItemRef StockItemOfLine(const TicketLine& line) { return {line.stockItem, line.parentId}; }

StockItemRef RewrittenStockItem(const TicketLine& line, const StockItemRef& stored) {
  // Blanks around the code are no change of code. With item 7 stored under "A1" and none picked, a
  // line with code "A1" keeps item 7, while code "B2" goes on without an id and is found by its
  // code alone.
  if (line.stockItem || Trim(line.parentId) != Trim(stored.code)) return StockItemOfLine(line);
  return {stored.id, line.parentId};
}

namespace {

// The columns of the row, after the key, in the order of LineColumn.
struct LineColumnOf {
  const char* name;
  Variant StoredLine::*member;
};
// makeLineRow turns an entry's position into its LineColumn value, so a column added or moved here
// must be added or moved at the same place in the enum. Out of step, a set asking for one column
// would load another.
constexpr LineColumnOf kLineColumns[] = {
    {"Invoice", &StoredLine::invoice},   {"Item", &StoredLine::item},         {"Unit", &StoredLine::unit},
    {"UnitPrice", &StoredLine::unitPrice}, {"Quantity", &StoredLine::quantity}, {"Salestax", &StoredLine::salestax},
    {"Total", &StoredLine::total},       {"UnitCost", &StoredLine::unitCost}, {"ParentID", &StoredLine::parentId},
    {"StockItem", &StoredLine::stockItem}};

RowDef<StoredLine> makeLineRow(LineColumnSet set) {
  std::vector<RowColumn<StoredLine>> columns{
      {"ID", [](const StoredLine& l) { return Variant(l.id); },
       [](StoredLine& l, const Variant& v) { l.id = v.isNull() ? 0 : v.toInt64(); }}};
  for (std::size_t c = 0; c < std::size(kLineColumns); ++c) {
    // A column outside the set is not loaded, and its StoredLine member keeps its default value.
    // Code that reads a member must therefore have its column in the set it loaded with.
    if (!set.has(static_cast<LineColumn>(c))) continue;
    Variant StoredLine::*member = kLineColumns[c].member;
    // The member pointer is captured by value, because these functions are called long after the
    // loop variable is gone.
    columns.push_back({kLineColumns[c].name, [member](const StoredLine& l) { return l.*member; },
                       [member](StoredLine& l, const Variant& v) { l.*member = v; }});
  }
  return RowDef<StoredLine>("tblsales", std::move(columns));
}

// What a retail delete gives back of a line.
constexpr LineColumnSet kGivenLineColumns{LineColumn::Invoice, LineColumn::ParentId, LineColumn::Unit,
                                          LineColumn::Quantity, LineColumn::StockItem};

}  // namespace

const RowDef<StoredLine>& LineRow(LineColumnSet columns) {
  return RowDefOfColumns(columns, makeLineRow);
}

// For ids 4 and 9 the text is "ID IN (CAST(? AS BIGINT), CAST(? AS BIGINT))" and 4 and 9 join the
// end of `params`, so the text must follow the placeholders whose values are already there. No ids
// give "ID IN (NULL)", which is valid SQL and matches no row.
std::string LineIdsIn(std::span<const std::int64_t> ids, Params& params) {
  std::string list;
  for (std::int64_t id : ids) {
    list += list.empty() ? "CAST(? AS BIGINT)" : ", CAST(? AS BIGINT)";
    params.emplace_back(id);
  }
  return "ID IN (" + (list.empty() ? std::string("NULL") : list) + ")";
}

std::vector<LoadedLine> ReadGivenLines(Database& db, const char* where, std::int64_t key) {
  return LineRow(kGivenLineColumns).load(db, where, {Variant(key)}, "ID");
}

// `where` and `key` must be those given to ReadGivenLines for these lines, since the check is
// built from them over the same column set.
void QueueGiveBackAsRead(Database& db, const char* where, std::int64_t key, const std::vector<LoadedLine>& lines) {
  Params params;
  // The check is queued ahead of the stock moves because their quantities come from the earlier
  // read; without it a line changed since then would give back the wrong amount.
  CheckStands(db, LineRow(kGivenLineColumns).rowsStandSql(where, {Variant(key)}, lines, params), params);
  for (const LoadedLine& line : lines) {
    const StoredLine& l = line.asRead();
    QueueStockMove(db, StockMove::GiveBack, StockItemOf(l.stockItem, l.parentId), l.unit.toTextOrEmpty(),
                   StoredNumber(l.quantity));
  }
}

namespace {

// The amounts before they are rounded to cents.
LineAmounts ExactLine(double unitPrice, double quantity, bool taxed, double rate, double unitCost) {
  // The rate is a percentage and the total includes the tax: a price of 10 for quantity 2, taxed
  // at 8.25, has a unit tax of 0.825, so the tax is 1.65 and the total 21.65.
  const double unitTax = taxed ? unitPrice * (rate / 100) : 0;
  return {unitTax * quantity, (unitPrice + unitTax) * quantity, unitCost * quantity};
}

}  // namespace

LineAmounts CheckedLine(double unitPrice, double quantity, bool taxed, double rate, double unitCost) {
  // Tested before any product is formed: at a price of 0 an infinite quantity gives amounts that
  // are not a number, and the error should name the quantity rather than one of them.
  if (!std::isfinite(quantity)) throw RuntimeError(err::kOverflow, "Overflow: the line's quantity is no number");
  const LineAmounts exact = ExactLine(unitPrice, quantity, taxed, rate, unitCost);
  // The range is tested on the exact amounts, so ComputeLine rounds only figures that have passed.
  // An amount too large in several ways is reported as the total first.
  RequireMoneyInRange(exact.total, "the line's total");
  RequireMoneyInRange(exact.salestax, "the line's tax");
  RequireMoneyInRange(exact.cost, "the line's cost");
  return ComputeLine(unitPrice, quantity, taxed, rate, unitCost);
}

// The text starts with " AND", so it goes after an existing condition of a statement on tblsales,
// and it closes the parenthesis that kLineTicketOpen leaves open. Its placeholders must come after
// those already filled from `params`.
std::string LineTicketStands(const std::optional<TicketState>& asRead, Params& params) {
  return kLineTicketOpen + (asRead ? " AND " + TicketStandsSql("r", *asRead, params, StandsFor::Lines) : std::string()) +
         ")";
}

// A ticket that is gone selects no row, just as a closed one does. Without a state as read, only
// its being open is checked, so other changes to the ticket pass.
void CheckLineTicket(Database& db, std::int64_t invoice, const std::optional<TicketState>& asRead) {
  Params params{Variant(invoice)};
  std::string sql = "SELECT 1 FROM tblreceipt WHERE ID = CAST(? AS BIGINT) AND " + TicketOpenSql("tblreceipt");
  if (asRead) sql += " AND " + TicketStandsSql("tblreceipt", *asRead, params, StandsFor::Lines);
  CheckStands(db, sql, params);
}

// The quantity's tolerance grows with its size but not below 1e-9: 0.5 allows 1e-9 and 2500 allows
// 2.5e-6. A price shown as 4.50 must be 450 cents. A stored price that is text or null makes the
// CASE null, so the line does not stand. This rule and ShownLine::standsAs must change together,
// as LineChangedFromShown judges by the latter.
void CheckLineShown(Database& db, std::int64_t invoice, std::int64_t lineId, const ShownLine& shown) {
  // standsAs in the statement: the quantity within its rounding, the unit
  // price to the cent shown.
  CheckStands(db,
                    "SELECT 1 FROM tblsales WHERE ID = CAST(? AS BIGINT) AND Invoice = CAST(? AS BIGINT) AND "
                    "abs(Quantity - CAST(? AS REAL)) <= CAST(? AS REAL) AND CASE WHEN typeof(UnitPrice) IN "
                    "('integer', 'real') THEN cents(UnitPrice) END = CAST(? AS BIGINT)",
                    {Variant(lineId), Variant(invoice), Variant(shown.quantity),
                     Variant(1e-9 * std::max(1.0, std::abs(shown.quantity))),
                     Variant(static_cast<std::int64_t>(decimal::toCents(Val(shown.unitPrice))))});
}

bool LineChangedFromShown(Database& db, std::int64_t invoice, std::int64_t lineId, const ShownLine& shown) {
  const std::optional<QueryRow> line = FirstRow(
      db, "SELECT Quantity, UnitPrice FROM tblsales WHERE ID = ?1 AND Invoice = ?2", {Variant(lineId), Variant(invoice)});
  return line && !shown.standsAs(StoredNumber(line->field("Quantity")), StoredNumber(line->field("UnitPrice")));
}

// Without a state as read, a missing ticket is not a refusal here, whereas TicketTakesNoLinesNow
// counts it as one; the two are not interchangeable.
bool TicketRefusedLines(Database& db, std::int64_t invoice, const std::optional<TicketState>& asRead) {
  const std::optional<TicketState> now = ReadTicketState(db, invoice);
  return (asRead && !StandsForLines(now, *asRead)) || (now && IsClosedStatus(now->status));
}

namespace {

// The fields every line writes after its ticket's date, in the order of
// kLineFields. A line without an item id (a restaurant add, a part whose
// group is not set) leaves ParentID without a value rather than holding an
// empty text. The amounts are for pricedQuantity: the line's own quantity,
// or for a child line its item line's (the child rule in ticket_lines.h).
Params LineFieldValues(const TicketLine& l, double rate, double pricedQuantity) {
  // Only the amounts use pricedQuantity; the Quantity field still gets the line's own. An untaxed
  // child of quantity 1 at 0.50 under an item line of quantity 3 stores Quantity 1 and Total 1.50.
  const LineAmounts a = CheckedLine(l.unitPrice, pricedQuantity, l.taxed, rate, l.unitCost);
  const Variant parentId = Trim(l.parentId).empty() ? Variant::null() : Variant(l.parentId);
  return {Variant(l.item), l.unit, Variant(l.unitPrice), Variant(l.quantity), Variant(a.salestax), Variant(a.total),
          Variant(NumberToText(l.unitCost)), Variant(NumberToText(a.cost)), Variant(l.menu), parentId,
          Variant(l.submenu), Variant(l.saleType), Variant(l.edited), Variant(l.comboId),
          l.stockItem ? Variant(*l.stockItem) : Variant::null()};
}

}  // namespace

namespace {
// Date, Month and Year are copied from the ticket's row and take no parameter; the other fifteen
// fields take theirs from LineFieldValues. A new field needs its name here, its value there and
// its CAST in QueueLine, all at the same position.
constexpr const char* kLineFields =
    "Date, Month, Year, Item, Unit, UnitPrice, Quantity, Salestax, Total, UnitCost, Cost, Menu, ParentID, Submenu,"
    " SaleType, Edited, ComboID, StockItem";
}  // namespace

QueuedInsert QueueLine(Database& db, std::int64_t invoice, std::int64_t parent, const std::string& id2,
                       const TicketLine& line, double rate, double pricedQuantity,
                       const std::optional<TicketState>& asRead, LineParent parentIs, bool keepId) {
  // The values must follow the placeholders from left to right: the line's fields, Invoice, Parent
  // when given, ID2 when given, the invoice again for the WHERE, and last those of the ticket's
  // state.
  Params values = LineFieldValues(line, rate, pricedQuantity);
  values.emplace_back(invoice);
  if (parentIs == LineParent::Given) values.emplace_back(parent);
  if (!id2.empty()) values.emplace_back(id2);
  values.emplace_back(invoice);
  // Built only after the second invoice is in `values`, because TicketStandsSql appends its own
  // values and its text ends the statement.
  const std::string stands =
      " AND " + TicketOpenSql("tblreceipt") +
      (asRead ? " AND " + TicketStandsSql("tblreceipt", *asRead, values, StandsFor::Lines) : std::string());
  const std::string sql =
      std::string("INSERT INTO tblsales (") + kLineFields + ", Invoice, Parent, UnitSpec, Customer" +
      (id2.empty() ? "" : ", ID2") +
      ") SELECT Date, Month, Year, CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS REAL), CAST(? AS REAL),"
      " CAST(? AS REAL), CAST(? AS REAL), CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS REAL), CAST(? AS TEXT),"
      " CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS BIGINT), CAST(? AS BIGINT), " +
      (parentIs == LineParent::Given ? "CAST(? AS REAL)" : "CAST(kept_ahead() AS REAL)") + ", ' ', ' '" + (id2.empty() ? "" : ", CAST(? AS TEXT)") + " FROM tblreceipt WHERE ID = CAST(? AS BIGINT)" +
      stands;
  // Insert and ID2 update are queued between the two moves of the kept total, so the new line is
  // absent when the lines leave it and present when they join it again.
  return MovingKeptTotal(db, invoice, [&] {
    QueuedInsert added = QueueInsert(db, sql, values);
    const RowWriteReason reason("rests on no row read: the key of the line this transaction just inserted.");
    // This must directly follow the insert, as it finds the row by last_insert_rowid(). keepId
    // works only through this update: a line given its own id2 queues none, so its key is not kept
    // for lines queued with LineParent::Kept.
    if (id2.empty())
      QueueWrite(db, std::string("UPDATE tblsales SET ID2 = CAST(") + (keepId ? "keep_ahead(ID)" : "ID") +
                         " AS TEXT) WHERE ID = (SELECT last_insert_rowid()) AND ID2 IS NULL");
    return added;
  });
}

std::optional<std::int64_t> Insert(Database& db, std::int64_t invoice, std::int64_t parent, const std::string& id2,
                                   const TicketLine& line, double rate, double pricedQuantity,
                                   const TicketState& asRead) {
  Database::Transaction write(db);
  QueuedInsert added = QueueLine(db, invoice, parent, id2, line, rate, pricedQuantity, asRead);
  // The id is asked for only after the commit, when the queued insert has surely run.
  write.commit();
  return added.id();
}

[[noreturn]] void LinesChangedMeanwhile(const std::string& again, const char* source) {
  throw RuntimeError(err::kChangedMeanwhile,
                     "The ticket's lines were changed at another terminal while they were read: nothing was stored. " +
                         again,
                     source);
}

// The one exception object is made on the first call and lives until the program ends, so the
// reference stays valid for callers.
const std::runtime_error& LineGone() {
  static const std::runtime_error gone("The ticket line is no longer on the ticket.");
  return gone;
}

namespace {

// A line and the lines directly under it, as read: the line first.
constexpr LineColumnSet kLineAndChildrenColumns{LineColumn::Invoice,  LineColumn::Unit,     LineColumn::UnitPrice,
                                                LineColumn::Quantity, LineColumn::Salestax, LineColumn::Total,
                                                LineColumn::UnitCost, LineColumn::ParentId, LineColumn::StockItem};
constexpr const char* kLineAndChildren = "ID = ? OR Parent = ?";
constexpr const char* kLineFirst = "ID <> ?, ID";

}  // namespace

// Uses the same columns, condition, order and values as ReadLineAndChildren; a change to one must
// be made to the other, or the read would not match what was sent ahead.
void PrefetchLineAndChildren(Database& db, std::int64_t lineId) {
  Prefetch(db, LineRow(kLineAndChildrenColumns).selectSql(kLineAndChildren) + " ORDER BY " + kLineFirst,
           {Variant(lineId), Variant(lineId), Variant(lineId)});
}

std::vector<LoadedLine> ReadLineAndChildren(Database& db, std::int64_t lineId) {
  const Params line{Variant(lineId), Variant(lineId), Variant(lineId)};
  return LineRow(kLineAndChildrenColumns).load(db, kLineAndChildren, line, kLineFirst);
}

std::vector<PricedRow> PricedRowsOf(const std::vector<LoadedLine>& read, std::int64_t lineId) {
  std::vector<PricedRow> rows;
  for (const LoadedLine& loaded : read) {
    const StoredLine& r = loaded.asRead();
    const bool child = r.id != lineId;
    const double price = StoredNumber(r.unitPrice);
    // Only children are dropped for having no price. The line itself stays even at 0, because an
    // empty result means that the line is missing.
    if (child && price <= 0) continue;
    const std::string unitCost = Trim(r.unitCost.isNull() ? std::string() : r.unitCost.toTextOrEmpty());
    // A blank UnitCost becomes no cost at all, not 0: PriceForQuantity then leaves the stored Cost
    // alone, while a stored "0" would set it to 0.
    rows.push_back({Variant(r.id), price, StoredNumber(r.salestax) != 0,
                    unitCost.empty() ? std::nullopt : std::optional<double>(Val(unitCost)), StoredNumber(r.quantity),
                    TotalCents(r.total)});
  }
  // The line comes first when it was read, so another id in front means that it is gone; its
  // children are then dropped too, rather than priced without it.
  if (!rows.empty() && rows.front().id.toInt64() != lineId) rows.clear();
  return rows;
}

// Every row is priced for the one quantity passed in, not its own, and Quantity itself is not
// written here. An untaxed child at 0.50 with a stored total of 100 cents, priced for 3, gets a
// Total of 1.50 and adds 50 to the result; a smaller quantity makes the result negative.
std::int64_t PriceForQuantity(Database& db, const std::vector<PricedRow>& rows, double quantity, double rate) {
  std::int64_t moved = 0;
  // Each statement checks as read in its transaction: the children as read
  // with their line, checked as read with the commit on a server
  // (WriteOnLineAsRead), read under the write's lock on the file.
  for (const PricedRow& r : rows) {
    const LineAmounts a = CheckedLine(r.price, quantity, r.taxed, rate, r.unitCost.value_or(0));
    const RowWriteReason reason("checks as read in its transaction: the child as read with its line.");
    QueueWrite(db, "UPDATE tblsales SET Salestax = ?, Total = ? WHERE ID = ?",
               {Variant(a.salestax), Variant(a.total), r.id});
    if (r.unitCost) QueueWrite(db, "UPDATE tblsales SET Cost = ? WHERE ID = ?", {Variant(NumberToText(a.cost)), r.id});
    moved += TotalCents(Variant(a.total)) - r.totalCents;
  }
  return moved;
}

// The missing ticket is tested first, so its status is read only when there is one.
bool TicketTakesNoLinesNow(Database& db, std::int64_t invoice, const std::optional<TicketState>& asRead) {
  const std::optional<TicketState> now = ReadTicketState(db, invoice);
  return !now || (asRead && !StandsForLines(now, *asRead)) || IsClosedStatus(now->status);
}

bool WriteOnLineAsRead(Database& db, std::int64_t lineId, const std::optional<TicketState>& asRead,
                       Database::Transaction::Writes writes, TicketJudge refused,
                       const std::function<bool(const LineAsRead&)>& queue, const std::string& again,
                       const char* source) {
  // Shared by the read and write steps below through references, which hold because the runner is
  // called before this function returns. `first` and `invoiceRead` carry over from one try to the
  // next; `reached` is set anew by each read.
  bool reached = false, first = true;
  std::optional<std::int64_t> invoiceRead;
  std::vector<LoadedLine> read;
  std::vector<PricedRow> rows;
  WritePlan plan;
  plan.writes = writes;
  plan.readsAhead = true;
  plan.read = [&](Database&) {
    reached = false;
    const bool retry = !std::exchange(first, false);
    // A try after the lines changed meanwhile reads their ticket with them.
    if (retry && invoiceRead) PrefetchTicketState(db, *invoiceRead);
    read = ReadLineAndChildren(db, lineId);
    rows = PricedRowsOf(read, lineId);
    // With the line gone or on no ticket, `reached` stays false and the write step queues nothing.
    if (rows.empty() || read.front().asRead().invoice.isNull()) return;
    invoiceRead = read.front().asRead().invoice.toInt64();
    plan.ticket = invoiceRead;  // the turn of the line's ticket, as read
    // The first try does not ask `refused`, since CheckLineTicket tests the ticket in the
    // transaction anyway. On a later try the ticket may be what changed, and asking here ends the
    // write as refused instead of failing the same check again.
    reached = !retry || !refused(db, *invoiceRead, asRead);
  };
  plan.write = [&](Database&) {
    if (!reached) return WriteOutcome::Duplicate;  // nothing to write
    // The checks first, on the rows as they stand before the writes; with
    // nothing to write the transaction, which sent nothing, costs nothing.
    Params stands;
    const Params line{Variant(lineId), Variant(lineId)};
    // The check covers `read`, not just `rows`, so a change to a child left out for having no
    // price is noticed as well.
    CheckStands(db, LineRow(kLineAndChildrenColumns).rowsStandSql(kLineAndChildren, line, read, stands), stands);
    CheckLineTicket(db, *invoiceRead, asRead);
    // LineAsRead only refers to the vectors of this try, so `queue` must not keep it beyond the
    // call.
    return queue({read, rows, *invoiceRead}) ? WriteOutcome::Stored : WriteOutcome::Duplicate;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere) LinesChangedMeanwhile(again, source);
  // True means that the line was there and its ticket was not refused, even if `queue` found
  // nothing to write.
  return reached;
}

// The plan has no read step: `write` rests on what its caller read before. ChangedElsewhere is
// returned for the caller to handle, not thrown as in WriteOnLineAsRead.
WriteOutcome WriteTicketLines(Database& db, std::int64_t invoice, const std::function<void()>& write) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::OneTicket;
  plan.ticket = invoice;
  plan.write = [&](Database&) {
    write();
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan);
}

}  // namespace line_writes

// Each amount rounded to whole cents on its own, so a fractional quantity
// (a weighed item, 0.005 of a piece) stores what the ticket adds up.
LineAmounts ComputeLine(double unitPrice, double quantity, bool taxed, double taxRatePercent, double unitCost) {
  // No range is checked here; CheckedLine does that before calling. A price of 0.99 for quantity
  // 0.5, taxed at 10, has an exact tax of 0.0495 and an exact total of 0.5445, stored as 0.05 and
  // 0.54.
  const LineAmounts exact = line_writes::ExactLine(unitPrice, quantity, taxed, taxRatePercent, unitCost);
  return {WholeCents(exact.salestax), WholeCents(exact.total), WholeCents(exact.cost)};
}

}  // namespace kelvaro
