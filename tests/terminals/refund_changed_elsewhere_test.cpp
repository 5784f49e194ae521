// A partial return's refund on a server, its returned line changed at
// another terminal between the press's read and its commit (the commit's
// request held on the terminal's link meanwhile): the lines it pays for are
// checked with the commit as it read them, every column, so a change that
// keeps their amount is found too; nothing of that try is stored and the
// refund is made again on what now stands, and changed again before every
// try's commit, the user is told and nothing is stored.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/server_database.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

// Ticket 8 paid in cash with two lines, a Burger 13.75 and a Soda 2.20.
constexpr const char* kTicket =
    "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Customer, PayMethod, Subtotal, Discount, Tax, Shipping, "
    "Total, EmpID, Employee, Status, cash, Balance, SaleType, Ticket, Reprint, collected) VALUES (8, '12/17/2026', "
    "'12', '2026', '5:00:00 PM', 'Quick Sale', 'Cash', 14.5, 0, 1.45, 0, 15.95, 1111, 'Manager', 'Paid', 15.95, 0, "
    "'Dine In', '4', 'Yes', 'Yes')";
constexpr const char* kLines =
    "INSERT INTO tblsales (ID, Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Parent, Date, Cost) VALUES "
    "(1, 8, 'Burger', 12.5, 1, 13.75, 1.25, '1', 0, '12/17/2026', '1'), (2, 8, 'Soda', 2, 1, 2.2, .2, '2', 0, "
    "'12/17/2026', '1')";
// The Burger picked for a partial return, its refund in check-out.
constexpr const char* kOpen =
    "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nset fraSales2.txtSInvoice \"8\"\nset fraSales2.cmdSearch True\n"
    "grid fraSales2.flxg 2 0\nclick fraSales2.cmdRefund\nclick fraReturns.cmdPartialReturn\ngrid fraSales2.flxg 1 1\n"
    "click fraSales2.cmdSelectReturn\nclick fraSales2.cmdRefund\nexpect visible fraReceipt\nexpect nomsg\n";
constexpr const char* kPress = "click fraReceipt.Command1\n";
// The refunds and their total, then each line's return mark.
constexpr const char* kStored =
    "SELECT (SELECT count(*) || ':' || coalesce(max(cents(Total)), 0) FROM tblrefund WHERE Invoice = 8) || ' ' || "
    "(SELECT string_agg(ID || ':' || coalesce(\"Return\", ''), ',' ORDER BY ID) FROM tblsales WHERE Invoice = 8)";

TEST(RefundChangedElsewhere, APartialReturnStoresOnlyOverItsLinesAsRead) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  struct Case {
    const char* name;
    const char* change;  // the other terminal's, before each held commit
    int times;           // how many of the refund's tries it meets
    bool told;           // the press says the ticket changed, nothing stored
    const char* stored;  // kStored
  } cases[] = {
      // The Burger's amount stays 13.75: only the line as read tells.
      {"its letter case, every try", "UPDATE tblsales SET Item = CASE WHEN Item = 'Burger' COLLATE BINARY THEN 'burger' ELSE "
                                     "'Burger' END WHERE ID = 1",
       kCheckedWriteTries, true, "0:0 1:,2:"},
      {"its quantity and price keeping its amount, every try",
       "UPDATE tblsales SET Quantity = 3 - Quantity, UnitPrice = CASE WHEN Quantity = 1 THEN 6.25 ELSE 12.5 END "
       "WHERE ID = 1",
       kCheckedWriteTries, true, "0:0 1:,2:"},
      {"its amount, every try", "UPDATE tblsales SET Total = 41.25 - Total WHERE ID = 1", kCheckedWriteTries, true,
       "0:0 1:,2:"},
      // Read again, the line stands as picked: the refund stores over it.
      {"its letter case, once", "UPDATE tblsales SET Item = 'burger' WHERE ID = 1", 1, false, "1:1375 1:X,2:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* clear : {"DELETE FROM tblrefund WHERE Invoice = 8", "DELETE FROM tblsales WHERE Invoice = 8",
                              "DELETE FROM tblreceipt WHERE ID = 8"})
      server->execute(clear);
    server->execute(kTicket);
    server->execute(kLines);
    // A try after the first reads the lines, then the ticket's standing.
    const std::string boxes = testing::BoxesOfPressWhileChanged(
        shop.proxy(), shop.address(), kOpen, kPress, c.times, [&] { server->execute(c.change); }, 0, 2);
    EXPECT_EQ(boxes.find("changed at another terminal") != std::string::npos, c.told) << boxes;
    EXPECT_EQ(server->scalar(kStored).toTextOrEmpty(), c.stored);
  }
}

}  // namespace
}  // namespace kelvaro
