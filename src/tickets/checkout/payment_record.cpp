// The payment record's SQL: the ticket row's update built from the fields a
// press writes, the refund row, the status rule as a table.
#include "tickets/checkout/payment_record.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

// Stores, reads and removes the money side of a ticket: a sale rewrites the existing ticket row
// and stamps its lines, while a refund is a row of its own in tblrefund. Both take their status
// and amount columns from one table keyed by pay method, through StatusForMethod. The functions
// that write to more than one table commit as their last step, so an early return leaves nothing
// stored.
struct StatusLine {
  const char* method;
  const char* status;
  bool balance, cash, creditc, checks;  // which column carries the total
};

// A row sets at most one flag, so the total lands in at most one amount column. In-House sets none
// and leaves all four at zero.
constexpr StatusLine kStatusRule[] = {
    {"Bill Later", "Pending", true, false, false, false},
    {"In-House", "In-House", false, false, false, false},
    {"Cash", "Paid", false, true, false, false},
    {"Credit Card", "Paid", false, false, true, false},
    {"Check", "Paid", false, false, false, true},
};

// A delivery ticket's status follows payment and billing, not the in-house meal.
bool DeliveryMethod(std::string_view method) { return method != "In-House"; }

// Date parts of a month/day/year text; empty when the text is no date.
std::pair<std::string, std::string> YearAndMonth(const std::string& date) {
  // Starts with one empty part and opens another at each slash, so "3/15/2024" gives three parts,
  // "3/15" two and an empty text one.
  const std::vector<std::string> parts = [&] {
    std::vector<std::string> out(1);
    for (char c : date) {
      if (c == '/') out.emplace_back();
      else out.back() += c;
    }
    return out;
  }();
  if (parts.size() != 3) return {};
  // Going through a number drops leading zeros: "03/15/2024" gives year "2024" and month "3".
  return {std::to_string(static_cast<long long>(Val(parts[2]))), std::to_string(static_cast<long long>(Val(parts[0])))};
}

}  // namespace

std::string CustomerContact::addressText() const {
  std::string out;
  for (const std::string& line : address) {
    // Skipping before the separator is added avoids doubled commas: "12 Oak St", "", "Flat 2", ""
    // becomes "12 Oak St, Flat 2".
    if (line.empty()) continue;
    if (!out.empty()) out += ", ";
    out += line;
  }
  return out;
}

std::optional<CustomerContact> FindCustomerByName(Database& db, std::string_view name) {
  std::optional<CustomerContact> found;
  // Among names equal but for letter case, the lowest rowid wins. The callback runs at most once,
  // and without a match the result stays empty. It reads columns by position, so the SELECT order
  // and the row indexes must change together.
  db.forEachRow(
      "SELECT Customer, Area, phone1, phone2, Address1, Address2, Address3, Address4 FROM tblcustomers"
      " WHERE Customer = ?1 COLLATE NOCASE ORDER BY rowid LIMIT 1",
      {Variant(std::string(name))}, [&](const std::vector<Variant>& row) {
        CustomerContact c;
        c.name = row[0].toTextOrEmpty();
        c.phone = Trim(row[1].toTextOrEmpty()) + "-" + Trim(row[2].toTextOrEmpty()) + "-" +
                  Trim(row[3].toTextOrEmpty());
        for (std::size_t i = 0; i < 4; ++i) c.address[i] = Trim(row[4 + i].toTextOrEmpty());
        found = std::move(c);
      });
  return found;
}

std::optional<PaymentStatus> StatusForMethod(std::string_view payMethod, double total) {
  for (const StatusLine& line : kStatusRule) {
    // The match is exact, letter case included.
    if (payMethod != line.method) continue;
    return PaymentStatus{line.status, line.balance ? total : 0, line.cash ? total : 0, line.creditc ? total : 0,
                         line.checks ? total : 0};
  }
  // Callers treat an unknown method differently: WriteSalePayment leaves the status columns as
  // they are, AddRefund stores a Null status with zero amounts.
  return std::nullopt;
}

double ChargedTax(double subtotal, double tax, double discountAmount) {
  const long long taxCents = decimal::toCents(tax);
  const long long goods = decimal::toCents(subtotal) + taxCents;
  // The discount is held between nothing and the whole ticket. The inner max keeps the upper bound
  // from falling below the lower one, which std::clamp requires.
  const long long discount = std::clamp(decimal::toCents(discountAmount), 0LL, std::max(goods, 0LL));
  // Besides the case with no discount, this keeps zero or negative goods out of the division
  // below.
  if (goods <= 0 || discount == 0) return tax;
  // taxCents * charged / goods, rounded half away from zero.
  const long long charged = goods - discount;
  // Doubling both sides lets integer division round: goods is half the divisor and is added, with
  // the sign of the amount, before truncation. Subtotal .95, tax .05 and discount .50 give 2 * 5 *
  // 50 = 500, then (500 + 100) / 200 = 3 cents for an exact 2.5.
  const long long scaled = 2 * taxCents * charged;
  const long long cents = (scaled + (scaled < 0 ? -goods : goods)) / (2 * goods);
  return static_cast<double>(cents) / 100;
}

std::string StoredSaleType(Database& db, std::int64_t invoice) {
  return TicketFieldText(db, invoice, TicketField::SaleType);
}

bool WriteSalePayment(Database& db, const SalePayment& p) {
  Database::Transaction transaction(db);
  if (!TicketExists(db, p.invoice)) return false;
  // The lines' amounts in cents: a stored amount beyond the money range
  // raises here, so no payment is stored for a total that can't be right.
  CheckLineTotals(db, p.invoice);
  const Variant cost = LinesCost(db, p.invoice);
  const auto [year, month] = YearAndMonth(p.date);
  const PaymentFigures& f = p.figures;
  // Only columns listed here are updated, so an absent optional leaves the row's stored value
  // alone instead of blanking it.
  std::vector<std::pair<const char*, Variant>> fields = {
      {"Date", p.date}, {"Year", year}, {"Month", month}, {"Customer", f.customer}};
  if (p.address) fields.emplace_back("Address", *p.address);
  if (p.phone) fields.emplace_back("Phone", *p.phone);
  fields.insert(fields.end(), {{"PayMethod", f.payMethod},
                               {"Cardtype", f.cardType},
                               {"paynumber", f.payNumber},
                               {"PayExp", f.payExp},
                               {"Subtotal", f.subtotal},
                               {"Discount", f.discount},
                               {"Tax", f.tax},
                               {"Shipping", f.shipping},
                               {"Total", f.total}});
  if (p.time) fields.emplace_back("Time", *p.time);
  if (p.employee) {
    fields.emplace_back("EmpID", p.employee->first);
    fields.emplace_back("Employee", p.employee->second);
  }
  // A Null cost sum is stored as a formatted zero.
  fields.emplace_back("Cost", FormatNumber(cost.isNull() ? 0.0 : CDbl(cost), "##.00"));
  fields.emplace_back("collected", p.collected ? "Yes" : "No");
  if (p.delivered) fields.emplace_back("Delivered", *p.delivered);
  const std::optional<PaymentStatus> status = StatusForMethod(f.payMethod, f.total);
  // An unknown method writes no status whatever the scope. With DeliveryMethods, "Cash" writes the
  // status columns and "In-House" leaves them untouched.
  const bool writeStatus = status && (p.scope == StatusScope::AllMethods ||
                                      (p.scope == StatusScope::DeliveryMethods && DeliveryMethod(f.payMethod)));
  if (writeStatus) {
    fields.insert(fields.end(), {{"Status", status->status},
                                 {"Balance", status->balance},
                                 {"cash", status->cash},
                                 {"creditc", status->creditc},
                                 {"Checks", status->checks}});
  }
  UpdateTicketFields(db, p.invoice, fields);
  SetLinesCustomerAndDate(db, p.invoice, Variant(f.customer), Variant(p.date));
  transaction.commit();
  return true;
}

bool AddRefund(Database& db, const RefundPayment& r) {
  Database::Transaction transaction(db);
  // Counting inside the transaction keeps the check and the insert together.
  if (db.scalar("SELECT count(*) FROM tblrefund WHERE Invoice = ?1", {Variant(r.invoice)}).toInt64() > 0) return false;
  const auto [year, month] = YearAndMonth(r.date);
  const PaymentFigures& f = r.figures;
  // The empty status is only a marker: the insert below turns it into Null.
  const PaymentStatus status = StatusForMethod(f.payMethod, f.total).value_or(PaymentStatus{"", 0, 0, 0, 0});
  // Values bind by position, so a new column needs its name, its mark and its value at the same
  // place in all three lists.
  db.execute(
      "INSERT INTO tblrefund (Invoice, Date, Year, Month, Customer, Phone, PayMethod, Cardtype, paynumber, PayExp,"
      " Subtotal, Discount, Tax, Shipping, Total, Time, EmpID, Employee, SaleType, RFType, collected, Status,"
      " Balance, cash, creditc, Checks) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
      {Variant(r.invoice), Variant(r.date), Variant(year), Variant(month), Variant(f.customer), Variant(r.phone),
       Variant(f.payMethod), Variant(f.cardType), Variant(f.payNumber), Variant(f.payExp), Variant(f.subtotal),
       Variant(f.discount), Variant(f.tax), Variant(f.shipping), Variant(f.total), Variant(r.time),
       Variant(r.empId), Variant(r.employee), Variant(r.saleType), Variant(r.rfType),
       Variant(r.collected ? "Yes" : "No"), status.status[0] ? Variant(status.status) : Variant::null(),
       Variant(status.balance), Variant(status.cash), Variant(status.creditc), Variant(status.checks)});
  if (r.cancelDelivery) SetTicketEmployee(db, r.invoice, Variant(r.empId), Variant(r.employee), "Cancelled");
  transaction.commit();
  return true;
}

void DeleteRefund(Database& db, std::int64_t invoice,
                  const std::optional<std::pair<std::int64_t, std::string>>& deliveryEmployee) {
  Database::Transaction transaction(db);
  // Finding no refund row is not an error here, and the ticket is still given back when an
  // employee is passed.
  db.execute("DELETE FROM tblrefund WHERE Invoice = ?1", {Variant(invoice)});
  if (deliveryEmployee)
    SetTicketEmployee(db, invoice, Variant(deliveryEmployee->first), Variant(deliveryEmployee->second), "No");
  transaction.commit();
}

void ForRefundPayMethod(Database& db, std::int64_t invoice,
                        const std::function<void(const std::vector<Variant>&)>& row) {
  // The callback does not run when the invoice has no refund.
  db.forEachRow("SELECT PayMethod, paynumber, Discount FROM tblrefund WHERE Invoice = ?1", {Variant(invoice)}, row);
}

bool MarkRefundCollected(Database& db, std::int64_t id) {
  // Testing collected within the UPDATE makes check and mark one step: of two calls for the same
  // row, the second changes nothing and gets false. COLLATE BINARY accepts only the exact text
  // 'No'.
  return db.execute("UPDATE tblrefund SET collected = 'Yes' WHERE ID = ?1 AND collected = 'No' COLLATE BINARY",
                    {Variant(id)}) > 0;
}

}  // namespace kelvaro
