// The ticket rows: every statement on tblreceipt.
#include "sales/ticket_records.h"

#include <algorithm>
#include <array>

#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/recordset.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/dates.h"
#include "platform/value/decimal.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "sales/order_indicators.h"
#include "sales/void_records.h"

namespace kelvaro {

namespace {

const char* ColumnOf(TicketField field) {
  switch (field) {
    case TicketField::Ticket:
      return "Ticket";
    case TicketField::Reprint:
      return "Reprint";
    case TicketField::Status:
      return "Status";
    case TicketField::SaleType:
      return "SaleType";
  }
  return "ID";
}

std::string Text(const Database::RowView& row, int column) { return std::string(row.text(column)); }

void ForEachRow(Database& db, const char* sql, const Params& params, const TicketRowFn& row) {
  db.forEachRow(sql, params, row);
}

}  // namespace

// The clock's day as "Short Date" writes it (m/d/yyyy), without reading the pattern.
std::string TodayText(App& app) {
  const CalendarFields day = SplitDateTime(app.clock().now());
  return std::to_string(day.month) + '/' + std::to_string(day.day) + '/' + std::to_string(day.year);
}

const char* GetTicketCountStatement() { return "select count(id) as ticketNo from tblreceipt where trim(date) = ?1"; }

Variant GetTicketCount(App& app) { return MainDatabase(app).scalar(GetTicketCountStatement(), {Variant(TodayText(app))}); }

namespace {

const char* const kWalkInMark = " tckt # ";

// The day's count, asked before the row is saved, ahead of the
// transaction's turn (Database::Transaction::Ahead): it reads every entry of
// the day in the index by date (on a server looking at each row not yet seen
// by all), and so is not read while new tickets wait their turn. It is kept
// for the INSERT. The number stays the day's own under concurrent terminals
// all the same: the INSERT passes the day's highest number, read under the
// turn.
constexpr const char* kCountAheadSql =
    "SELECT keep_ahead(count(*)) FROM tblreceipt WHERE trim(Date) = trim(CAST(? AS TEXT))";

// The ticket's row with the day's next number (past the count kept ahead of
// it and the highest number of the date the row is stored under, the
// highest read in the INSERT's own transaction, under the file's write lock
// or the server's numbering turn, so a sale begun before
// midnight or dated ahead is numbered within its own date) and, for a
// walk-in, the customer text that carries it. The number is made once, in
// materialised queries of its own: both engines would otherwise copy its
// expression into each of its two uses and read the day twice. Each of its
// conversions takes the value of the query before it, so that a server runs
// them inline (given an expression it would call each as a function, in the
// numbering turn). Every value
// is cast, so that on a server the INSERT can go with the commit from its
// first run; the date is trimmed as well, as the field is: a cast alone
// would give it text affinity, and the file's index on trim(Date) would not
// serve the comparison. The highest number is the last entry of the day in
// the index by date and number, so that it reads none of the day's rows (on
// a server each number read as a value is a call). A voided ticket leaves
// its row for tblVoid, which keeps its number: the highest number of the
// day is also looked for there (the same index), so a voided last ticket's
// number is never given again. The date comes first (the query's mark),
// then the row's values.
const std::string& AddTicketSql() {
  static const std::string sql =
      "WITH day_high AS MATERIALIZED (SELECT max(kept_ahead(), max(ifnull(today.highest, 0),"
      " ifnull(today.voided, 0))) AS n FROM (SELECT"
      " (SELECT max(val(ifnull(Ticket, ''))) FROM tblreceipt WHERE trim(Date) = on_day.d) AS highest, " +
      VoidedDayHighestSql("on_day.d") +
      " AS voided"
      " FROM (SELECT trim(CAST(? AS TEXT)) AS d) AS on_day) AS today),"
      " day_number AS MATERIALIZED (SELECT clng(day_high.n) + 1 AS n FROM day_high),"
      " day_next AS MATERIALIZED (SELECT cstr(day_number.n) AS Ticket FROM day_number)"
      " INSERT INTO tblreceipt (Date, Month, Year, SaleType, Ticket, OrderTime, Pickup, Customer, Reprint, Delayed,"
      " Time, delayedt) SELECT CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT), day_next.Ticket,"
      " CAST(? AS TEXT), CAST(? AS TEXT), ifnull(CAST(? AS TEXT), CAST(? AS TEXT) || day_next.Ticket), 'No',"
      " CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT) FROM day_next";
  return sql;
}

}  // namespace

// The same, adding the row only while the employee has a sales-duty row
// and is still an employee (kOnSalesDutySql).
const std::string kAddOnDutyTicketSql =
    AddTicketSql() +
    " WHERE EXISTS (SELECT 1 FROM tblservers WHERE EmpID = ? AND EmpID IN (SELECT EmpID FROM tblemployee))";

const char* AddTicketStatement() { return AddTicketSql().c_str(); }
const char* CountAheadStatement() { return kCountAheadSql; }

std::string WalkInText(const std::string& saleType, std::int64_t ticket) {
  return saleType + kWalkInMark + std::to_string(ticket);
}

// One statement, so that on a server the whole transaction is one exchange:
// the number and the walk-in text are made in the INSERT, and the number
// comes back with the new id.
CreatedTicket AddTicket(App& app, const NewTicket& t) {
  Database& db = MainDatabase(app);
  const DateTime date = DateValue(Variant(t.date));
  const std::string orderTime = t.delayed ? t.delayedTime : t.orderTime;
  // It adds the ticket, numbered from the day's tickets and voids: other
  // tills' lines go in beside it, other new tickets take turns with it.
  Database::Transaction write(db, Database::Transaction::Writes::NumberedRows,
                              {kCountAheadSql, {Variant(t.date)}});
  Params values = {Variant(t.date), Variant(t.date), Variant(std::to_string(Month(date))),
       Variant(std::to_string(Year(date))), Variant(t.saleType), Variant(orderTime), t.pickup ? Variant("No") : Variant::null(),
       t.customer.empty() ? Variant::null() : Variant(t.customer), Variant(t.saleType + kWalkInMark),
       t.delayed ? Variant("X") : Variant::null(), t.delayed ? Variant(t.delayedTime) : Variant::null(),
       t.delayed ? Variant(t.delayedTime) : Variant::null()};
  if (t.onDuty) values.emplace_back(*t.onDuty);
  QueuedInsert added = QueueInsert(db, t.onDuty ? kAddOnDutyTicketSql : AddTicketSql(), values, {"Ticket"});
  write.commit();
  CreatedTicket made;
  made.invoice = added.id().value_or(0);
  if (made.invoice == 0) return made;  // the employee is off sales duty: nothing added
  const std::optional<std::vector<Variant>> returned = added.returned();
  const Variant ticket = returned ? returned->front()
                                  : ReadTicketField(db, made.invoice, TicketField::Ticket).value_or(Variant::null());
  made.ticket = static_cast<std::int64_t>(Val(ticket.toTextOrEmpty()));
  made.customer = t.customer.empty() ? WalkInText(t.saleType, made.ticket) : t.customer;
  return made;
}

namespace {
constexpr const char* kTicketStage =
    "SELECT trim(ifnull(Status, '')) <> '' OR trim(ifnull(Reprint, '')) = 'Yes' FROM tblreceipt WHERE ID = ?1";
}  // namespace

TicketStage StoredTicketStage(Database& db, std::int64_t invoice) {
  const Variant kept = db.scalar(kTicketStage, {Variant(invoice)});
  if (kept.isNull() || kept.isEmpty()) return TicketStage::Missing;
  return CDbl(kept) != 0 ? TicketStage::Kept : TicketStage::New;
}

namespace {

// An UPDATE of the ticket's row alone (`sql`, its values `params`, its
// condition carrying the ticket's standing as read) under the ticket's turn,
// as check-out's and the other one-ticket writes take it: the check that the
// ticket stands as read goes with the write (on a server with the commit, in
// one exchange), so that they wait for a payment of the ticket under way and
// it for them. False, nothing written, when the ticket no longer stands so.
bool WriteTicketRowWhileStanding(Database& db, std::int64_t invoice, const TicketState& asRead,
                                 const std::string& sql, const Params& params) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::OneTicket;
  plan.ticket = invoice;
  plan.write = [&](Database&) {
    CheckTicketStands(db, invoice, asRead);
    QueueWrite(db, sql, params);
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan) == WriteOutcome::Stored;
}

}  // namespace

std::optional<std::int64_t> SetTicketSaleType(App& app, std::int64_t invoice, const std::string& saleType,
                                              const TicketState& asRead) {
  Database& db = MainDatabase(app);
  // Its values typed, so that it is queued also on its first run.
  Params params{Variant(saleType), Variant(invoice)};
  const RowWriteReason reason("checks as read in its statement: the ticket's standing (TicketStandsSql).");
  const std::string sql = "UPDATE tblreceipt SET SaleType = CAST(? AS TEXT) WHERE ID = CAST(? AS BIGINT) AND " +
                          TicketStandsSql("tblreceipt", asRead, params);
  if (!WriteTicketRowWhileStanding(db, invoice, asRead, sql, params))
    return TicketExists(db, invoice) ? std::nullopt : std::optional<std::int64_t>(0);
  const Variant ticket = ReadTicketField(db, invoice, TicketField::Ticket).value_or(Variant::null());
  return ticket.isNull() || ticket.isEmpty() ? 0 : static_cast<std::int64_t>(Val(ticket.toTextOrEmpty()));
}

namespace {

std::string TicketFieldSql(TicketField field) {
  return std::string("SELECT ") + ColumnOf(field) + " FROM tblreceipt WHERE ID = ?1";
}

std::string TicketColumnsSql(const std::string& columns) { return "SELECT " + columns + " FROM tblreceipt WHERE ID = ?1"; }

constexpr const char* kTicketPayMethodSql = "SELECT PayMethod, paynumber, Discount, Ticket FROM tblreceipt WHERE ID = ?1";

}  // namespace

std::optional<Variant> ReadTicketField(Database& db, std::int64_t invoice, TicketField field) {
  std::optional<Variant> value;
  db.forEachRow(TicketFieldSql(field), {Variant(invoice)},
                [&](const std::vector<Variant>& row) {
                  if (!value) value = row[0];
                });
  return value;
}

std::string TicketFieldText(Database& db, std::int64_t invoice, TicketField field) {
  const std::optional<Variant> value = ReadTicketField(db, invoice, field);
  return value ? value->toTextOrEmpty() : std::string();
}

bool TicketExists(Database& db, std::int64_t invoice) {
  return db.scalar("SELECT count(*) FROM tblreceipt WHERE ID = ?1", {Variant(invoice)}).toInt64() > 0;
}

namespace {

// The values of a ticket's state as the row `r` gives them, with the names
// the select list gives them and the type a parameter compared with them is
// cast to. The refund rows are found by the invoice's index.
struct StateValue {
  std::string expression;
  const char* name;
  const char* type;
};
// The standing's values, the lines' sum last.
constexpr const char* kStateNames[] = {"StStatus",    "StPayMethod", "StTotal",   "StCollected",       "StDelivered",
                                       "StHolder",    "StRefunds",   "StRefundsCollected", "StLines"};
constexpr std::size_t kTotalValue = 2;
constexpr std::size_t kLinesValue = 8;
// Who holds the ticket: its collected mark, its delivery and its employee.
constexpr bool IsOwnerValue(std::size_t i) { return i >= 3 && i <= 5; }

// The sum in cents of a field of the ticket's lines that hold a number (0
// without any), the ticket's ID the expression `id`.
std::string LinesCentsSql(const std::string& id, const char* field) {
  return std::string("(SELECT ifnull(sum(cents(st_l.") + field + ")), 0) FROM tblsales st_l WHERE st_l.Invoice = " +
         id + " AND typeof(st_l." + field + ") IN ('integer', 'real'))";
}

std::vector<StateValue> StateValues(const std::string& t) {
  const std::string refunds = "(SELECT count(*) FROM tblrefund st_rf WHERE st_rf.Invoice = " + t + ".ID";
  const std::string values[] = {
      "trim(ifnull(" + t + ".Status, ''))",
      "trim(ifnull(" + t + ".PayMethod, ''))",
      "ifnull(CASE WHEN typeof(" + t + ".Total) IN ('integer', 'real') THEN cents(" + t + ".Total) END, 0)",
      "trim(ifnull(" + t + ".collected, ''))",
      "trim(ifnull(" + t + ".Delivered, ''))",
      "ifnull(CAST(" + t + ".EmpID AS BIGINT), 0)",
      refunds + ")",
      refunds + " AND st_rf.collected = 'Yes' COLLATE BINARY)",
      LinesCentsSql(t + ".ID", "Total")};
  const char* types[] = {"TEXT", "TEXT", "BIGINT", "TEXT", "TEXT", "BIGINT", "BIGINT", "BIGINT", "BIGINT"};
  std::vector<StateValue> out;
  for (std::size_t i = 0; i < std::size(kStateNames); ++i) out.push_back({values[i], kStateNames[i], types[i]});
  return out;
}

// The state from its values in the order of kStateNames.
template <typename Value>
TicketState StateFrom(const Value& value) {
  const auto text = [&](std::size_t i) { return value(i).toTextOrEmpty(); };
  const auto whole = [&](std::size_t i) {
    const Variant v = value(i);
    return v.isNull() ? std::int64_t{0} : v.toInt64();
  };
  return TicketState{text(0), text(1), whole(2), text(3), text(4), whole(5), whole(6), whole(7), whole(8)};
}

}  // namespace

std::string TicketStateColumns(const char* r) {
  std::string sql;
  for (const StateValue& v : StateValues(r)) sql += (sql.empty() ? "" : ", ") + v.expression + " AS " + v.name;
  return sql;
}

std::span<const char* const> TicketStateNames() { return kStateNames; }

std::string TicketStandsSql(const char* r, const TicketState& asRead, Params& params, StandsFor what) {
  const Variant read[] = {Variant(asRead.status),    Variant(asRead.payMethod),  Variant(asRead.totalCents),
                          Variant(asRead.collected), Variant(asRead.delivered),  Variant(asRead.holder),
                          Variant(asRead.refunds),   Variant(asRead.refundsCollected), Variant(asRead.linesCents)};
  // Its status is checked with it: the total is left out only while it
  // still keeps one.
  const bool lines = what == StandsFor::Lines;
  const bool totalAside = lines && KeepsLinesTotal(asRead.status);
  const std::vector<StateValue> values = StateValues(r);
  std::string sql;
  for (std::size_t i = 0; i < std::size(read); ++i) {
    if ((i == kTotalValue && totalAside) || (i == kLinesValue && lines) ||
        (what == StandsFor::Owner && !IsOwnerValue(i)))
      continue;
    sql += (sql.empty() ? "" : " AND ") + values[i].expression + " = CAST(? AS " + values[i].type + ")";
    params.push_back(read[i]);
  }
  return "(" + sql + ")";
}

namespace {
const std::string& TicketStateSql() {
  static const std::string sql = "SELECT " + TicketStateColumns("tblreceipt") + " FROM tblreceipt WHERE ID = ?1";
  return sql;
}
}  // namespace

std::optional<TicketState> ReadTicketState(Database& db, std::int64_t invoice) {
  const std::optional<QueryRow> row = FirstRow(db, TicketStateSql(), {Variant(invoice)});
  if (!row) return std::nullopt;
  return TicketStateOf(*row);
}

void PrefetchTicketState(Database& db, std::int64_t invoice) { Prefetch(db, TicketStateSql(), {Variant(invoice)}); }

std::string WithTicketState(const std::string& sql) {
  return "SELECT h.*, " + TicketStateColumns("r") + " FROM (" + sql + ") h LEFT JOIN tblreceipt r ON r.ID = ?1";
}

TicketState TicketStateOf(const QueryRow& row) {
  return StateFrom([&](std::size_t i) { return row.field(kStateNames[i]); });
}

TicketState TicketStateAt(const std::vector<Variant>& row, std::size_t first) {
  return StateFrom([&](std::size_t i) { return row.at(first + i); });
}

TicketState TicketStateAt(const Database::RowView& row, int first) {
  return StateFrom([&](std::size_t i) { return row[first + static_cast<int>(i)]; });
}

void PrefetchTicketStage(Database& db, std::int64_t invoice) { Prefetch(db, kTicketStage, {Variant(invoice)}); }

namespace {
const std::string& TicketHeadSql() {
  static const std::string sql = "SELECT Customer, PayMethod, Employee, SaleType, Date, Time, Status, " +
                                 TicketStateColumns("tblreceipt") + " FROM tblreceipt WHERE ID = ?1";
  return sql;
}
}  // namespace

std::optional<QueryRow> ReadTicketHead(Database& db, std::int64_t invoice) {
  return FirstRow(db, TicketHeadSql(), {Variant(invoice)});
}

void PrefetchTicketHead(Database& db, std::int64_t invoice) { Prefetch(db, TicketHeadSql(), {Variant(invoice)}); }

void PrefetchTicketField(Database& db, std::int64_t invoice, TicketField field) {
  Prefetch(db, TicketFieldSql(field), {Variant(invoice)});
}

std::optional<QueryRow> ReadTicketColumns(Database& db, std::int64_t invoice, const std::string& columns) {
  return FirstRow(db, TicketColumnsSql(columns), {Variant(invoice)});
}

void PrefetchTicketColumns(Database& db, std::int64_t invoice, const std::string& columns) {
  Prefetch(db, TicketColumnsSql(columns), {Variant(invoice)});
}

namespace {
const std::string& TicketPaymentSql() {
  static const std::string sql =
      "SELECT ID, Date, Customer, PayMethod, Cardtype, paynumber, PayExp, Subtotal, Tax, Discount, Shipping, Total,"
      " Status, collected, (SELECT sum(cents(Total)) FROM tblsales WHERE Invoice = ?1 AND typeof(Total) IN"
      " ('integer', 'real')) AS LinesTotal, (SELECT sum(cents(Salestax)) FROM tblsales WHERE Invoice = ?1 AND"
      " typeof(Salestax) IN ('integer', 'real')) AS LinesTax, " +
      TicketStateColumns("tblreceipt") + " FROM tblreceipt WHERE ID = ?1";
  return sql;
}
}  // namespace

std::optional<QueryRow> ReadTicketPayment(Database& db, std::int64_t invoice) {
  return FirstRow(db, TicketPaymentSql(), {Variant(invoice)});
}

void PrefetchTicketPayment(Database& db, std::int64_t invoice) {
  Prefetch(db, TicketPaymentSql(), {Variant(invoice)});
}

void ForTicketPayMethod(Database& db, std::int64_t invoice, const TicketRowFn& row) {
  ForEachRow(db, kTicketPayMethodSql, {Variant(invoice)}, row);
}

void PrefetchTicketPayMethod(Database& db, std::int64_t invoice) { Prefetch(db, kTicketPayMethodSql, {Variant(invoice)}); }

void DeleteTicketRow(Database& db, std::int64_t invoice, const TicketState& asRead) {
  // Its values typed, so that it is queued also on its first run.
  Params params{Variant(invoice)};
  const RowWriteReason reason("checks as read in its statement: the ticket's standing (TicketStandsSql).");
  QueueWrite(db, "DELETE FROM tblreceipt WHERE ID = CAST(? AS BIGINT) AND " + TicketStandsSql("tblreceipt", asRead, params),
             params);
}

namespace {
// A ticket row still new: no status, no kitchen ticket printed.
constexpr const char* kStillNew = "trim(ifnull(Status, '')) = '' AND trim(ifnull(Reprint, '')) <> 'Yes'";
}  // namespace

void CheckNewTicketDeletion(Database& db, std::int64_t invoice) {
  // Its values against fields, so that both go with the commit also on
  // their first run.
  CheckStands(db, "SELECT 1 FROM tblreceipt WHERE ID = ? AND " + std::string(kStillNew), {Variant(invoice)});
  const RowWriteReason reason("checks as read in its statement: the ticket still new.");
  QueueWrite(db, "DELETE FROM tblreceipt WHERE ID = ? AND " + std::string(kStillNew), {Variant(invoice)});
}

void CheckTicketStands(Database& db, std::int64_t invoice, const TicketState& asRead) {
  Params params{Variant(invoice)};
  CheckStands(db,
              "SELECT 1 FROM tblreceipt WHERE ID = CAST(? AS BIGINT) AND " +
                  TicketStandsSql("tblreceipt", asRead, params),
              params);
}

void UpdateTicketFields(Database& db, std::int64_t invoice,
                        const std::vector<std::pair<const char*, Variant>>& fields, const TicketState& asRead) {
  const RowWriteReason reason("checks as read in its statement: the ticket's standing (TicketStandsSql).");
  std::string sql = "UPDATE tblreceipt SET ";
  Params params;
  for (const auto& [column, value] : fields) {
    if (!params.empty()) sql += ", ";
    sql += std::string(column) + " = ?";
    params.push_back(value);
  }
  sql += " WHERE ID = ? AND ";
  params.emplace_back(invoice);
  sql += TicketStandsSql("tblreceipt", asRead, params);
  QueueWrite(db, sql, params);
}

void MarkTicketReprinted(Database& db, std::int64_t invoice) {
  Database::Transaction write(db);
  const RowWriteReason reason(
      "rests on no row read: a mark set once, its statement's condition that it is not set yet.");
  QueueWrite(db, "UPDATE tblreceipt SET Reprint = 'Yes' WHERE ID = ? AND ifnull(Reprint, '') <> 'Yes'",
             {Variant(invoice)});
  write.commit();
}

void UnmarkTicketReprinted(Database& db, std::int64_t invoice) {
  Database::Transaction write(db);
  const RowWriteReason reason(
      "rests on no row read: a mark given back once, its statement's condition that it is set.");
  QueueWrite(db, "UPDATE tblreceipt SET Reprint = 'No' WHERE ID = ? AND Reprint = 'Yes'", {Variant(invoice)});
  write.commit();
}

void CloseOutPickup(Database& db, std::int64_t invoice) {
  const RowWriteReason reason(
      "rests on no row read: a mark set once, its statement's condition that it is not set yet.");
  db.execute("UPDATE tblreceipt SET Pickup = 'Yes' WHERE ID = ?1 AND Pickup = 'No' COLLATE BINARY", {Variant(invoice)});
}

namespace {
// The statuses a ticket stands open under, trimmed and lower-cased.
constexpr std::string_view kOpenStatuses[] = {"", "pending"};
}  // namespace

bool IsClosedStatus(std::string_view status) {
  const std::string key = LCase(Trim(std::string(status)));
  for (const std::string_view open : kOpenStatuses)
    if (key == open) return false;
  return true;
}

std::string TicketOpenSql(const std::string& r) {
  std::string list;
  for (const std::string_view open : kOpenStatuses) list += (list.empty() ? "'" : ", '") + std::string(open) + "'";
  return "lower(trim(ifnull(" + r + ".Status, ''))) IN (" + list + ")";
}

bool NeverFinished(const TicketState& state) { return state.status.empty() && state.payMethod.empty(); }

const char* NeverFinishedSql() {
  return "trim(ifnull(\"Status\", '')) = '' AND trim(ifnull(\"PayMethod\", '')) = ''";
}

bool OpensForCheckOut(const TicketState& state) {
  if (IsClosedStatus(state.status)) return false;
  return !state.status.empty() || state.payMethod.empty() || LCase(state.payMethod) == "bill later";
}

namespace {
// The statuses, among the open ones, whose ticket keeps a total (trimmed and
// lower-cased).
constexpr std::string_view kKeptTotalStatuses[] = {"pending"};
}  // namespace

bool StandsForLines(const std::optional<TicketState>& now, const TicketState& asRead) {
  if (!now) return false;
  TicketState aside = *now;
  aside.linesCents = asRead.linesCents;
  if (KeepsLinesTotal(asRead.status)) aside.totalCents = asRead.totalCents;
  return aside == asRead;
}

bool MovedOnlyByLines(const TicketState& now, const TicketState& asRead) {
  return StandsForLines(now, asRead) &&
         (now.totalCents == asRead.totalCents ||
          now.totalCents - now.linesCents == asRead.totalCents - asRead.linesCents);
}

void TicketState::followLines(std::int64_t cents) {
  linesCents += cents;
  if (KeepsLinesTotal(status)) totalCents += cents;
}

bool KeepsLinesTotal(std::string_view status) {
  const std::string key = LCase(Trim(std::string(status)));
  for (const std::string_view kept : kKeptTotalStatuses)
    if (key == kept) return true;
  return false;
}

void QueueKeptTotalMove(Database& db, std::int64_t invoice, KeptTotalMove move) {
  static const std::array<std::string, 2> statements = [] {
    std::string kept;
    for (const std::string_view status : kKeptTotalStatuses)
      kept += (kept.empty() ? "'" : ", '") + std::string(status) + "'";
    const std::string lines = LinesCentsSql("tblreceipt.ID", "Total");
    const std::string tax = LinesCentsSql("tblreceipt.ID", "Salestax");
    // Each figure in cents, its lines' part taken out or put in, stored as
    // an amount again.
    const auto statement = [&](const char* sign) {
      const auto moved = [&](const char* field, const std::string& part) {
        return std::string(field) + " = (ifnull(cents(" + field + "), 0) " + sign + " " + part + ") / 100.0";
      };
      return "UPDATE tblreceipt SET " + moved("Subtotal", "(" + lines + " - " + tax + ")") + ", " +
             moved("Tax", tax) + ", " + moved("Total", lines) + ", " + moved("Balance", lines) +
             " WHERE ID = CAST(? AS BIGINT) AND lower(trim(ifnull(Status, ''))) IN (" + kept + ")";
    };
    return std::array<std::string, 2>{statement("-"), statement("+")};
  }();
  const RowWriteReason reason("rests on no row read: the ticket's figures worked in the statement from its lines as they stand.");
  QueueWrite(db, statements[move == KeptTotalMove::LinesOut ? 0 : 1], {Variant(invoice)});
}

void MoveDeliveryTicket(Database& db, std::int64_t invoice, const TicketOwner& owner, DeliveryMove move,
                        const TicketState& asRead) {
  const bool cancel = move == DeliveryMove::CancelUndelivered;
  // Its values typed, so that it is queued also on its first run.
  const RowWriteReason reason("checks as read in its statement: the delivery's mark and its owner as read.");
  Params params{Variant(owner.empId), Variant(owner.employee), Variant(owner.collected ? "Yes" : "No"),
                Variant(invoice)};
  const std::string sql = std::string("UPDATE tblreceipt SET EmpID = ?, Employee = ?, collected = ?, Delivered = ") +
                          (cancel ? "'Cancelled'" : "'No'") + " WHERE ID = CAST(? AS BIGINT) AND " +
                          (cancel ? "ifnull(trim(Delivered), '') <> 'Yes' COLLATE BINARY"
                                  : "ifnull(trim(Delivered), '') = 'Cancelled' COLLATE BINARY") +
                          " AND " + TicketStandsSql("tblreceipt", asRead, params, StandsFor::Owner);
  QueueWrite(db, sql, params);
}

bool TransferTicketToManager(Database& db, std::int64_t invoice, std::int64_t empId, const TicketState& asRead) {
  // The holder and the collected mark are part of the standing: a ticket
  // no longer the employee's, or collected, does not stand as read.
  if (asRead.holder != empId || asRead.collected != "No" || asRead.payMethod != "Bill Later") return false;
  Params params{Variant(invoice)};
  const RowWriteReason reason("checks as read in its statement: the ticket's standing (TicketStandsSql).");
  const std::string sql = "UPDATE tblreceipt SET EmpID = 1111, Employee = 'Manager' WHERE ID = CAST(? AS BIGINT) AND " +
                          TicketStandsSql("tblreceipt", asRead, params);
  return WriteTicketRowWhileStanding(db, invoice, asRead, sql, params);
}

std::optional<std::int64_t> CollectListedTickets(Database& db, std::int64_t empId,
                                                 std::span<const ListedTicket> tickets) {
  if (tickets.empty()) return 0;
  // Every value meets a field or a cast, so that on a server the statement
  // goes with the transaction's commit at its first run too.
  Params params{Variant(empId)};
  std::string listed;
  for (const ListedTicket& t : tickets) {
    params.push_back(Variant(t.invoice));
    listed += std::string(listed.empty() ? "" : " OR ") + "(ID = ? AND " + TicketStandsSql("tblreceipt", t.readAs, params) + ")";
  }
  const RowWriteReason reason("checks as read in its statement: each listed ticket's standing (TicketStandsSql).");
  return QueueCountedWrite(
      db,
      "UPDATE tblreceipt SET collected = 'Yes', Delivered = CASE WHEN trim(SaleType) = 'Delivery' COLLATE BINARY AND"
      " trim(Delivered) = 'No' COLLATE BINARY THEN 'Cancelled' ELSE Delivered END WHERE EmpID = ? AND collected ="
      " 'No' COLLATE BINARY AND (" + listed + ")",
      params);
}

std::string UncollectedTicketsSql() {
  return "(SELECT count(*) FROM tblreceipt WHERE EmpID = ?1 AND collected = 'No' COLLATE BINARY)";
}

void RenameCustomerEverywhere(Database& db, const std::string& nameAsRead, const std::string& name) {
  // A blank name is no customer's: the tickets without one keep theirs.
  if (Trim(nameAsRead).empty() || nameAsRead == name) return;
  const RowWriteReason reason(
      "checks as read in its statement: a ticket or a line is renamed only while its customer stands as the "
      "name read.");
  QueueWrite(db, "UPDATE tblreceipt SET Customer = ? WHERE Customer = ?", {Variant(name), Variant(nameAsRead)});
  QueueWrite(db, "UPDATE tblsales SET Customer = ? WHERE Customer = ?", {Variant(name), Variant(nameAsRead)});
}

namespace {

// One indicator's count as an expression of the statements below, on the
// day `day`.
std::string IndicatorCountSql(Indicator kind, const std::string& day) {
  // Pick-ups and pending tickets, and the deliveries waiting to go out, have
  // an index each on the calendar day and time, so that they count in it
  // alone (its condition written as the index's own).
  const char* tickets = "";
  const char* time = "OrderTime";
  switch (kind) {
    case Indicator::Pickup:
      tickets = "(Status = 'Pending' COLLATE BINARY OR Pickup = 'No' COLLATE BINARY) AND ";
      break;
    case Indicator::Delivery:
      tickets = "lower(trim(SaleType)) = 'delivery' AND lower(trim(Delivered)) = 'no' AND ";
      time = "delayedt";
      break;
    case Indicator::Delayed:
      break;
  }
  // Two ranges of the index by day and time: the other days the rule takes
  // (earlier ones for a due ticket, later ones for a delayed one), then
  // today's up to or after now.
  const bool due = kind != Indicator::Delayed;
  return std::string("(SELECT count(*) FROM tblreceipt WHERE ") + tickets + "calendar_day(\"Date\") " +
         (due ? "<" : ">") + " " + day + ") + (SELECT count(*) FROM tblreceipt WHERE " + tickets +
         "calendar_day(\"Date\") = " + day + " AND seconds_of_day(" + time + ") " + (due ? "<=" : ">") + " ?1)";
}

}  // namespace

// The indicators' counts in one statement. The day is written into it: as a
// parameter, a server could not tell how many tickets lie after it, and
// guessing a third of all of them, it would plan the delayed count again at
// every refresh. Written in, the statement is planned once a day.
std::string IndicatorCountsStatement(std::span<const Indicator> kinds, std::int64_t today) {
  const std::string day = std::to_string(today);
  std::string sql = "SELECT ";
  for (const Indicator kind : kinds) sql += (sql.size() > 7 ? ", " : "") + IndicatorCountSql(kind, day);
  return sql;
}

std::vector<std::int64_t> CountIndicatorTickets(Database& db, std::span<const Indicator> kinds, std::int64_t today,
                                                std::int64_t seconds) {
  std::vector<std::int64_t> counts;
  db.forEachRow(IndicatorCountsStatement(kinds, today), {Variant(static_cast<long long>(seconds))},
                [&](const std::vector<Variant>& row) {
                  for (const Variant& count : row) counts.push_back(count.toInt64());
                });
  counts.resize(kinds.size(), 0);
  return counts;
}

void PrefetchIndicatorTickets(Database& db, std::span<const Indicator> kinds, std::int64_t today, std::int64_t seconds) {
  Prefetch(db, IndicatorCountsStatement(kinds, today), {Variant(static_cast<long long>(seconds))});
}

std::string OpenOrderStatement(OpenOrderPart part, bool ofEmployee) {
  const std::string columns = "SELECT Date, OrderTime, ID, SaleType, Customer, Employee, Total, Status, Pickup";
  const std::string employee = ofEmployee ? " AND Employee = ?2" : "";
  switch (part) {
    case OpenOrderPart::PickupOrPending:
      // One statement, so that on a server the list is one exchange; the
      // tickets never finished of today and before through their own index.
      return columns + ", calendar_day(\"Date\"), 0 FROM tblreceipt WHERE (Status = 'Pending' OR Pickup = 'No')" +
             employee + " UNION ALL " + columns + ", calendar_day(\"Date\"), 1 FROM tblreceipt WHERE " +
             NeverFinishedSql() + " AND calendar_day(\"Date\") <= ?1" + employee;
    case OpenOrderPart::DelayedToday:
      return columns + " FROM tblreceipt WHERE calendar_day(\"Date\") = ?1" + employee;
    case OpenOrderPart::DelayedLater:
      return columns + " FROM tblreceipt WHERE calendar_day(\"Date\") > ?1" + employee;
  }
  return {};
}

void ForEachOpenOrder(Database& db, OpenOrderPart part, std::int64_t today, const std::optional<std::string>& employee,
                      const TicketRowViewFn& row) {
  Params params{Variant(static_cast<long long>(today))};
  if (employee) params.push_back(Variant(*employee));
  db.forEachRowView(OpenOrderStatement(part, employee.has_value()), params, row);
}

namespace {

const std::string& UncollectedTicketsQuery() {
  static const std::string sql = "SELECT Time, ID, SaleType, PayMethod, Total, collected, Delayed, " +
                                 TicketStateColumns("tblreceipt") +
                                 " FROM tblreceipt WHERE EmpID = ?1 AND collected = 'No' COLLATE BINARY";
  return sql;
}

}  // namespace

void ForEachUncollectedTicket(Database& db, std::int64_t empId, const TicketRowViewFn& row) {
  db.forEachRowView(UncollectedTicketsQuery(), {Variant(empId)}, row);
}

void PrefetchUncollectedTickets(Database& db, std::int64_t empId) {
  Prefetch(db, UncollectedTicketsQuery(), {Variant(empId)});
}

const char* NeverFinishedTicketsStatement() {
  static const std::string sql = std::string("SELECT ID, ifnull(CAST(EmpID AS BIGINT), 0) FROM tblreceipt WHERE ") +
                                 NeverFinishedSql() +
                                 " AND calendar_day(\"Date\") <= calendar_day(?1) AND (ifnull(CAST(EmpID AS BIGINT), "
                                 "0) = 0 OR EmpID = ?2)";
  return sql.c_str();
}

std::vector<NeverFinishedTicket> NeverFinishedTicketsTo(Database& db, const std::string& today, std::int64_t empId) {
  std::vector<NeverFinishedTicket> tickets;
  db.forEachRow(NeverFinishedTicketsStatement(), {Variant(today), Variant(empId)}, [&](const std::vector<Variant>& row) {
    tickets.push_back({row[0].toInt64(), row[1].toInt64() == 0});
  });
  // By number here: ordered in the query, it would read every ticket in
  // that order instead of the few of its index range.
  std::ranges::sort(tickets, {}, &NeverFinishedTicket::invoice);
  return tickets;
}

void ForEachEmployeeDayTicket(Database& db, const std::string& date, std::int64_t empId, const TicketRowFn& row) {
  ForEachRow(db,
             "SELECT Time, ID, SaleType, PayMethod, Total, collected, Ticket FROM tblreceipt"
             " WHERE calendar_day(\"Date\") = calendar_day(?1) AND EmpID = ?2 ORDER BY ID DESC",
             {Variant(date), Variant(empId)}, row);
}

void ForEachEmployeeDayDelivery(Database& db, const std::string& date, std::int64_t empId, const TicketRowFn& row) {
  ForEachRow(db,
             "SELECT Ticket, ID, Time, DelOut, Wait, DelIn, DelTime FROM tblreceipt"
             " WHERE calendar_day(\"Date\") = calendar_day(?1) AND EmpID = ?2 AND trim(DelTime) <> '' ORDER BY ID",
             {Variant(date), Variant(empId)}, row);
}

void ForEachCustomerTicket(Database& db, const std::string& customer, const TicketRowFn& row) {
  ForEachRow(
      db,
      "SELECT Date, ID, PayMethod, Total, Tax, Discount, Status FROM tblreceipt WHERE Customer = ?1 ORDER BY ID DESC",
      {Variant(customer)}, row);
}

void ForEachMonthTicket(
    Database& db, const Params& monthYear,
    const std::function<void(const Variant& status, const Variant& total, const Variant& cost)>& row) {
  auto rs =
      db.openRecordset("SELECT Status, Total, Cost FROM tblreceipt WHERE Month = ? AND trim(Year) = ?", monthYear);
  for (; !rs->eof(); rs->moveNext()) row(rs->field(0), rs->field(1), rs->field(2));
}

const char* TicketListingQuery() {
  return "SELECT \"Date\", ID, SaleType, Customer, PayMethod, Discount, Total, Status, Pickup FROM tblreceipt";
}

namespace {
// The expressions of the ticket table's delivery-state index.
const std::string& WaitingOrdersSql() {
  static const std::string sql = "SELECT ID, Ticket, Date, Time, Address, Delivered, Customer, Reprint, " +
                                 TicketStateColumns("tblreceipt") +
                                 " FROM tblreceipt WHERE lower(trim(SaleType)) = 'delivery' AND "
                                 "lower(trim(Delivered)) = 'no' AND calendar_day(\"Date\") <= ?";
  return sql;
}
constexpr const char* kDeliveryLog =
    "SELECT Ticket, ID, Time, DelOut, Wait, DelIn, DelTime, Employee FROM tblreceipt"
    " WHERE calendar_day(\"Date\") = ? AND trim(ifnull(DelTime, '')) <> '' ORDER BY ID";
}  // namespace

void PrefetchWaitingOrders(Database& db, std::int64_t dayNumber) {
  PrefetchUnlessWaiting(db, WaitingOrdersSql(), {dayNumber});
}

void PrefetchDeliveryLog(Database& db, std::int64_t dayNumber) { Prefetch(db, kDeliveryLog, {dayNumber}); }

std::vector<WaitingOrder> WaitingOrders(Database& db, std::int64_t dayNumber) {
  std::vector<WaitingOrder> orders;
  db.forEachRowView(WaitingOrdersSql(), {dayNumber}, [&](const Database::RowView& row) {
    orders.push_back({row.integer(0).value_or(0), Text(row, 1), Text(row, 2), Text(row, 3), Text(row, 4),
                      LCase(Trim(Text(row, 5))), TicketStateAt(row, 8), Text(row, 6), Text(row, 7)});
  });
  return orders;
}

WriteOutcome SetTicketDispatched(Database& db, std::int64_t invoice, std::int64_t empId, const std::string& driver,
                                 const std::string& outText, const std::string& wait, const TicketState& asRead) {
  Params params{driver, std::to_string(empId), empId, driver, outText, wait, invoice};
  const RowWriteReason reason("checks as read in its statement: the ticket's standing (TicketStandsSql).");
  const std::string sql = "UPDATE tblreceipt SET Driver = ?, DriverID = ?, Delivered = 'Yes', EmpID = ?, Employee = ?,"
                          " collected = 'No', DelOut = ?, Wait = ? WHERE ID = ? AND lower(trim(Delivered)) = 'no' AND " +
                          TicketStandsSql("tblreceipt", asRead, params);
  return QueueCountedWrite(db, sql, params).value_or(1) > 0 ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

void SetTicketReturned(Database& db, std::int64_t invoice, const std::string& inText, const std::string& delTime) {
  const RowWriteReason reason(
      "rests on no row read: a mark set once, its statement's condition that it is not set yet.");
  QueueWrite(db, "UPDATE tblreceipt SET DelIn = ?, DelTime = ? WHERE ID = ? AND trim(ifnull(DelTime, '')) = ''",
             {inText, delTime, invoice});
}

std::vector<LoggedDelivery> DeliveryLog(Database& db, std::int64_t dayNumber) {
  std::vector<LoggedDelivery> log;
  db.forEachRowView(kDeliveryLog, {dayNumber}, [&](const Database::RowView& row) {
    log.push_back({Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3), Text(row, 4), Text(row, 5), Text(row, 6),
                   Text(row, 7)});
  });
  return log;
}

}  // namespace kelvaro
