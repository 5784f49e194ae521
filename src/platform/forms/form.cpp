// Form: properties, lifecycle (load, show, hide, unload), focus and tab
// order, key handling with KeyPreview and the Default/Cancel buttons, and the
// notifications of the registry's observers.
#include "platform/forms/form.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "platform/forms/form_registry.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// The border and title bar around the inner area, in twips.
constexpr int kBorder = 60;
constexpr int kTitleBar = 390;
// Taken off scaleHeight() only while hasMenuBar() is true; frameHeight() leaves it out, as the
// menu bar lies within the window.
constexpr int kMenuBar = 300;

// One row of the table of properties reachable by name. A null set marks the property read-only,
// and Form::set() then returns false.
struct FormProperty {
  std::string_view name;
  Variant (*get)(const Form&);
  void (*set)(Form&, const Variant&);
};


// The table is built at the first call and not changed afterwards, so pointers to its rows stay
// valid. The lambdas capture nothing, which is what lets them be stored as plain function
// pointers. The four geometry setters go through move() with the other three values as they stand,
// so setting one of them notifies of that one alone.
const std::vector<FormProperty>& formProperties() {
  static const std::vector<FormProperty> table = {
      {"Name", [](const Form& f) { return Variant(f.name()); }, nullptr},
      {"Caption", [](const Form& f) { return Variant(f.caption()); },
       [](Form& f, const Variant& v) { f.setCaption(v.toText()); }},
      {"Visible", [](const Form& f) { return Variant(f.visible()); },
       [](Form& f, const Variant& v) { f.setVisible(v.toBool()); }},
      {"Enabled", [](const Form& f) { return Variant(f.enabled()); },
       [](Form& f, const Variant& v) { f.setEnabled(v.toBool()); }},
      {"Left", [](const Form& f) { return Variant(f.left()); },
       [](Form& f, const Variant& v) { f.move(intFromVariant(v), f.top(), f.width(), f.height()); }},
      {"Top", [](const Form& f) { return Variant(f.top()); },
       [](Form& f, const Variant& v) { f.move(f.left(), intFromVariant(v), f.width(), f.height()); }},
      {"Width", [](const Form& f) { return Variant(f.width()); },
       [](Form& f, const Variant& v) { f.move(f.left(), f.top(), intFromVariant(v), f.height()); }},
      {"Height", [](const Form& f) { return Variant(f.height()); },
       [](Form& f, const Variant& v) { f.move(f.left(), f.top(), f.width(), intFromVariant(v)); }},
      {"ScaleWidth", [](const Form& f) { return Variant(f.scaleWidth()); }, nullptr},
      {"ScaleHeight", [](const Form& f) { return Variant(f.scaleHeight()); }, nullptr},
      {"WindowState", [](const Form& f) { return Variant(f.windowState()); },
       [](Form& f, const Variant& v) { f.setWindowState(intFromVariant(v)); }},
      {"KeyPreview", [](const Form& f) { return Variant(f.keyPreview()); },
       [](Form& f, const Variant& v) { f.setKeyPreview(v.toBool()); }},
      {"BackColor", [](const Form& f) { return Variant(f.backColor().toHex()); },
       [](Form& f, const Variant& v) { f.setBackColor(colorFromVariant(v)); }},
      {"Tag", [](const Form& f) { return Variant(f.tag()); },
       [](Form& f, const Variant& v) { f.setTag(v.toText()); }},
      {"ActiveControl",
       [](const Form& f) { return Variant(f.activeControl() ? f.activeControl()->name() : std::string()); },
       nullptr},
  };
  return table;
}

const FormProperty* findFormProperty(std::string_view name) {
  for (const auto& p : formProperties()) {
    if (sameName(p.name, name)) return &p;
  }
  return nullptr;
}

}  // namespace

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() {
  // Controls are members of the derived class and are gone already; the
  // null stand-ins are not registered.
  nulls_.clear();
  *alive_ = false;
}

// A form without a registry runs its events on a loop of its own, so callers need no check for a
// missing registry.
EventLoop& Form::loop() { return registry_ ? registry_->loop() : ownLoop_; }

// ---- properties ----

void Form::setCaption(std::string v) {
  // An equal value returns before the notification, so observers hear of real changes only; the
  // other setters keep the same rule.
  if (caption_ == v) return;
  caption_ = std::move(v);
  notifyForm("Caption");
}

void Form::setVisible(bool v) {
  // Showing goes through the whole of show(), so setting Visible to true may also load the form,
  // activate it and move the focus.
  if (v) show();
  else hide();
}

void Form::setEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  notifyForm("Enabled");
}

void Form::disableUnder(Form& window) {
  if (registry_) registry_->disableUnder(window, *this);
  else setEnabled(false);
}

void Form::enableBeneath() {
  // unloading_ is set only while the form's QueryUnload and Unload handlers run. The request is
  // just noted then, and unload() carries it out once neither has cancelled.
  if (unloading_) {
    givesBackOnClose_ = true;
    return;
  }
  if (registry_) registry_->enableBeneath(*this);
}

void Form::move(int left, int top, int width, int height) {
  // Must be worked out before the loop overwrites the old size. On a form of 4800 by 3600, move(0,
  // 0, 9600, 7200) changes two fields and notifies of Width and Height, but resized() is called
  // once, after both are in place.
  bool sizeChanged = width != width_ || height != height_;
  std::pair<int*, int> fields[] = {{&left_, left}, {&top_, top}, {&width_, width}, {&height_, height}};
  std::string_view names[] = {"Left", "Top", "Width", "Height"};
  for (int i = 0; i < 4; ++i) {
    if (*fields[i].first == fields[i].second) continue;
    *fields[i].first = fields[i].second;
    notifyForm(names[i]);
  }
  if (sizeChanged) resized();
}

int Form::scaleWidth() const { return std::max(0, width_ - frameWidth()); }
// With the default height of 3600 the frame takes 2 * 60 + 390 = 510, leaving 3090, or 2790 with a
// menu bar. A window smaller than its frame gives 0, not a negative size.
int Form::scaleHeight() const { return std::max(0, height_ - frameHeight() - (hasMenuBar() ? kMenuBar : 0)); }
int Form::frameWidth() const { return 2 * kBorder; }
int Form::frameHeight() const { return 2 * kBorder + kTitleBar; }

bool Form::hasMenuBar() const {
  for (const Control* c : controls_) {
    if (c->kind() == ControlKind::Menu && c->container() == nullptr && c->visible()) return true;
  }
  return false;
}

void Form::setWindowState(int v) {
  // A state outside 0 to 2 is ignored without a notice, as is the present one.
  if (windowState_ == v || v < 0 || v > 2) return;
  windowState_ = v;
  notifyForm("WindowState");
  resized();
}

void Form::setKeyPreview(bool v) {
  if (keyPreview_ == v) return;
  keyPreview_ = v;
  notifyForm("KeyPreview");
}

void Form::setBackColor(Color c) {
  if (backColor_ == c) return;
  backColor_ = c;
  notifyForm("BackColor");
}

void Form::setTag(std::string v) {
  if (tag_ == v) return;
  tag_ = std::move(v);
  notifyForm("Tag");
}

void Form::resized() {
  // Size changes before the first show run no Form_Resize; show() runs it once for all of them
  // when the window first appears.
  if (loaded_ && shownOnce_) loop().run([this] { Form_Resize(); });
}

Variant Form::get(std::string_view property) const {
  const FormProperty* p = findFormProperty(property);
  return p ? p->get(*this) : Variant();
}

bool Form::set(std::string_view property, const Variant& value) {
  const FormProperty* p = findFormProperty(property);
  // An unknown name and a read-only property both give false; hasProperty() tells them apart.
  if (!p || !p->set) return false;
  p->set(*this, value);
  return true;
}

bool Form::hasProperty(std::string_view property) { return findFormProperty(property) != nullptr; }

// ---- lifecycle ----

void Form::load() {
  if (loaded_ || released_) return;
  // Set before the handlers run, so that a show() or load() from within Form_Load does not load a
  // second time. It also opens the way for observers, as eachObserver() is silent until the form
  // is loaded.
  loaded_ = true;
  // Comes before the registry and Form_Load get to act, so that it judges the captions of the
  // design and not those set at run time.
  fixAccessKeys();
  if (registry_) registry_->formLoaded(*this);
  loop().run([this] { Form_Load(); });
}

void Form::fixAccessKeys() {
  if (std::exchange(accessKeysFixed_, true)) return;  // a window loaded again keeps its design's choice
  for (Control* c : controls_) {
    c->accessKeys_ = c->get("Caption").toTextOrEmpty().find('&') != std::string::npos;
  }
  takeCancelFromDesign();
}

// A window whose design names no cancel button has its Cancel as one: the
// buttons the design captions "Cancel" (any case, access key aside), so that
// Esc does what Cancel does in every dialog; of several (a frame's own Cancel
// beside the window's), the first the user can reach.
void Form::takeCancelFromDesign() {
  // The buttons are gathered first and marked only after the whole loop, because a cancel button
  // found further on ends the search with nothing changed.
  std::vector<CommandButton*> captioned;
  for (Control* c : controls_) {
    if (c->kind() != ControlKind::CommandButton) continue;
    auto* b = static_cast<CommandButton*>(c);
    if (b->isCancel()) return;
    std::string caption = b->caption();
    // "&Cancel" loses its access key mark here and is then compared as "cancel".
    std::erase(caption, '&');
    if (LCase(Trim(caption)) == "cancel") captioned.push_back(b);
  }
  // Every match is marked, not just the first, since which of them can be reached may change;
  // findButton() chooses at each key press.
  for (CommandButton* b : captioned) b->setCancel(true);
}

void Form::show() {
  loop().run([this] {
    if (!loaded_) load();
    if (!loaded_) return;  // its Load unloaded it
    if (!visible_) {
      visible_ = true;
      eachObserver([this](FormObserver& o) { o.formShown(*this); });
      if (!shownOnce_) {
        // Set before Form_Resize, so that a handler changing the window's size gets its own Resize
        // through resized().
        shownOnce_ = true;
        Form_Resize();
      }
    }
    // Runs for a window already visible too, so show() also brings it to the front. activate()
    // tests the state again, as the Resize handler may have hidden the form.
    activate();
    // A focused control that can still take the focus keeps it; otherwise the search begins at the
    // start of the tab order.
    if (!activeControl_ || !activeControl_->canFocus()) focusNext(false);
  });
}

void Form::activate() {
  if (!loaded_ || !visible_) return;
  // Form_Activate runs only on the change from inactive to active. active_ is set before the
  // handler, so a nested activate() does not run it again.
  bool wasActive = active_;
  if (registry_) registry_->formActivated(*this);
  active_ = true;
  if (!wasActive) Form_Activate();
}

void Form::hide() {
  if (!visible_) return;
  loop().run([this] {
    visible_ = false;
    // Cleared so that the next show() runs Form_Activate again. The form stays loaded and
    // remembers its focused control.
    active_ = false;
    eachObserver([this](FormObserver& o) { o.formHidden(*this); });
    if (registry_) registry_->formHidden(*this);
  });
}

bool Form::unload(int unloadMode) {
  if (!loaded_ || unloading_) return false;
  bool done = false;
  loop().run([&] {
    {
      // Lowers unloading_ on every way out of this block, a refusal included; without it one
      // refused close would block every later unload().
      struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
      } guard{unloading_};
      unloading_ = true;
      givesBackOnClose_ = false;
      int cancel = 0;
      Form_QueryUnload(cancel, unloadMode);
      // Unload is asked only when QueryUnload left cancel at 0; a nonzero value from either leaves
      // the form loaded and visible.
      if (cancel == 0) Form_Unload(cancel);
      if (cancel != 0 || !loaded_) return;
    }
    if (givesBackOnClose_ && registry_) registry_->enableBeneath(*this);
    givesBackOnClose_ = false;
    if (visible_) {
      visible_ = false;
      // Has to come before loaded_ is cleared below, as eachObserver() tells nobody about a form
      // that is not loaded.
      eachObserver([this](FormObserver& o) { o.formHidden(*this); });
    }
    activeControl_ = nullptr;
    active_ = false;
    loaded_ = false;
    done = true;
    if (registry_) registry_->formUnloaded(*this);  // may release this instance at idle
  });
  return done;
}

void Form::popupMenu(Menu& menu) {
  eachObserver([&](FormObserver& o) { o.popupMenu(*this, menu); });
}

void Form::sendKeys(std::string_view keys) {
  auto strokes = parseSendKeys(keys);
  // The text is parsed whole before anything is posted, so text that does not parse sends no key
  // at all.
  if (!strokes) return;
  FormRegistry* reg = registry_;
  Form* self = this;
  for (const KeyStroke& k : *strokes) {
    loop().post([reg, self, k] {
      // The target is looked up as each stroke is handled, not when it is sent: if the first key
      // opens another window, the following ones go to that window.
      Form* target = reg ? reg->activeForm() : self;
      if (!target || !target->loaded_ || !target->visible_) return;
      target->deliverKey(target->activeControl_, k);
    });
  }
}

// ---- controls ----

void Form::attach(Control& c) {
  // The creation number doubles as the first tab index, so a design that sets none tabs in
  // creation order. Numbers are not reused after a detach, which keeps them unique within the
  // form.
  c.creation_ = nextCreation_++;
  c.tabIndex_ = static_cast<int>(c.creation_);
  controls_.push_back(&c);
}

namespace {

// Removes `item` from `list`, looking from the back: a window's controls and
// arrays go in the reverse order of their creation as it is destroyed, so
// each is found at once and closing stays linear in the controls.
template <class T>
void eraseFromBack(std::vector<T*>& list, T* item) {
  const auto it = std::find(list.rbegin(), list.rend(), item);
  // base() of a reverse iterator points one past its element, hence the step on: for the last of
  // three items, next(it).base() is position 2, the item itself.
  if (it != list.rend()) list.erase(std::next(it).base());
}

}  // namespace

void Form::detach(Control& c) {
  eraseFromBack(controls_, &c);
  // The focus is dropped without moveFocus(), so the departing control gets no LostFocus and
  // observers no focusMoved.
  if (activeControl_ == &c) activeControl_ = nullptr;
}

void Form::attachArray(ControlArrayBase& a) { arrays_.push_back(&a); }
void Form::detachArray(ControlArrayBase& a) { eraseFromBack(arrays_, &a); }

Control* Form::findControl(std::string_view name, int index) const {
  for (Control* c : controls_) {
    if (c->index_ == index && sameName(c->name_, name)) return c;
  }
  return nullptr;
}

Control& Form::control(std::string_view name, int index) const {
  if (Control* c = findControl(name, index)) return *c;
  // Returns only when look-ups are not strict; the null control is then the answer.
  missingControl(name, index);
  return nullControl<NullControl>();
}

Control& Form::controlIfAny(std::string_view name, int index) const {
  if (Control* c = findControl(name, index)) return *c;
  return nullControl<NullControl>();
}

void Form::missingControl(std::string_view name, int index) const {
  if (!registry_ || !registry_->strictControlLookups()) return;
  // A string_view need not end in a null character, so its length is passed along. A missing
  // element reads "fraMenu has no control cmdTab(3) of the kind looked up".
  std::fprintf(stderr, "%s has no control %.*s", name_.c_str(), static_cast<int>(name.size()), name.data());
  if (index >= 0) std::fprintf(stderr, "(%d)", index);
  std::fprintf(stderr, " of the kind looked up\n");
  std::abort();
}

ControlArrayBase* Form::findArray(std::string_view name) const {
  for (ControlArrayBase* a : arrays_) {
    if (sameName(a->name(), name)) return a;
  }
  return nullptr;
}

std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> order;
  for (Control* c : controls_) {
    // Tests the kind and TabStop only. Whether a control can take the focus at this moment is left
    // to focusNext().
    if (c->focusable() && c->tabStop_) order.push_back(c);
  }
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    // Controls sharing a tab index go in creation order.
    return a->tabIndex_ != b->tabIndex_ ? a->tabIndex_ < b->tabIndex_ : a->creation_ < b->creation_;
  });
  return order;
}

// ---- focus ----

bool Form::moveFocus(Control* to) {
  if (to == activeControl_) return true;
  Control* from = activeControl_;
  // Changed before observers and handlers run, so they already see the new focus.
  activeControl_ = to;
  eachObserver([&](FormObserver& o) { o.focusMoved(*this, to); });
  loop().run([&] {
    if (from) from->raiseLostFocus();
    // The LostFocus handler may have moved the focus elsewhere; GotFocus is then not raised for a
    // control that no longer has it.
    if (to && activeControl_ == to) {
      to->raiseGotFocus();
      to->afterGotFocus();
    }
  });
  return true;
}

namespace {
// Of a group of option buttons only the selected one is a tab stop.
bool isTabTarget(const Control* c) {
  if (c->kind() != ControlKind::OptionButton) return true;
  const auto* option = static_cast<const OptionButton*>(c);
  if (option->value()) return true;
  // With the second of three options selected, only that one is a stop; with none selected each
  // is, so the group can still be reached by Tab.
  for (const OptionButton* o : option->group()) {
    if (o->value()) return false;
  }
  return true;
}
}  // namespace

bool Form::focusNext(bool backwards) {
  std::vector<Control*> order = tabOrder();
  const int n = static_cast<int>(order.size());
  if (n == 0) return false;
  auto at = std::find(order.begin(), order.end(), activeControl_);
  // Without a focused control in the order, the start lies just outside it: -1 going forwards, so
  // the first step gives 0, and n going backwards, so it gives n - 1.
  int start = at == order.end() ? (backwards ? n : -1) : static_cast<int>(at - order.begin());
  // The n steps end on the starting control itself, so a lone control keeps the focus and the
  // result is still true.
  for (int step = 1; step <= n; ++step) {
    // The remainder of a negative number is negative in C++, hence the added n: from 0 backwards
    // among 4, (-1 % 4 + 4) % 4 is 3.
    int i = ((start + (backwards ? -step : step)) % n + n) % n;
    Control* c = order[static_cast<std::size_t>(i)];
    if (c->canFocus() && isTabTarget(c)) return moveFocus(c);
  }
  return false;
}

// ---- keys ----

CommandButton* Form::findButton(bool isDefault) const {
  for (Control* c : controls_) {
    if (c->kind() != ControlKind::CommandButton) continue;
    auto* b = static_cast<CommandButton*>(c);
    // A button out of reach is passed over, so the first reachable one in creation order answers
    // for Enter or Escape.
    if ((isDefault ? b->isDefault() : b->isCancel()) && b->reachable()) return b;
  }
  return nullptr;
}

Menu* Form::findShortcut(const KeyStroke& key) const {
  for (Control* c : controls_) {
    if (c->kind() != ControlKind::Menu) continue;
    auto* m = static_cast<Menu*>(c);
    if (m->matchesKey(key.keyCode, key.shift) && m->isShowing() && m->isEnabledAll()) return m;
  }
  return nullptr;
}

// Keys the window itself handles before the controls see them: Tab moves the
// focus, a menu shortcut clicks its item, Alt with a button's access key
// clicks the button, Enter presses the focused or the default button, Escape
// the cancel button.
bool Form::handleSpecialKey(Control* target, const KeyStroke& key) {
  // Shift is allowed, so Shift+Tab and Shift+Enter count as plain.
  bool plain = (key.shift & (keys::kCtrlMask | keys::kAltMask)) == 0;
  if (key.keyCode == keys::kTab && plain) {
    // Tab is used up even when no control can take the focus, so it does not reach the KeyDown or
    // KeyPress handlers.
    focusNext((key.shift & keys::kShiftMask) != 0);
    return true;
  }
  if (Menu* m = findShortcut(key)) {
    m->raiseClick();
    return true;
  }
  // An exact comparison: Alt together with Shift or Ctrl is no access key.
  if (key.shift == keys::kAltMask) {
    for (Control* c : controls_) {
      if (c->kind() != ControlKind::CommandButton) continue;
      auto* b = static_cast<CommandButton*>(c);
      if (b->accessKey() == key.keyCode && b->reachable()) {
        b->userClick();
        return true;
      }
    }
  }
  if (key.keyCode == keys::kReturn && plain) {
    // A focused button takes Enter ahead of the default button. With neither, the key goes on to
    // the handlers as an ordinary one.
    if (target && target->kind() == ControlKind::CommandButton) {
      static_cast<CommandButton*>(target)->press();
      return true;
    }
    if (CommandButton* b = findButton(true)) {
      b->press();
      return true;
    }
  }
  if (key.keyCode == keys::kEscape && plain) {
    if (CommandButton* b = findButton(false)) {
      b->press();
      return true;
    }
  }
  return false;
}

// KeyDown and KeyPress go to the target (the form first with KeyPreview);
// KeyUp goes to the control that has the focus when the key is released.
void Form::deliverKey(Control* target, KeyStroke key) {
  loop().run([&] {
    if (!handleSpecialKey(target, key)) {
      // A copy that handlers may change: a form with KeyPreview setting it to 0 keeps the key from
      // the control, and a 0 set by the control's own handler stops its default action. KeyPress
      // is decided apart from this, by key.ascii.
      int code = key.keyCode;
      if (keyPreview_ || !target) Form_KeyDown(code, key.shift);
      if (code != 0 && target) {
        target->raiseKeyDown(code, key.shift);
        if (code != 0) target->defaultKeyDown(code, key.shift);
      }
      // A negative value means the key yields no character, so there is no KeyPress.
      if (key.ascii >= 0) {
        int ascii = key.ascii;
        if (keyPreview_ || !target) Form_KeyPress(ascii);
        if (ascii != 0 && target) {
          target->raiseKeyPress(ascii);
          if (ascii != 0) target->defaultKeyPress(ascii);
        }
      }
    }
    // A handler may have unloaded the form, and KeyUp has no place to go then.
    if (!loaded_) return;
    // Read afresh, as the key may have moved the focus: after Tab, KeyUp goes to the control just
    // entered. Keys used up by handleSpecialKey() come here too.
    Control* upTarget = activeControl_;
    int up = key.keyCode;
    if (keyPreview_ || !upTarget) Form_KeyUp(up, key.shift);
    if (up != 0 && upTarget) upTarget->raiseKeyUp(up, key.shift);
  });
}

// ---- user actions ----

bool Form::userClose() {
  if (!loaded_ || !visible_ || !enabled_) return false;
  return unload(kUnloadFormControlMenu);
}

bool Form::userActivate() {
  if (!loaded_ || !visible_ || !enabled_) return false;
  loop().run([this] { activate(); });
  return true;
}

bool Form::userResize(int width, int height) {
  if (!loaded_ || !visible_) return false;
  move(left_, top_, width, height);
  return true;
}

bool Form::userKey(int keyCode, int shift) {
  if (!loaded_ || !visible_ || !enabled_) return false;
  // A focused control that can't take the focus now, such as one disabled since, gets no key; the
  // null target sends it to the form's own handlers.
  Control* target = activeControl_ && activeControl_->canFocus() ? activeControl_ : nullptr;
  deliverKey(target, strokeForKey(keyCode, shift));
  return true;
}

// Takes the full path of a Tab key, KeyUp included, so true means the key was delivered, not that
// the focus moved.
bool Form::userFocusNext(bool backwards) { return userKey(keys::kTab, backwards ? keys::kShiftMask : 0); }

// ---- observers ----

template <class F>
void Form::eachObserver(F&& f) {
  // Setters called in a constructor, before the form is loaded, thus notify nobody.
  if (!registry_ || !loaded_) return;
  // The observers as they stand now (one may add or remove observers); the
  // few a program has are copied on the stack, as every property change
  // passes here.
  const std::vector<FormObserver*>& current = registry_->observers();
  constexpr std::size_t kFew = 8;
  if (current.size() <= kFew) {
    std::array<FormObserver*, kFew> few{};
    std::copy(current.begin(), current.end(), few.begin());
    // Fixed before the first call, as the registry's list may change during the round; an observer
    // added meanwhile hears only later notices.
    const std::size_t count = current.size();
    for (std::size_t i = 0; i < count; ++i) f(*few[i]);
    return;
  }
  std::vector<FormObserver*> observers = current;
  for (FormObserver* o : observers) f(*o);
}

void Form::notifyForm(std::string_view property) {
  eachObserver([&](FormObserver& o) { o.formChanged(*this, property); });
}

void Form::notifyControl(Control& c, std::string_view property) {
  eachObserver([&](FormObserver& o) { o.controlChanged(c, property); });
}

void Form::notifyItems(Control& c) {
  eachObserver([&](FormObserver& o) { o.itemsChanged(c); });
}

void Form::notifyCreated(Control& c) {
  eachObserver([&](FormObserver& o) { o.controlCreated(c); });
}

void Form::notifyRemoved(Control& c) {
  eachObserver([&](FormObserver& o) { o.controlRemoved(c); });
}

}  // namespace kelvaro
