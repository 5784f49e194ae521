// The staff menu: role test, staff windows, letter keys, centring, close.
#include "shell/staffmenu/fraMenu2.h"
#include "platform/forms/keys.h"
#include "staffmenu_fixture.h"

namespace kelvaro::testing {
namespace {

class Menu2Test : public StaffMenuTest {
 protected:
  fraMenu2& menu(const std::string& role) {
    app().state<CoreSettings>().strTerminalType = role;
    fraMenu2& m = forms().get<fraMenu2>();
    m.show();
    return m;
  }
};

// Only "Main" (blanks around allowed) passes; the message repeats the role as stored.
TEST_F(Menu2Test, RoleTest) {
  const struct {
    std::string role;
    bool allowed;
  } cases[] = {{"Main", true}, {" Main ", true}, {"main", false}, {"MAIN", false}, {"Sales ", false}};
  for (const auto& c : cases) {
    approval() = "Yes";
    fraMenu2& m = menu(c.role);
    m.cmdHoliday.press();
    EXPECT_EQ(forms().isLoaded("fraHoliday"), c.allowed) << c.role;
    EXPECT_EQ(m.enabled(), !c.allowed) << c.role;
    EXPECT_EQ(approval(), c.allowed ? "No" : "Yes") << c.role;
    if (!c.allowed) {
      EXPECT_EQ(t.dialogs().messages().back().text, "This is ONLY a " + c.role + " Terminal, Access Denied !");
    }
    forms().unloadAll();
  }
}

// Every command and menu entry: the window it shows (the staff menu then
// disabled), whether the role test runs first, whether the approval is spent.
TEST_F(Menu2Test, CommandTable) {
  for (const char* name : {"fraWorkSchedule2", "fraLabor", "fraPayroll", "fraY2Date"})
    forms().add(name, [name] { return std::make_unique<frmStandIn>(name); });
  app().state<ScreenLayout>().frmCurrentWorkSchedule = "fraWorkSchedule2";
  const struct {
    std::string command, window;
    bool roleTest;
  } cases[] = {{"cmdSchedule", "fraWorkSchedule2", true}, {"cmdEmployee", "fraEmployee2", true},
               {"Command2", "fraSignIN", false},          {"cmdPayroll", "fraSchedule", true},
               {"mnuTheTime", "fraTime", false},          {"mnuTime", "fraSchedule", true},
               {"mnuLabor", "fraLabor", true},            {"mnuPaycheck", "fraPayroll", true},
               {"mnuYear2Date", "fraY2Date", true},       {"mnuHolidays", "fraHoliday", true}};
  for (const auto& c : cases) {
    for (const char* role : {"Main", "Sales"}) {
      approval() = "Yes";
      fraMenu2& m = menu(role);
      if (auto* button = dynamic_cast<CommandButton*>(&m.control(c.command))) button->press();
      else m.control(c.command).userClick();
      const bool shown = std::string(role) == "Main" || !c.roleTest;
      EXPECT_EQ(forms().isLoaded(c.window), shown) << c.command << " " << role;
      EXPECT_EQ(m.enabled(), !shown) << c.command << " " << role;
      EXPECT_EQ(approval(), shown && c.roleTest ? "No" : "Yes") << c.command << " " << role;
      forms().unloadAll();
    }
  }
}

// Clock-IN/OUT and View Current Time need no role and keep the approval.
TEST_F(Menu2Test, UntestedCommandsOnAClockTerminal) {
  fraMenu2& m = menu("Clock-IN");
  approval() = "Yes";
  m.Command2.press();
  m.setEnabled(true);
  m.mnuTheTime.userClick();
  EXPECT_TRUE(forms().isLoaded("fraSignIN"));
  EXPECT_TRUE(forms().isLoaded("fraTime"));
  EXPECT_FALSE(m.enabled());
  EXPECT_EQ(approval(), "Yes");
  EXPECT_TRUE(t.dialogs().messages().empty());
}

// Letter keys act on release whatever the modifiers; T reaches the time card.
TEST_F(Menu2Test, LetterKeys) {
  fraMenu2& m = menu("Main");
  m.userKey('Q', keys::kShiftMask);
  EXPECT_TRUE(m.enabled());
  m.userKey('T', keys::kShiftMask | keys::kAltMask);
  EXPECT_TRUE(forms().isLoaded("fraSchedule"));
  EXPECT_FALSE(m.enabled());
}

// The frame is centred left to right with two fifths of the free height
// above it; a window smaller than the frame puts it at negative offsets.
TEST_F(Menu2Test, CentringTheFrame) {
  fraMenu2& m = menu("Main");
  m.userResize(12935, 9935);
  EXPECT_EQ(m.Frame1.left(), 1000);
  EXPECT_EQ(m.Frame1.top(), 800);
  m.userResize(8935, 6935);
  EXPECT_EQ(m.Frame1.left(), -1000);
  EXPECT_EQ(m.Frame1.top(), -400);
}

// Closing enables the main menu that opened it and leaves no operation under way on the database.
TEST_F(Menu2Test, CloseEnablesEveryWindow) {
  frmStandIn& main = standIn("fraMenu");
  main.show();
  fraMenu2& m = menu("Main");
  main.disableUnder(m);
  m.mnuExit.userClick();
  EXPECT_FALSE(forms().isLoaded("fraMenu2"));
  EXPECT_TRUE(main.enabled());
  EXPECT_FALSE(app().dbMain && app().dbMain->inTransaction());
}

}  // namespace
}  // namespace kelvaro::testing
