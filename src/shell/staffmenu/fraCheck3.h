// fraCheck3: the upper-level password prompt ("Upper Level Authorization
// Required"). It accepts only the upper-level password and presses the button
// that its action key names.
#pragma once

#include "core/staffmenu/password_prompt.h"

namespace kelvaro {

class fraCheck3 : public PasswordPrompt {
 public:
  fraCheck3();

  Shape Shape2{this, "Shape2"};

 protected:
  bool passwordSet(App& app) override;
  bool accepts(App& app, std::string_view entry) override;
  bool carryOut(App& app, const std::string& key) override;
  void beforeCancel(App& app) override;
  PasswordLevel level() const override { return PasswordLevel::Upper; }
};

}  // namespace kelvaro
