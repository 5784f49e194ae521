// The access guard of the main-menu commands: the terminal-role test, the
// password level with its prompt and action key, and the one-shot approval
// a prompt gives before it presses the command again.
#pragma once

#include <functional>
#include <string_view>

namespace kelvaro {

class App;
class Form;
class PasswordPrompt;

enum class TerminalRule { Any, NotClockIn, MainOnly };
enum class PasswordLevel { None, Lower, Upper };

struct CommandGuard {
  TerminalRule role;
  PasswordLevel level;
  std::string_view actionKey;  // written into the prompt's lblTitle
};

// The password prompt of each level, loaded: the shell, which owns the
// prompt windows, sets these when it registers them.
struct PasswordPrompts {
  std::function<PasswordPrompt*(App&)> lower;
  std::function<PasswordPrompt*(App&)> upper;
};

// The guards of the main menu's commands.
namespace guards {
inline constexpr CommandGuard kSales{TerminalRule::NotClockIn, PasswordLevel::Lower, "Sales"};
inline constexpr CommandGuard kInventory{TerminalRule::MainOnly, PasswordLevel::Lower, "Inventory"};
inline constexpr CommandGuard kEmployees{TerminalRule::MainOnly, PasswordLevel::Upper, "Employees"};
inline constexpr CommandGuard kBackOffice{TerminalRule::MainOnly, PasswordLevel::Upper, "Menu"};
inline constexpr CommandGuard kPrefs{TerminalRule::Any, PasswordLevel::Upper, "Prefs"};
inline constexpr CommandGuard kBackup{TerminalRule::MainOnly, PasswordLevel::None, ""};
inline constexpr CommandGuard kRestore{TerminalRule::MainOnly, PasswordLevel::Upper, "Restore"};
inline constexpr CommandGuard kRestoreM{TerminalRule::MainOnly, PasswordLevel::Upper, "RestoreM"};
inline constexpr CommandGuard kRestoreShutdown{TerminalRule::MainOnly, PasswordLevel::Upper, "cmdRestoreShutdown"};
inline constexpr CommandGuard kTransfer{TerminalRule::MainOnly, PasswordLevel::Upper, "Transfer"};
}  // namespace guards

// The role test: false, after the message "This is ONLY a <role> Terminal,
// Access Denied !", when this terminal's role may not run the command.
bool RoleAllows(App& app, TerminalRule rule);

// The password test: true when the level has no password or the approval
// flag is "Yes" for this level or a higher one. Otherwise shows the level's prompt (PasswordPrompts)
// modeless, disables the caller, writes the action key into the prompt's
// lblTitle and yields false.
bool PasswordAllows(Form& caller, PasswordLevel level, std::string_view actionKey);

// Both tests in order.
bool GuardAllows(Form& caller, const CommandGuard& guard);

// The command has acted, or the road that asked for the password ended
// without it (refusal, Cancel, close box, error): the approval is spent.
void SpendApproval(App& app);

// A prompt of this level accepted its password: the approval is granted for
// commands of this level or lower.
void GrantApproval(App& app, PasswordLevel level);

// The approval opens a command of this level.
bool ApprovalCovers(App& app, PasswordLevel level);

}  // namespace kelvaro
