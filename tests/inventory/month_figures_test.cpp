// The month save's period key and its one row per period.
#include "inventory/month_figures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures/server_database.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"

namespace kelvaro::testing {
namespace {

// A month number without leading zero, then four year digits; blanks around allowed.
TEST(MonthOfPeriodKey, MonthThenFourYearDigits) {
  const std::pair<const char*, std::optional<std::pair<int, int>>> cases[] = {
      {"32008", std::pair{3, 2008}}, {"122008", std::pair{12, 2008}}, {" 12009 ", std::pair{1, 2009}},
      {"Period2", std::nullopt},     {"132008", std::nullopt},        {"02008", std::nullopt},
      {"032008", std::nullopt},      {"3208", std::nullopt},          {"3 2008", std::nullopt},
      {"", std::nullopt},            {"1232008", std::nullopt}};
  for (const auto& [key, month] : cases) {
    const std::optional<MonthKey> got = MonthOfPeriodKey(key);
    ASSERT_EQ(got.has_value(), month.has_value()) << key;
    if (got) {
      EXPECT_EQ(std::pair(got->month, got->year), *month) << key;
    }
  }
}

// Apples (1.00 a piece, reorder 20) on the inventory list, and an item off it.
void StockApples(Database& db, double onHand) {
  db.execute("DELETE FROM tblingredlist");
  db.execute("INSERT INTO tblingredlist (ItemID, ingredientlist, UnitPrice, Par, Onhand) VALUES ('A1', 'Apples', 1, "
             "20, ?1), ('N1', 'Nuts', 5, 5, 5)",
             {Variant(onHand)});
  db.execute("UPDATE tblingredlist SET Inventory = 'No' WHERE ItemID = 'N1'");
}

// Saves of one new month from two connections (two terminals) leave one row;
// the second updates the figures from the items as they then stand and keeps
// the first's start.
TEST(SaveMonthFigures, TwoTerminalsOneRow) {
  ShopApp shop;
  shop.db().execute("INSERT INTO tblreport (Month, Year, Period, InvCost) VALUES ('2', 2008, 22008, 900)");
  auto other = Database::open(shop.database());
  StockApples(shop.db(), 10);
  std::optional<MonthTotals> saved;
  SaveMonthFigures(shop.db(), {3, 2008}, saved);
  EXPECT_TRUE(saved);
  shop.db().execute("UPDATE tblreport SET InvCost = 1 WHERE Period = 22008");
  StockApples(shop.db(), 1234.5);
  SaveMonthFigures(*other, {3, 2008}, saved);
  EXPECT_TRUE(saved);
  EXPECT_EQ(shop.text("SELECT count(*) FROM tblreport WHERE Month = '3'"), "1");
  EXPECT_EQ(shop.text("SELECT InvStart || ' ' || InvCost || ' ' || InvBudget || ' ' || InvPercent FROM tblreport "
                      "WHERE Period = 32008"),
            "900.0 1234.5 20.0 6172.5");
  SaveMonthFigures(shop.db(), {13, 2008}, saved);
  EXPECT_FALSE(saved);
  EXPECT_EQ(shop.text("SELECT count(*) FROM tblreport"), "2");
}

// The month saved after another terminal booked stock the list did not show
// stores the stock as it stands, on both engines: Apples listed at 10.00,
// then 35 on hand, saves 35.00 and 175 %.
class MonthSaveOverStockChanged : public ::testing::TestWithParam<bool> {
 protected:
  ShopOnEngine shop_{GetParam()};
};

TEST_P(MonthSaveOverStockChanged, StoresTheStockAsItStands) {
  StockApples(shop_.app().db(), 10);
  if (!shop_.ready()) GTEST_SKIP() << ServerDatabase::unavailable();
  StockApples(shop_.db(), 35);
  std::optional<MonthTotals> saved;
  SaveMonthFigures(shop_.db(), {3, 2008}, saved);
  ASSERT_TRUE(saved);
  EXPECT_EQ(std::tuple(saved->cost, saved->budget, saved->percent), std::tuple(35.0, 20.0, 175.0));
  EXPECT_EQ(shop_.db().scalar("SELECT InvCost || ' ' || InvBudget || ' ' || InvPercent FROM tblreport WHERE Period = "
                              "32008").toTextOrEmpty(),
            "35.0 20.0 175.0");
}

// A shop's long list (more items than one statement's check may hold on a
// file) is checked as read under the lock and saved, its figures those of
// every item.
TEST_P(MonthSaveOverStockChanged, ALongListIsCheckedAndSaved) {
  Database& file = shop_.app().db();
  file.execute("DELETE FROM tblingredlist");
  {
    Database::Transaction t(file);
    for (std::int64_t id = 1; id <= 1500; ++id)
      file.execute("INSERT INTO tblingredlist (ID, ingredientlist, UnitPrice, Par, Onhand) VALUES (?, ?, 1, 2, 1)",
                   {Variant(id), Variant("Item " + std::to_string(id))});
    t.commit();
  }
  if (!shop_.ready()) GTEST_SKIP() << ServerDatabase::unavailable();
  std::optional<MonthTotals> saved;
  SaveMonthFigures(shop_.db(), {4, 2008}, saved);
  ASSERT_TRUE(saved);
  EXPECT_EQ(std::tuple(saved->cost, saved->budget, saved->percent), std::tuple(1500.0, 3000.0, 50.0));
  EXPECT_EQ(shop_.db().scalar("SELECT cents(InvCost) FROM tblreport WHERE Period = 42008").toInt64(), 150000);
}

INSTANTIATE_TEST_SUITE_P(Engines, MonthSaveOverStockChanged, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

// The adjustment of a month's start as the inventory report listed it, over
// what another terminal did after the listing, on both engines: stored only
// while every figure of the month stands as listed, letter for letter and
// Null as Null; else nothing is stored.
class MonthStartAdjusted : public ::testing::TestWithParam<bool> {
 protected:
  ShopOnEngine shop_{GetParam()};
};

TEST_P(MonthStartAdjusted, OnlyWhileTheMonthStandsAsListed) {
  if (!shop_.ready()) GTEST_SKIP() << ServerDatabase::unavailable();
  Database& db = shop_.db();
  struct Case {
    const char* name;
    std::function<void()> elsewhere;  // after the listing, before the press
    const char* stands;               // March's start, month and budget after the press
  } cases[] = {
      {"nothing changed", [] {}, "875.25 March"},
      {"another month adjusted", [&] { db.execute("UPDATE tblreport SET InvStart = 1 WHERE id = 4"); },
       "875.25 March"},
      {"its start adjusted by another terminal's listing",
       [&] {
         std::vector<InventoryMonth> listed = ReadInventoryMonths(db, nullptr);
         ASSERT_EQ(listed.size(), 2u);
         EXPECT_TRUE(AdjustMonthStart(db, listed[0], 910));
       },
       "910.0 March"},
      {"its month's letter case only", [&] { db.execute("UPDATE tblreport SET Month = 'MARCH' WHERE id = 5"); },
       "900.0 MARCH"},
      {"its budget from Null to a value", [&] { db.execute("UPDATE tblreport SET InvBudget = 0 WHERE id = 5"); },
       "900.0 March 0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db.execute("DELETE FROM tblreport");
    db.execute("INSERT INTO tblreport (id, Month, Year, Period, InvStart, InvCost, InvBudget, InvPercent) VALUES "
               "(4, '2', 2008, 22008, 700, 900, 1000, 90), (5, 'March', 2008, 32008, 900, 950, NULL, 95)");
    const std::vector<InventoryMonth> listed = ReadInventoryMonths(db, nullptr);
    ASSERT_EQ(listed.size(), 2u);
    ASSERT_EQ(listed[0].row.id.toInt64(), 5);  // "March" reads as no month number: it comes first
    EXPECT_EQ(MonthStartAmount(listed[0].row), 900);
    c.elsewhere();
    const bool stood = std::string(c.stands).starts_with("875.25");
    EXPECT_EQ(AdjustMonthStart(db, listed[0], 875.25), stood);
    EXPECT_EQ(db.scalar("SELECT InvStart || ' ' || Month || ifnull(' ' || InvBudget, '') FROM tblreport WHERE id = 5")
                  .toTextOrEmpty(),
              c.stands);
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, MonthStartAdjusted, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro::testing
