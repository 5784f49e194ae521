// The reads of ticket lines: a ticket's lines in the orders its windows list
// them, a line's tree, price, tax, unit and cost, and the lines of a period.
#include <string>

#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/sale_lines_grid.h"
#include "sales/ticket_lines.h"

namespace kelvaro {

namespace {
// One text for the read and its prefetch, so the two name the same statement.
constexpr const char* kStoredLineUnit = "SELECT Unit FROM tblsales WHERE ID = ?1";
}  // namespace

// A line that is gone and a line without a unit both give an empty text; a caller can't tell them
// apart here.
std::string StoredLineUnit(App& app, std::int64_t lineId) {
  const auto line = FirstRow(MainDatabase(app), kStoredLineUnit, {Variant(lineId)});
  return line ? line->field("Unit").toTextOrEmpty() : std::string();
}

void PrefetchStoredLineUnit(Database& db, std::int64_t lineId) { Prefetch(db, kStoredLineUnit, {Variant(lineId)}); }

namespace {

std::string SaleLinesQueryText(LineOrder order) {
  return std::string("SELECT ") + kSaleLineFields + " FROM tblsales WHERE Invoice = ?1" +
         (order == LineOrder::ById2     ? " ORDER BY CAST(ID2 AS REAL), ID"
          : order == LineOrder::Kitchen ? " ORDER BY CAST(ID2 AS REAL) ASC, ID ASC"
                                        : " ORDER BY ID");
}

// Rows reach the callback as values by position, so a change to this field order must be made in
// the callbacks too.
constexpr const char* kOrderPadLines =
    "SELECT Quantity, Item, Total, Salestax, ID2, ID, Parent, Submenu, UnitPrice, SaleType, Edited FROM tblsales"
    " WHERE Invoice = ?1 ORDER BY CAST(ID2 AS REAL), ID";

}  // namespace

void ForEachSaleLine(Database& db, std::int64_t invoice, LineOrder order, const LineRowFn& row) {
  db.forEachRow(SaleLinesQueryText(order), {Variant(invoice)}, row);
}

namespace {
// "Return" comes last, so the shared fields keep the positions they have in SaleLinesQueryText.
const std::string& SaleLinesWithReturnSql() {
  static const std::string sql =
      std::string("SELECT ") + kSaleLineFields + ", \"Return\" FROM tblsales WHERE Invoice = ?1 ORDER BY ID";
  return sql;
}
}  // namespace

void ForEachSaleLineWithReturn(Database& db, std::int64_t invoice, const LineRowFn& row) {
  db.forEachRow(SaleLinesWithReturnSql(), {Variant(invoice)}, row);
}

void PrefetchSaleLinesWithReturn(Database& db, std::int64_t invoice) {
  Prefetch(db, SaleLinesWithReturnSql(), {Variant(invoice)});
}

namespace {
// "Return" comes first here, which moves each shared field one position along.
const std::string& ReturnViewLinesSql() {
  static const std::string sql = std::string("SELECT \"Return\", ") + kSaleLineFields +
                                 " FROM tblsales WHERE Invoice = ?1 ORDER BY CAST(ID2 AS REAL), ID";
  return sql;
}
}  // namespace

void ForEachReturnViewLine(Database& db, std::int64_t invoice, const LineRowFn& row) {
  db.forEachRow(ReturnViewLinesSql(), {Variant(invoice)}, row);
}

void PrefetchReturnViewLines(Database& db, std::int64_t invoice) {
  Prefetch(db, ReturnViewLinesSql(), {Variant(invoice)});
}

// The order is part of the statement's text: pass the one that ForEachSaleLine will be given.
void PrefetchSaleLines(Database& db, std::int64_t invoice, LineOrder order) {
  Prefetch(db, SaleLinesQueryText(order), {Variant(invoice)});
}

void PrefetchOrderPadLines(Database& db, std::int64_t invoice) { Prefetch(db, kOrderPadLines, {Variant(invoice)}); }

void ForEachOrderPadLine(Database& db, std::int64_t invoice, const LineRowFn& row) {
  db.forEachRow(kOrderPadLines, {Variant(invoice)}, row);
}

// No order is asked for, so callers can't rely on one.
void ForEachViewLine(Database& db, std::int64_t invoice, const LineRowFn& row) {
  db.forEachRow("SELECT Item, Quantity, Total, Salestax, ID2 FROM tblsales WHERE Invoice = ?", {Variant(invoice)}, row);
}

// Only the lines directly below, not their own children. Item lines store Parent 0, so 0 here
// would list those of all tickets.
void ForEachChildLine(Database& db, std::int64_t parentLine, const LineRowFn& row) {
  db.forEachRow("SELECT Item, ID, Submenu, Parent, ParentID, ComboID FROM tblsales WHERE Parent = ?1 ORDER BY ID",
                {Variant(parentLine)}, row);
}

// The condition is joined straight onto the table name: it is empty or brings its own leading
// space and WHERE, with its values in params.
void ForEachLineInPeriod(Database& db, const std::string& condition, const Params& params, const LineRowViewFn& row) {
  db.forEachRowView("SELECT Item, Quantity, Cost, Total, Salestax, Invoice, \"Return\" FROM tblsales" + condition + " ORDER BY ID",
                    params, row);
}

// Looks on any ticket. RemoveTicketLine uses it to tell a changed line from one already gone.
bool LineExists(Database& db, std::int64_t lineId) {
  return FirstRow(db, "SELECT ID FROM tblsales WHERE ID = ?1", {Variant(lineId)}).has_value();
}

// No value means no such line; an empty text means a line without an item.
std::optional<std::string> StoredLineItem(Database& db, std::int64_t lineId) {
  const std::optional<QueryRow> line = FirstRow(db, "SELECT Item FROM tblsales WHERE ID = ?1", {Variant(lineId)});
  if (!line) return std::nullopt;
  return line->field("Item").toTextOrEmpty();
}

// UnitPrice is for one unit, but Salestax is an amount for the priced quantity: 10.00 at 8% for 3
// stores 2.40.
std::optional<QueryRow> ReadLinePrice(Database& db, std::int64_t lineId) {
  return FirstRow(db, "SELECT UnitPrice, Salestax FROM tblsales WHERE ID = ?1", {Variant(lineId)});
}

bool TicketHasLines(Database& db, std::int64_t invoice) {
  return db.scalar("SELECT count(*) FROM tblsales WHERE Invoice = ?1", {Variant(invoice)}).toInt64() > 0;
}

}  // namespace kelvaro
