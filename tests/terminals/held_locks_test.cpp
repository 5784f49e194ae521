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
#include <span>
#include <string>
#include <vector>

#include "fixtures/lock_probe.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "menu/plate_exchange_data.h"
#include "platform/data/database.h"
#include "terminals/button_writes.h"
#include "terminals/retail_saves.h"
#include "terminals/shop_saves.h"

namespace kelvaro {
namespace {

using testing::LostSave;
using testing::ServerDatabase;
using testing::TempFolder;

// Writes whose ticket (or row) another terminal changed once the window was
// filled in: the first check finds it changed, and nothing is stored
// (`stored` gives 1 while it is not).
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
    // The retail line writes: neither the line nor its stock is written.
    {"RetailLineAdd", "UPDATE tblreceipt SET Total = 20 WHERE ID = (SELECT max(ID) FROM tblreceipt)",
     "SELECT CASE WHEN (SELECT Onhand FROM tblingredlist WHERE ItemID = 'R{n}') = 10 THEN 1 - count(*) ELSE -1 END "
     "FROM tblsales WHERE Item = 'Hammer {n}'"},
    {"RetailLineUpdate", "UPDATE tblreceipt SET Total = 20 WHERE ID = (SELECT max(ID) FROM tblreceipt)",
     "SELECT CASE WHEN (SELECT Onhand FROM tblingredlist WHERE ItemID = 'R{n}') = 8 THEN count(*) ELSE -1 END "
     "FROM tblsales WHERE Item = 'Hammer {n}' AND Quantity = 2"},
    {"RetailLineDelete", "UPDATE tblreceipt SET Total = 20 WHERE ID = (SELECT max(ID) FROM tblreceipt)",
     "SELECT CASE WHEN (SELECT Onhand FROM tblingredlist WHERE ItemID = 'R{n}') = 8 THEN count(*) ELSE -1 END "
     "FROM tblsales WHERE Item = 'Hammer {n}'"},
    // ---- the restaurant's line rewrite: the line keeps its quantity ----
    {"LineUpdate", "UPDATE tblreceipt SET Total = 20 WHERE ID = (SELECT max(ID) FROM tblreceipt)",
     "SELECT count(*) FROM tblsales WHERE Invoice = (SELECT max(ID) FROM tblreceipt) AND Quantity = 1"},
    // ---- end of the restaurant's line rewrite ----
    // The back office's rows a window loaded: changed elsewhere after it read them.
    {"EmployeeUpdate", "UPDATE tblemployee SET Pay = 11 WHERE EmpID = 82{n}",
     "SELECT 1 - count(*) FROM tblschedule WHERE EmpID = 82{n} AND Name = 'Ross {n}'"},
    {"ReceivingUpdate", "UPDATE tblpurchase SET payamount = 25 WHERE ID = 79{n}",
     "SELECT 1 - count(*) FROM tblpurchase WHERE ID = 79{n} AND Discount = 12.5"},
    {"ExpenseUpdate", "UPDATE tblshop SET Cost = '40.00' WHERE Item = 'Rent {n}'",
     "SELECT 1 - count(*) FROM tblshop WHERE Item = 'Soap {n}'"},
};

// The lines of a plate file of a batch of plates and one more, as the
// scenario runner's `file` command takes them, each plate named
// "Big {n} k" and made by "Big {n}".
std::string LongPlateFile() {
  std::string file = "file \"in.plt\"";
  for (std::size_t k = 1; k <= plates::kPlateBatch + 1; ++k)
    file += " \"\" \"* Plates exported from Kelvaro *\" \"\" \"Big {n} " + std::to_string(k) +
            "\" \"\" \"   Created By  : Big {n}\" \"   Total Cost  : $ 2.35\" \"Waste Percent  : 5\""
            " \"Selling Price  : $ 6.95\" \"\" \"  Amount  Measure       Plate Items \""
            " \"--------  ------------  -----------------------------------------\" \"  1  1/2            lb  Mixed greens                        $ 1.80\""
            " \"\" \"Description\" \"-----------\" \"\" \"Serve cold.\" \"\""
            " \"                   - - - - - - - - - - - - - - - - - -\"";
  return file + "\nshow fraPlate";
}

// Writes of more than one commit, held at each exchange of each: a plate
// file longer than a batch stores each batch in its own commit.
const std::vector<LostSave>& LongWrites() {
  static const std::string open = LongPlateFile();
  static const std::string stored = "SELECT CASE count(*) WHEN 0 THEN 0 WHEN " +
                                    std::to_string(plates::kPlateBatch + 1) +
                                    " THEN 1 ELSE -1 END FROM tblplates p WHERE Creator = 'Big {n}' AND EXISTS "
                                    "(SELECT 1 FROM tblplateitems i WHERE i.PlateID = p.id)";
  static const std::vector<LostSave> writes = {
      {"LongPlateImport",
       "DELETE FROM tblplates WHERE Plate LIKE '*- New';UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', "
       "Menu1 = 'Entrees';INSERT INTO tblplates (Plate, Menu, menuID, quick, Waste) VALUES ('Soup {n}', 'Main', '1', "
       "'Entrees', 0)",
       open.c_str(), "fraPlate", "mnuImport", "",
       stored.c_str(), "", "", "choose \"in.plt\""},
  };
  return writes;
}

// Those, the other writes and the saves of the lost-save table, but those
// that still take the write lock in an early exchange (a name goes from
// `notYet` as its write goes with its commit).
std::vector<LostSave> LockingWrites() {
  const std::set<std::string> notYet = {};
  std::vector<LostSave> writes;
  for (const std::span<const LostSave> table :
       {std::span<const LostSave>(testing::kTicketWrites), std::span<const LostSave>(testing::kMoreWrites),
        std::span<const LostSave>(testing::kSaves), std::span<const LostSave>(testing::kRetailSaves),
        std::span<const LostSave>(testing::kLineRewrites), std::span<const LostSave>(LongWrites())})
    for (const LostSave& save : table)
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
      EXPECT_EQ(seen.locks, "") << where << " (" << seen.session << ")";
      // Let go, the press went on as any other.
      EXPECT_EQ(testing::StoredTimes(*server, save, n), 1) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Writes, HeldLocks, ::testing::ValuesIn(LockingWrites()),
                         [](const ::testing::TestParamInfo<LostSave>& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace kelvaro
