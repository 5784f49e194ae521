// The observer that keeps one window per shown form.
#include "ui/form_renderer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "ui/form_window.h"

namespace kelvaro::ui {

FormRenderer::FormRenderer(App& app, Scale scale) : app_(app), scale_(scale), timers_(app.forms()) {
  app_.forms().addObserver(this);
}

FormRenderer::~FormRenderer() {
  app_.forms().removeObserver(this);
  for (auto& [form, window] : windows_) {
    window->detach();
    delete window;
  }
}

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
  FormWindow*& window = windows_[&form];
  if (window == nullptr) window = new FormWindow(form, *this);
  window->showForm();
  restack();
}

void FormRenderer::formHidden(Form& form) {
  if (FormWindow* w = window(form)) w->hide();
  restack();
}

void FormRenderer::restack() {
  FormWindow* owner = nullptr;
  for (Form* form : app_.forms().loadedForms()) {
    FormWindow* w = window(*form);
    if (w == nullptr || !form->visible() || w->windowHandle() == nullptr) continue;
    QWindow* parent = owner != nullptr ? owner->windowHandle() : nullptr;
    if (w->windowHandle()->transientParent() != parent) w->windowHandle()->setTransientParent(parent);
    if (!form->enabled()) owner = w;
  }
}

FormWindow* FormRenderer::windowAbove(const Form& form) const {
  const auto& loaded = app_.forms().loadedForms();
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
    restack();
  }
  QTimer::singleShot(0, this, [this] { checkLastFormUnloaded(); });
}

void FormRenderer::checkLastFormUnloaded() {
  if (app_.forms().loadedForms().empty() && onLastFormUnloaded) onLastFormUnloaded();
}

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

void FormRenderer::focusMoved(Form& form, Control* to) {
  if (FormWindow* w = window(form)) w->focusMoved(to);
}

void FormRenderer::popupMenu(Form& form, Menu& menu) {
  if (FormWindow* w = window(form)) w->popupMenu(menu);
}

}  // namespace kelvaro::ui
