// A window opened from another stays above it on the desktop, on each screen
// the desktop meets: the number pad above the sales screen also after a tap on
// the sales screen, and raised and active when asked for again; a dialog
// opened from a dialog above both; the employee categories window opened
// again from the New Hire form after an Add. On a real X server with a
// window manager (tests/ui/x_desktop.sh) the manager's own stacking is
// checked too, and the screen as the user sees it is written to
// screenshots/desktop/.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "sales/sales_screen.h"
#include "shell/menu/fraMenu.h"
#include "shell/prefs/fraPasswd.h"
#include "shell/prefs/fraPref.h"
#include "staff/employees/fraEmpCategory.h"
#include "staff/employees/fraEmployee.h"
#include "ui/windows/layout_displays.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

// How long a check waits for the window manager (and xprop) to answer: a
// moment on an idle machine, seconds on one running the whole suite under
// the sanitizers. Every wait ends as soon as its condition holds.
constexpr int kManagerWaitMs = 20000;

// A property of the X root window or of a window, as xprop prints it.
QString XProperties(const QStringList& arguments) {
  QProcess xprop;
  xprop.start("xprop", arguments);
  if (!xprop.waitForFinished(kManagerWaitMs)) return {};
  return QString::fromLatin1(xprop.readAllStandardOutput());
}

// A window manager runs on the X server (one that names itself on the root window).
bool WindowManagerRuns() {
  return QGuiApplication::platformName() == "xcb" &&
         XProperties({"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id");
}

// The client windows as the window manager stacks them, the lowest first.
std::vector<WId> ManagerStacking() {
  const QString out = XProperties({"-root", "_NET_CLIENT_LIST_STACKING"});
  const qsizetype hash = out.indexOf('#');
  std::vector<WId> ids;
  if (hash < 0) return ids;
  for (const QString& id : out.mid(hash + 1).split(',', Qt::SkipEmptyParts)) {
    ids.push_back(static_cast<WId>(id.trimmed().toULongLong(nullptr, 16)));
  }
  return ids;
}

// Waits (the window manager restacks a moment after it is asked) until the
// condition holds or the manager's wait has passed.
bool Eventually(const std::function<bool()>& holds) {
  for (int i = 0; i < kManagerWaitMs / 50; ++i) {
    if (holds()) return true;
    QTest::qWait(50);
  }
  return holds();
}

class Desktop {
 public:
  explicit Desktop(const LayoutDisplay& display)
      : size_(QString("%1x%2").arg(display.screen.width()).arg(display.screen.height())),
        managed_(WindowManagerRuns()) {}

  // The upper window is kept above the lower: transient for it or for a
  // window above it, and, under a window manager, stacked above it.
  ::testing::AssertionResult above(FormWindow* upper, FormWindow* lower) const {
    if (upper == nullptr || lower == nullptr) return ::testing::AssertionFailure() << "a window is missing";
    bool kept = false;
    for (QWindow* parent = upper->windowHandle()->transientParent(); parent != nullptr && !kept;
         parent = parent->transientParent()) {
      kept = parent == lower->windowHandle();
    }
    if (!kept) return ::testing::AssertionFailure() << "not transient for the window beneath";
    if (!upper->isVisible()) return ::testing::AssertionFailure() << "not shown";
    if (!managed_) return ::testing::AssertionSuccess();  // no window manager: the request is what is checked
    const bool stacked = Eventually([&] {
      const std::vector<WId> order = ManagerStacking();
      const auto at = [&](WId id) { return std::find(order.begin(), order.end(), id); };
      return at(upper->winId()) != order.end() && at(lower->winId()) != order.end() &&
             at(upper->winId()) > at(lower->winId());
    });
    if (!stacked) {
      auto failure = ::testing::AssertionFailure();
      failure << "the window manager stacks it beneath: " << upper->winId() << " over " << lower->winId() << " in";
      for (WId id : ManagerStacking()) failure << ' ' << id;
      failure << '\n'
              << XProperties({"-id", QString::number(upper->winId()), "WM_TRANSIENT_FOR", "_NET_WM_STATE"}).toStdString();
      return failure;
    }
    return ::testing::AssertionSuccess();
  }

  // The window has the keyboard (the window manager's focus under one).
  static bool active(FormWindow* w) { return w != nullptr && QTest::qWaitForWindowActive(w, kManagerWaitMs); }

  // A tap on a window as the window manager takes it: the window is raised
  // and given the focus, then the click lands on it.
  static void tap(FormWindow* w, QPoint at) {
    w->raise();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w, kManagerWaitMs)) << "the tapped window";
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    ShopFrontEnd::settle();
  }

  // The whole screen as the user sees it, under a window manager.
  void screenshot(const QString& step) const {
    if (!managed_) return;
    QTest::qWait(200);
    const QString file = QDir::current().absoluteFilePath("screenshots/desktop/" + size_ + "/" + step + ".png");
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(file)) << file.toStdString();
  }

 private:
  QString size_;
  bool managed_;
};

// Each display's front end, the windows' model sized to it.
template <class Body>
void OnEachDisplay(Body body) {
  for (const LayoutDisplay& display : LayoutDisplays()) {
    SCOPED_TRACE(std::to_string(display.screen.width()) + "x" + std::to_string(display.screen.height()));
    const QSize model = display.screen / display.scale;
    ShopFrontEnd shop({.screenWidth = model.width(), .screenHeight = model.height()}, display.scale);
    Desktop desktop(display);
    body(shop, desktop);
  }
}

// The sales screen's Empl. ID opens the number pad, which holds the screen:
// a tap on an empty spot of the sales screen leaves the pad above it and
// active, and so does the Empl. ID tapped again.
TEST(DesktopStacking, NumberPadAskedForTwiceWithATapOnItsCallerBetween) {
  OnEachDisplay([](ShopFrontEnd& shop, Desktop& desktop) {
    shop.db().execute("UPDATE tblstatus SET NumberPad = 'Yes '");
    ReloadSettings(shop.app());
    auto& sales = static_cast<SalesScreen&>(shop.show(shop.app().state<ScreenLayout>().frmCurrentSales));
    FormWindow* salesWindow = shop.window(sales);
    shop.click(sales.txtEmpID);
    Form* pad = shop.app().forms().find("fraNumpad");
    ASSERT_NE(pad, nullptr);
    FormWindow* padWindow = shop.window(*pad);
    EXPECT_TRUE(desktop.above(padWindow, salesWindow));
    EXPECT_TRUE(Desktop::active(padWindow));
    desktop.screenshot("pad-opened");

    Desktop::tap(salesWindow, QPoint(salesWindow->width() - 8, salesWindow->height() - 8));
    EXPECT_EQ(shop.app().forms().activeForm(), pad) << "the held sales screen took the tap";
    EXPECT_TRUE(desktop.above(padWindow, salesWindow)) << "after a tap on the sales screen";
    desktop.screenshot("sales-tapped");

    shop.click(sales.txtEmpID);
    ASSERT_EQ(shop.app().forms().find("fraNumpad"), pad);
    EXPECT_EQ(shop.window(*pad), padWindow);
    EXPECT_EQ(shop.app().forms().activeForm(), pad);
    EXPECT_TRUE(Desktop::active(padWindow)) << "the pad asked for again";
    EXPECT_TRUE(desktop.above(padWindow, salesWindow)) << "the pad asked for again";
    desktop.screenshot("pad-asked-again");
  });
}

// Preferences from the main menu, the password dialog from Preferences: each
// stays above its opener, also when the user taps the main menu or
// Preferences beneath, and the dialog keeps the keyboard.
TEST(DesktopStacking, DialogOpenedFromADialogStaysAboveBoth) {
  OnEachDisplay([](ShopFrontEnd& shop, Desktop& desktop) {
    fraMenu& menu = shop.show<fraMenu>();
    shop.click(menu.cmdSettings);
    fraPref* pref = shop.app().forms().find<fraPref>();
    ASSERT_NE(pref, nullptr);
    shop.click(pref->Command3);
    fraPasswd* dialog = shop.app().forms().find<fraPasswd>();
    ASSERT_NE(dialog, nullptr);
    FormWindow* menuWindow = shop.window(menu);
    FormWindow* prefWindow = shop.window(*pref);
    FormWindow* dialogWindow = shop.window(*dialog);
    EXPECT_TRUE(desktop.above(prefWindow, menuWindow));
    EXPECT_TRUE(desktop.above(dialogWindow, prefWindow));
    EXPECT_TRUE(Desktop::active(dialogWindow));
    desktop.screenshot("dialog-from-dialog");

    for (FormWindow* beneath : {menuWindow, prefWindow}) {
      Desktop::tap(beneath, QPoint(4, beneath->height() - 4));
      EXPECT_TRUE(desktop.above(prefWindow, menuWindow));
      EXPECT_TRUE(desktop.above(dialogWindow, prefWindow));
      EXPECT_TRUE(Desktop::active(dialogWindow)) << "the dialog hands the keyboard on";
    }
    desktop.screenshot("dialog-after-taps");
    shop.click(dialog->Command1);
    EXPECT_TRUE(desktop.above(prefWindow, menuWindow));
    EXPECT_TRUE(Desktop::active(prefWindow));
    shop.click(pref->Command2);
    EXPECT_TRUE(menu.enabled());
  });
}

// A window hidden and shown again from its opener is mapped again above it
// (mapping it again clears what the window manager knew of its owner).
TEST(DesktopStacking, WindowShownAgainIsMappedAboveItsOpener) {
  OnEachDisplay([](ShopFrontEnd& shop, Desktop& desktop) {
    fraMenu& menu = shop.show<fraMenu>();
    fraPref& pref = shop.show<fraPref>();
    FormWindow* prefWindow = shop.window(pref);
    EXPECT_TRUE(desktop.above(prefWindow, shop.window(menu)));
    pref.hide();
    ShopFrontEnd::settle();
    EXPECT_FALSE(prefWindow->isVisible());
    shop.window(menu)->activateWindow();
    ASSERT_TRUE(Desktop::active(shop.window(menu)));
    pref.show();
    EXPECT_EQ(shop.window(pref), prefWindow);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(prefWindow, kManagerWaitMs)) << "not mapped again";
    EXPECT_TRUE(desktop.above(prefWindow, shop.window(menu))) << "shown again";
    EXPECT_TRUE(Desktop::active(prefWindow)) << "shown again";
  });
}

// The employee file's New Hire: its "Employee Category" list's last entry
// opens Edit Employee Categories over the veiled employee window; a category
// added there and the window closed, the list offers it and picking it opens
// nothing; the last entry picked again opens the categories window again,
// mapped, above the employee window and with the keyboard, so that what is
// typed lands in it.
TEST(DesktopStacking, EmployeeCategoryListAfterAnAdd) {
  OnEachDisplay([](ShopFrontEnd& shop, Desktop& desktop) {
    auto& employees = static_cast<fraEmployee&>(shop.show(shop.app().state<ScreenLayout>().frmCurrentEmployee));
    ASSERT_TRUE(employees.lblNewHire.visible());
    FormWindow* employeesWindow = shop.window(employees);
    const auto openCategories = [&](const char* when) -> FormWindow* {
      SCOPED_TRACE(when);
      shop.pick(employees.cboCategory, employees.cboCategory.listCount() - 1);
      fraEmpCategory* categories = shop.app().forms().find<fraEmpCategory>();
      if (categories == nullptr) return nullptr;
      FormWindow* w = shop.window(*categories);
      EXPECT_FALSE(employees.enabled());
      EXPECT_TRUE(QTest::qWaitForWindowExposed(w, kManagerWaitMs)) << "the categories window is not mapped";
      EXPECT_TRUE(desktop.above(w, employeesWindow));
      EXPECT_TRUE(Desktop::active(w));
      return w;
    };
    FormWindow* first = openCategories("first opening");
    ASSERT_NE(first, nullptr);
    fraEmpCategory& categories = *shop.app().forms().find<fraEmpCategory>();
    shop.type(categories.txtNewcategory, "Server");
    shop.click(categories.cmdCategoryAdd);
    shop.click(categories.cmdExit);
    ASSERT_FALSE(shop.app().forms().isLoaded<fraEmpCategory>());
    EXPECT_TRUE(employees.enabled());
    ASSERT_EQ(employees.cboCategory.listCount(), 2);

    shop.pick(employees.cboCategory, 0);
    EXPECT_EQ(employees.cboCategory.text(), "Server");
    EXPECT_FALSE(shop.app().forms().isLoaded<fraEmpCategory>());
    EXPECT_TRUE(employees.enabled());

    FormWindow* again = openCategories("opened again");
    ASSERT_NE(again, nullptr);
    desktop.screenshot("categories-opened-again");
    // A tap on the veiled employee window hands the keyboard back to it.
    Desktop::tap(employeesWindow, QPoint(8, employeesWindow->height() - 8));
    EXPECT_TRUE(desktop.above(again, employeesWindow)) << "after a tap on the employee window";
    EXPECT_TRUE(Desktop::active(again)) << "after a tap on the employee window";
    fraEmpCategory& reopened = *shop.app().forms().find<fraEmpCategory>();
    QTest::keyClicks(QApplication::focusWidget(), "Cook");
    EXPECT_EQ(reopened.txtNewcategory.text(), "Cook") << "typed where the user cannot see it";
    shop.click(reopened.cmdExit);
    EXPECT_TRUE(employees.enabled());
  });
}

}  // namespace
}  // namespace kelvaro::ui::testing
