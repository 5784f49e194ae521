// The shared flags of access control and shut-down that the settings do not
// hold: the one-shot password approval and the pending update download.
// Held by the App (app.state<AccessState>()) and bound by name for scripts.
// The shut-down state itself (strShutdownConfirmed) lives in CoreSettings.
#pragma once

#include <string>

#include "platform/app/variables.h"

namespace kelvaro {

class Form;

// The guarded window a prompt was shown for: opened over its caller once the
// prompt's password is given under its key.
struct PendingWindow {
  Form* caller = nullptr;
  std::string window;
  std::string actionKey;
};

}  // namespace kelvaro

#include "platform/app/variables.h"

namespace kelvaro {

struct AccessState {
  // "Yes" only while a password prompt's acceptance is carried out; the
  // command it presses acts and sets it back to "No".
  std::string strPasswordApproved = "No";
  // The password level the approval was granted at (0 none, 1 lower, 2
  // upper): it opens only a command of that level or lower. A "Yes" set
  // without a level counts as lower.
  int approvedLevel = 0;
  // "Yes" while an update download is to open at the end of the shut-down.
  std::string strUpdateOnExit;
  // The window waiting for the prompt shown now; none once the approval is spent.
  PendingWindow pendingWindow;

  void bindVariables(VariableTable& table) {
    table.bind("strPasswordApproved", &strPasswordApproved);
    table.bind("strUpdateOnExit", &strUpdateOnExit);
  }
};

}  // namespace kelvaro
