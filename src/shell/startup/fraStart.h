// fraStart: the program's first window. Its Load runs the start-up sequence;
// the same window is the start-up password prompt, which accepts the lower-
// or the upper-level password or leaves the program without one.
#pragma once

#include <optional>
#include <string>

#include "platform/forms/forms.h"

namespace kelvaro {

class fraStart : public Form {
 public:
  fraStart();

  Label Label1{this, "Label1"};
  TextBox Text1{this, "Text1"};             // the typed password, shown as asterisks
  CommandButton Command1{this, "Command1"};  // accept
  CommandButton Command2{this, "Command2"};  // leave the program without a password

  void Command1_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  App& app() const { return *Form::app(); }
  // How a pass of the sequence ended: ready for step 8, the start ended (the
  // main menu shown, the prompt waiting, or the reason the start can't go on
  // shown), or the database server could not be reached or was lost.
  enum class Pass { Ready, Ended, ServerLost };
  Pass RunStart(std::optional<std::string>& loss);
  // Steps 1 to 7 of the sequence and the restore offer.
  Pass PrepareStart(std::optional<std::string>& loss);
  void FailStart();
  void ShowMainMenu();
  bool promptWaiting_ = false;
};

}  // namespace kelvaro
