// Control: common properties, focus, access by property name, user actions
// and the raising of the common events.
#include "platform/forms/control.h"

#include <array>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/key_strokes.h"
#include "platform/forms/tab_control.h"
#include "platform/value/utf8.h"

namespace kelvaro {

namespace {

constexpr std::array<std::string_view, 20> kKindNames = {
    "Null", "CommandButton", "Label", "TextBox", "CheckBox", "OptionButton", "ComboBox",
    "ListBox", "Frame", "PictureBox", "Image", "Shape", "Line", "Timer", "Menu", "Grid",
    "TabControl", "UpDown", "Calendar", "ProgressBar"};

}  // namespace

std::string_view kindName(ControlKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

const PropertyDef* findPropertyIn(const std::vector<PropertyDef>& table, std::string_view name) {
  for (const auto& d : table) {
    if (sameName(d.name, name)) return &d;
  }
  return nullptr;
}

int intFromVariant(const Variant& v) { return static_cast<int>(v.toInt64()); }

Color colorFromVariant(const Variant& v) {
  if (v.isText()) {
    if (auto c = Color::parse(v.asText())) return *c;
  }
  return Color::fromBgr(v.toInt64());
}

Control::Control(Form* form, std::string name, ControlKind kind)
    : form_(form), name_(std::move(name)), kind_(kind) {
  if (form_) form_->attach(*this);
}

Control::~Control() {
  if (form_) form_->detach(*this);
}

void Control::setContainer(Control* container, int tab) {
  if (isNull() || (container_ == container && containerTab_ == tab)) return;
  container_ = container;
  containerTab_ = tab;
  notifyChanged("Container");
}

void Control::setVisible(bool v) { change(visible_, v, "Visible"); }
void Control::setEnabled(bool v) { change(enabled_, v, "Enabled"); }
void Control::setLeft(int v) { change(left_, v, "Left"); }
void Control::setTop(int v) { change(top_, v, "Top"); }
void Control::setWidth(int v) { change(width_, v, "Width"); }
void Control::setHeight(int v) { change(height_, v, "Height"); }
void Control::move(int left, int top, int width, int height) {
  setLeft(left);
  setTop(top);
  setWidth(width);
  setHeight(height);
}
void Control::setBackColor(Color c) { change(backColor_, c, "BackColor"); }
void Control::setForeColor(Color c) { change(foreColor_, c, "ForeColor"); }
void Control::setFont(const Font& f) { change(font_, f, "Font"); }
void Control::setFontName(std::string name) {
  Font f = font_;
  f.name = std::move(name);
  setFont(f);
}
void Control::setFontSize(double size) {
  Font f = font_;
  f.size = size;
  setFont(f);
}
void Control::setFontBold(bool bold) {
  Font f = font_;
  f.bold = bold;
  setFont(f);
}
void Control::setTabIndex(int v) { change(tabIndex_, v, "TabIndex"); }
void Control::setTabStop(bool v) { change(tabStop_, v, "TabStop"); }
void Control::setTag(std::string v) { change(tag_, std::move(v), "Tag"); }
void Control::setToolTipText(std::string v) { change(toolTipText_, std::move(v), "ToolTipText"); }

bool Control::isShowing() const {
  if (isNull() || !visible_) return false;
  if (!container_) return true;
  if (container_->kind() == ControlKind::TabControl &&
      static_cast<const TabControl*>(container_)->tab() != containerTab_) {
    return false;
  }
  return container_->isShowing();
}

bool Control::isEnabledAll() const {
  if (isNull() || !enabled_) return false;
  return container_ ? container_->isEnabledAll() : form_->enabled();
}

bool Control::canFocus() const {
  return !isNull() && focusable() && form_->isLoaded() && form_->visible() && isShowing() && isEnabledAll();
}

bool Control::hasFocus() const { return !isNull() && form_->activeControl() == this; }

bool Control::setFocus() { return canFocus() && form_->moveFocus(this); }

bool Control::regainFocus() {
  if (!canFocus()) return false;
  form_->loop().run([this] {
    form_->activate();
    if (!hasFocus()) {
      form_->moveFocus(this);
      return;
    }
    raiseGotFocus();
    afterGotFocus();
  });
  return true;
}

bool Control::reachable() const {
  return !isNull() && form_->isLoaded() && form_->visible() && isShowing() && isEnabledAll();
}

// ---- access by name ----

const PropertyDef* Control::findOwnProperty(std::string_view property) const {
  static const std::vector<PropertyDef> table = {
      prop<Control>("Name", [](const Control& c) { return Variant(c.name()); }),
      prop<Control>("Index", [](const Control& c) { return Variant(c.index()); }),
      prop<Control>("Container", [](const Control& c) {
        return Variant(c.container() ? c.container()->name() : std::string());
      }),
      prop<Control>("Visible", [](const Control& c) { return Variant(c.visible()); },
                    [](Control& c, const Variant& v) { c.setVisible(v.toBool()); }),
      prop<Control>("Enabled", [](const Control& c) { return Variant(c.enabled()); },
                    [](Control& c, const Variant& v) { c.setEnabled(v.toBool()); }),
      prop<Control>("Left", [](const Control& c) { return Variant(c.left()); },
                    [](Control& c, const Variant& v) { c.setLeft(static_cast<int>(v.toInt64())); }),
      prop<Control>("Top", [](const Control& c) { return Variant(c.top()); },
                    [](Control& c, const Variant& v) { c.setTop(static_cast<int>(v.toInt64())); }),
      prop<Control>("Width", [](const Control& c) { return Variant(c.width()); },
                    [](Control& c, const Variant& v) { c.setWidth(static_cast<int>(v.toInt64())); }),
      prop<Control>("Height", [](const Control& c) { return Variant(c.height()); },
                    [](Control& c, const Variant& v) { c.setHeight(static_cast<int>(v.toInt64())); }),
      prop<Control>("BackColor", [](const Control& c) { return Variant(c.backColor().toHex()); },
                    [](Control& c, const Variant& v) { c.setBackColor(colorFromVariant(v)); }),
      prop<Control>("ForeColor", [](const Control& c) { return Variant(c.foreColor().toHex()); },
                    [](Control& c, const Variant& v) { c.setForeColor(colorFromVariant(v)); }),
      prop<Control>("FontName", [](const Control& c) { return Variant(c.font().name); },
                    [](Control& c, const Variant& v) { c.setFontName(v.toText()); }),
      prop<Control>("FontSize", [](const Control& c) { return Variant(c.font().size); },
                    [](Control& c, const Variant& v) { c.setFontSize(v.toDouble()); }),
      prop<Control>("FontBold", [](const Control& c) { return Variant(c.font().bold); },
                    [](Control& c, const Variant& v) { c.setFontBold(v.toBool()); }),
      prop<Control>("TabIndex", [](const Control& c) { return Variant(c.tabIndex()); },
                    [](Control& c, const Variant& v) { c.setTabIndex(static_cast<int>(v.toInt64())); }),
      prop<Control>("TabStop", [](const Control& c) { return Variant(c.tabStop()); },
                    [](Control& c, const Variant& v) { c.setTabStop(v.toBool()); }),
      prop<Control>("Tag", [](const Control& c) { return Variant(c.tag()); },
                    [](Control& c, const Variant& v) { c.setTag(v.toText()); }),
      prop<Control>("ToolTipText", [](const Control& c) { return Variant(c.toolTipText()); },
                    [](Control& c, const Variant& v) { c.setToolTipText(v.toText()); }),
  };
  return findPropertyIn(table, property);
}

const PropertyDef* Control::findProperty(std::string_view property) const { return findOwnProperty(property); }

Variant Control::get(std::string_view property, std::span<const int> args) const {
  if (isNull()) return {};
  const PropertyDef* d = findProperty(property);
  if (!d || d->arity != static_cast<int>(args.size())) return {};
  return d->get(*this, args);
}

bool Control::set(std::string_view property, const Variant& value, std::span<const int> args) {
  if (isNull()) return false;
  const PropertyDef* d = findProperty(property);
  if (!d || !d->set || d->arity != static_cast<int>(args.size())) return false;
  d->set(*this, value, args);
  return true;
}

// ---- design copy for control arrays ----

void Control::copyDesign(const Control& from) {
  container_ = from.container_;
  containerTab_ = from.containerTab_;
  enabled_ = from.enabled_;
  left_ = from.left_;
  top_ = from.top_;
  width_ = from.width_;
  height_ = from.height_;
  backColor_ = from.backColor_;
  foreColor_ = from.foreColor_;
  accessKeys_ = from.accessKeys_;
  font_ = from.font_;
  tabStop_ = from.tabStop_;
  tag_ = from.tag_;
  toolTipText_ = from.toolTipText_;
  visible_ = false;
}

// ---- user actions ----

bool Control::userClick() {
  if (!reachable()) return false;
  form_->loop().run([this] {
    if (canFocus() && !hasFocus()) {
      placeCaretForUser();
      form_->moveFocus(this);
    }
    raiseMouseDown(keys::kLeftButton, 0, 0, 0);
    clicked();
  });
  return true;
}

// Each user action runs as one event, so that a window it closes is released
// only after the action has finished with it.
bool Control::userDblClick() {
  if (!reachable()) return false;
  form_->loop().run([this] {
    userClick();
    if (reachable()) doubleClicked();
  });
  return true;
}

bool Control::userSecondClick() {
  if (!reachable()) return false;
  form_->loop().run([this] { doubleClicked(); });
  return true;
}

bool Control::userMouseDown(int button, int shift, int x, int y) {
  if (!reachable()) return false;
  form_->loop().run([&] {
    if (button == keys::kLeftButton && canFocus() && !hasFocus()) form_->moveFocus(this);
    raiseMouseDown(button, shift, x, y);
  });
  return true;
}

bool Control::userFocus() {
  if (!canFocus()) return false;
  if (!hasFocus()) {
    placeCaretForUser();
    form_->moveFocus(this);
  }
  return true;
}

bool Control::userKey(int keyCode, int shift) {
  if (!canFocus()) return false;
  form_->loop().run([&] {
    userFocus();
    if (form_->isLoaded()) form_->deliverKey(form_->activeControl(), strokeForKey(keyCode, shift));
  });
  return true;
}

// Each character is an event of its own, so keys that its handlers queue run
// before the next character, as they would between a user's key presses.
bool Control::userType(std::string_view text) {
  if (!canFocus()) return false;
  Form* f = form_;
  std::shared_ptr<const bool> alive = f->alive_;
  userFocus();
  for (char32_t c : utf8::decode(text)) {
    if (!*alive || !f->isLoaded()) break;
    f->deliverKey(f->activeControl(), strokeForChar(c));
  }
  return true;
}

// ---- events ----

void Control::runEvent(const std::function<void()>& f) {
  if (isNull()) return;
  form_->loop().run(f);
}

namespace {
template <class Own, class Arr, class... A>
void dispatch(const Own& own, const Arr& arr, int index, A&&... args) {
  if (own) {
    auto h = own.function();
    h(std::forward<A>(args)...);
  } else if (arr) {
    auto h = arr;
    h(index, std::forward<A>(args)...);
  }
}
// The array's handler for an event, or an empty one outside an array.
template <class Member>
const auto& arrayHandler(const ControlArrayBase* array, Member member) {
  static const std::remove_cvref_t<decltype(array->*member)> none;
  return array ? array->*member : none;
}
}  // namespace

void Control::raiseClick() {
  runEvent([this] { dispatch(onClick, arrayHandler(array_, &ControlArrayBase::onClick), index_); });
}
void Control::raiseDblClick() {
  runEvent([this] { dispatch(onDblClick, arrayHandler(array_, &ControlArrayBase::onDblClick), index_); });
}
void Control::raiseChange() {
  runEvent([this] { dispatch(onChange, arrayHandler(array_, &ControlArrayBase::onChange), index_); });
}
void Control::raiseGotFocus() {
  runEvent([this] { dispatch(onGotFocus, arrayHandler(array_, &ControlArrayBase::onGotFocus), index_); });
}
void Control::raiseLostFocus() {
  runEvent([this] { dispatch(onLostFocus, arrayHandler(array_, &ControlArrayBase::onLostFocus), index_); });
}
void Control::raiseKeyDown(int& keyCode, int shift) {
  runEvent([&] { dispatch(onKeyDown, arrayHandler(array_, &ControlArrayBase::onKeyDown), index_, keyCode, shift); });
}
void Control::raiseKeyPress(int& keyAscii) {
  runEvent([&] { dispatch(onKeyPress, arrayHandler(array_, &ControlArrayBase::onKeyPress), index_, keyAscii); });
}
void Control::raiseKeyUp(int& keyCode, int shift) {
  runEvent([&] { dispatch(onKeyUp, arrayHandler(array_, &ControlArrayBase::onKeyUp), index_, keyCode, shift); });
}
void Control::raiseMouseDown(int button, int shift, int x, int y) {
  runEvent([&] { dispatch(onMouseDown, arrayHandler(array_, &ControlArrayBase::onMouseDown), index_, button, shift, x, y); });
}

// Only a loaded form is shown: a window's design made before its loading
// tells no one.
void Control::notifyChanged(std::string_view property) {
  if (!isNull() && form_->isLoaded()) form_->notifyControl(*this, property);
}

void Control::notifyItemsChanged() {
  if (!isNull() && form_->isLoaded()) form_->notifyItems(*this);
}

}  // namespace kelvaro
