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

double StoredNumber(const Variant& v) { return v.isNull() || v.isEmpty() ? 0 : Val(v.toTextOrEmpty()); }

std::int64_t TotalCents(const Variant& total) { return decimal::toCents(StoredNumber(total)); }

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
  if (line.stockItem || Trim(line.parentId) != Trim(stored.code)) return StockItemOfLine(line);
  return {stored.id, line.parentId};
}

namespace {
constexpr const char* kGivenLineColumns[] = {"ID", "Invoice", "ParentID", "Unit", "Quantity", "StockItem"};
}  // namespace

std::vector<std::vector<Variant>> ReadGivenLines(Database& db, const char* where, std::int64_t key) {
  std::vector<std::vector<Variant>> read;
  db.forEachRow(std::string("SELECT ID, Invoice, ParentID, Unit, Quantity, StockItem FROM tblsales WHERE ") + where +
                    " ORDER BY ID",
                {Variant(key)}, [&](const std::vector<Variant>& row) { read.push_back(row); });
  return read;
}

void QueueGiveBackAsRead(Database& db, const char* where, std::int64_t key,
                         const std::vector<std::vector<Variant>>& lines) {
  Params params;
  CheckStands(db, RowsStandSql("tblsales", kGivenLineColumns, where, {Variant(key)}, lines, params), params);
  for (const std::vector<Variant>& line : lines)
    QueueStockMove(db, StockMove::GiveBack, StockItemOf(line[5], line[2]), line[3].toTextOrEmpty(),
                   StoredNumber(line[4]));
}


namespace {

// The amounts before they are rounded to cents.
LineAmounts ExactLine(double unitPrice, double quantity, bool taxed, double rate, double unitCost) {
  const double unitTax = taxed ? unitPrice * (rate / 100) : 0;
  return {unitTax * quantity, (unitPrice + unitTax) * quantity, unitCost * quantity};
}

}  // namespace

LineAmounts CheckedLine(double unitPrice, double quantity, bool taxed, double rate, double unitCost) {
  if (!std::isfinite(quantity)) throw RuntimeError(err::kOverflow, "Overflow: the line's quantity is no number");
  const LineAmounts exact = ExactLine(unitPrice, quantity, taxed, rate, unitCost);
  RequireMoneyInRange(exact.total, "the line's total");
  RequireMoneyInRange(exact.salestax, "the line's tax");
  RequireMoneyInRange(exact.cost, "the line's cost");
  return ComputeLine(unitPrice, quantity, taxed, rate, unitCost);
}

std::string LineTicketStands(const std::optional<TicketState>& asRead, Params& params) {
  return kLineTicketOpen + (asRead ? " AND " + TicketStandsSql("r", *asRead, params, StandsFor::Lines) : std::string()) +
         ")";
}

void CheckLineTicket(Database& db, std::int64_t invoice, const std::optional<TicketState>& asRead) {
  Params params{Variant(invoice)};
  std::string sql = "SELECT 1 FROM tblreceipt WHERE ID = CAST(? AS BIGINT) AND " + TicketOpenSql("tblreceipt");
  if (asRead) sql += " AND " + TicketStandsSql("tblreceipt", *asRead, params, StandsFor::Lines);
  CheckStands(db, sql, params);
}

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
  const LineAmounts a = CheckedLine(l.unitPrice, pricedQuantity, l.taxed, rate, l.unitCost);
  const Variant parentId = Trim(l.parentId).empty() ? Variant::null() : Variant(l.parentId);
  return {Variant(l.item), l.unit, Variant(l.unitPrice), Variant(l.quantity), Variant(a.salestax), Variant(a.total),
          Variant(NumberToText(l.unitCost)), Variant(NumberToText(a.cost)), Variant(l.menu), parentId,
          Variant(l.submenu), Variant(l.saleType), Variant(l.edited), Variant(l.comboId),
          l.stockItem ? Variant(*l.stockItem) : Variant::null()};
}

}  // namespace

namespace {
constexpr const char* kLineFields =
    "Date, Month, Year, Item, Unit, UnitPrice, Quantity, Salestax, Total, UnitCost, Cost, Menu, ParentID, Submenu,"
    " SaleType, Edited, ComboID, StockItem";
}  // namespace

QueuedInsert QueueLine(Database& db, std::int64_t invoice, std::int64_t parent, const std::string& id2,
                       const TicketLine& line, double rate, double pricedQuantity,
                       const std::optional<TicketState>& asRead, LineParent parentIs, bool keepId) {
  Params values = LineFieldValues(line, rate, pricedQuantity);
  values.emplace_back(invoice);
  if (parentIs == LineParent::Given) values.emplace_back(parent);
  if (!id2.empty()) values.emplace_back(id2);
  values.emplace_back(invoice);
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
  return MovingKeptTotal(db, invoice, [&] {
    QueuedInsert added = QueueInsert(db, sql, values);
    const RowWriteReason reason("rests on no row read: the key of the line this transaction just inserted.");
    if (id2.empty())
      QueueWrite(db, std::string("UPDATE tblsales SET ID2 = CAST(") + (keepId ? "keep_ahead(ID)" : "ID") +
                         " AS TEXT) WHERE ID = (SELECT last_insert_rowid()) AND ID2 IS NULL");
    return added;
  });
}

std::optional<std::int64_t> Insert(Database& db, std::int64_t invoice, std::int64_t parent, const std::string& id2,
                                   const TicketLine& line, double rate, double pricedQuantity,
                                   const std::optional<TicketState>& asRead) {
  Database::Transaction write(db);
  QueuedInsert added = QueueLine(db, invoice, parent, id2, line, rate, pricedQuantity, asRead);
  write.commit();
  return added.id();
}

[[noreturn]] void LinesChangedMeanwhile(const std::string& again, const char* source) {
  throw RuntimeError(err::kChangedMeanwhile,
                     "The ticket's lines were changed at another terminal while they were read: nothing was stored. " +
                         again,
                     source);
}

const std::runtime_error& LineGone() {
  static const std::runtime_error gone("The ticket line is no longer on the ticket.");
  return gone;
}

namespace {

// A line and the lines directly under it, as read: the line first.
constexpr const char* kLineAndChildrenColumns[] = {"ID",       "UnitPrice", "Salestax",  "UnitCost", "Quantity",
                                                   "Invoice",  "ParentID",  "Unit",      "StockItem", "Total"};
constexpr const char* kLineAndChildren = "ID = ? OR Parent = ?";

}  // namespace

const char* const kReadLineAndChildren =
    "SELECT ID, UnitPrice, Salestax, UnitCost, Quantity, Invoice, ParentID, Unit, StockItem, Total FROM tblsales WHERE"
    " ID = ?1 OR Parent = ?1 ORDER BY ID <> ?1, ID";

std::vector<std::vector<Variant>> ReadLineAndChildren(Database& db, std::int64_t lineId) {
  std::vector<std::vector<Variant>> read;
  db.forEachRow(kReadLineAndChildren, {Variant(lineId)}, [&](const std::vector<Variant>& r) { read.push_back(r); });
  return read;
}

std::vector<PricedRow> PricedRowsOf(const std::vector<std::vector<Variant>>& read, std::int64_t lineId) {
  std::vector<PricedRow> rows;
  for (const std::vector<Variant>& r : read) {
    const bool child = r[0].toInt64() != lineId;
    const double price = StoredNumber(r[1]);
    if (child && price <= 0) continue;
    const std::string unitCost = Trim(r[3].isNull() ? std::string() : r[3].toTextOrEmpty());
    rows.push_back({r[0], price, StoredNumber(r[2]) != 0,
                    unitCost.empty() ? std::nullopt : std::optional<double>(Val(unitCost)), StoredNumber(r[4]),
                    TotalCents(r[9])});
  }
  if (!rows.empty() && rows.front().id.toInt64() != lineId) rows.clear();
  return rows;
}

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

bool TicketTakesNoLinesNow(Database& db, std::int64_t invoice, const std::optional<TicketState>& asRead) {
  const std::optional<TicketState> now = ReadTicketState(db, invoice);
  return !now || (asRead && !StandsForLines(now, *asRead)) || IsClosedStatus(now->status);
}

bool WriteOnLineAsRead(Database& db, std::int64_t lineId, const std::optional<TicketState>& asRead,
                       Database::Transaction::Writes writes, TicketJudge refused,
                       const std::function<bool(const LineAsRead&)>& queue, const std::string& again,
                       const char* source) {
  bool reached = false, first = true;
  std::optional<std::int64_t> invoiceRead;
  std::vector<std::vector<Variant>> read;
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
    if (rows.empty() || read.front()[5].isNull()) return;
    invoiceRead = read.front()[5].toInt64();
    plan.ticket = invoiceRead;  // the turn of the line's ticket, as read
    reached = !retry || !refused(db, *invoiceRead, asRead);
  };
  plan.write = [&](Database&) {
    if (!reached) return WriteOutcome::Duplicate;  // nothing to write
    // The checks first, on the rows as they stand before the writes; with
    // nothing to write the transaction, which sent nothing, costs nothing.
    Params stands;
    CheckStands(db,
                RowsStandSql("tblsales", kLineAndChildrenColumns, kLineAndChildren,
                             {Variant(lineId), Variant(lineId)}, read, stands),
                stands);
    CheckLineTicket(db, *invoiceRead, asRead);
    return queue({read, rows, *invoiceRead}) ? WriteOutcome::Stored : WriteOutcome::Duplicate;
  };
  if (RunWrite(db, plan) == WriteOutcome::ChangedElsewhere) LinesChangedMeanwhile(again, source);
  return reached;
}

bool WriteTicketLines(Database& db, std::int64_t invoice, const std::function<void()>& write) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::OneTicket;
  plan.ticket = invoice;
  plan.write = [&](Database&) {
    write();
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan) == WriteOutcome::Stored;
}

}  // namespace line_writes

// Each amount rounded to whole cents on its own, so a fractional quantity
// (a weighed item, 0.005 of a piece) stores what the ticket adds up.
LineAmounts ComputeLine(double unitPrice, double quantity, bool taxed, double taxRatePercent, double unitCost) {
  const LineAmounts exact = line_writes::ExactLine(unitPrice, quantity, taxed, taxRatePercent, unitCost);
  return {WholeCents(exact.salestax), WholeCents(exact.total), WholeCents(exact.cost)};
}

}  // namespace kelvaro
