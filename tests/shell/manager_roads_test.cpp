// The manager's windows, by every road that opens them (buttons, menus and
// keys of the windows that lead there): with an upper-level password each
// road asks it, where the lower-level one, a wrong one or the prompt's close
// box opens nothing, and the approval is spent on the window; with none set
// the window opens at once. A window opened over one that stood open at the
// upper level (the back office, the staff menu) asks nothing again.
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "app/script/script_parser.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/temp_folder.h"
#include "core/schema/schema_steps.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

using testing::TempFolder;

struct Road {
  const char* name;
  const char* setup;   // a row the road needs
  std::string reach;   // the presses that ask for the password, or open the window without one
  const char* key;     // the prompt's action key
  std::string after;   // the presses after it, to the window
  const char* window;
};

constexpr const char* kOnDuty = "INSERT INTO tblservers (EmpID, Employee) VALUES (100, 'Fay')";
constexpr const char* kClockedIn = "INSERT INTO tblclock (EmpID, Name, out) VALUES (100, 'Fay', '')";
constexpr const char* kStaffOnDuty =
    "click fraMenu.cmdClose\nexpect msg \"Some Employees Still Not Logged Out of Sales Window, Program Can Not "
    "Shut Down.\"\n";
// The sales screen, with the lower-level password given at the main menu.
constexpr const char* kSales = "click fraMenu.cmdSales\nset fraCheck.Text1 \"low\"\nclick fraCheck.Command2\n";
constexpr const char* kNotClockedOut =
    "answer No\nclick fraMenu.cmdClose\nexpect msg \"Some Employees Still Not Clocked Out Today, Continue "
    "Program Shut Down ?\"\n";

const std::vector<Road> kRoads = {
    {"sales screen's menu", "", std::string(kSales) + "click fraSales2.mnuCollect\n", "Collect", "", "fraCollect"},
    {"back office", "", "click fraMenu.cmdReports\n", "Menu", "click fraReportMenu.cmdCloseOut\n", "fraCollect"},
    {"shut-down, staff on sales duty", kOnDuty, kStaffOnDuty, "ShutdownCollect", "", "fraCollect"},
    {"clock window", "", "click fraMenu.Command2\nclick fraSignIN.cmdLabor\n", "Labor2", "", "fraLabor"},
    {"clock window's menu", "", "click fraMenu.Command2\nclick fraSignIN.mnuLabor\n", "Labor2", "", "fraLabor"},
    {"back office, labour", "", "click fraMenu.cmdReports\n", "Menu", "click fraReportMenu.cmdLabor\n", "fraLabor"},
    {"staff menu", "", "click fraMenu.cmdEmployee\n", "Employees", "click fraMenu2.mnuLabor\n", "fraLabor"},
    {"shut-down, staff clocked in", kClockedIn, kNotClockedOut, "ShutdownLabor", "", "fraLabor"},
    {"sales screen, menu item editor", "", std::string(kSales) + "click fraSales2.mnuPlates\n", "Menu Item Editor", "",
     "fraPlate"},
    {"back office, menu item editor", "", "click fraMenu.cmdReports\n", "Menu", "click fraReportMenu.cmdMenuItems\n",
     "fraPlate"},
    {"recipe manager's menu", "", "click fraMenu.cmdReports\n", "Menu",
     "click fraReportMenu.cmdRecipe\nclick frmMain2.mnuPlate\n", "fraPlate"},
    {"clock window, time card", "", "click fraMenu.Command2\nclick fraSignIN.cmdAdjust\n", "Payroll2", "",
     "fraSchedule"},
    {"clock window's menu, time card", "", "click fraMenu.Command2\nclick fraSignIN.mnuAdjust\n", "Payroll2", "",
     "fraSchedule"},
    {"staff menu, time card", "", "click fraMenu.cmdEmployee\n", "Employees", "click fraMenu2.mnuTime\n",
     "fraSchedule"},
    {"back office, time card", "", "click fraMenu.cmdReports\n", "Menu", "click fraReportMenu.cmdTimecard\n",
     "fraSchedule"},
    {"staff menu, paychecks", "", "click fraMenu.cmdEmployee\n", "Employees", "click fraMenu2.mnuPaycheck\n",
     "fraPayroll"},
    {"back office, paychecks", "", "click fraMenu.cmdReports\n", "Menu", "click fraReportMenu.cmdPaycheck\n",
     "fraPayroll"},
    {"staff menu, year to date", "", "click fraMenu.cmdEmployee\n", "Employees", "click fraMenu2.mnuYear2Date\n",
     "fraY2Date"},
    {"back office, year to date", "", "click fraMenu.cmdReports\n", "Menu", "click fraReportMenu.cmdYear2Date\n",
     "fraY2Date"},
};

class ManagerRoads : public ::testing::Test {
 protected:
  // One terminal on a fresh shop with the upper-level password given, or none.
  void walk(const Road& road, const char* upper, const std::string& commands) {
    const std::filesystem::path home = folder_.path() / ("terminal" + std::to_string(++terminal_));
    std::filesystem::create_directories(home);
    const std::filesystem::path file = home / "shop.mdb";
    {
      auto db = Database::open(file, true);
      RunAllSchemaSteps(*db);
      db->execute("UPDATE tblstatus SET passwd = 'low', upasswd = ?1", {Variant(upper)});
      if (*road.setup) db->execute(road.setup);
    }
    testing::WalkTerminal till(home, file.string());
    till.runner().run(script::parseScript(commands, road.name));
  }

  TempFolder folder_;
  int terminal_ = 0;
};

TEST_F(ManagerRoads, EveryRoadAsksTheUpperPassword) {
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.name);
    const std::string window = road.window;
    try {
      const std::string asked =
          "expect visible fraCheck3\nexpect fraCheck3.lblTitle.Caption == \"" + std::string(road.key) + "\"\n";
      std::string refused;
      for (const char* typed : {"low", "nope"})
        refused += "set fraCheck3.Text1 \"" + std::string(typed) + "\"\nclick fraCheck3.Command2\n"
                   "expect msg \"This Is Not A Valid Password, Please Try Again.\"\nexpect unloaded " + window + "\n";
      walk(road, "boss",
           road.reach + asked + refused + "close fraCheck3\nexpect unloaded " + window +
               "\nexpect var strPasswordApproved == \"No\"\n");
      walk(road, "boss",
           road.reach + asked + "set fraCheck3.Text1 \"boss\"\nclick fraCheck3.Command2\n" + road.after +
               "expect visible " + window + "\nexpect unloaded fraCheck3\nexpect var strPasswordApproved == \"No\"\n");
      walk(road, "lumbrax", road.reach + road.after + "expect unloaded fraCheck3\nexpect visible " + window + "\n");
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

}  // namespace
}  // namespace kelvaro
