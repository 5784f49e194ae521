// The pizza pad's marks: one placement of three per row, a marked topping
// counted once when it has no count, the name button counting up and
// marking the whole pizza when nothing is marked, the count button counting
// down to 0; removals mark without counts; preparations toggle.
#include "sales/fraPizza.h"
#include "sales_fixture.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

// The row's marks as "W", "A", "B" or "-" and its count caption.
std::string RowState(PizzaPad& pad, int row) {
  std::string marks;
  for (auto* b : {&pad.cmdAdd(row), &pad.cmdAddA(row), &pad.cmdAddB(row)})
    marks += b->backColor() == kPadMarked ? "x" : ".";
  return marks + " " + pad.cmdQnt(row).caption();
}

TEST(PizzaPadMarks, PressesOnAToppingRow) {
  struct Case {
    const char* presses;  // W whole, A half A, B half B, N name, Q count
    const char* state;
  };
  const Case cases[] = {
      {"A", ".x. 1"},   {"W", "x.. 1"},    {"WW", "... 1"},  {"WWB", "..x 1"},  {"WB", "..x 1"},
      {"NNN", "x.. 3"}, {"NNQQQQ", "x.. 0"}, {"Q", "... "},  {"NQW", "... 0"}, {"NQA", ".x. 1"},  {"NNWW", "x.. 2"},
  };
  for (const Case& c : cases) {
    SalesShop shop;
    PizzaPad& pad = shop.app().forms().get<fraPizza>().pad;
    for (const char* p = c.presses; *p; ++p) {
      CommandButton* pressed[] = {&pad.cmdAdd(3), &pad.cmdAddA(3), &pad.cmdAddB(3), &pad.cmdAddItem(3), &pad.cmdQnt(3)};
      pressed[std::string_view("WABNQ").find(*p)]->press();
    }
    EXPECT_EQ(RowState(pad, 3), c.state) << c.presses;
  }
}

TEST(PizzaPadMarks, RemovalsAndPreparations) {
  SalesShop shop;
  PizzaPad& pad = shop.app().forms().get<fraPizza>().pad;
  pad.cmdRemoveItem(5).press();
  pad.cmdRemoveItem(5).press();  // never unmarks
  EXPECT_EQ(pad.cmdRemove(5).backColor(), kPadMarked);
  pad.cmdRemoveB(5).press();
  EXPECT_EQ(pad.cmdRemove(5).backColor(), kPadUnmarked);
  EXPECT_EQ(pad.cmdRemoveB(5).backColor(), kPadMarked);
  EXPECT_EQ(pad.cmdAdd(5).backColor(), kPadUnmarked);  // the topping row is left alone
  pad.cmdPreppz(2).press();
  EXPECT_EQ(pad.cmdPreppz(2).backColor(), kPadMarked);
  pad.cmdPreppz(2).press();
  EXPECT_EQ(pad.cmdPreppz(2).backColor(), kPadUnmarked);
}

}  // namespace
}  // namespace kelvaro
