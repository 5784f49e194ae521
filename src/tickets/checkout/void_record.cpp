// VoidPendingTicket: one read, one insert, one delete, one transaction.
#include "tickets/checkout/void_record.h"

#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/value/text.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

// The copied fields in their order. Stored ones pass with their own type;
// the others as text, a null becoming the empty text in a text column and
// the column's default in a number column.
enum class Copy { Stored, TextField, NumberField };

struct CopiedField {
  const char* from;
  const char* to;
  Copy copy;
};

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
};

bool Settled(const std::string& status) {
  const std::string s = LCase(Trim(status));
  return s == "paid" || s == "in-house";
}

}  // namespace

VoidOutcome VoidPendingTicket(Database& db, std::int64_t invoice) {
  Database::Transaction transaction(db);
  std::string columns;
  for (const CopiedField& f : kCopied) columns += std::string(columns.empty() ? "" : ", ") + f.from;
  const std::optional<QueryRow> ticket = ReadTicketColumns(db, invoice, columns);
  if (!ticket) return {};
  const std::string status = ticket->field("Status").toTextOrEmpty();
  if (Settled(status)) return {VoidOutcome::Kind::Settled, status, 0};
  std::string into, marks;
  Params values;
  for (const CopiedField& f : kCopied) {
    const Variant& value = ticket->field(f.from);
    if (f.copy == Copy::NumberField && value.isNull()) continue;
    into += std::string(into.empty() ? "" : ", ") + f.to;
    marks += marks.empty() ? "?" : ", ?";
    values.push_back(f.copy == Copy::TextField ? Variant(value.toTextOrEmpty()) : value);
  }
  db.execute("INSERT INTO tblVoid (" + into + ") VALUES (" + marks + ")", values);
  const std::int64_t voidId = db.lastInsertId();
  DeleteTicketRow(db, invoice);
  transaction.commit();
  return {VoidOutcome::Kind::Voided, status, voidId};
}

}  // namespace kelvaro
