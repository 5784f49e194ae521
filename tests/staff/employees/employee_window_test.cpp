// The employee window's New, Cancel and Clean: which record controls each
// empties, keeps or fills, as one table over a fully filled record; and its
// list of employees filled again as the table changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "fixtures/engine_shop.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "shell/system_forms.h"
#include "staff/employees/employee_records.h"
#include "staff/employees/fraEmployee.h"

namespace kelvaro::testing {
namespace {

constexpr const char* kKept = "kept";  // the value the control held before

struct Case {
  const char* control;
  const char* afterNew;
  const char* afterCancel;  // a new hire given up on an empty list
  const char* afterClean;
};

// Every record control that shows text; the default properties are read.
constexpr Case kCases[] = {
    {"txtName", "", "", ""},          {"txtIDType", "", "", ""},       {"txtID", "", "", ""},
    {"txtSSN", "", "", ""},           {"txtEmpID", "", "", ""},        {"txtDob", "", "", ""},
    {"txtTitle", "", "", ""},         {"txtRate", "", "", ""},         {"txtTitle2", "", "", kKept},
    {"txtRate2", "", "", kKept},      {"txtTitle3", "", "", kKept},    {"txtRate3", "", "", kKept},
    {"lblHireDate", "", "", ""},      {"lblHireEnd", "", "", ""},      {"txtPhone", "", "", ""},
    {"txtEmergency", "", "", ""},     {"txtAddress", "", "", ""},      {"txtWorkType", "", "", ""},
    {"txtWorkNumber", "", "", ""},    {"txtWorkIssuer", "", "", ""},   {"lblWorkExp", "", "", ""},
    {"txtNotes", "", "", ""},         {"cboCategory", "", "", ""},     {"cboDep", "1", kKept, kKept},
    {"cboStatus", "Single", kKept, kKept}, {"txt1", "FICA", "", ""},   {"txtP1", "7.65", "", ""},
    {"txt2", "", "", ""},             {"txtFD1", "Uniform", "", kKept}, {"txtFA1", "5", "", kKept},
    {"Option1", kKept, kKept, kKept}, {"optHourly", "True", "True", "True"}, {"chkWork", "0", "0", "0"},
};

class EmployeeWindow : public ::testing::Test {
 protected:
  EmployeeWindow() {
    shop_.db().execute("UPDATE tblstatus SET tax1 = 'FICA', p1 = '7.65', tax2 = '', FixedD1 = 'Uniform', "
                       "FixedA1 = '5'");
    PrepareSystem(app());
    SelectScreenLayout(app());
  }
  App& app() { return shop_.app(); }
  fraEmployee& open() {
    fraEmployee& w = app().forms().get<fraEmployee2>();
    w.show();
    return w;
  }
  // Every control of the table filled with its own name (the check box ticked).
  void fillAll(fraEmployee& w) {
    for (const Case& c : kCases) {
      Control& control = w.control(c.control);
      if (control.kind() == ControlKind::OptionButton) continue;
      control.set(control.defaultProperty(), Variant(std::string(control.kind() == ControlKind::CheckBox
                                                                     ? "1" : c.control)));
    }
    w.optSalary.setValue(true);
    w.Option2.setValue(true);
  }
  std::string value(fraEmployee& w, const char* control) {
    Control& c = w.control(control);
    return c.get(c.defaultProperty()).toTextOrEmpty();
  }
  void check(fraEmployee& w, const char* Case::*column, const std::map<std::string, std::string>& before,
             const char* step) {
    for (const Case& c : kCases) {
      const std::string expected = std::string(c.*column) == kKept ? before.at(c.control) : c.*column;
      EXPECT_EQ(value(w, c.control), expected) << step << " " << c.control;
    }
  }
  std::map<std::string, std::string> snapshot(fraEmployee& w) {
    std::map<std::string, std::string> values;
    for (const Case& c : kCases) values[c.control] = value(w, c.control);
    return values;
  }
  ShopApp shop_;
};

// New on an empty list: the defaults of the settings, the status kept.
TEST_F(EmployeeWindow, NewFillsItsDefaults) {
  fraEmployee& w = open();
  fillAll(w);
  const auto before = snapshot(w);
  w.cmdNew.press();
  check(w, &Case::afterNew, before, "New");
  EXPECT_FALSE(w.Frame1.enabled());
}

// Cancel of a new hire on an empty list empties the form but for dependants and status.
TEST_F(EmployeeWindow, CancelEmptiesTheForm) {
  fraEmployee& w = open();
  fillAll(w);
  const auto before = snapshot(w);
  w.cmdCancel.press();
  check(w, &Case::afterCancel, before, "Cancel");
  EXPECT_EQ(w.cmdAdd.caption(), "Add");
  EXPECT_TRUE(w.lstEmployee.enabled());
}

// Clean empties its 23 controls only: the mode and the caption stay.
TEST_F(EmployeeWindow, CleanEmptiesItsControlsOnly) {
  shop_.db().execute("INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (1, 'Ann', '1')");
  fraEmployee& w = open();
  fillAll(w);
  const auto before = snapshot(w);
  w.cmdClean.press();
  check(w, &Case::afterClean, before, "Clean");
  EXPECT_EQ(w.cmdAdd.caption(), "Update");
  EXPECT_TRUE(w.lstEmployee.enabled());
  EXPECT_FALSE(w.Frame1.enabled());
}

// The list of all employees, filled again as the table grows, shrinks and
// after a shorter filtered list: each fill every row in table order, none
// left from the fill before, its first entry current.
TEST_F(EmployeeWindow, ListShowsTheTableAsItStandsAtEachFill) {
  Database& db = shop_.db();
  const auto add = [&](int from, int to) {
    for (int id = from; id <= to; ++id)
      db.execute("INSERT INTO tblemployee (EmpID, Name, Category, ssn) VALUES (?1, ?2, ?3, ?1)",
                 {Variant(std::int64_t{id}), Variant("Emp " + std::to_string(id)),
                  Variant(std::string(id % 2 ? "Cook" : "Host"))});
  };
  const auto expectListed = [&](fraEmployee& w, const std::vector<EmployeeEntry>& rows, const char* step) {
    ASSERT_EQ(w.lstEmployee.listCount(), static_cast<int>(rows.size())) << step;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(w.lstEmployee.list(static_cast<int>(i)), rows[i].name) << step << " " << i;
      EXPECT_EQ(w.lstEmployee.itemData(static_cast<int>(i)), rows[i].empId) << step << " " << i;
    }
    EXPECT_EQ(w.lstEmployee.listIndex(), 0) << step;
    EXPECT_EQ(w.txtName.text(), rows.front().name) << step;
  };
  const struct {
    const char* step;
    int addFrom, addTo;          // employees added before the fill (none when addFrom > addTo)
    const char* deleteWhere;     // rows removed before it ("" for none)
    bool reopen;                 // the window closed and opened again, else View All
  } steps[] = {
      {"first opening", 10, 12, "", true},
      {"grown, opened again", 20, 60, "", true},
      {"grown, View All", 100, 101, "", false},
      {"shrunk, View All", 1, 0, "EmpID BETWEEN 20 AND 55", false},
      {"shrunk, opened again", 1, 0, "EmpID > 100", true},
  };
  fraEmployee* w = nullptr;
  for (const auto& s : steps) {
    add(s.addFrom, s.addTo);
    if (*s.deleteWhere) db.execute(std::string("DELETE FROM tblemployee WHERE ") + s.deleteWhere);
    if (s.reopen) {
      if (w) w->unload();
      w = &open();
    } else {
      w->cmdViewAll.press();
    }
    expectListed(*w, ReadEmployeeList(db, EmployeeFilter::All), s.step);
  }
  // A category's shorter list, then all of them again.
  w->cboCategory2.setText("Host");
  w->cboCategory2_Click();
  expectListed(*w, ReadEmployeeList(db, EmployeeFilter::Category, "Host"), "one category");
  w->cmdViewAll.press();
  expectListed(*w, ReadEmployeeList(db, EmployeeFilter::All), "all after a category");
}

// On a server the list of all employees is kept while nobody changes the
// table: the window opened again shows it without reading it (a change made
// behind the table's notices stays unseen), and reads it again after another
// terminal's change and after one of its own.
TEST(EmployeeWindowOnServer, ListKeptUntilTheTableChanges) {
  std::optional<ServerDatabase> server;
  ShopApp shop;
  const std::string address = testing::ShopDatabase({.onServer = true, .programFolder = shop.path()}, server);
  if (address.empty()) GTEST_SKIP() << ServerDatabase::unavailable();
  PrepareSystem(shop.app());
  SelectScreenLayout(shop.app());
  const std::unique_ptr<Database> other = Database::open(address);
  other->execute("INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (1, 'Ann', '1'), (2, 'Bo', '2')");
  // The list's names, then the record shown (the first employee's row, read
  // each time). A step later, when the other terminal's notices have come.
  const auto listed = [&] {
    if (shop.app().dbMain) TakeChangeNotices(*shop.app().dbMain);
    fraEmployee& w = shop.app().forms().get<fraEmployee2>();
    w.show();
    std::string names;
    for (int i = 0; i < w.lstEmployee.listCount(); ++i) names += w.lstEmployee.list(i) + ";";
    names += "|" + w.txtName.text();
    w.unload();
    return names;
  };
  EXPECT_EQ(listed(), "Ann;Bo;|Ann");
  ASSERT_TRUE(shop.app().dbMain && shop.app().dbMain->onServer());
  // Renamed with the table's triggers left out: no terminal hears of it.
  other->executeScript("SET session_replication_role = replica; UPDATE tblemployee SET Name = 'Anne' WHERE EmpID = 1;"
                       " SET session_replication_role = origin");
  EXPECT_EQ(listed(), "Ann;Bo;|Anne");
  other->execute("INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (3, 'Cy', '3')");
  EXPECT_EQ(listed(), "Anne;Bo;Cy;|Anne");
  shop.app().dbMain->execute("UPDATE tblemployee SET Name = 'Bob' WHERE EmpID = 2");
  EXPECT_EQ(listed(), "Anne;Bob;Cy;|Anne");
}

}  // namespace
}  // namespace kelvaro::testing
