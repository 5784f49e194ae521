// fraCalendar: the date picker ("Select Day"). A caller opens it over itself
// for a target (ChooseDay); Pick Date, or a click on a day, writes the day
// into that target (calendar_tags.h) and closes the picker.
#pragma once

#include <optional>

#include "core/input/calendar_tags.h"
#include "platform/forms/forms.h"

namespace kelvaro {

class fraCalendar : public Form {
 public:
  fraCalendar();

  Calendar Calendar1{this, "Calendar1"};
  CommandButton Command1{this, "Command1"};
  Label lblLocation{this, "lblLocation"};
  Shape Shape1{this, "Shape1"};

  // Where a pick writes the day; none: a pick writes nothing. lblLocation
  // shows the target's tag only.
  std::optional<DayTarget> target;

  void Command1_Click();
  void Calendar1_Click();

 protected:
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
};

// Shows the picker over the caller, disables the caller beneath it and sets
// its target; the picker is returned for a caption of its own (null for a
// window outside an App).
fraCalendar* ChooseDay(Form& caller, DayTarget target);

}  // namespace kelvaro
