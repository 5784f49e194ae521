// A window opened by a tap, and every window after a tap closed one, holds
// back the taps of the moment after it.
#include "ui/tap_guard.h"

#include <QApplication>
#include <QMouseEvent>

namespace kelvaro::ui {

namespace {

// A window the user taps in: a window or a dialog, not a popup list or menu
// (those open on a press and are worked by the same press's release).
bool TappedWindow(const QWidget& w) {
  const Qt::WindowType type = w.windowType();
  return w.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

}  // namespace

TapGuard::TapGuard(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool TapGuard::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::Show:
      if (lastTap_ && TappedWindow(*widget)) {
        if (!openedAt_.contains(widget))
          connect(widget, &QObject::destroyed, this, [this, widget] { openedAt_.remove(widget); });
        openedAt_.insert(widget, *lastTap_);
      }
      return false;
    case QEvent::Hide:
      if (lastTap_ && TappedWindow(*widget) && !widget->isVisible()) closedAt_ = *lastTap_;
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const quint64 at = static_cast<QMouseEvent*>(event)->timestamp();
      const auto within = [at](quint64 tap) { return at >= tap && at - tap < kTapGuardMilliseconds; };
      const auto opened = openedAt_.constFind(widget->window());
      if ((opened != openedAt_.constEnd() && within(*opened)) || (closedAt_ && within(*closedAt_))) {
        swallowing_ = widget->window();
        return true;
      }
      // A window this press (a double click's second one) opens was not
      // opened by a finished tap.
      swallowing_ = nullptr;
      lastTap_.reset();
      return false;
    }
    case QEvent::MouseButtonRelease:
      if (swallowing_ != nullptr && swallowing_ == widget->window()) {
        swallowing_ = nullptr;
        return true;
      }
      lastTap_ = static_cast<QMouseEvent*>(event)->timestamp();
      return false;
    default:
      return false;
  }
}

}  // namespace kelvaro::ui
