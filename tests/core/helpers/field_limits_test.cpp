// The stored fields' limits as the schema gives them, counted in characters.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/field_limits.h"
#include "core/text_files.h"

namespace kelvaro {
namespace {

TEST(FieldLimits, AreTheSchemasSizes) {
  struct Case {
    const char* table;
    const char* field;
    std::int64_t limit;
  };
  const Case cases[] = {
      {"tblingredients", "Ingredients", 255}, {"TBLINGREDIENTS", "ingredients", 255},  // names in any case
      {"tblstatus", "S1", 50},                 {"tblrecipedetails", "Notes", 0},         // long text
      {"tbldirections", "Directions", 0},      {"tblingredients", "Quantity", 0},        // a number
  };
  for (const Case& c : cases) EXPECT_EQ(FieldLimit(c.table, c.field), c.limit) << c.table << "." << c.field;
  EXPECT_THROW(FieldLimit("tblingredients", "NoSuchField"), std::logic_error);
  EXPECT_THROW(FieldLimit("tblnosuchtable", "Ingredients"), std::logic_error);
}

TEST(FieldLimits, CountCharactersNotBytes) {
  std::string twoByteLetters;
  for (int k = 0; k < 255; ++k) twoByteLetters += "\xC3\xA9";  // 510 bytes
  EXPECT_FALSE(OverLimit(twoByteLetters, 255));
  EXPECT_TRUE(OverLimit(twoByteLetters + "e", 255));
  EXPECT_FALSE(OverLimit(std::string(100000, 'x'), 0));  // no limit
  EXPECT_EQ(OverLimitText("the Supplier", 255), "the Supplier is longer than 255 characters");
}

// A suffix the program adds keeps the text within its limit, the text giving
// up its last characters; an import's renames do the same.
TEST(FieldLimits, ASuffixGivesUpTheTextsEnd) {
  EXPECT_EQ(WithSuffixWithin("Stew", " - New", 255), "Stew - New");
  EXPECT_EQ(WithSuffixWithin("abcdefgh", " - New", 10), "abcd - New");
  EXPECT_EQ(WithSuffixWithin("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", " (Copy)", 10), "\xC3\xA9\xC3\xA9\xC3\xA9 (Copy)");
  EXPECT_EQ(WithSuffixWithin("abcdefgh", " - New", 0), "abcdefgh - New");  // no limit
  ImportNames names(ImportNames::kKept, 12);
  const auto takenOnce = [n = 0](const std::string&) mutable { return n++ < 2; };
  EXPECT_EQ(names.freeName("abcdefgh", takenOnce), "ab (2) - New");
}

}  // namespace
}  // namespace kelvaro
