// The benchmarks' generated shop, small, as the program reads it: each menu
// has its tab row, and the order pad opened on it shows its items' buttons,
// so a bench pressing an item rings one up.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fixtures/busy_year.h"
#include "sales/fraQuick.h"
#include "sales/sale_in_progress.h"
#include "sales/sales_fixture.h"

namespace kelvaro {
namespace {

bench::BusyYearSize SmallShop() {
  bench::BusyYearSize s;
  s.tickets = 20;
  s.linesPerTicket = 2;
  s.refunds = 2;
  s.voids = 2;
  s.expenses = 10;
  s.menuItems = 400;
  s.inventoryItems = 20;
  s.recipeLines = 10;
  s.employees = 5;
  s.workingDays = 2;
  s.paychecksPerEmployee = 1;
  s.timeCardStaff = 2;
  s.timeCardDays = 20;
  s.recipes = 3;
  s.linesPerRecipe = 2;
  s.directionsPerRecipe = 1;
  s.purchases = 5;
  s.suppliers = 3;
  s.receivedInvoices = 2;
  s.linesPerReceivedInvoice = 2;
  return s;
}

TEST(BusyYearShop, EveryMenuHasTheTabRowItsItemsName) {
  testing::SalesShop shop;
  bench::FillBusyYear(shop.database(), SmallShop());
  // One row per menu, named as the menu; every item's tab one of its captions.
  EXPECT_EQ(shop.text("SELECT count(*) FROM tblQMenu q JOIN tblMenuTab t ON t.Category = q.MenuID "
                      "AND t.CategoryName = q.Menu"),
            "5");
  EXPECT_EQ(shop.text("SELECT count(*) FROM tblplates p WHERE NOT EXISTS (SELECT 1 FROM tblMenuTab t "
                      "WHERE t.Category = p.menuID AND t.CategoryName = p.Menu AND p.Quick IN (t.Menu1, t.Menu2, "
                      "t.Menu3, t.Menu4, t.Menu5, t.Menu6, t.Menu7, t.Menu8, t.Menu9, t.Menu10, t.Menu11, t.Menu12, "
                      "t.Menu13, t.Menu14, t.Menu15, t.Menu16))"),
            "0");
}

// Each menu's pad: twelve captioned tabs, each with its items' buttons
// labelled, the other four tabs empty.
TEST(BusyYearShop, OrderPadShowsEachMenusItemButtons) {
  for (std::int64_t menu = 1; menu <= 5; ++menu) {
    testing::SalesShop shop;
    bench::FillBusyYear(shop.database(), SmallShop());
    shop.sales();
    shop.app().state<SaleInProgress>().chosenMenu = menu;
    fraQuick& pad = shop.app().forms().get<fraQuick>();
    for (int tab = 1; tab <= 16; ++tab) {
      const bool named = tab <= 12;
      EXPECT_EQ(pad.cmdTab(tab).caption(), named ? "TAB " + std::to_string(tab) : "") << "menu " << menu;
      // Menu m holds items m, m + 5, ...; tab t those whose number less one leaves t over twelve.
      const int first = (tab - 1) * kSlotsPerTab + 1;
      for (int slot = first; slot < first + 6; ++slot)
        EXPECT_EQ(pad.cmdItem(slot).caption().empty(), !named) << "menu " << menu << " slot " << slot;
    }
    EXPECT_EQ(pad.cmdItem(1).caption().rfind("PLATE ", 0), 0u) << pad.cmdItem(1).caption();
  }
}

}  // namespace
}  // namespace kelvaro
