// The summary windows' amounts and the printed value lines.
#include "reports/summary/summary_amounts.h"

#include <gtest/gtest.h>

#include "reports/summary/monthly_report.h"
#include "reports/summary/summary_fill.h"
#include "reports/summary/summary_print.h"

namespace kelvaro {
namespace {

TEST(SummaryAmounts, LabelTextAndTheNumberBehindTheSymbol) {
  const std::tuple<const char*, const char*, std::int64_t> cases[] = {
      {"$ 12.5", "$", 1250},    {"$ 0", "$", 0}, {"12.5", "$", 1250}, {"$ -3", "$", -300},
      {"EUR 7.25", "EUR", 725}, {"", "$", 0},    {"$ abc", "$", 0},
  };
  for (const auto& [text, symbol, cents] : cases) EXPECT_EQ(CentsBehindSymbol(text, symbol), cents) << text;
  EXPECT_EQ(AmountLabelText("$", 50), "$ .50");
  EXPECT_EQ(AmountLabelText("$", 0), "$ .00");
  EXPECT_EQ(AmountLabelText("$", 3100), "$ 31.00");
}

// 12 blanks, the prompt right-aligned to 27 characters: every figure starts in column 40.
TEST(SummaryPrint, ValueLinesAlignTheFigures) {
  const std::pair<const char*, int> cases[] = {
      {"Cash : ", 20},           {"Credit Cards : ", 12},      {"Checks : ", 18},
      {"Total Sales : ", 13},    {"Labor Cost Percent : ", 6}, {"Store & Misc. Purchases : ", 1},
      {"Total Expenses : ", 10},
  };
  for (const auto& [prompt, blanks] : cases) {
    const std::string line = SummaryValueLine(prompt, "$ 1.00");
    EXPECT_EQ(line, std::string(12 + blanks, ' ') + prompt + "$ 1.00");
    EXPECT_EQ(line.find("$ 1.00"), 39u) << prompt;
  }
}

// Inventory cost, net sales, gross profit and net profit of one month, in cents.
TEST(SummaryFill, ResultsOfTheSources) {
  const std::pair<SummarySources, std::array<std::int64_t, 4>> cases[] = {
      {{40000, 30000, 2000, 38000, 85000, 5000, 15000, 12000}, {30000, 80000, 50000, 23000}},
      {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
      {{0, 1010, 0, 0, 2020, 0, 70, 3000}, {1010, 2020, 1010, -2060}},
  };
  for (const auto& [sources, expected] : cases) {
    const SummaryResults r = ComputeSummary(sources);
    EXPECT_EQ((std::array<std::int64_t, 4>{r.inventoryCost, r.netSales, r.grossProfit, r.netProfit}), expected);
  }
}

// The caption of each month, and its key with one or two month digits.
TEST(SummaryFill, PeriodCaptionOfEachMonth) {
  const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(PeriodCaption(m, 2024), std::string(names[m - 1]) + ", 2024");
    EXPECT_EQ(PeriodKey(m, 2024), std::to_string(m) + "2024");
  }
}

}  // namespace
}  // namespace kelvaro
