// KeyboardForm: the one design of the two on-screen keyboards (fraKeyboard,
// fraKeyboard2): an entry box that starts empty, capital letters, digits and
// signs that append to it, and OK, which hands the entry back to the caller's
// box by the pad-caller protocol (pad_caller.h). A keyboard's closing enables
// no window.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/forms.h"

namespace kelvaro {

class KeyboardForm : public Form {
 public:
  // The caption of both keyboards unless their opener titles them.
  static constexpr std::string_view kDesignCaption = "PASSWORD KEYBOARD";
  TextBox txtView{this, "txtView"};
  // The keys that append their caption: cmdA to cmdZ, cmd0 to cmd9 and the
  // ten sign keys, made from the key table in the constructor.
  std::vector<std::unique_ptr<CommandButton>> appendKeys;
  CommandButton cmdSpace{this, "cmdSpace"};
  CommandButton cmdClear{this, "cmdClear"};
  Label lblView{this, "lblView"};
  CommandButton cmdOut{this, "cmdOut"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdExit{this, "cmdExit"};

  // The reference label takes the caller's text as this keyboard shows it,
  // and shows only while it holds some: empty, it would be a black square.
  void showReference(std::string_view text);

  void appendKey_Click(const std::string& text);
  void cmdSpace_Click();
  void cmdClear_Click();
  void cmdCancel_Click();
  void cmdExit_Click();
  void cmdOut_Click();

 protected:
  explicit KeyboardForm(std::string name);
  virtual std::string referenceText(std::string_view text) const { return std::string(text); }
  void Form_Load() override;
};

}  // namespace kelvaro
