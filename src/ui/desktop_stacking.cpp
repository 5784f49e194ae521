// WM_TRANSIENT_FOR on the X server (ICCCM 4.1.2.6).
#include "ui/desktop_stacking.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

namespace kelvaro::ui {

void TellTransientFor(QWindow& window, const QWindow* owner) {
  // The offscreen platform answers for X too, without a connection.
  if (QGuiApplication::platformName() != "xcb" || window.handle() == nullptr) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  // winId() creates a missing native window, which the handle check above prevents here.
  const auto id = static_cast<xcb_window_t>(window.winId());
  // An owner without a native window counts as none, so the property is removed.
  if (owner != nullptr && owner->handle() != nullptr) {
    const auto ownerId = static_cast<xcb_window_t>(owner->winId());
    // One 32-bit window id, replacing any earlier owner.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                        &ownerId);
  } else {
    xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
  }
  // xcb buffers requests: unflushed, the change could reach the window manager late.
  xcb_flush(connection);
}

}  // namespace kelvaro::ui
