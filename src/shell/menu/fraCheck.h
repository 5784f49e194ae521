// fraCheck: the lower-level password prompt of the main menu's Sales and
// Inventory commands and of the void of a pending sale. It accepts the
// lower-level password and, when one is set, the upper-level password.
#pragma once

#include "core/staffmenu/password_prompt.h"

namespace kelvaro {

class fraCheck : public LowerLevelPrompt {
 public:
  fraCheck();

 protected:
  bool carryOut(App& app, const std::string& key) override;
};

}  // namespace kelvaro
