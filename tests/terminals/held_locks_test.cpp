// A locking write on a server holds none of the shop's locks (the write
// lock, the numbering turn, a ticket's turn) while its terminal's link is
// held at any of its exchanges: its request stalled on the way, or its
// answer held after the server ran it. What it must read is read before,
// outside the lock, and checked under it in the exchange of its COMMIT, so
// that no terminal's network holds a lock another till waits for.
#include <gtest/gtest.h>

#include <deque>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fixtures/lock_probe.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"
#include "terminals/shop_saves.h"

namespace kelvaro {
namespace {

using testing::LostSave;
using testing::ServerDatabase;
using testing::TempFolder;

// The ticket writes besides those of the lost-save table (its void and its
// close-out), as a cashier or a manager makes them. The cashier of the walks
// (7001) is on sales duty.
const LostSave kTicketWrites[] = {
    {"Refund",
     "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, SaleType, Customer, PayMethod, Status, Subtotal, "
     "Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) VALUES (9{n}, '12/17/2026', '12', '2026', "
     "'5:00:00 PM', '90', 'Dine In', 'Bo', 'Cash', 'Paid', 12.5, 1.25, 13.75, 0, 0, 7001, 'Walk Cashier', 'No', 'Yes');"
     "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date, Cost) VALUES "
     "(9{n}, 'Burger', 12.5, 1, 13.75, 1.25, '1', '12/17/2026', '1')",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\n"
     "set fraSales2.txtSInvoice \"9{n}\"\nset fraSales2.cmdSearch True\nclick fraSales2.cmdRefund",
     "fraReceipt", "Command1", "Invoice Refund Complete.", "SELECT count(*) FROM tblrefund WHERE Invoice = 9{n}"},
    {"DeleteRefund",
     "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, SaleType, Customer, PayMethod, Status, Subtotal, "
     "Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) VALUES (9{n}, '12/17/2026', '12', '2026', "
     "'5:00:00 PM', '90', 'Dine In', 'Bo', 'Cash', 'Paid', 12.5, 1.25, 13.75, 0, 0, 7001, 'Walk Cashier', 'No', 'Yes');"
     "INSERT INTO tblsales (Invoice, Item, UnitPrice, Quantity, Total, Salestax, ID2, Date, Cost) VALUES "
     "(9{n}, 'Burger', 12.5, 1, 13.75, 1.25, '1', '12/17/2026', '1');"
     "INSERT INTO tblrefund (Invoice, Date, Total, PayMethod, SaleType) VALUES (9{n}, '12/17/2026', 13.75, 'Cash', "
     "'Dine In')",
     "click fraMenu.cmdSales\nclick fraSales2.cmdMgr\nshow fraDisplay\nset fraDisplay.Caption \"View : All Refunds\"\n"
     "set fraDisplay.Command1 True\ngrid fraDisplay.flxg 1 0\nclick fraDisplay.Command2\nclick fraSales2.cmdRefund",
     "fraReceipt", "cmdDeleteRefund", "Refund Has Been Deleted.",
     "SELECT 1 - count(*) FROM tblrefund WHERE Invoice = 9{n}", "delete this Refund"},
    // Each try's sale the one more paid ticket.
    {"Payment", "",
     "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\n"
     "click fraSales2.cmdNewSale\nclick fraSaleType.cmdDine\nclick fraSaleType.Command1\n"
     "click fraMenuSelect.cmdMenu1\nclick fraMenuSelect.Command1\nclick fraQuick.cmdItem(1)\n"
     "click fraQuick.Command2\nclick fraSales2.cmdReceipt\nclick fraReceipt.cmdCash\n"
     "type fraReceipt.txtReceived \"100\"",
     "fraReceipt", "Command2", "CHECK-OUT COMPLETED, THANK YOU",
     "SELECT count(*) - {n} + 1 FROM tblreceipt WHERE Status = 'Paid'"},
    {"Transfer",
     "INSERT INTO tblemployee (EmpID, Name, ssn) VALUES (6{n}, 'Shift {n}', '6{n}');"
     "INSERT INTO tblservers (EmpID, Employee, TimeOUT) VALUES (6{n}, 'Shift {n}', '------------');"
     "INSERT INTO tblreceipt (ID, Date, Month, Year, Time, Ticket, SaleType, Delivered, PayMethod, Status, Subtotal, "
     "Tax, Total, cash, Balance, EmpID, Employee, collected, Reprint) VALUES (96{n}, '12/17/2026', '12', '2026', "
     "'5:00:00 PM', '1', 'Pick-Up', 'No', 'Bill Later', 'Pending', 10, 0, 10, 0, 10, 6{n}, 'Shift {n}', 'No', 'Yes')",
     "show fraCollect\nselect fraCollect.cboEmployee \"Shift {n}\"\ngrid fraCollect.flxg 1 0", "fraCollect",
     "cmdTransfer", "Pending Sale Transfer Complete.",
     "SELECT count(*) FROM tblreceipt WHERE ID = 96{n} AND EmpID = 1111", "Transfered To Manager"},
};

// Writes whose ticket another terminal changed once the window was filled
// in: the first check finds it changed, and nothing is stored (`stored`
// gives 1 while it is not).
struct Changed {
  const char* name;
  const char* change;
  const char* stored;
};
const Changed kChangedTickets[] = {
    {"Refund", "UPDATE tblreceipt SET Total = 20 WHERE ID = 9{n}",
     "SELECT 1 - count(*) FROM tblrefund WHERE Invoice = 9{n}"},
    {"DeleteRefund", "UPDATE tblreceipt SET Total = 20 WHERE ID = 9{n}",
     "SELECT count(*) FROM tblrefund WHERE Invoice = 9{n}"},
    {"Void", "UPDATE tblreceipt SET Total = 20 WHERE ID = 9{n}", "SELECT 1 - count(*) FROM tblVoid WHERE Invoice = 9{n}"},
    {"Payment", "UPDATE tblsales SET Total = Total + 1 WHERE Invoice = (SELECT max(ID) FROM tblreceipt)",
     "SELECT 1 - count(*) FROM tblreceipt WHERE Status = 'Paid'"},
};

// Those and the saves of the lost-save table, but those that still take the
// write lock in an early exchange.
std::vector<LostSave> LockingWrites() {
  const std::set<std::string> notYet = {};
  std::vector<LostSave> writes(std::begin(kTicketWrites), std::end(kTicketWrites));
  for (const LostSave& save : testing::kSaves)
    if (!notYet.contains(save.name)) writes.push_back(save);
  static std::deque<std::string> names;
  for (const Changed& changed : kChangedTickets)
    for (const LostSave& write : std::vector<LostSave>(writes))
      if (std::string(write.name) == changed.name) {
        LostSave refused = write;
        refused.name = names.emplace_back(std::string(write.name) + "OfAChangedTicket").c_str();
        refused.done = "";
        refused.stored = changed.stored;
        refused.change = changed.change;
        writes.push_back(refused);
      }
  return writes;
}

class HeldLocks : public ::testing::TestWithParam<LostSave> {};

TEST_P(HeldLocks, HeldAtEachExchangeItHoldsNoLock) {
  const LostSave& save = GetParam();
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  testing::PgProxy& proxy = shop.proxy();
  const auto server = Database::open(shop.db().tcpAddress());
  // A terminal that waits long for a silent answer, so that it never gives
  // its session up before the probe has looked at it.
  const std::string address = shop.address() + "&connect_timeout=60";
  const script::Script press = testing::PressOf(save);
  int n = 0;
  const long long exchanges = testing::CountPressExchanges(proxy, address, *server, save, n);
  ASSERT_GT(exchanges, 0);
  testing::LockProbe probe(proxy, shop.db().tcpAddress());
  for (long long after = 0; after < exchanges; ++after)
    for (const char* hold : {"stall-one-after ", "hold-answer-after "}) {
      const std::string where = save.name + std::string(", ") + hold + std::to_string(after);
      TempFolder till;
      testing::WalkTerminal user(till.path(), address);
      testing::ReadyToPress(user, *server, save, ++n);
      ASSERT_EQ(proxy.command(hold + std::to_string(after)), "ok");
      probe.start();
      user.runner().run(press);
      const testing::LockProbe::Seen seen = probe.finish();
      ASSERT_EQ(proxy.command("thaw"), "ok");
      // A later try's press may take fewer exchanges than the one counted;
      // the first is always held.
      EXPECT_TRUE(seen.held || after > 0) << where << ": the link was not held";
      EXPECT_TRUE(seen.sessionFound || !seen.held) << where << ": its session was gone";
      EXPECT_EQ(seen.locks, "") << where;
      // Let go, the press went on as any other.
      EXPECT_EQ(testing::StoredTimes(*server, save, n), 1) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, HeldLocks, ::testing::ValuesIn(LockingWrites()),
                         [](const ::testing::TestParamInfo<LostSave>& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace kelvaro
