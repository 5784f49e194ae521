// Text boxes, typing, key events, KeyPreview, simulated keys, Tab order and
// the Default/Cancel buttons.
#include "forms_fixture.h"

namespace kelvaro::test {
namespace {

// A window that previews keys and queues keys from its handlers.
class KeyForm : public Form {
 public:
  KeyForm() : Form("frmKeys") {
    txt1.setTabIndex(0);
    txt3.setTabIndex(1);
    txt2.setTabIndex(2);
    for (TextBox* t : {&txt1, &txt2, &txt3}) {
      t->onGotFocus = [this, t] { trace.push_back(t->name() + "_GotFocus"); };
      t->onKeyUp = [this, t](int& k, int) { trace.push_back(t->name() + "_KeyUp " + std::to_string(k)); };
    }
  }
  Trace trace;
  TextBox txt1{this, "txt1"};
  TextBox txt2{this, "txt2"};
  TextBox txt3{this, "txt3"};
  bool swallowDigits = false;

 protected:
  void Form_KeyDown(int& k, int) override { trace.push_back("Form_KeyDown " + std::to_string(k)); }
  void Form_KeyPress(int& k) override {
    trace.push_back("Form_KeyPress " + std::to_string(k));
    if (swallowDigits && k >= '0' && k <= '9') k = 0;
  }
};

class KeysTest : public FormsTest {
 protected:
  KeyForm& keyForm() {
    KeyForm& f = registry.get<KeyForm>();
    f.show();
    f.trace.clear();
    return f;
  }
};

// Typing runs KeyDown, KeyPress, Change (when the text changed) and KeyUp per character.
TEST_F(FormsTest, TypingRunsKeyEventsPerCharacter) {
  TestForm& f = shown();
  f.txtA.setFocus();
  f.trace.clear();
  f.txtA.userType("1a");
  EXPECT_EQ(f.trace, (Trace{"txtA_KeyDown 49", "txtA_KeyPress 49", "txtA_Change 1", "txtA_KeyUp 49",
                            "txtA_KeyDown 65", "txtA_KeyPress 97", "txtA_Change 1a", "txtA_KeyUp 65"}));
}

// KeyPress may replace the character or swallow it (0).
TEST_F(FormsTest, KeyPressReplacesOrSwallows) {
  TestForm& f = shown();
  f.txtA.onKeyPress = [](int& k) {
    if (k >= 'a' && k <= 'z') k -= 32;
    if (k == '-') k = 0;
  };
  f.txtA.userType("ab-c");
  EXPECT_EQ(f.txtA.text(), "ABC");
}

// Code-set text runs Change only when it differs; MaxLength and Locked limit the user only.
TEST_F(FormsTest, TextBoxLimitsApplyToTheUser) {
  TestForm& f = shown();
  f.txtA.setText("x");
  f.txtA.setText("x");
  f.txtA.setMaxLength(3);
  f.txtA.setText("long text");
  f.txtA.userType("!");
  EXPECT_EQ(f.txtA.text(), "long text");  // code ignores MaxLength; the user cannot add beyond it
  f.txtA.setText("");
  f.txtA.userType("12345");
  EXPECT_EQ(f.txtA.text(), "123");
  f.txtA.setLocked(true);
  f.txtA.userType("9");
  EXPECT_EQ(f.txtA.text(), "123");
}

// MaxLength counts characters; a paste is cut to it, a line break takes two
// of them, and an editable combo box has it too.
TEST_F(FormsTest, MaxLengthCutsPastesAndLimitsCombos) {
  TestForm& f = shown();
  f.txtB.setMaxLength(4);
  f.txtB.userEdit("\xC3\xA9t\xC3\xA9s!");
  EXPECT_EQ(f.txtB.text(), "\xC3\xA9t\xC3\xA9s");
  f.txtB.setMultiLine(true);
  f.txtB.setText("abc");
  f.txtB.setSelStart(3);
  f.txtB.userKey(13);
  EXPECT_EQ(f.txtB.text(), "abc");  // CR LF would make five
  f.cboA.setMaxLength(3);
  EXPECT_EQ(f.cboA.get("MaxLength").toInt64(), 3);
  f.cboA.userType("onion");
  EXPECT_EQ(f.cboA.text(), "oni");
  f.cboA.userEdit("garlic");
  EXPECT_EQ(f.cboA.text(), "gar");
}

// Typing takes out what pasting takes out: DEL and the C1 controls (U+0085
// among them) never reach a box's text, typed one by one or pasted whole.
TEST_F(FormsTest, TypedControlCharactersAreTakenOutAsPastedOnes) {
  TestForm& f = shown();
  const std::string silly = "a\x7F" "\xC2\x80" "\xC2\x85" "\xC2\x9F" "b\xC2\xA0";
  f.txtA.userType(silly);
  f.cboA.userType(silly);
  f.txtB.userEdit(silly);
  for (const std::string& got : {f.txtA.text(), f.cboA.text(), f.txtB.text()}) EXPECT_EQ(got, "ab\xC2\xA0");
}

// SelStart, SelLength and SelText count characters; SelText replaces the selection.
TEST_F(FormsTest, SelectionAndSelText) {
  TestForm& f = shown();
  f.txtA.setText("Crème brûlée");
  f.txtA.setSelStart(6);
  f.txtA.setSelLength(99);
  EXPECT_EQ(f.txtA.selLength(), 6);
  EXPECT_EQ(f.txtA.selText(), "brûlée");
  f.txtA.setSelText("caramel");
  EXPECT_EQ(f.txtA.text(), "Crème caramel");
  f.txtA.userType("\b\b\b");
  EXPECT_EQ(f.txtA.text(), "Crème cara");
}

// In a multi-line box Backspace after a CR LF removes the whole line break,
// which the user sees as one step; Change runs once for it.
TEST_F(FormsTest, BackspaceRemovesTheWholeLineBreak) {
  TestForm& f = shown();
  f.txtA.setMultiLine(true);
  f.txtA.setText("ab\r\n");
  f.txtA.setSelStart(4);
  f.trace.clear();
  f.txtA.userKey(keys::kBack);
  EXPECT_EQ(f.txtA.text(), "ab");
  EXPECT_EQ(f.txtA.selStart(), 2);
  EXPECT_EQ(f.trace, (Trace{"txtA_GotFocus", "txtA_KeyDown 8", "txtA_KeyPress 8", "txtA_Change ab", "txtA_KeyUp 8"}));
}

// With KeyPreview the form sees KeyDown and KeyPress first and may swallow them.
TEST_F(KeysTest, KeyPreviewSeesKeysFirst) {
  KeyForm& f = keyForm();
  f.setKeyPreview(true);
  f.swallowDigits = true;
  f.txt1.userType("7x");
  EXPECT_EQ(f.txt1.text(), "x");
  EXPECT_EQ(f.trace, (Trace{"Form_KeyDown 55", "Form_KeyPress 55", "txt1_KeyUp 55", "Form_KeyDown 88",
                            "Form_KeyPress 120", "txt1_KeyUp 88"}));
}

// Tab follows TabIndex, skipping hidden and disabled controls, and wraps around.
TEST_F(KeysTest, TabOrderSkipsHiddenAndDisabled) {
  KeyForm& f = keyForm();  // the focus starts on txt1
  const std::pair<const char*, const char*> steps[] = {{"", "txt3"}, {"", "txt2"}, {"", "txt1"}};
  for (auto [_, expected] : steps) {
    f.userKey(keys::kTab);
    EXPECT_EQ(f.activeControl()->name(), expected);
  }
  f.txt3.setVisible(false);
  f.txt2.setEnabled(false);
  f.userFocusNext();  // nothing else to go to: the focus stays
  EXPECT_EQ(f.activeControl(), &f.txt1);
}

// Simulated keys are handled after the running handler returns, in order.
TEST_F(KeysTest, SentKeysWaitForTheHandler) {
  KeyForm& f = keyForm();
  f.txt1.onKeyUp = [&](int& k, int) {
    if (k != keys::kReturn) return;
    f.sendKeys("{TAB}");
    f.trace.push_back("handler end");
  };
  f.txt1.userKey(keys::kReturn);
  EXPECT_EQ(f.trace, (Trace{"handler end", "txt3_GotFocus", "txt3_KeyUp 9"}));
}

// Queued keys reach the focused control of the active window: text and arrows.
TEST_F(KeysTest, SentKeysTypeIntoFocusedControl) {
  KeyForm& f = keyForm();
  f.txt1.onGotFocus = [&] { f.sendKeys("ab{TAB}c"); };
  f.txt3.setFocus();
  f.txt1.setFocus();
  EXPECT_EQ(f.txt1.text(), "ab");
  EXPECT_EQ(f.txt3.text(), "c");
}

// Enter presses the default button, Escape the cancel button; their key events do not reach the box.
TEST_F(FormsTest, EnterAndEscapePressDefaultAndCancel) {
  TestForm& f = shown();
  f.txtA.userKey(keys::kReturn);
  f.txtA.userKey(keys::kEscape);
  EXPECT_EQ(f.trace, (Trace{"txtA_GotFocus", "cmdOK_Click", "txtA_KeyUp 13", "cmdCancel_Click", "txtA_KeyUp 27"}));
}

// Enter on a focused button presses that button, not the default one.
TEST_F(FormsTest, EnterPressesFocusedButton) {
  TestForm& f = shown();
  f.cmdCancel.setFocus();
  f.userKey(keys::kReturn);
  EXPECT_EQ(f.trace, (Trace{"cmdCancel_Click"}));
}

// The parsing of simulated keys.
TEST(SendKeys, Parse) {
  using K = std::vector<KeyStroke>;
  EXPECT_EQ(parseSendKeys("{TAB}"), (K{{keys::kTab, 0, -1}}));
  EXPECT_EQ(parseSendKeys("+{TAB}"), (K{{keys::kTab, keys::kShiftMask, -1}}));
  EXPECT_EQ(parseSendKeys("{UP}{DOWN}"), (K{{keys::kUp, 0, -1}, {keys::kDown, 0, -1}}));
  EXPECT_EQ(parseSendKeys("~"), (K{{keys::kReturn, 0, keys::kReturn}}));
  EXPECT_EQ(parseSendKeys("{ENTER}"), (K{{keys::kReturn, 0, keys::kReturn}}));
  EXPECT_EQ(parseSendKeys("a{+}"), (K{{'A', 0, 'a'}, strokeForChar('+')}));
  EXPECT_EQ(parseSendKeys("{F5}"), (K{{keys::kF1 + 4, 0, -1}}));
  EXPECT_EQ(parseSendKeys("{NOPE}"), std::nullopt);
}

}  // namespace
}  // namespace kelvaro::test

namespace kelvaro::test {
namespace {

// Alt with the letter after "&" clicks that button, giving it the focus. A
// button designed without an access key shows data: its "&" is no key.
TEST_F(FormsTest, AltAccessKeyClicksButton) {
  TestForm& f = shown();
  f.cmdCancel.setCaption("&Back");
  f.cmdOK.setCaption("Fish &Go");
  f.txtA.setFocus();
  f.trace.clear();
  f.userKey('G', keys::kAltMask);
  EXPECT_EQ(f.trace, (Trace{"txtA_KeyDown 71", "txtA_KeyUp 71"}));  // the box's own key
  f.trace.clear();
  f.userKey('B', keys::kAltMask);
  EXPECT_EQ(f.trace, (Trace{"txtA_LostFocus", "cmdCancel_Click"}));
  EXPECT_EQ(f.activeControl(), &f.cmdCancel);
}

// A click moves the focus: LostFocus of the old control, then GotFocus of the new.
TEST_F(FormsTest, FocusEventsInOrder) {
  TestForm& f = shown();
  f.txtA.userClick();
  f.txtB.userClick();
  f.lblA.userClick();  // a label takes no focus
  EXPECT_EQ(f.trace, (Trace{"txtA_GotFocus", "txtA_LostFocus", "txtB_GotFocus"}));
  EXPECT_EQ(f.activeControl(), &f.txtB);
}

// Regaining the focus after a dialog runs GotFocus again for the control that
// held it, and moves the focus to a control that did not.
TEST_F(FormsTest, RegainFocusRunsGotFocus) {
  TestForm& f = shown();
  f.txtA.userClick();
  f.trace.clear();
  EXPECT_TRUE(f.txtA.regainFocus());
  EXPECT_TRUE(f.txtB.regainFocus());
  f.txtB.setVisible(false);
  EXPECT_FALSE(f.txtB.regainFocus());
  EXPECT_EQ(f.trace, (Trace{"txtA_GotFocus", "txtA_LostFocus", "txtB_GotFocus"}));
}

// The right button runs MouseDown without moving the focus or the list's selection.
TEST_F(FormsTest, RightButtonMouseDown) {
  TestForm& f = shown();
  f.lstA.addItem("a");
  int button = 0;
  f.lstA.onMouseDown = [&](int b, int, int, int) { button = b; };
  EXPECT_TRUE(f.lstA.userMouseDown(keys::kRightButton));
  EXPECT_EQ(button, keys::kRightButton);
  EXPECT_EQ(f.activeControl(), &f.cmdOK);
  EXPECT_EQ(f.lstA.listIndex(), -1);
}

// A control inside a disabled frame takes no user action, yet code still sets it.
TEST_F(FormsTest, DisabledContainerBlocksTheUserOnly) {
  TestForm& f = shown();
  f.fraBox.setEnabled(false);
  EXPECT_FALSE(f.chkA.userClick());
  EXPECT_FALSE(f.optA.setFocus());
  f.chkA.setValue(1);
  EXPECT_EQ(f.trace, (Trace{"chkA_Click 1"}));
}

}  // namespace
}  // namespace kelvaro::test

namespace kelvaro::test {
namespace {

// What each queued key does once the sending handler has returned, as
// (keys sent from a button's Click while the focus is on the grid, result).
TEST_F(FormsTest, QueuedKeysTable) {
  struct Case {
    const char* keys;
    const char* expected;  // after: the focused control, the grid's row, the last event
  };
  const Case cases[] = {
      {"{DOWN}", "flxg row 2"},
      {"{DOWN}{DOWN}{UP}", "flxg row 2"},
      {"{UP}", "flxg row 1"},
      {"{TAB}", "cmdOK row 1"},
      {"+{TAB}", "lstA row 1"},
      {"{ENTER}", "flxg row 1 cmdOK_Click"},
  };
  for (const Case& c : cases) {
    TestForm& f = shown();
    f.flxg.setRows(4);
    f.flxg.setRow(1);
    f.cmdCancel.onClick = [&f, keys = std::string(c.keys)] { f.sendKeys(keys); };
    f.flxg.setFocus();
    f.trace.clear();
    f.cmdCancel.press();
    std::string state = f.activeControl()->name() + " row " + std::to_string(f.flxg.row());
    if (!f.trace.empty()) state += " " + f.trace.back();
    EXPECT_EQ(state, c.expected) << c.keys;
    f.unload();
  }
}

}  // namespace
}  // namespace kelvaro::test
