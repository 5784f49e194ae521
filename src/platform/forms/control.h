// Control: what every control of a form shares — identity (name, index in a
// control array, kind), the common properties, focus, access to any property
// by name as a Variant, the user-action entry points and the common events.
//
// A control whose form is null is a null control: the stand-in that a lookup
// by a name the form lacks returns. Its writes do nothing, its reads give
// empty values and its events never run.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/color.h"
#include "platform/forms/event_handler.h"
#include "platform/value/names.h"
#include "platform/value/variant.h"

namespace kelvaro {

class Form;
class Control;
class ControlArrayBase;

enum class ControlKind {
  Null, CommandButton, Label, TextBox, CheckBox, OptionButton, ComboBox, ListBox,
  Frame, PictureBox, Image, Shape, Line, Timer, Menu, Grid, TabControl, UpDown,
  Calendar, ProgressBar
};
std::string_view kindName(ControlKind kind);  // "CommandButton", "Grid", ...

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// One property reachable by name. `arity` is the number of index arguments:
// 0 for Caption, 1 for List(i), 2 for TextMatrix(r, c).
struct PropertyDef {
  std::string_view name;
  int arity = 0;
  std::function<Variant(const Control&, std::span<const int>)> get;
  std::function<void(Control&, const Variant&, std::span<const int>)> set;  // empty: read-only
};

class Control {
 public:
  // Registers the control with its form (no registration for a null form).
  Control(Form* form, std::string name, ControlKind kind);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Identity
  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 outside a control array
  Form* form() const { return form_; }
  bool isNull() const { return form_ == nullptr; }
  ControlArrayBase* array() const { return array_; }

  // The container (Frame, PictureBox, TabControl; the parent item of a menu);
  // null for the form itself. On a tab control, the tab the control is placed on.
  Control* container() const { return container_; }
  int containerTab() const { return containerTab_; }
  void setContainer(Control* container, int tab = 0);

  // Common properties; geometry in twips relative to the container.
  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);
  void setHeight(int v);
  void move(int left, int top, int width, int height);
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color c);
  const Font& font() const { return font_; }
  void setFont(const Font& f);
  void setFontName(std::string name);
  void setFontSize(double size);
  void setFontBold(bool bold);
  int tabIndex() const { return tabIndex_; }  // tab order: by TabIndex, then creation
  void setTabIndex(int v);
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool v);
  const std::string& tag() const { return tag_; }
  void setTag(std::string v);
  // The text shown while the mouse pointer rests on the control.
  const std::string& toolTipText() const { return toolTipText_; }
  void setToolTipText(std::string v);
  // Whether "&" in the control's captions marks an access key (the letter
  // after it underlined, "&&" a literal "&"), as in the window's own texts
  // ("No. of &Guests", "Bill Late&R"), or shows as written, as in a caption
  // that shows data (a shop named "Bob & Sue's", an item, a customer). The
  // caption the control is designed with decides, when its window loads.
  bool accessKeys() const { return accessKeys_; }

  // Visible itself, through every container, on the current tab of a tab control.
  bool isShowing() const;
  // Enabled itself, through every container, and its form enabled.
  bool isEnabledAll() const;
  // Takes the focus: a focusable kind, showing and enabled, on a visible form.
  bool canFocus() const;
  bool hasFocus() const;
  // SetFocus by code: moves the focus here (LostFocus, GotFocus); false and
  // nothing happens when the control cannot take the focus.
  bool setFocus();
  // The control's window comes back to the front after a dialog over it has
  // closed: the window is activated and the control takes the focus again,
  // GotFocus running also when it already held its window's focus. False,
  // and nothing happens, when it cannot take the focus.
  bool regainFocus();

  // Access by property name (case-insensitive), as the scenario runner and the
  // renderer use it. Unknown names and out-of-range indexes read Empty; a
  // write to them, or to a read-only property, does nothing and returns false.
  Variant get(std::string_view property, std::span<const int> args = {}) const;
  bool set(std::string_view property, const Variant& value, std::span<const int> args = {});
  const PropertyDef* findProperty(std::string_view property) const;
  // The property a plain value refers to: "Caption" for a label, "Text" for a
  // text box, "Value" for a check box. Empty when the kind has none.
  virtual std::string_view defaultProperty() const { return {}; }

  // User actions, exactly as the user's mouse and keyboard produce them. Each
  // returns false, and does nothing, when the control cannot receive it
  // (null, hidden, disabled, its form hidden or disabled).
  virtual bool userClick();
  virtual bool userDblClick();
  // The second press of a double click the front end reports after the
  // first press's click (userClick, a list pick, a cell click): DblClick alone.
  bool userSecondClick();
  bool userMouseDown(int button, int shift = 0, int x = 0, int y = 0);
  bool userFocus();                        // click or tab into the control
  bool userKey(int keyCode, int shift = 0);  // KeyDown, KeyPress when it types a character, KeyUp
  bool userType(std::string_view text);    // focus, then the key events of each character

  // Events. A control in a control array without its own handler runs the
  // array's handler with its index.
  EventHandler<void()> onClick;
  EventHandler<void()> onDblClick;
  EventHandler<void()> onChange;
  EventHandler<void()> onGotFocus;
  EventHandler<void()> onLostFocus;
  EventHandler<void(int& keyCode, int shift)> onKeyDown;
  EventHandler<void(int& keyAscii)> onKeyPress;  // set keyAscii to 0 to swallow the key
  EventHandler<void(int& keyCode, int shift)> onKeyUp;
  EventHandler<void(int button, int shift, int x, int y)> onMouseDown;

 protected:
  // Raise an event through the form's event loop (own handler, else the array's).
  void raiseClick();
  void raiseDblClick();
  void raiseChange();
  void raiseGotFocus();
  void raiseLostFocus();
  void raiseKeyDown(int& keyCode, int shift);
  void raiseKeyPress(int& keyAscii);
  void raiseKeyUp(int& keyCode, int shift);
  void raiseMouseDown(int button, int shift, int x, int y);
  // Runs f as an event of this control's form (nothing for a null control).
  void runEvent(const std::function<void()>& f);

  // Assigns a property and tells the observers; false when nothing changed.
  template <class V, class U>
  bool change(V& field, U&& value, std::string_view property) {
    if (isNull() || field == value) return false;
    field = std::forward<U>(value);
    notifyChanged(property);
    return true;
  }
  void notifyChanged(std::string_view property);
  void notifyItemsChanged();  // list items or grid cells

  // The property table of the concrete kind; falls back to the common one.
  virtual const PropertyDef* findOwnProperty(std::string_view property) const;
  // Kinds that can hold the focus.
  virtual bool focusable() const { return false; }
  // What the control does with a key once the handlers let it through.
  virtual void defaultKeyDown(int /*keyCode*/, int /*shift*/) {}
  virtual void defaultKeyPress(int /*keyAscii*/) {}
  // After the control got the focus (an option button selects itself).
  virtual void afterGotFocus() {}
  // A new element of a control array copies its design from the lowest one.
  virtual void copyDesign(const Control& from);
  // Where userClick/userType put the caret (text boxes: at the end).
  virtual void placeCaretForUser() {}
  // What the user's click does once the control has the focus and MouseDown
  // has run: Click; a check box toggles, an option button selects itself.
  virtual void clicked() { raiseClick(); }
  // What the user's double click does: DblClick (a folder list first opens
  // the highlighted folder).
  virtual void doubleClicked() { raiseDblClick(); }
  // The user can reach the control: not null, showing, enabled, form visible.
  bool reachable() const;

 private:
  friend class Form;
  friend class ControlArrayBase;

  Form* form_;
  std::string name_;
  ControlKind kind_;
  int index_ = -1;
  ControlArrayBase* array_ = nullptr;
  std::int64_t creation_ = 0;  // tie-break of the tab order
  Control* container_ = nullptr;
  int containerTab_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  Color backColor_ = colors::kButtonFace;
  Color foreColor_ = colors::kBlack;
  Font font_;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  std::string tag_;
  std::string toolTipText_;
  bool accessKeys_ = false;
};

// Helpers for the property tables of the control kinds.
template <class T>
PropertyDef prop(std::string_view name, Variant (*get)(const T&), void (*set)(T&, const Variant&) = nullptr) {
  PropertyDef d{name, 0, [get](const Control& c, std::span<const int>) { return get(static_cast<const T&>(c)); }, {}};
  if (set) d.set = [set](Control& c, const Variant& v, std::span<const int>) { set(static_cast<T&>(c), v); };
  return d;
}
template <class T>
PropertyDef indexedProp(std::string_view name, int arity, Variant (*get)(const T&, std::span<const int>),
                        void (*set)(T&, const Variant&, std::span<const int>) = nullptr) {
  PropertyDef d{name, arity, [get](const Control& c, std::span<const int> a) { return get(static_cast<const T&>(c), a); }, {}};
  if (set) d.set = [set](Control& c, const Variant& v, std::span<const int> a) { set(static_cast<T&>(c), v, a); };
  return d;
}
const PropertyDef* findPropertyIn(const std::vector<PropertyDef>& table, std::string_view name);
// A whole number from a property value (CLng's rules).
int intFromVariant(const Variant& v);
// Colour from a property value: "#RRGGBB" text or the original's &HBBGGRR number.
Color colorFromVariant(const Variant& v);

}  // namespace kelvaro
