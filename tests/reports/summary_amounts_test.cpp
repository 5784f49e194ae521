// The summary windows' amounts and the printed value lines.
#include "reports/summary/summary_amounts.h"

#include <gtest/gtest.h>

#include "reports/summary/summary_print.h"

namespace kelvaro {
namespace {

TEST(SummaryAmounts, LabelTextAndTheNumberBehindTheSymbol) {
  const std::tuple<const char*, const char*, std::int64_t> cases[] = {
      {"$ 12.5", "$", 1250}, {"$ 0", "$", 0},     {"12.5", "$", 1250}, {"$ -3", "$", -300},
      {"EUR 7.25", "EUR", 725}, {"", "$", 0},     {"$ abc", "$", 0},
  };
  for (const auto& [text, symbol, cents] : cases) EXPECT_EQ(CentsBehindSymbol(text, symbol), cents) << text;
  EXPECT_EQ(AmountLabelText("$", 50), "$ .50");
  EXPECT_EQ(AmountLabelText("$", 0), "$ .00");
  EXPECT_EQ(AmountLabelText("$", 3100), "$ 31.00");
}

// 12 blanks, the prompt right-aligned to 27 characters: every figure starts in column 40.
TEST(SummaryPrint, ValueLinesAlignTheFigures) {
  const std::pair<const char*, int> cases[] = {
      {"Cash : ", 20},        {"Credit Cards : ", 12},        {"Checks : ", 18},
      {"Total Sales : ", 13}, {"Labor Cost Percent : ", 6},   {"Store & Misc. Purchases : ", 1},
      {"Total Expenses : ", 10},
  };
  for (const auto& [prompt, blanks] : cases) {
    const std::string line = SummaryValueLine(prompt, "$ 1.00");
    EXPECT_EQ(line, std::string(12 + blanks, ' ') + prompt + "$ 1.00");
    EXPECT_EQ(line.find("$ 1.00"), 39u) << prompt;
  }
}

}  // namespace
}  // namespace kelvaro
