// A receiving whose terminal is killed inside FINISH, on a server: its first
// exchange held by the test's proxy, the process killed. Nothing of the
// finish is stored and the invoice's line stays kept under its number; at
// another terminal that number entered on a new invoice lists the line at
// once, and FINISH books it once.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "app/script/script_parser.h"
#include "fixtures/child_process.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "platform/data/database.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;
using testing::TempFolder;
using testing::WalkTerminal;

// Each wait is bounded only so that a fault ends the test; nothing is timed.
constexpr int kBoundSeconds = 120;

constexpr const char* kReceiveLine = R"scn(click fraMenu.cmdInventory
set fraMainInv2.SSTab1.Tab 2
click fraMainInv2.cmdPInvoice
set fraMainInv2.txtPInvoice "500"
set fraMainInv2.txtItemIDR "SU1"
click fraMainInv2.cmdItemIDR
set fraMainInv2.txtPQuantity "10"
set fraMainInv2.txtPTotal "20"
click fraMainInv2.cmdPAdd
)scn";

std::string Stored(const std::string& address, const std::string& sql) {
  return Database::open(address)->scalar(sql).toTextOrEmpty();
}

TEST(KilledReceiving, TheInvoiceEnteredAgainListsItsKeptLineAndBooksItOnce) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const std::string server = shop.db().tcpAddress();
  Database::open(server)->execute(
      "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, UnitPrice, Cost) "
      "VALUES ('60', 'SU1', 'Sugar', 'lb', 'lb', '1', 60, 2, 2)");
  // The till adds its line, says so, and presses FINISH once told to.
  int up[2], down[2];
  ASSERT_EQ(::pipe(up), 0);
  ASSERT_EQ(::pipe(down), 0);
  TempFolder tillA, tillB;
  const pid_t till = testing::Child([&] {
    WalkTerminal a(tillA.path(), shop.address());
    a.runner().run(script::parseScript(kReceiveLine, "till A"));
    char go = 0;
    if (::write(up[1], "r", 1) != 1 || ::read(down[0], &go, 1) != 1) std::_Exit(1);
    a.runner().run(script::parseScript("answer Yes\nclick fraMainInv2.cmdPNew\n", "till A finish"));
    std::_Exit(0);
  });
  pollfd ready{up[0], POLLIN, 0};
  char word = 0;
  ASSERT_TRUE(::poll(&ready, 1, kBoundSeconds * 1000) == 1 && ::read(up[0], &word, 1) == 1);
  // Its press's first exchange held, it is killed inside the finish.
  ASSERT_FALSE(shop.proxy().command("stall-one-after 0").empty());
  ASSERT_EQ(::write(down[1], "g", 1), 1);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kBoundSeconds);
  while (shop.proxy().held() < 1 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const bool held = shop.proxy().held() >= 1;
  ::kill(till, SIGKILL);
  EXPECT_EQ(testing::ExitCode(till), -1);
  shop.proxy().command("thaw");
  ASSERT_TRUE(held) << "the finish never reached the server";
  EXPECT_EQ(Stored(server, "SELECT count(*) FROM tblpurchase"), "0");
  EXPECT_EQ(Stored(server, "SELECT CAST(Onhand AS INTEGER) FROM tblingredlist WHERE ItemID = 'SU1'"), "60");
  EXPECT_EQ(Stored(server, "SELECT count(*) FROM tblpurchaseitems WHERE Invoice = '500'"), "1");

  WalkTerminal b(tillB.path(), shop.address());
  b.runner().run(script::parseScript(R"scn(click fraMenu.cmdInventory
set fraMainInv2.SSTab1.Tab 2
click fraMainInv2.cmdPInvoice
type fraMainInv2.txtPInvoice "500"
click fraMainInv2.txtItemIDR
expect fraMainInv2.flxg4.Rows == "2"
expect fraMainInv2.flxg4.TextMatrix(1,1) == "Sugar"
answer Yes
click fraMainInv2.cmdPNew
expect msg "Inventory will now be updated" title "Receiving Invoice"
expect nomsg
)scn",
                                     "till B"));
  EXPECT_EQ(Stored(server, "SELECT CAST(Onhand AS INTEGER) FROM tblingredlist WHERE ItemID = 'SU1'"), "70");
  EXPECT_EQ(Stored(server, "SELECT count(*) FROM tblpurchase WHERE Invoice = '500'"), "1");
  EXPECT_EQ(Stored(server, "SELECT count(*) FROM tblpurchaseitems WHERE Invoice = '500'"), "1");
}

}  // namespace
}  // namespace kelvaro
