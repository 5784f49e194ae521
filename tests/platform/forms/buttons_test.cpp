// Pressing buttons by code, check boxes, option groups.
#include "forms_fixture.h"

namespace kelvaro::test {
namespace {

// A press by code runs Click at once and to its end, before the presser goes on.
TEST_F(FormsTest, PressRunsClickBeforeThePresserGoesOn) {
  TestForm& f = shown();
  f.cmdCancel.onClick = [&] { f.trace.push_back("cancel start"); f.cmdOK.press(); f.trace.push_back("cancel end"); };
  f.cmdCancel.press();
  EXPECT_EQ(f.trace, (Trace{"cancel start", "cmdOK_Click", "cancel end"}));
}

// Hidden buttons, disabled windows and disabled containers do not stop a press.
TEST_F(FormsTest, PressWorksHiddenAndInDisabledWindow) {
  TestForm& f = registry.get<TestForm>();  // loaded, never shown
  f.setEnabled(false);
  f.cmdHidden.press();
  f.cmdHidden.setValue(true);
  EXPECT_EQ(f.trace, (Trace{"Form_Load", "cmdHidden_Click", "cmdHidden_Click"}));
}

// A disabled button ignores a press, by code and by the user.
TEST_F(FormsTest, DisabledButtonIgnoresPress) {
  TestForm& f = shown();
  f.cmdOK.setEnabled(false);
  f.cmdOK.press();
  EXPECT_FALSE(f.cmdOK.userClick());
  EXPECT_TRUE(f.trace.empty());
}

// The user cannot click a hidden button or one in a disabled window.
TEST_F(FormsTest, UserClickNeedsAReachableButton) {
  TestForm& f = shown();
  EXPECT_FALSE(f.cmdHidden.userClick());
  f.setEnabled(false);
  EXPECT_FALSE(f.cmdOK.userClick());
  f.setEnabled(true);
  EXPECT_TRUE(f.cmdOK.userClick());
  EXPECT_EQ(f.trace, (Trace{"cmdOK_Click"}));
}

// Setting a check box's value runs Click only when it changes.
TEST_F(FormsTest, CheckBoxClickOnlyOnChange) {
  TestForm& f = shown();
  f.chkA.setValue(0);
  f.chkA.setValue(1);
  f.chkA.setValue(1);
  f.chkA.setValue(2);
  f.chkA.setValue(7);  // not a value: ignored
  EXPECT_EQ(f.trace, (Trace{"chkA_Click 1", "chkA_Click 2"}));
  EXPECT_FALSE(f.chkA.isChecked());  // grayed is not ticked
}

// The user's click toggles: unchecked -> checked, checked or grayed -> unchecked.
TEST_F(FormsTest, CheckBoxUserClickToggles) {
  TestForm& f = shown();
  const int cases[][2] = {{0, 1}, {1, 0}, {2, 0}};
  for (auto [from, to] : cases) {
    f.chkA.setValue(from);
    f.chkA.userClick();
    EXPECT_EQ(f.chkA.value(), to) << from;
  }
}

// Selecting an option clears the others of its container only; Click only
// when it was not selected before.
TEST_F(FormsTest, OptionButtonsExclusiveWithinContainer) {
  TestForm& f = shown();
  f.optC.setValue(true);
  f.optA.setValue(true);
  f.optA.setValue(true);
  f.optB.setValue(true);
  EXPECT_EQ(f.trace, (Trace{"optC_Click", "optA_Click", "optB_Click"}));
  EXPECT_FALSE(f.optA.value());
  EXPECT_TRUE(f.optB.value());
  EXPECT_TRUE(f.optC.value());  // another container
}

// An option button that receives the focus becomes selected.
TEST_F(FormsTest, OptionButtonSelectedOnFocus) {
  TestForm& f = shown();
  EXPECT_TRUE(f.optB.setFocus());
  EXPECT_TRUE(f.optB.value());
  EXPECT_EQ(f.trace, (Trace{"optB_Click"}));
  f.optB.userClick();  // already selected: no second Click
  EXPECT_EQ(f.trace.size(), 1u);
}

// The "&" of a caption marks the access key; "&&" is a literal ampersand.
TEST_F(FormsTest, AccessKeyFromCaption) {
  TestForm& f = shown();
  const std::pair<const char*, char> cases[] = {{"&Sales", 'S'}, {"Bill Late&r", 'R'}, {"A && B", 0}, {"OK", 0}};
  for (auto [caption, key] : cases) {
    f.cmdCancel.setCaption(caption);  // designed with an access key
    EXPECT_EQ(f.cmdCancel.accessKey(), key) << caption;
  }
}

}  // namespace
}  // namespace kelvaro::test
