// fraTime: the date and time window ("Current Date And Time"): the weekday,
// the date and a clock ticking each second. OK (or Enter) closes it.
#pragma once

#include "core/clock_face.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class fraTime : public Form {
 public:
  fraTime();

  Label lblDay{this, "lblDay"};
  Line Line2{this, "Line2"};
  Label lblDate{this, "lblDate"};
  Line Line1{this, "Line1"};
  Label lblClock{this, "lblClock"};
  CommandButton Command1{this, "Command1"};
  Timer tmrClock{this, "tmrClock"};

  void tmrClock_Timer();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  ClockFace clock_{lblDay, lblDate, lblClock};
};

}  // namespace kelvaro
