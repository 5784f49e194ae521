// The windows of higher areas the recipe window opens over itself, and what
// its Backup Options set on the text backup window: the maintenance area
// (backup, transfer) and the shell (currency) set these when they register
// their windows, so the recipe area needs none of their headers.
#pragma once

#include <functional>

#include "core/window_calls.h"

namespace kelvaro {

class Form;

struct BackupWindowCalls {
  ShowWindow Backup;    // the text backup window
  ShowWindow Transfer;  // the recipe transfer window
  ShowWindow Currency;  // the currency symbol dialog
  std::function<void(Form& backup)> DisableLocationMenu;  // Backup: the location stays the default
  std::function<void(Form& backup)> SetRestoreMode;       // Restore Backup
};

}  // namespace kelvaro
