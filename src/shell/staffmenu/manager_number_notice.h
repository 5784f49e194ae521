// The notice of an employee stored with the manager's number, shown at
// start-up and as the staff menu opens.
#pragma once

#include <string>

namespace kelvaro {

class App;

// The box naming the employee who holds the manager's number.
void ShowManagerNumberNotice(App& app, const std::string& notice);

// The staff menu's: read and shown on the open database (it is open from
// the start on); nothing when no employee holds the number. A read that
// fails shows the "Error Reporting" box and the menu goes on.
void TellManagerNumberHeld(App& app);

}  // namespace kelvaro
