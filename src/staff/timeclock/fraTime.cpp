// fraTime: layout, clock and close.
#include "staff/timeclock/fraTime.h"

#include "core/centre_on_screen.h"
#include "core/dialog_close.h"
#include "platform/app/app.h"

namespace kelvaro {

// Shows the weekday, the date and the time in three labels that a one-second timer keeps current.
// The constructor fills in placeholder texts and binds OK and the timer; the load centres the
// window, starts the timer and gives the clock face the current time, so that the placeholders
// need not wait for the first tick. Each tick then hands it a fresh time.
fraTime::fraTime() : Form("fraTime") {
  setCaption("Current Date And Time");
  move(0, 0, 5220, 3405);
  struct Face {
    Label* label;
    const char* design;
    int top, height;
    double size;
  };
  for (const Face& f : {Face{&lblDay, "Day", 120, 600, 21.75}, Face{&lblDate, "Date", 900, 555, 20.25},
                        Face{&lblClock, "Time", 1650, 435, 15.75}}) {
    f.label->setCaption(f.design);
    f.label->setAlignment(2);
    f.label->setFont(Font{"Bradley Hand ITC", f.size, true});
    // Every label runs from 120 to 4980 (120 + 4860), the same ends as the two lines.
    f.label->move(120, f.top, 4860, f.height);
  }
  lblDay.setForeColor(Color::fromRgb(0, 0, 128));
  Line2.setPoints(120, 780, 4980, 780);
  Line1.setPoints(120, 1530, 4980, 1530);
  Command1.setCaption("OK");  // the words the button's picture shows
  Command1.move(1763, 2205, 1575, 615);
  Command1.setDefault(true);

  Command1.onClick = [this] { unload(); };
  tmrClock.onTimer = [this] { tmrClock_Timer(); };
}

void fraTime::Form_Load() {
  CentreOnScreen(*this);
  tmrClock.start(1000);
  clock_.start(app()->clock().now());
}

void fraTime::tmrClock_Timer() { clock_.tick(app()->clock().now()); }

void fraTime::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
