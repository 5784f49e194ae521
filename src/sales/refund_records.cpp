// The refund rows: every statement on tblrefund.
#include "sales/refund_records.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/manager_number.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/recordset.h"
#include "platform/data/row_def.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/runtime_error.h"
#include "sales/sale_lines_grid.h"
#include "sales/ticket_line_checks.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"

namespace kelvaro {

struct ReturnViewRows {
  std::vector<line_writes::LoadedLine> rows;  // in the view's order
};

namespace {

// The invoice's refunds and its ticket's state (none without the row), how
// many of its refunds an employee's close-out collected, and the owner
// before the refund that its first refund row keeps (none when it moved
// nothing, or was stored before the owner was kept), read in one statement
// under the transaction's lock.
struct RefundStanding {
  std::int64_t refunds = 0;
  std::int64_t closedOut = 0;
  std::optional<TicketState> ticket;
  std::optional<TicketOwner> prior;
};

// That statement's one row, the invoice its key: what the refund and its
// deletion check still stands as read.
struct StandingRow {
  Variant invoice, refunds, closedOut, found, priorEmpId, priorEmployee, priorCollected;
  std::vector<Variant> state;  // in the order of TicketStateNames
};

// The statement as a table of its one row (s), which its row definition's
// statements pick by kStandingOfInvoice, the invoice ?1. A refund collected
// by a close-out: collected, and not the manager's own, which is collected
// as it is stored.
const std::string& RefundStandingSql() {
  static const std::string sql = [] {
    std::string names;
    for (const char* name : TicketStateNames()) names += std::string(", t.") + name;
    return "(SELECT CAST(?1 AS BIGINT) AS Invoice, (SELECT count(*) FROM tblrefund WHERE Invoice = ?1) AS Refunds, "
           "(SELECT count(*) FROM tblrefund WHERE Invoice = ?1 AND collected = 'Yes' COLLATE BINARY AND "
           "ifnull(EmpID, 0) <> " +
           std::to_string(kManagerEmpId) + ") AS ClosedOut, t.Found, p.PriorEmpID, p.PriorEmployee, p.PriorCollected" +
           names + " FROM (SELECT 1 AS One) o LEFT JOIN (SELECT 1 AS Found, " + TicketStateColumns("tblreceipt") +
           " FROM tblreceipt WHERE ID = ?1) t ON 1 = 1 LEFT JOIN (SELECT PriorEmpID, PriorEmployee, PriorCollected"
           " FROM tblrefund WHERE Invoice = ?1 ORDER BY ID LIMIT 1) p ON 1 = 1) s";
  }();
  return sql;
}

template <Variant StandingRow::*member>
RowColumn<StandingRow> standingColumn(const char* name) {
  return {name, [](const StandingRow& r) { return r.*member; },
          [](StandingRow& r, const Variant& v) { r.*member = v; }};
}

const RowDef<StandingRow>& standingRow() {
  static const RowDef<StandingRow> def = [] {
    std::vector<RowColumn<StandingRow>> columns = {
        standingColumn<&StandingRow::invoice>("Invoice"),
        standingColumn<&StandingRow::refunds>("Refunds"),
        standingColumn<&StandingRow::closedOut>("ClosedOut"),
        standingColumn<&StandingRow::found>("Found"),
        standingColumn<&StandingRow::priorEmpId>("PriorEmpID"),
        standingColumn<&StandingRow::priorEmployee>("PriorEmployee"),
        standingColumn<&StandingRow::priorCollected>("PriorCollected")};
    const std::span<const char* const> state = TicketStateNames();
    for (std::size_t i = 0; i < state.size(); ++i)
      columns.push_back({state[i], [i](const StandingRow& r) { return r.state.at(i); },
                         [i, n = state.size()](StandingRow& r, const Variant& v) {
                           r.state.resize(n);
                           r.state[i] = v;
                         }});
    return RowDef<StandingRow>(RefundStandingSql(), std::move(columns));
  }();
  return def;
}

// The standing's row of the invoice ?1.
constexpr const char* kStandingOfInvoice = "Invoice = ?1";

// The standing as read, and its row as read for the check.
struct StandingRead {
  RefundStanding standing;
  RowAsRead<StandingRow> read;
};

constexpr const char* kStandingOrder = "Invoice";

StandingRead ReadRefundStanding(Database& db, std::int64_t invoice) {
  StandingRead read;
  std::optional<RowAsRead<StandingRow>> row =
      standingRow().loadFirst(db, kStandingOfInvoice, {Variant(invoice)}, kStandingOrder);
  if (!row) return read;
  const StandingRow& r = row->row;
  RefundStanding& standing = read.standing;
  standing.refunds = r.refunds.toInt64();
  standing.closedOut = r.closedOut.toInt64();
  if (!r.found.isNull()) standing.ticket = TicketStateAt(r.state, 0);
  if (!r.priorEmpId.isNull())
    standing.prior = TicketOwner{r.priorEmpId.toInt64(), r.priorEmployee.toTextOrEmpty(),
                                 r.priorCollected.toTextOrEmpty() == "Yes"};
  read.read = std::move(*row);
  return read;
}

}  // namespace

namespace {

// The refund row and a delivery's move (of the ticket as read, none without
// its row), queued to go with the commit.
void QueueRefundWrites(Database& db, const RefundPayment& r, const std::optional<TicketState>& ticket) {
  const auto [year, month] = PaymentYearAndMonth(r.date);
  const PaymentFigures& f = r.figures;
  const PaymentStatus status = StatusForMethod(f.payMethod, f.total).value_or(PaymentStatus{"", 0, 0, 0, 0});
  // A delivery not yet out moves to the refunding employee: who held it
  // before, as its row stands ahead of the move, is kept with the refund
  // for its deletion to give it back.
  std::string prior = "NULL, NULL, NULL";
  Params params{Variant(r.invoice), Variant(r.date), Variant(year), Variant(month), Variant(f.customer),
                Variant(r.phone), Variant(f.payMethod), Variant(f.cardType), Variant(f.payNumber), Variant(f.payExp),
                Variant(f.subtotal), Variant(f.discount), Variant(f.tax), Variant(f.shipping), Variant(f.total),
                Variant(r.time), Variant(r.empId), Variant(r.employee), Variant(r.saleType), Variant(r.rfType),
                Variant(r.collected ? "Yes" : "No"), status.status[0] ? Variant(status.status) : Variant::null(),
                Variant(status.balance), Variant(status.cash), Variant(status.creditc), Variant(status.checks)};
  if (r.cancelDelivery) {
    prior.clear();
    for (const char* value : {"EmpID", "Employee", "CASE WHEN collected = 'Yes' COLLATE BINARY THEN 'Yes' ELSE 'No' END"}) {
      prior += std::string(prior.empty() ? "" : ", ") + "(SELECT " + value +
               " FROM tblreceipt WHERE ID = CAST(? AS BIGINT) AND ifnull(trim(Delivered), '') <> 'Yes' COLLATE BINARY)";
      params.emplace_back(r.invoice);
    }
  }
  QueueInsert(db,
              "INSERT INTO tblrefund (Invoice, Date, Year, Month, Customer, Phone, PayMethod, Cardtype, paynumber,"
              " PayExp, Subtotal, Discount, Tax, Shipping, Total, Time, EmpID, Employee, SaleType, RFType, collected,"
              " Status, Balance, cash, creditc, Checks, PriorEmpID, PriorEmployee, PriorCollected)"
              " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?, " + prior + ")",
              params);
  if (r.cancelDelivery && ticket)
    MoveDeliveryTicket(db, r.invoice, TicketOwner{r.empId, r.employee, r.collected}, DeliveryMove::CancelUndelivered,
                       *ticket);
  if (!r.returnedLines.empty()) QueueReturnMarks(db, r.invoice, r.returnedLines);
}

}  // namespace

// The ticket's state as the refund's writes leave it (QueueRefundWrites):
// one refund more, and a delivery not yet out cancelled to the refunder.
TicketState StateAfterRefund(TicketState state, const RefundPayment& r) {
  ++state.refunds;
  if (r.collected) ++state.refundsCollected;
  if (r.cancelDelivery && state.delivered != "Yes") {
    state.holder = r.empId;
    state.collected = r.collected ? "Yes" : "No";
    state.delivered = "Cancelled";
  }
  return state;
}

// The check that the standing as read still holds under the transaction's
// turn (with its commit on a server).
void CheckStandsAsRead(Database& db, std::int64_t invoice, const StandingRead& read) {
  Params params;
  const std::string sql = standingRow().rowsStandSql(kStandingOfInvoice, {Variant(invoice)}, {read.read}, params);
  CheckStands(db, sql, params);
}

namespace {

// What a refund of the ticket as it stands comes to, short of the writes:
// none when it is to be stored.
std::optional<RefundOutcome> RefundRefusal(const RefundStanding& standing, const std::optional<TicketState>& asRead,
                                           bool linesStand, bool onDuty) {
  if (standing.refunds > 0) return RefundOutcome{RefundOutcome::Kind::Refunded, std::nullopt};
  // Closed out meanwhile (her tickets collected with it): she is told so and
  // logged out.
  if (!onDuty) return RefundOutcome{RefundOutcome::Kind::OffDuty, standing.ticket};
  if ((asRead && standing.ticket != asRead) || !linesStand)
    return RefundOutcome{RefundOutcome::Kind::Changed, standing.ticket};
  return std::nullopt;
}

bool RefunderOnDuty(Database& db, const RefundPayment& r) {
  return !r.onDuty || !db.scalar(kOnSalesDutySql, {Variant(*r.onDuty)}).isNull();
}

// What a partial return rests on of each line it pays for: the line as
// its paper lists it and as its refund pays for it.
constexpr line_writes::LineColumnSet kReturnedLineColumns{
    line_writes::LineColumn::Invoice,  line_writes::LineColumn::Item,     line_writes::LineColumn::UnitPrice,
    line_writes::LineColumn::Quantity, line_writes::LineColumn::Salestax, line_writes::LineColumn::Total};

// The invoice's lines of the return, by the condition's values appended
// to `params`.
std::string ReturnedLinesWhere(const RefundPayment& r, Params& params) {
  params.emplace_back(r.invoice);
  return "Invoice = CAST(? AS BIGINT) AND " + line_writes::LineIdsIn(r.returnedLines, params);
}

// The lines of the return view that a partial return picked, as the view
// read them, in the order of their IDs; none when one picked is a line the
// view did not read. None to pick for a whole refund.
std::optional<std::vector<line_writes::LoadedLine>> PickedAsViewed(const RefundPayment& r) {
  std::vector<std::int64_t> picked = r.returnedLines;
  std::sort(picked.begin(), picked.end());
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  std::vector<line_writes::LoadedLine> lines;
  for (const std::int64_t id : picked) {
    if (!r.returnView) return std::nullopt;
    const std::vector<line_writes::LoadedLine>& viewed = r.returnView->rows;
    const auto found = std::find_if(viewed.begin(), viewed.end(),
                                    [id](const line_writes::LoadedLine& l) { return l.asRead().id == id; });
    if (found == viewed.end()) return std::nullopt;
    lines.push_back(*found);
  }
  return lines;
}

// Whether the lines stand now as the return view read them, by a read
// before the turn: none gone, every column by the line row's one rule.
bool ReturnedLinesStand(Database& db, const RefundPayment& r, const std::vector<line_writes::LoadedLine>& viewed) {
  if (viewed.empty()) return true;
  Params where;
  const std::string condition = ReturnedLinesWhere(r, where);
  const std::vector<line_writes::LoadedLine> now =
      line_writes::LineRow(kReturnedLineColumns).load(db, condition, where, "ID");
  return std::equal(now.begin(), now.end(), viewed.begin(), viewed.end(), RowDef<line_writes::StoredLine>::readAlike);
}

// Under the turn (CheckStands): the lines stand as the return view read
// them, every column by the line row's one rule, none gone.
void CheckReturnedLinesStand(Database& db, const RefundPayment& r, const std::vector<line_writes::LoadedLine>& read) {
  if (read.empty()) return;
  Params where, params;
  const std::string condition = ReturnedLinesWhere(r, where);
  CheckStands(db, line_writes::LineRow(kReturnedLineColumns).rowsStandSql(condition, where, read, params), params);
}

}  // namespace

// The view's columns, then the line's row: one statement, so that what the
// view shows is what its refund checks.
ReturnView ReadReturnView(Database& db, std::int64_t invoice) {
  const RowDef<line_writes::StoredLine>& row = line_writes::LineRow(kReturnedLineColumns);
  static const std::string sql = std::string("SELECT \"Return\", ") + kSaleLineFields + ", " + row.columnList() +
                                 " FROM tblsales WHERE Invoice = ?1 ORDER BY CAST(ID2 AS REAL), ID";
  constexpr std::size_t kViewColumns = 12;  // the mark, then kSaleLineFields
  ReturnView view;
  auto read = std::make_shared<ReturnViewRows>();
  db.forEachRow(sql, {Variant(invoice)}, [&](const std::vector<Variant>& line) {
    SaleGridLine& l = view.lines.emplace_back(
        ReadSaleGridLine(std::vector<Variant>(line.begin() + 1, line.begin() + kViewColumns)));
    l.mark = line[0].toTextOrEmpty();
    read->rows.push_back(row.fromStored(std::vector<Variant>(line.begin() + kViewColumns, line.end())));
  });
  view.read = std::move(read);
  return view;
}

// A refund writes only its ticket's row and its refund rows, which no adder
// writes: on a server it takes the ticket's turn and holds back no other till.
// A refund of a ticket read as it stands goes out whole: the checks that the
// ticket still stands so, unrefunded, and that its employee is on sales
// duty, under the turn, with the writes (on a server with the commit, in one
// exchange). A partial return's lines go with those checks as its return
// view read them. When a check fails, or the ticket was not read, the lines
// and then the ticket and its refunds are read before the turn, to say why
// the refund is refused or to make it on what was read, checked as it was
// read; lines no longer as the view read them refuse it.
RefundOutcome AddRefund(Database& db, const RefundPayment& r, const std::optional<TicketState>& asRead) {
  RequireFiguresInRange(r.figures);
  std::optional<StandingRead> standing;
  std::optional<RefundOutcome> refused;
  bool first = true;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::OneTicket;
  plan.ticket = r.invoice;
  const std::optional<std::vector<line_writes::LoadedLine>> returned = PickedAsViewed(r);
  plan.read = [&](Database&) {
    refused.reset();
    const bool firstTry = std::exchange(first, false);
    if (firstTry && asRead && returned) return;
    const bool linesStand = returned && ReturnedLinesStand(db, r, *returned);
    standing = ReadRefundStanding(db, r.invoice);
    refused = RefundRefusal(standing->standing, asRead, linesStand, RefunderOnDuty(db, r));
  };
  plan.write = [&](Database&) {
    if (refused) return WriteOutcome::ChangedElsewhere;  // nothing to store
    if (standing) {
      CheckStandsAsRead(db, r.invoice, *standing);
    } else {
      Params stands{Variant(r.invoice), Variant(r.invoice)};
      CheckStands(db,
                  "SELECT 1 FROM tblreceipt WHERE ID = CAST(? AS BIGINT) AND NOT EXISTS (SELECT 1 FROM tblrefund "
                  "WHERE Invoice = CAST(? AS BIGINT)) AND " + TicketStandsSql("tblreceipt", *asRead, stands),
                  stands);
    }
    CheckReturnedLinesStand(db, r, *returned);
    if (r.onDuty) CheckStands(db, kOnSalesDutySql, {Variant(*r.onDuty)});
    QueueRefundWrites(db, r, standing ? standing->standing.ticket : asRead);
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (refused) return *refused;
  const std::optional<TicketState> before = standing ? standing->standing.ticket : asRead;
  if (outcome != WriteOutcome::Stored) return RefundOutcome{RefundOutcome::Kind::Changed, before};
  RefundOutcome added;
  if (before) added.now = StateAfterRefund(*before, r);
  return added;
}

namespace {

// The refund rows deleted and a cancelled delivery given back, queued to go
// with the commit.
void QueueDeletionWrites(Database& db, std::int64_t invoice, const RefundStanding& standing,
                         const std::optional<TicketOwner>& deliveryOwner) {
  // Its values typed, so that it is queued also on its first run.
  const RowWriteReason reason(
      "checks as read in its transaction: the ticket and its refunds as the window read them (DeletionRefusal, "
      "CheckStandsAsRead with the commit).");
  QueueWrite(db, "DELETE FROM tblrefund WHERE Invoice = CAST(? AS BIGINT)", {Variant(invoice)});
  // A partial return's marks on the lines go with its refund: none is left
  // marked given back.
  QueueReturnMarks(db, invoice, {});
  // The cancelled delivery goes back to whoever held it before the refund,
  // collected as it was; a refund that kept no owner gives it to the one
  // the caller names.
  const std::optional<TicketOwner> back = standing.prior ? standing.prior : deliveryOwner;
  if (back && standing.ticket) MoveDeliveryTicket(db, invoice, *back, DeliveryMove::RestoreCancelled, *standing.ticket);
}

// A refund an employee's close-out counted stays: its cash left the drawer
// in that close-out.
std::optional<RefundDeletion> DeletionRefusal(const RefundStanding& standing, const std::optional<TicketState>& asRead) {
  if (standing.refunds == 0) return RefundDeletion{RefundDeletion::Kind::Missing, standing.ticket};
  if (standing.closedOut > 0) return RefundDeletion{RefundDeletion::Kind::ClosedOut, standing.ticket};
  if (asRead && standing.ticket != asRead) return RefundDeletion{RefundDeletion::Kind::Changed, standing.ticket};
  return std::nullopt;
}

}  // namespace

// The refunds and the ticket are read before the transaction and checked
// under the ticket's turn with the writes (on a server in the exchange of the
// commit); read again while they changed meanwhile.
RefundDeletion DeleteRefund(Database& db, std::int64_t invoice, const std::optional<TicketOwner>& deliveryOwner,
                            const std::optional<TicketState>& asRead) {
  StandingRead standing;
  std::optional<RefundDeletion> refused;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::OneTicket;
  plan.ticket = invoice;
  plan.read = [&](Database&) {
    standing = ReadRefundStanding(db, invoice);
    refused = DeletionRefusal(standing.standing, asRead);
  };
  plan.write = [&](Database&) {
    if (refused) return WriteOutcome::ChangedElsewhere;  // nothing to delete
    CheckStandsAsRead(db, invoice, standing);
    QueueDeletionWrites(db, invoice, standing.standing, deliveryOwner);
    return WriteOutcome::Stored;
  };
  const WriteOutcome outcome = RunWrite(db, plan);
  if (refused) return *refused;
  return {outcome == WriteOutcome::Stored ? RefundDeletion::Kind::Deleted : RefundDeletion::Kind::Changed,
          standing.standing.ticket};
}

constexpr const char* kRefundPayMethod = "SELECT PayMethod, paynumber, Discount, RFType FROM tblrefund WHERE Invoice = ?1";

void ForRefundPayMethod(Database& db, std::int64_t invoice,
                        const std::function<void(const std::vector<Variant>&)>& row) {
  db.forEachRow(kRefundPayMethod, {Variant(invoice)}, row);
}

void PrefetchRefundPayMethod(Database& db, std::int64_t invoice) { Prefetch(db, kRefundPayMethod, {Variant(invoice)}); }

namespace {

// A refund's Total in cents, 0 for none (as a ticket's state reads its own).
constexpr const char* kRefundCents =
    "ifnull(CASE WHEN typeof(Total) IN ('integer', 'real') THEN cents(Total) END, 0)";

const std::string& UncollectedRefundsQuery() {
  static const std::string sql = std::string("SELECT Time, ID, SaleType, Total, collected, PayMethod, ") +
                                 kRefundCents +
                                 " AS Cents FROM tblrefund WHERE EmpID = ?1 AND collected = 'No' COLLATE BINARY";
  return sql;
}

}  // namespace

std::optional<std::int64_t> CollectListedRefunds(Database& db, std::int64_t empId,
                                                 std::span<const ListedRefund> refunds) {
  if (refunds.empty()) return 0;
  Params params{Variant(empId)};
  std::string listed;
  for (const ListedRefund& r : refunds) {
    params.insert(params.end(), {Variant(r.id), Variant(r.totalCents)});
    listed += std::string(listed.empty() ? "" : " OR ") + "(ID = ? AND " + kRefundCents + " = CAST(? AS BIGINT))";
  }
  const RowWriteReason reason("checks as read in its statement: each listed refund's id and total.");
  return QueueCountedWrite(
      db, "UPDATE tblrefund SET collected = 'Yes' WHERE EmpID = ? AND collected = 'No' COLLATE BINARY AND (" + listed + ")",
      params);
}

std::string UncollectedRefundsSql() {
  return "(SELECT count(*) FROM tblrefund WHERE EmpID = ?1 AND collected = 'No' COLLATE BINARY)";
}

namespace {
const std::string& RefundHeadSql() {
  static const std::string sql = WithTicketState(
      "SELECT Customer, PayMethod, Employee, SaleType, Date, Time FROM tblrefund WHERE Invoice = ?1 ORDER BY rowid"
      " LIMIT 1");
  return sql;
}
}  // namespace

std::optional<QueryRow> ReadRefundHead(Database& db, std::int64_t invoice) {
  return FirstRow(db, RefundHeadSql(), {Variant(invoice)});
}

void PrefetchRefundHead(Database& db, std::int64_t invoice) { Prefetch(db, RefundHeadSql(), {Variant(invoice)}); }

void ForEachUncollectedRefund(Database& db, std::int64_t empId,
                              const std::function<void(const Database::RowView&)>& row) {
  db.forEachRowView(UncollectedRefundsQuery(), {Variant(empId)}, row);
}

void PrefetchUncollectedRefunds(Database& db, std::int64_t empId) {
  Prefetch(db, UncollectedRefundsQuery(), {Variant(empId)});
}

void ForEachMonthRefundTotal(Database& db, const Params& monthYear, const std::function<void(const Variant&)>& total) {
  auto rs = db.openRecordset("SELECT Total FROM tblrefund WHERE Month = ? AND trim(Year) = ?", monthYear);
  for (; !rs->eof(); rs->moveNext()) total(rs->field(0));
}

void ForEachRefundedInvoice(Database& db, const std::function<void(const Database::RowView&)>& row) {
  db.forEachRowView("SELECT Invoice, RFType FROM tblrefund WHERE Invoice IS NOT NULL", {}, row);
}

const char* RefundListingQuery() {
  return "SELECT \"Date\", Invoice, SaleType, Customer, PayMethod, Discount, Total, Status, RFType FROM tblrefund";
}

}  // namespace kelvaro
