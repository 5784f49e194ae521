// fraCheck2: the lower-level password prompt ("Lower Level Autorization
// Required "), asked before the program is left from the main menu. It accepts
// the lower-level password and, when one is set, the upper-level password.
#pragma once

#include "core/staffmenu/password_prompt.h"

namespace kelvaro {

class fraCheck2 : public LowerLevelPrompt {
 public:
  fraCheck2();

 protected:
  bool carryOut(App& app, const std::string& key) override;
};

}  // namespace kelvaro
