// ControlView: the widget of one control of a shown form, kept in step with
// the model both ways. The base handles what every kind shares — geometry in
// its container, visibility (also on tab pages), enabled, colours, font,
// tool tip, mouse presses, focus and keys; each kind adds its own properties
// and the signals that become its user actions (ui/views/).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/control.h"
#include "ui/key_translation.h"

namespace kelvaro::ui {

class FormWindow;
class Scale;

class ControlView : public QObject {
 public:
  ControlView(Control& control, FormWindow& window);

  // Null once the control is gone (removed, or its form unloaded).
  Control* control() const { return control_; }
  FormWindow& window() const { return window_; }
  const Scale& scale() const;
  // The widget placed at the control's geometry in its container.
  QWidget* widget() const { return widget_; }
  // A picture named as the system names files ("\pictures\logo.jpg", any
  // letter case): the file in the program's folder, or an absolute path.
  QString pictureFile(const std::string& name) const;
  // Where the controls it contains are placed (frames, picture boxes, tabs).
  virtual QWidget* childArea() const { return widget_; }

  // Model to screen: every property, or one that changed.
  void sync();
  virtual void propertyChanged(std::string_view property);
  virtual void itemsChanged() { sync(); }
  void syncVisibility();

  // True when Qt's own handling of this key should follow the model's (caret
  // movement, delete and clipboard keys in text fields).
  virtual bool widgetHandlesKey(const TranslatedKey& /*key*/, bool /*typesText*/) const { return false; }
  // After the widget handled such a key: an edit it made without a signal
  // of its own (undo, redo) goes to the model here.
  virtual void widgetKeyDone() {}
  // Forget the control; the widget is deleted later by its window.
  virtual void detach() { control_ = nullptr; }

 protected:
  // The kind's own properties.
  virtual void syncOwn() {}
  virtual void syncGeometry();
  virtual void syncColors();
  // How the left button's presses become Click and DblClick: through the
  // kind's own signal, here in place of the widget (labels, frames,
  // pictures), or here while the widget also handles them (text fields).
  enum class MouseClicks { BySignal, Here, HereAndWidget };
  virtual MouseClicks mouseClicks() const { return MouseClicks::BySignal; }

  // Takes the widget (which then owns the view): parents it into the
  // container, filters its events.
  void setWidget(QWidget* widget);
  // Runs a user action on the control under the error convention, then
  // brings the widget back in step (the model may refuse or change it).
  template <class T, class F>
  void act(F&& action) {
    if (control_ == nullptr) return;
    QPointer<ControlView> alive(this);
    runGuarded([&] { action(static_cast<T&>(*control_)); });
    if (alive && control_ != nullptr) sync();
  }
  void runGuarded(const std::function<void()>& action);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // While the widget is written from the model its signals must not echo back.
  bool updating_ = false;
  struct Updating {
    explicit Updating(ControlView& v) : view(v), was(v.updating_) { v.updating_ = true; }
    ~Updating() { view.updating_ = was; }
    ControlView& view;
    bool was;
  };

 private:
  void filterChildren(QObject* object);
  bool mouseEvent(QEvent* event);

  Control* control_;
  FormWindow& window_;
  QWidget* widget_ = nullptr;
  bool pressed_ = false;
};

// The view for a control, owned by its widget; null for kinds without a
// widget (timers, menu items) and the null control.
ControlView* makeControlView(Control& control, FormWindow& window);

}  // namespace kelvaro::ui
