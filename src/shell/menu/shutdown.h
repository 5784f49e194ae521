// The shut-down procedure of the main menu: the checking stage (exit
// password, staff still on sales duty, open clock records, the shut-down
// dialog) and, once the shut-down is confirmed, the final stage (inventory
// numbers, monthly totals, backup, compaction, every window unloaded, a
// pending update download opened).
#pragma once

namespace kelvaro {

class fraMenu;

// Runs on the click of "SHUT DOWN" and on the main menu's close request.
// Yields keep-open: true while the main menu must stay open.
bool RunShutdownProcedure(fraMenu& menu);

}  // namespace kelvaro
