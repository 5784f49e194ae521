// fraLabor: layout, load, day type, refresh, date picker, clock, closing.
#include "staff/labour/fraLabor.h"

#include <array>

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/dialog_close.h"
#include "core/input/fraCalendar.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/data/database.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "platform/value/text.h"
#include "staff/employees/employee_records.h"
#include "staff/labour/labour_day.h"

namespace kelvaro {

namespace {

// Headings, widths and the cells of each LabourDay row are matched by column index alone, so a
// column added or moved must change in all three.
constexpr std::array<const char*, 8> kHeadings = {"Employee", "Time IN",    "Time OUT", "Rate",
                                                  "Reg. Hrs", "Reg. Labor", "OT Hrs",   "OT Labor"};
constexpr std::array<int, 8> kWidths = {3120, 1000, 1000, 800, 1000, 1080, 1000, 1400};

void fillGrid(Grid& grid, const LabourDay& day) {
  grid.clear();
  grid.setRows(1);
  grid.setCols(8);
  for (int c = 0; c < 8; ++c) {
    grid.setColWidth(c, kWidths[static_cast<std::size_t>(c)]);
    grid.setTextMatrix(0, c, kHeadings[static_cast<std::size_t>(c)]);
    if (c > 0) grid.setColAlignment(c, 3);
  }
  // Drawing is held back while the cells are filled and must be turned on again at the end, or the
  // grid would keep its old picture.
  grid.setRedraw(false);
  // One row more than the shifts, for the headings: three shifts make four rows, and shift r goes
  // into row r + 1. Each shift must have eight cells, since they are read by index without a
  // check.
  grid.setRows(static_cast<int>(day.rows.size()) + 1);
  for (std::size_t r = 0; r < day.rows.size(); ++r)
    for (int c = 0; c < 8; ++c) grid.setTextMatrix(static_cast<int>(r + 1), c, day.rows[r][static_cast<std::size_t>(c)]);
  grid.setRedraw(true);
}

}  // namespace

// The last five characters are cut off as the slash and a four-digit year, so M/D/YYYY leaves M/D
// as the key. A two-digit year would lose part of the day as well. A text of five characters or
// fewer gives an empty key.
std::string DayTypeOf(Database& db, const std::string& dateText) {
  const std::string trimmed = Trim(dateText);
  const std::string key = Trim(trimmed.size() > 5 ? trimmed.substr(0, trimmed.size() - 5) : std::string());
  std::string type;
  ForEachHolidayOn(db, key, [&](const std::vector<Variant>& row) { type = "Holiday ; " + row[0].toTextOrEmpty(); });
  // A holiday without a description still counts: its type is the prefix alone, which is not
  // empty.
  return type.empty() ? "Regular" : type;
}

fraLabor::fraLabor() : Form("fraLabor") {
  setCaption("Labor Cost View");
  move(0, 0, 11130, 7680);
  const Font bold{"MS Sans Serif", 9.75, true};
  cmdDate.setCaption("Filter Date");
  cmdDate.move(240, 180, 1455, 435);
  lblDate.move(1860, 240, 2535, 315);
  lblDate.setFont(bold);
  Label2.setCaption("Pay Type :");
  Label2.move(240, 780, 975, 315);
  lblPaytype.move(1260, 780, 4455, 315);
  lblPaytype.setFont(bold);
  Label3.setCaption("Current Time  :");
  Label3.move(6180, 780, 1455, 315);
  lblClock.move(7680, 780, 2535, 315);
  lblClock.setFont(bold);
  flxg.move(240, 1200, 10575, 3975);
  flxg.setCols(8);
  flxg.setRows(1);
  Label1.setCaption("NOTE : Labor cost is refreshed automatically every minute.");
  Label1.setWordWrap(true);
  Label1.move(240, 5340, 3615, 615);
  const Color darkRed = Color::fromRgb(128, 0, 0);
  const Color darkBlue = Color::fromRgb(0, 0, 128);
  struct Total {
    Label* caption;
    const char* text;
    Label* value;
    int left;
    int top;
    Color colour;
  };
  // Each total is a caption and a value in one colour, the value 1620 to the right of its caption:
  // a caption at 4080 has its value at 5700.
  for (const Total& t : {Total{&Label4, "Overtime Hours :", &lblTHoursOT, 4080, 5340, darkRed},
                         Total{&Label5, "Reg. Hours :", &lblTHours, 7560, 5340, darkBlue},
                         Total{&Label6, "Overtime Labor :", &lblTLaborOT, 4080, 5760, darkRed},
                         Total{&Label7, "Reg. Labor :", &lblTLabor, 7560, 5760, darkBlue}}) {
    t.caption->setCaption(t.text);
    t.caption->move(t.left, t.top, 1575, 315);
    t.caption->setForeColor(t.colour);
    t.value->setCaption("0");
    t.value->move(t.left + 1620, t.top, 1335, 315);
    t.value->setForeColor(t.colour);
    t.value->setFont(bold);
  }
  Shape1.move(240, 6180, 10575, 915);
  cmdPrint.setCaption("Print");
  cmdPrint.move(480, 6300, 1455, 675);
  cmdRefresh.setCaption("Refresh");
  cmdRefresh.move(4800, 6300, 1455, 675);
  cmdOk.setCaption("OK");
  cmdOk.move(9120, 6300, 1455, 675);
  cmdType.setCaption("refresh");
  // Never seen by the user; Form_Load presses it so that the day type is worked out through its
  // handler.
  cmdType.setVisible(false);

  cmdType.onClick = [this] { cmdType_Click(); };
  cmdRefresh.onClick = [this] { cmdRefresh_Click(); };
  cmdDate.onClick = [this] { cmdDate_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  cmdOk.onClick = [this] { unload(); };
  tmrClock.onTimer = [this] { tmrClock_Timer(); };
  // The automatic refresh takes the same path as the button. It works out the figures for the date
  // in lblDate and does not move that date on, so a window left open past midnight stays on its
  // day.
  tmrClock2.onTimer = [this] { cmdRefresh.press(); };
}

// Loaded unseen too: today, the clock, both timers, the day type and the
// figures, the database closed again.
void fraLabor::Form_Load() {
  CentreOnScreen(*this);
  // The date must be set first: both presses below read it from lblDate.
  lblDate.setCaption(Format(Variant(app().clock().now()), "Short Date"));
  tmrClock.start(1000);
  // Called once by hand because the timer's first tick comes only after its interval, and lblClock
  // would be blank until then.
  tmrClock_Timer();
  tmrClock2.start(65535);
  cmdType.press();
  cmdRefresh.press();
}

void fraLabor::cmdType_Click() {
  App& a = app();
  // Set before the read, so that a failed one shows "Regular" and not the type of the date shown
  // before.
  std::string type = "Regular";
  a.guard("cmdType_Click", [&] { type = DayTypeOf(MainDatabase(a), lblDate.caption()); });
  lblPaytype.setCaption(type);
}

// The grid and the four totals of the date shown; a failed read leaves the
// heading row alone and the totals "0".
void fraLabor::cmdRefresh_Click() {
  App& a = app();
  LabourDay day;
  if (!a.guard("cmdRefresh_Click", [&] {
        // The day comes from the label and the moment from the clock, so an earlier date is still
        // worked out with the present time.
        day = ComputeLabourDay(MainDatabase(a), lblDate.caption(), a.clock().now(),
                               a.state<CoreSettings>().strPayPeriodHours);
      }))
    day = LabourDay{};
  fillGrid(flxg, day);
  lblTLabor.setCaption(day.regularLabour);
  lblTHours.setCaption(day.regularHours);
  lblTLaborOT.setCaption(day.overtimeLabour);
  lblTHoursOT.setCaption(day.overtimeHours);
}

void fraLabor::cmdDate_Click() {
  ChooseDay(*this, {DateTarget::Labour});
}

void fraLabor::tmrClock_Timer() { clockShown_.tick(app().clock().now()); }

void fraLabor::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  // Both timers stop before the dialog closes, so that no later tick starts a refresh, which would
  // ask for the database again.
  tmrClock.setEnabled(false);
  tmrClock2.setEnabled(false);
  CloseDialog(*this);
}

}  // namespace kelvaro
