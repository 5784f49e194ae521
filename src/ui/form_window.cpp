// The top-level window of a form.
#include "ui/form_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QTimer>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/forms/key_strokes.h"
#include "platform/forms/keys.h"
#include "platform/system/screen.h"
#include "ui/control_view.h"
#include "ui/desktop_stacking.h"
#include "ui/form_renderer.h"
#include "ui/menu_bar_view.h"
#include "ui/qt_convert.h"
#include "ui/scale.h"

namespace kelvaro::ui {

namespace {

// Kinds drawn on their container's surface, below every windowed control.
bool isGraphic(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Shape || kind == ControlKind::Line ||
         kind == ControlKind::Image;
}

// The key reaches the model by its key code when that code types exactly
// the key's text (or no text); other characters ("@", "é") go as typed text.
bool sendAsKeyCode(const TranslatedKey& key) {
  if (key.keyCode == 0) return false;
  if ((key.shift & (keys::kCtrlMask | keys::kAltMask)) != 0) return true;
  if (key.text.isEmpty() || key.text[0].unicode() < 32 || key.text[0].unicode() == 127) return true;
  return key.text.size() == 1 && strokeForKey(key.keyCode, key.shift).ascii == key.text[0].unicode();
}

// Over the whole window while its form is disabled: a grey veil that shows
// the window cannot be used, takes the mouse so the controls below get none,
// and hands a click to the window that disabled it.
class DisabledVeil : public QWidget {
 public:
  DisabledVeil(FormWindow& window) : QWidget(&window), window_(window) {}

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(96, 96, 96, 96)); }
  void mousePressEvent(QMouseEvent*) override { window_.bringForwardWindowAbove(); }

 private:
  FormWindow& window_;
};

}  // namespace

FormWindow::FormWindow(Form& form, FormRenderer& renderer)
    : form_(&form), renderer_(renderer), scale_(renderer.scale()) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  client_ = new QWidget(this);
  client_->setAutoFillBackground(true);
  client_->installEventFilter(this);
  layout->addWidget(client_);
  menus_ = new MenuBarView(*this, bar);
  blocker_ = new DisabledVeil(*this);
  blocker_->hide();
  buildControls();
  menus_->rebuild();
  syncForm();
}

FormWindow::~FormWindow() = default;

const Scale& FormWindow::scale() const { return scale_; }

double FormWindow::menuBarScale() const { return renderer_.scale().factor(); }

QMenuBar* FormWindow::menuBar() const { return menus_->bar(); }

ControlView* FormWindow::viewFor(const Control& control) const {
  auto found = views_.find(&control);
  return found != views_.end() ? found->second.data() : nullptr;
}

QWidget* FormWindow::widgetFor(const Control& control) const {
  ControlView* view = viewFor(control);
  return view ? view->widget() : nullptr;
}

QWidget* FormWindow::containerArea(const Control& control) const {
  if (control.container() != nullptr) {
    if (ControlView* view = viewFor(*control.container())) return view->childArea();
  }
  return client_;
}

void FormWindow::buildControls() {
  for (Control* control : form_->controls()) ensureView(*control);
  stackGraphics();
}

ControlView* FormWindow::ensureView(Control& control) {
  if (ControlView* existing = viewFor(control)) return existing;
  if (control.container() != nullptr && control.container()->kind() != ControlKind::Menu) {
    ensureView(*control.container());
  }
  ControlView* view = makeControlView(control, *this);
  if (view == nullptr) return nullptr;
  views_[&control] = view;
  view->sync();
  return view;
}

// Graphic controls keep their creation order among themselves, beneath the
// windowed controls of the same container.
void FormWindow::stackGraphics() {
  const auto& controls = form_->controls();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    if (!isGraphic((*it)->kind())) continue;
    if (QWidget* widget = widgetFor(**it)) widget->lower();
  }
}

void FormWindow::showForm() {
  if (form_ == nullptr) return;
  switch (form_->windowState()) {
    case 1: showMinimized(); break;
    case 2: showMaximized(); break;
    default: showNormal(); break;
  }
  // Qt clears an ordinary window's WM_TRANSIENT_FOR as it maps it: the
  // renderer's restack tells the owner again.
  ownerTold_ = false;
  raise();
  activateWindow();
  focusMoved(form_->activeControl());
}

void FormWindow::setOwner(QWindow* owner) {
  QWindow* handle = windowHandle();
  if (handle == nullptr) return;
  if (handle->transientParent() != owner) {
    handle->setTransientParent(owner);
    ownerTold_ = false;
  }
  if (!ownerTold_) {
    TellTransientFor(*handle, owner);
    ownerTold_ = true;
  }
}

void FormWindow::syncForm() {
  syncCaption();
  syncEnabled();
  syncBackColor();
  syncGeometry();
}

void FormWindow::syncCaption() { setWindowTitle(qs(form_->caption())); }

void FormWindow::syncEnabled() {
  blocker_->setGeometry(rect());
  blocker_->setVisible(!form_->enabled());
  blocker_->raise();
  renderer_.restack();
}

void FormWindow::bringForwardWindowAbove() {
  if (form_ == nullptr) return;
  if (FormWindow* above = renderer_.windowAbove(*form_)) {
    above->raise();
    above->activateWindow();
  }
}

void FormWindow::syncBackColor() {
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, qcolor(form_->backColor()));
  client_->setPalette(palette);
}

QMargins FormWindow::frame() const {
  const int border = form_->frameWidth() / 2 / kTwipsPerPixel;
  const QMargins design(border, form_->frameHeight() / kTwipsPerPixel - border, border, border);
  const QWindow* handle = windowHandle();
  if (handle == nullptr) return design;
  const QMargins real = handle->frameMargins();
  return QMargins(std::max(real.left(), design.left()), std::max(real.top(), design.top()),
                  std::max(real.right(), design.right()), std::max(real.bottom(), design.bottom()));
}

Scale FormWindow::fittedScale(QSize room, int menuHeight) const {
  // How close to the work area's width a window spans it, and how much
  // more it may grow down than across.
  constexpr int kSpanSlack = 16;
  constexpr double kMostStretch = 1.125;
  const Scale& base = renderer_.scale();
  const double width = base.toPixels(form_->scaleWidth());
  const double height = base.toPixelsY(form_->scaleHeight());
  const double roomHeight = room.height() - menuHeight;
  if (width <= 0 || height <= 0 || room.width() <= 0 || roomHeight <= 0) return base;
  const double shrink = std::min({1.0, room.width() / width, roomHeight / height});
  // A window spanning the width keeps spanning it when it is too tall by no
  // more than its menu bar takes beyond the bar its design counts (a bar of
  // finger-sized headings): it is squashed down by that much instead.
  const double acrossShrink = std::min(1.0, room.width() / width);
  const int designedBar = form_->height() - form_->frameHeight() - form_->scaleHeight();  // twips, 0 without one
  const double extraBar = std::max(0.0, menuHeight - base.toPixelsY(designedBar) * acrossShrink);
  const bool squashed =
      width * acrossShrink >= room.width() - kSpanSlack && height * acrossShrink <= roomHeight + extraBar;
  const bool spans = width * shrink >= room.width() - kSpanSlack || squashed;
  if (!spans) return Scale(base.factor() * shrink, base.heightFactor() * shrink);
  // Spanning the width: down to the foot, and a shrunk window to the last
  // pixel across too (one at the layout's own scale keeps it across).
  const double across = shrink < 1.0 ? base.factor() * room.width() / width : base.factor();
  return Scale(across, std::min(base.heightFactor() * roomHeight / height, across * kMostStretch));
}

// A maximized or minimized window keeps the size the desktop gave it. The
// window and its frame open within the work area: a window fitted to it
// stands in its middle until the user moves it, any other where the form
// puts it, pushed in from the edges it would cross. Where the user moves a
// window, it stays.
void FormWindow::syncGeometry() {
  if (isMaximized() || isMinimized() || followingUser_) return;
  applyingGeometry_ = true;
  const int menuHeight = menus_->hasItems() ? menus_->bar()->sizeHint().height() : 0;
  const QRect area = renderer_.workArea();
  frameUsed_ = frame();
  const QSize frameSize(frameUsed_.left() + frameUsed_.right(), frameUsed_.top() + frameUsed_.bottom());
  if (const Scale fitted = fittedScale(area.size() - frameSize, menuHeight); !(fitted == scale_)) {
    scale_ = fitted;
    for (auto& [control, view] : views_) {
      if (view) view->sync();
    }
  }
  const QSize inner(scale_.toPixels(form_->scaleWidth()), scale_.toPixelsY(form_->scaleHeight()) + menuHeight);
  QRect outer(QPoint(scale_.toPixels(form_->left()), scale_.toPixelsY(form_->top())), inner + frameSize);
  if (!(scale_ == renderer_.scale()) && !userPlaced_) outer.moveCenter(area.center());
  outer.moveLeft(std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())));
  outer.moveTop(std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height())));
  move(outer.topLeft());
  resize(inner);
  applyingGeometry_ = false;
}

void FormWindow::syncWindowState() {
  if (isVisible()) showForm();
}

// Each property of the form touches only its part of the window (a window
// the user has moved stays where it is when the caption changes).
void FormWindow::formChanged(std::string_view property) {
  using Sync = void (FormWindow::*)();
  static constexpr std::pair<std::string_view, Sync> kSyncs[] = {
      {"Caption", &FormWindow::syncCaption},         {"Enabled", &FormWindow::syncEnabled},
      {"BackColor", &FormWindow::syncBackColor},     {"WindowState", &FormWindow::syncWindowState},
      {"Left", &FormWindow::syncGeometry},           {"Top", &FormWindow::syncGeometry},
      {"Width", &FormWindow::syncGeometry},          {"Height", &FormWindow::syncGeometry},
  };
  if (form_ == nullptr) return;
  for (const auto& [name, sync] : kSyncs) {
    if (name == property) (this->*sync)();
  }
}

void FormWindow::controlChanged(Control& control, std::string_view property) {
  if (control.kind() == ControlKind::Menu) {
    menus_->menuChanged(static_cast<Menu&>(control), property);
    return;
  }
  ControlView* view = viewFor(control);
  if (view == nullptr) return;
  if (property == "Container") {
    view->widget()->setParent(containerArea(control));
    view->sync();
    stackGraphics();
    return;
  }
  view->propertyChanged(property);
  if (control.kind() == ControlKind::TabControl) {
    // The controls on the tab pages show with their page.
    for (auto& [other, otherView] : views_) {
      if (otherView && other->container() == &control) otherView->syncVisibility();
    }
  }
}

void FormWindow::itemsChanged(Control& control) {
  if (ControlView* view = viewFor(control)) view->itemsChanged();
}

void FormWindow::controlCreated(Control& control) {
  if (control.kind() == ControlKind::Menu) {
    menus_->scheduleRebuild();
    return;
  }
  ensureView(control);
  stackGraphics();
}

void FormWindow::controlRemoved(Control& control) {
  if (control.kind() == ControlKind::Menu) {
    menus_->forget(static_cast<Menu&>(control));
    return;
  }
  auto found = views_.find(&control);
  if (found == views_.end()) return;
  if (ControlView* view = found->second) {
    view->detach();
    view->widget()->hide();
    view->widget()->deleteLater();
  }
  views_.erase(found);
}

void FormWindow::focusMoved(Control* to) {
  if (to == nullptr) return;
  if (QWidget* widget = widgetFor(*to); widget != nullptr && !widget->hasFocus()) {
    widget->setFocus(Qt::OtherFocusReason);
  }
}

void FormWindow::popupMenu(Menu& menu) { menus_->popup(menu); }

void FormWindow::menuBarChanged() {
  if (form_ != nullptr) syncGeometry();
}

void FormWindow::detach() {
  form_ = nullptr;
  for (auto& [control, view] : views_) {
    if (view) view->detach();
  }
  views_.clear();
  menus_->detach();
}

void FormWindow::runGuarded(const std::function<void()>& action) { renderer_.runUserAction(action, form_); }

void FormWindow::focusedByUser(ControlView& view) {
  if (form_ == nullptr || view.control() == nullptr || form_->activeControl() == view.control()) return;
  Control* control = view.control();
  runGuarded([control] { control->userFocus(); });
  // The model may refuse: the focus stays where the model has it.
  if (form_ != nullptr && form_->activeControl() != nullptr && form_->activeControl() != control) {
    focusMoved(form_->activeControl());
  }
}

bool FormWindow::keyPressed(ControlView* view, const QKeyEvent& event) {
  if (form_ == nullptr || !form_->enabled()) return false;
  // A key reaches the widget that has the focus; the model's focus follows.
  if (view != nullptr && view->control() != nullptr && form_->activeControl() != view->control()) {
    focusedByUser(*view);
  }
  const TranslatedKey key = translateKey(event);
  const bool typesText = !key.text.isEmpty() && key.text[0].isPrint();
  if (view != nullptr && view->widgetHandlesKey(key, typesText)) {
    // The model sees the key (KeyDown, KeyUp, menu shortcuts), then the
    // widget moves its caret, deletes or pastes; edits come back as Change.
    if (key.keyCode != 0) runGuarded([this, &key] { form_->userKey(key.keyCode, key.shift); });
    return true;
  }
  runGuarded([this, &key] { deliverKey(key); });
  return false;
}

void FormWindow::deliverKey(const TranslatedKey& key) {
  if (form_ == nullptr) return;
  if (sendAsKeyCode(key)) {
    form_->userKey(key.keyCode, key.shift);
  } else if (!key.text.isEmpty()) {
    if (Control* target = form_->activeControl()) {
      target->userType(str(key.text));
    } else if (key.keyCode != 0) {
      form_->userKey(key.keyCode, key.shift);
    }
  }
}

bool FormWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      blocker_->setGeometry(rect());
      break;
    case QEvent::Move:
      // Once the desktop has framed the window, it is fitted and placed
      // again with the frame it really has.
      if (form_ != nullptr && !applyingGeometry_ && frame() != frameUsed_) {
        syncGeometry();
      } else {
        userMoved();
      }
      break;
    case QEvent::KeyPress:
      keyPressed(nullptr, static_cast<const QKeyEvent&>(*event));
      return true;
    case QEvent::WindowActivate:
      // A disabled window brought to the front hands it on to the window
      // above it, once the desktop has finished activating it.
      if (form_ != nullptr && !form_->enabled()) {
        QTimer::singleShot(0, this, [this] { bringForwardWindowAbove(); });
      } else if (form_ != nullptr && form_->registry() != nullptr && form_->registry()->activeForm() != form_) {
        runGuarded([this] { form_->userActivate(); });
      }
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

// The model decides: QueryUnload may refuse; an unload removes the window.
void FormWindow::closeEvent(QCloseEvent* event) {
  if (form_ == nullptr) return;  // the form is gone already: so may the window
  event->ignore();
  runGuarded([this] { form_->userClose(); });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) clientResized();
  return QWidget::eventFilter(watched, event);
}

// The user moved the window: Left and Top follow, as the original's did.
void FormWindow::userMoved() {
  if (form_ == nullptr || applyingGeometry_ || !isVisible() || isMaximized() || isMinimized()) return;
  const int left = static_cast<int>(scale().toTwips(pos().x()));
  const int top = static_cast<int>(scale().toTwipsY(pos().y()));
  if (left == form_->left() && top == form_->top()) return;
  // The window stays where the user put it.
  userPlaced_ = true;
  followingUser_ = true;
  runGuarded([this, left, top] { form_->move(left, top, form_->width(), form_->height()); });
  followingUser_ = false;
}

// The user resized the window: the form's Resize runs with the new size.
void FormWindow::clientResized() {
  if (form_ == nullptr || applyingGeometry_) return;
  const QSize size = client_->size();
  if (size.width() == scale().toPixels(form_->scaleWidth()) && size.height() == scale().toPixelsY(form_->scaleHeight())) {
    return;
  }
  const int borderWidth = form_->width() - form_->scaleWidth();
  const int borderHeight = form_->height() - form_->scaleHeight();
  const int width = static_cast<int>(scale().toTwips(size.width())) + borderWidth;
  const int height = static_cast<int>(scale().toTwipsY(size.height())) + borderHeight;
  // The window keeps the size and the scale the user gave it.
  followingUser_ = true;
  runGuarded([this, width, height] { form_->userResize(width, height); });
  followingUser_ = false;
}

}  // namespace kelvaro::ui
