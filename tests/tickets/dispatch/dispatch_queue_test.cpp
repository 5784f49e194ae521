// The driver queue under two terminals, a dispatch whose write fails, the
// check-in beside incomplete rows.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "core/database/open_database.h"
#include "shell/startup/startup.h"
#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/numbers.h"
#include "staff/timeclock/timeclock_records.h"
#include "tickets/dispatch/dispatch_records.h"
#include "tickets/dispatch/fraDispatch.h"

namespace kelvaro {
namespace {

using testing::ShopApp;

// Two terminals dispatching and checking drivers in at the same moment never
// give two drivers one place: the next place read before the write is
// checked under its lock, and a press told the queue changed meanwhile is
// pressed again.
TEST(DriverQueue, TwoTerminalsAtOnceGiveDistinctPlaces) {
  ShopApp first;
  PrepareSystem(first.app());
  StartUp(first.app());
  ScriptedApp second(first.path());
  PrepareSystem(second.app());
  first.db().execute(
      "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder) VALUES "
      "(31, 'A', 'Driver', 'IN', '5:00:00 PM', '------------', '1'), "
      "(32, 'B', 'Driver', 'IN', '5:00:00 PM', '------------', '2')");
  constexpr int kRuns = 20;
  std::vector<double> places[2];
  auto work = [&](App& app, std::int64_t empId, std::vector<double>& got) {
    Database& db = MainDatabase(app);
    for (int i = 0; i < kRuns; ++i) {
      for (bool out : {true, false}) {
        for (ToldOutcome written{WriteOutcome::ChangedElsewhere, std::nullopt};
             written.outcome == WriteOutcome::ChangedElsewhere;) {
          if (out)
            DispatchRunTickets(db, {}, {empId, "driver", "6:00:00 PM", DateTime{}, *FindDutyRow(db, empId)},
                               "12/17/2026", written);
          else
            CheckInDriverAt(db, empId, "6:30:00 PM", DateTime{}, written);
        }
        // Only this terminal moves its driver: his place as it stored it.
        got.push_back(Val(db.scalar("SELECT TheOrder FROM tblservers WHERE EmpID = ?", {empId}).toTextOrEmpty()));
      }
    }
  };
  std::thread a(work, std::ref(first.app()), 31, std::ref(places[0]));
  std::thread b(work, std::ref(second.app()), 32, std::ref(places[1]));
  a.join();
  b.join();
  std::set<double> all(places[0].begin(), places[0].end());
  all.insert(places[1].begin(), places[1].end());
  EXPECT_EQ(all.size(), 4u * kRuns);
  EXPECT_EQ(*all.rbegin(), 2 + 4 * kRuns);
  second.app().dbMain.reset();
}

// A dispatch whose write fails shows the error box and leaves tickets, driver
// and day records as they were; the driver stays logged in.
TEST(Dispatch, FailedWriteChangesNothing) {
  ShopApp shop;
  PrepareSystem(shop.app());
  shop.db().execute(
      "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder) VALUES "
      "(31, 'Raj Patel', 'Driver', 'IN', '5:00:00 PM', '------------', '1')");
  shop.db().execute(
      "INSERT INTO tblreceipt (ID, Date, Time, Ticket, SaleType, Delivered) VALUES "
      "(7, '12/17/2026', '5:00:00 PM', '3', 'Delivery', 'No')");
  fraDispatch& d = shop.app().forms().get<fraDispatch>();
  d.showLoggedIn(31, "Raj Patel", {"31", "Raj Patel", kNoTime, ""});
  d.flxg.setRow(1);
  d.flxg.setRowSel(1);
  d.cmdSelect.press();
  ASSERT_EQ(d.marks.size(), 1u);
  shop.db().execute("ALTER TABLE tblDriver RENAME TO tblDriver_gone");
  shop.dialogs().answer(MsgAnswer::Yes);
  d.cmdDispatch.press();
  EXPECT_EQ(shop.dialogs().messages().back().title, "Error Reporting");
  EXPECT_EQ(shop.text("SELECT Delivered FROM tblreceipt WHERE ID = 7"), "No");
  EXPECT_EQ(d.marks.size(), 1u);  // still marked, to be sent again
  EXPECT_EQ(shop.text("SELECT Status || TheOrder FROM tblservers WHERE EmpID = 31"), "IN1");
  EXPECT_EQ(d.lblEmployee.caption(), "Raj Patel");
}

// Check-in closes the driver's run even beside a ticket of that run's time
// that carries no driver (older or restored data).
TEST(Dispatch, CheckInPassesTicketsWithoutDriver) {
  ShopApp shop;
  shop.db().execute(
      "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder, LastOut) VALUES "
      "(31, 'Raj Patel', 'Driver', 'OUT', '------------', '6:00:00 PM', '1', '6:00:00 PM')");
  shop.db().execute(
      "INSERT INTO tblreceipt (ID, DelOut, DriverID) VALUES (7, '6:00:00 PM', NULL), (8, '6:00:00 PM', '31')");
  ToldOutcome written;
  EXPECT_EQ(CheckInDriverAt(shop.db(), 31, "6:30:00 PM", DateTime{}, written), CheckIn::CheckedIn);
  EXPECT_EQ(shop.text("SELECT group_concat(ID) FROM tblreceipt WHERE DelIn = '6:30:00 PM'"), "8");
}

}  // namespace
}  // namespace kelvaro
