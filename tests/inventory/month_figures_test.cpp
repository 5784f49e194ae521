// The month save's period key and its one row per period.
#include "inventory/month_figures.h"

#include <gtest/gtest.h>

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

// Saves of one new month from two connections (two terminals) leave one row;
// the second updates the figures and keeps the first's start.
TEST(SaveMonthFigures, TwoTerminalsOneRow) {
  ShopApp shop;
  shop.db().execute("INSERT INTO tblreport (Month, Year, Period, InvCost) VALUES ('2', 2008, 22008, 900)");
  auto other = Database::open(shop.database());
  EXPECT_TRUE(SaveMonthFigures(shop.db(), {3, 2008}, {10, 20, 50}));
  shop.db().execute("UPDATE tblreport SET InvCost = 1 WHERE Period = 22008");
  EXPECT_TRUE(SaveMonthFigures(*other, {3, 2008}, {1234.5, 0, 0}));
  EXPECT_EQ(shop.text("SELECT count(*) FROM tblreport WHERE Month = '3'"), "1");
  EXPECT_EQ(shop.text("SELECT InvStart || ' ' || InvCost || ' ' || InvBudget || ' ' || InvPercent FROM tblreport "
                      "WHERE Period = 32008"),
            "900.0 1234.5 0.0 0.0");
  EXPECT_FALSE(SaveMonthFigures(shop.db(), {13, 2008}, {1, 1, 1}));
  EXPECT_EQ(shop.text("SELECT count(*) FROM tblreport"), "2");
}

}  // namespace
}  // namespace kelvaro::testing
