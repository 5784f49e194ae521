// The button kinds: CommandButton (pressed by code through its Value), CheckBox
// (0 unchecked, 1 checked, 2 grayed) and OptionButton (exclusive among the
// option buttons of its container).
#pragma once

#include "platform/forms/control.h"

namespace kelvaro {

class CommandButton : public Control {
 public:
  CommandButton(Form* form, std::string name);

  const std::string& caption() const { return p_.caption; }  // "&" marks the access key
  void setCaption(std::string v);
  // Pressing by code (Value = True): runs Click at once and to its end, also
  // when the button is hidden or its form or container is disabled; a button
  // that is itself disabled ignores it.
  void press();
  bool value() const { return false; }
  void setValue(bool v) { if (v) press(); }
  bool isDefault() const { return p_.isDefault; }  // Enter presses it
  void setDefault(bool v);
  bool isCancel() const { return p_.isCancel; }  // Escape presses it
  void setCancel(bool v);
  int style() const { return p_.style; }  // 0 standard, 1 graphical (Picture and BackColor shown)
  void setStyle(int v);
  const std::string& picture() const { return p_.picture; }
  void setPicture(std::string v);
  char accessKey() const;  // the upper-case letter after "&", 0 when none or the caption shows data

  std::string_view defaultProperty() const override { return "Value"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  bool focusable() const override { return true; }
  void defaultKeyPress(int keyAscii) override;
  void copyDesign(const Control& from) override;

 private:
  struct Props {
    std::string caption;
    bool isDefault = false;
    bool isCancel = false;
    int style = 0;
    std::string picture;
  } p_;
};

class CheckBox : public Control {
 public:
  CheckBox(Form* form, std::string name);

  const std::string& caption() const { return p_.caption; }
  void setCaption(std::string v);
  int value() const { return p_.value; }
  // Runs Click only when the value changes; values outside 0..2 are ignored.
  void setValue(int v);
  bool isChecked() const { return p_.value == 1; }  // a grayed box counts as not ticked

  std::string_view defaultProperty() const override { return "Value"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  bool focusable() const override { return true; }
  void clicked() override { setValue(p_.value == 0 ? 1 : 0); }  // 0 -> 1, 1 or 2 -> 0
  void defaultKeyPress(int keyAscii) override;
  void copyDesign(const Control& from) override;

 private:
  struct Props {
    std::string caption;
    int value = 0;
  } p_;
};

class OptionButton : public Control {
 public:
  OptionButton(Form* form, std::string name);

  const std::string& caption() const { return p_.caption; }
  void setCaption(std::string v);
  bool value() const { return p_.value; }
  // True selects it and clears the other option buttons of its container;
  // Click runs only when it was not selected before.
  void setValue(bool v);
  std::vector<OptionButton*> group() const;  // the option buttons of its container, itself included

  std::string_view defaultProperty() const override { return "Value"; }

 protected:
  const PropertyDef* findOwnProperty(std::string_view property) const override;
  bool focusable() const override { return true; }
  // The focus selects the option; a click on the option that is already
  // selected runs nothing more.
  void afterGotFocus() override { setValue(true); }
  void clicked() override { setValue(true); }
  void copyDesign(const Control& from) override;

 private:
  struct Props {
    std::string caption;
    bool value = false;
  } p_;
};

}  // namespace kelvaro
