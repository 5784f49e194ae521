// fraCheck3: the upper-level prompt's password rule and its action keys.
#include "shell/staffmenu/fraCheck3.h"

#include <string_view>
#include <vector>

#include "core/startup/screen_layout.h"
#include "shell/menu/shutdown.h"
#include "core/passwords.h"
#include "core/settings.h"
#include "core/staffmenu/staff_state.h"
#include "platform/app/app.h"

namespace kelvaro {

namespace {

// The action keys, in the order they are searched, and the button each
// presses, or the routine each runs.
struct ActionKey {
  std::string_view key;
  std::string_view window;  // a window name, or kCurrentSales
  std::string_view button;
  void (*run)(App&) = nullptr;
};

constexpr std::string_view kCurrentSales = "frmCurrentSales";
constexpr std::string_view kManagerLogin = "Manager Login";

const std::vector<ActionKey> kActionKeys = {
    {"Payroll2", "fraSignIN", "cmdAdjust"},
    {kManagerLogin, kCurrentSales, "cmdMng"},
    {"Refund", kCurrentSales, "cmdRefund"},
    {"Collect", kCurrentSales, "cmdCollect"},
    {"Labor2", "fraSignIN", "cmdLabor"},
    {"Prefs", "fraMenu", "cmdPrefs"},
    {"Menu", "fraMenu", "cmdMenu"},
    {"Employees", "fraMenu", "cmdEmployee"},
    {"Restore", "fraMenu", "cmdRestore"},
    {"RestoreM", "fraMenu", "cmdRestoreM"},
    {"Transfer", "fraMenu", "cmdTransfer"},
    // The restore from the shut-down copy, approved for that restore only.
    {"cmdRestoreShutdown", "fraMenu", "cmdRestoreShutdown"},
    // The manager's windows a refused shut-down leads to.
    {kShutdownCloseOutKey, {}, {}, OpenShutdownCloseOut},
    {kShutdownLabourKey, {}, {}, OpenShutdownLabour},
};

std::string windowName(App& app, std::string_view window) {
  return window == kCurrentSales ? app.state<ScreenLayout>().frmCurrentSales : std::string(window);
}

}  // namespace

fraCheck3::fraCheck3()
    : PasswordPrompt("fraCheck3", "Upper Level Authorization Required", "Enter Upper Level Password") {
  Shape2.move(60, 60, 5535, 2295);
}

bool fraCheck3::passwordSet(App& app) { return PasswordIsSet(storedPassword(app, "upasswd")); }

bool fraCheck3::accepts(App& app, std::string_view entry) {
  return PasswordMatches(entry, app.state<CoreSettings>().strUpperPassword);
}

bool fraCheck3::carryOut(App& app, const std::string& key) {
  for (const ActionKey& action : kActionKeys) {
    if (action.key != key) continue;
    if (action.run) {
      action.run(app);
      return true;
    }
    StaffState& prompt = app.state<StaffState>();
    if (key == "Refund") prompt.strRefundApproved = "Yes";
    const bool pressed = PressButtonOf(app, windowName(app, action.window), action.button);
    if (!pressed && key == "Refund") prompt.strRefundApproved = "No";
    return pressed;
  }
  return false;
}

// Cancelling the manager log-in unticks the sales screen's box again.
void fraCheck3::beforeCancel(App& app) {
  if (actionKey() != kManagerLogin) return;
  if (Form* sales = app.forms().find(app.state<ScreenLayout>().frmCurrentSales)) sales->control<CheckBox>("Check1").setValue(0);
}

}  // namespace kelvaro
