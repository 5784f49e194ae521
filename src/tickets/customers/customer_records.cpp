// The customer table group's SQL and the value rules of the customer windows.
#include "tickets/customers/customer_records.h"

#include <cmath>

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

// Reads and writes the customer table and condenses a customer's tickets into a purchase summary.
// The list queries share readEntries and return only names and IDs, while a single customer is
// loaded, saved and deleted through the one row definition in customerRow. UpdateCustomer and
// DeleteCustomer take the LoadedCustomer that ReadCustomer returned, because the values as read
// decide whether the row may still be written. Adding and updating put their statements into a
// WritePlan, which RunWrite carries out.
std::vector<CustomerEntry> readEntries(Database& db, const std::string& where, const Params& params) {
  std::vector<CustomerEntry> entries;
  db.forEachRow("SELECT Customer, ID FROM tblcustomers" + where, params, [&](const std::vector<Variant>& row) {
    // A Null name becomes "" and a Null ID becomes 0, so neither stops the reading.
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
  // The values are bound by position, so this order must stay that of the column list in
  // AddCustomer's INSERT.
  return {Variant(f.name), Variant(f.area), Variant(f.phone1), Variant(f.phone2), Variant(f.address[0]),
          Variant(f.address[1]), Variant(f.address[2]), Variant(f.address[3]), Variant(f.notes),
          Variant(f.quickName), Variant(f.quickContact), Variant(f.email), Variant(f.credit), fourteenth};
}

}  // namespace

std::vector<CustomerEntry> ReadCustomerList(Database& db) { return readEntries(db, "", {}); }

std::vector<CustomerEntry> ReadCustomersNamed(Database& db, std::string_view text) {
  // Both sides are put in lower case, and the typed text is trimmed before the wildcards go round
  // it: " Smi " searches for "*smi*".
  return readEntries(db, " WHERE lcase(Customer) LIKE ?1", {Variant("*" + LCase(Trim(text)) + "*")});
}

std::vector<CustomerEntry> ReadCustomersByPhone(Database& db, std::string_view number) {
  // Joining with a Null gives Null in SQL, so without ifnull a customer lacking one part could not
  // be found by the others. Area "212", Phone1 "555" and Phone2 "1234" match "2125551234".
  return readEntries(db,
                     " WHERE (ifnull(Area, '') || ifnull(Phone1, '') || ifnull(Phone2, '')) COLLATE BINARY = ?1 ORDER BY ID",
                     {Variant(std::string(number))});
}

std::string PhoneSearchText(std::string_view typed, std::string_view areaCode) {
  std::string number;
  for (char c : typed)
    if (std::string_view("- .()").find(c) == std::string_view::npos) number += c;
  // Counts what is left after the removal, digits or not: "555-1234" becomes "5551234" and, with
  // area code "212", "2125551234". Other lengths are returned without an area code.
  if (number.size() == 7) number = std::string(areaCode) + number;
  return number;
}

bool IsDigits(std::string_view text) {
  // The loop below would accept an empty text, so it is refused here.
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool IsPhonePart(std::string_view text, std::size_t length) { return text.size() == length && IsDigits(text); }

namespace {

// The member is a template argument, so the two functions capture nothing. Reading turns a Null
// into "", which is why QuickContact, whose Null must survive, has its own pair in customerRow.
template <std::string CustomerRecord::*member>
RowColumn<CustomerRecord> textColumn(const char* name) {
  return {name, [](const CustomerRecord& r) { return Variant(r.*member); },
          [](CustomerRecord& r, const Variant& v) { r.*member = v.toTextOrEmpty(); }};
}
template <std::size_t line>
RowColumn<CustomerRecord> addressColumn(const char* name) {
  return {name, [](const CustomerRecord& r) { return Variant(r.address[line]); },
          [](CustomerRecord& r, const Variant& v) { r.address[line] = v.toTextOrEmpty(); }};
}

// The customer's row: every column the windows read and write, its ID first.
const RowDef<CustomerRecord>& customerRow() {
  // Built on the first call and shared by later ones. Loading, saving and removing all use this
  // list, so a field added to CustomerRecord is neither read nor written until it has a column
  // here.
  static const RowDef<CustomerRecord> def(
      "tblcustomers",
      {{"ID", [](const CustomerRecord& r) { return Variant(r.id); },
        [](CustomerRecord& r, const Variant& v) { r.id = CLng(v); }},
       textColumn<&CustomerRecord::customerId>("customerid"), textColumn<&CustomerRecord::name>("Customer"),
       textColumn<&CustomerRecord::date>("Date"), textColumn<&CustomerRecord::area>("Area"),
       textColumn<&CustomerRecord::phone1>("Phone1"), textColumn<&CustomerRecord::phone2>("Phone2"),
       textColumn<&CustomerRecord::quickName>("QuickName"),
       {"QuickContact",
        [](const CustomerRecord& r) { return r.quickContact ? Variant(*r.quickContact) : Variant::null(); },
        [](CustomerRecord& r, const Variant& v) {
          r.quickContact = v.isNull() ? std::nullopt : std::optional<std::string>(v.toTextOrEmpty());
        }},
       textColumn<&CustomerRecord::email>("Email"), textColumn<&CustomerRecord::notes>("Notes"),
       textColumn<&CustomerRecord::credit>("credit"), addressColumn<0>("Address1"), addressColumn<1>("Address2"),
       addressColumn<2>("Address3"), addressColumn<3>("Address4")});
  return def;
}

}  // namespace

std::optional<LoadedCustomer> ReadCustomer(Database& db, std::int64_t id) {
  return customerRow().loadFirst(db, "ID = ?1", {Variant(id)}, "ID");
}

// On a server the insert and its key's update go with the commit, in one
// exchange; the key is the id the insert gave.
std::int64_t AddCustomer(Database& db, const CustomerFields& fields, const std::string& date) {
  // Declared outside the plan's function because the new ID is asked for after RunWrite has
  // returned.
  QueuedInsert insert;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    insert = QueueInsert(
        d,
        "INSERT INTO tblcustomers (Customer, Area, Phone1, Phone2, Address1, Address2, Address3, Address4, Notes, "
        "QuickName, QuickContact, Email, credit, Date) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        fieldParams(fields, Variant(date)));
    const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
    // last_insert_rowid() refers to the connection's latest insert, so no other insert may come
    // between the two statements. A row given ID 42 gets the customerid "42".
    QueueWrite(d, "UPDATE tblcustomers SET customerid = CAST(ID AS TEXT) WHERE ID = (SELECT last_insert_rowid())");
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
  // Zero tells the caller that the insert gave no ID.
  return insert.id().value_or(0);
}

// The row's check, its changed columns and the renames go with the commit,
// in one exchange on a server; the runner tells a row changed or gone.
WriteOutcome UpdateCustomer(Database& db, const LoadedCustomer& shown, const CustomerFields& f, CustomerUpdate what) {
  // The copy carries the values as read along with the edited row, which is what save needs to
  // find the changed columns and to check the stored row.
  LoadedCustomer changed = shown;
  CustomerRecord& r = changed.row;
  r.name = f.name;
  r.area = f.area;
  r.phone1 = f.phone1;
  r.phone2 = f.phone2;
  r.address = f.address;
  r.notes = f.notes;
  // For a delivery update the quick name, quick contact, email and credit keep their loaded
  // values, so they do not count as changed.
  if (what == CustomerUpdate::Directory) {
    r.quickName = f.quickName;
    r.quickContact = f.quickContact;
    r.email = f.email;
    r.credit = f.credit;
  } else {
    // The delivery step keys the row by its ID.
    r.customerId = std::to_string(r.id);
  }
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    // The save comes before the rename: when the row no longer stands as read, the function leaves
    // here and no ticket is touched.
    if (!customerRow().save(d, changed)) return WriteOutcome::ChangedElsewhere;
    // The old name must come from the values as read, since the edited row already holds the new
    // one.
    RenameCustomerEverywhere(d, shown.asRead().name, f.name);
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan);
}

WriteOutcome DeleteCustomer(Database& db, const LoadedCustomer& shown) {
  return customerRow().remove(db, shown) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

std::vector<CustomerTicket> ReadCustomerTickets(Database& db, const std::string& name) {
  std::vector<CustomerTicket> tickets;
  ForEachCustomerTicket(db, name, [&](const std::vector<Variant>& row) {
    // The braces fill the members in declaration order, so the columns of ForEachCustomerTicket
    // and the first seven members of CustomerTicket must keep the same order.
    CustomerTicket t{row[0].toTextOrEmpty(), row[1].toTextOrEmpty(), row[2].toTextOrEmpty(), row[3].toTextOrEmpty(),
                     row[4].toTextOrEmpty(), row[5].toTextOrEmpty(), row[6].toTextOrEmpty()};
    // The text of a Null is "" like that of an empty value, so these flags are the only record of
    // the difference.
    t.nullTotal = row[3].isNull();
    t.nullTax = row[4].isNull();
    t.nullDiscount = row[5].isNull();
    t.id = row[1].isNull() ? 0 : CLng(row[1]);
    tickets.push_back(std::move(t));
  });
  return tickets;
}

// Depends on the order of the tickets: the first one gives the last purchase, and the last one
// gives the "customer since" date when the record's own is blank. Without tickets only that record
// date is filled in.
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
    // Rounding to the cent after each addition keeps small binary errors from building up over a
    // long history.
    sum = std::round((sum + CDbl(Variant(t.total))) * 100) / 100;
    s.totalSpent = FormatNumber(sum, "####.00");
  }
  if (Trim(s.customerSince).empty()) s.customerSince = latestFirst.back().date;
  const double count = static_cast<double>(latestFirst.size());
  s.count = std::to_string(latestFirst.size());
  // Divides by the number of tickets, including those whose total is not a number: totals of
  // "10.00", "n/a" and "5.00" give 15.00 / 3, an average of 5.00. The count cannot be zero, as an
  // empty history has returned above.
  s.average = FormatNumber((s.totalSpent.empty() ? 0 : CDbl(Variant(s.totalSpent))) / count, "##.00");
  s.lastInvoice = latest.invoice;
  s.lastInvoiceId = latest.id;
  return s;
}

}  // namespace kelvaro
