// The access guard of the main-menu commands.
#include "core/menu/menu_guard.h"

#include <string>

#include "core/menu/access_state.h"
#include "core/passwords.h"
#include "core/staffmenu/password_prompt.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/text.h"

namespace kelvaro {

bool RoleAllows(App& app, TerminalRule rule) {
  const std::string& role = app.state<CoreSettings>().strTerminalType;
  const std::string trimmed = Trim(role);
  const bool refused = (rule == TerminalRule::NotClockIn && trimmed == "Clock-IN") ||
                       (rule == TerminalRule::MainOnly && trimmed != "Main");
  if (refused) app.dialogs().msgBox("This is ONLY a " + role + " Terminal, Access Denied !");
  return !refused;
}

bool PasswordAllows(Form& caller, PasswordLevel level, std::string_view actionKey) {
  if (level == PasswordLevel::None) return true;
  App& app = *caller.app();
  const CoreSettings& settings = app.state<CoreSettings>();
  const std::string& stored = level == PasswordLevel::Lower ? settings.strLowerPassword : settings.strUpperPassword;
  if (!PasswordIsSet(stored)) return true;
  if (ApprovalCovers(app, level)) return true;
  const PasswordPrompts& prompts = app.state<PasswordPrompts>();
  const auto& open = level == PasswordLevel::Lower ? prompts.lower : prompts.upper;
  if (PasswordPrompt* prompt = open ? open(app) : nullptr) {
    prompt->show();
    caller.disableUnder(*prompt);
    prompt->lblTitle.setCaption(std::string(actionKey));
  }
  return false;
}

bool GuardAllows(Form& caller, const CommandGuard& guard) {
  return RoleAllows(*caller.app(), guard.role) && PasswordAllows(caller, guard.level, guard.actionKey);
}

void SpendApproval(App& app) {
  AccessState& access = app.state<AccessState>();
  access.strPasswordApproved = "No";
  access.approvedLevel = 0;
}

void GrantApproval(App& app, PasswordLevel level) {
  AccessState& access = app.state<AccessState>();
  access.strPasswordApproved = "Yes";
  access.approvedLevel = static_cast<int>(level);
}

bool ApprovalCovers(App& app, PasswordLevel level) {
  const AccessState& access = app.state<AccessState>();
  if (access.strPasswordApproved != "Yes") return false;
  const int granted = access.approvedLevel > 0 ? access.approvedLevel : static_cast<int>(PasswordLevel::Lower);
  return granted >= static_cast<int>(level);
}

}  // namespace kelvaro
