// fraCalendar: the date picker's load, pick and close.
#include "core/input/fraCalendar.h"

#include "core/centre_on_screen.h"
#include "core/dialog_close.h"
#include "platform/app/app.h"

namespace kelvaro {

namespace {
constexpr int kMonday = 2;  // the calendar's first day of the week
}  // namespace

fraCalendar::fraCalendar() : Form("fraCalendar") {
  setCaption("Select Day");
  move(0, 0, 4200, 3975);
  Shape1.move(60, 60, 3960, 2820);
  Calendar1.move(120, 120, 3840, 2700);
  Calendar1.setFirstDay(kMonday);
  Command1.setCaption("Pick Date");
  Command1.move(2520, 3000, 1440, 435);
  lblLocation.setCaption("Label1");
  lblLocation.move(120, 3060, 1215, 255);
  lblLocation.setVisible(false);
  Command1.onClick = [this] { Command1_Click(); };
  Calendar1.onClick = [this] { Calendar1_Click(); };
}

void fraCalendar::Form_Load() {
  target.reset();  // a picker loaded again has no target until a caller gives one
  CentreOnScreen(*this);
  Calendar1.setFirstDay(kMonday);
  if (app()) Calendar1.setValue(app()->clock().now());
}

// A click on a day picks it at once.
void fraCalendar::Calendar1_Click() { Command1.press(); }

void fraCalendar::Command1_Click() {
  if (!app()) return;
  App& a = *app();
  CalendarFocus focus = target ? ApplyPickedDay(a, *target, Calendar1.value()) : CalendarFocus{};
  unload();
  // The target may have closed meanwhile: its control is focused only while it is the same window.
  if (focus.control && a.forms().find(focus.window) == focus.form) focus.control->setFocus();
}

// However the picker closes: what its opening disabled enabled, the database opened and closed.
void fraCalendar::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  if (app()) CloseDialog(*this);
}

fraCalendar* ChooseDay(Form& caller, DayTarget target) {
  if (!caller.app()) return nullptr;
  fraCalendar& picker = caller.app()->forms().get<fraCalendar>();
  picker.show();
  caller.disableUnder(picker);
  picker.target = target;
  picker.lblLocation.setCaption(std::string(CalendarTag(target)));
  return &picker;
}

}  // namespace kelvaro
