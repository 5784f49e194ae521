// The number pad, the keyboards and the pad-caller protocol.
#include "core/input/fraCalendar.h"
#include "core/input/fraKeyboard.h"
#include "core/input/fraKeyboard2.h"
#include "core/input/fraNumpad.h"
#include "input_fixture.h"

namespace kelvaro::testing {
namespace {

void pressAll(Form& pad, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) pad.control<CommandButton>(key).press();
}

struct PadCase {
  std::string boxText;
  std::vector<std::string> keys;
  std::string display;
};

// The keys append their caption ("10" after 5 reads 510), "<---" drops the
// last character, Clear empties the display.
TEST_F(InputTest, NumberPadKeys) {
  const PadCase cases[] = {
      {"5", {"cmd10"}, "510"},     {"", {"cmd100"}, "100"},          {"", {"cmdClear"}, ""},
      {"12", {"cmdPoint", "cmd3", "cmdPoint"}, "12.3."}, {"51", {"cmdClear"}, "5"}, {"7", {"cmd50", "cmdCancel"}, ""},
  };
  for (const PadCase& c : cases) {
    frmCaller& f = caller(c.boxText);
    ASSERT_TRUE(OpenPad(f.txtA, Pad::NumberPad));
    fraNumpad& pad = forms().get<fraNumpad>();
    pressAll(pad, c.keys);
    EXPECT_EQ(pad.lblView.caption(), c.display) << c.boxText;
    pad.unload();
  }
}

// OK writes the trimmed display into the box, closes the pad and runs the box's GotFocus.
TEST_F(InputTest, NumberPadOkWritesTrimmedTextBack) {
  frmCaller& f = caller(" 12 ");
  OpenPad(f.txtA, Pad::NumberPad);
  forms().get<fraNumpad>().cmdExit.press();
  EXPECT_EQ(f.txtA.text(), "12");
  EXPECT_FALSE(forms().isLoaded("fraNumpad"));
  EXPECT_EQ(f.focused, (std::vector<std::string>{"txtA"}));
}

// The pad answers what was entered, not what its display happens to show:
// a caption written over the display behind the pad's back is drawn over by
// the next key and changes neither the keys' editing nor OK's answer.
TEST_F(InputTest, NumberPadAnswersTheEntryNotTheDisplay) {
  const PadCase cases[] = {
      {"5", {"cmd10", "cmd5"}, "5105"}, {"12", {"cmdClear", "cmdPoint"}, "1."}, {"7", {"cmdCancel", "cmd3"}, "3"},
  };
  for (const PadCase& c : cases) {
    frmCaller& f = caller(c.boxText);
    ASSERT_TRUE(OpenPad(f.txtA, Pad::NumberPad));
    fraNumpad& pad = forms().get<fraNumpad>();
    pad.lblView.setCaption("999");
    pressAll(pad, c.keys);
    EXPECT_EQ(pad.entry(), c.display) << c.boxText;
    EXPECT_EQ(pad.lblView.caption(), c.display) << c.boxText;
    pad.lblView.setCaption("999");
    pad.cmdExit.press();
    EXPECT_EQ(f.txtA.text(), c.display) << c.boxText;
  }
}

// The text goes to the box that opened the pad, even when another box of the
// caller has the focus by the time OK is pressed.
TEST_F(InputTest, PadWritesIntoTheOpeningBox) {
  frmCaller& f = caller("5");
  OpenPad(f.txtA, Pad::NumberPad);
  f.txtB.setFocus();
  forms().get<fraNumpad>().control<CommandButton>("cmd10").press();
  forms().get<fraNumpad>().cmdExit.press();
  EXPECT_EQ(f.txtA.text(), "510");
  EXPECT_EQ(f.txtB.text(), "");
}

// A caller that closed before OK receives nothing; the pad still closes.
TEST_F(InputTest, ClosedCallerReceivesNothing) {
  frmCaller& f = caller("5");
  OpenPad(f.txtA, Pad::NumberPad);
  f.unload();
  forms().get<fraNumpad>().cmdExit.press();
  EXPECT_FALSE(forms().isLoaded("fraNumpad"));
  EXPECT_EQ(app().state<PadCaller>().box("fraNumpad"), nullptr);
}

// Each pad writes into the box that opened it: a keyboard opened from another
// box while the number pad is open does not take over the number pad's OK.
TEST_F(InputTest, EachPadKeepsItsOwnCaller) {
  frmCaller& f = caller("5");
  OpenPad(f.txtA, Pad::NumberPad);
  f.txtB.setText("NOTE");
  OpenPad(f.txtB, Pad::TextKeyboard);
  forms().get<fraNumpad>().control<CommandButton>("cmd10").press();
  forms().get<fraNumpad>().cmdExit.press();
  EXPECT_EQ(f.txtA.text(), "510");
  EXPECT_EQ(f.txtB.text(), "NOTE");
  forms().get<fraKeyboard>().control<CommandButton>("cmdX").press();
  forms().get<fraKeyboard>().cmdExit.press();
  EXPECT_EQ(f.txtB.text(), "X");
}

// Only exactly "Yes" switches the pads on.
TEST_F(InputTest, PadsOnlyWhenSettingIsYes) {
  for (const char* setting : {"No", "yes", "Yes ", ""}) {
    app().state<CoreSettings>().strNumberPad = setting;
    EXPECT_FALSE(OpenPad(caller("5").txtA, Pad::NumberPad)) << setting;
    EXPECT_FALSE(forms().isLoaded("fraNumpad"));
  }
}

// The pads disable nothing, so their closing enables nothing: a window
// disabled under a modal window stays disabled until that window closes.
TEST_F(InputTest, ClosingAPadLeavesAModalWindowModal) {
  frmCaller& f = caller();
  fraCalendar& modal = forms().get<fraCalendar>();
  modal.show();
  f.disableUnder(modal);
  OpenPad(f.txtA, Pad::TextKeyboard);
  forms().get<fraKeyboard>().cmdOut.press();
  EXPECT_FALSE(f.enabled());
  OpenPad(f.txtA, Pad::NumberPad);
  forms().get<fraNumpad>().userClose();
  EXPECT_FALSE(f.enabled());
  EXPECT_TRUE(modal.enabled());
  modal.userClose();
  EXPECT_TRUE(f.enabled());
}

// A keyboard starts empty and shows the box's text in its reference label;
// OK at once empties the box, Cancel leaves it.
TEST_F(InputTest, KeyboardReplacesTheBoxText) {
  frmCaller& f = caller("NOTE");
  OpenPad(f.txtA, Pad::TextKeyboard);
  fraKeyboard& keyboard = forms().get<fraKeyboard>();
  EXPECT_EQ(keyboard.txtView.text(), "");
  EXPECT_EQ(keyboard.lblView.caption(), "NOTE");
  keyboard.cmdOut.press();
  EXPECT_EQ(f.txtA.text(), "NOTE");
  OpenPad(f.txtA, Pad::TextKeyboard);
  forms().get<fraKeyboard>().cmdExit.press();
  EXPECT_EQ(f.txtA.text(), "");
}

// Letters arrive in capitals; blanks at the ends are dropped, inside kept.
TEST_F(InputTest, KeyboardTypesCapitalsAndTrims) {
  frmCaller& f = caller();
  OpenPad(f.txtA, Pad::TextKeyboard);
  fraKeyboard& keyboard = forms().get<fraKeyboard>();
  pressAll(keyboard, {"cmdSpace", "cmdA", "cmdSpace", "cmdB", "cmd1", "cmdBackslash", "cmdSpace", "cmdZ", "cmdClear",
                      "cmdClear", "cmdSpace"});
  EXPECT_EQ(keyboard.txtView.text(), " A B1\\ ");
  keyboard.cmdExit.press();
  EXPECT_EQ(f.txtA.text(), "A B1\\");
}

// The password keyboard masks its entry and shows the caller's text as stars.
TEST_F(InputTest, PasswordKeyboardMasks) {
  frmCaller& f = caller("abc");
  OpenPad(f.txtA, Pad::PasswordKeyboard, PadFill::BoxText, "Enter Upper Level Password");
  fraKeyboard2& keyboard = forms().get<fraKeyboard2>();
  EXPECT_EQ(keyboard.caption(), "Enter Upper Level Password");
  EXPECT_EQ(keyboard.lblView.caption(), "***");
  EXPECT_EQ(keyboard.txtView.passwordChar(), "*");
}

}  // namespace
}  // namespace kelvaro::testing
