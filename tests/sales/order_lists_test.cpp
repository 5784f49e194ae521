// The open-orders lists: the row, the dine-in shortening, who sees which
// tickets, the delayed rule on a real table and the order by invoice.
#include "sales/pending_list.h"

#include "sales_fixture.h"
#include "tickets/delayed/fraDisplay3.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

TEST(OrderListRow, CellsOfATicket) {
  struct Case {
    const char* saleType;
    Variant total;
    const char *shownType, *shownTotal;
  };
  const Case cases[] = {
      {"Dine-IN : Gst # 4, Tbl # 12", 0, "Gst # 4, Tbl # 12", ".00"},
      {"Dine-In : Gst # 4, Tbl # 12", 12.5, "Dine-In : Gst # 4, Tbl # 12", "12.50"},
      {"Dine-IN", 1234.567, "Dine-IN", "1234.57"},
      {"Pick Up", Variant::null(), "Pick Up", ""},
  };
  for (const Case& c : cases) {
    const OrderListTicket ticket{"12/18/2026", "7:00:00 PM", "9", c.saleType, "Sam", "Ann", c.total, "Paid"};
    EXPECT_EQ(OrderListRow(ticket), (std::vector<std::string>{"12/18/2026", "7:00:00 PM", "9", c.shownType, "Sam",
                                                              "Ann", c.shownTotal, "Paid"}))
        << c.saleType;
  }
}

class OrderLists : public ::testing::Test {
 protected:
  SalesShop shop;  // 12/17/2026 6:30:00 PM
  Form& window = *shop.app().forms().get("fraDisplay3");
  Grid& grid = window.control<Grid>("flxg");
  void ticket(int id, const char* date, const char* time, const char* employee, const char* status,
              const char* pickup = nullptr) {
    shop.db().execute(
        "INSERT INTO tblreceipt (ID, Date, OrderTime, Employee, Status, Pickup, Total) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 1)",
        {Variant(id), Variant(date), Variant(time), employee ? Variant(employee) : Variant::null(),
         status ? Variant(status) : Variant::null(), pickup ? Variant(pickup) : Variant::null()});
  }
  std::vector<std::string> receipts(void (*list)(App&), const char* user, bool manager = false) {
    dynamic_cast<fraDisplay3&>(window).showUser(user, manager);
    list(shop.app());
    std::vector<std::string> v;
    for (int r = 1; r < grid.rows(); ++r) v.push_back(grid.textMatrix(r, 2));
    return v;
  }
};

// Delayed: a minute ahead and later days (paid too) for the user, by invoice.
TEST_F(OrderLists, DelayedOrdersOfTheUser) {
  ticket(10, "12/17/2026", "6:31:00 PM", "Ann", "Pending");
  ticket(9, "12/18/2026", "1:00:00 AM", "Ann", "Paid");
  ticket(11, "12/17/2026", "6:30:00 PM", "Ann", "Pending");
  ticket(12, "12/16/2026", "11:00:00 PM", "Ann", "Pending");
  ticket(13, "12/19/2026", "", "Bo", "Pending");
  ticket(14, "12/17/2026", "", "Ann", "Pending");
  EXPECT_EQ(receipts(ShowOrderList, "Ann"), (std::vector<std::string>{"9", "10"}));
  EXPECT_EQ(receipts(ShowOrderList, "Manager", true), (std::vector<std::string>{"9", "10", "13"}));
  EXPECT_EQ(receipts(ShowOrderList, "Cy"), std::vector<std::string>{});
  EXPECT_EQ(grid.rows(), 1);
  EXPECT_EQ(grid.cols(), 9);
  EXPECT_EQ(grid.textMatrix(0, 7), "Status");
  EXPECT_EQ(grid.colWidth(4), 2600);
}

// Pick-ups: due and pending or not handed over; a time that cannot be read is 00:00.
TEST_F(OrderLists, PickupsOfTheUser) {
  ticket(10, "12/17/2026", "6:31:00 PM", "Ann", "Pending");
  ticket(100, "12/16/2026", "", "Ann", "Paid", "No");
  ticket(9, "12/17/2026", "soon", "Ann", "Pending");
  ticket(11, "12/16/2026", "", "Ann", "Paid", "Yes");
  ticket(12, "12/16/2026", "", "Bo", "Pending");
  EXPECT_EQ(receipts(ShowPendingOrderList, "Ann"), (std::vector<std::string>{"9", "100"}));
  EXPECT_EQ(receipts(ShowPendingOrderList, "Manager", true), (std::vector<std::string>{"9", "12", "100"}));
}

// Everybody's tickets follow the manager's log-in, never the name: an
// employee named "Manager" sees her own.
TEST_F(OrderLists, AnEmployeeNamedManagerSeesHerOwn) {
  ticket(12, "12/16/2026", "", "Bo", "Pending");
  ticket(13, "12/16/2026", "", "Manager", "Pending");
  EXPECT_EQ(receipts(ShowPendingOrderList, "Manager"), std::vector<std::string>{"13"});
  EXPECT_EQ(receipts(ShowPendingOrderList, " Manager "), std::vector<std::string>{"13"});
}

// Pick-ups also list the tickets never finished once due (no status, no pay
// method), a pick-up among them once; a blank status counts as none; not a
// delivery paid in-house, which keeps no status either, nor one due later.
TEST_F(OrderLists, PickupsHoldTheTicketsNeverFinished) {
  ticket(20, "12/17/2026", "6:00:00 PM", nullptr, nullptr);
  ticket(21, "12/16/2026", "", "Ann", " ", "No");
  ticket(22, "12/17/2026", "6:00:00 PM", "Ann", nullptr);
  shop.db().execute("UPDATE tblreceipt SET PayMethod = 'In-House' WHERE ID = 22");
  ticket(23, "12/17/2026", "7:00:00 PM", nullptr, nullptr);
  ticket(24, "12/17/2026", "", "Ann", "Pending");
  EXPECT_EQ(receipts(ShowPendingOrderList, "Manager", true), (std::vector<std::string>{"20", "21", "24"}));
  EXPECT_EQ(receipts(ShowPendingOrderList, "Ann"), (std::vector<std::string>{"21", "24"}));
  EXPECT_EQ(receipts(ShowOrderList, "Manager", true), std::vector<std::string>{"23"});
}

}  // namespace
}  // namespace kelvaro
