// The window's life with its form: timers from the event loop, closing
// (refused or not), resizing, hiding, run-time control array elements, and
// the desktop's clipboard and screen.
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "ui/qt_services.h"
#include "ui/ui_fixture.h"

namespace kelvaro::ui::testing {
namespace {

class WindowTest : public UiTest {};

// A running timer ticks from the Qt event loop and its handler updates the window.
TEST_F(WindowTest, TimerTicksFromTheEventLoop) {
  form().tmrClock.setInterval(10);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form().ticks > 0; }));
  EXPECT_EQ(form().lblClock.caption(), "6:30:00 PM");
}

// While a handler waits in a message box, the timer does not run.
TEST_F(WindowTest, TimerWaitsWhileAHandlerRuns) {
  form().tmrClock.setInterval(10);
  int ticksInBox = -1;
  whenModalOpens([&](QWidget* modal) {
    const int before = form().ticks;
    QTest::qWait(100);
    ticksInBox = form().ticks - before;
    clickButton(modal, "&Yes");
  });
  QTest::mouseClick(widget<QPushButton>("cmdAsk"), Qt::LeftButton);
  EXPECT_EQ(ticksInBox, 0);
  const int after = form().ticks;
  EXPECT_TRUE(QTest::qWaitFor([&] { return form().ticks > after; }));
}

// QueryUnload may refuse the user's close: the form stays loaded and its window shown.
TEST_F(WindowTest, RefusedCloseKeepsTheWindow) {
  form().chkKeepOpen.setValue(1);
  window()->close();
  QCoreApplication::processEvents();
  ASSERT_TRUE(demoLoaded());
  EXPECT_TRUE(window()->isVisible());
  EXPECT_EQ(form().lblStatus.caption(), "The window stays open");
}

// An accepted close unloads the form, removes the window, and ends the program.
TEST_F(WindowTest, CloseUnloadsTheFormAndRemovesTheWindow) {
  QPointer<FormWindow> closing = window();
  closing->close();
  EXPECT_FALSE(demoLoaded());
  EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull() && lastFormUnloaded_ == 1; }));
}

// A handler may unload its own form: the window goes once the click is over.
TEST_F(WindowTest, HandlerUnloadsItsOwnForm) {
  form().cmdOK.onClick = [this] { form().unload(); };
  QPointer<FormWindow> closing = window();
  QTest::mouseClick(widget<QPushButton>("cmdOK"), Qt::LeftButton);
  EXPECT_FALSE(demoLoaded());
  EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }));
}

// The user's resize becomes the form's size (inner area plus border) and Resize runs.
TEST_F(WindowTest, UserResizeSetsTheFormSize) {
  const int border = form().width() - form().scaleWidth();
  window()->resize(700, window()->height());
  QCoreApplication::processEvents();
  EXPECT_EQ(form().scaleWidth(), 700 * 15);
  EXPECT_EQ(form().width(), 700 * 15 + border);
}

// A window the user moves gives the form its Left and Top, and stays there.
TEST_F(WindowTest, UserMoveSetsLeftAndTop) {
  window()->move(200, 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(form().left(), 200 * 15);
  EXPECT_EQ(form().top(), 100 * 15);
  form().setCaption("Moved");
  EXPECT_EQ(window()->pos(), QPoint(200, 100));
}

// Hide and Show by code hide and show the same window.
TEST_F(WindowTest, HideAndShowByCode) {
  FormWindow* shown = window();
  form().hide();
  EXPECT_FALSE(shown->isVisible());
  form().show();
  EXPECT_EQ(window(), shown);
  EXPECT_TRUE(shown->isVisible());
}

// An element loaded at run time gets its widget in the container; unloaded, it goes.
TEST_F(WindowTest, RuntimeArrayElementsComeAndGo) {
  ASSERT_TRUE(form().optSize.load(2));
  form().optSize(2).setCaption("Family");
  form().optSize(2).setVisible(true);
  auto* added = widget<QRadioButton>("optSize", 2);
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->isVisible());
  EXPECT_EQ(added->text(), "Family");
  EXPECT_EQ(added->parentWidget(), widget<QWidget>("fraSize"));
  ASSERT_TRUE(form().optSize.unload(2));
  EXPECT_EQ(renderer_->widget(form().optSize(2)), nullptr);
}

// The App's clipboard is the desktop's, both ways.
TEST_F(WindowTest, ClipboardIsTheDesktops) {
  app_->clipboard().setText("Table 12");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Table 12");
  QGuiApplication::clipboard()->setText("Table 7");
  EXPECT_EQ(app_->clipboard().text(), "Table 7");
}

// The model sees the real screen, in layout pixels at the scale.
TEST_F(WindowTest, ScreenIsTheRealOneAtTheScale) {
  const QSize real = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(QtScreen(Scale(1.0)).widthPixels(), real.width());
  EXPECT_EQ(QtScreen(Scale(2.0)).heightPixels(), real.height() / 2);
}

}  // namespace
}  // namespace kelvaro::ui::testing
