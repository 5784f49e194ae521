// fraClockStatus: layout, OK and close.
#include "staff/timeclock/fraClockStatus.h"

#include "core/centre_on_screen.h"
#include "core/dialog_close.h"
#include "platform/app/app.h"
#include "staff/timeclock/duty_login_calls.h"

namespace kelvaro {

// Lays out the box once and wires OK to Command1_Click. The value labels get no text here, so
// whoever shows the box fills them, and lblLogin's caption has to be set before OK is pressed, as
// it is read only then.
fraClockStatus::fraClockStatus() : Form("fraClockStatus") {
  setCaption("Clock Status");
  move(0, 0, 6390, 6915);
  Frame1.move(120, 60, 6030, 1215);
  lblStatus.setContainer(&Frame1);
  // Measured within Frame1: 120 + 5790 leaves the same 120 margin at the right of its 6030 width.
  lblStatus.move(120, 240, 5790, 855);
  lblStatus.setAlignment(2);
  lblStatus.setForeColor(Color::fromRgb(0, 0, 128));
  lblStatus.setFont(Font{"MS Sans Serif", 36, true});

  // Caption and value, one row each, top to bottom.
  struct Row {
    Label* caption;
    const char* text;
    Label* value;
  };
  const Row rows[] = {{&Label2, "Employee", &lblName},
                      {&Label12, "Employee ID", &lblEmpID},
                      {&Label3, "Date", &lblDate},
                      {&Label4, "Time", &lblTime},
                      {&Label5, "Workday Type", &lblPaytype},
                      {&Label1, "Job Code ", &lblJobcode},
                      {&Label14, "Hours Worked", &lblHours},
                      {&Label6, "Total Unpaid Hrs.", &lblTotal}};
  // Eight rows 480 apart put the last at 1440 + 7 * 480 = 4800, ending at 5175, just above Line1
  // at 5310; a ninth would cross the line.
  int top = 1440;
  for (const Row& r : rows) {
    r.caption->setCaption(r.text);
    r.caption->setAlignment(1);
    r.caption->setFont(Font{"MS Sans Serif", 12});
    r.caption->move(120, top, 2775, 375);
    r.value->setFont(Font{"MS Sans Serif", 12, true});
    r.value->move(3015, top, 3135, 375);
    top += 480;
  }
  lblLogin.move(120, 5400, 1095, 255);
  lblLogin.setVisible(false);
  Line1.setPoints(120, 5310, 6150, 5310);
  Command1.setCaption("OK");  // the words the button's picture shows
  Command1.move(2348, 5475, 1575, 795);
  Command1.setDefault(true);

  Command1.onClick = [this] { Command1_Click(); };
}

void fraClockStatus::Form_Load() { CentreOnScreen(*this); }

// The duty log-in that asked for the clock-in goes on; the box then closes.
void fraClockStatus::Command1_Click() {
  App& a = *app();
  const std::string origin = lblLogin.caption();
  const DutyLoginCalls& duties = a.state<DutyLoginCalls>();
  // The match is exact, case included; with any other caption, empty too, duty stays null and OK
  // only closes the box.
  const DutyWindowCalls* duty = origin == "Server"   ? &duties.sales
                                : origin == "Driver" ? &duties.dispatch
                                                     : nullptr;
  // An unset std::function throws when called, hence the second test. The call comes before
  // unload, so this box is still loaded while the duty window asks.
  if (duty && duty->AskEmployeeId) duty->AskEmployeeId(a);
  unload();
}

// Leaves cancel untouched, so closing is not refused here.
void fraClockStatus::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
