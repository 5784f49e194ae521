// ControlArray<T>: controls sharing one name, addressed by index (cmdTab(3)).
// Elements made at design time exist from the start; Load adds one at run
// time (a copy of the lowest element's design, hidden), Unload removes such
// an element again. Events bound on the array run for every element, with
// its index, unless the element has a handler of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace kelvaro {

class ControlArrayBase {
 public:
  ControlArrayBase(Form* form, std::string name);
  virtual ~ControlArrayBase();
  ControlArrayBase(const ControlArrayBase&) = delete;
  ControlArrayBase& operator=(const ControlArrayBase&) = delete;

  const std::string& name() const { return name_; }
  Form* form() const { return form_; }
  bool exists(int index) const { return element(index) != nullptr; }
  int count() const { return static_cast<int>(elements_.size()); }
  int lbound() const;  // 0 when empty
  int ubound() const;  // -1 when empty
  std::vector<int> indexes() const;
  Control* element(int index) const;  // null pointer when absent

  // Load name(index) at run time; false when it exists or nothing to copy from.
  virtual bool load(int index) = 0;
  // Unload name(index): only elements loaded at run time; false otherwise.
  bool unload(int index);

  std::function<void(int index)> onClick;
  std::function<void(int index)> onDblClick;
  std::function<void(int index)> onChange;
  std::function<void(int index)> onGotFocus;
  std::function<void(int index)> onLostFocus;
  std::function<void(int index, int& keyCode, int shift)> onKeyDown;
  std::function<void(int index, int& keyAscii)> onKeyPress;
  std::function<void(int index, int& keyCode, int shift)> onKeyUp;
  std::function<void(int index, int button, int shift, int x, int y)> onMouseDown;

 protected:
  // Takes an element made for this array; runtime elements copy the design
  // of the lowest one, start hidden, and are announced to the observers.
  Control& adopt(std::unique_ptr<Control> element, int index, bool runtime);
  void reserve(int count) { elements_.reserve(static_cast<std::size_t>(count)); }

 private:
  // The elements by ascending index: a window's design adds them in order,
  // each at the end, and a look-up by index mostly finds its place at once.
  struct Element {
    int index;
    bool runtime;
    std::unique_ptr<Control> control;
  };
  std::vector<Element>::const_iterator find(int index) const;
  Form* form_;
  std::string name_;
  std::vector<Element> elements_;
};

template <class T>
class ControlArray : public ControlArrayBase {
 public:
  // Makes the design-time elements 0 .. count-1.
  ControlArray(Form* form, std::string name, int count = 0) : ControlArrayBase(form, std::move(name)) {
    reserve(count);
    for (int i = 0; i < count; ++i) add(i);
  }

  // The element, or a null control when the array has no such index.
  T& operator()(int index) const;
  // A design-time element (visible, its own design).
  T& add(int index) {
    return static_cast<T&>(adopt(std::make_unique<T>(form(), name()), index, false));
  }
  bool load(int index) override {
    if (exists(index) || count() == 0) return false;
    adopt(std::make_unique<T>(form(), name()), index, true);
    return true;
  }
  template <class F>
  void forEach(F&& f) const {
    for (int i : indexes()) f(static_cast<T&>(*element(i)), i);
  }
};

}  // namespace kelvaro
