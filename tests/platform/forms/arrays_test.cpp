// Control arrays: design-time and run-time elements, array events.
#include "forms_fixture.h"

namespace kelvaro::test {
namespace {

class ArrayForm : public Form {
 public:
  ArrayForm() : Form("frmArray") {
    cmdTab(0).setCaption("Tab 0");
    cmdTab(0).move(100, 200, 900, 400);
    cmdTab(0).setToolTipText("Next tab");
    cmdTab.add(2).setCaption("Tab 2");
    cmdTab.onClick = [this](int index) { clicks.push_back(index); };
    txtOption.onChange = [this](int index) { changes.push_back(index); };
  }
  ControlArray<CommandButton> cmdTab{this, "cmdTab", 1};
  ControlArray<TextBox> txtOption{this, "txtOption", 3};
  std::vector<int> clicks, changes;
};

// Elements by index; a missing index gives a null control.
TEST_F(FormsTest, ArrayElementsByIndex) {
  ArrayForm& f = registry.get<ArrayForm>();
  EXPECT_EQ(f.cmdTab(2).caption(), "Tab 2");
  EXPECT_TRUE(f.cmdTab(1).isNull());
  EXPECT_EQ(&f.control("cmdtab", 2), &f.cmdTab(2));
  EXPECT_TRUE(f.control("cmdTab").isNull());  // an array needs its index
  EXPECT_EQ(f.cmdTab.lbound(), 0);
  EXPECT_EQ(f.cmdTab.ubound(), 2);
}

// The array's handler runs with the element's index; an element's own handler wins.
TEST_F(FormsTest, ArrayEventsCarryIndex) {
  ArrayForm& f = registry.get<ArrayForm>();
  f.cmdTab(2).press();
  f.txtOption(1).setText("x");
  f.cmdTab(0).onClick = [&] { f.clicks.push_back(-99); };
  f.cmdTab(0).press();
  EXPECT_EQ(f.clicks, (std::vector<int>{2, -99}));
  EXPECT_EQ(f.changes, (std::vector<int>{1}));
}

// An element's own handler may replace or clear itself as it runs: the
// running one goes on to its end, the next press runs its replacement, and
// once cleared the element's presses go to the array's handler again.
TEST_F(FormsTest, ElementHandlerReplacedOrClearedWhileItRuns) {
  ArrayForm& f = registry.get<ArrayForm>();
  CommandButton& tab = f.cmdTab(0);
  tab.onClick = [&f, &tab, label = std::string("first")] {
    tab.onClick = [&f, &tab] {
      tab.onClick = nullptr;
      f.clicks.push_back(-2);
    };
    f.clicks.push_back(label == "first" ? -1 : -99);  // its own captures still alive
  };
  for (int press = 0; press < 3; ++press) tab.press();
  EXPECT_EQ(f.clicks, (std::vector<int>{-1, -2, 0}));
  EXPECT_FALSE(tab.onClick);
}

// Load copies the lowest element's design, hidden; it takes the array's events.
TEST_F(FormsTest, LoadElementAtRunTime) {
  RecordingObserver seen;
  registry.addObserver(&seen);
  ArrayForm& f = registry.get<ArrayForm>();
  EXPECT_TRUE(f.cmdTab.load(5));
  EXPECT_FALSE(f.cmdTab.load(5));
  EXPECT_EQ(f.cmdTab(5).caption(), "Tab 0");
  EXPECT_EQ(f.cmdTab(5).width(), 900);
  EXPECT_EQ(f.cmdTab(5).toolTipText(), "Next tab");
  EXPECT_FALSE(f.cmdTab(5).visible());
  f.cmdTab(5).press();
  EXPECT_EQ(f.clicks, (std::vector<int>{5}));
  EXPECT_EQ(seen.events.back(), "created cmdTab(5)");
}

// Only elements loaded at run time can be unloaded; the index is free again.
TEST_F(FormsTest, UnloadElement) {
  ArrayForm& f = registry.get<ArrayForm>();
  f.cmdTab.load(3);
  EXPECT_FALSE(f.cmdTab.unload(0));
  EXPECT_TRUE(f.cmdTab.unload(3));
  EXPECT_TRUE(f.cmdTab(3).isNull());
  EXPECT_EQ(f.findControl("cmdTab", 3), nullptr);
  EXPECT_TRUE(f.cmdTab.load(3));
}

// Elements unloaded in any order leave the form's other controls in their
// creation order.
TEST_F(FormsTest, UnloadedElementsLeaveTheRestInCreationOrder) {
  ArrayForm& f = registry.get<ArrayForm>();
  for (int i : {3, 4, 5, 6}) f.cmdTab.load(i);
  for (int i : {4, 6, 3}) f.cmdTab.unload(i);
  std::string order;
  for (const Control* c : f.controls()) order += c->name() + std::to_string(c->index()) + " ";
  EXPECT_EQ(order, "cmdTab0 txtOption0 txtOption1 txtOption2 cmdTab2 cmdTab5 ");
}

// Elements loaded in any order, between and after the others, are found by
// their own index, listed in ascending order, and the gaps stay empty.
TEST_F(FormsTest, ElementsLoadedInAnyOrderFoundByIndex) {
  ArrayForm& f = registry.get<ArrayForm>();
  for (int i : {7, 4, 9, 3, 1}) EXPECT_TRUE(f.cmdTab.load(i));
  EXPECT_TRUE(f.cmdTab.unload(4));
  EXPECT_EQ(f.cmdTab.indexes(), (std::vector<int>{0, 1, 2, 3, 7, 9}));
  for (int i : f.cmdTab.indexes()) EXPECT_EQ(f.cmdTab(i).index(), i);
  for (int i : {-1, 4, 5, 6, 8, 10}) EXPECT_FALSE(f.cmdTab.exists(i)) << i;
  EXPECT_EQ(f.cmdTab(2).caption(), "Tab 2");
  EXPECT_EQ(f.cmdTab.count(), 6);
  EXPECT_EQ(f.cmdTab.ubound(), 9);
}

// An element that unloads itself from its own Click handler finishes safely.
TEST_F(FormsTest, ElementUnloadsItselfInItsHandler) {
  ArrayForm& f = registry.get<ArrayForm>();
  f.cmdTab.load(4);
  f.cmdTab(4).onClick = [&] {
    f.cmdTab.unload(4);
    f.clicks.push_back(4);
  };
  f.cmdTab(4).press();
  EXPECT_EQ(f.clicks, (std::vector<int>{4}));
  EXPECT_FALSE(f.cmdTab.exists(4));
}

}  // namespace
}  // namespace kelvaro::test
