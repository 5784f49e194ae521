// The access guard of the main-menu commands.
#include "core/menu/menu_guard.h"

#include <algorithm>
#include <string>

#include "core/menu/access_state.h"
#include "core/passwords.h"
#include "core/staffmenu/password_prompt.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/forms/form_registry.h"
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
    prompt->askFor(std::string(actionKey));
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
  access.pendingWindow = {};
}

namespace {

// Window names, as the registry's, in any letter case.
const GuardedWindow* GuardedRow(App& app, std::string_view window) {
  const std::string name = LCase(window);
  for (const GuardedWindow& w : app.state<GuardedWindows>().rows)
    if (LCase(w.window) == name) return &w;
  return nullptr;
}

PasswordLevel ClearanceWithin(Form& window, int depth) {
  PasswordLevel level = WindowLevel(*window.app(), window.name());
  if (depth > 32 || window.registry() == nullptr) return level;  // no opening chain is that deep
  for (Form* beneath : window.registry()->openedOver(window))
    level = std::max(level, ClearanceWithin(*beneath, depth + 1));
  return level;
}

bool IsLoadedForm(App& app, const Form* form) {
  const std::vector<Form*>& loaded = app.forms().loadedForms();
  return std::find(loaded.begin(), loaded.end(), form) != loaded.end();
}

}  // namespace

PasswordLevel WindowLevel(App& app, std::string_view window) {
  const GuardedWindow* row = GuardedRow(app, window);
  return row ? row->level : PasswordLevel::None;
}

PasswordLevel ClearanceOf(Form& window) { return ClearanceWithin(window, 0); }

Form* OpenGuardedOver(Form& caller, std::string_view window) {
  App& app = *caller.app();
  const GuardedWindow* row = GuardedRow(app, window);
  const bool asks = row && ClearanceOf(caller) < row->level;
  if (asks && !PasswordAllows(caller, row->level, row->actionKey)) {
    app.state<AccessState>().pendingWindow = {&caller, std::string(window), std::string(row->actionKey)};
    return nullptr;
  }
  Form* shown = app.forms().get(window);
  if (shown) {
    shown->show();
    caller.disableUnder(*shown);
  }
  if (asks) SpendApproval(app);  // an approval that opened the window is spent on it
  return shown;
}

bool OpenPendingWindow(App& app, std::string_view actionKey) {
  const PendingWindow pending = app.state<AccessState>().pendingWindow;
  if (pending.caller == nullptr || pending.actionKey != actionKey) return false;
  app.state<AccessState>().pendingWindow = {};
  if (!IsLoadedForm(app, pending.caller)) return false;
  const bool opened = OpenGuardedOver(*pending.caller, pending.window) != nullptr;
  SpendApproval(app);
  return opened;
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
