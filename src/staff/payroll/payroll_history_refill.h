// The refill of the payroll history window ("Payroll History"): the window
// that lists the saved paychecks sets it when its area registers it; the
// paycheck window runs it when it closes while that window is open.
#pragma once

#include <functional>

namespace kelvaro {

class App;

struct PayrollHistoryRefill {
  std::function<void(App&)> FillPayrollGridByEmployee;
};

}  // namespace kelvaro
