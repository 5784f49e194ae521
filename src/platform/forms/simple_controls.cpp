// Frame, PictureBox, Image, Shape, Line, Timer, ProgressBar, UpDown, Calendar
// and Menu.
#include "platform/forms/simple_controls.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/key_strokes.h"
#include "platform/value/dates.h"

namespace kelvaro {

// ---- Frame ----

Frame::Frame(Form* form, std::string name) : Control(form, std::move(name), ControlKind::Frame) {}
// The setter and the "Caption" entry of the property table both end here, so code and by-name
// writes follow one path through change().
void Frame::setCaption(std::string v) { change(caption_, std::move(v), "Caption"); }
// The cast below is unchecked, so from must be a Frame as well. The caption is assigned directly
// and does not go through change() as it does in setCaption().
void Frame::copyDesign(const Control& from) {
  Control::copyDesign(from);
  caption_ = static_cast<const Frame&>(from).caption_;
}
const PropertyDef* Frame::findOwnProperty(std::string_view property) const {
  // Built on the first call and then shared by all frames, which is why the accessors take the
  // control as an argument. Being static and const, the table keeps its entries in place, so a
  // pointer to one stays valid after the return.
  static const std::vector<PropertyDef> table = {
      prop<Frame>("Caption", [](const Frame& c) { return Variant(c.caption()); },
                  [](Frame& c, const Variant& v) { c.setCaption(v.toText()); }),
  };
  // Own entries are tried first, so a name listed here wins over the same name in Control. Other
  // names go on to the base lookup.
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

// ---- PictureBox and Image ----

PictureBox::PictureBox(Form* form, std::string name) : Control(form, std::move(name), ControlKind::PictureBox) {}
void PictureBox::setPicture(std::string v) { change(picture_, std::move(v), "Picture"); }
void PictureBox::copyDesign(const Control& from) {
  Control::copyDesign(from);
  picture_ = static_cast<const PictureBox&>(from).picture_;
}
const PropertyDef* PictureBox::findOwnProperty(std::string_view property) const {
  static const std::vector<PropertyDef> table = {
      prop<PictureBox>("Picture", [](const PictureBox& c) { return Variant(c.picture()); },
                       [](PictureBox& c, const Variant& v) { c.setPicture(v.toText()); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

Image::Image(Form* form, std::string name) : Control(form, std::move(name), ControlKind::Image) {}
void Image::setPicture(std::string v) { change(picture_, std::move(v), "Picture"); }
void Image::setStretch(bool v) { change(stretch_, v, "Stretch"); }
void Image::copyDesign(const Control& from) {
  Control::copyDesign(from);
  // Image keeps its fields separately, so each needs its own line here; a new field without one
  // would be missing from copies.
  picture_ = static_cast<const Image&>(from).picture_;
  stretch_ = static_cast<const Image&>(from).stretch_;
}
const PropertyDef* Image::findOwnProperty(std::string_view property) const {
  static const std::vector<PropertyDef> table = {
      prop<Image>("Picture", [](const Image& c) { return Variant(c.picture()); },
                  [](Image& c, const Variant& v) { c.setPicture(v.toText()); }),
      prop<Image>("Stretch", [](const Image& c) { return Variant(c.stretch()); },
                  [](Image& c, const Variant& v) { c.setStretch(v.toBool()); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

// ---- Shape and Line ----

Shape::Shape(Form* form, std::string name) : Control(form, std::move(name), ControlKind::Shape) {}
void Shape::setShape(int v) { change(p_.shape, v, "Shape"); }
void Shape::setBorderColor(Color c) { change(p_.borderColor, c, "BorderColor"); }
void Shape::setBorderWidth(int v) { change(p_.borderWidth, v, "BorderWidth"); }
void Shape::setFillColor(Color c) { change(p_.fillColor, c, "FillColor"); }
void Shape::setFillStyle(int v) { change(p_.fillStyle, v, "FillStyle"); }
void Shape::copyDesign(const Control& from) {
  Control::copyDesign(from);
  // All of Shape's own state sits in p_, so a field added to Props is copied with no change here.
  p_ = static_cast<const Shape&>(from).p_;
}
const PropertyDef* Shape::findOwnProperty(std::string_view property) const {
  using S = Shape;
  // The two colors are read as the text toHex() gives and written through colorFromVariant(); the
  // other entries are plain integers.
  static const std::vector<PropertyDef> table = {
      prop<S>("Shape", [](const S& c) { return Variant(c.shape()); }, [](S& c, const Variant& v) { c.setShape(intFromVariant(v)); }),
      prop<S>("BorderColor", [](const S& c) { return Variant(c.borderColor().toHex()); },
              [](S& c, const Variant& v) { c.setBorderColor(colorFromVariant(v)); }),
      prop<S>("BorderWidth", [](const S& c) { return Variant(c.borderWidth()); },
              [](S& c, const Variant& v) { c.setBorderWidth(intFromVariant(v)); }),
      prop<S>("FillColor", [](const S& c) { return Variant(c.fillColor().toHex()); },
              [](S& c, const Variant& v) { c.setFillColor(colorFromVariant(v)); }),
      prop<S>("FillStyle", [](const S& c) { return Variant(c.fillStyle()); },
              [](S& c, const Variant& v) { c.setFillStyle(intFromVariant(v)); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

Line::Line(Form* form, std::string name) : Control(form, std::move(name), ControlKind::Line) {}
// The coordinates are stored one after another, so whatever change() sets off for X1 happens while
// the other three still have their old values.
void Line::setPoints(int x1, int y1, int x2, int y2) {
  change(p_.x1, x1, "X1");
  change(p_.y1, y1, "Y1");
  change(p_.x2, x2, "X2");
  change(p_.y2, y2, "Y2");
}
void Line::setBorderColor(Color c) { change(p_.borderColor, c, "BorderColor"); }
void Line::setBorderWidth(int v) { change(p_.borderWidth, v, "BorderWidth"); }
void Line::copyDesign(const Control& from) {
  Control::copyDesign(from);
  p_ = static_cast<const Line&>(from).p_;
}
const PropertyDef* Line::findOwnProperty(std::string_view property) const {
  using L = Line;
  // No setter takes a single coordinate, so each writer passes the new number with the other three
  // read back from the control. For a line from (0, 0) to (100, 50), writing X2 = 200 calls
  // setPoints(0, 0, 200, 50).
  static const std::vector<PropertyDef> table = {
      prop<L>("X1", [](const L& c) { return Variant(c.x1()); },
              [](L& c, const Variant& v) { c.setPoints(intFromVariant(v), c.y1(), c.x2(), c.y2()); }),
      prop<L>("Y1", [](const L& c) { return Variant(c.y1()); },
              [](L& c, const Variant& v) { c.setPoints(c.x1(), intFromVariant(v), c.x2(), c.y2()); }),
      prop<L>("X2", [](const L& c) { return Variant(c.x2()); },
              [](L& c, const Variant& v) { c.setPoints(c.x1(), c.y1(), intFromVariant(v), c.y2()); }),
      prop<L>("Y2", [](const L& c) { return Variant(c.y2()); },
              [](L& c, const Variant& v) { c.setPoints(c.x1(), c.y1(), c.x2(), intFromVariant(v)); }),
      prop<L>("BorderColor", [](const L& c) { return Variant(c.borderColor().toHex()); },
              [](L& c, const Variant& v) { c.setBorderColor(colorFromVariant(v)); }),
      prop<L>("BorderWidth", [](const L& c) { return Variant(c.borderWidth()); },
              [](L& c, const Variant& v) { c.setBorderWidth(intFromVariant(v)); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

// ---- Timer ----

Timer::Timer(Form* form, std::string name) : Control(form, std::move(name), ControlKind::Timer) {}
// A negative interval is stored as 0, which isRunning() treats as stopped: setInterval(-5) leaves
// 0.
void Timer::setInterval(int v) { change(interval_, std::max(0, v), "Interval"); }
// isNull() comes first so that form() is not asked for on a null control.
bool Timer::isRunning() const { return !isNull() && enabled() && interval_ > 0 && form()->isLoaded(); }

// True means the tick was accepted, not that a handler ran: the event may only be queued, and
// onTimer may be empty.
bool Timer::tick() {
  if (!isRunning()) return false;
  // The state is tested again inside fire because a queued tick runs later. If the handler that
  // was busy has meanwhile disabled the timer or set Interval to 0, the waiting tick does nothing.
  auto fire = [this] {
    if (!isRunning() || !onTimer) return;
    // Calling a copy lets the handler replace or clear onTimer without destroying the function
    // that is running.
    auto h = onTimer;
    h();
  };
  // A busy loop means another handler is still running, so the event is posted to run after it
  // instead of being nested inside it. With an idle loop it runs before tick() returns.
  if (form()->loop().busy()) form()->loop().post([this, fire] { runEvent(fire); });
  else runEvent(fire);
  return true;
}

void Timer::copyDesign(const Control& from) {
  Control::copyDesign(from);
  // Only the interval is taken over from the Timer part; the onTimer handler is not copied here.
  interval_ = static_cast<const Timer&>(from).interval_;
}
const PropertyDef* Timer::findOwnProperty(std::string_view property) const {
  static const std::vector<PropertyDef> table = {
      prop<Timer>("Interval", [](const Timer& c) { return Variant(c.interval()); },
                  [](Timer& c, const Variant& v) { c.setInterval(intFromVariant(v)); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

// ---- ProgressBar ----

ProgressBar::ProgressBar(Form* form, std::string name) : Control(form, std::move(name), ControlKind::ProgressBar) {}
// A value outside the range is dropped, not moved to the nearest end: with 0 to 100, setValue(150)
// leaves the bar as it was. Set Min and Max before Value, since with the default range a Value of
// 500 is refused until Max has been raised to at least 500.
void ProgressBar::setValue(int v) {
  if (v >= p_.min && v <= p_.max) change(p_.value, v, "Value");
}
void ProgressBar::setMin(int v) { change(p_.min, v, "Min"); }
void ProgressBar::setMax(int v) { change(p_.max, v, "Max"); }
void ProgressBar::copyDesign(const Control& from) {
  Control::copyDesign(from);
  p_ = static_cast<const ProgressBar&>(from).p_;
}
const PropertyDef* ProgressBar::findOwnProperty(std::string_view property) const {
  using P = ProgressBar;
  static const std::vector<PropertyDef> table = {
      prop<P>("Value", [](const P& c) { return Variant(c.value()); }, [](P& c, const Variant& v) { c.setValue(intFromVariant(v)); }),
      prop<P>("Min", [](const P& c) { return Variant(c.min()); }, [](P& c, const Variant& v) { c.setMin(intFromVariant(v)); }),
      prop<P>("Max", [](const P& c) { return Variant(c.max()); }, [](P& c, const Variant& v) { c.setMax(intFromVariant(v)); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

// ---- UpDown ----

UpDown::UpDown(Form* form, std::string name) : Control(form, std::move(name), ControlKind::UpDown) {}
void UpDown::setValue(int v) {
  // std::clamp needs its low bound not to exceed its high one, so the two limits are sorted first.
  // With Min 10 and Max 0, a value of 12 becomes 10. Change is raised only if change() reports
  // that the stored value moved, so clamping back to the current value raises nothing.
  if (change(p_.value, std::clamp(v, std::min(p_.min, p_.max), std::max(p_.min, p_.max)), "Value")) raiseChange();
}
void UpDown::setMin(int v) { change(p_.min, v, "Min"); }
void UpDown::setMax(int v) { change(p_.max, v, "Max"); }
void UpDown::setIncrement(int v) { change(p_.increment, v, "Increment"); }
void UpDown::setWrap(bool v) { change(p_.wrap, v, "Wrap"); }

// The common path of the arrow clicks and the arrow keys; direction is 1 or -1. The result tells
// whether the control could be used, so it is true even when Value is already at its limit and
// stays there.
bool UpDown::step(int direction) {
  if (!reachable()) return false;
  form()->loop().run([&] {
    userFocus();
    // The click handler runs before Value is read, so a Value, Increment or limit it sets is what
    // the step below works with.
    if (direction > 0 && onUpClick) onUpClick();
    if (direction < 0 && onDownClick) onDownClick();
    int next = p_.value + direction * p_.increment;
    // Wrapping goes to the opposite limit and does not carry the excess over. With 0 to 10,
    // Increment 3 and Value 9, next is 12 and becomes 0 with Wrap, or 10 without it.
    if (next > p_.max) next = p_.wrap ? p_.min : p_.max;
    if (next < p_.min) next = p_.wrap ? p_.max : p_.min;
    // Going through setValue() raises Change after UpClick or DownClick, and only if the value
    // differs. At 10 of 10 without Wrap, the click event runs but Change does not.
    setValue(next);
  });
  return true;
}
bool UpDown::userUp() { return step(1); }
bool UpDown::userDown() { return step(-1); }

// Other keys are left alone. The keys take the same route as the mouse, so they run UpClick and
// DownClick too.
void UpDown::defaultKeyDown(int keyCode, int /*shift*/) {
  if (keyCode == keys::kUp) step(1);
  else if (keyCode == keys::kDown) step(-1);
}

void UpDown::copyDesign(const Control& from) {
  Control::copyDesign(from);
  p_ = static_cast<const UpDown&>(from).p_;
}
const PropertyDef* UpDown::findOwnProperty(std::string_view property) const {
  using U = UpDown;
  static const std::vector<PropertyDef> table = {
      prop<U>("Value", [](const U& c) { return Variant(c.value()); }, [](U& c, const Variant& v) { c.setValue(intFromVariant(v)); }),
      prop<U>("Min", [](const U& c) { return Variant(c.min()); }, [](U& c, const Variant& v) { c.setMin(intFromVariant(v)); }),
      prop<U>("Max", [](const U& c) { return Variant(c.max()); }, [](U& c, const Variant& v) { c.setMax(intFromVariant(v)); }),
      prop<U>("Increment", [](const U& c) { return Variant(c.increment()); },
              [](U& c, const Variant& v) { c.setIncrement(intFromVariant(v)); }),
      prop<U>("Wrap", [](const U& c) { return Variant(c.wrap()); }, [](U& c, const Variant& v) { c.setWrap(v.toBool()); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

// ---- Calendar ----

Calendar::Calendar(Form* form, std::string name) : Control(form, std::move(name), ControlKind::Calendar) {
  // Assigned directly, so a new calendar starts on 1 January 2000 without going through change().
  value_ = DateSerial(2000, 1, 1);
}

void Calendar::setValue(DateTime v) {
  // Cuts the time off, so value_ is always a whole day. Two times on the same day give the same
  // stored value.
  DateTime day{static_cast<double>(DayNumber(v))};
  change(value_, day, "Value");
}
int Calendar::year() const { return Year(value_); }
int Calendar::month() const { return Month(value_); }
int Calendar::day() const { return Day(value_); }

// Year, Month and Day are all set through here, which keeps the result a real date. A bad year or
// month is ignored, while a bad day is moved into the month: day 0 becomes 1, and day 45 in April
// becomes 30.
void Calendar::setYmd(int y, int m, int d) {
  if (m < 1 || m > 12 || y < 100 || y > 9999) return;
  // Day 0 of the following month is the last day of month m. For February 2000 this is day 0 of
  // March, so last is 29; for December, month 13 rolls over into January of the next year and
  // gives 31.
  int last = Day(DateSerial(y, m + 1, 0));
  setValue(DateSerial(y, m, std::clamp(d, 1, last)));
}
// The day may shrink and does not grow back: 29 February 2000 moved to 2001 becomes the 28th, and
// moving on to 2004 keeps the 28th. When setting all three parts, set the day last.
void Calendar::setYear(int v) { setYmd(v, month(), day()); }
void Calendar::setMonth(int v) { setYmd(year(), v, day()); }
void Calendar::setDay(int v) { setYmd(year(), month(), v); }
void Calendar::setFirstDay(int v) {
  // Numbers outside 1 to 7 are ignored and the old first column stays.
  if (v >= 1 && v <= 7) change(firstDay_, v, "FirstDay");
}

// Picking the date already shown still runs DateClick and Click, since neither depends on the
// value having changed.
bool Calendar::userPickDate(DateTime date) {
  if (!reachable()) return false;
  form()->loop().run([&] {
    userFocus();
    setValue(date);
    if (onDateClick) {
      auto h = onDateClick;
      // The handler gets the stored value, not the argument, so it sees a date without a time. A
      // pick of 5 May at 14:30 arrives as 5 May.
      h(value_);
    }
    raiseClick();
  });
  return true;
}

void Calendar::copyDesign(const Control& from) {
  Control::copyDesign(from);
  value_ = static_cast<const Calendar&>(from).value_;
  firstDay_ = static_cast<const Calendar&>(from).firstDay_;
}
const PropertyDef* Calendar::findOwnProperty(std::string_view property) const {
  using C = Calendar;
  static const std::vector<PropertyDef> table = {
      prop<C>("Value", [](const C& c) { return Variant(c.value()); }, [](C& c, const Variant& v) { c.setValue(v.toDate()); }),
      prop<C>("Year", [](const C& c) { return Variant(c.year()); }, [](C& c, const Variant& v) { c.setYear(intFromVariant(v)); }),
      prop<C>("Month", [](const C& c) { return Variant(c.month()); }, [](C& c, const Variant& v) { c.setMonth(intFromVariant(v)); }),
      prop<C>("Day", [](const C& c) { return Variant(c.day()); }, [](C& c, const Variant& v) { c.setDay(intFromVariant(v)); }),
      prop<C>("FirstDay", [](const C& c) { return Variant(c.firstDay()); },
              [](C& c, const Variant& v) { c.setFirstDay(intFromVariant(v)); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

// ---- Menu ----

Menu::Menu(Form* form, std::string name) : Control(form, std::move(name), ControlKind::Menu) {}
void Menu::setCaption(std::string v) { change(p_.caption, std::move(v), "Caption"); }
void Menu::setChecked(bool v) { change(p_.checked, v, "Checked"); }
void Menu::setShortcut(std::string v) { change(p_.shortcut, std::move(v), "Shortcut"); }

// Every item pointer must be valid, as it is used unchecked. The menus have to exist already, so a
// parent may stand later in the list than its children.
void DesignMenus(std::initializer_list<MenuDesign> items) {
  for (const MenuDesign& i : items) {
    i.item->setCaption(i.caption);
    i.item->setShortcut(i.shortcut);
    // A null parent leaves the container as it is; it does not detach an item that already has
    // one.
    if (i.parent) i.item->setContainer(i.parent);
  }
}

bool Menu::matchesKey(int keyCode, int shift) const {
  if (p_.shortcut.empty()) return false;
  // The text is parsed on each call, so a new shortcut works at once. Text that does not parse
  // matches no key.
  auto k = parseShortcut(p_.shortcut);
  // The shift state must be equal, not merely included: "Ctrl+S" does not match Ctrl+Shift+S.
  return k && k->keyCode == keyCode && k->shift == shift;
}

// Gives direct children only, in the order of the form's control list; call it again on each child
// to go deeper. A null menu gives an empty list.
std::vector<Menu*> Menu::children() const {
  std::vector<Menu*> out;
  if (isNull()) return out;
  for (Control* c : form()->controls()) {
    if (c->kind() == ControlKind::Menu && c->container() == this) out.push_back(static_cast<Menu*>(c));
  }
  return out;
}

// The items of a pop-up menu (a top-level menu kept off the menu bar) can be
// chosen while it pops up: every menu below the hidden top shows.
bool Menu::userClick() {
  const Control* top = this;
  bool showsBelowTop = visible();
  while (top->container()) {
    top = top->container();
    // The walk ends at the topmost menu, whose own visibility is left out here because a pop-up's
    // top is hidden. Any menu between it and this item must be visible, so one hidden submenu
    // makes its items unavailable.
    if (top->container() && !top->visible()) showsBelowTop = false;
  }
  // The top menu itself never counts as a pop-up item, even when hidden. The form is tested here
  // because this path is used when reachable() has said no.
  const bool inPopup = top != this && !top->visible() && showsBelowTop && form()->isLoaded() && form()->visible();
  // The pop-up path gets round the hidden top only; a disabled item is still refused.
  if (!reachable() && !(inPopup && isEnabledAll())) return false;
  raiseClick();
  return true;
}

void Menu::copyDesign(const Control& from) {
  Control::copyDesign(from);
  p_ = static_cast<const Menu&>(from).p_;
  // A copy with the same shortcut would match the same key as its original, so the copy starts
  // without one.
  p_.shortcut.clear();
}
const PropertyDef* Menu::findOwnProperty(std::string_view property) const {
  using M = Menu;
  static const std::vector<PropertyDef> table = {
      prop<M>("Caption", [](const M& c) { return Variant(c.caption()); }, [](M& c, const Variant& v) { c.setCaption(v.toText()); }),
      prop<M>("Checked", [](const M& c) { return Variant(c.checked()); }, [](M& c, const Variant& v) { c.setChecked(v.toBool()); }),
      prop<M>("Shortcut", [](const M& c) { return Variant(c.shortcut()); },
              [](M& c, const Variant& v) { c.setShortcut(v.toText()); }),
  };
  if (const PropertyDef* d = findPropertyIn(table, property)) return d;
  return Control::findOwnProperty(property);
}

}  // namespace kelvaro
