// A window that another disables stays beneath it: the opened window is
// transient for its opener, the disabled opener is veiled, and a click on it
// brings the opened window forward.
#include <QWindow>

#include "shell/menu/fraMenu.h"
#include "shell/prefs/fraPasswd.h"
#include "shell/prefs/fraPref.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class StackingUi : public ShopWindows {
 protected:
  // The colour at a point of a window, as the user sees it.
  static QColor colourAt(FormWindow* w, QPoint at) { return w->grab().toImage().pixelColor(at); }
};

// Preferences opened from the main menu, then the password dialog from
// Preferences: each stays above the window it disabled.
TEST_F(StackingUi, OpenedWindowsStayAboveTheirDisabledOpener) {
  fraMenu& menu = show<fraMenu>();
  FormWindow* menuWindow = window(menu);
  const QPoint blank(4, menuWindow->height() - 4);
  const QColor enabledColour = colourAt(menuWindow, blank);
  click(menu.cmdSettings);
  fraPref* pref = app().forms().find<fraPref>();
  ASSERT_NE(pref, nullptr);
  ASSERT_FALSE(menu.enabled());
  EXPECT_EQ(window(*pref)->windowHandle()->transientParent(), menuWindow->windowHandle());
  EXPECT_NE(colourAt(menuWindow, blank), enabledColour) << "the disabled main menu looks as before";

  click(pref->Command3);
  fraPasswd* dialog = app().forms().find<fraPasswd>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(window(*dialog)->windowHandle()->transientParent(), window(*pref)->windowHandle());

  // Closing the password dialog enables Preferences only: the main menu
  // stays veiled beneath it until Preferences closes too.
  click(dialog->Command1);
  EXPECT_TRUE(pref->enabled());
  EXPECT_FALSE(menu.enabled());
  EXPECT_EQ(window(*pref)->windowHandle()->transientParent(), menuWindow->windowHandle());
  EXPECT_NE(colourAt(menuWindow, blank), enabledColour);
  click(pref->Command2);
  EXPECT_TRUE(menu.enabled());
  EXPECT_EQ(colourAt(menuWindow, blank), enabledColour);
}

// A click on the disabled main menu does nothing there and brings
// Preferences, which disabled it, to the front.
TEST_F(StackingUi, ClickOnDisabledWindowBringsTheOpenedOneForward) {
  fraMenu& menu = show<fraMenu>();
  click(menu.cmdSettings);
  fraPref* pref = app().forms().find<fraPref>();
  ASSERT_NE(pref, nullptr);
  FormWindow* menuWindow = window(menu);
  menuWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(menuWindow));
  QWidget* sales = widget(menu.cmdSales);
  QTest::mouseClick(menuWindow->windowHandle(), Qt::LeftButton, {}, sales->mapTo(menuWindow, sales->rect().center()));
  EXPECT_TRUE(QTest::qWaitForWindowActive(window(*pref)));
  EXPECT_EQ(app().forms().find("fraCheck"), nullptr);
  EXPECT_FALSE(menu.enabled());
}

}  // namespace
}  // namespace kelvaro::ui::testing
