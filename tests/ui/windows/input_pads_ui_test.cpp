// The on-screen pads through their real keys: what is tapped reaches the
// caller's box exactly as typed on the physical keyboard would, so a password
// set with capitals on the keyboard opens the prompt when tapped.
#include <QLabel>

#include "core/input/fraKeyboard.h"
#include "core/input/fraKeyboard2.h"
#include "core/input/fraNumpad.h"
#include "core/input/pad_caller.h"
#include "shell/prefs/fraPasswd.h"
#include "shell/prefs/fraPref.h"
#include "shell/staffmenu/fraCheck2.h"
#include "tickets/closeout/fraCollect.h"
#include "ui/qt_convert.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class PadsUi : public ShopWindows {
 protected:
  PadsUi() { db().execute("UPDATE tblstatus SET NumberPad = 'Yes '"); }
  // Each key by its name: cmd + the key's letter ("S" taps cmdS).
  void tap(Form& pad, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) click(pad.control("cmd" + key));
  }
  // The lower-level password set as a user does: Preferences, Lower Level,
  // Set / Edit Password, the new password typed twice on the keyboard.
  void setLowerPassword(const QString& password) {
    fraPref& pref = show<fraPref>();
    click(pref.Option2);
    click(pref.Command3);
    fraPasswd* dialog = app().forms().find<fraPasswd>();
    ASSERT_NE(dialog, nullptr);
    type(dialog->Text1, password);
    type(dialog->Text2, password);
    click(dialog->Command2);
    ASSERT_EQ(dialogs().messages().back().text, "Password Successfully Entered !");
    click(pref.Command2);
    dialogs().clearLog();
  }
};

// A password set with capitals is accepted when tapped on the password
// keyboard, as when typed into its entry box.
TEST_F(PadsUi, TappedPasswordEqualsTypedPassword) {
  setLowerPassword("Secret");
  for (bool tapped : {true, false}) {
    fraCheck2& prompt = show<fraCheck2>();
    click(prompt.Text1);
    fraKeyboard2* keyboard = app().forms().find<fraKeyboard2>();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->caption(), "Enter Lower Level Password");
    if (tapped) tap(*keyboard, {"S", "E", "C", "R", "E", "T"});
    else type(keyboard->txtView, "Secret");
    click(keyboard->cmdExit);
    settle();
    EXPECT_TRUE(dialogs().messages().empty()) << (tapped ? "tapped" : "typed");
    EXPECT_FALSE(app().forms().isLoaded<fraCheck2>()) << (tapped ? "tapped" : "typed");
    dialogs().clearLog();
  }
}

// The text keyboard and the number pad write what was tapped into the box
// that opened them.
TEST_F(PadsUi, TextKeyboardAndNumberPadWriteWhatWasTapped) {
  fraPref& pref = show<fraPref>();
  ASSERT_TRUE(OpenPad(pref.txtName, Pad::TextKeyboard, PadFill::EmptyText));
  fraKeyboard* keyboard = app().forms().find<fraKeyboard>();
  ASSERT_NE(keyboard, nullptr);
  tap(*keyboard, {"J", "O", "E", "Space", "B", "Comma", "Clear", "7"});
  click(keyboard->cmdExit);
  EXPECT_EQ(pref.txtName.text(), "JOE B7");

  click(pref.cmd4);
  pref.txtSalestax.setText("");
  ASSERT_TRUE(OpenPad(pref.txtSalestax, Pad::NumberPad));
  fraNumpad* numpad = app().forms().find<fraNumpad>();
  ASSERT_NE(numpad, nullptr);
  tap(*numpad, {"8", "Point", "2", "5", "Clear", "7", "5"});
  settle();
  auto* display = qobject_cast<QLabel*>(widget(numpad->lblView));
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->text(), "8.275");
  click(numpad->cmdExit);
  EXPECT_EQ(pref.txtSalestax.text(), "8.275");
}

// The number pad opened on the close-out's Total Collected holds the
// close-out till it closes: a tap there meanwhile does nothing (Close Out
// Employee asked "Short By" over the amount not yet written, the tips box
// took the pad over). The keyboard's
// digits, point and Backspace work the pad; OK writes its number and gives
// the close-out back, and so does its close box, writing nothing.
TEST_F(PadsUi, NumberPadHoldsTheWindowBeneathAndTakesTheKeyboardsDigits) {
  fraCollect& collect = show<fraCollect>();
  click(collect.txtAmount);
  fraNumpad* numpad = app().forms().find<fraNumpad>();
  ASSERT_NE(numpad, nullptr);
  settle();
  EXPECT_FALSE(collect.enabled());
  dialogs().clearLog();
  click(collect.cmdComplete);
  click(collect.txtTips);
  settle();
  EXPECT_TRUE(dialogs().messages().empty()) << "the close-out took a tap while the pad was open";
  EXPECT_EQ(app().forms().find<fraNumpad>(), numpad);

  QWidget* keys = window(*numpad)->focusWidget() != nullptr ? window(*numpad)->focusWidget() : window(*numpad);
  QTest::keyClicks(keys, "107.59");
  QTest::keyClick(keys, Qt::Key_Backspace);
  QTest::keyClicks(keys, "0a,");
  settle();
  EXPECT_EQ(numpad->entry(), "107.50");
  click(numpad->cmdExit);
  settle();
  EXPECT_EQ(collect.txtAmount.text(), "107.50");
  EXPECT_EQ(collect.txtTips.text(), "");
  EXPECT_TRUE(collect.enabled());

  click(collect.txtAmount);
  numpad = app().forms().find<fraNumpad>();
  ASSERT_NE(numpad, nullptr);
  settle();
  EXPECT_FALSE(collect.enabled());
  window(*numpad)->close();
  settle();
  EXPECT_EQ(app().forms().find<fraNumpad>(), nullptr);
  EXPECT_TRUE(collect.enabled());
  EXPECT_EQ(collect.txtAmount.text(), "107.50");
}

// Both keyboards opened on an empty box draw nothing beside Cancel (an
// empty reference label was a black square there); on a box with text the
// reference shows it, masked on the password keyboard.
TEST_F(PadsUi, ReferenceLabelShowsOnlyTheCallersText) {
  fraPref& pref = show<fraPref>();
  struct Opening {
    Pad pad;
    const char* boxText;
    const char* shown;  // empty: no reference label
  };
  for (const Opening& o : {Opening{Pad::TextKeyboard, "", ""}, Opening{Pad::PasswordKeyboard, "", ""},
                           Opening{Pad::TextKeyboard, "Jo", "Jo"}, Opening{Pad::PasswordKeyboard, "Jo", "**"}}) {
    SCOPED_TRACE(std::string(o.boxText) + (o.pad == Pad::TextKeyboard ? " on the text keyboard" : " on the password one"));
    pref.txtName.setText(o.boxText);
    ASSERT_TRUE(OpenPad(pref.txtName, o.pad));
    KeyboardForm* keyboard = o.pad == Pad::TextKeyboard ? static_cast<KeyboardForm*>(app().forms().find<fraKeyboard>())
                                                        : app().forms().find<fraKeyboard2>();
    ASSERT_NE(keyboard, nullptr);
    settle();
    QWidget* reference = widget(keyboard->lblView);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->isVisible(), *o.shown != '\0');
    if (*o.shown != '\0') {
      EXPECT_EQ(keyboard->lblView.caption(), o.shown);
    }
    if (*o.boxText == '\0') saveScreenshot(*keyboard, QString("pads/%1").arg(qs(keyboard->name())));
    click(keyboard->cmdOut);
  }
}

}  // namespace
}  // namespace kelvaro::ui::testing
