// Form: one window of the system. How a window is written:
//
//   class fraMenu : public Form {
//    public:
//     fraMenu() : Form("fraMenu") {               // the design: layout data
//       setCaption("Kelvaro Point Of Sale");
//       move(0, 0, 9600, 7200);                     // twips
//       cmdSales.move(120, 240, 1500, 600);
//       cmdSales.setCaption("&Sales");
//       cmdSales.setBackColor(Color(0xFFFFFF));
//       cmdTab.add(1).move(1800, 240, 900, 400);   // design-time array elements
//       cmdSales.onClick = [this] { cmdSales_Click(); };       // bind the events
//       cmdTab.onClick = [this](int index) { cmdTab_Click(index); };
//     }
//     CommandButton cmdSales{this, "cmdSales"};   // typed controls, named as
//     ControlArray<CommandButton> cmdTab{this, "cmdTab", 1};  // the system names them
//
//    protected:
//     void Form_Load() override;                   // the form's own events
//     void Form_QueryUnload(int& cancel, int unloadMode) override;
//
//    private:
//     void cmdSales_Click();
//     void cmdTab_Click(int index);
//   };
//
// The constructor sets the design (geometry in twips, captions, colours,
// fonts, tab order, containers: setContainer(&fraBox), setContainer(&SSTab1,
// page), a menu item's parent menu) and binds each handler once, as a lambda
// calling a member named like the original handler; it runs no event. The
// handlers are plain members, so a window may also call them directly. The
// Load event runs when the form is loaded (first reference through its
// FormRegistry, or show()). Events of the form itself are the virtual
// Form_* members below.
//
// Other code reaches the form's controls through the typed members, or by name
// through control(); an array element needs its index: control("cmdTab", 3).
// A name the form lacks is a fault: control() gives a null control (writes do
// nothing, reads give empty values) and, under the registry's strict look-ups
// (tests, scenarios), stops the program naming it. A look-up that may miss,
// as of a control one layout lacks, says so: controlIfAny() gives the null
// control quietly, findControl() null. The
// scenario runner and the renderer use control(), get()/set() by property
// name, and the user* entry points of Form and Control (see forms.h).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/color.h"
#include "platform/forms/control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/event_loop.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/grid.h"
#include "platform/forms/key_strokes.h"
#include "platform/forms/keys.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/simple_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_controls.h"

namespace kelvaro {

class App;
class FormRegistry;

// The unloadMode of QueryUnload.
constexpr int kUnloadFormControlMenu = 0;  // the user closes the window
constexpr int kUnloadFormCode = 1;         // Unload by code

// The stand-in returned for a name the form lacks.
class NullControl : public Control {
 public:
  NullControl(Form* form, std::string name) : Control(form, std::move(name), ControlKind::Null) {}
};

class Form {
 public:
  explicit Form(std::string name = "");
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  App* app() const { return app_; }
  FormRegistry* registry() const { return registry_; }
  EventLoop& loop();

  // Properties
  const std::string& caption() const { return caption_; }
  void setCaption(std::string v);
  bool visible() const { return visible_; }
  void setVisible(bool v);  // true: show(), false: hide()
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  // Modal openings (FormRegistry::disableUnder, enableBeneath): this window
  // disabled while `window`, opened over it, stays open; and, as this window
  // closes, the windows its own opening disabled enabled again. Called from
  // the window's own close request (QueryUnload, Unload) it takes effect when
  // the close is carried out: the opening ends with the window on every road
  // that closes it, and a refused close changes nothing beneath.
  void disableUnder(Form& window);
  void enableBeneath();
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void move(int left, int top, int width, int height);  // Resize runs when the size changed
  int scaleWidth() const;   // the inner area, without border, title bar and menu bar
  int scaleHeight() const;
  // The border and title bar around the window (the menu bar is inside it).
  int frameWidth() const;
  int frameHeight() const;
  bool hasMenuBar() const;  // a visible top-level menu
  int windowState() const { return windowState_; }  // 0 normal, 1 minimized, 2 maximized
  void setWindowState(int v);
  bool keyPreview() const { return keyPreview_; }  // the form sees every key first
  void setKeyPreview(bool v);
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);
  const std::string& tag() const { return tag_; }
  void setTag(std::string v);
  bool isLoaded() const { return loaded_; }
  Control* activeControl() const { return activeControl_; }

  // Lifecycle by code
  void show();    // modeless: loads when needed, shows, activates, focuses the first control
  void hide();
  // Unload: QueryUnload (which may cancel) then Unload (which may cancel); a
  // registry releases the instance. False when refused, not loaded, or while
  // this form's QueryUnload/Unload already runs.
  bool unload(int unloadMode = kUnloadFormCode);
  void popupMenu(Menu& menu);
  // Simulated key presses ("{TAB}", "{UP}", "{DOWN}", "{ENTER}", "~", "+{TAB}",
  // plain text) for the focused control of the active form; they are handled
  // after the running handler has returned.
  void sendKeys(std::string_view keys);

  // Controls
  const std::vector<Control*>& controls() const { return controls_; }  // creation order
  Control& control(std::string_view name, int index = -1) const;
  template <class T>
  T& control(std::string_view name, int index = -1) const {
    Control* c = findControl(name, index);
    if (T* t = dynamic_cast<T*>(c)) return *t;
    missingControl(name, index);
    return nullControl<T>();
  }
  // The same for a control the form may lack (of one layout only): quietly
  // the null control then.
  Control& controlIfAny(std::string_view name, int index = -1) const;
  template <class T>
  T& controlIfAny(std::string_view name, int index = -1) const {
    if (T* t = dynamic_cast<T*>(findControl(name, index))) return *t;
    return nullControl<T>();
  }
  Control* findControl(std::string_view name, int index = -1) const;  // null when absent
  ControlArrayBase* findArray(std::string_view name) const;
  std::vector<Control*> tabOrder() const;  // focusable kinds with TabStop, by TabIndex
  template <class T>
  T& nullControl() const {
    auto& slot = nulls_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>(nullptr, std::string());
    return static_cast<T&>(*slot);
  }

  // The form's own properties by name ("Caption", "Visible", "Enabled",
  // "Left", "Top", "Width", "Height", "WindowState", "KeyPreview",
  // "BackColor", "Tag", "Name", "ScaleWidth", "ScaleHeight", "ActiveControl").
  Variant get(std::string_view property) const;
  bool set(std::string_view property, const Variant& value);
  static bool hasProperty(std::string_view property);  // one of those, any letter case

  // User actions on the window
  bool userClose();                       // QueryUnload with mode 0; false when refused
  bool userActivate();                    // the user brings the window to the front
  bool userResize(int width, int height);
  bool userKey(int keyCode, int shift = 0);  // to the focused control, or the form
  bool userFocusNext(bool backwards = false);  // Tab / Shift+Tab

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
  virtual void Form_Unload(int& /*cancel*/) {}
  virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_KeyPress(int& /*keyAscii*/) {}
  virtual void Form_KeyUp(int& /*keyCode*/, int /*shift*/) {}

 private:
  void missingControl(std::string_view name, int index) const;  // stops under strict look-ups
  friend class Control;
  friend class ControlArrayBase;
  friend class FormRegistry;
  void load();
  void fixAccessKeys();  // the design is done: each control's captions keep or lose their access keys
  void takeCancelFromDesign();
  void activate();
  void attach(Control& c);
  void detach(Control& c);
  void attachArray(ControlArrayBase& a);
  void detachArray(ControlArrayBase& a);
  bool moveFocus(Control* to);
  bool focusNext(bool backwards);
  void deliverKey(Control* target, KeyStroke key);
  bool handleSpecialKey(Control* target, const KeyStroke& key);
  Menu* findShortcut(const KeyStroke& key) const;
  CommandButton* findButton(bool isDefault) const;
  void notifyForm(std::string_view property);
  void notifyControl(Control& c, std::string_view property);
  void notifyItems(Control& c);
  void notifyCreated(Control& c);
  void notifyRemoved(Control& c);
  template <class F>
  void eachObserver(F&& f);
  void resized();

  std::string name_;
  App* app_ = nullptr;
  FormRegistry* registry_ = nullptr;
  EventLoop ownLoop_;
  std::string caption_;
  bool visible_ = false;
  bool enabled_ = true;
  int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  int windowState_ = 0;
  bool keyPreview_ = false;
  Color backColor_ = colors::kButtonFace;
  std::string tag_;
  bool loaded_ = false;
  bool accessKeysFixed_ = false;
  bool unloading_ = false;
  bool givesBackOnClose_ = false;  // enableBeneath() asked for by the running close request
  bool released_ = false;  // unloaded from its registry: never loads again
  bool shownOnce_ = false;
  bool active_ = false;
  Control* activeControl_ = nullptr;
  std::vector<Control*> controls_;
  std::vector<ControlArrayBase*> arrays_;
  std::int64_t nextCreation_ = 0;
  mutable std::map<std::type_index, std::unique_ptr<Control>> nulls_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // false once destroyed
};

template <class T>
T& ControlArray<T>::operator()(int index) const {
  if (Control* c = element(index)) return static_cast<T&>(*c);
  if (form()) return form()->template nullControl<T>();
  static T none(nullptr, std::string());
  return none;
}

}  // namespace kelvaro
