// The menu-item sales analysis core: folding and matching of sold items,
// rows per view, money added in cents rounded after every line, the period
// figures and the classes, and a row-by-row text reference on random data.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "reports/analysis/item_sales_core.h"

namespace kelvaro::testing {
namespace {

TEST(ItemSalesCore, FoldingAndExactNames) {
  const struct {
    const char* item;
    const char* folded;
    const char* exact;
  } cases[] = {
      {"Burger", "burger", "burger"},
      {" BURGER ", "burger", "burger"},
      {"Burger [sml]", "burger", "burger [sml]"},
      {"PIZZA : Veggie [lrg]", "veggie", "pizza : veggie [lrg]"},
      {"PIZZA : Veggie", "veggie", "pizza : veggie"},
      {"  >> no onions", ">> no onions", ">> no onions"},
      {"> Fries", "> fries", "> fries"},
      // "pizza : " only as a prefix, a size tag only at the end and only the five tags.
      {"Large Pizza : Veggie", "large pizza : veggie", "large pizza : veggie"},
      {"Combo [a]", "combo [a]", "combo [a]"},
      {"[x]", "[x]", "[x]"},
      {"Burger [sml] [med]", "burger [sml]", "burger [sml] [med]"},
      // A note goes before anything else is cut.
      {"Burger [lrg] -- no salt", "burger", "burger [lrg]"},
      {"PIZZA : Veggie [xlg] -- well done -- cut", "veggie", "pizza : veggie [xlg]"},
      {"Fish--Chips", "fish--chips", "fish--chips"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FoldSaleItemName(c.item), c.folded) << c.item;
    EXPECT_EQ(ExactSaleItemName(c.item), c.exact) << c.item;
  }
}

TEST(ItemSalesCore, RowsPerView) {
  const std::vector<PlateRecord> plates = {
      {7, "Margherita", " T ", "Yes"}, {8, "Cola", "T", "No"}, {9, " Soup", "F", ""}, {10, "Calzone", "t", " Yes "},
      {11, "Veggie ", "F", "Yes", "", true}};
  std::vector<std::string> full;
  for (const ReportRowName& r : BuildReportRows(plates, false)) full.push_back(r.name + "#" + std::to_string(r.plateId));
  const std::vector<std::string> expected = {
      "PIZZA : Margherita#7",       "PIZZA : Margherita [sml]#7", "PIZZA : Margherita [med]#7",
      "PIZZA : Margherita [reg]#7", "PIZZA : Margherita [lrg]#7", "PIZZA : Margherita [xlg]#7",
      "Cola#8",                     "Cola [sml]#8",               "Cola [med]#8",
      "Cola [reg]#8",               "Cola [lrg]#8",               "Cola [xlg]#8",
      " Soup#9",                    "PIZZA : Calzone#10",
      // sold by size, its portion box unticked
      "PIZZA : Veggie#11",          "PIZZA : Veggie [sml]#11",    "PIZZA : Veggie [med]#11",
      "PIZZA : Veggie [reg]#11",    "PIZZA : Veggie [lrg]#11",    "PIZZA : Veggie [xlg]#11"};
  EXPECT_EQ(full, expected);
  std::vector<std::string> summary;
  for (const ReportRowName& r : BuildReportRows(plates, true)) summary.push_back(r.name);
  EXPECT_EQ(summary, (std::vector<std::string>{"Margherita", "Cola", "Soup", "Calzone", "Veggie"}));
}

// The period figures in label order: units, cost, sales, profit, food cost, average profit, factor.
std::vector<std::string> Labels(const ItemSalesReport& r) {
  return {r.total, r.cost, r.sales, r.profit, r.foodCost, r.avgProfit, r.popular};
}

// Menu items R0, R1 ... with ids 1, 2 ..., every one with a line of its own.
std::vector<PlateRecord> Plates(int count) {
  std::vector<PlateRecord> plates;
  for (int i = 0; i < count; ++i) plates.push_back({i + 1, "R" + std::to_string(i), "", ""});
  return plates;
}
std::unordered_set<std::int64_t> AllSold(int count) {
  std::unordered_set<std::int64_t> sold;
  for (int i = 1; i <= count; ++i) sold.insert(i);
  return sold;
}

std::vector<std::string> Column(const ItemSalesReport& r, int c) {
  std::vector<std::string> out;
  for (const auto& row : r.rows) out.push_back(row[static_cast<std::size_t>(c)]);
  return out;
}

// Sized and pizza sales count in the summary row (folded) and in their own
// size rows of the full view (exact), never in both kinds at once.
TEST(ItemSalesCore, SummaryRowsFoldFullRowsMatchExactly) {
  const std::vector<PlateRecord> plates = {{1, "Cola", "T", "No"}, {2, "Veggie", "", "Yes"}};
  const std::vector<SaleLine> lines = {{"Cola [sml]", 2, 1, 3},
                                       {"Cola [lrg]", 1, 1, 4},
                                       {"Cola", 1, 0.5, 2},
                                       {"PIZZA : Veggie", 1, 3, 9},
                                       {"  >> no ice", 1, 0, 0}};
  const std::unordered_set<std::int64_t> sold = {1, 2};
  const ItemSalesReport summary = ComputeItemSales(plates, lines, sold, true);
  EXPECT_EQ(Column(summary, kColUnits), (std::vector<std::string>{"4", "1"}));
  EXPECT_EQ(Column(summary, kColPrice), (std::vector<std::string>{"9.00", "9.00"}));
  const ItemSalesReport full = ComputeItemSales(plates, lines, sold, false);
  EXPECT_EQ(Column(full, kColUnits), (std::vector<std::string>{"1", "2", "0", "0", "1", "0", "1"}));
  EXPECT_EQ(Column(full, kColItem)[6], "PIZZA : Veggie");
  // The gate: an item without any line of its own keeps zeros, whatever is sold under its name.
  const ItemSalesReport gated = ComputeItemSales(plates, lines, {2}, true);
  EXPECT_EQ(Column(gated, kColUnits), (std::vector<std::string>{"0", "1"}));
}

TEST(ItemSalesCore, MoneyRoundedAfterEveryLine) {
  const struct {
    std::vector<double> costs;
    const char* shown;
  } cases[] = {
      {{0.004, 0.004}, ".00"}, {{1.004, 1.004}, "2.00"}, {{0.333, 0.333, 0.333}, ".99"},
      {{0.005}, ".01"},        {{-0.5}, "-.50"},          {{1234.567}, "1234.57"},
  };
  for (const auto& c : cases) {
    std::vector<SaleLine> lines;
    for (double cost : c.costs) lines.push_back({"Tea", 1, cost, cost});
    const ItemSalesReport r = ComputeItemSales({{1, "Tea", "", ""}}, lines, {1}, true);
    EXPECT_EQ(r.rows[0][kColCost], c.shown) << c.shown;
    EXPECT_EQ(r.rows[0][kColPrice], c.shown) << c.shown;
    EXPECT_EQ(r.rows[0][kColProfit], ".00") << c.shown;
  }
}

// The worked figures: five rows of which three sold, and three rows of which two sold.
TEST(ItemSalesCore, PeriodFigures) {
  const struct {
    std::vector<SaleLine> lines;  // one line per row that sells: item "R<n>"
    int rows;
    std::vector<std::string> labels;
    std::vector<std::string> shares;
  } cases[] = {
      {{{"R0", 10, 25, 80}, {"R1", 30, 45, 120}, {"R4", 10, 5.5, 30}}, 5,
       {"50", "75.50", "230.00", "154.50", "32.8 %", "3.09", "16.00 %"}, {"20.00 %", "60.00 %", "0", "0", "20.00 %"}},
      {{{"R0", 10, 12.5, 40}, {"R1", 30, 30, 90}}, 3, {"40", "42.50", "130.00", "87.50", "32.7 %", "2.19", "26.67 %"},
       {"25.00 %", "75.00 %", "0"}},
      // Nothing sold: the figures with a zero divisor stay "0".
      {{}, 4, {"0", "0", "0", "0", "0", "0", "20.00 %"}, {"0", "0", "0", "0"}},
      {{}, 0, {"0", "0", "0", "0", "0", "0", "0 %"}, {}},
  };
  for (const auto& c : cases) {
    const ItemSalesReport r = ComputeItemSales(Plates(c.rows), c.lines, AllSold(c.rows), true);
    EXPECT_EQ(Labels(r), c.labels);
    EXPECT_EQ(Column(r, kColShare), c.shares);
  }
}

// Popularity: the share strictly above the factor as shown. Profit: the
// row's profit per unit strictly above the average item profit as shown.
TEST(ItemSalesCore, Classes) {
  const struct {
    std::vector<SaleLine> lines;
    int rows;
    std::vector<std::string> classes;
  } cases[] = {
      // 25 % under 26.67: PUZZLE at 2.75 a unit; 75 % at 2.00 a unit against 2.19: PLOWHORSE.
      {{{"R0", 10, 12.5, 40}, {"R1", 30, 30, 90}}, 3, {"PUZZLE", "PLOWHORSE", "DOG"}},
      // One row, sold once: 100 % against 80, its profit per unit equals the average.
      {{{"R0", 1, 1, 3}}, 1, {"PLOWHORSE"}},
      // Equal shares equal to nothing above the factor: 50 % > 40; equal profits per unit: LOW.
      {{{"R0", 1, 1, 3}, {"R1", 1, 1, 3}}, 2, {"PLOWHORSE", "PLOWHORSE"}},
      // Losses: -1.00 a unit above an average of -1.50 is HIGH; a loss under a profit is LOW.
      {{{"R0", 1, 2, 1}, {"R1", 1, 3, 1}}, 2, {"STAR", "PLOWHORSE"}},
      {{{"R0", 1, 2, 1}, {"R1", 3, 1, 7}}, 2, {"DOG", "STAR"}},
      // A row that sold at cost is LOW for profit.
      {{{"R0", 5, 10, 10}, {"R1", 1, 1, 1.5}}, 2, {"PLOWHORSE", "PUZZLE"}},
  };
  for (const auto& c : cases) {
    const ItemSalesReport r = ComputeItemSales(Plates(c.rows), c.lines, AllSold(c.rows), true);
    EXPECT_EQ(Column(r, kColClass), c.classes) << c.lines.size();
    for (const auto& row : r.rows) {
      const std::string number = row[kColClass] == "STAR" ? "4" : row[kColClass] == "PLOWHORSE" ? "3"
                                 : row[kColClass] == "PUZZLE"  ? "2"
                                                               : "1";
      EXPECT_EQ(row[kColClassNumber], number);
    }
  }
}

// The rules as the window's texts carry them, one row at a time: every
// figure read back from its text and written again after each line.
ItemSalesReport TextReference(const std::vector<PlateRecord>& plates, const std::vector<SaleLine>& lines,
                              const std::unordered_set<std::int64_t>& sold) {
  ItemSalesReport r;
  for (const PlateRecord& p : plates) {
    auto& cells = r.rows.emplace_back();
    cells.fill("0");
    cells[kColItem] = Trim(p.plate);
    if (!sold.contains(p.id)) continue;
    for (const SaleLine& l : lines) {
      if (FoldSaleItemName(l.item) != LCase(Trim(p.plate))) continue;
      cells[kColUnits] = NumberToText(Val(cells[kColUnits]) + l.quantity);
      cells[kColCost] = FormatNumber(Val(cells[kColCost]) + l.cost, "##.00");
      cells[kColPrice] = FormatNumber(Val(cells[kColPrice]) + l.price, "##.00");
      cells[kColProfit] = FormatNumber(Val(cells[kColPrice]) - Val(cells[kColCost]), "##.00");
    }
  }
  r.total = "0";
  for (auto& cells : r.rows) {
    if (Val(cells[kColUnits]) == 0) {
      for (int c = kColUnits; c <= kColProfit; ++c) cells[static_cast<std::size_t>(c)] = "0";
      continue;
    }
    r.total = NumberToText(Val(r.total) + Val(cells[kColUnits]));
    r.cost = FormatNumber(Val(r.cost) + Val(cells[kColCost]), "##.00");
    r.sales = FormatNumber(Val(r.sales) + Val(cells[kColPrice]), "##.00");
    r.profit = FormatNumber(Val(r.profit) + Val(cells[kColProfit]), "##.00");
  }
  const double total = Val(r.total);
  for (auto& cells : r.rows)
    if (Val(cells[kColUnits]) != 0 && total != 0)
      cells[kColShare] = FormatNumber(100 / total * Val(cells[kColUnits]), "####.00") + " %";
  if (Val(r.sales) != 0) r.foodCost = FormatNumber(Val(r.cost) / Val(r.sales) * 100, "####.0") + " %";
  if (total != 0) r.avgProfit = FormatNumber(Val(r.profit) / total, "####.00");
  const std::string popular = FormatNumber(100.0 / static_cast<double>(r.rows.size()) * 0.8, "####.00");
  r.popular = popular + " %";
  for (auto& cells : r.rows) {
    const double units = Val(cells[kColUnits]);
    const bool high = units != 0 && Val(cells[kColShare]) > Val(popular);
    const double profit = Val(cells[kColProfit]);
    const bool rich =
        units != 0 && profit != 0 && Val(FormatNumber(profit / units, "####.00")) > Val(r.avgProfit);
    cells[kColCountCateg] = high ? "HIGH" : "LOW";
    cells[kColProfitCateg] = rich ? "HIGH" : "LOW";
  }
  return r;
}

TEST(ItemSalesCore, AgreesWithTheRowByRowTextReference) {
  std::mt19937 random(54);
  for (int round = 0; round < 30; ++round) {
    std::vector<PlateRecord> plates;
    std::unordered_set<std::int64_t> sold;
    const int count = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) {
      plates.push_back({i + 1, "Item " + std::to_string(i % 9), random() % 2 ? "T" : "", ""});
      if (random() % 5) sold.insert(i + 1);
    }
    const char* forms[] = {"Item %d", "ITEM %d [sml]", "PIZZA : item %d [xlg]", "  >> item %d", " Item %d -- hot"};
    std::vector<SaleLine> lines;
    for (int i = 0, n = static_cast<int>(random() % 200); i < n; ++i) {
      char item[64];
      std::snprintf(item, sizeof item, forms[random() % 5], static_cast<int>(random() % 10));
      const double quantity = static_cast<double>(random() % 7) * (random() % 4 ? 1 : 0.5) - (random() % 9 == 0 ? 3 : 0);
      lines.push_back({item, quantity, static_cast<double>(random() % 100000) / 1000.0,
                       static_cast<double>(random() % 200000) / 1000.0 - 20});
    }
    const ItemSalesReport got = ComputeItemSales(plates, lines, sold, true);
    const ItemSalesReport want = TextReference(plates, lines, sold);
    ASSERT_EQ(got.rows.size(), want.rows.size());
    for (std::size_t r = 0; r < got.rows.size(); ++r)
      for (int c = kColItem; c <= kColProfitCateg; ++c)
        EXPECT_EQ(got.rows[r][static_cast<std::size_t>(c)], want.rows[r][static_cast<std::size_t>(c)])
            << "round " << round << " row " << r << " column " << c;
    EXPECT_EQ(Labels(got), Labels(want)) << "round " << round;
  }
}

TEST(ItemSalesCore, NumberPatterns) {
  const struct {
    double value;
    const char* shown;
  } cases[] = {{0.5, ".50"}, {-0.5, "-.50"}, {1234.567, "1234.57"}, {0, ".00"}};
  for (const auto& c : cases) {
    const ItemSalesReport r = ComputeItemSales({{1, "Tea", "", ""}}, {{"Tea", 1, c.value, 0}}, {1}, true);
    EXPECT_EQ(r.rows[0][kColCost], c.shown);
  }
  // "####.0" without a digit before the point: 1 cost over 400 sales.
  const ItemSalesReport r = ComputeItemSales({{1, "Tea", "", ""}}, {{"Tea", 1, 0.1, 400}}, {1}, true);
  EXPECT_EQ(r.foodCost, ".0 %");
}


TEST(ItemSalesByMenu, Membership) {
  const struct {
    std::optional<std::string> menuid;
    std::int64_t menu;
    bool member;
  } cases[] = {
      {"2", 2, true},      {" 02 ", 2, true},  {"2", 3, false},       {std::nullopt, 0, false},
      {"", 0, false},      {"  ", 0, false},   {"40000", 40000, true}, {"4294967298", 2, false},
      {"4294967298", 4294967298, true},         {"2.5", 2, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsMenuMember(c.menuid, c.menu), c.member) << c.menuid.value_or("(null)");
}

// Rows as "kind:name" (S separator, H header, I item) after sorting by tab.
std::vector<std::string> MenuRows(std::vector<PlateRecord> plates, bool summary) {
  SortByTab(plates);
  std::vector<std::string> out;
  for (const ReportRowName& r : BuildMenuReportRows(plates, summary))
    out.push_back(std::string(r.kind == ItemSalesRowKind::Item ? "I" : r.kind == ItemSalesRowKind::Header ? "H" : "S") +
                  ":" + r.name);
  return out;
}

TEST(ItemSalesByMenu, GroupRows) {
  const struct {
    std::vector<PlateRecord> plates;
    std::vector<std::string> rows;
  } cases[] = {
      // The first group has no ruled line above it; ids order a tab's items.
      {{{5, "B", "", "", "Mains"}, {3, "A", "", "", "Mains"}, {4, "C", "", "", "Drinks"}},
       {"H:DRINKS", "I:C", "S:", "H:MAINS", "I:A", "I:B"}},
      // Items without a tab come first and open no group; a later group then gets its line.
      {{{1, "A", "", "", "Mains"}, {2, "B", "", "", ""}, {3, "C", "", "", "  "}},
       {"I:B", "I:C", "S:", "H:MAINS", "I:A"}},
      // Letter case and outer blanks make no new group; the heading is the first item's tab as stored.
      {{{1, "A", "", "", " mains "}, {2, "B", "", "", "MAINS"}, {3, "C", "", "", "Mains"}},
       {"H: MAINS ", "I:A", "I:B", "I:C"}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuRows(c.plates, true), c.rows);
  // The full view: the group rows stand before the first size row.
  EXPECT_EQ(MenuRows({{1, "Cola", "T", "", "Drinks"}}, false),
            (std::vector<std::string>{"H:DRINKS", "I:Cola", "I:Cola [sml]", "I:Cola [med]", "I:Cola [reg]",
                                      "I:Cola [lrg]", "I:Cola [xlg]"}));
}

// Group rows gather nothing, count as no item for the factor, and show
// their finished texts; items keep theirs whatever marks their names hold.
TEST(ItemSalesByMenu, FinishedGroupRowsAndFactor) {
  std::vector<PlateRecord> plates = {{1, "Club * Sandwich", "", "", "Mains"}, {2, "> Tea", "", "", "Drinks"}};
  SortByTab(plates);
  const std::vector<SaleLine> lines = {{"Club * Sandwich", 2, 1, 5}, {"> Tea", 1, 1, 2}, {"--------", 9, 9, 9}};
  ItemSalesTally tally(BuildMenuReportRows(plates, true), {0, 1, 2}, true);
  for (const SaleLine& l : lines) tally.add(l.item, l.quantity, l.cost, l.price);
  const ItemSalesReport r = tally.finish();
  using K = ItemSalesRowKind;
  EXPECT_EQ(r.kinds, (std::vector<K>{K::Header, K::Item, K::Separator, K::Header, K::Item}));
  const std::string d15(15, '-'), d22(22, '-'), d40(40, '-'), d8(8, '-');
  using Row = std::array<std::string, kItemSalesColumns>;
  EXPECT_EQ(r.rows[0], (Row{"[DRINKS]", "", "", "", "", "", "", "", "", d8, "1"}));
  EXPECT_EQ(r.rows[2], (Row{std::string(61, '-'), d15, d15, d15, d15, d15, d22, d22, d40, d8, "1"}));
  EXPECT_EQ(r.rows[1][kColItem], "> Tea");
  EXPECT_EQ(r.rows[1][kColUnits], "1");
  EXPECT_EQ(r.rows[4][kColItem], "Club * Sandwich");
  EXPECT_EQ(r.rows[4][kColPrice], "5.00");
  EXPECT_EQ(r.total, "3");
  EXPECT_EQ(r.popular, "40.00 %");
}
}  // namespace
}  // namespace kelvaro::testing
