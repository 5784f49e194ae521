// The shared variable of the database clean-up: "Yes" while a clean-up waits
// for the next completed transfer of the backup copy. Held in memory only
// (app.state<MaintenanceState>()) and bound by name for scripts.
#pragma once

#include <string>

#include "platform/app/variables.h"

namespace kelvaro {

struct MaintenanceState {
  std::string strCleanupPending;

  void bindVariables(VariableTable& table) { table.bind("strCleanupPending", &strCleanupPending); }
};

}  // namespace kelvaro
