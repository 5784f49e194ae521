// fraEmployee: the save (Add / Update) and Delete. Each writes in one
// transaction: a refused row leaves nothing behind.
#include <cstddef>
#include <optional>
#include <string>

#include "core/database/open_database.h"
#include "core/manager_number.h"
#include "core/money_entry.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "staff/employees/employee_fields.h"
#include "staff/employees/fraEmployee.h"

namespace kelvaro {

namespace {

constexpr const char* kMissingFields =
    "Please make sure ALL fields where field title is in BLUE are filled correctly, and that Name, SSN and "
    "Employee ID are not duplicates of existing employees.";
constexpr const char* kMissingTitle = "Title field cannot be left blank.";
constexpr const char* kManagerNumber =
    "Employee ID 1111 is the Manager's number and cannot be given to an employee. Please choose another "
    "Employee ID.";
constexpr const char* kManagerNameRefused =
    "Manager is the name of the Manager's log-in and cannot be given to an employee. Please choose another Name.";
constexpr const char* kChangedElsewhere =
    "This employee was changed at another terminal while it was shown: nothing was stored. It is shown as it now "
    "stands.";
constexpr const char* kSaveRefused =
    "Please make sure ALL fields where field title is in bold are filled correctly, and that Name, SSN and "
    "Employee ID are not duplicates.";

std::string withoutApostrophes(std::string text) {
  std::erase(text, '\'');
  return text;
}

// A field the save asks for: its title on the window, the control that
// holds it, the control that takes the focus to fill it and its page.
struct RequiredField {
  const char* title;
  const Control* holds;
  Control* fills;
  int page;
};

bool Empty(const Control& c) {
  return c.get(c.kind() == ControlKind::Label ? "Caption" : "Text").toTextOrEmpty().empty();
}

// The first field the save asks for that is empty, if any: of the ten of the
// 1024 x 768 layout, in the window's order; the 800 x 600 layout asks for the
// first job's title alone.
std::optional<RequiredField> EmptyRequiredField(fraEmployee& w) {
  const RequiredField title{"JB1 Job Title", &w.txtTitle, &w.txtTitle, 1};
  if (w.layout() == fraEmployee::Layout::Small) return Empty(w.txtTitle) ? std::optional(title) : std::nullopt;
  const RequiredField fields[] = {
      {"Employee Category", &w.cboCategory, &w.cboCategory, 0},
      {"ID Type", &w.txtIDType, &w.txtIDType, 0},
      {"ID No.", &w.txtID, &w.txtID, 0},
      {"SSN No.", &w.txtSSN, &w.txtSSN, 0},
      {"Date of Birth", &w.txtDob, &w.txtDob, 0},
      {"Phone", &w.txtPhone, &w.txtPhone, 0},
      {"Address", &w.txtAddress, &w.txtAddress, 0},
      {"Hire Date", &w.lblHireDate, &w.cmdHireDate, 1},
      title,
      {"JB1 Pay Rate", &w.txtRate, &w.txtRate, 1},
  };
  for (const RequiredField& field : fields)
    if (Empty(*field.holds)) return field;
  return std::nullopt;
}

}  // namespace

void fraEmployee::cmdAdd_Click() {
  App& a = app();
  a.guard("cmdAdd_Click", [&] { ReloadSettings(a); });
  txtName.setText(withoutApostrophes(txtName.text()));
  if (const std::optional<RequiredField> empty = EmptyRequiredField(*this)) {
    // The message names the empty field, whose page is shown with the focus on it.
    a.dialogs().msgBox(layout_ == Layout::Small
                           ? std::string(kMissingTitle)
                           : std::string(kMissingFields) + " Empty field: \"" + empty->title + "\".");
    SSTab2.setTab(empty->page);
    empty->fills->setFocus();
    return;
  }
  const SaveMode mode = SaveModeOf(entryMode_, lstEmployee.enabled());
  if (mode == SaveMode::Update && lstEmployee.listCount() == 0) return;
  // The manager's number, in whatever form the log-ins would read it, is
  // never an employee's: their sales would count as the manager's.
  if (mode == SaveMode::Add && IsManagerNumber(txtEmpID.text())) {
    a.dialogs().msgBox(kManagerNumber);
    SSTab2.setTab(0);
    txtEmpID.setFocus();
    return;
  }
  if (mode != SaveMode::None && IsManagerName(txtName.text())) {
    a.dialogs().msgBox(kManagerNameRefused);
    SSTab2.setTab(0);
    txtName.setFocus();
    return;
  }
  if (!AcceptMoneyEntries(a, {{&txtRate, "JB1 Pay Rate"}, {&txtRate2, "JB2 Pay Rate"}, {&txtRate3, "JB3 Pay Rate"}}))
    return;
  for (TextBox* deduction : deductionAmounts())
    if (!AcceptMoneyEntries(a, {{deduction, "Fixed Deduction"}})) return;
  for (std::size_t i = 0; i < 5; ++i)
    if (!AcceptPercentEntries(a, {{taxPercents()[i], kTaxPercentFields[i]}})) {
      SSTab2.setTab(1);
      return;
    }
  // A refused save says what to check; a lost connection says what the
  // server holds (the writes are one transaction, looked up when lost).
  bool refused = false, stood = true;
  const bool ran = a.guard("cmdAdd_Click", [&] {
    try {
      stood = writeEmployee(mode);
    } catch (const RuntimeError& e) {
      if (e.number() == err::kConnectionFailed) throw;
      refused = true;
    }
  });
  if (!ran) return;
  if (refused) {
    a.dialogs().msgBox(kSaveRefused);
    return;
  }
  if (!stood) return showChangedElsewhere();
  cmdCancel.press();
  cmdViewAll.press();
}

void fraEmployee::showChangedElsewhere() {
  // The record as it now stands; the list again when the employee is gone.
  app().dialogs().msgBox(kChangedElsewhere, MsgButtons::OK, "Employee Changed");
  LoadEmployeeRecord();
  if (!asRead_) cmdViewAll_Click();
}

// The employee as read, kept: what refused the delete named, "a and b".
void fraEmployee::tellDeleteRefused(const std::vector<std::string>& bars) {
  const std::string name = asRead_ ? Trim(asRead_->asRead()["Name"].toTextOrEmpty()) : std::string();
  std::string named;
  for (std::size_t i = 0; i < bars.size(); ++i)
    named += (i == 0 ? "" : i + 1 == bars.size() ? " and " : ", ") + bars[i];
  app().dialogs().msgBox((name.empty() ? std::string("The employee") : name) + " " + named +
                             ": nothing was deleted.",
                         MsgButtons::OK, "Deleting Employee");
}

bool fraEmployee::writeEmployee(SaveMode mode) {
  App& a = app();
  if (mode == SaveMode::Add) {
    // An Employee ID that is not a whole number is refused before anything is written.
    const std::optional<std::int64_t> empId = EmployeeIdOf(txtEmpID.text());
    if (!empId) throw RuntimeError(3421, "Data type conversion error.");
    AddEmployee(MainDatabase(a), EmployeeRowValues(*this, mode, *empId), ScheduleRowValues(*this, mode, *empId));
  } else if (mode == SaveMode::Update) {
    if (lstEmployee.listIndex() < 0 || !asRead_) throw RuntimeError(3021, "No current record.");
    Database& db = MainDatabase(a);
    PrefetchEmployeeList(db);  // the list shown again after it, read with its commit
    // Only what the user changed, while the row stands as it was shown.
    return UpdateEmployee(db, lstEmployee.itemData(lstEmployee.listIndex()), *asRead_,
                          ChangedFields(shownRow_, EmployeeRowValues(*this, mode)),
                          ChangedFields(shownSchedule_, ScheduleRowValues(*this, mode))) == EmployeeWrite::Stored;
  }
  return true;
}

void fraEmployee::cmdDelete_Click() {
  if (!lstEmployee.enabled() || lstEmployee.listCount() == 0) return;
  App& a = app();
  if (!a.guard("cmdDelete_Click", [&] { ReloadSettings(a); })) return;
  if (entryMode_ != EntryMode::Update) return;
  if (a.dialogs().msgBox("Are you sure you want to delete this Employee ?", MsgButtons::YesNo,
                         "Deleting Employee") != MsgAnswer::Yes)
    return;
  if (lstEmployee.listIndex() < 0 || !asRead_) return;
  const std::int64_t empId = lstEmployee.itemData(lstEmployee.listIndex());
  EmployeeDeletion deletion;
  const bool deleted = a.guard("cmdDelete_Click", [&] {
    PrefetchEmployeeList(MainDatabase(a));  // the list shown again after it, read with its commit
    // Only while the employee stands as shown, and nothing of the day rests on her.
    deletion = DeleteEmployee(MainDatabase(a), empId, *asRead_);
  });
  if (!deleted) return;
  if (deletion.outcome == EmployeeWrite::Refused) return tellDeleteRefused(deletion.bars);
  if (deletion.outcome == EmployeeWrite::Changed) return showChangedElsewhere();
  showEntryMode(EntryMode::Add);
  cmdViewAll.press();
}

}  // namespace kelvaro
