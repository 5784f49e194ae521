// Label and TextBox.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/text_edit.h"

namespace kelvaro {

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

class TextBox : public Control {
 public:
  TextBox(Form* form, std::string name);

  const std::string& text() const { return e_.text; }
  // Text by code: Change runs when the text differs; the caret goes to 0.
  void setText(std::string v);
  bool locked() const { return p_.locked; }  // the user cannot edit
  void setLocked(bool v);
  int maxLength() const { return e_.maxLength; }
  void setMaxLength(int v);
  bool multiLine() const { return p_.multiLine; }
  void setMultiLine(bool v);
  const std::string& passwordChar() const { return p_.passwordChar; }
  void setPasswordChar(std::string v);
  int alignment() const { return p_.alignment; }
  void setAlignment(int v);
  int selStart() const { return e_.selStart; }
  void setSelStart(int v);
  int selLength() const { return e_.selLength; }
  void setSelLength(int v);
  std::string selText() const { return e_.selText(); }
  void setSelText(std::string_view v);  // replaces the selection; Change runs

  // The user replaces the whole text (an edit of the front end): Change runs.
  bool userEdit(std::string text);
  std::string_view defaultProperty() const override { return "Text"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  bool focusable() const override { return true; }
  void defaultKeyPress(int keyAscii) override;
  void copyDesign(const Control& from) override;
  void placeCaretForUser() override;

 private:
  void editChanged(const std::string& before);
  TextEdit e_;
  struct Props {
    bool locked = false;
    bool multiLine = false;
    std::string passwordChar;
    int alignment = 0;
  } p_;
};

}  // namespace kelvaro
