// FormWindow: the top-level Qt window of one shown form. It holds the menu
// bar and the client area in which every control's widget sits at its
// geometry, follows the form's properties, and hands the user's keys, close
// requests, activation and resizing to the model.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "platform/forms/form.h"
#include "ui/key_translation.h"
#include "ui/menu_bar_view.h"
#include "ui/scale.h"

class QMenuBar;
class QWindow;

namespace kelvaro::ui {

class ControlView;
class FormRenderer;

class FormWindow : public QWidget, public MenuBarHost {
 public:
  FormWindow(Form& form, FormRenderer& renderer);
  ~FormWindow() override;

  // Null once the form has unloaded.
  Form* form() const { return form_; }
  FormRenderer& renderer() const { return renderer_; }
  const Scale& scale() const;
  QWidget* clientArea() const { return client_; }
  // Where a control's widget goes: its container's area, else the client.
  QWidget* containerArea(const Control& control) const;
  // The widget of a control; null for controls without one.
  QWidget* widgetFor(const Control& control) const;
  ControlView* viewFor(const Control& control) const;
  QMenuBar* menuBar() const;

  // From the renderer (model to screen).
  void formChanged(std::string_view property);
  void controlChanged(Control& control, std::string_view property);
  void itemsChanged(Control& control);
  void controlCreated(Control& control);
  void controlRemoved(Control& control);
  void focusMoved(Control* to);
  void popupMenu(Menu& menu);
  // The menu bar appeared or went: the window keeps the form's inner size.
  void menuBarChanged() override;
  // The form unloaded: forget it and every control; the window goes.
  void detach();
  // Shows the window in the form's window state and brings it to the front.
  void showForm();
  // The window this one is kept above (null: none), for Qt and the desktop.
  void setOwner(QWindow* owner);
  // The user clicked this window while its form is disabled: the window
  // above it (the one that disabled it) comes to the front.
  void bringForwardWindowAbove();

  // A key pressed in the window (view: the control widget it came from, or
  // null) goes to the model; true when the widget should handle it as well.
  bool keyPressed(ControlView* view, const QKeyEvent& event);
  // A control widget got the focus from the user.
  void focusedByUser(ControlView& view);
  // Runs a user action under the error convention ("Error Reporting" box).
  void runGuarded(const std::function<void()>& action);

  // The menu bar's host.
  Form* menuForm() const override { return form_; }
  double menuScale() const override { return scale().factor(); }
  double menuBarScale() const override;
  void runMenuAction(const std::function<void()>& action) override { runGuarded(action); }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ControlView* ensureView(Control& control);
  void buildControls();
  void stackGraphics();
  void syncForm();
  void syncCaption();
  void syncEnabled();
  void syncBackColor();
  void syncGeometry();
  // The title bar and borders round the window: as the form's design counts
  // them, or the desktop's where it has framed the window more widely.
  QMargins frame() const;
  // The renderer's scale, or the one that fits the window into the work
  // area: shrunk alike both ways when the design is larger, grown a little
  // down when the design spans the width but not the height, squashed a
  // little down when it spans the width under a taller menu bar than its
  // design counts.
  Scale fittedScale(QSize room, int menuHeight) const;
  void syncWindowState();
  void userMoved();
  void clientResized();
  void deliverKey(const TranslatedKey& key);

  Form* form_;
  FormRenderer& renderer_;
  QWidget* client_;
  MenuBarView* menus_;
  QWidget* blocker_;
  std::unordered_map<const Control*, QPointer<ControlView>> views_;
  Scale scale_;
  QMargins frameUsed_;
  bool applyingGeometry_ = false;
  bool userPlaced_ = false;     // the user has moved the window
  bool followingUser_ = false;  // the form follows the user's move or resize
  bool ownerTold_ = false;      // the desktop knows the window's owner
};

}  // namespace kelvaro::ui
