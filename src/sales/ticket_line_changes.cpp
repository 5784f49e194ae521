// The ticket-line changes: a size's pricing, a quantity with its priced
// children, the sales screen's rewrite of a line, a part's name, the lines'
// customer and date, the return marks, and a line's stored unit cost.
#include "sales/ticket_lines.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "catalog/item_records.h"
#include "catalog/menu_item_records.h"
#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "sales/size_tags.h"
#include "sales/ticket_line_checks.h"
#include "sales/ticket_records.h"

namespace kelvaro {

using namespace line_writes;

namespace {

// The values a size's pricing writes on the line (item, price, tax, total,
// unit cost, cost, then its ID), for the line's stored quantity and unit
// cost (plate: the menu item, null when it is gone; its size's cost when it
// has one).
Params SizedLineValues(const Variant& quantity, const Variant& storedUnitCost, const QueryRow* plate,
                       std::int64_t lineId, int size, const std::string& item, double price, bool taxed, double rate) {
  const std::string sizeCost = plate ? Trim(plate->field(kSizeCostFields[size]).toTextOrEmpty()) : std::string();
  const double unitCost = sizeCost.empty() ? StoredNumber(storedUnitCost) : Val(sizeCost);
  const LineAmounts a = CheckedLine(price, StoredNumber(quantity), taxed, rate, unitCost);
  return {Variant(item),           Variant(price),                Variant(a.salestax), Variant(a.total),
          Variant(NumberToText(unitCost)), Variant(NumberToText(a.cost)), Variant(lineId)};
}

// The size's price and cost on the line, for its own quantity.
// Given the ticket's state as read, written only while the ticket stands so;
// `moved`: what it moves of the ticket's lines, in cents.
bool PriceSizedLine(Database& db, const QueryRow& line, const QueryRow* plate, std::int64_t lineId, int size,
                    const std::string& item, double price, bool taxed, double rate,
                    const std::optional<TicketState>& asRead, std::int64_t& moved) {
  Params values =
      SizedLineValues(line.field("Quantity"), line.field("UnitCost"), plate, lineId, size, item, price, taxed, rate);
  moved = TotalCents(values[3]) - TotalCents(line.field("Total"));
  const RowWriteReason reason(
      "checks as read in its transaction: the line and the menu item read in the ticket's turn (SizeInTicketsTurn), "
      "the ticket's standing in its statement (LineTicketStands).");
  return db.execute("UPDATE tblsales SET Item = ?1, UnitPrice = ?2, Salestax = ?3, Total = ?4, UnitCost = ?5, Cost = ?6"
                    " WHERE ID = ?7" + LineTicketStands(asRead, values),
                    values) > 0;
}

// The line of the invoice as a size prices it.
std::optional<QueryRow> SizedLine(Database& db, std::int64_t invoice, std::int64_t lineId) {
  return FirstRow(db, "SELECT Item, Quantity, UnitCost, Salestax, Total FROM tblsales WHERE ID = ?1 AND Invoice = ?2",
                  {Variant(lineId), Variant(invoice)});
}

// A size's pricing of a line of the invoice in the ticket's turn, as the
// other line writers take it: the line is read and priced under it. False,
// nothing written, when `price` wrote nothing.
bool SizeInTicketsTurn(Database& db, std::int64_t invoice, const std::function<bool()>& price) {
  Database::Transaction write(db, Database::Transaction::Writes::OneTicket, invoice);
  if (!MovingKeptTotal(db, invoice, price)) return false;
  write.commit();
  return true;
}

// What a size's pricing of a line rests on, read before its transaction on
// a server: the line of the invoice, its item text (retagged), its quantity,
// its unit cost and its unit price (as its window showed it).
constexpr LineColumnSet kSizedLineColumns{LineColumn::Item, LineColumn::Quantity, LineColumn::UnitCost,
                                          LineColumn::UnitPrice, LineColumn::Total};
constexpr const char* kSizedLineOfInvoice = "ID = ? AND Invoice = ?";

// The line and the menu item read before the ticket's turn; the pricing
// goes with the checks that the line and the ticket stand as read (on a
// server with the commit, in one exchange), read again while the line
// changed meanwhile. A try after the first reads the ticket with the line,
// and a ticket refused takes nothing; a line no longer as its window showed
// it takes nothing either (LineChanged). `moved`: what the pricing moved of
// the ticket's lines, in cents.
LineRewrite WriteSizedLine(Database& db, std::int64_t invoice, std::int64_t lineId, std::int64_t plateId, int size,
                           bool taxed, double rate, const std::optional<TicketState>& asRead,
                           const std::optional<ShownLine>& shown, std::int64_t& moved) {
  const Params key{Variant(lineId), Variant(invoice)};
  std::optional<LineRewrite> decided;
  const RowDef<StoredLine>& sizedLine = LineRow(kSizedLineColumns);
  std::vector<LoadedLine> read;
  Params values;
  bool first = true;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::OneTicket;
  plan.ticket = invoice;
  plan.readsAhead = true;
  plan.read = [&](Database&) {
    decided.reset();
    const bool retry = !std::exchange(first, false);
    if (retry) PrefetchTicketState(db, invoice);
    Prefetch(db, sizedLine.selectSql(kSizedLineOfInvoice) + " ORDER BY ID", key);
    const std::optional<QueryRow> plate = MenuItemRow(db, plateId);
    read = sizedLine.load(db, kSizedLineOfInvoice, key, "ID");
    if (read.empty() || !plate || (retry && TicketRefusedLines(db, invoice, asRead))) {
      decided = LineRewrite::Refused;
      return;
    }
    const StoredLine& line = read.front().asRead();
    if (shown && !shown->standsAs(StoredNumber(line.quantity), StoredNumber(line.unitPrice))) {
      decided = LineRewrite::LineChanged;
      return;
    }
    values = SizedLineValues(line.quantity, line.unitCost, &*plate, lineId, size,
                             RetagSize(line.item.toTextOrEmpty(), kSizeTags[size]),
                             StoredNumber(plate->field(kSizePriceFields[size])), taxed, rate);
    moved = TotalCents(values[3]) - TotalCents(line.total);
  };
  plan.write = [&](Database&) {
    if (decided) return WriteOutcome::ChangedElsewhere;  // nothing to price
    Params stands;
    CheckStands(db, sizedLine.rowsStandSql(kSizedLineOfInvoice, key, read, stands), stands);
    CheckLineTicket(db, invoice, asRead);
    MovingKeptTotal(db, invoice, [&] {
      const RowWriteReason reason(
          "checks as read in its transaction: the line as read (kSizedLineColumns) and the ticket's standing.");
      QueueWrite(db,
                 "UPDATE tblsales SET Item = CAST(? AS TEXT), UnitPrice = CAST(? AS REAL), Salestax = CAST(? AS "
                 "REAL), Total = CAST(? AS REAL), UnitCost = CAST(? AS TEXT), Cost = CAST(? AS TEXT) WHERE ID = "
                 "CAST(? AS BIGINT)",
                 values);
      return true;
    });
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (decided) return *decided;
  if (outcome != WriteOutcome::Stored)
    LinesChangedMeanwhile("Press the size again to give it to the line as it now stands.", "SizeItemLine");
  return LineRewrite::Written;
}

}  // namespace

bool SizeItemLine(Database& db, std::int64_t invoice, std::int64_t lineId, std::int64_t plateId, int size, bool taxed,
                  double rate, TicketState& asRead) {
  return SizeShownItemLine(db, invoice, lineId, plateId, size, taxed, rate, asRead, std::nullopt) ==
         LineRewrite::Written;
}

LineRewrite SizeShownItemLine(Database& db, std::int64_t invoice, std::int64_t lineId, std::int64_t plateId, int size,
                              bool taxed, double rate, TicketState& asRead, const std::optional<ShownLine>& shown) {
  if (size < 0 || size > 4) return LineRewrite::Refused;
  std::int64_t moved = 0;
  const LineRewrite written = WriteSizedLine(db, invoice, lineId, plateId, size, taxed, rate, asRead, shown, moved);
  if (written == LineRewrite::Written) asRead.followLines(moved);
  return written;
}

bool CompleteSizedLine(Database& db, std::int64_t invoice, std::int64_t lineId, std::int64_t plateId, int size,
                       const std::string& item, double unitPrice, double rate, TicketState& asRead) {
  if (size < 0 || size > 4) return false;
  std::int64_t moved = 0;
  if (!SizeInTicketsTurn(db, invoice, [&] {
        const auto line = SizedLine(db, invoice, lineId);
        if (!line) return false;
        const auto plate = MenuItemRow(db, plateId);
        return PriceSizedLine(db, *line, plate ? &*plate : nullptr, lineId, size, item, unitPrice,
                              StoredNumber(line->field("Salestax")) != 0, rate, asRead, moved);
      }))
    return false;
  asRead.followLines(moved);
  return true;
}

namespace {

// The quantity's change, under the ticket's turn; LineChanged when the
// line as read no longer stands as its window showed it.
LineRewrite WriteLineQuantity(Database& db, std::int64_t lineId, double quantity, double rate,
                              const std::optional<TicketState>& asRead, const std::optional<ShownLine>& shown,
                              std::int64_t& moved) {
  bool lineChanged = false;
  moved = 0;
  const bool reached = WriteOnLineAsRead(
      db, lineId, asRead, Database::Transaction::Writes::OneTicket, TicketRefusedLines,
      [&](const LineAsRead& line) {
        const PricedRow& own = line.rows.front();
        lineChanged = shown && !shown->standsAs(own.quantity, own.price);
        if (lineChanged || quantity == own.quantity) return false;
        Params values{Variant(quantity), Variant(lineId)};
        return MovingKeptTotal(db, line.invoice, [&] {
          const RowWriteReason reason(
              "checks as read in its transaction: the line as its window showed it (ShownLine), the line and its "
              "children as read (WriteOnLineAsRead), and the ticket's standing.");
          QueueWrite(db, "UPDATE tblsales SET Quantity = ? WHERE ID = ?" + LineTicketStands(std::nullopt, values),
                     values);
          moved = PriceForQuantity(db, line.rows, quantity, rate);
          return true;
        });
      },
      "Change the quantity again to give it to the line as it now stands.", "ChangeLineQuantity");
  if (lineChanged) return LineRewrite::LineChanged;
  return reached ? LineRewrite::Written : LineRewrite::Refused;
}

}  // namespace

bool ChangeLineQuantity(Database& db, std::int64_t lineId, double quantity, double rate,
                        TicketState& asRead) {
  return ChangeShownLineQuantity(db, lineId, quantity, rate, asRead, std::nullopt) == LineRewrite::Written;
}

LineRewrite ChangeShownLineQuantity(Database& db, std::int64_t lineId, double quantity, double rate,
                                    TicketState& asRead, const std::optional<ShownLine>& shown) {
  if (!(quantity > 0) || lineId < 1) return LineRewrite::Refused;
  std::int64_t moved = 0;
  const LineRewrite written = WriteLineQuantity(db, lineId, quantity, rate, asRead, shown, moved);
  if (written == LineRewrite::Written) asRead.followLines(moved);
  return written;
}

bool CompleteSizedLineWithChildren(Database& db, std::int64_t invoice, std::int64_t lineId, std::int64_t plateId,
                                   int size, const std::string& item, double unitPrice,
                                   std::optional<double> quantity, std::span<const SizedLineChild> children,
                                   double rate, TicketState& asRead) {
  if (size < 0 || size > 4) return false;
  std::int64_t moved = 0;
  // The line with its children and the menu item read together, before the
  // ticket's turn; the children's inserts, the line's pricing and quantity
  // go with the check that the line stands as read and the commit.
  PrefetchLineAndChildren(db, lineId);
  const std::optional<QueryRow> plate = MenuItemRow(db, plateId);
  const std::string sizeCost = plate ? Trim(plate->field(kSizeCostFields[size]).toTextOrEmpty()) : std::string();
  bool otherTicket = false;
  const bool reached = WriteOnLineAsRead(
      db, lineId, asRead, Database::Transaction::Writes::OneTicket, TicketRefusedLines,
      [&](const LineAsRead& line) {
        if (line.invoice != invoice) {
          otherTicket = true;
          return false;
        }
        const StoredLine& stored = line.read.front().asRead();
        const bool taxed = StoredNumber(stored.salestax) != 0;
        const double storedQuantity = StoredNumber(stored.quantity);
        const double itemQuantity = quantity.value_or(storedQuantity);
        moved = 0;
        for (const SizedLineChild& child : children) {
          TicketLine childLine = child.line;
          childLine.taxed = taxed;
          // The ticket's standing checked with the line (WriteOnLineAsRead).
          QueueLine(db, invoice, lineId, child.id2.empty() ? std::to_string(lineId) : child.id2, childLine, rate,
                    itemQuantity, std::nullopt);
          moved += LineCents(childLine, rate, itemQuantity);
        }
        const double unitCost = sizeCost.empty() ? StoredNumber(stored.unitCost) : Val(sizeCost);
        const LineAmounts a = CheckedLine(unitPrice, itemQuantity, taxed, rate, unitCost);
        moved += TotalCents(Variant(a.total)) - line.rows.front().totalCents;
        Params values{Variant(item),       Variant(unitPrice),    Variant(itemQuantity),
                      Variant(a.salestax), Variant(a.total),      Variant(NumberToText(unitCost)),
                      Variant(NumberToText(a.cost)), Variant(lineId)};
        return MovingKeptTotal(db, invoice, [&] {
        const RowWriteReason reason(
            "checks as read in its transaction: the line and its children as read (WriteOnLineAsRead), a quantity "
            "not typed kept as it stands, and the ticket's standing.");
        QueueWrite(db,
                   "UPDATE tblsales SET Item = CAST(? AS TEXT), UnitPrice = CAST(? AS REAL), Quantity = CAST(? AS "
                   "REAL), Salestax = CAST(? AS REAL), Total = CAST(? AS REAL), UnitCost = CAST(? AS TEXT), Cost = "
                   "CAST(? AS TEXT) WHERE ID = CAST(? AS BIGINT)",
                   values);
        if (itemQuantity != storedQuantity)
          moved += PriceForQuantity(db, std::vector<PricedRow>(line.rows.begin() + 1, line.rows.end()), itemQuantity,
                                    rate);
        return true;
        });
      },
      "Press OK again to add it to the line as it now stands.", "CompleteSizedLine");
  if (reached && !otherTicket) {
    asRead.followLines(moved);
    return true;
  }
  if (TicketRefusedLines(db, invoice, asRead)) return false;
  throw LineGone();
}

namespace {

// The line's rewrite, the line and its children checked as read; its
// ticket's date taken from the ticket's row by the update itself. In retail
// its stored quantity of its stored item is given back and the new one
// taken, under the shop's lock; elsewhere it changes only its ticket's
// lines, under the ticket's turn. False, nothing written, without the line
// or its ticket, or when the ticket takes no line write.
LineRewrite WriteLineRewrite(Database& db, std::int64_t lineId, const TicketLine& line, double rate, bool retail,
                             const std::optional<TicketState>& asRead, const std::optional<ShownLine>& shown,
                             std::int64_t& moved) {
  using Writes = Database::Transaction::Writes;
  const LineAmounts a = CheckedLine(line.unitPrice, line.quantity, line.taxed, rate, line.unitCost);
  bool lineChanged = false;
  const bool reached = WriteOnLineAsRead(
      db, lineId, asRead, retail ? Writes::Any : Writes::OneTicket, TicketTakesNoLinesNow,
      [&](const LineAsRead& asStored) {
        const PricedRow& own = asStored.rows.front();
        lineChanged = shown && !shown->standsAs(own.quantity, own.price);
        if (lineChanged) return false;
        const StoredLine& stored = asStored.read.front().asRead();
        const StockItemRef storedItem = StockItemOf(stored.stockItem, stored.parentId);
        const StockItemRef item = RewrittenStockItem(line, storedItem);
        if (retail) {
          QueueStockMove(db, StockMove::GiveBack, storedItem, stored.unit.toTextOrEmpty(),
                         StoredNumber(stored.quantity));
          QueueStockMove(db, StockMove::Take, item, line.unit.toTextOrEmpty(), line.quantity);
        }
        Params values{Variant(line.item), line.unit, Variant(line.unitPrice), Variant(line.quantity),
                      Variant(a.salestax), Variant(a.total), Variant(NumberToText(line.unitCost)),
                      Variant(NumberToText(a.cost)),
                      Trim(line.parentId).empty() ? Variant::null() : Variant(line.parentId),
                      item.id ? Variant(*item.id) : Variant::null(), Variant(lineId)};
        return MovingKeptTotal(db, asStored.invoice, [&] {
        const RowWriteReason reason(
            "checks as read in its transaction: the line's quantity and price as the screen read them (ShownLine), "
            "the line and its children as read (WriteOnLineAsRead), and the ticket's standing.");
        QueueWrite(db,
                   "UPDATE tblsales SET Date = (SELECT r.Date FROM tblreceipt r WHERE r.ID = tblsales.Invoice), "
                   "Month = (SELECT r.Month FROM tblreceipt r WHERE r.ID = tblsales.Invoice), Year = (SELECT r.Year "
                   "FROM tblreceipt r WHERE r.ID = tblsales.Invoice), Item = CAST(? AS TEXT), Unit = CAST(? AS "
                   "TEXT), UnitPrice = CAST(? AS REAL), Quantity = CAST(? AS REAL), Salestax = CAST(? AS REAL), "
                   "Total = CAST(? AS REAL), UnitCost = CAST(? AS TEXT), Cost = CAST(? AS TEXT), ParentID = CAST(? "
                   "AS TEXT), StockItem = CAST(? AS BIGINT), UnitSpec = ' ', Customer = ' ' WHERE ID = CAST(? AS "
                   "BIGINT)",
                   values);
        moved = TotalCents(Variant(a.total)) - asStored.rows.front().totalCents;
        if (line.quantity != asStored.rows.front().quantity)
          moved += PriceForQuantity(db, std::vector<PricedRow>(asStored.rows.begin() + 1, asStored.rows.end()),
                                    line.quantity, rate);
        return true;
        });
      },
      "Update the item again to give it to the line as it now stands.", "UpdateTicketLine");
  if (lineChanged) return LineRewrite::LineChanged;
  return reached ? LineRewrite::Written : LineRewrite::Refused;
}

}  // namespace

bool ShownLine::standsAs(double storedQuantity, double storedUnitPrice) const {
  return std::abs(storedQuantity - quantity) <= 1e-9 * std::max(1.0, std::abs(quantity)) &&
         Format(Variant(storedUnitPrice), "####.00") == unitPrice;
}

WriteOutcome UpdateTicketLine(App& app, std::int64_t lineId, const TicketLine& line, double rate, bool retail,
                              TicketState& asRead) {
  return RewriteTicketLine(app, lineId, line, rate, retail, asRead, std::nullopt) == LineRewrite::Written
             ? WriteOutcome::Stored
             : WriteOutcome::ChangedElsewhere;
}

LineRewrite RewriteTicketLine(App& app, std::int64_t lineId, const TicketLine& line, double rate, bool retail,
                              TicketState& asRead, const std::optional<ShownLine>& shown) {
  std::int64_t moved = 0;
  const LineRewrite written = WriteLineRewrite(MainDatabase(app), lineId, line, rate, retail, asRead, shown, moved);
  if (written == LineRewrite::Written) asRead.followLines(moved);
  return written;
}

namespace {

constexpr std::string_view kPartMark = "> ";  // a combination part line's item: the mark, then the part

// A part line's columns as its window read them (its Item, and its Quantity
// when the window read it), for the conditions of its write: the Item
// letter for letter, the Quantity within its rounding (a line without one
// read as 0); its values appended to `params`.
std::string PartStandsAsRead(const std::string& item, std::optional<double> quantity, Params& params) {
  std::string stands = " AND ifnull(Item, '') = CAST(? AS TEXT) COLLATE BINARY";
  params.emplace_back(item);
  if (quantity) {
    stands += " AND abs(ifnull(Quantity, 0) - CAST(? AS REAL)) <= CAST(? AS REAL)";
    params.insert(params.end(), {Variant(*quantity), Variant(1e-9 * std::max(1.0, std::abs(*quantity)))});
  }
  return stands;
}

// Changes one part line of the invoice (`set`, the columns that differ from
// the line as read) in the ticket's turn, as the other line writers take
// it: only while the line is the invoice's and stands as its window read it
// (`item`, `quantity`: PartStandsAsRead), and its ticket stands open and,
// given its state as read, stands so. The checks of the ticket and of the
// line go with the update (on a server with the commit). Nothing to set
// writes nothing. Refused, nothing written, when the ticket did not stand;
// LineChanged when the line did not (changed or gone).
LineRewrite WritePartLine(Database& db, std::int64_t invoice, std::int64_t lineId, const std::vector<ColumnSet>& set,
                          const std::string& item, std::optional<double> quantity, const TicketState& asRead) {
  if (set.empty()) return LineRewrite::Written;
  Params lineValues{Variant(lineId), Variant(invoice)};
  const std::string line = " WHERE ID = CAST(? AS BIGINT) AND Invoice = CAST(? AS BIGINT)" +
                           PartStandsAsRead(item, quantity, lineValues);
  std::string assignments;
  Params values;
  for (const ColumnSet& column : set) {
    assignments += (assignments.empty() ? "" : ", ") + column.assignment;
    values.insert(values.end(), column.values.begin(), column.values.end());
  }
  values.insert(values.end(), lineValues.begin(), lineValues.end());
  const RowWriteReason reason(
      "checks as read in its statement: the part line's Item (and Quantity) as its window read them "
      "(PartStandsAsRead), and the ticket's standing (LineTicketStands).");
  const std::string update = "UPDATE tblsales SET " + assignments + line + LineTicketStands(asRead, values);
  const WriteOutcome written = WriteTicketLines(db, invoice, [&] {
    CheckLineTicket(db, invoice, asRead);
    CheckStands(db, "SELECT 1 FROM tblsales" + line, lineValues);
    QueueWrite(db, update, values);
  });
  if (written == WriteOutcome::Stored) return LineRewrite::Written;
  return TicketRefusedLines(db, invoice, asRead) ? LineRewrite::Refused : LineRewrite::LineChanged;
}

}  // namespace

std::int64_t PartTextLimit() { return FieldLimit("tblsales", "Item") - Len(kPartMark); }

std::string PartLineItem(const std::string& part) { return std::string(kPartMark) + part; }

std::string LinePart(const std::string& item) {
  return item.starts_with(kPartMark) ? item.substr(kPartMark.size()) : item;
}

LineRewrite SetPartLine(App& app, std::int64_t invoice, std::int64_t lineId, const std::string& part, double quantity,
                        const TicketState& asRead, const PartRead& read) {
  std::vector<ColumnSet> set;
  if (const std::string item = PartLineItem(part); item != read.item)
    set.push_back({"Item = CAST(? AS TEXT)", {Variant(item)}});
  if (quantity != read.quantity) set.push_back({"Quantity = CAST(? AS REAL)", {Variant(quantity)}});
  return WritePartLine(MainDatabase(app), invoice, lineId, set, read.item, read.quantity, asRead);
}

LineRewrite RenamePartLine(Database& db, std::int64_t invoice, std::int64_t lineId, const std::string& part,
                           const TicketState& asRead, const std::string& itemRead) {
  std::vector<ColumnSet> set;
  if (const std::string item = PartLineItem(LCase(part)); item != itemRead)
    set.push_back({"Item = CAST(? AS TEXT)", {Variant(item)}});
  return WritePartLine(db, invoice, lineId, set, itemRead, std::nullopt, asRead);
}

void SetLinesCustomerAndDate(Database& db, std::int64_t invoice, const Variant& customer, const Variant& date) {
  const RowWriteReason reason(
      "checks as read in its transaction: the payment's ticket as read, whose customer and date its lines take.");
  QueueWrite(db, "UPDATE tblsales SET Customer = ?, Date = ? WHERE Invoice = ?", {customer, date, Variant(invoice)});
}

void QueueReturnMarks(Database& db, std::int64_t invoice, std::span<const std::int64_t> lines) {
  // Its values typed, so that it is queued also on its first run; the
  // invoice's lines found by their index.
  Params params;
  const std::string marked = LineIdsIn(lines, params);
  params.emplace_back(invoice);
  const RowWriteReason reason(
      "checks as read in its transaction: a refund's returned lines as read (their line rows) and its "
      "ticket, unrefunded; a refund's deletion, its refunds and ticket as read (CheckStandsAsRead).");
  QueueWrite(db,
             "UPDATE tblsales SET \"Return\" = CASE WHEN " + marked +
                 " THEN 'X' ELSE '' END WHERE Invoice = CAST(? AS BIGINT)",
             params);
}

std::optional<double> StoredUnitCost(App& app, std::int64_t lineId) {
  const auto line = FirstRow(MainDatabase(app), "SELECT UnitCost, Cost, Quantity FROM tblsales WHERE ID = ?1",
                             {Variant(lineId)});
  if (!line) return std::nullopt;
  if (!Trim(line->field("UnitCost").toTextOrEmpty()).empty()) return StoredNumber(line->field("UnitCost"));
  const double quantity = StoredNumber(line->field("Quantity"));
  if (quantity == 0) return std::nullopt;
  return StoredNumber(line->field("Cost")) / quantity;
}

}  // namespace kelvaro
