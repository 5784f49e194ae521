// The payment record: the ticket row's update built from the fields a press
// writes.
#include "tickets/checkout/payment_records.h"

#include <array>
#include <span>
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "core/field_limits.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "tickets/checkout/checkout_figures.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

// A delivery ticket's status follows payment and billing, not the in-house meal.
bool DeliveryMethod(std::string_view method) { return method != "In-House"; }

}  // namespace

std::string CustomerContact::addressText() const {
  std::string out;
  for (const std::string& line : address) {
    if (line.empty()) continue;
    if (!out.empty()) out += ", ";
    out += line;
  }
  // Four full lines join to more than the ticket's one field takes; the
  // customer's row keeps them whole.
  return WithSuffixWithin(out, "", FieldLimit("tblreceipt", "Address"));
}

namespace {

// A customer's contact as stored: the columns of its row a payment and a
// receipt take.
struct ContactRow {
  Variant name, area, phone1, phone2;
  std::array<Variant, 4> address;  // Address1 to Address4
};

CustomerContact ContactOf(const ContactRow& row) {
  CustomerContact c;
  c.name = row.name.toTextOrEmpty();
  c.phone = Trim(row.area.toTextOrEmpty()) + "-" + Trim(row.phone1.toTextOrEmpty()) + "-" +
            Trim(row.phone2.toTextOrEmpty());
  for (std::size_t i = 0; i < row.address.size(); ++i) c.address[i] = Trim(row.address[i].toTextOrEmpty());
  return c;
}

// The contact's columns, each with its member, for a row type that holds a
// contact where `of` finds it (`of` takes the row, const or not).
template <class T, class Of>
void AddContactColumns(std::vector<RowColumn<T>>& columns, Of of) {
  constexpr std::pair<const char*, Variant ContactRow::*> kFields[] = {
      {"Customer", &ContactRow::name}, {"Area", &ContactRow::area}, {"Phone1", &ContactRow::phone1},
      {"Phone2", &ContactRow::phone2}};
  for (const auto& [name, member] : kFields)
    columns.push_back({name, [of, member](const T& r) { return of(r).*member; },
                       [of, member](T& r, const Variant& v) { of(r).*member = v; }});
  for (std::size_t line = 0; line < std::tuple_size_v<decltype(ContactRow::address)>; ++line)
    columns.push_back({"Address" + std::to_string(line + 1), [of, line](const T& r) { return of(r).address[line]; },
                       [of, line](T& r, const Variant& v) { of(r).address[line] = v; }});
}

// A customer's row read for its contact, its ID the key.
struct CustomerContactRow {
  std::int64_t id = 0;
  ContactRow contact;
};
const RowDef<CustomerContactRow>& customerContactRow() {
  static const RowDef<CustomerContactRow> def = [] {
    std::vector<RowColumn<CustomerContactRow>> columns = {
        {"ID", [](const CustomerContactRow& r) { return Variant(r.id); },
         [](CustomerContactRow& r, const Variant& v) { r.id = v.toInt64(); }}};
    AddContactColumns(columns, [](auto& r) -> auto& { return r.contact; });
    RowDef<CustomerContactRow> row("tblcustomers", std::move(columns));
    row.membersAsStored();
    return row;
  }();
  return def;
}

// The first customer of the name `mark` gives (any letter case).
std::string CustomerByNameSql(const std::string& mark) {
  return customerContactRow().firstSql("Customer = " + mark + " COLLATE NOCASE", "ID");
}

// What the payment reads, in one statement: the ticket row's stored sale
// type, its lines' amounts summed in cents (a stored amount beyond the money
// range raises, so no payment is stored for a total that can't be right),
// the sum of their Cost (Null without lines) and their count, the contact of
// the customer of that name, and the ticket's state and its lines' tax in
// cents; the ticket's number its key. No row when the ticket has none.
struct FactsRow {
  Variant invoice, saleType, linesCents, linesCost, lines, linesTax;
  ContactRow customer;         // all Null without one
  std::vector<Variant> state;  // in the order of TicketStateNames
};

// The read as a table of its one row (f), for its row definition's
// statements, which pick that row by kFactsOfTicket: the invoice ?1, the
// customer's name ?2.
const std::string& TicketFactsSql() {
  static const std::string sql =
      "(SELECT r.ID AS Invoice, r.SaleType AS SaleType, (SELECT sum(cents(Total)) FROM tblsales WHERE Invoice = ?1 "
      "AND typeof(Total) IN ('integer', 'real')) AS LinesCents, (SELECT sum(val(ifnull(Cost, 0))) FROM tblsales WHERE "
      "Invoice = ?1) AS LinesCost, (SELECT count(*) FROM tblsales WHERE Invoice = ?1) AS Lines, " +
      customerContactRow().columnList(1, "c.") +
      ", (SELECT sum(cents(Salestax)) FROM tblsales WHERE Invoice = ?1 AND typeof(Salestax) IN ('integer', 'real')) "
      "AS LinesTax, " +
      TicketStateColumns("r") + " FROM tblreceipt r LEFT JOIN (" + CustomerByNameSql("?2") + ") c ON 1 = 1 " +
      "WHERE r.ID = ?1) f";
  return sql;
}

template <Variant FactsRow::*member>
RowColumn<FactsRow> factColumn(const char* name) {
  return {name, [](const FactsRow& f) { return f.*member; }, [](FactsRow& f, const Variant& v) { f.*member = v; }};
}

// The read as a row: the payment checks under its lock that it still gives
// that row, every value as read.
const RowDef<FactsRow>& factsRow() {
  static const RowDef<FactsRow> def = [] {
    std::vector<RowColumn<FactsRow>> columns = {
        factColumn<&FactsRow::invoice>("Invoice"), factColumn<&FactsRow::saleType>("SaleType"),
        factColumn<&FactsRow::linesCents>("LinesCents"), factColumn<&FactsRow::linesCost>("LinesCost"),
        factColumn<&FactsRow::lines>("Lines"), factColumn<&FactsRow::linesTax>("LinesTax")};
    AddContactColumns(columns, [](auto& f) -> auto& { return f.customer; });
    const std::span<const char* const> state = TicketStateNames();
    for (std::size_t i = 0; i < state.size(); ++i)
      columns.push_back({state[i], [i](const FactsRow& f) { return f.state.at(i); },
                         [i, n = state.size()](FactsRow& f, const Variant& v) {
                           f.state.resize(n);
                           f.state[i] = v;
                         }});
    return RowDef<FactsRow>(TicketFactsSql(), std::move(columns));
  }();
  return def;
}

// The ticket's row of the read.
constexpr const char* kFactsOfTicket = "Invoice = ?1";

// The read's figures, and the row as read.
struct TicketFacts {
  std::string saleType;
  Variant cost;
  std::int64_t lines = 0;
  std::optional<CustomerContact> customer;
  TicketState state;
  SalePayment::Lines amounts;
  RowAsRead<FactsRow> read;
};

std::optional<TicketFacts> ReadTicketFacts(Database& db, std::int64_t invoice, const std::string& customer) {
  std::optional<RowAsRead<FactsRow>> read =
      factsRow().loadFirst(db, kFactsOfTicket, {Variant(invoice), Variant(customer)}, "Invoice");
  if (!read) return std::nullopt;
  const FactsRow& f = read->row;
  const auto cents = [](const Variant& v) { return v.isNull() ? std::int64_t{0} : v.toInt64(); };
  TicketFacts facts{f.saleType.toTextOrEmpty(),
                    f.linesCost,
                    f.lines.toInt64(),
                    f.customer.name.isNull() ? std::nullopt : std::optional(ContactOf(f.customer)),
                    TicketStateAt(f.state, 0),
                    SalePayment::Lines{cents(f.linesCents), cents(f.linesTax)},
                    {}};
  facts.read = std::move(*read);
  return facts;
}

// The check under the transaction's write lock that the read gives its row
// as read.
void CheckFactsStand(Database& db, std::int64_t invoice, const std::string& customer, const TicketFacts& facts) {
  Params params;
  const std::string sql =
      factsRow().rowsStandSql(kFactsOfTicket, {Variant(invoice), Variant(customer)}, {facts.read}, params);
  CheckStands(db, sql, params);
}

// The ticket still stands as the payment read it: its state, and the lines
// its figures were worked out from.
bool StandsAsRead(const SalePayment& p, const TicketFacts& facts) {
  return (!p.asRead || *p.asRead == facts.state) && (!p.lines || *p.lines == facts.amounts);
}

// Nothing stored: how the ticket stands, for the caller to show.
std::nullopt_t Refused(TicketStanding* found, const std::optional<TicketFacts>& facts) {
  if (found) *found = facts ? TicketStanding{true, facts->state, facts->amounts} : TicketStanding{};
  return std::nullopt;
}

}  // namespace

std::optional<CustomerContact> FindCustomerByName(Database& db, std::string_view name) {
  const std::optional<QueryRow> row = FirstRow(db, CustomerByNameSql("?"), {Variant(std::string(name))});
  if (!row) return std::nullopt;
  return ContactOf(customerContactRow().fromRow(*row).row.contact);
}

void PrefetchCustomerByName(Database& db, std::string_view name) {
  Prefetch(db, CustomerByNameSql("?"), {Variant(std::string(name))});
}

namespace {

// The ticket row's update and its lines' stamp, queued in the transaction
// under way, from what was read of the ticket; the ticket's state as the
// payment leaves it.
TicketState QueuePaymentWrites(Database& db, const SalePayment& p, const TicketFacts& facts) {
  const Variant& cost = facts.cost;
  std::optional<std::string> address = p.address, phone = p.phone;
  if (p.contactOf) {
    address = facts.customer ? facts.customer->addressText() : std::string();
    phone = facts.customer ? facts.customer->phone : std::string();
  }
  StatusScope scope = p.scope;
  std::optional<std::string> delivered = p.delivered;
  if (p.ifDelivery && facts.saleType == "Delivery") {
    scope = p.ifDelivery->scope;
    delivered = p.ifDelivery->delivered;
  }
  const auto [year, month] = PaymentYearAndMonth(p.date);
  const PaymentFigures& f = p.figures;
  std::vector<std::pair<const char*, Variant>> fields = {
      {"Date", p.date}, {"Year", year}, {"Month", month}, {"Customer", f.customer}};
  if (address) fields.emplace_back("Address", *address);
  if (phone) fields.emplace_back("Phone", *phone);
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
  fields.emplace_back("Cost", FormatNumber(cost.isNull() ? 0.0 : CDbl(cost), "##.00"));
  fields.emplace_back("collected", p.collected ? "Yes" : "No");
  if (p.kitchenMark) fields.emplace_back("Reprint", "Yes");
  if (delivered) fields.emplace_back("Delivered", *delivered);
  const std::optional<PaymentStatus> status = StatusForMethod(f.payMethod, f.total);
  const bool writeStatus = status && (scope == StatusScope::AllMethods ||
                                      (scope == StatusScope::DeliveryMethods && DeliveryMethod(f.payMethod)));
  if (writeStatus) {
    fields.insert(fields.end(), {{"Status", status->status},
                                 {"Balance", status->balance},
                                 {"cash", status->cash},
                                 {"creditc", status->creditc},
                                 {"Checks", status->checks}});
  }
  UpdateTicketFields(db, p.invoice, fields, facts.state);
  SetLinesCustomerAndDate(db, p.invoice, Variant(f.customer), Variant(p.date));
  TicketState left = facts.state;
  if (writeStatus) left.status = Trim(status->status);
  left.payMethod = Trim(f.payMethod);
  left.totalCents = HeldCents(f.total);
  left.collected = p.collected ? "Yes" : "No";
  if (delivered) left.delivered = Trim(*delivered);
  if (p.employee) left.holder = p.employee->first;
  return left;
}

// Stored: how the payment left the ticket, for the caller to read as its own.
std::int64_t Stored(TicketStanding* found, const TicketFacts& facts, TicketState state) {
  if (found) *found = TicketStanding{true, std::move(state), facts.amounts};
  return facts.lines;
}

}  // namespace

struct PaymentTicketRead {
  std::string customer;
  std::optional<TicketFacts> facts;
};

std::shared_ptr<const PaymentTicketRead> ReadPaymentTicket(Database& db, std::int64_t invoice,
                                                           const std::string& customer) {
  db.holdTicket(invoice);
  return ReadTicketForPayment(db, invoice, customer);
}

std::shared_ptr<const PaymentTicketRead> ReadTicketForPayment(Database& db, std::int64_t invoice,
                                                              const std::string& customer) {
  auto read = std::make_shared<PaymentTicketRead>();
  read->customer = customer;
  read->facts = ReadTicketFacts(db, invoice, customer);
  return read;
}

TicketStanding StandingOf(const PaymentTicketRead& read) {
  return read.facts ? TicketStanding{true, read.facts->state, read.facts->amounts} : TicketStanding{};
}

bool StandsOnRead(const SalePayment& p) {
  return p.readAtOpen && p.readAtOpen->facts && StandsAsRead(p, *p.readAtOpen->facts);
}

std::optional<std::int64_t> WriteSalePayment(Database& db, const SalePayment& p, TicketStanding* found) {
  RequireFiguresInRange(p.figures);
  const std::string customer = p.contactOf.value_or(std::string());
  // The ticket is read before the transaction, and checked under its lock
  // with the writes (on a server in the exchange of the commit): the write
  // lock is not held over a round trip of this terminal's. It writes only
  // this ticket's rows, so other tills' sales go on beside it; a line being
  // added to this ticket is waited for. When another terminal changed the
  // ticket (or the customer, or took its employee off duty) meanwhile,
  // nothing of it is stored and it is read again, outside the lock, to say
  // why, or the payment made again on what was read. A ticket read as
  // changed already stores nothing, with no write sent. What check-out read
  // as it opened serves as the first read (for the same customer). The
  // ticket's lines' amounts are summed in cents: a stored amount beyond the
  // money range raises, so no payment is stored for a total that can't be
  // right.
  std::optional<TicketFacts> facts;
  std::optional<TicketState> left;
  bool first = true, offDuty = false;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::OneTicket;
  plan.ticket = p.invoice;
  plan.read = [&](Database&) {
    const bool retry = !std::exchange(first, false);
    offDuty = false;
    if (!retry && p.readAtOpen && p.readAtOpen->customer == customer) {
      facts = p.readAtOpen->facts;
      return;
    }
    facts = ReadTicketFacts(db, p.invoice, customer);
    // A check failed: whether it was the employee's duty.
    offDuty = retry && facts && p.onDuty && db.scalar(kOnSalesDutySql, {Variant(*p.onDuty)}).isNull();
  };
  plan.write = [&](Database&) {
    if (!facts || !StandsAsRead(p, *facts) || offDuty) return WriteOutcome::ChangedElsewhere;
    CheckFactsStand(db, p.invoice, customer, *facts);
    if (p.onDuty) CheckStands(db, kOnSalesDutySql, {Variant(*p.onDuty)});
    left = QueuePaymentWrites(db, p, *facts);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) == WriteOutcome::Stored) return Stored(found, *facts, std::move(*left));
  Refused(found, facts);
  if (found && offDuty && StandsAsRead(p, *facts)) found->offDuty = true;
  return std::nullopt;
}

}  // namespace kelvaro
