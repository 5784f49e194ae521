// The simpler kinds: Frame and PictureBox (containers), Image, Shape, Line,
// Timer, ProgressBar, UpDown, Calendar and Menu items.
#pragma once

#include <initializer_list>

#include "platform/forms/control.h"

namespace kelvaro {

class Frame : public Control {
 public:
  Frame(Form* form, std::string name);
  const std::string& caption() const { return caption_; }
  void setCaption(std::string v);
  std::string_view defaultProperty() const override { return "Caption"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  void copyDesign(const Control& from) override;

 private:
  std::string caption_;
};

class PictureBox : public Control {
 public:
  PictureBox(Form* form, std::string name);
  const std::string& picture() const { return picture_; }  // file path, "" none
  void setPicture(std::string v);

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  bool focusable() const override { return true; }
  void copyDesign(const Control& from) override;

 private:
  std::string picture_;
};

class Image : public Control {
 public:
  Image(Form* form, std::string name);
  const std::string& picture() const { return picture_; }
  void setPicture(std::string v);
  bool stretch() const { return stretch_; }
  void setStretch(bool v);

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  void copyDesign(const Control& from) override;

 private:
  std::string picture_;
  bool stretch_ = false;
};

class Shape : public Control {
 public:
  Shape(Form* form, std::string name);
  int shape() const { return p_.shape; }  // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
  void setShape(int v);
  Color borderColor() const { return p_.borderColor; }
  void setBorderColor(Color c);
  int borderWidth() const { return p_.borderWidth; }
  void setBorderWidth(int v);
  Color fillColor() const { return p_.fillColor; }
  void setFillColor(Color c);
  int fillStyle() const { return p_.fillStyle; }  // 0 solid, 1 transparent
  void setFillStyle(int v);

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  void copyDesign(const Control& from) override;

 private:
  struct Props {
    int shape = 0;
    Color borderColor = colors::kBlack;
    int borderWidth = 1;
    Color fillColor = colors::kBlack;
    int fillStyle = 1;
  } p_;
};

// A drawn line from (X1, Y1) to (X2, Y2) in its container; Left/Top/Width/Height unused.
class Line : public Control {
 public:
  Line(Form* form, std::string name);
  int x1() const { return p_.x1; }
  int y1() const { return p_.y1; }
  int x2() const { return p_.x2; }
  int y2() const { return p_.y2; }
  void setPoints(int x1, int y1, int x2, int y2);
  Color borderColor() const { return p_.borderColor; }
  void setBorderColor(Color c);
  int borderWidth() const { return p_.borderWidth; }
  void setBorderWidth(int v);

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  void copyDesign(const Control& from) override;

 private:
  struct Props {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color borderColor = colors::kBlack;
    int borderWidth = 1;
  } p_;
};

// A timer never runs by itself: the front end's event loop or the scenario
// runner calls tick() every Interval milliseconds while it is Enabled.
class Timer : public Control {
 public:
  Timer(Form* form, std::string name);
  int interval() const { return interval_; }  // milliseconds; 0 stops the timer
  void setInterval(int v);
  // Sets the interval and enables the timer.
  void start(int milliseconds) {
    setInterval(milliseconds);
    setEnabled(true);
  }
  bool isRunning() const;  // Enabled, Interval > 0, form loaded
  // Runs the Timer event when running. A tick that arrives while a handler
  // runs waits until that handler has returned. False when not running.
  bool tick();

  std::function<void()> onTimer;

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  void copyDesign(const Control& from) override;

 private:
  int interval_ = 0;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Form* form, std::string name);
  int value() const { return p_.value; }
  void setValue(int v);  // outside Min..Max: ignored
  int min() const { return p_.min; }
  void setMin(int v);
  int max() const { return p_.max; }
  void setMax(int v);
  std::string_view defaultProperty() const override { return "Value"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  void copyDesign(const Control& from) override;

 private:
  struct Props {
    int value = 0, min = 0, max = 100;
  } p_;
};

// Up-down arrows: the user's up/down change Value by Increment within Min..Max
// (wrapping when Wrap), running UpClick/DownClick, then Change.
class UpDown : public Control {
 public:
  UpDown(Form* form, std::string name);
  int value() const { return p_.value; }
  void setValue(int v);  // Change when it changes; clamped to Min..Max
  int min() const { return p_.min; }
  void setMin(int v);
  int max() const { return p_.max; }
  void setMax(int v);
  int increment() const { return p_.increment; }
  void setIncrement(int v);
  bool wrap() const { return p_.wrap; }
  void setWrap(bool v);

  bool userUp();
  bool userDown();
  std::function<void()> onUpClick;
  std::function<void()> onDownClick;
  std::string_view defaultProperty() const override { return "Value"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  bool focusable() const override { return true; }
  void defaultKeyDown(int keyCode, int shift) override;
  void copyDesign(const Control& from) override;

 private:
  bool step(int direction);
  struct Props {
    int value = 0, min = 0, max = 10, increment = 1;
    bool wrap = false;
  } p_;
};

// A month calendar. Setting the date by code runs no event; the user's pick
// of a day sets it, then runs DateClick (with the date) and Click.
class Calendar : public Control {
 public:
  Calendar(Form* form, std::string name);
  DateTime value() const { return value_; }  // the date, no time
  void setValue(DateTime v);
  int year() const;
  int month() const;
  int day() const;
  void setYear(int v);   // keeps month and day (the day clamped to the month)
  void setMonth(int v);
  void setDay(int v);
  int firstDay() const { return firstDay_; }  // 1 Sunday ... 7 Saturday: first column shown
  void setFirstDay(int v);

  bool userPickDate(DateTime date);
  std::function<void(DateTime date)> onDateClick;
  std::string_view defaultProperty() const override { return "Value"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  bool focusable() const override { return true; }
  void copyDesign(const Control& from) override;

 private:
  void setYmd(int y, int m, int d);
  DateTime value_;
  int firstDay_ = 1;
};

// A menu item; its container is the parent menu item (null at the menu bar).
class Menu : public Control {
 public:
  Menu(Form* form, std::string name);
  const std::string& caption() const { return p_.caption; }  // "-" is a separator
  void setCaption(std::string v);
  bool checked() const { return p_.checked; }
  void setChecked(bool v);
  // "Ctrl+S", "F5", "Shift+F2", "Del": pressing it clicks the item.
  const std::string& shortcut() const { return p_.shortcut; }
  void setShortcut(std::string v);
  bool matchesKey(int keyCode, int shift) const;
  std::vector<Menu*> children() const;

  bool userClick() override;  // enabled and showing through its parents

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  void copyDesign(const Control& from) override;

 private:
  struct Props {
    std::string caption;
    bool checked = false;
    std::string shortcut;
  } p_;
};

// One item of a window's menu bar as its design gives it.
struct MenuDesign {
  Menu* item;
  Menu* parent;  // null for a menu of the bar itself
  const char* caption;
  const char* shortcut = "";
};
// Sets each item's caption, shortcut and parent menu, in order.
void DesignMenus(std::initializer_list<MenuDesign> items);

}  // namespace kelvaro
