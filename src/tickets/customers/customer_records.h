// The SQL of the customer directory (tblcustomers) and of the tickets found
// by a customer's name (tblreceipt, tblsales), with the value rules the
// customer windows share: the phone search rule, the phone-part check and the
// purchase summary. Keys and typed values are always bound; every multi-step
// write is one transaction.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/value/variant.h"

namespace kelvaro {

class Database;

struct CustomerEntry {
  std::string name;  // "" where the row has none
  std::int64_t id = 0;
};

// Every customer, in table order (the directory's list sorts).
std::vector<CustomerEntry> ReadCustomerList(Database& db);
// The customers whose name contains the text, in any letter case; the
// original LIKE wildcards in the text keep their meaning.
std::vector<CustomerEntry> ReadCustomersNamed(Database& db, std::string_view text);
// The customers whose Area, Phone1 and Phone2 joined are exactly the number
// (letter case counting, nothing trimmed), by ID.
std::vector<CustomerEntry> ReadCustomersByPhone(Database& db, std::string_view number);

// The phone search rule: "-", " ", ".", "(" and ")" removed; a result of
// exactly seven characters gets the area code in front.
std::string PhoneSearchText(std::string_view typed, std::string_view areaCode);

// A phone part is accepted when it is exactly `length` digits.
bool IsPhonePart(std::string_view text, std::size_t length);
bool IsDigits(std::string_view text);  // at least one character, every one a digit

// A customer's row, its ID the key; a Null text read as empty but
// QuickContact's.
struct CustomerRecord {
  std::int64_t id = 0;
  std::string customerId, name, date, area, phone1, phone2, quickName, email, notes, credit;
  std::optional<std::string> quickContact;  // null kept apart from empty: the report tells them apart
  std::array<std::string, 4> address;
};
// A customer as a window loaded it (RowAsRead), which its writes rest on.
using LoadedCustomer = RowAsRead<CustomerRecord>;

// The row of that ID; nothing when it is gone.
std::optional<LoadedCustomer> ReadCustomer(Database& db, std::int64_t id);

// The fields a save writes, in the order they are written.
struct CustomerFields {
  std::string name, area, phone1, phone2, quickName, quickContact, email, notes, credit;
  std::array<std::string, 4> address;
};

// Adds a customer dated `date`; customerid takes the new row's ID. Returns the ID.
std::int64_t AddCustomer(Database& db, const CustomerFields& fields, const std::string& date);

// Which fields an update writes: the directory writes the whole record, the
// delivery step only the name, phone, address and notes.
enum class CustomerUpdate { Directory, Delivery };

// Rewrites the customer `shown` with the fields that differ from it as read
// (those of `what`) and carries a changed name onto the tickets
// and ticket lines sold under the name as read (letter case not counting),
// in one transaction, only while the row stands as read; a blank name as
// read renames nothing. ChangedElsewhere when the row changed or went
// meanwhile (nothing written).
WriteOutcome UpdateCustomer(Database& db, const LoadedCustomer& shown, const CustomerFields& fields, CustomerUpdate what);

// Deletes the customer `shown`, only while it stands as read;
// ChangedElsewhere, nothing deleted, when it changed or went meanwhile.
WriteOutcome DeleteCustomer(Database& db, const LoadedCustomer& shown);

// A ticket as the purchase history lists it: the stored values as text, and
// its invoice as a number.
struct CustomerTicket {
  std::string date, invoice, payMethod, total, tax, discount, status;
  bool nullTotal = false, nullTax = false, nullDiscount = false;
  std::int64_t id = 0;
};

// Every ticket sold under the name, whatever its status, latest invoice first.
std::vector<CustomerTicket> ReadCustomerTickets(Database& db, const std::string& name);

// One ticket row of the printed customer report, numbered from 1: fixed
// columns filled with blanks, amounts after the currency symbol; where wider
// figures would pass the `columns` the page holds, the pay method gives up
// the columns.
std::string CustomerReportRow(std::size_t number, const CustomerTicket& ticket, const std::string& symbol,
                              std::size_t columns = std::string::npos);

// The purchase summary of a customer, as the labels show it ("" where a
// figure has no value), and the latest invoice as a number (0 for none).
struct PurchaseSummary {
  std::string customerSince, lastPurchase, lastAmount, count, totalSpent, average, lastInvoice;
  std::int64_t lastInvoiceId = 0;
};

// From the tickets latest first and the record's own date ("customer since",
// else the date of the first purchase). Totals that are not numbers count as
// a purchase but add nothing.
PurchaseSummary SummarisePurchases(const std::vector<CustomerTicket>& latestFirst, const std::string& recordDate);

}  // namespace kelvaro
