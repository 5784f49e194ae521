// The customer table group's SQL and the value rules of the customer windows.
#include "tickets/customers/customer_records.h"

#include <cmath>

#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

// The columns a customer is read by, its ID first: its writes check them.
constexpr const char* kCustomerColumns[] = {"ID",     "customerid", "Customer", "Date",     "Area",     "Phone1",
                                            "Phone2", "QuickName",  "QuickContact", "Email", "Notes", "credit",
                                            "Address1", "Address2", "Address3", "Address4"};

std::vector<CustomerEntry> readEntries(Database& db, const std::string& where, const Params& params) {
  std::vector<CustomerEntry> entries;
  db.forEachRow("SELECT Customer, ID FROM tblcustomers" + where, params, [&](const std::vector<Variant>& row) {
    entries.push_back({row[0].toTextOrEmpty(), row[1].isNull() ? 0 : CLng(row[1])});
  });
  return entries;
}

// A stored number as the purchase summary formats it; a text that is not a
// number stays as it is.
std::string Money(const std::string& text, std::string_view pattern) {
  if (!IsNumeric(Variant(text))) return text;
  return FormatNumber(CDbl(Variant(text)), pattern);
}

// The thirteen fields, then the value a statement adds (the date or the ID).
Params fieldParams(const CustomerFields& f, const Variant& fourteenth) {
  return {Variant(f.name), Variant(f.area), Variant(f.phone1), Variant(f.phone2), Variant(f.address[0]),
          Variant(f.address[1]), Variant(f.address[2]), Variant(f.address[3]), Variant(f.notes),
          Variant(f.quickName), Variant(f.quickContact), Variant(f.email), Variant(f.credit), fourteenth};
}

}  // namespace

std::vector<CustomerEntry> ReadCustomerList(Database& db) { return readEntries(db, "", {}); }

std::vector<CustomerEntry> ReadCustomersNamed(Database& db, std::string_view text) {
  return readEntries(db, " WHERE lcase(Customer) LIKE ?1", {Variant("*" + LCase(Trim(text)) + "*")});
}

std::vector<CustomerEntry> ReadCustomersByPhone(Database& db, std::string_view number) {
  return readEntries(db,
                     " WHERE (ifnull(Area, '') || ifnull(Phone1, '') || ifnull(Phone2, '')) COLLATE BINARY = ?1 ORDER BY ID",
                     {Variant(std::string(number))});
}

std::string PhoneSearchText(std::string_view typed, std::string_view areaCode) {
  std::string number;
  for (char c : typed)
    if (std::string_view("- .()").find(c) == std::string_view::npos) number += c;
  if (number.size() == 7) number = std::string(areaCode) + number;
  return number;
}

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool IsPhonePart(std::string_view text, std::size_t length) { return text.size() == length && IsDigits(text); }

std::optional<CustomerRecord> ReadCustomer(Database& db, std::int64_t id) {
  std::optional<CustomerRecord> found;
  std::string columns;
  for (const char* column : kCustomerColumns) columns += (columns.empty() ? "" : ", ") + std::string(column);
  db.forEachRow("SELECT " + columns + " FROM tblcustomers WHERE ID = ?1", {Variant(id)},
                [&](const std::vector<Variant>& row) {
                  CustomerRecord r;
                  r.id = CLng(row[0]);
                  std::string* texts[] = {&r.customerId, &r.name,      &r.date,  &r.area,  &r.phone1, &r.phone2,
                                          &r.quickName,  nullptr,      &r.email, &r.notes, &r.credit};
                  for (std::size_t i = 0; i < std::size(texts); ++i)
                    if (texts[i]) *texts[i] = row[i + 1].toTextOrEmpty();
                  if (!row[8].isNull()) r.quickContact = row[8].toTextOrEmpty();
                  for (std::size_t i = 0; i < 4; ++i) r.address[i] = row[12 + i].toTextOrEmpty();
                  r.read = row;
                  found = std::move(r);
                });
  return found;
}

// On a server the insert and its key's update go with the commit, in one
// exchange; the key is the id the insert gave.
std::int64_t AddCustomer(Database& db, const CustomerFields& fields, const std::string& date) {
  Database::Transaction t(db);
  QueuedInsert insert = QueueInsert(
      db,
      "INSERT INTO tblcustomers (Customer, Area, Phone1, Phone2, Address1, Address2, Address3, Address4, Notes, "
      "QuickName, QuickContact, Email, credit, Date) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      fieldParams(fields, Variant(date)));
  const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
  QueueWrite(db, "UPDATE tblcustomers SET customerid = CAST(ID AS TEXT) WHERE ID = (SELECT last_insert_rowid())");
  t.commit();
  return insert.id().value_or(0);
}

// On a server the check of the row as read goes under the lock with the
// writes and the commit, in one exchange.
bool UpdateCustomer(Database& db, const std::vector<Variant>& read, const CustomerFields& f, CustomerUpdate what) {
  std::vector<ColumnSet> set;
  const auto differs = [&](std::size_t column, const std::string& value) {
    SetWhereDiffers(set, kCustomerColumns[column], read[column], Variant(value));
  };
  differs(2, f.name);
  differs(4, f.area);
  differs(5, f.phone1);
  differs(6, f.phone2);
  for (std::size_t i = 0; i < 4; ++i) differs(12 + i, f.address[i]);
  differs(10, f.notes);
  if (what == CustomerUpdate::Directory) {
    differs(7, f.quickName);
    differs(8, f.quickContact);
    differs(9, f.email);
    differs(11, f.credit);
  } else {
    // The delivery step keys the row by its ID.
    differs(1, std::to_string(read[0].toInt64()));
  }
  try {
    Database::Transaction t(db);
    if (!UpdateRowAsRead(db, "tblcustomers", kCustomerColumns, read, set)) return false;
    const std::string oldName = read[2].toTextOrEmpty();
    if (!Trim(oldName).empty() && oldName != f.name) {
      RenameTicketCustomer(db, oldName, f.name);
      RenameLineCustomer(db, oldName, f.name);
    }
    return CommitUnlessChangedMeanwhile(t);
  } catch (const RuntimeError& e) {
    if (e.number() != err::kChangedMeanwhile) throw;
    return false;
  }
}

bool DeleteCustomer(Database& db, const std::vector<Variant>& read) {
  return DeleteRowAsRead(db, "tblcustomers", kCustomerColumns, read);
}

std::vector<CustomerTicket> ReadCustomerTickets(Database& db, const std::string& name) {
  std::vector<CustomerTicket> tickets;
  ForEachCustomerTicket(db, name, [&](const std::vector<Variant>& row) {
    CustomerTicket t{row[0].toTextOrEmpty(), row[1].toTextOrEmpty(), row[2].toTextOrEmpty(), row[3].toTextOrEmpty(),
                     row[4].toTextOrEmpty(), row[5].toTextOrEmpty(), row[6].toTextOrEmpty()};
    t.nullTotal = row[3].isNull();
    t.nullTax = row[4].isNull();
    t.nullDiscount = row[5].isNull();
    t.id = row[1].isNull() ? 0 : CLng(row[1]);
    tickets.push_back(std::move(t));
  });
  return tickets;
}

PurchaseSummary SummarisePurchases(const std::vector<CustomerTicket>& latestFirst, const std::string& recordDate) {
  PurchaseSummary s;
  s.customerSince = recordDate;
  if (latestFirst.empty()) return s;
  const CustomerTicket& latest = latestFirst.front();
  s.lastPurchase = latest.date;
  s.lastAmount = Money(latest.total, "##.00");
  double sum = 0;
  for (const CustomerTicket& t : latestFirst) {
    if (!IsNumeric(Variant(t.total))) continue;
    sum = std::round((sum + CDbl(Variant(t.total))) * 100) / 100;
    s.totalSpent = FormatNumber(sum, "####.00");
  }
  if (Trim(s.customerSince).empty()) s.customerSince = latestFirst.back().date;
  const double count = static_cast<double>(latestFirst.size());
  s.count = std::to_string(latestFirst.size());
  s.average = FormatNumber((s.totalSpent.empty() ? 0 : CDbl(Variant(s.totalSpent))) / count, "##.00");
  s.lastInvoice = latest.invoice;
  s.lastInvoiceId = latest.id;
  return s;
}

}  // namespace kelvaro
