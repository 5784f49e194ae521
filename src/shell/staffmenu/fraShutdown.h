// fraShutdown: the shut-down dialog ("Shut Down Procedures"). The main menu
// shows it once its own checks have passed; it counts ten seconds down and
// then presses its Exit, which prints the ticked end-of-day reports, confirms
// the shut-down, makes the optional second copy of the database and hands the
// shut-down back to the main menu. Cancel leaves the program running.
#pragma once

#include <cstdint>

#include "platform/forms/forms.h"

namespace kelvaro {

class fraShutdown : public Form {
 public:
  fraShutdown();

  Label Label2{this, "Label2"};
  Label lblCount{this, "lblCount"};
  Frame Frame1{this, "Frame1"};
  Label Label1{this, "Label1"};
  Line Line1{this, "Line1"};
  CheckBox Check2{this, "Check2"};
  CheckBox Check1{this, "Check1"};
  CheckBox Check3{this, "Check3"};
  CheckBox Check4{this, "Check4"};
  Line Line2{this, "Line2"};
  CheckBox Check5{this, "Check5"};
  CommandButton Command1{this, "Command1"};
  CommandButton cmdShutdown{this, "cmdShutdown"};
  Timer tmrClock{this, "tmrClock"};

  void tmrClock_Timer();
  void cmdShutdown_Click();
  void Command1_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void printReports();
  // Stores the countdown's seconds and draws them in lblCount.
  void showSecondsLeft(std::int64_t seconds);
  std::int64_t secondsLeft_ = 0;
  bool exitRun_ = false;  // Exit runs once per showing
};

}  // namespace kelvaro
