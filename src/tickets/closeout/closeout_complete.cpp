// Close Out Employee: the short/over question, the pending refusal, the
// day's sales never checked out named, then in
// one transaction the collected marks and the cancelled deliveries, the
// tblTips row, the closing of the day record and the employee off sales
// duty; the report on request, the tab emptied for the next one and the
// day's list of the second tab read again. Takings another terminal
// changed meanwhile store nothing, and the box says what.
#include <optional>
#include <string>
#include <vector>

#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/refund_records.h"
#include "sales/sale_calls.h"
#include "sales/ticket_records.h"
#include "staff/timeclock/timeclock_records.h"
#include "tickets/closeout/closeout_grids.h"
#include "tickets/closeout/fraCollect.h"
#include "tickets/closeout/takings.h"
#include "tickets/day_records.h"
#include "tickets/tip_records.h"

namespace kelvaro {

namespace {

std::string Plain(const std::string& caption) { return NumberToText(LeadingNumber(caption)); }

// The close-out's list, as read, by kind.
struct Listed {
  std::vector<ListedTicket> tickets;
  std::vector<ListedRefund> refunds;
};
Listed ListOf(const std::vector<TakingsRow>& rows) {
  Listed listed;
  for (const TakingsRow& row : rows) {
    const auto id = static_cast<std::int64_t>(LeadingNumber(row.invoice));
    if (row.refund()) listed.refunds.push_back({id, row.refundCents});
    else listed.tickets.push_back({id, row.readAs});
  }
  return listed;
}

// The employee still on sales duty with as many uncollected tickets and
// refunds as the list holds (?1 the employee, ?2 and ?3 the counts).
std::string TakingsStandSql() {
  return "SELECT 1 WHERE " + OnSalesDutySql() + " AND " + UncollectedTicketsSql() + " = CAST(?2 AS BIGINT) AND " +
         UncollectedRefundsSql() + " = CAST(?3 AS BIGINT)";
}
// None of the employee's tickets or refunds left uncollected (?1).
std::string NothingLeftSql() {
  return "SELECT 1 WHERE " + UncollectedTicketsSql() + " = 0 AND " + UncollectedRefundsSql() + " = 0";
}

// The collected marks of the list, in the close-out's transaction: one
// UPDATE over the listed tickets, each with its ticket-stands condition, and
// one over the listed refunds, each with its total; and their row counts
// checked against the list's. Run at once (on a file), each count is
// checked as it comes; queued (on a server, in the commit's one exchange),
// the employee's uncollected rows are counted under the lock before the
// marks (as many as listed) and after them (none left): both hold only
// when every listed row was marked. False when they don't hold as read: the
// employee is off duty, a listed row changed or went, or a row was added.
bool MarkListCollected(Database& db, std::int64_t empId, const Listed& listed) {
  const Params counts{Variant(empId), Variant(static_cast<std::int64_t>(listed.tickets.size())),
                      Variant(static_cast<std::int64_t>(listed.refunds.size()))};
  const bool queued = QueueCheck(db, TakingsStandSql(), counts);
  if (!queued && !FirstRow(db, TakingsStandSql(), counts)) return false;
  auto counted = [](std::optional<std::int64_t> rows, std::size_t expected) {
    return !rows || *rows == static_cast<std::int64_t>(expected);
  };
  if (!counted(CollectListedTickets(db, empId, listed.tickets), listed.tickets.size())) return false;
  if (!counted(CollectListedRefunds(db, empId, listed.refunds), listed.refunds.size())) return false;
  if (queued) QueueCheck(db, NothingLeftSql(), {Variant(empId)});
  return true;
}

}  // namespace

// The close-out is stored whole, in one transaction (on a server one
// exchange with its commit), or not at all: the collected marks, the tips
// row, the day record's closing and the employee taken off duty, only while
// her takings, her drops and her duty row stand as the tab read them. Else
// the takings are read again, shown as they now stand, and the box says what
// changed.
void fraCollect::cmdComplete_Click() {
  App& a = app();
  bool storedBefore = false;
  if (!settledBeforePress("cmdComplete_Click", &storedBefore) || storedBefore) return;
  const std::int64_t empId = closeOutEmpId;
  if (empId == 0) return;
  if (!AcceptMoneyEntries(a, {{&txtAmount, "Total Collected"}, {&txtTips, "Tips Earned"}})) return;
  const std::string& currency = a.state<CoreSettings>().strCurrencySymbol;
  const auto amount = [](std::int64_t cents) { return static_cast<double>(cents) / 100.0; };
  if (const std::optional<std::string> prompt =
          ShortOverPrompt(amount(takings.totalCents), TypedAmount(txtAmount.text()).value_or(0), currency)) {
    // The cash to collect rests on the drops: one stored meanwhile is shown
    // before the employee is called short or over.
    std::vector<CashDrops> drops;
    if (!a.guard("cmdComplete_Click", [&] { drops = OpenDayCashDrops(MainDatabase(a), empId); })) return;
    if (!SameCashDrops(drops, closeOutDrops)) {
      tellChangedAtCloseOut();
      return;
    }
    if (a.dialogs().msgBox(*prompt, MsgButtons::YesNo, "Cash Shortage !") != MsgAnswer::Yes) return;
  }
  if (takings.pendingCents > 0) {
    a.dialogs().msgBox("Some Sales Are Still Pending, Please Close Sales before Closing Out Employee", MsgButtons::OK,
                       "Pending Sales");
    return;
  }
  if (!acceptNeverFinishedSales()) return;
  bool changed = false, notKnown = false;
  const bool done = a.guard("cmdComplete_Click", [&] {
    Database& db = MainDatabase(a);
    // It rests on what the tab read: checked under the lock, never read again.
    WritePlan plan;
    plan.writes = Database::Transaction::Writes::Any;
    plan.write = [&](Database&) {
      if (!MarkListCollected(db, empId, ListOf(takingsRows))) return WriteOutcome::ChangedElsewhere;
      const DateTime now = a.clock().now();
      AddTipRecord(db, {closeOutName, empId, TodayText(a), static_cast<std::int64_t>(Month(now)),
                        static_cast<std::int64_t>(Year(now)), std::to_string(Month(now)) + std::to_string(Year(now)),
                        WholeCents(TypedAmount(txtTips.text()).value_or(0)), WholeCents(TypedAmount(txtAmount.text()).value_or(0)),
                        amount(takings.bankCents), amount(takings.totalCents - takings.bankCents)});
      const TakingsFigures& f = takings;
      // The day record's drops, which the cash to collect rests on, as read.
      CloseOpenDayRecords(db, empId, closeOutDrops,
                          {Plain(f.totalCashdrop), Plain(f.mileage), Plain(f.totalMileage), Plain(f.totalDel),
                           Plain(f.bank), Plain(f.cash), Plain(f.credit), Plain(f.checks), Plain(f.pending),
                           NumberToText(WholeCents(TypedAmount(txtAmount.text()).value_or(0))),
                           NumberToText(WholeCents(TypedAmount(txtTips.text()).value_or(0))), Plain(f.cash),
                           Plain(f.collectCash)});
      RemoveFromDuty(db, closeOutDuty);
      // The lists the tab shows next, read with the commit's exchange.
      PrefetchServersOnDuty(db);
      PrefetchEmployeesWithOpenDayRecord(db);
      return WriteOutcome::Stored;
    };
    plan.key = &lostCloseOut_;
    plan.pressAgain = "Press Complete again once it answers.";
    lostCloseOut_.sending(std::to_string(empId));
    const WriteOutcome outcome = RunWrite(db, plan);
    changed = outcome == WriteOutcome::ChangedElsewhere;
    notKnown = outcome == WriteOutcome::NotKnown;
  });
  // Not known: the tab as it was, the key kept for the next Complete.
  if (notKnown) return a.reportNotKnown(lostCloseOut_);
  if (changed) {
    tellChangedAtCloseOut();
    return;
  }
  if (!done) {
    LoadCloseOutSales(*this);
    return;
  }
  showCompleted(empId);
}

void fraCollect::showCompleted(std::int64_t empId) {
  App& a = app();
  if (a.dialogs().msgBox("Employee Close Out Is Complete, Print Close-Out Report ?", MsgButtons::YesNo,
                         "Employee Close Out") == MsgAnswer::Yes)
    cmdPrint_Click();
  LogOutOfSales(a, empId);
  resetAfterCloseOut();
}

// Found stored, the close-out goes on as completed: the tab's own employee's
// with its report, another one's logged out of sales and the tab read again.
bool fraCollect::settleLostCloseOut(const char* source, bool* stored) {
  App& a = app();
  bool found = false;
  if (lostCloseOut_.unsettled() &&
      !a.guard(source, [&] { found = lostCloseOut_.settle(MainDatabase(a), "Press it again once it answers."); }))
    return false;
  if (stored) *stored = found;
  if (!found) return true;
  const std::int64_t empId = std::stoll(lostCloseOut_.sentFor());
  if (empId == closeOutEmpId) {
    showCompleted(empId);
  } else {
    LogOutOfSales(a, empId);
    resetAfterCloseOut();
  }
  return true;
}

std::optional<bool> fraCollect::settleLostNewDrop(const char* source) {
  if (!lostNewDrop_.unsettled()) return false;
  App& a = app();
  bool found = false;
  if (!a.guard(source, [&] { found = lostNewDrop_.settle(MainDatabase(a), "Press it again once it answers."); }))
    return std::nullopt;
  return found;
}

bool fraCollect::settledBeforePress(const char* source, bool* closedOut) {
  if (!settleLostCloseOut(source, closedOut)) return false;
  const std::optional<bool> dropAdded = settleLostNewDrop(source);
  if (dropAdded && *dropAdded) unload();  // as its New Drop does
  return dropAdded && !*dropAdded;
}

// A sale never checked out (its till ended before, or its FINISH was
// refused) is still open, and may be hers: it names no employee until its
// check-out. The close-out names every such ticket of hers or of nobody's,
// of today or a day before (her takings have no day bound either), and
// where each is found, and goes on only when told so.
bool fraCollect::acceptNeverFinishedSales() {
  App& a = app();
  std::vector<NeverFinishedTicket> open;
  if (!a.guard("cmdComplete_Click",
               [&] { open = NeverFinishedTicketsTo(MainDatabase(a), TodayText(a), closeOutEmpId); }))
    return false;
  if (open.empty()) return true;
  // Hers are on her own pending list; one naming nobody only on the list
  // of every employee's, at the manager's log-in.
  std::string hers, nobodys;
  for (const NeverFinishedTicket& t : open) {
    std::string& list = t.namesNobody ? nobodys : hers;
    list += (list.empty() ? "Invoice # " : ", ") + std::to_string(t.invoice);
  }
  std::string where;
  if (!hers.empty()) where = hers + ": " + closeOutName + "'s pending sales";
  if (!nobodys.empty())
    where += (where.empty() ? "" : "; ") + nobodys + ": no employee's, listed in the manager's All Pending Sales";
  return a.dialogs().msgBox("Sales Never Checked Out Are Still Open (" + where + "). Close Out " + closeOutName +
                                " Anyway ?",
                            MsgButtons::YesNo, "Open Sales") == MsgAnswer::Yes;
}

// Nothing of the close-out was stored: the employee taken off duty
// meanwhile empties the tab, else the takings are shown as they now stand
// (on her new log-in's bank when she was closed out and logged in again),
// the box naming what changed.
void fraCollect::tellChangedAtCloseOut() {
  App& a = app();
  const std::vector<TakingsRow> read = takingsRows;
  const std::string dropsRead = takings.totalCashdrop;
  std::optional<QueryRow> duty;
  if (!a.guard("cmdComplete_Click", [&] { duty = ServerOnDuty(MainDatabase(a), closeOutEmpId); })) return;
  if (!duty) {
    a.dialogs().msgBox(closeOutName + " is no longer on sales duty (closed out at another terminal): nothing was "
                                      "stored.",
                       MsgButtons::OK, "Ticket Changed");
    resetAfterCloseOut();
    return;
  }
  const bool newDuty = !SameStoredValue(duty->field("ID"), closeOutDuty.id) ||
                       !SameStoredValue(duty->field("bank"), closeOutDuty.bank);
  if (newDuty) showDuty(*duty);
  LoadCloseOutSales(*this, [&](const std::vector<TakingsRow>& now) {
    std::optional<std::string> what = TakingsChange(read, now);
    if (!what && newDuty) what = closeOutName + " was closed out and logged in again";
    if (!what && takings.totalCashdrop != dropsRead) what = "The cash drops of " + closeOutName + " were changed";
    a.dialogs().msgBox(what.value_or("The takings of " + closeOutName) +
                           (what ? "" : " were changed") +
                           " at another terminal: nothing was stored. The close-out is shown as it now stands.",
                       MsgButtons::OK, "Ticket Changed");
  });
}

// The tab as a close-out leaves it: no employee, every figure at the
// currency symbol and 0 (none of the closed-out employee's stays beside an
// empty choice), an empty six-column grid, the lists read again; the day's
// tickets the second tab lists read again too, now collected.
void fraCollect::resetAfterCloseOut() {
  App& a = app();
  const std::string zero = a.state<CoreSettings>().strCurrencySymbol + " 0";
  for (Label* figure : {&lblTotal, &lblCredit, &lblCash, &lblChecks, &lblBank, &lblPending, &lblRefund,
                        &lblCollectCash, &lblTotalCash, &lblTotalCashdrop, &lblMileage, &lblTotalMileage})
    figure->setCaption(zero);
  lblTotalDel.setCaption("0");
  txtAmount.setText("");
  txtTips.setText("");
  for (Label* empty : {&lblName(0), &lblEmpID(0), &lblTheTotal}) empty->setCaption("");
  closeOutEmpId = 0;
  closeOutName.clear();
  closeOutDuty = {};
  takings = TakingsFigures{};
  closeOutDrops.clear();
  LayOutEmptiedTakingsGrid(flxg);
  takingsRows.clear();
  a.guard("cmdComplete_Click", [&] {
    MainDatabase(a);
    FillEmployeesOnDuty();
    FillOpenCashDrops();
  });
  RefillDayView();
}

}  // namespace kelvaro
