// The dispatch and the driver's check-in on a server, their tickets or
// drivers changed at another terminal between the press's read and its
// commit (the commit's request held on the terminal's link meanwhile): the
// check with the commit finds them changed, nothing of that try is stored,
// and the write is worked out again on what now stands; changed again
// before every try's commit, the user is told and nothing is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "platform/data/database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/queued_write.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/forms/forms.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

// Driver 61 on the clock, first in the queue; delivery 971 waits for him.
const std::vector<std::string> kWaiting = {
    "INSERT INTO tblclock (EmpID, Name, out) VALUES (61, 'Dan Lee', '')",
    "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder) VALUES (61, 'Dan Lee', "
    "'Driver', 'IN', '5:00:00 PM', '------------', '1')",
    "INSERT INTO tblreceipt (ID, Date, Time, Ticket, SaleType, Delivered, Address, EmpID, Employee) VALUES (971, "
    "'12/17/2026', '4:50:00 PM', '971', 'Delivery', 'No', '1 Elm St', 7001, 'Walk Cashier')"};
// Driver 61 out since 6:10 PM with delivery 971.
const std::vector<std::string> kOut = {
    "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder, LastOut) VALUES (61, "
    "'Dan Lee', 'Driver', 'OUT', '------------', '6:10:00 PM', '1', '6:10:00 PM')",
    "INSERT INTO tblreceipt (ID, Date, Ticket, Delivered, DriverID, DelOut) VALUES (971, '12/17/2026', '971', "
    "'Yes', '61', '6:10:00 PM')"};

constexpr const char* kDispatchOpen =
    "show fraDispatch\ntype fraDispatch.txtEmpID \"61\"\nclick fraDispatch.cmdLogin\ngrid fraDispatch.flxg 1 1\n"
    "click fraDispatch.cmdSelect\n";
constexpr const char* kDispatchPress = "answer Yes\nclick fraDispatch.cmdDispatch\n";
// The driver's queue row, then who has each ticket and whether it is back.
constexpr const char* kDispatchStored =
    "SELECT s.Status || ' ' || s.TheOrder || ' ' || (SELECT string_agg(r.ID || ':' || coalesce(r.DriverID, '-') || "
    "':' || CASE WHEN trim(coalesce(r.DelTime, '')) = '' THEN 'out' ELSE 'back' END, ' ' ORDER BY r.ID) FROM "
    "tblreceipt r WHERE r.ID > 970 AND r.ID < 980) FROM tblservers s WHERE s.EmpID = 61";
constexpr const char* kCheckInOpen = "show fraDispatch\nset fraDispatch.SSTab1 1\ntype fraDispatch.txtIn \"61\"\n";
constexpr const char* kCheckInPress = "click fraDispatch.cmdIn\n";

TEST(DispatchChangedElsewhere, DispatchAndCheckInAreWorkedOutAgainOnWhatNowStands) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  server->execute("INSERT INTO tblemployee (EmpID, Name) VALUES (61, 'Dan Lee')");
  struct Case {
    const char* name;
    const std::vector<std::string>& seed;
    const char* open;
    const char* press;
    const char* change;  // the other terminal's, before each held commit
    int times;           // how many of the write's tries it meets
    const char* box;     // a box the press shows ("" for none)
    const char* stored;  // kDispatchStored
  } cases[] = {
      {"dispatch: sent out with another driver", kWaiting, kDispatchOpen, kDispatchPress,
       "UPDATE tblreceipt SET Delivered = 'Yes', DriverID = '62' WHERE ID = 971", 1,
       "Ticket 971 was changed at another terminal", "IN 1 971:62:out"},
      // Another driver came in meanwhile at place 5: this one goes out to 6.
      {"dispatch: the queue changed", kWaiting, kDispatchOpen, kDispatchPress,
       "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TheOrder) VALUES (62, 'Ann Roe', 'Driver', 'IN', '5')",
       1, "", "OUT 6 971:61:out"},
      // Another terminal's Select marks nothing here; a refund or a new
      // holder meanwhile stores nothing of the dispatch.
      {"dispatch: the ticket refunded meanwhile", kWaiting, kDispatchOpen, kDispatchPress,
       "INSERT INTO tblrefund (Invoice, Date, Total, PayMethod, SaleType) VALUES (971, '12/17/2026', 5, 'Cash', "
       "'Delivery')",
       1, "Ticket 971 was changed at another terminal", "IN 1 971:-:out"},
      {"dispatch: the ticket's holder changed meanwhile", kWaiting, kDispatchOpen, kDispatchPress,
       "UPDATE tblreceipt SET EmpID = 7002 WHERE ID = 971", 1, "Ticket 971 was changed at another terminal",
       "IN 1 971:-:out"},
      {"dispatch: the queue changed every time", kWaiting, kDispatchOpen, kDispatchPress,
       "UPDATE tblservers SET TheOrder = TheOrder || '0' WHERE EmpID = 61", kCheckedWriteTries,
       "changed at another terminal", "IN 1000 971:-:out"},
      {"check-in: another ticket of the run", kOut, kCheckInOpen, kCheckInPress,
       "INSERT INTO tblreceipt (ID, Date, Ticket, Delivered, DriverID, DelOut) VALUES (972, '12/17/2026', '972', "
       "'Yes', '61', '6:10:00 PM')",
       1, "", "IN 2 971:61:back 972:61:back"},
      {"check-in: checked in at another terminal", kOut, kCheckInOpen, kCheckInPress,
       "UPDATE tblservers SET Status = 'IN', TimeIN = '6:20:00 PM', TimeOUT = '------------' WHERE EmpID = 61", 1,
       "You are already checked-in", "IN 1 971:61:out"},
      {"check-in: the driver changed every time", kOut, kCheckInOpen, kCheckInPress,
       "UPDATE tblservers SET LastOut = LastOut || ' ' WHERE EmpID = 61", kCheckedWriteTries,
       "changed at another terminal", "OUT 1 971:61:out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->execute("DELETE FROM tblservers WHERE EmpID IN (61, 62)");
    server->execute("DELETE FROM tblclock WHERE EmpID = 61");
    server->execute("DELETE FROM tblDriver WHERE EmpID = '61'");
    server->execute("DELETE FROM tblreceipt WHERE ID > 970 AND ID < 980");
    server->execute("DELETE FROM tblrefund WHERE Invoice > 970 AND Invoice < 980");
    for (const std::string& statement : c.seed) server->execute(statement);
    const std::string boxes = testing::BoxesOfPressWhileChanged(
        shop.proxy(), shop.address(), c.open, c.press, c.times, [&] { server->execute(c.change); });
    if (*c.box)
      EXPECT_NE(boxes.find(c.box), std::string::npos) << boxes;
    else
      EXPECT_EQ(boxes.find("changed"), std::string::npos) << boxes;
    EXPECT_EQ(server->scalar(kDispatchStored).toTextOrEmpty(), c.stored);
  }
}

// A dispatch or check-in refused because the queue changed elsewhere before
// every try: told with its box, and the drivers' list then shows the queue as
// stored (the place the other terminal left), the dispatch's marks kept and
// the check-in's number kept for the press again.
TEST(DispatchChangedElsewhere, RefusedPressIsToldAndTheListsShowWhatStands) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  server->execute("INSERT INTO tblemployee (EmpID, Name) VALUES (61, 'Dan Lee')");
  std::vector<std::string> outWithAnother = kOut;
  outWithAnother.push_back(
      "INSERT INTO tblservers (EmpID, Employee, Duty, Status, TimeIN, TimeOUT, TheOrder) VALUES (62, 'Ann Roe', "
      "'Driver', 'IN', '5:00:00 PM', '------------', '1')");
  const struct {
    const char* name;
    const std::vector<std::string>& seed;
    const char* open;
    const char* press;
    const char* change;  // the other terminal's, before each held commit
    const char* boxes;
    const char* kept;  // the press's box: the first order's mark, or the check-in's number
  } cases[] = {
      {"dispatch", kWaiting, kDispatchOpen, kDispatchPress,
       "UPDATE tblservers SET TheOrder = TheOrder || '0' WHERE EmpID = 61",
       "Dispatch Selected Orders ?\nError Number = 3197\rError Description = The tickets or the drivers were changed "
       "at another terminal while they were read: nothing was stored. Press Dispatch again to send them as they now "
       "stand.\rError Source = Dispatch\n",
       "X"},
      {"check-in", outWithAnother, kCheckInOpen, kCheckInPress,
       "UPDATE tblservers SET TheOrder = TheOrder || '0' WHERE EmpID = 62",
       "Error Number = 3197\rError Description = The driver's records were changed at another terminal while they "
       "were read: nothing was stored. Check in again as they now stand.\rError Source = Dispatch\n",
       "61"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server->execute("DELETE FROM tblservers WHERE EmpID IN (61, 62)");
    server->execute("DELETE FROM tblclock WHERE EmpID = 61");
    server->execute("DELETE FROM tblDriver WHERE EmpID = '61'");
    server->execute("DELETE FROM tblreceipt WHERE ID > 970 AND ID < 980");
    for (const std::string& statement : c.seed) server->execute(statement);
    testing::TempFolder folder;
    testing::WalkTerminal till(folder.path(), shop.address());
    till.runner().run(script::parseScript(c.open, "open"));
    auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
    const std::size_t before = dialogs.messages().size();
    testing::PressWhileChanged(shop.proxy(), till, c.press, kCheckedWriteTries, [&] { server->execute(c.change); });
    std::string boxes;
    for (std::size_t i = before; i < dialogs.messages().size(); ++i) boxes += dialogs.messages()[i].text + "\n";
    EXPECT_EQ(boxes, c.boxes);
    const Form& dispatch = *till.app().forms().find("fraDispatch");
    // The first driver in the queue at the place stored.
    EXPECT_EQ(dispatch.control<Grid>("flxgDriver").textMatrix(1, 5), "1000");
    EXPECT_EQ(server->scalar("SELECT max(TheOrder) FROM tblservers").toTextOrEmpty(), "1000");
    if (std::string(c.name) == "dispatch")
      EXPECT_EQ(dispatch.control<Grid>("flxg").textMatrix(1, 0), c.kept);
    else
      EXPECT_EQ(dispatch.control<TextBox>("txtIn").text(), c.kept);
  }
}

}  // namespace
}  // namespace kelvaro
