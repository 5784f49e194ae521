// The page frame of printed lists: the page test at the foot, the page line
// and the heading again on every further page.
#include <gtest/gtest.h>

#include <string>

#include "platform/print/page_frame.h"
#include "print_fixture.h"

namespace kelvaro::test {
namespace {

class PageFrameTest : public CapturedPrinter {
 protected:
  void SetUp() override { courier(10); }
};

struct FootCase {
  int lines;
  double shortOfFoot;  // twips between the entry's foot and the printable foot
  bool full;
};

// The entry's foot, to the nearest whole twip, reaching the printable foot
// begins a new page; the entry's lines all count.
TEST_F(PageFrameTest, BreaksWhereTheEntryReachesTheFoot) {
  const FootCase cases[] = {{1, 0, true},   {1, 0.4, true},  {1, 0.6, false}, {1, -30, true},
                            {2, 0.4, true}, {2, 1, false},   {7, 0, true},    {7, 225.6, false}};
  for (const FootCase& c : cases) {
    capture->clear();
    printer.killDoc();
    printer.print({"first page"});
    PageFrame pages(printer, {});
    printer.setCurrentY(printer.scaleHeight() - c.shortOfFoot - c.lines * printer.textHeight("X"));
    EXPECT_EQ(pages.makeRoom(c.lines), c.full) << c.lines << " lines, " << c.shortOfFoot << " short";
    EXPECT_EQ(printer.page(), c.full ? 2 : 1);
  }
}

// Further pages begin with the page line and the heading; the first has
// neither; no entry is lost or printed twice.
TEST_F(PageFrameTest, HeadsEveryFurtherPage) {
  PageFrame pages(printer, {.indent = 4, .blankAbove = true}, [&] {
    printer.setFontBold(true);
    printer.print({"HEAD"});
    printer.setFontBold(false);
  });
  printer.print({"HEAD"});
  std::string entries;
  for (int i = 1; i <= 150; ++i) {
    pages.makeRoom();
    printer.print({"entry " + std::to_string(i)});
    entries += "entry " + std::to_string(i) + "\n";
  }
  printer.endDoc();
  const auto texts = capture->pageTexts();
  ASSERT_EQ(texts.size(), 3u);
  std::string printed = texts[0].substr(texts[0].find('\n') + 1);
  EXPECT_TRUE(texts[0].starts_with("HEAD\nentry 1\n")) << texts[0];
  for (std::size_t page = 1; page < texts.size(); ++page) {
    const std::string head = "\n    -- Page " + std::to_string(page + 1) + " --\n\n\nHEAD\n";
    EXPECT_TRUE(texts[page].starts_with(head)) << texts[page];
    printed += texts[page].substr(head.size());
  }
  EXPECT_EQ(printed, entries);
}

}  // namespace
}  // namespace kelvaro::test
