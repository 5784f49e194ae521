// The staff windows' employee pickers through the real widgets: another
// terminal adds an employee and deletes another after the window opened;
// the list dropped down lists them as they now stand, the employee chosen
// before still chosen.
#include <QComboBox>

#include "shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

struct Picker {
  const char* window;
  const char* table;  // the rows the picker lists
  bool byId;          // its entries carry the EmpID
};

const Picker kPickers[] = {
    {"fraSchedule", "tblemployee", true},
    {"fraY2Date", "tblemployee", true},
    {"fraPayroll", "tblemployee", false},
    {"fraScheduleEdit", "tblschedule", false},
};

void PrintTo(const Picker& c, std::ostream* os) { *os << c.window; }

class EmployeePickersUi : public ShopWindows, public ::testing::WithParamInterface<Picker> {
 protected:
  void addEmployee(std::int64_t id, const std::string& name) {
    db().execute("INSERT INTO " + std::string(GetParam().table) + " (EmpID, Name) VALUES (?, ?)", {id, name});
  }
};

TEST_P(EmployeePickersUi, TheDroppedListShowsTheEmployeesAsTheyNowStand) {
  const Picker& c = GetParam();
  addEmployee(5, "Ann Gone");
  addEmployee(7, "Bo Park");
  Form& window = show(c.window);
  const ComboBox& employees = window.control<ComboBox>("cboEmployee");
  const int bo = employees.findItem("Bo Park");
  ASSERT_GE(bo, 0);
  pick(employees, bo);
  ASSERT_EQ(employees.text(), "Bo Park");

  // Another terminal, on its own connection.
  db().execute("DELETE FROM " + std::string(c.table) + " WHERE EmpID = 5");
  addEmployee(9, "Cy New");
  QComboBox* box = widget<QComboBox>(employees);
  ASSERT_NE(box, nullptr);
  box->showPopup();
  settle();

  EXPECT_GE(box->findText("Cy New"), 0);
  EXPECT_EQ(box->findText("Ann Gone"), -1);
  EXPECT_EQ(employees.findItem("Cy New"), box->findText("Cy New"));
  EXPECT_EQ(employees.text(), "Bo Park");
  ASSERT_GE(employees.listIndex(), 0);
  EXPECT_EQ(employees.list(employees.listIndex()), "Bo Park");
  if (c.byId) {
    EXPECT_EQ(employees.itemData(employees.listIndex()), 7);
  }
  EXPECT_EQ(box->currentText().toStdString(), "Bo Park");
  box->hidePopup();
  settle();
}

INSTANTIATE_TEST_SUITE_P(Windows, EmployeePickersUi, ::testing::ValuesIn(kPickers),
                         [](const ::testing::TestParamInfo<Picker>& p) { return std::string(p.param.window); });

}  // namespace
}  // namespace kelvaro::ui::testing
