// The table of the employee record's fields and controls, and the reset lists.
#include "staff/employees/employee_fields.h"

#include <algorithm>
#include <string>

#include "core/money_entry.h"
#include "platform/data/first_row.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/employees/fraEmployee.h"

namespace kelvaro {

namespace {

// Moves an employee record between the window's controls and the database through one table that
// pairs each field with a control and a Kind. ShowEmployeeRow and EmployeeRowValues walk that
// table in opposite directions, and each switches on the Kind to convert the value.
// EmployeeRowAsRead takes the stored values over the same fields, and ChangedFields compares two
// results of the save direction to find what was edited. A new field therefore needs a table
// entry, and a new Kind needs a case in the save's switch, which has no default. The reset and
// Enter lists at the end are kept by hand, apart from the table.
enum class Kind {
  Text,           // the control's text (a label's caption), as it stands
  Payroll,        // text; trimmed when 1024 x 768 adds the employee
  Number,         // the number of the text; shown as its shortest text
  NumberText,     // the number of the text, stored as its shortest text
  WorkText,       // text while chkWork is ticked, else empty
  EmployeeId,     // the employee number, written by an add only
  JobCode,        // the text of txtTitle again; never shown
  Active,         // "Yes" when Option1 is selected, else "No"
  PayType,        // "Salary" / "Hourly" after the selected option; neither: not written
  Authorization,  // "Yes" when chkWork is ticked, else "No"
};

// The control is held by name and looked up on the window at each use, so one table serves any
// fraEmployee window.
struct Field {
  std::string field;
  std::string control;
  Kind kind;
};

// The 49 fields in the order the save writes them.
const std::vector<Field>& fields() {
  // Built once, on the first call, and shared afterwards.
  static const std::vector<Field> table = [] {
    std::vector<Field> t = {
        {"Category", "cboCategory", Kind::Text},   {"Name", "txtName", Kind::Text},
        {"idtype", "txtIDType", Kind::Text},       {"idnumber", "txtID", Kind::Text},
        {"ssn", "txtSSN", Kind::Text},             {"EmpID", "txtEmpID", Kind::EmployeeId},
        {"Title", "txtTitle", Kind::Text},         {"Pay", "txtRate", Kind::Number},
        {"pay2", "txtRate2", Kind::NumberText},    {"pay3", "txtRate3", Kind::NumberText},
        {"JobCode", "txtTitle", Kind::JobCode},    {"jobcode2", "txtTitle2", Kind::Text},
        {"jobcode3", "txtTitle3", Kind::Text},     {"dob", "txtDob", Kind::Text},
        {"Active", "Option1", Kind::Active},       {"PayType", "optHourly", Kind::PayType},
        {"hiredate", "lblHireDate", Kind::Text},   {"hireend", "lblHireEnd", Kind::Text},
        {"Phone", "txtPhone", Kind::Text},         {"emergency", "txtEmergency", Kind::Text},
        {"Address", "txtAddress", Kind::Text},     {"authorization", "chkWork", Kind::Authorization},
        {"atype", "txtWorkType", Kind::WorkText},  {"anumber", "txtWorkNumber", Kind::WorkText},
        {"aissuer", "txtWorkIssuer", Kind::WorkText}, {"aexp", "lblWorkExp", Kind::WorkText},
        {"Notes", "txtNotes", Kind::Text},         {"Dependants", "cboDep", Kind::Text},
        {"Status", "cboStatus", Kind::Text},
    };
    // Each pair is a prefix to which the digits 1 to 5 are added: P with 3 gives field P3 from
    // control txtP3. Four prefixes times five make 20 fields, after the 29 listed above.
    const struct {
      const char* field;
      const char* control;
    } payroll[] = {{"tax", "txt"}, {"P", "txtP"}, {"fixedd", "txtFD"}, {"fixeda", "txtFA"}};
    for (const auto& p : payroll)
      for (int i = 1; i <= 5; ++i)
        t.push_back({p.field + std::to_string(i), p.control + std::to_string(i), Kind::Payroll});
    return t;
  }();
  return table;
}

// Goes through the control's default property, so text boxes, labels and combo boxes are read
// alike.
std::string textOf(fraEmployee& w, const std::string& control) {
  Control& c = w.control(control);
  return c.get(c.defaultProperty()).toTextOrEmpty();
}

void setText(fraEmployee& w, const std::string& control, const std::string& text) {
  Control& c = w.control(control);
  c.set(c.defaultProperty(), Variant(text));
}

}  // namespace

void ShowEmployeeRow(fraEmployee& w, const QueryRow& row) {
  // Taken from the row before the loop, so the work fields do not depend on where authorization
  // stands in the table. The match is exact: "yes" or null counts as not authorized.
  const bool authorized = IsExactly(row.field("authorization"), "Yes");
  for (const Field& f : fields()) {
    switch (f.kind) {
      case Kind::JobCode:
        break;
      case Kind::Active:
        (IsExactly(row.field(f.field), "Yes") ? w.Option1 : w.Option2).setValue(true);
        break;
      // Any stored value other than exactly "Hourly", null included, selects optSalary, so a
      // following save gives "Salary".
      case Kind::PayType:
        (IsExactly(row.field(f.field), "Hourly") ? w.optHourly : w.optSalary).setValue(true);
        break;
      case Kind::Authorization:
        w.chkWork.setValue(authorized ? 1 : 0);
        w.Frame1.setEnabled(authorized);
        break;
      case Kind::WorkText:
        // Without authorization the stored work texts are not shown, and the save writes them as
        // empty too.
        setText(w, f.control, authorized ? row.field(f.field).toTextOrEmpty() : std::string());
        break;
      default:
        setText(w, f.control, row.field(f.field).toTextOrEmpty());
        break;
    }
  }
}

FieldValues EmployeeRowValues(fraEmployee& w, SaveMode mode, std::int64_t empId) {
  const bool add = mode == SaveMode::Add;
  // Only an add in the Large layout trims; an update keeps the spaces, so they still count when
  // values are compared.
  const bool trimPayroll = add && w.layout() == fraEmployee::Layout::Large;
  const bool authorized = w.chkWork.isChecked();
  FieldValues values;
  for (const Field& f : fields()) {
    // Read for every kind, though the option, check box and EmpID cases below ignore it.
    const std::string text = textOf(w, f.control);
    switch (f.kind) {
      case Kind::Text:
      case Kind::JobCode:
        values.emplace_back(f.field, Variant(text));
        break;
      case Kind::Payroll:
        values.emplace_back(f.field, Variant(trimPayroll ? Trim(text) : text));
        break;
      case Kind::Number:
        // Text that yields no amount is saved as 0. Pay goes in as a number, while pay2 and pay3
        // below go in as text.
        values.emplace_back(f.field, Variant(TypedAmount(text).value_or(0)));
        break;
      case Kind::NumberText:
        values.emplace_back(f.field, Variant(NumberToText(TypedAmount(text).value_or(0))));
        break;
      case Kind::WorkText:
        values.emplace_back(f.field, Variant(authorized ? text : std::string()));
        break;
      case Kind::EmployeeId:
        // An update leaves EmpID out, since that number is what finds the employee's rows.
        if (add) values.emplace_back(f.field, Variant(empId));
        break;
      case Kind::Active:
        values.emplace_back(f.field, Variant(std::string(w.Option1.value() ? "Yes" : "No")));
        break;
      case Kind::PayType:
        // With neither option selected the field is left out of the result altogether, so the
        // caller must not count on a fixed number of fields.
        if (w.optSalary.value()) values.emplace_back(f.field, Variant(std::string("Salary")));
        else if (w.optHourly.value()) values.emplace_back(f.field, Variant(std::string("Hourly")));
        break;
      case Kind::Authorization:
        values.emplace_back(f.field, Variant(std::string(authorized ? "Yes" : "No")));
        break;
    }
  }
  return values;
}

// EmpID is put first and skipped in the loop, so it appears once. Values are copied unconverted,
// because a later check compares them with what the table holds.
FieldValues EmployeeRowAsRead(const QueryRow& row) {
  FieldValues read{{"EmpID", row.field("EmpID")}};
  for (const Field& f : fields())
    if (f.kind != Kind::EmployeeId) read.emplace_back(f.field, row.field(f.field));
  return read;
}

// Compares name and value as a pair, so a field missing from `shown` counts as changed, and one
// missing from `now` is not reported. Both sides should come from the same conversion: a stored
// pay2 of "12.50" becomes "12.5" in both and is no change.
FieldValues ChangedFields(const FieldValues& shown, const FieldValues& now) {
  FieldValues changed;
  for (const auto& field : now)
    if (std::find(shown.begin(), shown.end(), field) == shown.end()) changed.push_back(field);
  return changed;
}

// The key "Name" must keep this spelling: UpdateEmployee looks for it to carry a new name into
// tblpaycheck as well.
FieldValues ScheduleRowValues(fraEmployee& w, SaveMode mode, std::int64_t empId) {
  FieldValues values{{"Name", Variant(w.txtName.text())}};
  if (mode == SaveMode::Add) values.emplace_back("EmpID", Variant(empId));
  values.emplace_back("Category", Variant(w.cboCategory.text()));
  values.emplace_back("Active", Variant(std::string(w.Option1.value() ? "Yes" : "No")));
  return values;
}

// Returns pointers to controls the window owns and empties nothing itself; the caller does that
// while the window exists. cboStatus, cboDep, chkWork and the option buttons are in no row, so
// they are not returned.
std::vector<Control*> EmptiedBy(fraEmployee& w, Reset reset) {
  // Every row is emptied by New; the flags say who else empties it.
  struct Row {
    std::vector<Control*> controls;
    bool cancel, clean, listClick;
  };
  const Row rows[] = {
      {{&w.txtName, &w.txtIDType, &w.txtID, &w.txtSSN, &w.txtEmpID, &w.txtDob, &w.txtTitle, &w.txtRate,
        &w.lblHireDate, &w.lblHireEnd, &w.txtPhone, &w.txtEmergency, &w.txtAddress, &w.txtWorkType,
        &w.txtWorkNumber, &w.txtWorkIssuer, &w.lblWorkExp, &w.txtNotes, &w.cboCategory},
       true, true, true},
      {{&w.txtTitle2, &w.txtRate2, &w.txtTitle3, &w.txtRate3}, true, false, false},
      {{&w.txt1, &w.txt2, &w.txt3, &w.txt4, &w.txt5, &w.txtP1, &w.txtP2, &w.txtP3, &w.txtP4, &w.txtP5}, true, true,
       true},
      {{&w.txtFD1, &w.txtFD2, &w.txtFD3, &w.txtFD4, &w.txtFD5, &w.txtFA1, &w.txtFA2, &w.txtFA3, &w.txtFA4,
        &w.txtFA5},
       true, false, true},
  };
  std::vector<Control*> emptied;
  for (const Row& row : rows) {
    // Clean, for example, takes the first and third rows, 19 + 10 = 29 controls, and leaves the
    // second and third job and the fixed amounts alone.
    const bool empties = reset == Reset::New || (reset == Reset::Cancel && row.cancel) ||
                         (reset == Reset::Clean && row.clean) || (reset == Reset::ListClick && row.listClick);
    if (empties) emptied.insert(emptied.end(), row.controls.begin(), row.controls.end());
  }
  return emptied;
}

// Leaves out txtAddress and txtNotes, as well as the txtFD and txtFA boxes.
std::vector<Control*> EnterMovesOnFields(fraEmployee& w) {
  std::vector<Control*> fields = {&w.cboCategory, &w.cboStatus,    &w.cboDep,        &w.txtName,
                                  &w.txtIDType,   &w.txtID,        &w.txtSSN,        &w.txtEmpID,
                                  &w.txtDob,      &w.txtPhone,     &w.txtEmergency,  &w.txtWorkType,
                                  &w.txtWorkNumber, &w.txtWorkIssuer, &w.txtTitle,   &w.txtRate,
                                  &w.txtTitle2,   &w.txtRate2,     &w.txtTitle3,     &w.txtRate3};
  for (TextBox* box : w.taxNames()) fields.push_back(box);
  for (TextBox* box : w.taxPercents()) fields.push_back(box);
  return fields;
}

}  // namespace kelvaro
