// Every box that takes an employee's number reads it one way, on a file and
// on a server: its digits, blanks around and among them ignored; a text with
// any other character names nobody. Employee 4 stands beside employee 42, so
// a box that read "4 2" or "4-2" as 4, or "42abc" or "&H2A" as 42, would log
// in or clock in the wrong one.
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/script_parser.h"
#include "entries/entry_table.h"
#include "fixtures/round_trip_walk.h"

namespace kelvaro {
namespace {

struct Typed {
  const char* text;
  bool names42;  // false: names nobody
};
constexpr Typed kTyped[] = {{"42", true},     {" 042 ", true}, {"4 2", true},    {"\t42\t", true},
                            {"42abc", false}, {"4a2", false},  {"4-2", false},   {"4/2", false},
                            {"4_2", false},   {"4#2", false},  {"&H2A", false},  {"4.2e1", false},
                            {"42.9", false},  {"4,2", false},  {"-42", false},
                            {"\xEF\xBC\x94\xEF\xBC\x92", false}};  // full-width 42

struct Box {
  const char* name;
  std::vector<const char*> rows;  // the employees' state this box starts from
  std::string entered;            // the window opened, "@" typed into its box and its button pressed
  std::string named42;            // the check that employee 42 was taken
  std::string nobody;             // the check that nobody was
};

constexpr const char* kNotFound = "expect msg \"Employee Not Found !\"\n";
constexpr const char* kClockedIn = "INSERT INTO tblclock (EmpID, Name, out) VALUES (4, 'Dee Four', ''), (42, 'Ann Lee', '')";

const std::vector<Box>& Boxes() {
  static const std::vector<Box> boxes = {
      {"sales log-in",
       {kClockedIn,
        "INSERT INTO tblservers (EmpID, Employee, Duty, TimeOUT) VALUES (4, 'Dee Four', 'Cashier', '------------'), "
        "(42, 'Ann Lee', 'Cashier', '------------')"},
       "click fraMenu.cmdSales\nset fraSales2.txtEmpID @\nclick fraSales2.cmdLogin\n",
       "expect nomsg\nexpect fraSales2.lblEmpID.Caption == \"42\"\nexpect fraSales2.lblEmployee.Caption == \"Ann Lee\"\n",
       std::string(kNotFound) + "expect fraSales2.lblEmployee.Caption == \"\"\nexpect fraSales2.cmdLogin.Caption == \"Log IN\"\n"},
      {"sales-duty log-in",
       {kClockedIn},
       "click fraMenu.cmdSales\nset fraSales2.txtEmpID @\nclick fraSales2.cmdLogin\n",
       "expect fraLogin.txtEmpID.Text == \"42\"\nclick fraLogin.cmdLogin\nexpect msg \"Log In Successful.\"\n"
       "expect sql \"SELECT group_concat(EmpID) FROM tblservers\" == \"42\"\n"
       "expect fraSales2.lblEmpID.Caption == \"42\"\n",
       std::string(kNotFound) + "expect unloaded fraLogin\nexpect sql \"SELECT count(*) FROM tblservers\" == \"0\"\n"},
      {"time clock",
       {},
       "click fraMenu.Command2\nset fraSignIN.txtID @\nclick fraSignIN.Command1\n",
       "expect nomsg\nexpect fraClockStatus.lblName.Caption == \"Ann Lee\"\n"
       "expect sql \"SELECT group_concat(EmpID) FROM tblclock\" == \"42\"\n",
       std::string(kNotFound) + "expect sql \"SELECT count(*) FROM tblclock\" == \"0\"\n"},
      {"dispatch log-in",
       {kClockedIn,
        "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder) VALUES "
        "(42, 'Ann Lee', 'Driver', 'IN', '5:00:00 PM', '------------', '1'), "
        "(4, 'Dee Four', 'Driver', 'IN', '5:10:00 PM', '------------', '2')"},
       "show fraDispatch\nset fraDispatch.txtEmpID @\nclick fraDispatch.cmdLogin\n",
       "expect nomsg\nexpect fraDispatch.lblEmpID.Caption == \"42\"\n",
       std::string(kNotFound) + "expect fraDispatch.lblEmployee.Caption == \"\"\n"},
      {"dispatch check-in",
       {kClockedIn,
        "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder) VALUES "
        "(42, 'Ann Lee', 'Driver', 'OUT', '------------', '6:10:00 PM', '1'), "
        "(4, 'Dee Four', 'Driver', 'OUT', '------------', '6:10:00 PM', '2')"},
       "show fraDispatch\nset fraDispatch.SSTab1 1\nset fraDispatch.txtIn @\nclick fraDispatch.cmdIn\n",
       "expect nomsg\nexpect sql \"SELECT group_concat(EmpID) FROM tblservers WHERE Status = 'IN'\" == \"42\"\n",
       std::string(kNotFound) + "expect sql \"SELECT count(*) FROM tblservers WHERE Status = 'IN'\" == \"0\"\n"},
  };
  return boxes;
}

std::string WithTyped(std::string commands, std::string_view typed) {
  return commands.replace(commands.find('@'), 1, testing::Quoted(typed));
}

// The entry tests' fresh shop on the engine, with employees 4 and 42.
class TypedIds : public testing::EntryTable {
 protected:
  void SetUp() override {
    EntryTable::SetUp();
    if (IsSkipped()) return;
    db().execute("INSERT INTO tblemployee (EmpID, Name) VALUES (4, 'Dee Four'), (42, 'Ann Lee')");
  }
};

TEST_P(TypedIds, EveryIdBoxTakesTheDigitsTypedOrNobody) {
  int terminal = 0;
  for (const Box& box : Boxes()) {
    for (const Typed& typed : kTyped) {
      SCOPED_TRACE(std::string(box.name) + ": \"" + typed.text + "\"");
      for (const char* table : {"tblclock", "tblservers"}) db().execute(std::string("DELETE FROM ") + table);
      for (const char* row : box.rows) db().execute(row);
      const std::filesystem::path home = folder_.path() / ("terminal" + std::to_string(++terminal));
      std::filesystem::create_directories(home);
      try {
        testing::WalkTerminal till(home, database_);
        till.runner().run(script::parseScript(
            WithTyped(box.entered, typed.text) + (typed.names42 ? box.named42 : box.nobody), box.name));
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, TypedIds, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
