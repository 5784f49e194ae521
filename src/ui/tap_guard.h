// TapGuard: a window that a tap opened takes no tap for a short moment after
// that tap, so a double tap on a button does not land its second tap on what
// the new window shows under the finger (NEW SALE's sale types, a question's
// Yes); nor does any window in the moment after a tap closed one, so the
// second tap does not land on what the close uncovered (a list's Edit Ticket
// over the sales screen's Delivery). Taps are judged by the input events' own
// times.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace kelvaro::ui {

// The moment after a tap during which the window it opened, or any window
// once it closed one, takes no tap:
// within the desktop's double-tap time, shorter than the gap the test
// library leaves between its clicks.
inline constexpr quint64 kTapGuardMilliseconds = 400;

class TapGuard : public QObject {
 public:
  // Watches every event of the application for the guard's lifetime.
  explicit TapGuard(QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<quint64> lastTap_;            // the time of the last tap's release, none while a press is down
  QHash<const QWidget*, quint64> openedAt_;   // each window shown after a tap: that tap's time
  std::optional<quint64> closedAt_;           // the time of the last tap after which a window closed
  QPointer<QWidget> swallowing_;              // the window whose press was held back, till its release
};

}  // namespace kelvaro::ui
