// Reading the item cost file: lines, fields and old encodings.
#include "inventory/item_cost_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kelvaro {
namespace {

struct LineCase {
  const char* line;
  ItemCostFields fields;
  const char* error;  // "" when the line reads
};

class CsvLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CsvLine, ReadsSevenFieldsOrSaysWhyNot) {
  const LineCase& c = GetParam();
  const auto read = ReadItemCostFields(c.line);
  if (*c.error) {
    ASSERT_TRUE(std::holds_alternative<CsvLineError>(read)) << c.line;
    EXPECT_EQ(std::get<CsvLineError>(read).reason, c.error);
  } else {
    ASSERT_TRUE(std::holds_alternative<ItemCostFields>(read)) << std::get<CsvLineError>(read).reason;
    EXPECT_EQ(std::get<ItemCostFields>(read), c.fields);
  }
}

std::string caseName(const ::testing::TestParamInfo<LineCase>& param) { return "Case" + std::to_string(param.index); }

INSTANTIATE_TEST_SUITE_P(
    Lines, CsvLine,
    ::testing::Values(
        LineCase{"1,Flour,50 lbs,bag,20.00,.40,lb", {"1", "Flour", "50 lbs", "bag", "20.00", ".40", "lb"}, ""},
        LineCase{"1,\"Salt, Kosher\",3,box,3,1,lb", {"1", "Salt, Kosher", "3", "box", "3", "1", "lb"}, ""},
        LineCase{"\"1\",\"Joe\"\"s \"\"Best\"\"\",,,,,", {"1", "Joe\"s \"Best\"", "", "", "", "", ""}, ""},
        LineCase{"1,Oil,1,gal,12,12,fl. oz,x,y", {"1", "Oil", "1", "gal", "12", "12", "fl. oz,x,y"}, ""},
        LineCase{"1,Oil,1,gal,12,12,\"a,b\",c", {"1", "Oil", "1", "gal", "12", "12", "a,b,c"}, ""},
        LineCase{"1,Oil,1,gal,12", {}, "fewer than seven fields"}, LineCase{"", {}, "fewer than seven fields"},
        LineCase{"1,\"Oil,1,gal,12,12,lb", {}, "unclosed quote"},
        LineCase{"1,\"Oil\"x,1,gal,12,12,lb", {}, "text after a closing quote"},
        LineCase{"1,2,3,4,5,6,\"open", {}, "unclosed quote"}),
    caseName);

// A field a spreadsheet would run as a formula is written behind an
// apostrophe (quoted too when it holds a comma), so the spreadsheet shows it
// as text, and read back as stored; a plain number such as "-2.50" stays a
// number, and a text that already looks marked keeps its own apostrophes.
TEST(ItemCostFile, FormulaTextsAreWrittenAsTextAndReadBackAsStored) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
      {"+1+2", "'+1+2"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
      {"\t=1", "'\t=1"},
      {"'=marked", "''=marked"},
      {"''@x", "'''@x"},
      {"'plain", "'plain"},
      {"-2.50", "-2.50"},
      {"a=b", "a=b"},
  };
  for (const auto& [stored, written] : cases) {
    const ItemCostFields fields = {"7", "Flour", "50 lbs", stored, "20.00", ".40", stored};
    const std::string text = ItemCostFileText({fields});
    const std::size_t start = text.find("\r\n") + 2;
    const std::string line = text.substr(start, text.size() - start - 2);
    EXPECT_EQ(line, "7,Flour,50 lbs," + written + ",20.00,.40," + written) << stored;
    const auto read = ReadItemCostFields(line);
    ASSERT_TRUE(std::holds_alternative<ItemCostFields>(read)) << stored;
    EXPECT_EQ(std::get<ItemCostFields>(read), fields) << stored;
  }
}

}  // namespace
}  // namespace kelvaro
