// fraSchedule: the row pick, hand entry and update, the clock-in correction,
// delete and cancel, and the hand-off to the paycheck window.
#include "core/database/open_database.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/timecard/fraSchedule.h"
#include "staff/timecard/timecard_edits.h"
#include "staff/timecard/timecard_rows.h"
#include "staff/timeclock/clock_records.h"

namespace kelvaro {

namespace {

constexpr const char* kFillAll = "Please make sure all fields contain valid data";
constexpr const char* kFormat = "Please make sure IN and OUT Times are in the right format i.e. '9:07 AM' NOT '9:7 AM'";
constexpr const char* kInFormat = "Please make sure IN Times are in the right format i.e. '9:07 AM' NOT '9:7 AM'";
constexpr const char* kPaidEdit = "Paid Clock Times Cannot Be Edited";
constexpr const char* kPaidDelete = "Paid Clock Times Cannot Be Deleted";

void Say(const Form& form, const char* text) { form.app()->dialogs().msgBox(text); }

// Runs one edit on the database; true when it was made. A failure shows the
// error box; a shift that did not stand as read, or rows it rests on changed
// elsewhere, is told (editStood).
template <typename Edit>
bool MakeEdit(fraSchedule& w, const char* source, const char* paidMessage, Edit edit) {
  App& a = *w.app();
  EditOutcome outcome = EditOutcome::Done;
  ToldOutcome written;
  const bool ran =
      a.guard(source, [&] { outcome = edit(MainDatabase(a), a.state<CoreSettings>().strPayPeriodHours, written); });
  // When the guard reports a failure, editStood is not reached, so the panel keeps what was typed
  // and the list is not read again.
  return ran && w.editStood(outcome, written, paidMessage);
}

}  // namespace

// A row paid meanwhile is refused with the message and Cancel; one deleted or
// changed meanwhile, or the rows the edit rests on changed elsewhere, is told
// and the list read again.
bool fraSchedule::editStood(EditOutcome outcome, const ToldOutcome& written, const char* paidMessage) {
  // Tested before the outcome, which can still be Done here: the shift itself stood as read, but
  // the employee's row, the holiday or the week's shifts kept changing until the last try. Going
  // by the outcome alone would report an edit that stored nothing as made.
  if (!app()->tellChangedElsewhere(written)) {
    switch (outcome) {
      case EditOutcome::Done: return true;
      case EditOutcome::Paid:
        Say(*this, paidMessage);
        // Cancel empties the panel but keeps the total labels, since this branch does not read the
        // list again.
        cmdCancel_Click();
        return false;
      case EditOutcome::Gone:
        Say(*this, "This shift was deleted at another terminal: nothing was stored. The time card is shown as it now "
                   "stands.");
        break;
      case EditOutcome::Changed:
        Say(*this, "This shift was changed at another terminal while it was shown: nothing was stored. The time card "
                   "is shown as it now stands.");
        break;
    }
  }
  resetPanel(true);
  refreshAfterEdit();
  return false;
}

// Back to hand entry: the mode returns to Add and the pick is dropped, so the next cmdAdd inserts
// a shift instead of rewriting the last one picked. With totalsToo the hours and pay captions are
// emptied as well; totals_ and listing_ stay as they are until a list is read.
void fraSchedule::resetPanel(bool totalsToo) {
  showEntryDay("");
  for (TextBox* t : {&txtINhr, &txtINMin, &txtOutHr, &txtOutMin}) t->setText("");
  if (totalsToo) {
    lblTHours.setCaption("");
    lblTPay.setCaption("");
  }
  lblCheck.setCaption("");
  cboJobcode.setListIndex(0);
  showMode(CardMode::Add);
  picked_.reset();
}

void fraSchedule::showMode(CardMode mode) {
  mode_ = mode;
  // In the order of CardMode, whose value is the index: Update is 1 and gives the second caption.
  // A mode added or moved there must be added or moved here.
  static constexpr const char* kCaptions[] = {"Add", "Update", "View"};
  cmdAdd.setCaption(kCaptions[static_cast<int>(mode)]);
}

void fraSchedule::showPending(Pending pending) {
  pending_ = pending;
  // In the order of Pending, by the same indexing; the period list shows no caption.
  static constexpr const char* kCaptions[] = {"", "Unpaid", "Clock IN"};
  lblRefresh.setCaption(kCaptions[static_cast<int>(pending)]);
}

// The mark is the one read with the list, so this refuses early without asking the database. A
// shift paid since then is caught by the edit itself, which reads the stored row again and answers
// Paid.
bool fraSchedule::pickedIsPaid() const { return picked_ && IsPaidMark(picked_->paid); }

void fraSchedule::refreshAfterEdit() {
  switch (pending_) {
    case Pending::Unpaid: mnuUnpaid_Click(); break;
    case Pending::ClockIn: mnuClockin_Click(); break;
    case Pending::None: Command2_Click(); break;
  }
}

// Fills the panel from the grid's texts, but takes the id, paid mark and shift as read from rows_,
// because an edit is compared with what was read and not with what is displayed.
void fraSchedule::flxg_Click() {
  if (viewMode()) return;
  const int row = flxg.rowSel();
  // Row 0 is the heading; data rows start at 1.
  if (row <= 0 || row >= flxg.rows()) return;
  showMode(CardMode::Update);
  const std::string code = flxg.textMatrix(row, timecard_col::kCode);
  // JB1 to JB3 select entries 0 to 2; another code leaves the job as it was.
  for (int i = 0; i < 3; ++i)
    if (code == "JB" + std::to_string(i + 1)) cboJobcode.setListIndex(i);
  // "9:07 AM" gives hours 9, minutes 07 and half AM.
  const ClockParts in = SplitClockText(flxg.textMatrix(row, timecard_col::kIn));
  const std::string outText = flxg.textMatrix(row, timecard_col::kOut);
  showEntryDay(flxg.textMatrix(row, timecard_col::kDate));
  txtINhr.setText(in.hours);
  txtINMin.setText(in.minutes);
  cboDayIN.setText(in.half);
  // A shift still open leaves both out boxes empty, which cmdClockin_Click requires; its out half
  // follows the clock-in's.
  if (!outText.empty()) {
    const ClockParts out = SplitClockText(outText);
    txtOutHr.setText(out.hours);
    txtOutMin.setText(out.minutes);
    cboDayOut.setText(out.half);
  } else {
    txtOutHr.setText("");
    txtOutMin.setText("");
    cboDayOut.setText(cboDayIN.text());
  }
  const auto listed = static_cast<std::size_t>(row);
  picked_.reset();
  // Grid row 1 is rows_[0]. The pick is a copy, so it outlives the clearing of rows_ when a list
  // is read again.
  if (listed <= rows_.size()) picked_ = rows_[listed - 1];
  lblID.setCaption(picked_ ? std::to_string(picked_->id) : "");
  lblCheck.setCaption(flxg.textMatrix(row, timecard_col::kCheck));
}

// Adds the typed shift, or rewrites the picked one in Update mode. Input is checked from the
// cheapest test on, and the database is asked only once all fields hold.
void fraSchedule::cmdAdd_Click() {
  const bool update = mode_ == CardMode::Update;
  // A shift read open is corrected as one, whatever happened to it since.
  if (update && picked_ && picked_->open) {
    cmdClockin_Click();
    return;
  }
  if (viewMode()) return;
  const Variant date(Trim(entryDay_));
  // Only an addition needs an employee chosen in the list; an update takes the employee from the
  // stored shift.
  if (entryDay_.empty() || txtINhr.text().empty() || txtINMin.text().empty() || txtOutHr.text().empty() ||
      txtOutMin.text().empty() || !IsDate(date) || (!update && cboEmployee.listIndex() < 0)) {
    Say(*this, kFillAll);
    return;
  }
  // The hour may have one or two digits from 1 to 12, the minutes must have two up to 59: 9 and 07
  // with AM give "9:07 AM", while 9 and 7 give nothing.
  const auto in = TypedClockText(txtINhr.text(), txtINMin.text(), cboDayIN.text());
  const auto out = TypedClockText(txtOutHr.text(), txtOutMin.text(), cboDayOut.text());
  if (!in || !out) {
    Say(*this, kFormat);
    return;
  }
  if (pickedIsPaid()) {
    Say(*this, kPaidEdit);
    cmdCancel_Click();
    return;
  }
  // One date serves both times: an out earlier than the in counts as the next day, so 10:00 PM to
  // 6:00 AM is 8 hours.
  const ShiftEntry entry{DateValue(date), *in, *out, chosenJob()};
  const std::int64_t id = picked_ ? picked_->id : 0;
  const ShiftAsRead asRead = picked_ ? picked_->asRead : ShiftAsRead{};
  // On a server the edit's first reads go with the step's reading of the settings.
  if (Database* db = app()->dbMain.get()) {
    if (update)
      PrefetchShift(*db, id);
    else
      PrefetchAddShift(*db, chosenEmpId(), entry);
  }
  const auto edit = [&](Database& db, const std::string& payPeriod, ToldOutcome& written) {
    // The update compares the stored row with asRead and reports how it stands. AddShift has no
    // earlier row to compare, so it answers Done, and a change elsewhere travels in `written`.
    if (update) return UpdateShift(db, asRead, entry, payPeriod, written);
    AddShift(db, chosenEmpId(), entry, payPeriod, written);
    return EditOutcome::Done;
  };
  // Nothing to tidy here: either the error box left the panel for another try, or editStood has
  // already dealt with it.
  if (!MakeEdit(*this, "cmdAdd_Click", kPaidEdit, edit))
    return;
  resetPanel(true);
  refreshAfterEdit();
}

// Corrects the clock-in of a shift that has no clock-out yet; cmdAdd_Click comes here for a picked
// open shift.
void fraSchedule::cmdClockin_Click() {
  if (viewMode()) return;
  const Variant date(Trim(entryDay_));
  if (entryDay_.empty() || txtINhr.text().empty() || txtINMin.text().empty() || !IsDate(date)) {
    Say(*this, kFillAll);
    return;
  }
  // The row is rewritten with OUT empty and a total of 0, so a typed clock-out would be lost
  // without a word.
  if (!txtOutHr.text().empty() || !txtOutMin.text().empty()) {
    Say(*this, "You can only edit clock-IN time, employee MUST be clocked out to be able to edit clock-OUT time.");
    return;
  }
  const auto in = TypedClockText(txtINhr.text(), txtINMin.text(), cboDayIN.text());
  if (!in) {
    Say(*this, kInFormat);
    return;
  }
  if (pickedIsPaid()) {
    Say(*this, kPaidEdit);
    cmdCancel_Click();
    return;
  }
  const ShiftAsRead asRead = picked_ ? picked_->asRead : ShiftAsRead{};
  // Outside Update mode no edit runs, and the open shifts are simply listed.
  if (mode_ == CardMode::Update &&
      !MakeEdit(*this, "cmdClockin_Click", kPaidEdit, [&](Database& db, const std::string&, ToldOutcome& written) {
        // The pay period setting goes unused, since an open shift has no hours to split into
        // regular and overtime.
        return UpdateClockIn(db, asRead, {DateValue(date), *in, "", chosenJob()}, written);
      }))
    return;
  resetPanel(true);
  mnuClockin_Click();
}

void fraSchedule::cmdDelete_Click() {
  if (viewMode()) {
    Say(*this, kPaidDelete);
    return;
  }
  // Without a picked row there is nothing to delete.
  if (mode_ != CardMode::Update) return;
  if (pickedIsPaid()) {
    Say(*this, kPaidDelete);
    cmdCancel_Click();
    return;
  }
  if (app()->dialogs().msgBox("Are you sure you want to delete this Day ?", MsgButtons::YesNo, "Deleting Work Day") !=
      MsgAnswer::Yes) {
    resetPanel(true);
    return;
  }
  // Taken before resetPanel empties the pick, as the list to show afterwards depends on it.
  const bool closedShift = picked_ && !picked_->open;
  const std::int64_t id = picked_ ? picked_->id : 0;
  const ShiftAsRead asRead = picked_ ? picked_->asRead : ShiftAsRead{};
  if (Database* db = app()->dbMain.get()) PrefetchShift(*db, id);
  // The delete also splits the week's remaining unpaid hours again: with one shift gone, a later
  // one may lose its overtime. That is why the pay period setting goes along.
  if (!MakeEdit(*this, "cmdDelete_Click", kPaidDelete,
                [&](Database& db, const std::string& payPeriod, ToldOutcome& written) {
                  return DeleteShift(db, asRead, payPeriod, written);
                }))
    return;
  resetPanel(true);
  if (closedShift) {
    Command2_Click();
  } else {
    mnuClockin_Click();
  }
}

// The totals stay, as the list they belong to is still shown. In View mode nothing happens, so the
// card remains read-only.
void fraSchedule::cmdCancel_Click() {
  if (!viewMode()) resetPanel(false);
}

void fraSchedule::cmdPrint_Click() {
  // The zero test adds the overtime pay: a week's late shift may be all overtime.
  if (listing_.totals.payCents() == 0 && listing_.payType != "Salary") {
    Say(*this, "Paycheck Cannot Be A Zero Amount.");
    return;
  }
  if (viewMode() || employee_.name.empty() || flxg.rows() <= 1) return;
  // A single paid row stops the whole hand-off, since the paycheck covers every listed id and
  // would pay that shift twice.
  for (const ListedRow& r : rows_) {
    if (IsPaidMark(r.paid)) {
      Say(*this, "One or more days worked has already been paid, please remove paid days from the list and try again.");
      return;
    }
  }
  Form* paycheck = app()->forms().get("fraPaycheck");
  if (!paycheck) return;
  paycheck->show();
  disableUnder(*paycheck);
}

}  // namespace kelvaro
