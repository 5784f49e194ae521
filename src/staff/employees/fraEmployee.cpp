// fraEmployee: opening and closing, the lists (all, by category, by name),
// View All, the File menu and loading the selected employee.
#include "staff/employees/fraEmployee.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/centre_on_screen.h"
#include "core/money_entry.h"
#include "core/database/open_database.h"
#include "core/dialog_close.h"
#include "core/startup/screen_layout.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "staff/employees/employee_fields.h"
#include "staff/employees/employee_records.h"

namespace kelvaro {

namespace {

constexpr const char* kEditCategoryList = "...Edit Category List";
constexpr const char* kAllEmployees = "All Employees";

const std::string kEmployeesTable = "tblemployee";

// The session's last list of all employees. On a server its entries are kept
// while the table's change counts stand still (another terminal's change is
// read at this terminal's next step, its own at once): the window opened
// again asks the server only for the categories and the first employee's
// row. On a file the list is read every time; the next is about as long as
// the last, and its entries are made in place without their vector growing
// again and again.
struct LastEmployeeList {
  std::filesystem::path database;
  std::optional<Database::ChangeCounts> counted;  // a server's counts when the kept entries were read
  std::vector<ListControl::Item> items;           // kept on a server only
  std::size_t entries = 0;
};

std::optional<Database::ChangeCounts> EmployeesCounted(Database& db) {
  if (!db.onServer()) return std::nullopt;
  return PrefetchTableChanges(db, std::span(&kEmployeesTable, 1));
}

bool Current(const LastEmployeeList& last, Database& db, const std::optional<Database::ChangeCounts>& counted) {
  return counted && last.counted == counted && last.database == db.path();
}

}  // namespace

void fraEmployee::bindEvents() {
  cmdViewAll.onClick = [this] { cmdViewAll_Click(); };
  cboCategory2.onClick = [this] { cboCategory2_Click(); };
  cboCategory.onClick = [this] { cboCategory_Click(); };
  lblFindName.onClick = [this] { lblFind_Click(); };
  lblFindEmpID.onClick = [this] { lblFind_Click(); };
  lstEmployee.onClick = [this] { lstEmployee_Click(); };
  lstEmployee.onDblClick = [this] { lstEmployee_DblClick(); };
  mnuCategory.onClick = [this] { mnuCategory_Click(); };
  mnuHoliday.onClick = [this] { mnuHoliday_Click(); };
  cmdExit.onClick = [this] { cmdExit_Click(); };
  mnuExit.onClick = [this] { mnuExit_Click(); };
  cmdNew.onClick = [this] { cmdNew_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  cmdClean.onClick = [this] { cmdClean_Click(); };
  cmdDOB.onClick = [this] { cmdDateButton_Click(DateBox::Birth); };
  cmdHireDate.onClick = [this] { cmdDateButton_Click(DateBox::Hired); };
  cmdHireEnd.onClick = [this] { cmdDateButton_Click(DateBox::HireEnd); };
  cmdWorkExp.onClick = [this] { cmdDateButton_Click(DateBox::WorkExperience); };
  chkWork.onClick = [this] { chkWork_Click(); };
  cmdAdd.onClick = [this] { cmdAdd_Click(); };
  cmdDelete.onClick = [this] { cmdDelete_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  for (Control* field : EnterMovesOnFields(*this))
    field->onKeyUp = [this](int& keyCode, int shift) { enterMovesOn_KeyUp(keyCode, shift); };
}

void fraEmployee::Form_Load() {
  CentreOnScreen(*this);
  App& a = app();
  // The categories window closed: the employee file in use offers them as they now are.
  a.notices().subscribe(*this, "tblempcategory", [this] {
    if (name() == app().state<ScreenLayout>().frmCurrentEmployee) FillCategoryCombos();
  });
  // The opening's reads go together, with the step's reading of the settings;
  // a list kept and current is not asked for.
  if (a.dbMain)
    PrefetchCategoriesAndEmployees(*a.dbMain,
                                   !Current(a.state<LastEmployeeList>(), *a.dbMain, EmployeesCounted(*a.dbMain)));
  FillCategoryCombos();
  cmdViewAll.press();
  if (lstEmployee.listCount() == 0) cmdNew.press();
}

void fraEmployee::FillCategoryCombos() {
  std::vector<std::string> categories;
  app().guard("FillCategoryCombos", [&] { categories = ReadEmployeeCategories(MainDatabase(app())); });
  for (ComboBox* combo : {&cboCategory, &cboCategory2}) {
    combo->clear();
    combo->setText("");
    for (const std::string& category : categories) combo->addItem(category);
    combo->addItem(kEditCategoryList);
  }
}

// Closing never is refused: what its opening disabled enabled, the database opened and closed.
void fraEmployee::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

// Enter typed while no field has the focus makes no character (1024 x 768).
void fraEmployee::Form_KeyPress(int& keyAscii) {
  if (layout_ == Layout::Large && keyAscii == 13) keyAscii = 0;
}

std::vector<ListControl::Item> fraEmployee::readList(EmployeeFilter filter, const std::string& text) {
  std::vector<ListControl::Item> items;
  const bool all = filter == EmployeeFilter::All;
  Database& db = MainDatabase(app());
  LastEmployeeList& last = app().state<LastEmployeeList>();
  // Counted before the read: a change committed meanwhile is read next time.
  const std::optional<Database::ChangeCounts> counted = all ? EmployeesCounted(db) : std::nullopt;
  if (all && Current(last, db, counted)) return last.items;
  if (all) items.reserve(last.entries);
  // The entries are made as the rows are read, straight into the list's own form.
  ForEachListedEmployee(db, filter, text, [&](std::string_view name, std::int64_t empId) {
    ListControl::Item& item = items.emplace_back();
    item.text.assign(name);
    item.data = empId;
  });
  if (all) {
    last.entries = items.size();
    last.database = db.path();
    last.counted = counted;
    if (counted) last.items = items;
    else last.items.clear();
  }
  return items;
}

void fraEmployee::fillList(std::vector<ListControl::Item> items) {
  lstEmployee.replaceItems(std::move(items));
  if (lstEmployee.listCount() > 0) lstEmployee.setListIndex(0);
}

void fraEmployee::FillEmployeeList() {
  std::vector<ListControl::Item> items;
  // A failed reading keeps the list as it was shown.
  if (!app().guard("FillEmployeeList", [&] { items = readList(EmployeeFilter::All, {}); })) return;
  fillList(std::move(items));
}

void fraEmployee::FillEmployeeListByCategory() {
  if (cboCategory2.text() == kAllEmployees) return FillEmployeeList();
  fillFiltered(EmployeeFilter::Category);
}

void fraEmployee::FindEmployeeByName() { fillFiltered(EmployeeFilter::NameContains); }

// The text of the filter combo is read before Clean empties the record.
void fraEmployee::fillFiltered(EmployeeFilter filter) {
  App& a = app();
  std::vector<ListControl::Item> items;
  if (!a.guard(filter == EmployeeFilter::Category ? "FillEmployeeListByCategory" : "FindEmployeeByName",
               [&] { items = readList(filter, cboCategory2.text()); }))
    return;
  cmdClean.press();
  fillList(std::move(items));
}

void fraEmployee::cmdViewAll_Click() {
  if (!lstEmployee.enabled()) return;
  cboCategory2.setText(kAllEmployees);
  const std::uint64_t shown = recordsShown_;
  FillEmployeeList();
  if (lstEmployee.listCount() == 0) {
    cmdClean_Click();
    cmdNew.press();
    return;
  }
  // The list's click on its first entry has shown that record already.
  if (recordsShown_ == shown) LoadEmployeeRecord();
}

void fraEmployee::cboCategory2_Click() {
  if (cboCategory2.text() == kEditCategoryList) {
    cboCategory2.setText("");
    return showEditor("fraEmpCategory");
  }
  FillEmployeeListByCategory();
}

void fraEmployee::cboCategory_Click() {
  if (cboCategory.text() != kEditCategoryList) return;
  cboCategory.setText("");
  showEditor("fraEmpCategory");
}

void fraEmployee::lblFind_Click() {
  if (!lstEmployee.enabled()) return;
  FindEmployeeByName();
}

void fraEmployee::lstEmployee_DblClick() { cmdDelete.press(); }
void fraEmployee::mnuCategory_Click() { showEditor("fraEmpCategory"); }
void fraEmployee::mnuHoliday_Click() { showEditor("fraHoliday"); }

void fraEmployee::showEditor(const char* window) {
  Form* editor = app().forms().get(window);
  if (!editor) return;
  editor->show();
  disableUnder(*editor);
}

void fraEmployee::cmdExit_Click() {
  if (layout_ == Layout::Small &&
      app().dialogs().msgBox("Did You remember To Save ALL Employee Updates ?", MsgButtons::YesNo,
                             "Employee Edit Exit") != MsgAnswer::Yes)
    return;
  unload();
}

void fraEmployee::mnuExit_Click() { unload(); }

void fraEmployee::lstEmployee_Click() {
  showEntryMode(EntryMode::Update);
  if (lstEmployee.listCount() == 0) {
    emptyControls(EmptiedBy(*this, Reset::ListClick));
    optHourly.setValue(true);
    chkWork.setValue(0);
  }
  LoadEmployeeRecord();
}

void fraEmployee::LoadEmployeeRecord() {
  if (lstEmployee.listCount() == 0 || !lstEmployee.enabled()) return;
  App& a = app();
  // Tax percents the record holds as no plain percent (an older file, a
  // restore) are named as it is shown.
  std::vector<StoredPercentText> percents;
  a.guard("LoadEmployeeRecord", [&] {
    Database& db = MainDatabase(a);
    asRead_.reset();
    if (lstEmployee.listIndex() < 0) return;
    if (const std::optional<QueryRow> row = ReadEmployee(db, lstEmployee.itemData(lstEmployee.listIndex()))) {
      ShowEmployeeRow(*this, *row);
      percents = EmployeePercentTexts(*row);
      asRead_ = EmployeeAsRead(EmployeeRowAsRead(*row));
      shownRow_ = EmployeeRowValues(*this, SaveMode::Update);
      shownSchedule_ = ScheduleRowValues(*this, SaveMode::Update);
    }
    ++recordsShown_;
  });
  showEntryMode(EntryMode::Update);
  ShowStoredPercentsNotice(a, percents);
}

void fraEmployee::emptyControls(const std::vector<Control*>& controls) {
  for (Control* c : controls) c->set(c->defaultProperty(), Variant(std::string()));
}

}  // namespace kelvaro
