// ShopWindows: the system's windows on a fresh shop database, rendered by the
// real front end (FormRenderer at scale 1 on the offscreen platform), for the
// one QTest each window gets: it clicks and types on the real widgets.
//
//   class PreferencesUi : public kelvaro::ui::testing::ShopWindows {};
//
//   // The company name typed with Shift reaches the saved settings.
//   TEST_F(PreferencesUi, SavesTheCompanyName) {
//     fraPref& pref = show<fraPref>();          // loads and shows it, waits until it is on screen
//     click(pref.txtName);                      // a mouse click in the middle of the control's widget
//     press(Qt::Key_A, Qt::ControlModifier);    // Ctrl+A where the keyboard focus is
//     type(pref.txtName, "Joe's Diner");        // key presses into the box, Shift held for the J and D
//     saveScreenshot(pref);                     // screenshots/fraPref.png in the test's build folder
//     dialogs().answer(MsgAnswer::Yes);         // message boxes are scripted: the answer to "save changes ?"
//     click(pref.Command1);                     // Save | Close
//     EXPECT_EQ(text("SELECT name FROM tblstatus"), "Joe's Diner");
//   }
//
// A fixture for the small screen: PreferencesUi() : ShopWindows({.screenWidth
// = 800, .screenHeight = 600}) {}. ShopFrontEnd is the same without the test
// fixture, for a test that needs several Apps. The App is the shop fixture's
// (tests/fixtures/shop_app.h): every window registered (PrepareSystem), the
// screen layout chosen for the screen of the setup (1024 x 768 unless
// given), the database opened and the settings loaded; StartUp is not run.
// Message boxes, input boxes and file dialogs are the scripted ones, so a
// test queues their answers and reads what they showed; everything else is
// the real front end. widget<QLineEdit>(control) gives the Qt widget of a
// control for QTest calls of your own.
//
// New window tests go in tests/ui/windows/ (one file per window, named
// <window>_ui_test.cpp); they are built into test_ui_windows. Every window
// registered by RegisterSystemForms is also covered by the layout check
// (layout_check_test.cpp) without anything to add.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QString>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "fixtures/shop_app.h"
#include "platform/app/app.h"
#include "ui/form_renderer.h"
#include "ui/form_window.h"

namespace kelvaro::ui::testing {

class ShopFrontEnd : public kelvaro::testing::ShopApp {
 public:
  // scale: the front end's factor; the display's real pixels are the setup's
  // screen grown by it (1.25: the 1024 x 768 layout on a 1280 x 1024 screen,
  // a 1024 x 819 screen to the windows).
  explicit ShopFrontEnd(const ScriptedSetup& setup = {}, double scale = 1.0);
  ~ShopFrontEnd();

  FormRenderer& renderer() { return *renderer_; }

  // Loads (Load runs) and shows a window, and waits until it is on screen.
  template <class F>
  F& show() {
    F& form = app().forms().get<F>();
    showForm(form);
    return form;
  }
  Form& show(std::string_view name);
  // The window of a shown form; null when it is not shown.
  FormWindow* window(const Form& form) const { return renderer_->window(form); }
  // The widget of a control, as its Qt class (null when it has none or is another class).
  template <class W = QWidget>
  W* widget(const Control& control) const {
    return qobject_cast<W*>(renderer_->widget(control));
  }

  // A left click in the middle of the control's widget (it must be shown).
  void click(const Control& control);
  // A click on the entry of the combo box's opened list.
  void pick(const ComboBox& combo, int index);
  // A click on the tab's caption.
  void showTab(const TabControl& tabs, int tab);
  // Key presses as a user makes them: the control's widget (the text field
  // of a combo box) takes the keyboard focus, as a click gives it, then each
  // character goes where the focus is, with Shift held for capitals and
  // shifted signs.
  void type(const Control& control, const QString& text);
  // One key where the keyboard focus is, the modifier keys pressed before it
  // and released after it, as a real keyboard sends them:
  //   press(Qt::Key_V, Qt::ControlModifier);   // Ctrl+V
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Writes the form's window as screenshots/NAME.png (NAME: the form's
  // name unless given, may hold a folder) under the working folder (the
  // test's build folder under ctest); returns the file.
  QString saveScreenshot(const Form& form, const QString& name = {});
  // The action of the menu bar item with this caption ("&" and the shortcut
  // ignored), found in every menu of the form's window; null when none.
  QAction* menuAction(const Form& form, const QString& caption) const;
  // Chooses that menu item and returns the window it opened (null when the
  // item or the window is missing).
  template <class F>
  F* openFromMenu(const Form& form, const QString& caption) {
    QAction* item = menuAction(form, caption);
    if (!item) return nullptr;
    item->trigger();
    settle();
    return app().forms().find<F>();
  }
  // A left click on the list box's entry.
  void clickEntry(const ListBox& list, int index);
  // Lets queued events (deferred deletes, activations, timers due) run.
  static void settle();

 private:
  void showForm(Form& form);
  static void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, QChar text);

  std::unique_ptr<FormRenderer> renderer_;
};

// The fixture of a window test.
class ShopWindows : public ::testing::Test, public ShopFrontEnd {
 public:
  explicit ShopWindows(const ScriptedSetup& setup = {}) : ShopFrontEnd(setup) {}
};

// The widget a click or a key press should go to: the control's own, or the
// text field inside an editable combo box.
QWidget* inputWidget(QWidget* widget);

}  // namespace kelvaro::ui::testing
