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
  // Every day a finger's size (7 columns, a row of day names and six weeks
  // under the month's bar), and Pick Date as tall.
  move(0, 0, 5040, 6750);
  Shape1.move(60, 60, 4800, 5340);
  Calendar1.move(120, 120, 4680, 5220);
  Calendar1.setFirstDay(kMonday);
  Command1.setCaption("Pick Date");
  Command1.move(3000, 5520, 1800, 660);
  lblLocation.setCaption("Label1");
  lblLocation.move(120, 5700, 1215, 255);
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
