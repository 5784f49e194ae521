// A retail till's line rewrite and line delete on a server, the line they
// rest on changed at another till between the press's read and its commit
// (the commit's request held on the till's link meanwhile): the check with
// the commit finds it changed and nothing of that try is stored; a rewrite
// or a delete whose screen read another quantity stores nothing and tells;
// changed again before every try's commit, the user is told and neither the
// line nor the stock moves.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/proxied_shop.h"
#include "fixtures/server_database.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

// The walks' cashier's new retail ticket with two of the ten hammers in
// stock, the line taken up again.
constexpr const char* kLineTakenUp =
    "click fraMenu.cmdSales\ntype fraSales2.txtEmpID \"7001\"\nclick fraSales2.cmdLogin\nclick fraSales2.cmdNewSale\n"
    "select fraSales2.cboSItem \"Hammer\"\nset fraSales2.txtsQuantity \"2\"\nclick fraSales2.cmdSAdd\n"
    "grid fraSales2.flxg 1 0\n";
// Another till makes the line four, its stock moving with it.
constexpr const char* kMadeFour = "UPDATE tblsales SET Quantity = Quantity + 2";
constexpr const char* kStockOfFour = "UPDATE tblingredlist SET Onhand = Onhand - 2 WHERE ItemID = 'A100'";

TEST(RetailLineChangedElsewhere, WriteOverTheLineChangedMeanwhileStoresNothing) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  server->execute("UPDATE tblBusiness SET Business = 'Retail'");
  struct Case {
    const char* name;
    std::string open;
    const char* press;
    int ahead;   // the press's exchanges before the write's read
    int times;   // how many of the write's tries the change meets
    bool told;   // that the ticket's lines changed meanwhile
    const char* stored;  // the lines' quantities, then the stock
  } cases[] = {
      // The quantity the screen read (two) is no longer the line's: its three
      // is not put over the other till's four, and neither line nor stock moves.
      {"rewrite", std::string(kLineTakenUp) + "set fraSales2.txtsQuantity \"3\"\n", "click fraSales2.cmdSAdd\n", 1, 1,
       true, "4.0 / 6.0"},
      {"rewrite, changed every time", std::string(kLineTakenUp) + "set fraSales2.txtsQuantity \"3\"\n",
       "click fraSales2.cmdSAdd\n", 1, kCheckedWriteTries, true, "8.0 / 2.0"},
      // The same for the delete: the other till's four are not deleted unseen.
      {"delete", kLineTakenUp, "answer Yes\nclick fraSales2.cmdSDelete\n", 0, 1, true, "4.0 / 6.0"},
      {"delete, changed every time", kLineTakenUp, "answer Yes\nclick fraSales2.cmdSDelete\n", 0, kCheckedWriteTries,
       true, "8.0 / 2.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->execute("DELETE FROM tblsales");
    server->execute("DELETE FROM tblreceipt");
    server->execute("DELETE FROM tblingredlist WHERE ItemID = 'A100'");
    server->execute("INSERT INTO tblingredlist (ItemID, ingredientlist, Unit, ParUnit, Saleprice, Taxable, Onhand) "
                    "VALUES ('A100', 'Hammer', 'Each', 'Each', '10', 'F', 10)");
    const std::string boxes = testing::BoxesOfPressWhileChanged(
        shop.proxy(), shop.address(), c.open, c.press, c.times,
        [&] {
          server->execute(kMadeFour);
          server->execute(kStockOfFour);
        },
        c.ahead);
    // The delete's question aside, a box only of the last try.
    EXPECT_EQ(boxes.find("changed at another terminal") != std::string::npos, c.told) << boxes;
    EXPECT_EQ(server->scalar("SELECT coalesce(string_agg(Quantity || '', ' ' ORDER BY ID), '') || ' / ' || "
                             "(SELECT Onhand FROM tblingredlist WHERE ItemID = 'A100') FROM tblsales")
                  .toTextOrEmpty(),
              c.stored);
  }
}

}  // namespace
}  // namespace kelvaro
