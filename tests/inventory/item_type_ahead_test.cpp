// The type-ahead as the item list window's boxes use it: key sequences over
// the filter box's entries and over Cheddar, Chicken and Chives.
#include "core/input/type_ahead.h"

#include <gtest/gtest.h>

#include "platform/forms/forms.h"

namespace kelvaro {
namespace {

class BoxForm : public Form {
 public:
  BoxForm() : Form("frmBox") {}
  ComboBox box{this, "Combo1"};
};

struct TypeAheadCase {
  std::vector<const char*> entries;
  std::vector<int> keys;  // character codes, 8 Backspace, 13 Enter
  const char* text;       // what the box shows afterwards
  int selStart, selLength;
};

class TypeAhead : public ::testing::TestWithParam<TypeAheadCase> {};

// Each key rewrites the box: the typed text in the user's letter case, then
// the completion from the last matching entry, selected.
TEST_P(TypeAhead, ShowsTypedTextAndSelectedCompletion) {
  const TypeAheadCase& c = GetParam();
  BoxForm form;
  for (const char* e : c.entries) form.box.addItem(e);
  for (int key : c.keys) autocomplete(form.box, key);
  EXPECT_EQ(form.box.text(), c.text);
  EXPECT_EQ(form.box.selStart(), c.selStart);
  EXPECT_EQ(form.box.selLength(), c.selLength);
}

const std::vector<const char*> kCheeses = {"Cheddar", "Chicken", "Chives"};
const std::vector<const char*> kFruit = {"Apple", "apple juice", "Apricot", "Banana"};
const std::vector<const char*> kFilters = {"No Filter", "All No Cost Items", "All Recipe Costs", "All Ingredient Costs"};

std::string caseName(const ::testing::TestParamInfo<TypeAheadCase>& param) { return "Case" + std::to_string(param.index); }

INSTANTIATE_TEST_SUITE_P(
    Keys, TypeAhead,
    ::testing::Values(TypeAheadCase{kCheeses, {'c'}, "chives", 1, 5}, TypeAheadCase{kCheeses, {'c', 'h'}, "chives", 2, 4},
                      TypeAheadCase{kCheeses, {'c', 'h', 'i'}, "chives", 3, 3},
                      TypeAheadCase{kCheeses, {'c', 'h', 'i', 'c'}, "chicken", 4, 3},
                      TypeAheadCase{kCheeses, {'c', 'h', 8}, "chives", 1, 5}, TypeAheadCase{kCheeses, {'c', 8}, "", 0, 0},
                      TypeAheadCase{kCheeses, {8}, "", 0, 0}, TypeAheadCase{kCheeses, {'c', 13}, "chives", 1, 5},
                      TypeAheadCase{kFilters, {'n'}, "no Filter", 1, 8},
                      TypeAheadCase{kFilters, {'a'}, "all Ingredient Costs", 1, 19},
                      TypeAheadCase{kFilters, {'a', 'l', 'l', ' ', 'r'}, "all recipe Costs", 5, 11},
                      TypeAheadCase{kFilters, {'a', 'l', 'r'}, "alr", 3, 0}, TypeAheadCase{{}, {'L', 'b'}, "Lb", 2, 0},
                      // The worked example of the item record's pickers.
                      TypeAheadCase{kFruit, {'a'}, "apricot", 1, 6}, TypeAheadCase{kFruit, {'a', 'p'}, "apricot", 2, 5},
                      TypeAheadCase{kFruit, {'a', 'p', 'p'}, "apple juice", 3, 8},
                      TypeAheadCase{kFruit, {'a', 'p', 'p', 8}, "apricot", 2, 5},
                      TypeAheadCase{kFruit, {'a', 'p', 'x'}, "apx", 3, 0},
                      TypeAheadCase{kFruit, {'a', 'p', 'x', 8}, "apricot", 2, 5},
                      TypeAheadCase{kFruit, {'a', 8}, "", 0, 0}, TypeAheadCase{kFruit, {'a', 'p', 13}, "apricot", 2, 5},
                      TypeAheadCase{kFruit, {'A', 'P'}, "APricot", 2, 5}),
    caseName);

// Typing with the caret inside the text drops what follows the caret; Enter
// on a wholly selected text empties the box.
TEST(TypeAheadCaret, TextAfterTheCaretIsDroppedAndASelectedTextEmptied) {
  BoxForm form;
  form.box.setText("chicken");
  form.box.setSelStart(3);
  form.box.setSelLength(0);
  autocomplete(form.box, 'x');
  EXPECT_EQ(form.box.text(), "chix");
  form.box.setSelStart(0);
  form.box.setSelLength(4);
  autocomplete(form.box, 13);
  EXPECT_EQ(form.box.text(), "");
}

// FindString: the last entry in list order wins; nothing for an empty text.
TEST(FindString, LastMatchWins) {
  BoxForm form;
  for (const char* e : kCheeses) form.box.addItem(e);
  EXPECT_EQ(FindString("CH", form.box), "ives");
  EXPECT_EQ(FindString("CHE", form.box), "ddar");
  EXPECT_EQ(FindString("", form.box), "");
  EXPECT_EQ(FindString("CHEDDARS", form.box), "");
}

}  // namespace
}  // namespace kelvaro
