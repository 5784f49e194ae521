// fraNumpad: the on-screen number pad ("NUMBER PAD"). It keeps the text
// entered so far, which starts as the caller's text; the keys edit it, the
// display is drawn from it, and OK hands it back to the caller's box by the
// pad-caller protocol (pad_caller.h). The keyboard's digits, point and
// Backspace work as its keys; while it is open the window that opened it
// takes nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace kelvaro {

class fraNumpad : public Form {
 public:
  fraNumpad();

  Label lblView{this, "lblView"};
  // The keys that append their caption: cmd0 to cmd9, cmd10, cmd20, cmd50,
  // cmd100 and cmdPoint, made from the key table in the constructor.
  std::vector<std::unique_ptr<CommandButton>> appendKeys;
  CommandButton cmdClear{this, "cmdClear"};
  CommandButton cmdCancel{this, "cmdCancel"};
  CommandButton cmdExit{this, "cmdExit"};

  // The text entered so far; setting it redraws the display.
  const std::string& entry() const { return entry_; }
  void setEntry(std::string text);

  void appendKey_Click(const std::string& text);
  void cmdClear_Click();
  void cmdCancel_Click();
  void cmdExit_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_KeyPress(int& keyAscii) override;

 private:
  std::string entry_;
};

}  // namespace kelvaro
