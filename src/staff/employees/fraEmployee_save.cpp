// fraEmployee: the save (Add / Update) and Delete. Each writes in one
// transaction: a refused row leaves nothing behind.
#include <optional>
#include <string>

#include "core/database/open_database.h"
#include "core/money_entry.h"
#include "platform/app/app.h"
#include "platform/value/runtime_error.h"
#include "staff/employees/employee_fields.h"
#include "staff/employees/fraEmployee.h"

namespace kelvaro {

namespace {

constexpr const char* kMissingFields =
    "Please make sure ALL fields where field title is in BLUE are filled correctly, and that Name, SSN and "
    "Employee ID are not duplicates of existing employees.";
constexpr const char* kMissingTitle = "Title field cannot be left blank.";
constexpr const char* kSaveRefused =
    "Please make sure ALL fields where field title is in bold are filled correctly, and that Name, SSN and "
    "Employee ID are not duplicates.";

std::string withoutApostrophes(std::string text) {
  std::erase(text, '\'');
  return text;
}

// The fields the save asks for: ten in 1024 x 768, the first job's title in 800 x 600.
bool requiredFieldsFilled(fraEmployee& w) {
  if (w.layout() == fraEmployee::Layout::Small) return !w.txtTitle.text().empty();
  for (const std::string& text : {w.cboCategory.text(), w.txtIDType.text(), w.txtID.text(), w.txtSSN.text(),
                                  w.txtDob.text(), w.txtPhone.text(), w.txtAddress.text(), w.lblHireDate.caption(),
                                  w.txtTitle.text(), w.txtRate.text()})
    if (text.empty()) return false;
  return true;
}

}  // namespace

void fraEmployee::cmdAdd_Click() {
  App& a = app();
  a.guard("cmdAdd_Click", [&] { ReloadSettings(a); });
  txtName.setText(withoutApostrophes(txtName.text()));
  if (!requiredFieldsFilled(*this)) {
    a.dialogs().msgBox(layout_ == Layout::Small ? kMissingTitle : kMissingFields);
    SSTab2.setTab(1);
    if (layout_ == Layout::Small) txtTitle.setFocus();
    return;
  }
  const SaveMode mode = SaveModeOf(entryMode_, lstEmployee.enabled());
  if (mode == SaveMode::Update && lstEmployee.listCount() == 0) return;
  if (!AcceptMoneyEntries(a, {{&txtRate, "JB1 Pay Rate"}, {&txtRate2, "JB2 Pay Rate"}, {&txtRate3, "JB3 Pay Rate"}}))
    return;
  for (TextBox* deduction : deductionAmounts())
    if (!AcceptMoneyEntries(a, {{deduction, "Fixed Deduction", MoneySign::NotNegative, EntryText::WholeNumber}})) return;
  bool stored = true;
  try {
    if (mode == SaveMode::Add) {
      // An Employee ID that is not a whole number is refused before anything is written.
      const std::optional<std::int64_t> empId = EmployeeIdOf(txtEmpID.text());
      if (!empId) throw RuntimeError(3421, "Data type conversion error.");
      AddEmployee(MainDatabase(a), EmployeeRowValues(*this, mode, *empId), ScheduleRowValues(*this, mode, *empId));
    } else if (mode == SaveMode::Update) {
      if (lstEmployee.listIndex() < 0) throw RuntimeError(3021, "No current record.");
      Database& db = MainDatabase(a);
      PrefetchEmployeeList(db);  // the list shown again after it, read with its commit
      UpdateEmployee(db, lstEmployee.itemData(lstEmployee.listIndex()), EmployeeRowValues(*this, mode),
                     ScheduleRowValues(*this, mode), txtName.text());
    }
  } catch (const RuntimeError&) {
    stored = false;
  }
  if (!stored) {
    a.dialogs().msgBox(kSaveRefused);
    return;
  }
  cmdCancel.press();
  cmdViewAll.press();
}

void fraEmployee::cmdDelete_Click() {
  if (!lstEmployee.enabled() || lstEmployee.listCount() == 0) return;
  App& a = app();
  if (!a.guard("cmdDelete_Click", [&] { ReloadSettings(a); })) return;
  if (entryMode_ != EntryMode::Update) return;
  if (a.dialogs().msgBox("Are you sure you want to delete this Employee ?", MsgButtons::YesNo,
                         "Deleting Employee") != MsgAnswer::Yes)
    return;
  if (lstEmployee.listIndex() < 0) return;
  const std::int64_t empId = lstEmployee.itemData(lstEmployee.listIndex());
  const bool deleted = a.guard("cmdDelete_Click", [&] {
    PrefetchEmployeeList(MainDatabase(a));  // the list shown again after it, read with its commit
    DeleteEmployee(MainDatabase(a), empId);
  });
  if (!deleted) return;
  showEntryMode(EntryMode::Add);
  cmdViewAll.press();
}

}  // namespace kelvaro
