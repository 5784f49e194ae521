// The shared flags of access control and shut-down: the one-shot password
// approval and the shut-down state. Held by the App (app.state<AccessState>())
// and bound by name for scripts.
#pragma once

#include <string>

#include "platform/app/variables.h"

namespace kelvaro {

struct AccessState {
  // "Yes" only while a password prompt's acceptance is carried out.
  std::string strPasswordApproved = "No";
  // "Yes" once the shut-down dialog completed or the start-up prompt was left.
  std::string strShutdownConfirmed = "No";
  // "Yes" while an update download is to open at the end of the shut-down.
  std::string strUpdateOnExit;
  // "Yes" when the shut-down dialog prints no reports.
  std::string strSkipShutdownReports;

  void bindVariables(VariableTable& table) {
    table.bind("strPasswordApproved", &strPasswordApproved);
    table.bind("strShutdownConfirmed", &strShutdownConfirmed);
    table.bind("strUpdateOnExit", &strUpdateOnExit);
    table.bind("strSkipShutdownReports", &strSkipShutdownReports);
  }
};

}  // namespace kelvaro
