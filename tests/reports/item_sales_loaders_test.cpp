// The item sales loaders: the period a caption names, a failing read
// reported in the "Error Reporting" box with the window's report kept, and a
// period caption that is no date counting nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "reports/analysis/fraDisplay2.h"
#include "reports/analysis/item_sales_loaders.h"
#include "reports/analysis/item_sales_view.h"

namespace kelvaro::testing {
namespace {

TEST(ItemSalesLoaders, PeriodOfCaption) {
  const struct {
    const char* caption;
    ItemSalesPeriod period;
  } cases[] = {
      {"ALL", ItemSalesPeriod::All},          {"3/7/2026 ALL", ItemSalesPeriod::All},
      {"all 3/7/2026", ItemSalesPeriod::Date}, {"March, 2026", ItemSalesPeriod::Month},
      {"2026", ItemSalesPeriod::Year},         {"", ItemSalesPeriod::Year},
      {"March, 3/7", ItemSalesPeriod::Date},
  };
  for (const auto& c : cases) EXPECT_EQ(PeriodOfCaption(c.caption), c.period) << c.caption;
}

class ItemSalesLoaderRuns : public ::testing::Test {
 protected:
  ItemSalesLoaderRuns() {
    PrepareSystem(shop.app());
    shop.app().state<ItemSalesState>().view = ItemSalesView::Summary;
    shop.db().execute("INSERT INTO tblplates (id, plate) VALUES (1, 'Burger')");
    shop.db().execute(
        "INSERT INTO tblsales (Invoice, Date, Item, Quantity, Cost, Total, Salestax, ParentID) VALUES (1, "
        "'3/7/2026', 'Burger', 2, '3', 10, 0, 1)");
  }
  fraDisplay2& window() { return shop.app().forms().get<fraDisplay2>(); }
  ShopApp shop;
};

TEST_F(ItemSalesLoaderRuns, AFailingReadIsReportedAndKeepsTheReport) {
  ShowItemSalesSummaryAll(shop.app());
  ASSERT_EQ(window().flxg.textMatrix(1, 1), "2");
  EXPECT_TRUE(shop.dialogs().messages().empty());
  shop.db().execute("ALTER TABLE tblsales RENAME TO tblsales_gone");
  ShowItemSalesSummaryAll(shop.app());
  ASSERT_EQ(shop.dialogs().messages().size(), 1u);
  EXPECT_EQ(shop.dialogs().messages()[0].title, "Error Reporting");
  EXPECT_EQ(window().flxg.textMatrix(1, 1), "2");
  EXPECT_EQ(window().lblTotal.caption(), "2");
}

TEST_F(ItemSalesLoaderRuns, APeriodThatIsNoDateCountsNothing) {
  window().lblPeriod.setCaption("32/13/2026");
  ShowItemSalesSummaryDate(shop.app());
  EXPECT_TRUE(shop.dialogs().messages().empty());
  EXPECT_EQ(window().flxg.rows(), 2);
  EXPECT_EQ(window().flxg.textMatrix(1, 1), "0");
  EXPECT_EQ(window().lblPopular.caption(), "80.00 %");
}

// What was paid back is no sale: a ticket voided or refunded whole counts nothing, and of a
// partial return only the lines not returned count (the day's 2 + 1 burgers and 2 fries sold,
// of 2 + 1 + 3 + 2 burgers and 2 fries rung up).
TEST_F(ItemSalesLoaderRuns, RefundedTicketsAndReturnedLinesAreLeftOut) {
  auto& db = shop.db();
  db.execute("INSERT INTO tblplates (id, plate) VALUES (2, 'Fries')");
  const char* line =
      "INSERT INTO tblsales (Invoice, Date, Item, Quantity, Cost, Total, Salestax, ParentID, \"Return\") VALUES "
      "(?, '3/7/2026', ?, ?, '1', ?, 0, ?, ?)";
  db.execute(line, {2, "Burger", 1, 5, 1, ""});   // voided
  db.execute(line, {3, "Burger", 3, 15, 1, ""});  // refunded whole
  db.execute(line, {4, "Burger", 2, 10, 1, "X"}); // returned from a partial return
  db.execute(line, {4, "Burger", 1, 5, 1, ""});   // kept on that ticket
  db.execute(line, {4, "Fries", 2, 6, 2, ""});
  db.execute(line, {5, "Fries", 4, 12, 2, "X"});  // marked, but its return was never made
  db.execute("INSERT INTO tblVoid (Invoice, Total) VALUES (2, 5)");
  db.execute("INSERT INTO tblrefund (Invoice, Total, RFType) VALUES (3, 15, ' ')");
  db.execute("INSERT INTO tblrefund (Invoice, Total, RFType) VALUES (4, 10, 'P')");
  ShowItemSalesSummaryAll(shop.app());
  EXPECT_TRUE(shop.dialogs().messages().empty());
  std::map<std::string, std::string> units;
  for (int r = 1; r < window().flxg.rows(); ++r) units[window().flxg.textMatrix(r, 0)] = window().flxg.textMatrix(r, 1);
  EXPECT_EQ(units["Burger"], "3");
  EXPECT_EQ(units["Fries"], "6");
  EXPECT_EQ(window().lblTotal.caption(), "9");
}

}  // namespace
}  // namespace kelvaro::testing
