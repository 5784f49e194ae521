// A ticket never finished (no status and no pay method: its till ended
// before check-out): how it is told from the tickets that keep no status
// either, which tickets a close-out names as still open, and the pending
// list's read of them through their index, on both engines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fixtures/query_plan.h"
#include "fixtures/server_shop.h"
#include "fixtures/server_database.h"
#include "platform/value/dates.h"
#include "sales/ticket_records.h"

namespace kelvaro {
namespace {

// Opened to be finished, each ticket is marked by what was read with it.
TEST(NeverFinished, IsToldByStatusAndPayMethodTogether) {
  struct Case {
    const char* what;
    TicketState read;
    bool neverFinished, forCheckOut;
  };
  const Case cases[] = {
      {"as NEW SALE made it", {}, true, true},
      {"billed later", {.status = "Pending", .payMethod = "Bill Later"}, false, true},
      {"billed later, lower case", {.status = "pending", .payMethod = "Bill Later"}, false, true},
      {"a delivery billed later (no status)", {.payMethod = "Bill Later"}, false, true},
      {"a delivery paid in-house (no status)", {.payMethod = "In-House"}, false, false},
      {"paid", {.status = "Paid", .payMethod = "Cash"}, false, false},
      {"in-house", {.status = "In-House", .payMethod = "In-House"}, false, false},
      {"refunded", {.status = "Refunded", .payMethod = "Cash"}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NeverFinished(c.read), c.neverFinished) << c.what;
    EXPECT_EQ(OpensForCheckOut(c.read), c.forCheckOut) << c.what;
  }
}

class NeverFinishedTickets : public ::testing::TestWithParam<bool> {
 protected:
  testing::ShopOnEngine shop{GetParam()};
  void ticket(int id, const char* date, const char* status, const char* payMethod, Variant empId) {
    shop.db().execute("INSERT INTO tblreceipt (ID, \"Date\", OrderTime, Status, PayMethod, EmpID, SaleType) "
                      "VALUES (?1, ?2, '6:00:00 PM', ?3, ?4, ?5, 'Delivery')",
                      {Variant(id), Variant(date), status ? Variant(status) : Variant::null(),
                       payMethod ? Variant(payMethod) : Variant::null(), empId});
  }
};

// A close-out names the tickets never checked out of its day and the days
// before (after midnight, the evening's too) that are the employee's or
// nobody's, a blank status or pay method counting as none, each told
// whether it names nobody; not another employee's, not a later day's, not
// one paid in-house or billed later without a status.
TEST_P(NeverFinishedTickets, NamedForTheCloseOutOfTheDayAndBefore) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  ticket(1, "12/17/2026", nullptr, nullptr, Variant::null());
  ticket(2, "12/17/2026", " ", "", Variant(31));
  ticket(3, "12/17/2026", nullptr, nullptr, Variant(32));
  ticket(4, "12/16/2026", nullptr, nullptr, Variant::null());
  ticket(5, "12/17/2026", nullptr, "In-House", Variant(31));
  ticket(6, "12/17/2026", nullptr, "Bill Later", Variant(31));
  ticket(7, "12/17/2026", "Paid", "Cash", Variant(31));
  ticket(8, "12/17/2026", nullptr, nullptr, Variant(0));
  using T = NeverFinishedTicket;
  struct Case {
    const char* today;
    std::int64_t empId;
    std::vector<T> named;
  } cases[] = {
      {"12/17/2026", 31, {T{1, true}, T{2, false}, T{4, true}, T{8, true}}},
      {"12/17/2026", 32, {T{1, true}, T{3, false}, T{4, true}, T{8, true}}},
      {"12/18/2026", 31, {T{1, true}, T{2, false}, T{4, true}, T{8, true}}},
      {"12/16/2026", 31, {T{4, true}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NeverFinishedTicketsTo(shop.db(), c.today, c.empId), c.named) << c.today << " " << c.empId;
}

// The pending list reads the tickets never finished of today and before in
// its one statement, as one range of their own index, never every ticket;
// the close-out's read of a day and before is one range of it too.
TEST_P(NeverFinishedTickets, AreReadThroughTheirIndex) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const Variant today(static_cast<long long>(DayNumber(DateSerial(2026, 12, 17))));
  const std::string listed = testing::QueryPlan(shop.db(), OpenOrderStatement(OpenOrderPart::PickupOrPending, true),
                                                {today, Variant("Ann")});
  const std::string named =
      testing::QueryPlan(shop.db(), NeverFinishedTicketsStatement(), {Variant("12/17/2026"), Variant(31)});
  for (const std::string& p : {listed, named}) {
    EXPECT_NE(p.find("unfinished_day_time"), std::string::npos) << p;
    if (!GetParam()) {
      EXPECT_EQ(p.find("SCAN tblreceipt\n"), std::string::npos) << p;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, NeverFinishedTickets, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
