// What the recipe window's Backup Options set on the text backup window it
// opens: the maintenance area sets these when it registers its windows, so
// the recipe area needs none of its headers.
#pragma once

#include <functional>

namespace kelvaro {

class Form;

struct BackupWindowCalls {
  std::function<void(Form& backup)> DisableLocationMenu;  // Backup: the location stays the default
  std::function<void(Form& backup)> SetRestoreMode;       // Restore Backup
};

}  // namespace kelvaro
