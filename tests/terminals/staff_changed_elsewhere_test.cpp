// The staff windows' writes on a server whose rows another terminal changes
// between the press's reads and its commit (the commit's request held on
// the terminal's link meanwhile): the check with the commit finds them
// changed, nothing of that try is stored, and the write is made again on
// what now stands; changed before every try, the user is told and nothing
// is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/forms/forms.h"
#include "staff/timecard/timecard_rows.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

void RunAll(Database& db, const std::string& statements) {
  for (std::size_t from = 0; from < statements.size();) {
    const std::size_t end = std::min(statements.find(';', from), statements.size());
    db.execute(statements.substr(from, end - from));
    from = end + 1;
  }
}

TEST(StaffChangedElsewhere, WriteIsMadeAgainOnWhatNowStands) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  server->execute("UPDATE tblstatus SET week = 40");
  const std::string login =
      "show fraLogin\nclick fraLogin.cmdServer\nset fraLogin.txtEmpID \"91\"\nset fraLogin.txtBank \"12.50\"\n";
  const std::string paycheck =
      "INSERT INTO tblpaycheck (\"Date\", \"Check\", Name, Start, \"End\", Amount, gross, EmpID, Year) VALUES "
      "('12/15/2026', '501', 'Dee Fox', '11/30/2026', '12/13/2026', 300, 300, 91, 2026);INSERT INTO tblclock "
      "(EmpID, Date, Name, paid) VALUES (91, '12/2/2026', 'Dee Fox', '501')";
  // 36 paid hours on the Monday of the week of the shift added on Tuesday.
  const std::string paidMonday =
      "INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, JobCode, Rate) VALUES "
      "('12/14/2026', '2', 91, 'Dee Fox', '8:00 AM', '4:00 PM', 36, '0', '1001', 'JB1', 12)";
  const std::string pendingTuesday =
      "INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, JobCode, Rate) VALUES "
      "('12/15/2026', '3', 91, 'Dee Fox', '9:00 AM', '5:00 PM', 8, '0', 'Pending', 'JB1', 12)";
  const std::string card = "show fraSchedule\nselect fraSchedule.cboEmployee \"Dee Fox\"\n";
  const std::string addTuesday =
      card + "click fraSchedule.cmdDate\nset fraCalendar.Calendar1 \"12/15/2026\"\nclick fraCalendar.Command1\nset "
             "fraSchedule.txtINhr \"9\"\nset fraSchedule.txtINMin \"00\"\nselect fraSchedule.cboDayIN \"AM\"\nset "
             "fraSchedule.txtOutHr \"5\"\nset fraSchedule.txtOutMin \"00\"\nselect fraSchedule.cboDayOut \"PM\"\n";
  const std::string payDee = card + "click fraSchedule.mnuUnpaid\nclick fraSchedule.cmdPrint\n";
  struct Case {
    const char* name;
    std::string seed;    // rows before the press, besides the employee
    std::string open;    // the steps up to the press
    const char* press;
    std::string change;  // the other terminal's, before each held commit
    int times;           // how many of the write's tries it meets
    const char* box;     // a box the press shows ("" for none)
    const char* stored;  // what `query` reads after it
    const char* query;
  } cases[] = {
      {"logged in at another terminal", "", login, "click fraLogin.cmdLogin\n",
       "INSERT INTO tblservers (EmpID, Employee, bank, Duty) VALUES (91, 'Dee Fox', 50, 'Server')", 1,
       "This Employee Is Already Logged In.", "1", "SELECT count(*) FROM tblservers WHERE EmpID = 91"},
      // A driver logged in meanwhile took the first place of the queue.
      {"the driver queue moved", "INSERT INTO tblclock (EmpID, Name, out) VALUES (91, 'Dee Fox', '')",
       "click fraMenu.cmdSales\nclick fraSales2.cmdDispatch\ntype fraDispatch.txtEmpID \"91\"\nclick "
       "fraDispatch.cmdLogin\n",
       "click fraLogin.cmdLogin\n",
       "INSERT INTO tblservers (EmpID, Employee, Duty, TheOrder, Status) VALUES (93, 'Ed Lo', 'Driver', '1', 'IN')", 1,
       "Log In Successful.", "2", "SELECT TheOrder FROM tblservers WHERE EmpID = 91"},
      {"the employee changed every time", "", login, "click fraLogin.cmdLogin\n",
       "UPDATE tblemployee SET Phone = ifnull(Phone, '') || '1' WHERE EmpID = 91", kCheckedWriteTries,
       "changed at another terminal", "0", "SELECT count(*) FROM tblservers WHERE EmpID = 91"},
      {"the new check number taken", paycheck,
       "click fraMenu.cmdEmployee\nclick fraMenu2.mnuPaycheck\ngrid fraPayroll.flxg 1 0\nclick "
       "fraPayroll.Command2\nset fraPaycheck.txtCheck \"601\"\n",
       "click fraPaycheck.cmdOk\n", "INSERT INTO tblpaycheck (\"Check\", Name) VALUES ('601', 'Al Ray')", 1,
       "Duplicate Check numbers are not allowed", "501", "SELECT paid FROM tblclock WHERE EmpID = 91"},
      // The week's paid hours cut to 30: the 8 hours added are all regular.
      {"the week's hours changed", paidMonday,
       card + "click fraSchedule.cmdDate\nset fraCalendar.Calendar1 \"12/15/2026\"\nclick fraCalendar.Command1\nset "
              "fraSchedule.txtINhr \"9\"\nset fraSchedule.txtINMin \"00\"\nselect fraSchedule.cboDayIN \"AM\"\nset "
              "fraSchedule.txtOutHr \"5\"\nset fraSchedule.txtOutMin \"00\"\nselect fraSchedule.cboDayOut \"PM\"\n",
       "click fraSchedule.cmdAdd\n", "UPDATE tblclock SET Total = 30 WHERE EmpID = 91 AND paid = '1001'", 1, "",
       "8.0|0", "SELECT Total || '|' || TotalOT FROM tblclock WHERE EmpID = 91 AND paid = 'Pending'"},
      {"paid at another terminal", pendingTuesday,
       card + "click fraSchedule.mnuUnpaid\ngrid fraSchedule.flxg 1 1\n", "answer Yes\nclick fraSchedule.cmdDelete\n",
       "UPDATE tblclock SET paid = '1002' WHERE EmpID = 91", 1, "Paid Clock Times Cannot Be Deleted", "1",
       "SELECT count(*) FROM tblclock WHERE EmpID = 91"},
      // The shift the card shows changed by its letter case alone, or
      // given a value where it held none: the delete stores nothing.
      {"the shift's letter case changed", pendingTuesday,
       card + "click fraSchedule.mnuUnpaid\ngrid fraSchedule.flxg 1 1\n", "answer Yes\nclick fraSchedule.cmdDelete\n",
       "UPDATE tblclock SET JobCode = 'jb1' WHERE EmpID = 91", 1, "This shift was changed at another terminal", "1",
       "SELECT count(*) FROM tblclock WHERE EmpID = 91"},
      // The employee's name by its letter case alone: the row is made again
      // on the name as it now stands.
      {"the employee's letter case changed", "", addTuesday, "click fraSchedule.cmdAdd\n",
       "UPDATE tblemployee SET Name = 'DEE FOX' WHERE EmpID = 91", 1, "", "DEE FOX",
       "SELECT Name FROM tblclock WHERE EmpID = 91"},
      {"logged in over the employee's letter case", "", login, "click fraLogin.cmdLogin\n",
       "UPDATE tblemployee SET Name = 'DEE FOX' WHERE EmpID = 91", 1, "Log In Successful.", "DEE FOX",
       "SELECT Employee FROM tblservers WHERE EmpID = 91"},
      // A paid shift of the week given a value where it held none, and back,
      // before every try: the shift is never added.
      {"the week's shift given a value it had none of", paidMonday + ";UPDATE tblclock SET TotalOT = NULL", addTuesday,
       "click fraSchedule.cmdAdd\n",
       "UPDATE tblclock SET TotalOT = CASE WHEN TotalOT IS NULL THEN '0' END WHERE EmpID = 91", kCheckedWriteTries,
       "changed at another terminal", "0", "SELECT count(*) FROM tblclock WHERE EmpID = 91 AND paid = 'Pending'"},
      {"the paid day's letter case changed", pendingTuesday, payDee, "click fraPaycheck.cmdOk\n",
       "UPDATE tblclock SET JobCode = 'jb1' WHERE EmpID = 91", 1, "The days worked were changed at another terminal",
       "Pending|0", "SELECT paid || '|' || (SELECT count(*) FROM tblpaycheck) FROM tblclock WHERE EmpID = 91"},
      {"the shift given a value it had none of", pendingTuesday + ";UPDATE tblclock SET JobCode = NULL",
       card + "click fraSchedule.mnuUnpaid\ngrid fraSchedule.flxg 1 1\n", "answer Yes\nclick fraSchedule.cmdDelete\n",
       "UPDATE tblclock SET JobCode = '' WHERE EmpID = 91", 1, "This shift was changed at another terminal", "1",
       "SELECT count(*) FROM tblclock WHERE EmpID = 91"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunAll(*server,
           "DELETE FROM tblclock;DELETE FROM tblservers;DELETE FROM tblpaycheck;DELETE FROM tblemployee;INSERT INTO "
           "tblemployee (EmpID, Name, PayType, Pay) VALUES (91, 'Dee Fox', 'Hourly', 12)");
    RunAll(*server, c.seed);
    const std::string boxes = testing::BoxesOfPressWhileChanged(
        shop.proxy(), shop.address(), c.open, c.press, c.times, [&] { RunAll(*server, c.change); });
    if (*c.box)
      EXPECT_NE(boxes.find(c.box), std::string::npos) << boxes;
    else
      EXPECT_EQ(boxes, "");
    EXPECT_EQ(server->scalar(c.query).toTextOrEmpty(), c.stored);
  }
}

// An edit of the time card refused because the week it rests on changed
// elsewhere before every try: told with its box, and the card then shows the
// week as stored (the other shift's hours as the other terminal left them).
TEST(StaffChangedElsewhere, RefusedEditIsToldAndTheCardShowsWhatStands) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  const std::string unpaid =
      "show fraSchedule\nselect fraSchedule.cboEmployee \"Dee Fox\"\nclick fraSchedule.mnuUnpaid\n";
  const std::string tuesday = unpaid + "grid fraSchedule.flxg 2 1\n";
  const struct {
    const char* name;
    std::string open;
    const char* press;
    const char* button;  // named by the box
    const char* asked;   // the press's question before it
    const char* stored;  // Tuesday's shifts after it
    int ahead, retryReads;  // the press's exchanges before its write's reads, and a try's
  } cases[] = {
      {"add", unpaid + "click fraSchedule.cmdDate\nset fraCalendar.Calendar1 \"12/16/2026\"\nclick "
                       "fraCalendar.Command1\nset fraSchedule.txtINhr \"9\"\nset fraSchedule.txtINMin \"00\"\nselect "
                       "fraSchedule.cboDayIN \"AM\"\nset fraSchedule.txtOutHr \"5\"\nset fraSchedule.txtOutMin "
                       "\"00\"\nselect fraSchedule.cboDayOut \"PM\"\n",
       "click fraSchedule.cmdAdd\n", "Add", "", "1", 0, 1},
      {"update", tuesday + "set fraSchedule.txtOutHr \"6\"\n", "click fraSchedule.cmdAdd\n", "Update", "",
       "5:00 PM", 1, 2},
      {"delete", tuesday, "answer Yes\nclick fraSchedule.cmdDelete\n", "Delete",
       "Are you sure you want to delete this Day ?\n", "5:00 PM", 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunAll(*server,
           "DELETE FROM tblclock;DELETE FROM tblemployee;INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES "
           "(91, 'Dee Fox', 'Hourly', 12);INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, "
           "paid, JobCode, Rate) VALUES ('12/14/2026', '2', 91, 'Dee Fox', '8:00 AM', '4:00 PM', 8, '0', 'Pending', "
           "'JB1', 12);INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, JobCode, Rate) "
           "VALUES ('12/15/2026', '3', 91, 'Dee Fox', '9:00 AM', '5:00 PM', 8, '0', 'Pending', 'JB1', 12)");
    testing::TempFolder folder;
    testing::WalkTerminal till(folder.path(), shop.address());
    till.runner().run(script::parseScript(c.open, "open"));
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    testing::PressWhileChanged(shop.proxy(), till, c.press, kCheckedWriteTries, [&] {
      server->execute("UPDATE tblclock SET Total = Total + 1 WHERE Date = '12/14/2026'");
    }, c.ahead, c.retryReads);
    std::string boxes;
    for (std::size_t i = before; i < dialogs.messages().size(); ++i) boxes += dialogs.messages()[i].text + "\n";
    EXPECT_EQ(boxes, c.asked + std::string("Error Number = 3197\rError Description = The employee's shifts were "
                                           "changed at another terminal while they were read: nothing was stored. "
                                           "Press ") +
                         c.button + " again to make the edit as they now stand.\rError Source = Time Card\n");
    EXPECT_EQ(server->scalar(std::string(c.button) == "Add"
                                 ? "SELECT count(*) FROM tblclock WHERE EmpID = 91 AND Date <> '12/14/2026'"
                                 : "SELECT out FROM tblclock WHERE Date = '12/15/2026'")
                  .toTextOrEmpty(),
              c.stored);
    // Monday's hours as the other terminal left them, on the card's first row.
    const Grid& card = till.app().forms().find("fraSchedule")->control<Grid>("flxg");
    EXPECT_EQ(card.textMatrix(1, timecard_col::kDate), "12/14/2026");
    EXPECT_EQ(card.textMatrix(1, timecard_col::kRegHours), "11.00");
    EXPECT_EQ(card.rows(), 3);
  }
}

// A renumber refused because the paycheck was written anew elsewhere before
// every try: told with its box, and the window then shows the paycheck by
// its number as stored (its gross as the other terminal left it).
TEST(StaffChangedElsewhere, RefusedRenumberIsToldAndThePaycheckShowsWhatStands) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  RunAll(*server,
         "DELETE FROM tblclock;DELETE FROM tblpaycheck;DELETE FROM tblemployee;INSERT INTO tblemployee (EmpID, Name, "
         "PayType, Pay) VALUES (91, 'Dee Fox', 'Hourly', 12);INSERT INTO tblpaycheck (\"Date\", \"Check\", Name, "
         "Start, \"End\", Amount, gross, EmpID, Year) VALUES ('12/15/2026', '501', 'Dee Fox', '11/30/2026', "
         "'12/13/2026', 300, 300, 91, 2026);INSERT INTO tblclock (EmpID, Date, Name, paid) VALUES (91, '12/2/2026', "
         "'Dee Fox', '501')");
  testing::TempFolder folder;
  testing::WalkTerminal till(folder.path(), shop.address());
  till.runner().run(script::parseScript("click fraMenu.cmdEmployee\nclick fraMenu2.mnuPaycheck\ngrid fraPayroll.flxg "
                                        "1 0\nclick fraPayroll.Command2\nset fraPaycheck.txtCheck \"601\"\n",
                                        "open"));
  auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
  const std::size_t before = dialogs.messages().size();
  // The paycheck written anew under its number, its gross a dollar up.
  testing::PressWhileChanged(shop.proxy(), till, "click fraPaycheck.cmdOk\n", kCheckedWriteTries, [&] {
    RunAll(*server,
           "UPDATE tblpaycheck SET \"Check\" = 'old';INSERT INTO tblpaycheck (\"Date\", \"Check\", Name, Start, "
           "\"End\", Amount, gross, EmpID, Year) SELECT \"Date\", '501', Name, Start, \"End\", Amount, gross + 1, "
           "EmpID, Year FROM tblpaycheck;DELETE FROM tblpaycheck WHERE \"Check\" = 'old'");
  });
  std::string boxes;
  for (std::size_t i = before; i < dialogs.messages().size(); ++i) boxes += dialogs.messages()[i].text + "\n";
  EXPECT_EQ(boxes,
            "Error Number = 3197\rError Description = The paychecks were changed at another terminal while they were "
            "read: nothing was stored. Press Update again to renumber the paycheck as they now stand.\rError Source = "
            "Paycheck\n");
  EXPECT_EQ(server->scalar("SELECT \"Check\" || ' ' || paid FROM tblpaycheck, tblclock").toTextOrEmpty(), "501 501");
  const Form& paycheck = *till.app().forms().find("fraPaycheck");
  EXPECT_EQ(paycheck.control<TextBox>("txtCheck").text(), "501");
  EXPECT_EQ(paycheck.control<Label>("lblCheck").caption(), "501");
  EXPECT_EQ(paycheck.control<Label>("lblGross").caption(), "303.00");
}

}  // namespace
}  // namespace kelvaro
