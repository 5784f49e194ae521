// Timers, the tab control, up-down, calendar, progress bar, menus.
#include "forms_fixture.h"

#include "platform/value/dates.h"

namespace kelvaro::test {
namespace {

class PanelForm : public Form {
 public:
  PanelForm() : Form("frmPanel") {
    tmrClock.setInterval(1000);
    tmrClock.onTimer = [this] { trace.push_back("tmrClock_Timer"); };
    SSTab1.setTabs(3);
    txtOnTab1.setContainer(&SSTab1, 1);
    SSTab1.onTabClick = [this](int previous) { trace.push_back("SSTab1_Click " + std::to_string(previous)); };
    mnuFile.setCaption("&File");
    mnuSave.setContainer(&mnuFile);
    mnuSave.setShortcut("Ctrl+S");
    mnuSave.onClick = [this] { trace.push_back("mnuSave_Click"); };
    udQty.setMax(3);
    udQty.onChange = [this] { trace.push_back("udQty_Change " + std::to_string(udQty.value())); };
    cmdRun.onClick = [this] {
      trace.push_back("cmdRun start");
      tmrClock.tick();
      trace.push_back("cmdRun end");
    };
  }
  Trace trace;
  Timer tmrClock{this, "tmrClock"};
  TabControl SSTab1{this, "SSTab1"};
  TextBox txtOnTab1{this, "txtOnTab1"};
  Menu mnuFile{this, "mnuFile"};
  Menu mnuSave{this, "mnuSave"};
  UpDown udQty{this, "udQty"};
  Calendar Calendar1{this, "Calendar1"};
  ProgressBar pbLoad{this, "pbLoad"};
  CommandButton cmdRun{this, "cmdRun"};
};

class PanelTest : public FormsTest {
 protected:
  PanelForm& panel() {
    PanelForm& f = registry.get<PanelForm>();
    f.show();
    f.trace.clear();
    return f;
  }
};

// A tick fires only while Enabled with an Interval; never inside a running handler.
TEST_F(PanelTest, TimerTicksBetweenHandlersOnly) {
  PanelForm& f = panel();
  f.cmdRun.press();
  EXPECT_EQ(f.trace, (Trace{"cmdRun start", "cmdRun end", "tmrClock_Timer"}));
  f.tmrClock.setEnabled(false);
  EXPECT_FALSE(f.tmrClock.tick());
  f.tmrClock.setEnabled(true);
  f.tmrClock.setInterval(0);
  EXPECT_FALSE(f.tmrClock.tick());
  EXPECT_EQ(f.trace.size(), 3u);
}

// Controls on a tab show only while it is current; a tab change runs Click with the previous tab.
TEST_F(PanelTest, TabControlPagesAndClick) {
  PanelForm& f = panel();
  EXPECT_FALSE(f.txtOnTab1.isShowing());
  EXPECT_FALSE(f.txtOnTab1.setFocus());
  f.SSTab1.setTab(1);
  f.SSTab1.setTab(1);
  EXPECT_TRUE(f.txtOnTab1.isShowing());
  f.SSTab1.setTabEnabled(2, false);
  EXPECT_FALSE(f.SSTab1.userSelectTab(2));
  EXPECT_TRUE(f.SSTab1.userSelectTab(0));
  EXPECT_EQ(f.trace, (Trace{"SSTab1_Click 0", "SSTab1_Click 1"}));
}

// A menu item is clicked by the user or its shortcut, not while it or its parent is disabled;
// the items of a hidden top-level menu (a pop-up menu) can be clicked.
TEST_F(PanelTest, MenuClickAndShortcut) {
  PanelForm& f = panel();
  EXPECT_TRUE(f.mnuSave.userClick());
  f.userKey('S', keys::kCtrlMask);
  f.mnuFile.setVisible(false);
  EXPECT_TRUE(f.mnuSave.userClick());
  f.mnuSave.setVisible(false);
  EXPECT_FALSE(f.mnuSave.userClick());
  f.mnuSave.setVisible(true);
  f.mnuFile.setVisible(true);
  f.mnuFile.setEnabled(false);
  EXPECT_FALSE(f.mnuSave.userClick());
  f.userKey('S', keys::kCtrlMask);
  EXPECT_EQ(f.trace, (Trace{"mnuSave_Click", "mnuSave_Click", "mnuSave_Click"}));
}

// The items of a pop-up menu (a hidden top-level menu) are chosen while it
// pops up; a hidden or disabled item is not.
TEST_F(PanelTest, PopupMenuItemClickedUnderAHiddenTop) {
  PanelForm& f = panel();
  f.mnuFile.setVisible(false);
  EXPECT_TRUE(f.mnuSave.userClick());
  f.mnuSave.setEnabled(false);
  EXPECT_FALSE(f.mnuSave.userClick());
  f.mnuSave.setEnabled(true);
  f.mnuSave.setVisible(false);
  EXPECT_FALSE(f.mnuSave.userClick());
  EXPECT_EQ(f.trace, (Trace{"mnuSave_Click"}));
}

// Up-down: steps by Increment within Min..Max, Change only when the value moves.
TEST_F(PanelTest, UpDownSteps) {
  PanelForm& f = panel();
  for (int i = 0; i < 4; ++i) f.udQty.userUp();
  f.udQty.setWrap(true);
  f.udQty.userUp();
  EXPECT_EQ(f.trace, (Trace{"udQty_Change 1", "udQty_Change 2", "udQty_Change 3", "udQty_Change 0"}));
}

// The calendar's year, month and day read and set; a code change runs no event, a pick runs DateClick.
TEST_F(PanelTest, CalendarFieldsAndPick) {
  PanelForm& f = panel();
  f.Calendar1.onClick = [&] { f.trace.push_back("Calendar1_Click " + std::to_string(f.Calendar1.day())); };
  f.Calendar1.setYear(2008);
  f.Calendar1.setMonth(1);
  f.Calendar1.setDay(31);
  f.Calendar1.setMonth(2);  // the day is kept within the month
  EXPECT_EQ(f.Calendar1.day(), 29);
  EXPECT_TRUE(f.trace.empty());
  f.Calendar1.userPickDate(DateSerial(2008, 1, 5));
  EXPECT_EQ(f.Calendar1.month(), 1);
  EXPECT_EQ(f.trace, (Trace{"Calendar1_Click 5"}));
}

// A progress bar ignores values outside Min..Max.
TEST_F(PanelTest, ProgressBarRange) {
  PanelForm& f = panel();
  f.pbLoad.setValue(40);
  f.pbLoad.setValue(140);
  EXPECT_EQ(f.pbLoad.value(), 40);
}

// A user action whose handler closes the window finishes safely; the window is gone.
TEST_F(FormsTest, UserActionClosingItsWindow) {
  TestForm& f = shown();
  f.cmdOK.onClick = [&f] { f.unload(); };
  EXPECT_TRUE(f.cmdOK.userDblClick());
  EXPECT_FALSE(registry.isLoaded<TestForm>());
  EXPECT_EQ(registry.get<TestForm>().trace, (Trace{"Form_Load"}));  // a fresh instance
}

// Typing stops when a character's handler closes the window.
TEST_F(FormsTest, TypingStopsWhenTheWindowCloses) {
  TestForm& f = shown();
  f.txtA.onChange = [&f] { f.unload(); };
  EXPECT_TRUE(f.txtA.userType("abc"));
  EXPECT_FALSE(registry.isLoaded<TestForm>());
}

}  // namespace
}  // namespace kelvaro::test
