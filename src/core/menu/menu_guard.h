// The access guard of the main-menu commands: the terminal-role test, the
// password level with its prompt and action key, and the one-shot approval
// a prompt gives before it presses the command again.
#pragma once

#include <functional>
#include <span>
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
  std::string_view actionKey;  // what the prompt is asked for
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

// A window a password level guards whatever road opens it, and the action
// key its prompt is titled with.
struct GuardedWindow {
  std::string_view window;
  PasswordLevel level;
  std::string_view actionKey;
};

// The one table of the guarded windows: the shell, which knows every area's
// windows, sets it as it registers them.
struct GuardedWindows {
  std::span<const GuardedWindow> rows;
};

// The level the table gives the window (None for a window it does not name).
PasswordLevel WindowLevel(App& app, std::string_view window);

// The level a window stands open at: its own, or the highest of the windows
// its opening disabled (the road it came by).
PasswordLevel ClearanceOf(Form& window);

// Shows the window by name over the caller, which stays disabled under it,
// when the window's level allows it: the caller stands open at that level,
// the level has no password, or an approval of it is in force. Otherwise the
// level's prompt asks, titled with the window's key, and its password given
// opens the window over the caller then (OpenPendingWindow). Null when not
// shown now.
Form* OpenGuardedOver(Form& caller, std::string_view window);

// The prompt's password was given for the key: the window a refused
// OpenGuardedOver keeps waiting under that key is opened. False when none waits.
bool OpenPendingWindow(App& app, std::string_view actionKey);

// The role test: false, after the message "This is ONLY a <role> Terminal,
// Access Denied !", when this terminal's role may not run the command.
bool RoleAllows(App& app, TerminalRule rule);

// The password test: true when the level has no password or the approval
// flag is "Yes" for this level or a higher one. Otherwise shows the level's prompt (PasswordPrompts)
// modeless, disables the caller, asks it for the action key and yields false.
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
