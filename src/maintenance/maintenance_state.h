// The shared variable of the database clean-up: "Yes" while a clean-up waits
// for the next completed transfer of the backup copy, and the transfers'
// write step. Held in memory only
// (app.state<MaintenanceState>()) and bound by name for scripts.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/app/variables.h"
#include "platform/system/files.h"

namespace kelvaro {

struct MaintenanceState {
  std::string strCleanupPending;
  // The write step of the transfer copies; empty: the plain write. Tests
  // put a full or failing disk here.
  WriteBytes transferWrite;
  // The same for the files of the text backup.
  WriteBytes backupWrite;
  // Run before each rename of the text backup's placement; empty: none.
  // Tests stop the run there.
  std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)> backupRename;

  void bindVariables(VariableTable& table) { table.bind("strCleanupPending", &strCleanupPending); }
};

}  // namespace kelvaro
