// Reading the item cost file: lines, fields and old encodings.
#include "inventory/item_cost_csv.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kelvaro
