// The part of every control's widget that all kinds share.
#include "ui/control_view.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>

#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/tab_control.h"
#include "ui/form_renderer.h"
#include "ui/form_window.h"
#include "ui/qt_convert.h"
#include "ui/scale.h"

namespace kelvaro::ui {

namespace {

// Marks the widget of a control, so a container's view leaves it to its own.
constexpr char kControlWidget[] = "kelvaroControlWidget";

int mouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return keys::kLeftButton;
    case Qt::RightButton: return keys::kRightButton;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

}  // namespace

ControlView::ControlView(Control& control, FormWindow& window) : control_(&control), window_(window) {}

const Scale& ControlView::scale() const { return window_.scale(); }

QString ControlView::pictureFile(const std::string& name) const {
  return QString::fromStdString(window_.renderer().app().folder().resolve(name).string());
}

void ControlView::setWidget(QWidget* widget) {
  widget_ = widget;
  widget->setProperty(kControlWidget, true);
  widget->setParent(window_.containerArea(*control_));
  setParent(widget);
  filterChildren(widget);
}

// The view sees the events of its widget and the widget's parts (a list's
// viewport, a combo box's text field), not those of controls placed in it.
void ControlView::filterChildren(QObject* object) {
  if (object != widget_ && object->property(kControlWidget).toBool()) return;
  object->installEventFilter(this);
  for (QObject* child : object->children()) {
    if (child->isWidgetType()) filterChildren(child);
  }
}

// Nothing while the view itself writes: either the widget from the model,
// or (caret moves) the model from the widget.
void ControlView::sync() {
  if (control_ == nullptr || widget_ == nullptr || updating_) return;
  Updating updating(*this);
  syncGeometry();
  syncVisibility();
  widget_->setEnabled(control_->enabled());
  if (const QFont font = qfont(control_->font(), scale()); widget_->font() != font) widget_->setFont(font);
  syncColors();
  if (const QString tip = qs(control_->toolTipText()); widget_->toolTip() != tip) widget_->setToolTip(tip);
  syncOwn();
}

void ControlView::propertyChanged(std::string_view) { sync(); }

void ControlView::syncGeometry() {
  widget_->setGeometry(scale().toPixels(control_->left(), control_->top(), control_->width(), control_->height()));
}

void ControlView::syncVisibility() {
  if (control_ == nullptr || widget_ == nullptr) return;
  bool shown = control_->visible();
  if (auto* tabs = dynamic_cast<const TabControl*>(control_->container())) {
    shown = shown && control_->containerTab() == tabs->tab();
  }
  widget_->setVisible(shown);
}

// A disabled control keeps its back colour and shows its text greyed.
void ControlView::syncColors() {
  QPalette palette = widget_->palette();
  const QColor back = qcolor(control_->backColor());
  const QColor fore = qcolor(control_->foreColor());
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, back);
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(group, role, fore);
  }
  if (palette != widget_->palette()) widget_->setPalette(palette);
}

void ControlView::runGuarded(const std::function<void()>& action) { window_.runGuarded(action); }

bool ControlView::eventFilter(QObject* watched, QEvent* event) {
  // Pop-ups of the widget (a combo box's list) are windows of their own.
  if (control_ == nullptr || static_cast<QWidget*>(watched)->window() != &window_) return false;
  switch (event->type()) {
    case QEvent::ChildAdded:
      if (auto* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) filterChildren(child);
      return false;
    case QEvent::KeyPress: {
      // Handled here to the end: a key the widget ignores (Shift, Ctrl)
      // would otherwise travel on to the container's view and take the
      // focus there.
      QPointer<ControlView> alive(this);
      if (window_.keyPressed(this, static_cast<const QKeyEvent&>(*event))) {
        watched->event(event);
        if (alive) widgetKeyDone();
      }
      event->accept();
      return true;
    }
    case QEvent::KeyRelease:
      return !widgetHandlesKey(translateKey(static_cast<const QKeyEvent&>(*event)), false);
    case QEvent::FocusIn: {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (!updating_ && (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason)) {
        window_.focusedByUser(*this);
      }
      return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      return mouseEvent(event);
    default:
      return QObject::eventFilter(watched, event);
  }
}

// A right (or middle) press is a MouseDown of its own; left presses become
// Click (on release) and DblClick (the second press) as mouseClicks() says.
bool ControlView::mouseEvent(QEvent* event) {
  const auto& mouse = static_cast<const QMouseEvent&>(*event);
  if (!widget_->isEnabled()) return false;
  if (event->type() == QEvent::MouseButtonPress && mouse.button() != Qt::LeftButton) {
    const QPoint at = widget_->mapFromGlobal(mouse.globalPosition().toPoint());
    act<Control>([&](Control& c) {
      c.userMouseDown(mouseButton(mouse.button()), shiftMask(mouse.modifiers()),
                      static_cast<int>(scale().toTwips(at.x())), static_cast<int>(scale().toTwipsY(at.y())));
    });
    return false;
  }
  if (mouseClicks() == MouseClicks::BySignal || mouse.button() != Qt::LeftButton) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    pressed_ = true;
  } else if (event->type() == QEvent::MouseButtonRelease) {
    const bool inside = widget_->rect().contains(widget_->mapFromGlobal(mouse.globalPosition().toPoint()));
    if (pressed_ && inside) act<Control>([](Control& c) { c.userClick(); });
    pressed_ = false;
  } else {
    pressed_ = false;  // the release that ends a double click is no click
    act<Control>([](Control& c) { c.userSecondClick(); });
  }
  return mouseClicks() == MouseClicks::Here;
}

}  // namespace kelvaro::ui
