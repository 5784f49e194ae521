// PasswordPrompt: what the password prompts (fraCheck, fraCheck2, fraCheck3) share.
// A guarded button shows the prompt, disables its own window and gives it its
// action key (askFor), which the hidden lblTitle shows; OK checks the typed
// password and, when it is accepted, sets strPasswordApproved to "Yes",
// carries out the key's action and closes the prompt. A wrong password is refused with a message.
#pragma once

#include <string>
#include <string_view>

#include "core/menu/menu_guard.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class PasswordPrompt : public Form {
 public:
  Label Label1{this, "Label1"};
  TextBox Text1{this, "Text1"};
  Label lblTitle{this, "lblTitle"};
  CommandButton Command2{this, "Command2"};
  CommandButton Command1{this, "Command1"};
  Shape Shape1{this, "Shape1"};

  void Command2_Click();
  void Command1_Click();
  void Text1_Click();
  void Text1_GotFocus();

  // What the prompt is asked for: the action key its acceptance carries out,
  // drawn into lblTitle.
  void askFor(std::string actionKey);
  const std::string& actionKey() const { return actionKey_; }

 protected:
  // caption: the window's; keyboardCaption: the password keyboard's.
  PasswordPrompt(std::string name, std::string caption, std::string keyboardCaption);
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  // Reads the stored passwords afresh. False, ending the check without a word,
  // while no password of the prompt's level is set.
  virtual bool passwordSet(App& app) = 0;
  // The typed entry is one of the passwords the prompt accepts.
  virtual bool accepts(App& app, std::string_view entry) = 0;
  // Carries out the action of the key; false when the key names none (or its
  // button could not be pressed), so that no approval is left unused.
  virtual bool carryOut(App& app, const std::string& key) = 0;
  // What Cancel does before the prompt closes.
  virtual void beforeCancel(App&) {}
  // The level the prompt's acceptance approves.
  virtual PasswordLevel level() const = 0;

  // A password of the settings row (OpenSettingsRow), "" when unset.
  static std::string storedPassword(App& app, const char* field);

 private:
  std::string keyboardCaption_;
  std::string actionKey_ = "Title";  // asked for nothing yet: a key no action has
};

// The lower-level prompts (fraCheck, fraCheck2): they accept the lower-level
// password and, when one is set, the upper-level password.
class LowerLevelPrompt : public PasswordPrompt {
 protected:
  LowerLevelPrompt(std::string name, std::string caption);
  bool passwordSet(App& app) override;
  bool accepts(App& app, std::string_view entry) override;
  PasswordLevel level() const override { return PasswordLevel::Lower; }

 private:
  std::string upper_;  // upasswd as the last check read it
};

// Presses a button of a window reached by name (loaded, without being shown,
// when needed). False when the window or the button does not exist or the
// button is disabled.
bool PressButtonOf(App& app, std::string_view window, std::string_view button);

}  // namespace kelvaro
