// The purchase invoices: every statement on tblpurchase and tblpurchaseitems.
#include "reports/purchase_records.h"

#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/recordset.h"
#include "platform/data/row_def.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

namespace {

// A stored value of the line's.
template <Variant StoredInvoiceLine::*member>
RowColumn<StoredInvoiceLine> lineColumn(const char* name) {
  return {name, [](const StoredInvoiceLine& l) { return l.*member; },
          [](StoredInvoiceLine& l, const Variant& v) { l.*member = v; }};
}

// The line's row: every column the invoice grid reads and writes, its id
// first.
const RowDef<StoredInvoiceLine>& lineRow() {
  // This one list of columns serves the select, the save and the delete of a line, so a column
  // added here takes part in all three.
  static const RowDef<StoredInvoiceLine> def(
      "tblpurchaseitems", {{"id", [](const StoredInvoiceLine& l) { return Variant(l.id); },
                            [](StoredInvoiceLine& l, const Variant& v) { l.id = v.toInt64(); }},
                           lineColumn<&StoredInvoiceLine::itemId>("ItemID"),
                           lineColumn<&StoredInvoiceLine::item>("Item"),
                           lineColumn<&StoredInvoiceLine::unitSpec>("UnitSpec"),
                           lineColumn<&StoredInvoiceLine::unit>("Unit"),
                           lineColumn<&StoredInvoiceLine::unitCost>("UnitCost"),
                           lineColumn<&StoredInvoiceLine::quantity>("Quantity"),
                           lineColumn<&StoredInvoiceLine::total>("Total")});
  return def;
}

// The line as the grid read it, for its save and its delete to rest on.
RowAsRead<StoredInvoiceLine> loadedLine(const StoredInvoiceLine& read) {
  // Laying the line out as stored values and reading them back gives a row whose as-read state
  // equals what the grid holds. Save and remove can then tell whether the stored line has changed
  // since.
  return lineRow().fromStored(lineRow().values(read));
}

// Only the plain line is kept and the as-read part is dropped; loadedLine rebuilds it when a line
// is to be written or deleted.
std::vector<StoredInvoiceLine> readLines(Database& db, const std::string& where, const Params& params) {
  std::vector<StoredInvoiceLine> lines;
  db.forEachRow(lineRow().selectSql(where), params,
                [&](const std::vector<Variant>& r) { lines.push_back(lineRow().fromStored(r).row); });
  return lines;
}

}  // namespace

// Uses the same statement and value as InvoiceLines; the two must change together for the early
// request to match the later read.
void PrefetchInvoiceLines(Database& db, const std::string& invoice) {
  Prefetch(db, lineRow().selectSql("Invoice = ?"), {Variant(invoice)});
}

std::vector<StoredInvoiceLine> InvoiceLines(Database& db, const std::string& invoice) {
  return readLines(db, "Invoice = ?", {Variant(invoice)});
}

namespace {

// Builds the placeholder list: 3 gives "?, ?, ?" and 0 gives an empty text.
std::string marks(std::size_t n) {
  std::string sql;
  for (std::size_t i = 0; i < n; ++i) sql += i ? ", ?" : "?";
  return sql;
}

Params idValues(const std::vector<std::int64_t>& ids) { return Params(ids.begin(), ids.end()); }

std::string idsIn(std::size_t n) { return "id IN (" + marks(n) + ")"; }

}  // namespace

// The statement sets no order and an id that is not stored yields no line, so match the result to
// `ids` by id, not by position.
std::vector<StoredInvoiceLine> InvoiceLinesByIds(Database& db, const std::vector<std::int64_t>& ids) {
  if (ids.empty()) return {};
  return readLines(db, idsIn(ids.size()), idValues(ids));
}

void PrefetchInvoiceLinesByIds(Database& db, const std::vector<std::int64_t>& ids) {
  if (!ids.empty()) Prefetch(db, lineRow().selectSql(idsIn(ids.size())), idValues(ids));
}

// `ids` chooses the lines to look at and `read` says what they held. The caller binds `params`,
// which is filled along with the text.
std::string InvoiceLinesStandSql(const std::vector<std::int64_t>& ids, const std::vector<StoredInvoiceLine>& read,
                                 Params& params) {
  std::vector<RowAsRead<StoredInvoiceLine>> rows;
  for (const StoredInvoiceLine& l : read) rows.push_back(loadedLine(l));
  return lineRow().rowsStandSql(idsIn(ids.size()), idValues(ids), rows, params);
}

// The caller binds `lines` ids to the marks. A Null text reads as empty.
std::string TrimmedLineTextsSql(bool itemIds, std::size_t lines) {
  return std::string("SELECT trim(coalesce(") + (itemIds ? "ItemID" : "Item") +
         ", '')) AS v FROM tblpurchaseitems WHERE id IN (" + marks(lines) + ")";
}

namespace {

// A line counts as finished once a header in tblpurchase carries its invoice number. The listing
// below, its early request and the check in FileInvoiceLines all share this text.
std::string finishedLinesSql(std::size_t n) {
  return "SELECT i.id, i.Invoice FROM tblpurchaseitems i WHERE i.id IN (" + marks(n) +
         ") AND EXISTS (SELECT 1 FROM tblpurchase h WHERE h.Invoice = i.Invoice) ORDER BY i.id";
}

// With n = 0 any line under the invoice counts; with n = 2 the text gains "AND id NOT IN (?, ?)".
// The invoice's mark comes first and the ids follow, the order invoiceAndIds fills.
std::string otherLinesSql(std::size_t n) {
  return std::string("SELECT 1 FROM tblpurchaseitems WHERE Invoice = ?") + (n ? " AND id NOT IN (" + marks(n) + ")" : "") +
         " LIMIT 1";
}

Params invoiceAndIds(const std::string& invoice, const std::vector<std::int64_t>& ids) {
  Params params{Variant(invoice)};
  params.insert(params.end(), ids.begin(), ids.end());
  return params;
}

}  // namespace

// Gives the id and invoice number of those lines that already have a header, in id order; lines
// without one are left out.
std::vector<std::pair<std::int64_t, std::string>> LinesOfFinishedInvoices(Database& db,
                                                                          const std::vector<std::int64_t>& ids) {
  std::vector<std::pair<std::int64_t, std::string>> lines;
  if (ids.empty()) return lines;
  db.forEachRow(finishedLinesSql(ids.size()), idValues(ids), [&](const std::vector<Variant>& r) {
    lines.emplace_back(r[0].toInt64(), r[1].toTextOrEmpty());
  });
  return lines;
}

void PrefetchLinesOfFinishedInvoices(Database& db, const std::vector<std::int64_t>& ids) {
  if (!ids.empty()) Prefetch(db, finishedLinesSql(ids.size()), idValues(ids));
}

// The query selects a constant, so a Null answer can only mean that no row was found.
bool OtherLinesUnder(Database& db, const std::string& invoice, const std::vector<std::int64_t>& ids) {
  return !db.scalar(otherLinesSql(ids.size()), invoiceAndIds(invoice, ids)).isNull();
}

void PrefetchOtherLinesUnder(Database& db, const std::string& invoice, const std::vector<std::int64_t>& ids) {
  Prefetch(db, otherLinesSql(ids.size()), invoiceAndIds(invoice, ids));
}

// `params` is overwritten, not added to, so anything the caller had put in it is lost. The
// statement yields a row only while no other line stands under the invoice.
std::string NoOtherLinesUnderSql(const std::string& invoice, const std::vector<std::int64_t>& ids, Params& params) {
  params = invoiceAndIds(invoice, ids);
  return "SELECT 1 WHERE NOT EXISTS (" + otherLinesSql(ids.size()) + ")";
}

// A transaction of its own: on a server the insert goes with its commit,
// and the reads asked for ahead after it, in one exchange.
std::int64_t AddInvoiceLine(Database& db, const InvoiceLine& l) {
  // Declared outside the plan because the new id is asked for only after RunWrite has returned.
  QueuedInsert added;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    added = QueueInsert(
        d,
        "INSERT INTO tblpurchaseitems (\"Date\", Invoice, ItemID, Item, UnitSpec, Unit, UnitCost, Quantity, Total) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {Variant(l.date), Variant(l.invoice), Variant(l.itemId), Variant(l.item), Variant(l.unitSpec),
         Variant(l.unit), Variant(l.unitCost), Variant(l.quantity), Variant(l.total)});
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
  try {
    // Only this request for the id is inside the try; a failure of the write itself leaves
    // RunWrite unaltered. A result of 0 means that no id was given.
    return added.id().value_or(0);
  } catch (const RuntimeError& e) {
    // Committed, the insert's answer lost with the link: the line is stored,
    // and its number comes with the grid read again.
    if (e.number() != err::kConnectionFailed) throw;
    // A separate error type tells the caller that the line is already stored. Repeating the insert
    // after it would store the line twice.
    throw StoredAnswerLost(err::kConnectionFailed,
                           "The connection to the database server was lost after the change was stored; what it "
                           "stored is shown once read again.",
                           "DAO.Database");
  }
}

// Starts from the line as read and replaces only its current values, so the save still compares
// against what the grid saw. The id stays that of the line read. A save that finds the line
// changed stores nothing of `l` and is reported as ChangedElsewhere.
WriteOutcome UpdateInvoiceLineAsRead(Database& db, const StoredInvoiceLine& read, const InvoiceLine& l) {
  RowAsRead<StoredInvoiceLine> line = loadedLine(read);
  // These values fill the struct by position, so they must follow the order in which
  // StoredInvoiceLine declares its members.
  line.row = {read.id,           Variant(l.itemId),   Variant(l.item),  Variant(l.unitSpec),
              Variant(l.unit),   Variant(l.unitCost), Variant(l.quantity), Variant(l.total)};
  return lineRow().save(db, line) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

WriteOutcome DeleteInvoiceLineAsRead(Database& db, const StoredInvoiceLine& read) {
  return lineRow().remove(db, loadedLine(read)) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

// Opens no transaction of its own, unlike DeleteInvoiceLines. The check and the updates hold
// together only inside the transaction of the caller.
void FileInvoiceLines(Database& db, const std::vector<std::int64_t>& ids, const std::string& invoice) {
  if (ids.empty()) return;
  Params unfinished = idValues(ids);
  // A single line whose invoice has a header is enough to make this check yield no row. It has to
  // come before the updates: afterwards the lines carry the new number, and the lookup would test
  // that invoice's header instead of the old one.
  CheckStands(db, "SELECT 1 WHERE NOT EXISTS (" + finishedLinesSql(ids.size()) + ")", unfinished);
  const RowWriteReason reason("checks as read in its transaction: the lines filed under no finished header (above).");
  for (std::int64_t id : ids)
    QueueWrite(db, "UPDATE tblpurchaseitems SET Invoice = ? WHERE id = ?", {Variant(invoice), Variant(id)});
}

// On a server the deletes go with the commit.
void DeleteInvoiceLines(Database& db, const std::vector<std::int64_t>& ids) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    const RowWriteReason reason("checks as read in its statement: only a line no finished header files.");
    // The test for a header sits inside each delete, so a line whose invoice has been finished
    // meanwhile stays stored. The outcome is Stored either way and the caller is not told which
    // lines remained. An empty `ids` queues nothing.
    for (std::int64_t id : ids)
      QueueWrite(d,
                 "DELETE FROM tblpurchaseitems WHERE id = ? AND NOT EXISTS (SELECT 1 FROM tblpurchase h WHERE "
                 "h.Invoice = tblpurchaseitems.Invoice)",
                 {Variant(id)});
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
}

namespace {
// Shared by the read and its early request, so that both send the same text.
constexpr const char* kHeaderExists = "SELECT 1 FROM tblpurchase WHERE Invoice = ? LIMIT 1";
}  // namespace

// The opposite of kHeaderExists: it yields a row when no header carries the invoice number, which
// suits a check that must find a row to pass. The caller binds the number.
const char* PurchaseHeaderAbsentSql() { return "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM tblpurchase WHERE Invoice = ?)"; }

bool PurchaseHeaderExists(Database& db, const std::string& invoice) {
  return !db.scalar(kHeaderExists, {Variant(invoice)}).isNull();
}

void PrefetchPurchaseHeaderExists(Database& db, const std::string& invoice) {
  Prefetch(db, kHeaderExists, {Variant(invoice)});
}

namespace {

// A stored value of the header's.
template <Variant StoredHeader::*member>
RowColumn<StoredHeader> headerColumn(const char* name) {
  return {name, [](const StoredHeader& h) { return h.*member; },
          [](StoredHeader& h, const Variant& v) { h.*member = v; }};
}

// The header's row: every column the receiving tab reads and writes, its ID
// first.
const RowDef<StoredHeader>& headerRow() {
  // Month and Year are not part of this row, so a save leaves them as AddPurchaseHeader wrote
  // them. "Date" keeps its quotes because the name goes into the SQL as written here.
  static const RowDef<StoredHeader> def(
      "tblpurchase", {{"ID", [](const StoredHeader& h) { return Variant(h.id); },
                       [](StoredHeader& h, const Variant& v) { h.id = v.toInt64(); }},
                      headerColumn<&StoredHeader::date>("\"Date\""),
                      headerColumn<&StoredHeader::invoice>("Invoice"),
                      headerColumn<&StoredHeader::supplier>("Supplier"),
                      headerColumn<&StoredHeader::discount>("Discount"),
                      headerColumn<&StoredHeader::salesTax>("Salestax"),
                      headerColumn<&StoredHeader::shipping>("Shipping"),
                      headerColumn<&StoredHeader::payType>("PayType"),
                      headerColumn<&StoredHeader::payAmount>("payamount"),
                      headerColumn<&StoredHeader::checkNumber>("Checknumber")});
  return def;
}

}  // namespace

// If several headers carry the same number, the one with the lowest ID is taken. The result is
// empty when there is none, and otherwise keeps the as-read state that the update and the delete
// below compare against.
std::optional<LoadedHeader> FindPurchaseHeader(Database& db, const std::string& invoice) {
  std::optional<LoadedHeader> found;
  db.forEachRow(headerRow().selectSql("Invoice = ? ORDER BY ID LIMIT 1"), {Variant(invoice)},
                [&](const std::vector<Variant>& r) { found = headerRow().fromStored(r); });
  return found;
}

// The listings find an invoice by these two texts, not only by its date. `month` must count from
// 1, since ReadPurchaseRows looks for monthIndex + 1, and both must agree with h.date. The insert
// is queued without a transaction of its own, and the new ID is not returned.
void AddPurchaseHeader(Database& db, const PurchaseHeader& h, int month, int year) {
  QueueInsert(db,
              "INSERT INTO tblpurchase (\"Date\", \"Month\", \"Year\", Invoice, Supplier, Discount, Salestax, "
              "Shipping, PayType, payamount, Checknumber) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {Variant(h.date), Variant(std::to_string(month)), Variant(std::to_string(year)), Variant(h.invoice),
               Variant(h.supplier), Variant(h.discount), Variant(h.salesTax), Variant(h.shipping), Variant(h.payType),
               Variant(h.payAmount), Variant(h.checkNumber)});
}

// Works from three states: `read` is the stored header, `shown` what the form displayed and `now`
// what it holds at saving. Only a field that differs between `shown` and `now` is replaced. A
// supplier stored as Null but displayed as an empty text therefore stays Null if left alone,
// instead of being rewritten as empty.
WriteOutcome UpdatePurchaseHeaderAsRead(Database& db, const LoadedHeader& read, const PurchaseHeader& shown,
                                        const PurchaseHeader& now) {
  // Date and invoice number are missing from this table, so an update cannot move an invoice to
  // another day or detach it from its lines.
  const struct {
    Variant StoredHeader::*member;
    Variant shown, now;
  } fields[] = {{&StoredHeader::supplier, Variant(shown.supplier), Variant(now.supplier)},
                {&StoredHeader::discount, Variant(shown.discount), Variant(now.discount)},
                {&StoredHeader::salesTax, Variant(shown.salesTax), Variant(now.salesTax)},
                {&StoredHeader::shipping, Variant(shown.shipping), Variant(now.shipping)},
                {&StoredHeader::payType, Variant(shown.payType), Variant(now.payType)},
                {&StoredHeader::payAmount, Variant(shown.payAmount), Variant(now.payAmount)},
                {&StoredHeader::checkNumber, Variant(shown.checkNumber), Variant(now.checkNumber)}};
  LoadedHeader changed = read;
  for (const auto& f : fields)
    if (f.shown != f.now) changed.row.*f.member = f.now;
  // `changed` still carries the as-read state of `read`, so the save compares with the header as
  // first loaded, not with the new values.
  return headerRow().save(db, changed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

// Deletes a header and its lines as one plan, each on condition that it still stands as the caller
// read it.
WriteOutcome DeleteFinishedInvoice(Database& db, const LoadedHeader& read, const std::vector<StoredInvoiceLine>& lines) {
  std::vector<RowAsRead<StoredInvoiceLine>> linesRead;
  linesRead.reserve(lines.size());
  for (const StoredInvoiceLine& l : lines) linesRead.push_back(loadedLine(l));
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database&) {
    // The header goes first: if it has changed, the plan ends here and no line is touched.
    if (!headerRow().remove(db, read)) return WriteOutcome::ChangedElsewhere;
    Params params;
    // The lines are chosen by the invoice number as read, the same condition the delete below
    // uses, so the check covers the rows that are about to go. It must run before that delete,
    // while there are still lines to compare.
    const std::string linesStand = lineRow().rowsStandSql("Invoice = ?", {read.asRead().invoice}, linesRead, params);
    CheckStands(db, linesStand, params);
    const RowWriteReason reason(
        "checks as read in its transaction: the invoice's lines, checked above as the grid read them, go with its "
        "header, deleted above as read.");
    QueueWrite(db, "DELETE FROM tblpurchaseitems WHERE Invoice = ?", {read.asRead().invoice});
    return WriteOutcome::Stored;
  };
  // Any outcome other than Stored is reported as ChangedElsewhere, so callers have two cases to
  // handle.
  return RunWrite(db, plan) == WriteOutcome::Stored ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

// `monthYear` holds the month first and then the year, both as text. The stored Year is trimmed
// but the given one is not, so it must come without spaces.
void ForEachMonthPurchaseAmount(Database& db, const Params& monthYear,
                                const std::function<void(const Variant&)>& amount) {
  auto rs = db.openRecordset("SELECT payamount FROM tblpurchase WHERE Month = ? AND trim(Year) = ?", monthYear);
  // Each amount is passed on as stored, Null included, so the callback decides how to read it. It
  // runs while the recordset is still open.
  for (; !rs->eof(); rs->moveNext()) amount(rs->field(0));
}

const char* PurchaseListingQuery() {
  // ReadPurchaseRows appends its condition straight to this text, so it must end without a WHERE
  // or ORDER BY. That routine also reads the columns by position, from the date at 0 to the pay
  // type at 4.
  return "SELECT \"Date\", Invoice, Supplier, payamount, PayType FROM tblpurchase";
}

}  // namespace kelvaro
