// What the desktop's window manager is told about the windows' stacking.
// Qt writes an X window's WM_TRANSIENT_FOR only for dialog-like window
// types and only as it maps the window; the windows here are ordinary ones
// whose owner changes while they are shown, so the property is written here.
#pragma once

class QWindow;

namespace kelvaro::ui {

// Tells the window manager that the window belongs above the owner (the
// window manager keeps it on top of it), or above no other window (null).
// Nothing on a platform other than X.
void TellTransientFor(QWindow& window, const QWindow* owner);

}  // namespace kelvaro::ui
