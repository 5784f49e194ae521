// fraCalendar: the date picker ("Select Day"). A caller shows it, disables
// itself and leaves a location tag in lblLocation (or, for three meal-planner
// tags, in the picker's caption); Pick Date, or a click on a day, writes the
// day into the window the tag names (calendar_tags.h) and closes the picker.
#pragma once

#include "platform/forms/forms.h"

namespace kelvaro {

class fraCalendar : public Form {
 public:
  fraCalendar();

  Calendar Calendar1{this, "Calendar1"};
  CommandButton Command1{this, "Command1"};
  Label lblLocation{this, "lblLocation"};
  Shape Shape1{this, "Shape1"};

  void Command1_Click();
  void Calendar1_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

}  // namespace kelvaro
