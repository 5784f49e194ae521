// The customer table group's SQL and the value rules of the customer windows.
#include "tickets/customers/customer_records.h"

#include <cmath>

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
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
  QueueWrite(db, "UPDATE tblcustomers SET customerid = CAST(ID AS TEXT) WHERE ID = (SELECT last_insert_rowid())");
  t.commit();
  return insert.id().value_or(0);
}

namespace {

// The customer's rewrite and the rename of its tickets and their lines (when
// it had a name), each value meeting its field, so that on a server they go
// with the commit also on their first run; the row's update runs at once
// when `counted`, its count of rows returned.
std::optional<std::int64_t> WriteCustomer(Database& db, std::int64_t id, const CustomerFields& fields,
                                          CustomerUpdate what, const std::string& oldName, bool counted) {
  Params params = fieldParams(fields, Variant(id));
  std::string sets = ", QuickName = ?, QuickContact = ?, Email = ?, credit = ?";
  if (what != CustomerUpdate::Directory) {
    params.erase(params.begin() + 9, params.begin() + 13);
    params.emplace_back(id);
    sets = ", customerid = CAST(? AS TEXT)";
  }
  const std::string sql =
      "UPDATE tblcustomers SET Customer = ?, Area = ?, Phone1 = ?, Phone2 = ?, Address1 = ?, Address2 = ?, "
      "Address3 = ?, Address4 = ?, Notes = ?" + sets + " WHERE ID = ?";
  std::optional<std::int64_t> changed;
  if (counted) changed = db.execute(sql, params);
  else QueueWrite(db, sql, params);
  if (changed.value_or(1) > 0 && !Trim(oldName).empty()) {
    RenameTicketCustomer(db, oldName, fields.name);
    RenameLineCustomer(db, oldName, fields.name);
  }
  return changed;
}

constexpr const char* kStoredCustomer = "SELECT Customer FROM tblcustomers WHERE ID = ?";

}  // namespace

// On a server the stored name is read before the transaction and checked
// under the lock with the writes and the commit, in one exchange; read again
// while it changed meanwhile.
bool UpdateCustomer(Database& db, std::int64_t id, const CustomerFields& fields, CustomerUpdate what) {
  if (db.onServer() && !db.inTransaction()) {
    bool changed = false, queued = true;
    WriteWhileUnchanged([&] {
      std::optional<QueryRow> stored;
      ReadBeforeTransaction(db, [&] { stored = FirstRow(db, kStoredCustomer, {Variant(id)}); });
      changed = false;
      if (!stored) return;
      const Variant& name = stored->field("Customer");
      Database::Transaction t(db);
      queued = QueueCheck(db, "SELECT 1 FROM tblcustomers WHERE ID = ? AND Customer IS ?", {Variant(id), name});
      if (!queued) return;
      WriteCustomer(db, id, fields, what, name.toTextOrEmpty(), false);
      t.commit();
      changed = true;
    });
    if (queued) return changed;
  }
  Database::Transaction t(db);
  const Variant stored = db.scalar(kStoredCustomer, {Variant(id)});
  const std::int64_t changed = WriteCustomer(db, id, fields, what, stored.toTextOrEmpty(), true).value_or(0);
  t.commit();
  return changed > 0;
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
