// The shared variables of the password prompts and the shut-down dialog that
// no other struct holds: the refund approval (a second one-shot approval that
// the upper-level prompt gives for the key "Refund" only, reset by the
// refund) and the count of the shut-down dialog's report runs. Held by the
// App (app.state<StaffState>()) and bound by name for scripts.
#pragma once

#include <string>

#include "platform/app/variables.h"

namespace kelvaro {

struct StaffState {
  std::string strRefundApproved = "No";
  // Empty (read as 0) until the shut-down dialog's first report run.
  std::string strShutdownRuns;

  void bindVariables(VariableTable& table) {
    table.bind("strRefundApproved", &strRefundApproved);
    table.bind("strShutdownRuns", &strShutdownRuns);
  }
};

}  // namespace kelvaro
