// List and combo boxes: entries, item data, sorting, ListIndex, multi-select,
// the combo's text and Change.
#include "forms_fixture.h"

namespace kelvaro::test {
namespace {

// Setting ListIndex runs Click only when the index changes; out of range is ignored.
TEST_F(FormsTest, ListIndexClickOnlyOnChange) {
  TestForm& f = shown();
  for (const char* s : {"a", "b", "c"}) f.lstA.addItem(s);
  f.lstA.setListIndex(1);
  f.lstA.setListIndex(1);
  f.lstA.setListIndex(3);
  f.lstA.setListIndex(-1);
  EXPECT_EQ(f.trace, (Trace{"lstA_Click 1", "lstA_Click -1"}));
}

// The user's choice of the current entry runs Click again (a combo's edited
// text becomes the entry's); code setting the same index runs nothing.
TEST_F(FormsTest, UserPickOfCurrentEntryClicksAgain) {
  TestForm& f = shown();
  for (const char* s : {"am", "pm"}) {
    f.lstA.addItem(s);
    f.cboA.addItem(s);
  }
  f.lstA.setListIndex(1);
  f.cboA.setListIndex(1);
  f.cboA.userEdit("PM");
  f.trace.clear();
  ASSERT_TRUE(f.lstA.userPick(1));
  ASSERT_TRUE(f.cboA.userPick(1));
  f.lstA.setListIndex(1);
  f.cboA.setListIndex(1);
  EXPECT_EQ(f.trace, (Trace{"lstA_Click 1", "cboA_Click"}));
  EXPECT_EQ(f.cboA.text(), "pm");
}

// A sorted list places entries without regard to case; NewIndex is the place
// given; item data travels with its entry.
TEST_F(FormsTest, SortedListInsertsCaseInsensitive) {
  TestForm& f = shown();
  f.lstA.setSorted(true);
  const std::pair<const char*, int> adds[] = {{"pear", 0}, {"Apple", 0}, {"banana", 1}, {"apple pie", 1}};
  for (auto [text, expectedIndex] : adds) {
    f.lstA.addItem(text);
    EXPECT_EQ(f.lstA.newIndex(), expectedIndex) << text;
    f.lstA.setItemData(f.lstA.newIndex(), static_cast<std::int64_t>(f.lstA.listCount()) * 100000);
  }
  EXPECT_EQ(f.lstA.list(0), "Apple");
  EXPECT_EQ(f.lstA.list(1), "apple pie");
  EXPECT_EQ(f.lstA.list(3), "pear");
  EXPECT_EQ(f.lstA.itemData(3), 100000);  // ids above 32767 keep their value
}

// The bulk fill places entries exactly as adding them one by one does (equal
// names in the given order, after those already there), item data with its
// entry, and the current entry stays current.
TEST_F(FormsTest, BulkFillMatchesOneByOne) {
  TestForm& f = shown();
  ListBox bulk{&f, "lstBulk"};
  f.lstA.setSorted(true);
  bulk.setSorted(true);
  for (ListBox* l : {&f.lstA, &bulk}) {
    l->addItem("Mango");
    l->setItemData(l->newIndex(), 1);
    l->setListIndex(0);
  }
  const std::vector<ListControl::Item> more = {{"pear", 2}, {"", 3}, {"apple", 4}, {"mango", 5}, {"Apple", 6}};
  for (const auto& it : more) {
    f.lstA.addItem(it.text);
    f.lstA.setItemData(f.lstA.newIndex(), it.data);
  }
  bulk.addItems(more);
  ASSERT_EQ(bulk.listCount(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(bulk.list(i), f.lstA.list(i)) << i;
    EXPECT_EQ(bulk.itemData(i), f.lstA.itemData(i)) << i;
  }
  EXPECT_EQ(bulk.listIndex(), f.lstA.listIndex());
  EXPECT_EQ(bulk.list(bulk.listIndex()), "Mango");
}

// AddItem at an index, RemoveItem and out-of-range reads.
TEST_F(FormsTest, AddItemAtIndexAndRemove) {
  TestForm& f = shown();
  f.lstA.addItem("a");
  f.lstA.addItem("c");
  f.lstA.addItem("b", 1);
  f.lstA.setListIndex(2);  // "c"
  f.lstA.addItem("first", 0);
  EXPECT_EQ(f.lstA.listIndex(), 3);  // still "c"
  f.lstA.removeItem(3);
  EXPECT_EQ(f.lstA.listIndex(), -1);
  EXPECT_EQ(f.lstA.listCount(), 3);
  EXPECT_EQ(f.lstA.list(7), "");
  EXPECT_EQ(f.lstA.itemData(-1), 0);
}

// Multi-select: Selected(i) and SelCount, Click on each change, indexes ascending.
TEST_F(FormsTest, MultiSelectList) {
  TestForm& f = shown();
  f.lstA.setMultiSelect(1);
  for (const char* s : {"a", "b", "c", "d"}) f.lstA.addItem(s);
  f.lstA.setSelected(3, true);
  f.lstA.setSelected(1, true);
  f.lstA.setSelected(1, true);
  f.lstA.userPick(3);  // toggles off
  EXPECT_EQ(f.lstA.selCount(), 1);
  EXPECT_EQ(f.lstA.selectedIndexes(), (std::vector<int>{1}));
  EXPECT_EQ(f.trace.size(), 3u);
}

// A user's clicks on a multi-select list, with the keys held.
struct PickCase {
  const char* what;
  int multiSelect;
  std::vector<std::pair<int, int>> picks;  // entry, shift mask
  std::vector<int> selected;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.what; }

constexpr int kCtrl = keys::kCtrlMask;
constexpr int kShift = keys::kShiftMask;

const PickCase kPickCases[] = {
    {"SimpleToggles", 1, {{1, 0}, {3, kCtrl}, {1, kShift}}, {3}},
    {"PlainClickSelectsOnlyIt", 2, {{1, 0}, {3, 0}}, {3}},
    {"CtrlAddsAndToggles", 2, {{1, 0}, {3, kCtrl}, {4, kCtrl}, {1, kCtrl}}, {3, 4}},
    {"ShiftRangeFromPlainClick", 2, {{3, 0}, {1, kShift}}, {1, 2, 3}},
    {"ShiftRangeFromCtrlClickClearsOthers", 2, {{0, 0}, {2, kCtrl}, {4, kShift}}, {2, 3, 4}},
    {"ShiftKeepsTheAnchor", 2, {{2, 0}, {4, kShift}, {0, kShift}}, {0, 1, 2}},
    {"CtrlShiftAddsTheRange", 2, {{0, 0}, {3, kCtrl}, {4, kCtrl | kShift}}, {0, 3, 4}},
    {"ShiftWithoutAnchorSelectsTheEntry", 2, {{2, kShift}}, {2}},
};

class ListPicks : public FormsTest, public ::testing::WithParamInterface<PickCase> {};

// Simple multi-selection toggles; extended selects as the keys say. The
// clicked entry becomes ListIndex, and each click runs Click once.
TEST_P(ListPicks, SelectsAsTheKeysSay) {
  const PickCase& c = GetParam();
  TestForm& f = shown();
  f.lstA.setMultiSelect(c.multiSelect);
  for (const char* s : {"a", "b", "c", "d", "e"}) f.lstA.addItem(s);
  Trace clicks;
  for (auto [index, shift] : c.picks) {
    ASSERT_TRUE(f.lstA.userPick(index, shift));
    clicks.push_back("lstA_Click " + std::to_string(index));
  }
  EXPECT_EQ(f.lstA.selectedIndexes(), c.selected);
  EXPECT_EQ(f.lstA.listIndex(), c.picks.back().first);
  EXPECT_EQ(f.trace, clicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListPicks, ::testing::ValuesIn(kPickCases),
                         [](const auto& test) { return std::string(test.param.what); });

// The combo's Change runs on typed or code-set text, not on a list pick.
TEST_F(FormsTest, ComboChangeOnTextNotOnPick) {
  TestForm& f = shown();
  f.cboA.addItem("Dine In");
  f.cboA.addItem("Pick Up");
  f.cboA.userPick(std::string_view("Pick Up"));
  EXPECT_EQ(f.cboA.text(), "Pick Up");
  f.cboA.setText("Delivery");
  f.cboA.userType("!");  // at the caret, which a code-set text puts at 0
  EXPECT_EQ(f.trace, (Trace{"cboA_Click", "cboA_Change Delivery", "cboA_Change !Delivery"}));
  EXPECT_EQ(f.cboA.listIndex(), -1);
}

// Text set to an entry's text makes that entry current, without Click.
TEST_F(FormsTest, ComboTextFindsEntry) {
  TestForm& f = shown();
  f.cboA.addItem("Dine In");
  f.cboA.setText("dine in");
  EXPECT_EQ(f.cboA.listIndex(), 0);
  EXPECT_EQ(f.trace, (Trace{"cboA_Change dine in"}));
}

// The entry a text makes current is the first equal to it in any case,
// accented letters too; an unaccented text finds no accented entry.
TEST_F(FormsTest, ComboTextFindsEntryInAnyCase) {
  TestForm& f = shown();
  for (const char* entry : {"Café", "Cafe au lait", "Crème", "cafe", "Flour", "CAFÉ"}) f.cboA.addItem(entry);
  const std::pair<const char*, int> cases[] = {{"CAFE", 3},  {"café", 0},  {"CAFÉ", 0}, {"crème", 2}, {"CRÈME", 2},
                                               {"flour", 4}, {"Flou", -1}, {"creme", -1}, {"", -1}};
  for (const auto& [typed, entry] : cases) {
    f.cboA.setText(typed);
    EXPECT_EQ(f.cboA.listIndex(), entry) << typed;
  }
}

// Emptying a combo's list empties its text too; entries' item data start at 0.
TEST_F(FormsTest, ComboClearEmptiesText) {
  TestForm& f = shown();
  f.cboA.addItem("Cup");
  f.cboA.setListIndex(0);
  EXPECT_EQ(f.cboA.itemData(0), 0);
  f.cboA.clear();
  EXPECT_EQ(f.cboA.text(), "");
  EXPECT_EQ(f.cboA.listIndex(), -1);
  EXPECT_EQ(f.cboA.listCount(), 0);
}

// A dropdown list (Style 2) accepts only an entry's text.
TEST_F(FormsTest, DropdownListTextMustBeAnEntry) {
  TestForm& f = shown();
  f.cboA.setStyle(2);
  f.cboA.addItem("Yes");
  f.cboA.addItem("No");
  f.cboA.setText("Maybe");
  EXPECT_EQ(f.cboA.listIndex(), -1);
  f.cboA.setText("No");
  EXPECT_EQ(f.cboA.listIndex(), 1);
  EXPECT_FALSE(f.cboA.userEdit("typed"));
  EXPECT_EQ(f.trace, (Trace{"cboA_Click"}));
}

// The arrow keys move the current entry of a list.
TEST_F(FormsTest, ArrowKeysMoveListIndex) {
  TestForm& f = shown();
  for (const char* s : {"a", "b"}) f.lstA.addItem(s);
  f.lstA.userKey(keys::kDown);
  f.lstA.userKey(keys::kDown);
  f.lstA.userKey(keys::kDown);
  EXPECT_EQ(f.lstA.listIndex(), 1);
  f.lstA.userKey(keys::kUp);
  EXPECT_EQ(f.trace, (Trace{"lstA_Click 0", "lstA_Click 1", "lstA_Click 0"}));
}

}  // namespace
}  // namespace kelvaro::test
