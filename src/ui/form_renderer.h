// FormRenderer: the front end's observer of the form registry. Every form
// that is shown gets a FormWindow (built on first show, hidden with the
// form, gone when the form unloads); every change the model reports goes to
// that window; the loaded forms' timers run from the Qt event loop.
#pragma once

#include <QObject>
#include <QRect>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/app/app.h"
#include "platform/forms/form_observer.h"
#include "ui/scale.h"
#include "ui/timer_driver.h"

namespace kelvaro::ui {

class FormWindow;

class FormRenderer : public QObject, public FormObserver {
 public:
  FormRenderer(App& app, Scale scale);
  ~FormRenderer() override;

  App& app() const { return app_; }
  // The scale the windows are laid out at; a window larger than the work
  // area is fitted to it (FormWindow::scale).
  const Scale& scale() const { return scale_; }
  // The part of the screen the windows may take, in logical pixels: the
  // primary screen's less the desktop's panels, unless set.
  QRect workArea() const;
  void setWorkArea(QRect area) { workArea_ = area; }
  // The window of a form; null while it was never shown or after it unloaded.
  FormWindow* window(const Form& form) const;
  // The widget of a control of a shown form; null when there is none.
  QWidget* widget(const Control& control) const;

  // Keeps every shown window above the window it was opened from (the
  // window manager keeps a transient window on top of its parent and groups
  // the two): a shown window is transient for its opener, the window active
  // when it was shown, while that one is still shown and was shown before it;
  // else for the last disabled window loaded before it.
  void restack();
  // The last enabled, shown window loaded after this form: the one to bring
  // forward when the user clicks the disabled form.
  FormWindow* windowAbove(const Form& form) const;

  // Runs a user's action in the window of `from` under the error convention
  // ("Error Reporting" box). Another window the action made the active one
  // (one opened, or asked for again while it was open) is raised and given
  // the focus; the window acted in has it already.
  void runUserAction(const std::function<void()>& action, const Form* from);

  // Runs once the last loaded form has unloaded (the program ends then).
  std::function<void()> onLastFormUnloaded;

  void formUnloaded(Form& form) override;
  void formShown(Form& form) override;
  void formHidden(Form& form) override;
  void formChanged(Form& form, std::string_view property) override;
  void controlChanged(Control& control, std::string_view property) override;
  void itemsChanged(Control& control) override;
  void controlCreated(Control& control) override;
  void controlRemoved(Control& control) override;
  void focusMoved(Form& form, Control* to) override;
  void popupMenu(Form& form, Menu& menu) override;

 private:
  FormWindow* windowOf(const Control& control) const;
  // The window the form is kept above; null when none.
  FormWindow* ownerOf(const Form& form, FormWindow* lastDisabled) const;
  void checkLastFormUnloaded();

  // Each shown form's opener and the order in which the forms were shown.
  struct Showing {
    const Form* opener = nullptr;
    std::uint64_t order = 0;
  };

  App& app_;
  Scale scale_;
  QRect workArea_;
  std::map<const Form*, FormWindow*> windows_;
  std::map<const Form*, Showing> showings_;
  std::uint64_t showCount_ = 0;
  TimerDriver timers_;
};

}  // namespace kelvaro::ui
