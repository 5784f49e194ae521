// Two tills on one month of the inventory report, on the file and on a
// server: the starting-inventory adjustment is stored only while the month
// stands as its till listed it, every figure letter for letter and Null as
// Null; else nothing is stored, the till is told and the viewer lists the
// months as they stand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/script/script_parser.h"
#include "fixtures/round_trip_walk.h"
#include "platform/data/database.h"
#include "terminals/two_tills.h"

namespace kelvaro {
namespace {

using testing::Engine;
using testing::WalkTerminal;

// The viewer's inventory report listed, its one month opened and `amount`
// typed over its start.
std::string OpenTheMonth(const char* amount) {
  return std::string("click fraMenu.cmdReports\nclick fraReportMenu.cmdMonthly\nsql \"DELETE FROM tblreport WHERE id <> 5\"\nclick fraDisplay.Command1\n"
                     "grid fraDisplay.flxg 1 0\ndblclick fraDisplay.flxg\nexpect visible fraInventory\n"
                     "expect fraInventory.txtStart.Text == \"900\"\nset fraInventory.txtStart \"") +
         amount + "\"\nexpect nomsg";
}

constexpr const char* kAdjusted = "click fraInventory.cmdAdjust\nexpect nomsg\nexpect unloaded fraInventory";
constexpr const char* kTold =
    "click fraInventory.cmdAdjust\nexpect msg \"This month was changed at another terminal while it was shown: "
    "nothing was stored. The months are shown as they now stand.\" title \"Month Changed\"\nexpect nomsg\n"
    "expect unloaded fraInventory\nexpect enabled fraDisplay";

class MonthAdjustTwoTills : public testing::TwoTillShop<> {
 protected:
  void SetUp() override { openShop(GetParam()); }
  static void Run(WalkTerminal& till, const std::string& commands) {
    till.runner().run(script::parseScript(commands + "\n", "till"));
  }
  std::string Stored(const std::string& sql) { return Database::open(database_)->scalar(sql).toTextOrEmpty(); }
};

// Till A's adjustment, or another write of it, over the month till B shows:
// B's adjustment then stores nothing and is told; the month stands as A
// left it.
TEST_P(MonthAdjustTwoTills, AMonthChangedAtAnotherTillIsNotWrittenOver) {
  struct Case {
    const char* name;
    std::string atA;     // after both tills opened the month
    const char* stored;  // InvStart|Month|InvBudget after B's press
  };
  const Case cases[] = {
      {"adjusted at both tills", kAdjusted, "875.25|March|"},
      {"its month's letter case only", "sql \"UPDATE tblreport SET Month = 'MARCH' WHERE id = 5\"", "900.0|MARCH|"},
      {"its budget from Null to a value", "sql \"UPDATE tblreport SET InvBudget = 12.5 WHERE id = 5\"",
       "900.0|March|12.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<Database> shop = Database::open(database_);
    shop->execute("DELETE FROM tblreport");
    shop->execute("INSERT INTO tblreport (id, Month, Year, Period, InvStart, InvCost, InvBudget, InvPercent) VALUES "
                  "(5, 'March', 2008, 32008, 900, 950, NULL, 95)");
    WalkTerminal a(folderA_.path(), database_);
    WalkTerminal b(folderB_.path(), database_);
    Run(a, OpenTheMonth("875.25"));
    Run(b, OpenTheMonth("910"));
    Run(a, c.atA);
    Run(b, kTold);
    EXPECT_EQ(Stored("SELECT InvStart || '|' || Month || '|' || ifnull(InvBudget, '') FROM tblreport WHERE id = 5"),
              c.stored);
  }
}

INSTANTIATE_TEST_SUITE_P(BothEngines, MonthAdjustTwoTills, ::testing::Values(Engine::File, Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>& engine) {
                           return engine.param == Engine::Server ? "Server" : "File";
                         });

}  // namespace
}  // namespace kelvaro
