// Label and TextBox.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/editable_text.h"

namespace kelvaro {

// Two form controls that keep their own design-time properties in one private struct each, read by
// inline getters and changed through setters. Label holds a caption and how it is shown. TextBox
// holds no text of its own here: it builds on EditableText<Control> and overrides hooks such as
// editChanged and typesLineBreaks.
class Label : public Control {
 public:
  Label(Form* form, std::string name);

  const std::string& caption() const { return p_.caption; }
  void setCaption(std::string v);
  int alignment() const { return p_.alignment; }  // 0 left, 1 right, 2 centre
  void setAlignment(int v);
  int borderStyle() const { return p_.borderStyle; }
  void setBorderStyle(int v);
  bool wordWrap() const { return p_.wordWrap; }
  void setWordWrap(bool v);

  std::string_view defaultProperty() const override { return "Caption"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  void copyDesign(const Control& from) override;

 private:
  struct Props {
    std::string caption;
    int alignment = 0;
    int borderStyle = 0;
    bool wordWrap = false;
  } p_;
};

class TextBox : public EditableText<Control> {
 public:
  TextBox(Form* form, std::string name);

  // Text by code: Change runs when the text differs; the caret goes to 0.
  void setText(std::string v);
  bool multiLine() const { return p_.multiLine; }
  void setMultiLine(bool v);
  const std::string& passwordChar() const { return p_.passwordChar; }
  void setPasswordChar(std::string v);
  int alignment() const { return p_.alignment; }
  void setAlignment(int v);

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  // Label has no such override and keeps the answer of its base class.
  bool focusable() const override { return true; }
  void copyDesign(const Control& from) override;
  void editChanged(const std::string& before) override;
  // Read from p_ at each call, so it cannot disagree with multiLine().
  bool typesLineBreaks() const override { return p_.multiLine; }

 private:
  struct Props {
    bool multiLine = false;
    // A string rather than a char, so it can hold a character that takes several UTF-8 bytes.
    std::string passwordChar;
    int alignment = 0;
  } p_;
};

}  // namespace kelvaro
