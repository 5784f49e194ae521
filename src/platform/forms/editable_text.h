// EditableText: the editable text that TextBox and the editable ComboBox add
// to their control kind — the text and its selection by code (SelStart,
// SelLength, SelText), Locked, the user's typing and whole-text edits. The
// kind decides what a change of the text runs (editChanged).
#pragma once

#include <string>
#include <string_view>

#include "platform/forms/control.h"
#include "platform/forms/text_edit.h"

namespace kelvaro {

template <class Base>
class EditableText : public Base {
 public:
  const std::string& text() const { return e_.text; }
  bool locked() const { return locked_; }  // the user cannot edit
  void setLocked(bool v);
  int selStart() const { return e_.selStart; }
  void setSelStart(int v);
  int selLength() const { return e_.selLength; }
  void setSelLength(int v);
  std::string selText() const { return e_.selText(); }
  void setSelText(std::string_view v);  // replaces the selection; Change runs
  // The most characters the user types or pastes in (0: any number); text
  // set by code is not cut.
  int maxLength() const { return e_.maxLength; }
  void setMaxLength(int v);

  // The user replaces the whole text (an edit of the front end): Change runs.
  bool userEdit(std::string text);
  std::string_view defaultProperty() const override { return "Text"; }

 protected:
  using Base::Base;
  // Text by code: the caret goes to 0, then editChanged.
  void replaceText(std::string v);
  // Runs Change (and what the kind keeps in step) when the text differs from before.
  virtual void editChanged(const std::string& before) = 0;
  // False while the kind shows no text to edit (a dropdown-list combo box).
  virtual bool hasEditText() const { return true; }
  // Enter types a line break.
  virtual bool typesLineBreaks() const { return false; }

  const PropertyDef* findOwnProperty(std::string_view property) const override;
  void defaultKeyPress(int keyAscii) override;
  void placeCaretForUser() override;
  void copyDesign(const Control& from) override;

  TextEdit e_;

 private:
  bool locked_ = false;
};

}  // namespace kelvaro
