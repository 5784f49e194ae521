// The shop App with the real front end for window tests.
#include "ui/windows/shop_windows.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <iostream>
#include <iterator>
#include <utility>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/qt_application.h"

namespace kelvaro::ui::testing {

namespace {

// Registering during static initialisation puts the environment in place before the tests run.
// GoogleTest takes ownership of the object, so nothing here deletes it, and the pointer only gives
// the call a variable to initialise.
[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new kelvaro::testing::QtApplicationEnvironment);

}  // namespace

// Adding 0.5 before the cast rounds to the nearest pixel: a height of 819 at scale 1.25 is
// 1023.75, which becomes 1024 where plain truncation would give 1023.
ShopFrontEnd::ShopFrontEnd(const ScriptedSetup& setup, double scale) : ShopApp(setup) {
  // The windows' screen grown by the scale is the display's real one.
  screen().setDevicePixels(static_cast<int>(setup.screenWidth * scale + 0.5),
                           static_cast<int>(setup.screenHeight * scale + 0.5));
  PrepareSystem(app());
  SelectScreenLayout(app());
  OpenMainDatabase(app());
  renderer_ = std::make_unique<FormRenderer>(app(), Scale(scale));
  // The windows take the whole display, as on a desktop without panels.
  renderer_->setWorkArea(QRect(0, 0, screen().deviceWidthPixels(), screen().deviceHeightPixels()));
}

ShopFrontEnd::~ShopFrontEnd() {
  // Reset by hand because the member would otherwise be destroyed after this body, too late for
  // the call below to deliver any deletions its teardown posts.
  renderer_.reset();
  // Windows scheduled for deletion go before the App and the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Form& ShopFrontEnd::show(std::string_view name) {
  Form* form = app().forms().get(name);
  if (form == nullptr) throw std::invalid_argument("no window " + std::string(name));
  showForm(*form);
  return *form;
}

// Returns void because the fatal ASSERT macros need it. A failed ASSERT leaves only this function,
// so show() still hands its form back to the test.
void ShopFrontEnd::showForm(Form& form) {
  form.show();
  FormWindow* shown = window(form);
  ASSERT_NE(shown, nullptr) << form.name() << " has no window";
  EXPECT_TRUE(QTest::qWaitForWindowExposed(shown)) << form.name();
}

// A combo box that is not editable has no line edit and is returned itself; null passes through as
// null.
QWidget* inputWidget(QWidget* widget) {
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && combo->lineEdit() != nullptr) {
    return combo->lineEdit();
  }
  return widget;
}

void ShopFrontEnd::click(const Control& control) {
  QWidget* target = widget(control);
  ASSERT_NE(target, nullptr) << control.name() << " has no widget";
  ASSERT_TRUE(target->isVisible()) << control.name() << " is not on screen";
  QTest::mouseClick(inputWidget(target), Qt::LeftButton);
  settle();  // a window the click opened becomes the active one
}

void ShopFrontEnd::pick(const ComboBox& combo, int index) {
  QComboBox* box = widget<QComboBox>(combo);
  ASSERT_NE(box, nullptr) << combo.name();
  // The list is opened first so that its entries are laid out when visualRect is asked. That
  // rectangle is in viewport coordinates, hence the click on the viewport and not on the view.
  box->showPopup();
  QAbstractItemView* list = box->view();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(index, 0)).center());
  settle();
}

void ShopFrontEnd::showTab(const TabControl& tabs, int tab) {
  auto* bar = widget(tabs)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr) << tabs.name();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  settle();
}

namespace {

// Characters typed with Shift held on a US keyboard.
bool typedWithShift(QChar c) { return c.isUpper() || QStringLiteral("~!@#$%^&*()_+{}|:\"<>?").contains(c); }

// The modifier keys, pressed before the key and released after it.
constexpr std::pair<Qt::KeyboardModifier, Qt::Key> kModifierKeys[] = {
    {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};

// Looked up again for every event, since a key may move the focus: if a press does so, its release
// goes to the newly focused widget.
QWidget* focusOr(QWidget* fallback) {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus : fallback;
}

}  // namespace

// Ctrl+Shift+A goes out as Shift, Control, A down, A up, Control up, Shift up. `held` grows with
// each modifier press and shrinks before each release, so Control's release still reports Shift
// and the last one reports none.
void ShopFrontEnd::press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, QChar text) {
  Qt::KeyboardModifiers held;
  for (const auto& [modifier, modifierKey] : kModifierKeys) {
    if (!(modifiers & modifier)) continue;
    held |= modifier;
    QTest::keyPress(focusOr(target), modifierKey, held);
  }
  // A null QChar must become an empty string, as QString(QChar()) would hold one NUL character.
  const QString typed = text.isNull() ? QString() : QString(text);
  QTest::sendKeyEvent(QTest::Press, focusOr(target), key, typed, modifiers);
  QTest::sendKeyEvent(QTest::Release, focusOr(target), key, typed, modifiers);
  for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it) {
    if (!(modifiers & it->first)) continue;
    held &= ~it->first;
    QTest::keyRelease(focusOr(target), it->second, held);
  }
}

void ShopFrontEnd::press(Qt::Key key, Qt::KeyboardModifiers modifiers) { press(nullptr, key, modifiers, {}); }

// Text is added to what the box holds, nothing is cleared first. An empty text sends no key but
// still activates the window and moves the focus.
void ShopFrontEnd::type(const Control& control, const QString& text) {
  QWidget* target = widget(control);
  ASSERT_NE(target, nullptr) << control.name() << " has no widget";
  target = inputWidget(target);
  // Keys go to the active window: the user has brought the box's to the front.
  if (!target->isActiveWindow()) {
    target->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(target->window())) << control.name() << ": its window is not active";
  }
  // A box that already has the focus is left alone, so consecutive calls continue at the same
  // caret. The mouse reason matters: focus gained by Tab makes a line edit select its text, and
  // the first key would replace it.
  if (!target->hasFocus()) target->setFocus(Qt::MouseFocusReason);
  for (QChar c : text) {
    const char ascii = c.toLatin1();
    // 'J' and 'j' both map to Key_J; the character passed along as the event's text is what tells
    // them apart in the box.
    press(target, QTest::asciiToKey(ascii), typedWithShift(c) ? Qt::ShiftModifier : Qt::NoModifier, c);
  }
}

QString ShopFrontEnd::saveScreenshot(const Form& form, const QString& name) {
  FormWindow* shown = window(form);
  if (shown == nullptr) {
    ADD_FAILURE() << form.name() << " is not shown";
    return {};
  }
  const QString file =
      QDir::current().absoluteFilePath("screenshots/" + (name.isEmpty() ? QString::fromStdString(form.name()) : name) + ".png");
  // QPixmap::save creates no folders, so a name such as "a/b" needs screenshots/a made first.
  QFileInfo(file).dir().mkpath(".");
  EXPECT_TRUE(shown->grab().save(file)) << file.toStdString();
  std::cout << "screenshot: " << file.toStdString() << '\n';
  return file;
}

namespace {
// Depth-first search in menu order, where the first match wins and an item is compared before its
// submenu. "&Save\tCtrl+S" is compared as "Save", so `text` must be given without "&" or shortcut.
QAction* FindAction(const QList<QAction*>& actions, const QString& text) {
  for (QAction* a : actions) {
    if (a->text().remove('&').section('\t', 0, 0) == text) return a;  // the shortcut shown after a tab
    if (a->menu())
      if (QAction* inner = FindAction(a->menu()->actions(), text)) return inner;
  }
  return nullptr;
}
}  // namespace

QAction* ShopFrontEnd::menuAction(const Form& form, const QString& caption) const {
  FormWindow* w = window(form);
  return w ? FindAction(w->menuBar()->actions(), caption) : nullptr;
}

// A missing widget or an index out of range returns without recording a test failure. Unlike
// click() and pick(), this does not settle, so a caller that depends on queued work calls settle()
// itself.
void ShopFrontEnd::clickEntry(const ListBox& list, int index) {
  auto* view = widget<QListWidget>(list);
  if (!view || !view->item(index)) return;
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(index)).center());
}

void ShopFrontEnd::settle() {
  // Sent explicitly because processEvents does not by itself deliver deferred deletes posted
  // outside a nested event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace kelvaro::ui::testing
