// The pickers' type-ahead: the last matching entry completes the typed part,
// which keeps its case; Backspace, Enter and the caret as the rules say.
#include "core/input/type_ahead.h"

#include <gtest/gtest.h>

#include "platform/forms/form.h"

namespace kelvaro {
namespace {

class Picker : public Form {
 public:
  Picker() : Form("Picker") {
    for (const char* entry : {"lb", "litres", "oz", "...Edit Units"}) box.addItem(entry);
  }
  ComboBox box{this, "box"};
};

TEST(FindString, LastMatchOrNothing) {
  Picker p;
  EXPECT_EQ(FindString("L", p.box), "itres");
  EXPECT_EQ(FindString("LB", p.box), "");
  EXPECT_EQ(FindString("O", p.box), "z");
  EXPECT_EQ(FindString(".", p.box), "..Edit Units");
  EXPECT_EQ(FindString("X", p.box), "");
  EXPECT_EQ(FindString("", p.box), "");
}

struct KeyCase {
  const char* text;
  int selStart, selLength;
  int key;
  const char* after;
  int afterStart, afterLength;
};

TEST(Autocomplete, KeyCaretAndSelection) {
  const KeyCase cases[] = {
      {"", 0, 0, 'l', "litres", 1, 5},          // the last match wins
      {"litres", 1, 5, 'b', "lb", 2, 0},        // the next key replaces the completion
      {"", 0, 0, 'L', "Litres", 1, 5},          // the typed part keeps its case
      {"", 0, 0, 'x', "x", 1, 0},               // no match: just the typed text
      {"litres", 1, 5, 8, "", 0, 0},            // Backspace on the last typed character
      {"lb", 0, 0, 8, "lb", 0, 0},              // Backspace at the start: nothing changes
      {"litres", 1, 5, 13, "litres", 1, 5},     // Enter keeps the completion
      {"oz", 0, 2, 13, "", 0, 0},               // Enter with all selected empties the text
      {"oz", 1, 0, 'l', "ol", 2, 0},            // the text after the caret is dropped
      {"", 0, 0, '.', "...Edit Units", 1, 12},  // the edit entry stands last
  };
  for (const KeyCase& c : cases) {
    Picker p;
    p.box.setText(c.text);
    p.box.setSelStart(c.selStart);
    p.box.setSelLength(c.selLength);
    autocomplete(p.box, c.key);
    EXPECT_EQ(p.box.text(), c.after) << c.text << " + " << c.key;
    EXPECT_EQ(p.box.selStart(), c.afterStart) << c.text << " + " << c.key;
    EXPECT_EQ(p.box.selLength(), c.afterLength) << c.text << " + " << c.key;
  }
}

}  // namespace
}  // namespace kelvaro
