// The shut-down procedure of the main menu: the checking stage (exit
// password, staff still on sales duty, open clock records, the shut-down
// dialog) and, once the shut-down is confirmed, the final stage (inventory
// numbers, monthly totals, backup, compaction, every window unloaded, a
// pending update download opened).
#pragma once

namespace kelvaro {

class App;
class fraMenu;

// Runs on the click of "SHUT DOWN" and on the main menu's close request.
// Yields keep-open: true while the main menu must stay open.
bool RunShutdownProcedure(fraMenu& menu);

// The manager's windows a refused shut-down leads to, the employee close-out
// and the labour cost view: behind the upper-level password, as the sales
// screen and the clock window open them. Opened here over the main menu once
// the password is given (the upper-level prompt's action keys below), and the
// approval spent.
inline constexpr const char* kShutdownCloseOutKey = "ShutdownCollect";
inline constexpr const char* kShutdownLabourKey = "ShutdownLabor";
void OpenShutdownCloseOut(App& app);
void OpenShutdownLabour(App& app);

}  // namespace kelvaro
