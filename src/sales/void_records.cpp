// The voided tickets: every statement on tblVoid.
#include "sales/void_records.h"

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

// The copied fields in their order.
enum class Copy { Stored, TextField, NumberField };

// One column of the copy, read from the ticket row as `from` and written to tblVoid as `to`. Only
// ID changes its name: it becomes Invoice, the column the lookups below search by.
struct CopiedField {
  const char* from;
  const char* to;
  Copy copy;
};

// Both the column list for reading a ticket and the insert into tblVoid are built from this table,
// so a column added here is read and written without another change. Each `from` must exist in the
// ticket row and each `to` in tblVoid.
constexpr CopiedField kCopied[] = {
    {"ID", "Invoice", Copy::Stored},           {"Date", "Date", Copy::Stored},
    {"Year", "Year", Copy::Stored},            {"Month", "Month", Copy::Stored},
    {"Customer", "Customer", Copy::Stored},    {"PayMethod", "PayMethod", Copy::TextField},
    {"paynumber", "paynumber", Copy::TextField}, {"PayExp", "PayExp", Copy::TextField},
    {"Subtotal", "Subtotal", Copy::NumberField}, {"Discount", "Discount", Copy::NumberField},
    {"Tax", "Tax", Copy::NumberField},         {"Shipping", "Shipping", Copy::NumberField},
    {"Total", "Total", Copy::NumberField},     {"Time", "Time", Copy::TextField},
    {"EmpID", "EmpID", Copy::NumberField},     {"Employee", "Employee", Copy::TextField},
    {"SaleType", "SaleType", Copy::TextField}, {"collected", "collected", Copy::TextField},
    {"Status", "Status", Copy::TextField},     {"Balance", "Balance", Copy::NumberField},
    {"cash", "cash", Copy::NumberField},       {"creditc", "creditc", Copy::NumberField},
    {"Checks", "Checks", Copy::NumberField},
    // The daily ticket number, for the kitchen's VOID ticket.
    {"Ticket", "Ticket", Copy::TextField},
};

}  // namespace

const std::string& VoidCopiedColumns() {
  // The lambda runs once, on the first call; later calls return the same string, so the reference
  // stays valid. The text begins "ID, Date, Year".
  static const std::string columns = [] {
    std::string out;
    for (const CopiedField& f : kCopied) out += std::string(out.empty() ? "" : ", ") + f.from;
    return out;
  }();
  return columns;
}

QueuedInsert AddVoidCopy(Database& db, const QueryRow& ticket) {
  std::string into, marks;
  Params values;
  for (const CopiedField& f : kCopied) {
    const Variant& value = ticket.field(f.from);
    // Leaving the column out of the statement is what lets its default apply; a bound null would
    // be stored as null. A null in a Stored field is not skipped and is passed on as it is.
    if (f.copy == Copy::NumberField && value.isNull()) continue;
    // Names, marks and values grow together, and only after the skip above, so the n-th mark
    // belongs to the n-th name. With a null Discount, Subtotal is followed directly by Tax and all
    // three lists are one entry shorter.
    into += std::string(into.empty() ? "" : ", ") + f.to;
    marks += marks.empty() ? "?" : ", ?";
    values.push_back(f.copy == Copy::TextField ? Variant(value.toTextOrEmpty()) : value);
  }
  return QueueInsert(db, "INSERT INTO tblVoid (" + into + ") VALUES (" + marks + ")", values);
}

namespace {
// The read and the prefetch of the head share this text and bind the same invoice, so they ask the
// same query. When an invoice has several void rows, the one with the lowest rowid is taken.
const std::string& VoidHeadSql() {
  static const std::string sql = WithTicketState(
      "SELECT Customer, PayMethod, Employee, SaleType, Date, Time FROM tblVoid WHERE Invoice = ?1 ORDER BY rowid"
      " LIMIT 1");
  return sql;
}
}  // namespace

std::optional<QueryRow> ReadVoidHead(Database& db, std::int64_t invoice) {
  return FirstRow(db, VoidHeadSql(), {Variant(invoice)});
}

void PrefetchVoidHead(Database& db, std::int64_t invoice) { Prefetch(db, VoidHeadSql(), {Variant(invoice)}); }

namespace {
constexpr const char* kVoidTicketNumber = "SELECT Ticket FROM tblVoid WHERE Invoice = ?1 ORDER BY rowid LIMIT 1";
}  // namespace

std::string VoidTicketNumber(Database& db, std::int64_t invoice) {
  const std::optional<QueryRow> row = FirstRow(db, kVoidTicketNumber, {Variant(invoice)});
  // A missing row and a null Ticket both come out as the empty text.
  return row ? row->field("Ticket").toTextOrEmpty() : std::string();
}

void PrefetchVoidTicketNumber(Database& db, std::int64_t invoice) {
  Prefetch(db, kVoidTicketNumber, {Variant(invoice)});
}

void ForEachVoidedInvoice(Database& db, const std::function<void(const Database::RowView&)>& row) {
  db.forEachRowView("SELECT Invoice FROM tblVoid WHERE Invoice IS NOT NULL", {}, row);
}

// `day` is pasted into the statement as SQL, not bound as a value: "?1" gives "trim(Date) = ?1",
// and the caller then binds the date. The inner ifnull covers a row without a number, but a day
// without voided rows still makes the subquery null, which the surrounding statement has to
// handle.
std::string VoidedDayHighestSql(const std::string& day) {
  return "(SELECT max(val(ifnull(Ticket, ''))) FROM tblVoid WHERE trim(Date) = " + day + ")";
}

const char* VoidListingQuery() {
  return "SELECT \"Date\", Invoice, SaleType, Customer, PayMethod, Discount, Total, Status, NULL FROM tblVoid";
}

}  // namespace kelvaro
