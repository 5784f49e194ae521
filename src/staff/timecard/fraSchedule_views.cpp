// fraSchedule: the lists in the grid. The period view (cmdView), the records
// of one paycheck (Command1), the pending closed and open shifts (File menu).
// Each records what it listed for the paycheck.
#include "core/database/open_database.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/text.h"
#include "staff/timecard/fraSchedule.h"
#include "staff/timecard/timecard_rows.h"
#include "staff/timeclock/clock_records.h"

namespace kelvaro {

// Labels are drawn from employee_, so code that needs the employee reads the field and not a
// caption. An employee without a number shows a blank one, not 0.
void fraSchedule::showEmployee(CardEmployee employee) {
  employee_ = std::move(employee);
  lblEmployee.setCaption(employee_.name);
  lblEmpID.setCaption(employee_.empId ? std::to_string(*employee_.empId) : "");
  lblRate.setCaption(employee_.rate);
  lblPType.setCaption(employee_.payType);
}

// Changes the chosen period without listing it; listing_ keeps its own dates until the next
// recordListing.
void fraSchedule::showPeriod(Period period) {
  period_ = std::move(period);
  lblStart.setCaption(period_.start);
  lblEnd.setCaption(period_.end);
}

void fraSchedule::showEntryDay(std::string day) {
  entryDay_ = std::move(day);
  lblDate.setCaption(entryDay_);
}

void fraSchedule::showTotals() {
  lblTHours.setCaption(TotalText(totals_.hours));
  lblTPay.setCaption(TotalText(totals_.pay));
  lblTHoursOT.setCaption(TotalText(totals_.hoursOT));
  lblTPayOT.setCaption(TotalText(totals_.payOT));
}

// The grid and rows_ must be emptied together: a click on grid row n reads rows_[n-1], so a
// leftover entry would tie a row to another shift's id.
void fraSchedule::resetGrid(int cols) {
  ResetTimeCardGrid(flxg, cols);
  rows_.clear();
  totals_ = {};
  needCorrection_.clear();
  showCorrection();
}

// Rows are appended, but the totals and correction dates are replaced by those of this batch. Call
// it once after each resetGrid; a second batch would leave totals covering just itself.
void fraSchedule::addRows(const std::vector<TimeCardRecord>& rows, bool monthPlusDay) {
  AddTimeCardRows(flxg, rows, monthPlusDay);
  // Kept in the order the grid received them; an empty clock-out marks the shift as open.
  for (const TimeCardRecord& r : rows) rows_.push_back({r.id, r.paid, r.asRead, r.out.empty()});
  totals_ = TotalsOf(rows);
  needCorrection_ = DatesNeedingCorrection(rows);
  showCorrection();
}

void fraSchedule::showCorrection() {
  lblCorrection.setCaption(CorrectionNote(needCorrection_));
  lblCorrection.setVisible(!needCorrection_.empty());
}

// Call it last in a view, once the rows, employee and period are set, because it copies all three.
// Later changes to the labels or the chosen period then leave the paycheck's figures alone. An
// employee without a number is recorded as 0.
void fraSchedule::recordListing() {
  std::vector<std::int64_t> ids;
  std::vector<ShiftAsRead> shifts;
  for (const ListedRow& r : rows_) {
    ids.push_back(r.id);
    shifts.push_back(r.asRead);
  }
  listing_ = {employee_.empId.value_or(0),
              employee_.name,
              employee_.payType,
              employee_.rate,
              period_.start,
              period_.end,
              std::move(ids),
              totals_,
              std::move(shifts)};
}

void fraSchedule::cmdView_Click() {
  if (cboEmployee.text().empty()) return;
  periodView(chosenEmpId());
}

// The summary shows each employee by number: chosen in the list when the
// list has them (its click lists the period), else listed directly.
void fraSchedule::showPeriodOf(std::int64_t empId) {
  for (int i = 0; i < cboEmployee.listCount(); ++i) {
    // In View mode every entry is skipped, so the employee is listed directly.
    if (cboEmployee.itemData(i) != empId || viewMode() || cboEmployee.list(i).empty()) continue;
    // Already selected: choosing it again is not relied on to list the period, so the loop ends
    // and the direct call below does it.
    if (cboEmployee.listIndex() == i) break;
    cboEmployee.setListIndex(i);
    return;
  }
  periodView(empId);
}

void fraSchedule::periodView(std::int64_t empId) {
  // With either date blank, the former list and listing stay.
  if (Trim(period_.start).empty() || Trim(period_.end).empty()) return;
  App& a = *app();
  a.guard("cmdView_Click", [&] {
    Database& db = MainDatabase(a);
    // A number with no employee row is still listed, so its clock records can be seen.
    const TimeCardEmployee e = TimeCardEmployeeById(db, empId).value_or(TimeCardEmployee{empId, "", "0", ""});
    resetGrid();
    // An employee who has never clocked gets an empty grid and an empty panel, but the steps below
    // still run: the listing must not keep the previous employee's ids.
    if (!HasClockRecords(db, empId)) {
      showEntryDay("");
      lblCheck.setCaption("");
      for (TextBox* t : {&txtINhr, &txtINMin, &txtOutHr, &txtOutMin}) t->setText("");
    } else {
      const Variant start(Trim(period_.start)), end(Trim(period_.end));
      if (IsDate(start) && IsDate(end))
        addRows(PeriodRecords(db, empId, DateValue(start), DateValue(end)), false);
    }
    showEmployee({empId, e.name, e.payType, e.rate});
    showTotals();
    // From here an edit lists the period again, not a pending list.
    showPending(Pending::None);
    recordListing();
  });
}

void fraSchedule::showPaycheck(const std::string& name, const std::string& start, const std::string& end,
                               const std::string& check) {
  cboEmployee.setText(name);
  // The number shown so far is kept until Command1_Click looks the name up.
  CardEmployee named = employee_;
  named.name = name;
  showEmployee(std::move(named));
  showPeriod({start, end});
  lblCheck.setCaption(check);
  // Kept in a field because Command1_Click reads the name and check from here, not from the
  // labels.
  paycheck_ = {name, check};
  Command1_Click();
}

void fraSchedule::Command1_Click() {
  App& a = *app();
  a.guard("Command1_Click", [&] {
    Database& db = MainDatabase(a);
    // A name with no employee row keeps the employee number shown and
    // shows no rate.
    const std::optional<TimeCardEmployee> e = TimeCardEmployeeByName(db, paycheck_.name);
    // Read before the grid is emptied, so a failing read leaves the former list whole.
    const std::vector<TimeCardRecord> rows = PaidRecords(db, paycheck_.check);
    resetGrid();
    CardEmployee shown = employee_;
    // The name on the check wins when it has shifts; with none, the employee row's name is shown
    // if there is one.
    shown.name = rows.empty() && e ? e->name : paycheck_.name;
    if (rows.empty()) {
      showEntryDay("");
      lblCheck.setCaption("");
      for (TextBox* t : {&txtINhr, &txtINMin, &txtOutHr, &txtOutMin}) t->setText("");
    } else {
      addRows(rows, false);
      // Set only when paid shifts were found; from then on the edit handlers refuse to work.
      showMode(CardMode::View);
    }
    if (e) {
      shown = {e->empId, shown.name, e->payType, e->rate};
    } else {
      shown.rate.clear();
    }
    showEmployee(std::move(shown));
    showTotals();
    showPending(Pending::None);
    recordListing();
  });
}

// Lists the chosen employee's unpaid shifts, closed or still open, whatever their dates, and then
// derives the period from them.
void fraSchedule::pendingView(bool openShifts) {
  if (cboEmployee.text().empty()) return;
  App& a = *app();
  a.guard(openShifts ? "mnuClockin_Click" : "mnuUnpaid_Click", [&] {
    Database& db = MainDatabase(a);
    const std::int64_t empId = chosenEmpId();
    const TimeCardEmployee e = TimeCardEmployeeById(db, empId).value_or(TimeCardEmployee{empId, "", "0", ""});
    const std::vector<TimeCardRecord> rows = PendingRecords(db, empId, openShifts);
    // These lists have one column more than the period view's 14.
    resetGrid(15);
    addRows(rows, true);
    showEmployee({empId, e.name, e.payType, e.rate});
    showTotals();
    // The period is the earliest and the latest date listed.
    const TimeCardRecord* first = nullptr;
    const TimeCardRecord* last = nullptr;
    // Compared as dates, since as text "10/1" would sort before "9/30". Rows dated 3/4, 3/2 and
    // 3/9 give the period 3/2 to 3/9; a row without a valid date is passed over.
    for (const TimeCardRecord& r : rows) {
      const Variant date(Trim(r.date));
      if (!IsDate(date)) continue;
      const double day = DateValue(date).serial;
      if (!first || day < DateValue(Variant(Trim(first->date))).serial) first = &r;
      if (!last || day > DateValue(Variant(Trim(last->date))).serial) last = &r;
    }
    // With no dated row the chosen period stays. This must come before recordListing, which copies
    // the period.
    if (first) showPeriod({Trim(first->date), Trim(last->date)});
    showPending(openShifts ? Pending::ClockIn : Pending::Unpaid);
    recordListing();
  });
}

void fraSchedule::mnuClockin_Click() { pendingView(true); }

void fraSchedule::mnuUnpaid_Click() { pendingView(false); }

}  // namespace kelvaro
