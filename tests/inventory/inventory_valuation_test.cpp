// The inventory manager's valuation, totals, period labels and column widths.
#include "inventory/inventory_valuation.h"

#include <gtest/gtest.h>

#include "inventory/inventory_grid.h"

namespace kelvaro {
namespace {

// On-hand, inventory cost (price and on-hand non-zero, whatever the par) and budget (price and par non-zero),
// from stored texts and from numbers alike.
TEST(ItemValuation, CostAndBudgetByTheirTests) {
  struct Case {
    const char* price;
    const char* par;
    const char* onHand;
    ItemValuation expected;
  };
  const Case cases[] = {
      {"2.5", "10", "4", {"4", "10.00", "25.00"}},    {"2.5", "", "4", {"4", "10.00", "0.00"}},      {"2.5", "0", "4", {"4", "10.00", "0.00"}},
      {"2.5", "10", "0", {"0", "0.00", "25.00"}},     {"2.5", "10", "-3", {"0", "0.00", "25.00"}},
      {"0.004", "1", "1", {"1", ".00", ".00"}},       {"0.10", "1", "4", {"4", ".40", ".10"}},
      {"", "", "", {"0", "0.00", "0.00"}},            {"12.5 lb", "2", "12.50", {"12.5", "156.25", "25.00"}},
      {"-2", "1", "1", {"1", "-2.00", "-2.00"}},     {"2", "abc", "0.5", {"0.5", "1.00", "0.00"}}};
  for (const Case& c : cases) {
    const ItemValuation v = ValueItem(Variant(c.price), Variant(c.par), Variant(c.onHand));
    EXPECT_EQ(v.onHand, c.expected.onHand) << c.price << " " << c.par << " " << c.onHand;
    EXPECT_EQ(v.invCost, c.expected.invCost) << c.price << " " << c.par << " " << c.onHand;
    EXPECT_EQ(v.invBudget, c.expected.invBudget) << c.price << " " << c.par << " " << c.onHand;
  }
  const ItemValuation n = ValueItem(Variant(2.5), Variant(10.0), Variant(-3.0));
  EXPECT_EQ(n.onHand, "0");
  EXPECT_EQ(n.invBudget, "25.00");
  EXPECT_EQ(ValueItem(Variant::null(), Variant(1.0), Variant(1.0)).invCost, "0.00");
}

// Running totals rounded per row; the percent, or "0" when either total is 0.
TEST(ListTotals, TotalsAndPercent) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> rows;
    ListTotals expected;
  };
  const Case cases[] = {
      {{{"12.50", "40.00"}, {".75", "10.00"}}, {"13.25", "50.00", "26.50"}},
      {{{"5.00", "1000.00"}}, {"5.00", "1000.00", ".50"}},
      {{{"1500.00", "1000.00"}}, {"1500.00", "1000.00", "150.00"}},
      {{{"0.00", "0.00"}, {"0.00", "0.00"}}, {".00", ".00", "0"}},
      {{{"7.00", "0.00"}}, {"7.00", ".00", "0"}},
      {{{"12345.60", "20000.00"}}, {"12345.60", "20000.00", "61.73"}},
      {{}, {"0", "0", "0"}}};
  for (const Case& c : cases) {
    const ListTotals t = TotalItemRows(c.rows);
    EXPECT_EQ(t.invCost, c.expected.invCost);
    EXPECT_EQ(t.invBudget, c.expected.invBudget);
    EXPECT_EQ(t.invPercent, c.expected.invPercent);
  }
}

// The month's name and year, and the month number run into the year.
TEST(PeriodLabels, EveryMonth) {
  const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
  for (int m = 1; m <= 12; ++m) {
    const auto [period, key] = PeriodLabels(m, 2025);
    EXPECT_EQ(period, std::string(names[m - 1]) + " , 2025");
    EXPECT_EQ(key, std::to_string(m) + "2025");
  }
  EXPECT_EQ(PeriodLabels(12, 2025).second, "122025");
}

// The 1024 x 768 widths for exactly 1024 x 768 or wider than 1024; the 800 x 600 ones otherwise.
TEST(InventoryColumns, WidthSetByScreen) {
  const std::tuple<int, int, bool> cases[] = {{800, 600, false},   {640, 480, false},   {1024, 600, false},
                                              {1024, 768, true},   {1152, 864, true},   {1280, 1024, true},
                                              {1366, 768, true}};
  for (const auto& [w, h, wide] : cases) EXPECT_EQ(WideInventoryColumns(w * 15, h * 15), wide) << w << "x" << h;
  EXPECT_FALSE(WideInventoryColumns(1024 * 12, 768 * 12));  // 12 twips to the pixel: 819.2 * 614.4
}

}  // namespace
}  // namespace kelvaro
