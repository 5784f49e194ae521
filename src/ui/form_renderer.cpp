// The observer that keeps one window per shown form.
#include "ui/form_renderer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <utility>
#include <vector>

#include "ui/form_window.h"
#include "ui/tap_guard.h"

namespace kelvaro::ui {

FormRenderer::FormRenderer(App& app, Scale scale) : app_(app), scale_(scale), timers_(app.forms()) {
  app_.forms().addObserver(this);
  new TapGuard(this);  // a window opened by a tap takes no tap of the moment after it
}

// Unregistering comes first, so no notification arrives while the windows go. detach() clears a
// window's form and views before the delete.
FormRenderer::~FormRenderer() {
  app_.forms().removeObserver(this);
  for (auto& [form, window] : windows_) {
    window->detach();
    delete window;
  }
}

// An empty area counts as not set, so setWorkArea() with an empty rectangle goes back to the
// screen's.
QRect FormRenderer::workArea() const {
  if (!workArea_.isEmpty()) return workArea_;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

FormWindow* FormRenderer::window(const Form& form) const {
  auto found = windows_.find(&form);
  return found != windows_.end() ? found->second : nullptr;
}

FormWindow* FormRenderer::windowOf(const Control& control) const {
  return control.form() ? window(*control.form()) : nullptr;
}

QWidget* FormRenderer::widget(const Control& control) const {
  FormWindow* w = windowOf(control);
  return w ? w->widgetFor(control) : nullptr;
}

void FormRenderer::formShown(Form& form) {
  // The form activates once it is shown: the active one is still its opener.
  const Form* active = app_.forms().activeForm();
  // A form shown again gets a new opener and a higher order. If A (1) opens B (2), B stands above
  // A; if B then shows A again, A becomes 3 with opener B, and B no longer takes A as its owner.
  showings_[&form] = Showing{active != &form ? active : nullptr, ++showCount_};
  FormWindow*& window = windows_[&form];
  // The constructor already reaches restack() through syncEnabled(). The map entry is still null
  // then, so the unfinished window is skipped.
  if (window == nullptr) window = new FormWindow(form, *this);
  // Must precede restack(), which skips windows without a native handle; showForm() also makes
  // setOwner() tell the window manager again.
  window->showForm();
  restack();
}

void FormRenderer::formHidden(Form& form) {
  if (FormWindow* w = window(form)) w->hide();
  restack();
}

FormWindow* FormRenderer::ownerOf(const Form& form, FormWindow* lastDisabled) const {
  const auto showing = showings_.find(&form);
  if (showing == showings_.end() || showing->second.opener == nullptr) return lastDisabled;
  const Form& opener = *showing->second.opener;
  const auto openerShowing = showings_.find(&opener);
  FormWindow* w = window(opener);
  // The order test keeps two forms that opened each other from both being owner: only the one
  // shown later has its opener as owner.
  if (w != nullptr && opener.visible() && openerShowing != showings_.end() &&
      openerShowing->second.order < showing->second.order) {
    return w;
  }
  return lastDisabled;
}

void FormRenderer::restack() {
  std::map<QWindow*, QWindow*> parents;
  std::vector<std::pair<FormWindow*, QWindow*>> owners;
  FormWindow* lastDisabled = nullptr;
  for (Form* form : app_.forms().loadedForms()) {
    FormWindow* w = window(*form);
    if (w == nullptr || !form->visible() || w->windowHandle() == nullptr) continue;
    FormWindow* owner = ownerOf(*form, lastDisabled);
    QWindow* parent = owner != nullptr ? owner->windowHandle() : nullptr;
    // No window ends up above itself through a chain of parents.
    for (QWindow* up = parent; up != nullptr;) {
      if (up == w->windowHandle()) {
        parent = nullptr;
        break;
      }
      const auto next = parents.find(up);
      up = next != parents.end() ? next->second : nullptr;
    }
    parents[w->windowHandle()] = parent;
    owners.emplace_back(w, parent);
    // Set after the form's own owner is chosen, so a disabled form is not offered itself.
    if (!form->enabled()) lastDisabled = w;
  }
  // Links that change are cut first, so that no two windows are for a moment
  // each other's parent.
  for (auto& [w, parent] : owners) {
    QWindow* before = w->windowHandle()->transientParent();
    if (before != nullptr && before != parent) w->setOwner(nullptr);
  }
  for (auto& [w, parent] : owners) w->setOwner(parent);
}

void FormRenderer::runUserAction(const std::function<void()>& action, const Form* from) {
  const Form* before = app_.forms().activeForm();
  app_.guard("Kelvaro", action);
  Form* active = app_.forms().activeForm();
  // The action may have unloaded either form, so before and from are only compared as addresses,
  // never dereferenced.
  if (active == nullptr || active == before || active == from || !active->visible()) return;
  if (FormWindow* w = window(*active)) w->showForm();
}

FormWindow* FormRenderer::windowAbove(const Form& form) const {
  const auto& loaded = app_.forms().loadedForms();
  // Searches from the last loaded form back and stops at this one, so forms loaded earlier are not
  // considered.
  for (auto it = loaded.rbegin(); it != loaded.rend() && *it != &form; ++it) {
    FormWindow* w = window(**it);
    if (w != nullptr && (*it)->visible() && (*it)->enabled()) return w;
  }
  return nullptr;
}

// The window may be the one whose close button started the unload: it goes
// once control is back in the event loop.
void FormRenderer::formUnloaded(Form& form) {
  auto found = windows_.find(&form);
  if (found != windows_.end()) {
    found->second->detach();
    found->second->hide();
    found->second->deleteLater();
    windows_.erase(found);
  }
  showings_.erase(&form);
  // ownerOf() dereferences openers, so pointers to the unloaded form must be cleared before
  // restack().
  for (auto& [shown, showing] : showings_) {
    if (showing.opener == &form) showing.opener = nullptr;
  }
  restack();
  // Delayed to the event loop, so a form loaded later in the same action still counts as loaded.
  QTimer::singleShot(0, this, [this] { checkLastFormUnloaded(); });
}

void FormRenderer::checkLastFormUnloaded() {
  if (app_.forms().loadedForms().empty() && onLastFormUnloaded) onLastFormUnloaded();
}

// Without a window the change is dropped: a window built later reads the form's current state.
void FormRenderer::formChanged(Form& form, std::string_view property) {
  if (FormWindow* w = window(form)) w->formChanged(property);
}

void FormRenderer::controlChanged(Control& control, std::string_view property) {
  if (FormWindow* w = windowOf(control)) w->controlChanged(control, property);
}

void FormRenderer::itemsChanged(Control& control) {
  if (FormWindow* w = windowOf(control)) w->itemsChanged(control);
}

void FormRenderer::controlCreated(Control& control) {
  if (FormWindow* w = windowOf(control)) w->controlCreated(control);
}

void FormRenderer::controlRemoved(Control& control) {
  if (FormWindow* w = windowOf(control)) w->controlRemoved(control);
}

// A null target leaves the widget focus where it is.
void FormRenderer::focusMoved(Form& form, Control* to) {
  if (FormWindow* w = window(form)) w->focusMoved(to);
}

void FormRenderer::popupMenu(Form& form, Menu& menu) {
  if (FormWindow* w = window(form)) w->popupMenu(menu);
}

}  // namespace kelvaro::ui
