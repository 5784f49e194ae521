// A clock-in or -out on a server whose employee another terminal changes
// between the punch's read and its commit (the commit's request held on the
// terminal's link meanwhile): the check with the commit finds it changed,
// nothing of the first try is stored, and the punch is worked out again on
// what now stands; changed again before every try's commit, the user is
// told and nothing is stored.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

constexpr const char* kOpenShift =
    "INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, paid, JobCode, Rate, Type) VALUES "
    "('12/17/2026', '5', 91, 'Dee Fox', '9:00 AM', '', 0, 'Pending', 'JB1', 12, 'R')";

// Paid already: its hours count in the week, not in the unpaid total.
std::string PaidShift(const char* date, int hours) {
  return "INSERT INTO tblclock (Date, Day, EmpID, Name, \"In\", out, Total, TotalOT, paid, JobCode, Rate, Type) "
         "VALUES ('" + std::string(date) + "', '2', 91, 'Dee Fox', '8:00 AM', '4:00 PM', " + std::to_string(hours) +
         ", '0', '1001', 'JB1', 12, 'R')";
}

TEST(PunchChangedElsewhere, PunchIsWorkedOutAgainOnWhatNowStands) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  // Overtime past 40 hours a week; the walks' day is Thursday 12/17/2026,
  // 6:30 PM: an open shift from 9:00 AM is 9.5 hours.
  server->execute("UPDATE tblstatus SET week = 40");
  server->execute("INSERT INTO tblemployee (EmpID, Name, PayType, Pay) VALUES (91, 'Dee Fox', 'Hourly', 12)");
  const std::string week32 = PaidShift("12/14/2026", 32);
  struct Case {
    const char* name;
    std::string seed;     // the employee's clock rows before the press
    std::string change;   // the other terminal's, before each held commit
    int times;            // how many of the punch's tries it meets
    const char* box;      // a box the press shows ("" for none)
    const char* stored;   // records | open records | the highest TotalOT
  } cases[] = {
      // Clocked in at another terminal: the press clocks that shift out.
      {"clocked in meanwhile", "", kOpenShift, 1, "", "1|0|0"},
      // 36 hours before the shift now: 4 of its 9.5 hours regular, not 8.
      {"the week's hours changed", week32 + ";" + kOpenShift,
       "UPDATE tblclock SET Total = 36 WHERE EmpID = 91 AND Date = '12/14/2026'", 1, "", "2|0|5.5"},
      {"put on sales duty", week32 + ";" + kOpenShift,
       "INSERT INTO tblservers (EmpID, Employee, bank, Duty) VALUES (91, 'Dee Fox', 50, 'Server')", 1,
       "You Must Cash-Out First Before Clocking Out.", "2|1|0"},
      {"the rate changed every time", "", "UPDATE tblemployee SET Pay = Pay + 1 WHERE EmpID = 91", kCheckedWriteTries,
       "changed at another terminal", "0|0|"},
      // Letter for letter, a Null as Null: the open shift's job code by its
      // letter case, the employee's phone from none to empty, and back,
      // before every try.
      {"the open shift's letter case changed every time", kOpenShift,
       "UPDATE tblclock SET JobCode = CASE WHEN JobCode = 'JB1' COLLATE BINARY THEN 'jb1' ELSE 'JB1' END WHERE "
       "EmpID = 91",
       kCheckedWriteTries, "changed at another terminal", "1|1|"},
      {"the employee given a phone every time", "",
       "UPDATE tblemployee SET Phone = CASE WHEN Phone IS NULL THEN '' END WHERE EmpID = 91", kCheckedWriteTries,
       "changed at another terminal", "0|0|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->execute("DELETE FROM tblclock WHERE EmpID = 91");
    server->execute("DELETE FROM tblservers WHERE EmpID = 91");
    for (std::size_t from = 0; from < c.seed.size();) {
      const std::size_t end = std::min(c.seed.find(';', from), c.seed.size());
      server->execute(c.seed.substr(from, end - from));
      from = end + 1;
    }
    const std::string boxes = testing::BoxesOfPressWhileChanged(
        shop.proxy(),
        shop.address(),
        "click fraMenu.Command2\ntype fraSignIN.txtID \"91\"\n",
        "click fraSignIN.Command1\n",
        c.times,
        [&] { server->execute(c.change); });
    if (*c.box)
      EXPECT_NE(boxes.find(c.box), std::string::npos) << boxes;
    else
      EXPECT_EQ(boxes, "");
    EXPECT_EQ(server
                  ->scalar("SELECT count(*) || '|' || count(CASE WHEN out = '' THEN 1 END) || '|' || "
                           "coalesce(max(TotalOT), '') FROM tblclock WHERE EmpID = 91")
                  .toTextOrEmpty(),
              c.stored);
  }
}

}  // namespace
}  // namespace kelvaro
