// The glossary line splitter: the term before the first " - " (else the
// first "-"), term and definition trimmed; no term, no entry.
#include "recipes/glossary_import.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

struct Line {
  const char* text;
  const char* term;  // nullptr: skipped
  const char* definition;
};

class GlossaryLines : public ::testing::TestWithParam<Line> {};

TEST_P(GlossaryLines, Split) {
  const Line& l = GetParam();
  const auto term = SplitGlossaryLine(l.text);
  if (!l.term) {
    EXPECT_FALSE(term.has_value()) << l.text;
    return;
  }
  ASSERT_TRUE(term.has_value()) << l.text;
  EXPECT_EQ(term->item, l.term);
  EXPECT_EQ(term->desc, l.definition);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GlossaryLines,
    ::testing::Values(Line{"Braise - cook slowly in liquid", "Braise", "cook slowly in liquid"},
                      Line{"Braise-cook slowly", "Braise", "cook slowly"},
                      Line{"deep-fry - cook immersed in fat", "deep-fry", "cook immersed in fat"},
                      Line{"Saute -", "Saute", ""}, Line{"  Roux - flour cooked in fat ", "Roux", "flour cooked in fat"},
                      Line{"Mom's Stew - a stew - hearty", "Mom's Stew", "a stew - hearty"},
                      Line{"- no term", nullptr, nullptr}, Line{"   - blank term", nullptr, nullptr},
                      Line{"a line without a dash", nullptr, nullptr}, Line{"", nullptr, nullptr}));

}  // namespace
}  // namespace kelvaro
