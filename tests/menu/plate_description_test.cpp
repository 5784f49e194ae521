// The word-wrap of a printed description: breaks after the last blank that
// fits, a word wider than the line cut, continuation lines without their
// leading blanks, paragraphs at CR LF.
#include "menu/plate_description.h"

#include <gtest/gtest.h>

#include "fixtures/test_app.h"
#include "platform/print/printer.h"

namespace kelvaro {
namespace {

using Lines = std::vector<std::string>;

class DescriptionWrap : public ::testing::Test {
 protected:
  DescriptionWrap() {
    printer().setFontName("Courier New");  // fixed width: a line of n characters
    printer().setFontSize(10);
  }
  Printer& printer() { return t.app().printers().printer(); }
  double columns(int n) { return printer().textWidth(std::string(static_cast<std::size_t>(n), 'x')); }
  testing::TestApp t;
};

TEST_F(DescriptionWrap, ParagraphTable) {
  const struct {
    const char* text;
    int width;
    Lines lines;
  } cases[] = {
      {"one two three", 8, {"one two ", "three"}},
      {"fits on one line  ", 20, {"fits on one line  "}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"aaa    bbb", 4, {"aaa  ", "bbb"}},
      {"  lead kept", 20, {"  lead kept"}},
      {"x", 0, {"x"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WrapParagraph(printer(), c.text, c.width == 0 ? 1 : columns(c.width)), c.lines) << c.text;
}

TEST_F(DescriptionWrap, ParagraphsAtCrLf) {
  EXPECT_EQ(WrapText(printer(), "a\r\n\r\nb", columns(10)), (Lines{"a", "", "b"}));
  EXPECT_EQ(WrapText(printer(), "a\r\n", columns(10)), (Lines{"a", ""}));
  EXPECT_EQ(WrapText(printer(), "a\rb\nc", columns(10)), (Lines{"a\rb\nc"}));
}

}  // namespace
}  // namespace kelvaro
