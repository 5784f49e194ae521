// Esc does what Cancel does, in every registered window that shows a
// Cancel button as it opens: the window is opened twice on a fresh shop, its
// Cancel tapped once and Esc pressed on it the other time, and both leave the
// same: the window loaded or not, shown or not, the same messages.
#include <QTest>

#include "core/startup/screen_layout.h"
#include "platform/forms/forms.h"
#include "shell/system_forms.h"
#include "ui/qt_convert.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

std::vector<std::string> registeredWindows() {
  kelvaro::testing::TestApp probe;
  RegisterSystemForms(probe.app().forms());
  return probe.app().forms().names();
}

// Shown and enabled, in containers shown and enabled.
bool reachable(const Control& control) {
  for (const Control* c = &control; c != nullptr; c = c->container())
    if (!c->visible() || !c->enabled()) return false;
  return true;
}

bool captionedCancel(const CommandButton& b) {
  return withoutAccessKeys(b.caption()).trimmed().toUpper() == "CANCEL";
}

// The window's Cancel as it shows: the button captioned Cancel the user can
// reach. None when the design gives Esc to another button of its own (an
// editor's Cancel that only gives up the entry, its Exit the way out), or
// when it shows several (it then names the one Esc presses).
const CommandButton* cancelOf(const Form& form) {
  const CommandButton* cancel = nullptr;
  for (const Control* c : form.controls()) {
    if (c->kind() != ControlKind::CommandButton || !reachable(*c)) continue;
    const auto& b = static_cast<const CommandButton&>(*c);
    if (b.isCancel() && !captionedCancel(b)) return nullptr;
    if (!captionedCancel(b)) continue;
    if (cancel != nullptr) return nullptr;
    cancel = &b;
  }
  return cancel;
}

struct Outcome {
  bool loaded = false;
  bool visible = false;
  std::vector<std::string> messages;
  std::string button;  // the Cancel's name, for the failure
  friend bool operator==(const Outcome& a, const Outcome& b) {
    return a.loaded == b.loaded && a.visible == b.visible && a.messages == b.messages;
  }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << (o.loaded ? "loaded" : "unloaded") << (o.visible ? ", shown" : ", hidden");
  for (const std::string& m : o.messages) out << ", \"" << m << '"';
  return out;
}

// The window opened on a fresh shop of the screen its layout is for, then
// `leave` run on it; null when it does not show.
template <class Leave>
std::optional<Outcome> openAndLeave(const std::string& name, QSize screen, Leave leave) {
  ShopFrontEnd shop({.screenWidth = screen.width(), .screenHeight = screen.height()});
  shop.app().guard("EscapeKey", [&] {
    if (Form* loaded = shop.app().forms().get(name); loaded != nullptr && loaded->isLoaded()) loaded->show();
  });
  ShopFrontEnd::settle();
  Form* form = shop.app().forms().find(name);
  if (form == nullptr || !form->visible() || shop.window(*form) == nullptr) return std::nullopt;
  const CommandButton* cancel = cancelOf(*form);
  if (cancel == nullptr) return std::nullopt;
  shop.dialogs().clearLog();
  Outcome outcome;
  outcome.button = cancel->name();
  leave(shop, *form, *cancel);
  ShopFrontEnd::settle();
  // A window closed may be gone with its controls: asked again by its name.
  const Form* after = shop.app().forms().find(name);
  outcome.loaded = after != nullptr;
  outcome.visible = outcome.loaded && after->visible();
  for (const auto& m : shop.dialogs().messages()) outcome.messages.push_back(m.text);
  return outcome;
}

TEST(EscapeKey, DoesWhatCancelDoesInEveryWindowWithACancel) {
  kelvaro::testing::TestApp probe;
  RegisterSystemForms(probe.app().forms());
  int checked = 0;
  for (const std::string& name : registeredWindows()) {
    const QSize screen = LayoutOfWindow(probe.app(), name) == 1 ? QSize(800, 600) : QSize(1024, 768);
    SCOPED_TRACE(name);
    const std::optional<Outcome> tapped =
        openAndLeave(name, screen, [](ShopFrontEnd& shop, Form&, const CommandButton& cancel) { shop.click(cancel); });
    if (!tapped) continue;
    ++checked;
    const std::optional<Outcome> escaped = openAndLeave(name, screen, [](ShopFrontEnd& shop, Form& form, const CommandButton&) {
      QWidget* window = shop.window(form);
      window->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window));
      ShopFrontEnd::press(Qt::Key_Escape);
    });
    ASSERT_TRUE(escaped);
    EXPECT_EQ(*escaped, *tapped) << "Esc, against a tap on " << tapped->button;
  }
  EXPECT_GT(checked, 5);
}

}  // namespace
}  // namespace kelvaro::ui::testing
