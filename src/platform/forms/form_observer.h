// FormObserver: how a front end mirrors the model. The registry tells every
// observer of what happens to its forms; all methods are optional. Pointers
// and references stay valid until formUnloaded / controlRemoved returns.
#pragma once

#include <string_view>

namespace kelvaro {

class Form;
class Control;
class Menu;

class FormObserver {
 public:
  virtual ~FormObserver() = default;

  virtual void formLoaded(Form&) {}
  virtual void formUnloaded(Form&) {}
  virtual void formShown(Form&) {}
  virtual void formHidden(Form&) {}
  // A property of the form itself ("Caption", "Enabled", "Width", ...).
  virtual void formChanged(Form&, std::string_view /*property*/) {}
  // A property of a control, by its name ("Caption", "Visible", "BackColor",
  // "ListIndex", "Row", "Tab", ...).
  virtual void controlChanged(Control&, std::string_view /*property*/) {}
  // The entries of a list or combo box, or the cells of a grid.
  virtual void itemsChanged(Control&) {}
  // An element of a control array loaded or unloaded at run time.
  virtual void controlCreated(Control&) {}
  virtual void controlRemoved(Control&) {}
  // The focus of a form moved (to is null when no control has it).
  virtual void focusMoved(Form&, Control* /*to*/) {}
  // The form asks to show a pop-up menu (PopupMenu) at the mouse.
  virtual void popupMenu(Form&, Menu&) {}
};

}  // namespace kelvaro
