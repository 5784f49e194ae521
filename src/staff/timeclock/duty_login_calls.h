// The windows an employee logs in to for a duty, the sales screen and the
// dispatch screen: the sales and tickets areas set these when they register
// them, so the time clock needs none of their headers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kelvaro {

class App;

struct DutyWindowCalls {
  // The loaded duty window shows the employee logged in.
  std::function<void(App&, std::int64_t empId, const std::string& employee)> LoggedIn;
  // The duty window asks for an employee ID again (its button pressed while enabled).
  std::function<void(App&)> AskEmployeeId;
  // The duty window's log-in runs again from the start for this ID text, put
  // into its ID box: the duty log-in's box was changed after the checks.
  std::function<void(App&, const std::string& idText)> CheckAgain;
};

struct DutyLoginCalls {
  DutyWindowCalls sales;     // the sales screen of the layout in use
  DutyWindowCalls dispatch;  // the dispatch screen
};

}  // namespace kelvaro
