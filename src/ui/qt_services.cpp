// Clipboard and screen from Qt.
#include "ui/qt_services.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "ui/qt_convert.h"

namespace kelvaro::ui {

namespace {

// Answers clipboard, screen size and busy cursor requests through QGuiApplication. The primary
// screen is looked up on each call, so a changed screen shows in the next answer, and 1024 by 768
// stands in when there is none. The plain sizes pass through scale_, the device sizes through the
// screen's pixel ratio instead.
QSize primaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(1024, 768);
}

QSize primaryScreenDevicePixels() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? Scale::devicePixels(screen->geometry().size(), screen->devicePixelRatio()) : QSize(1024, 768);
}

}  // namespace

std::string QtClipboard::text() const { return str(QGuiApplication::clipboard()->text()); }

void QtClipboard::setText(const std::string& text) { QGuiApplication::clipboard()->setText(qs(text)); }

int QtScreen::widthPixels() const { return scale_.modelScreen(primaryScreenSize()).width(); }

int QtScreen::heightPixels() const { return scale_.modelScreen(primaryScreenSize()).height(); }

int QtScreen::deviceWidthPixels() const { return primaryScreenDevicePixels().width(); }

int QtScreen::deviceHeightPixels() const { return primaryScreenDevicePixels().height(); }

// Qt's busy cursor over every window of the program.
void QtScreen::showBusy(bool busy) {
  // Qt stacks override cursors, so each call with true needs its own call with false before the
  // normal cursor returns.
  if (busy) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

}  // namespace kelvaro::ui
