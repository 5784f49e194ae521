// fraSchedule: the design, the load and the close, the period and employee
// choice.
#include "staff/timecard/fraSchedule.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/dialog_close.h"
#include "core/input/fraCalendar.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "platform/value/format.h"
#include "staff/employees/employee_pickers.h"
#include "staff/labour/payroll_grid.h"
#include "staff/timecard/timecard_rows.h"

namespace kelvaro {

namespace {

// Lays out the time-card window, ties its events to their handlers, and sets the first period and
// employee list. The constructor does what needs no application; Form_Load fills the lists and
// shows the current week. Choosing an employee and filtering by dates both lead to cmdView_Click,
// while the date buttons open the calendar. While viewMode() is on, the employee choice, the
// filter and the two period buttons do nothing.
struct Placed {
  Control* control;
  int left, top, width, height;  // twips
};

}  // namespace

fraSchedule::fraSchedule() : Form("fraSchedule") {
  setCaption("View / Adjust Time Card");
  // Runs before the handlers are assigned, so no value set during the layout can reach one of
  // them.
  layoutControls();

  cboEmployee.onClick = [this] { cboEmployee_Click(); };
  // The list is filled again each time it drops down, so it follows changes to the employees while
  // the window is open. app() is asked for when the event runs, not when the handler is assigned.
  cboEmployee.onDropDown = [this] {
    FillEmployeePicker(*app(), cboEmployee, EmployeeNameList::NamesAndIds, "cboEmployee_DropDown");
  };
  Command2.onClick = [this] { Command2_Click(); };
  cmdView.onClick = [this] { cmdView_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  cmdClockin.onClick = [this] { cmdClockin_Click(); };
  cmdStartD.onClick = [this] { cmdStartD_Click(); };
  cmdEndD.onClick = [this] { cmdEndD_Click(); };
  cmdDate.onClick = [this] { cmdDate_Click(); };
  flxg.onClick = [this] { flxg_Click(); };
  // A double click on a row runs the same handler as the Delete button, so a change to
  // cmdDelete_Click affects both.
  flxg.onDblClick = [this] { cmdDelete_Click(); };
  cmdAdd.onClick = [this] { cmdAdd_Click(); };
  cmdDelete.onClick = [this] { cmdDelete_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  // OK and the Exit menu both leave through unload(), so work due at closing belongs in
  // Form_QueryUnload and not in a click handler.
  cmdOk.onClick = [this] { unload(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  cmdPrint2.onClick = [this] { cmdPrint2_Click(); };
  mnuUnpaid.onClick = [this] { mnuUnpaid_Click(); };
  mnuClockin.onClick = [this] { mnuClockin_Click(); };
  mnuPrintSummary.onClick = [this] { mnuPrintSummary_Click(); };
  mnuExit.onClick = [this] { unload(); };
}

void fraSchedule::layoutControls() {
  // The controls reach 120 + 10035 = 10155 across and, with Shape2, 7080 + 780 = 7860 down, so
  // they stay within 10275 by 7905, the first terms of the size.
  move(0, 0, 10275 + 120, 7905 + 810);
  const Placed placed[] = {
      {&Label1, 240, 150, 1500, 255},      {&cboEmployee, 1800, 120, 3600, 315},
      {&Label2, 240, 660, 1500, 255},      {&lblEmployee, 1800, 660, 3600, 255},
      {&Label3, 5700, 660, 1200, 255},     {&lblPType, 6960, 660, 2400, 255},
      {&Label4, 240, 990, 1500, 255},      {&lblEmpID, 1800, 990, 3600, 255},
      {&Label5, 5700, 990, 1200, 255},     {&lblRate, 6960, 990, 2400, 255},
      {&Option1, 240, 1500, 1200, 255},    {&Option2, 1560, 1500, 1400, 255},
      {&cmdStartD, 240, 1860, 1200, 375},  {&lblStart, 1560, 1920, 1400, 255},
      {&cmdEndD, 3120, 1860, 1200, 375},   {&lblEnd, 4440, 1920, 1400, 255},
      {&Command2, 6120, 1860, 1560, 375},  {&cmdDate, 240, 2460, 900, 375},
      {&lblDate, 1200, 2520, 1300, 255},   {&Label6, 2640, 2520, 360, 255},
      {&txtINhr, 3000, 2460, 450, 315},    {&Label7, 3480, 2520, 120, 255},
      {&txtINMin, 3630, 2460, 450, 315},   {&cboDayIN, 4140, 2460, 780, 315},
      {&Label8, 5040, 2520, 480, 255},     {&txtOutHr, 5520, 2460, 450, 315},
      {&Label9, 6000, 2520, 120, 255},     {&txtOutMin, 6150, 2460, 450, 315},
      {&cboDayOut, 6660, 2460, 780, 315},  {&cboJobcode, 7620, 2460, 900, 315},
      {&Label16, 240, 2910, 9900, 255},    {&Shape1, 120, 3240, 10035, 600},
      {&cmdDelete, 360, 3300, 1400, 480},  {&cmdCancel, 1920, 3300, 1400, 480},
      {&cmdAdd, 8520, 3300, 1440, 480},    {&lblCorrection, 3420, 3255, 4980, 570},
      {&flxg, 120, 3960, 10035, 2640},
      {&Label10, 240, 6720, 1000, 255},    {&lblTHoursOT, 1260, 6720, 1200, 255},
      {&Label11, 2520, 6720, 1300, 255},   {&lblTHours, 3840, 6720, 1200, 255},
      {&Label12, 5160, 6720, 900, 255},    {&lblTPayOT, 6060, 6720, 1400, 255},
      {&Label13, 7560, 6720, 1200, 255},   {&lblTPay, 8760, 6720, 1300, 255},
      {&Shape2, 120, 7080, 10035, 780},    {&cmdPrint2, 600, 7140, 1800, 660},
      {&cmdPrint, 4140, 7140, 2000, 660},  {&cmdOk, 8160, 7140, 1400, 660},
      {&cmdView, 7800, 1860, 700, 375},    {&Command1, 8520, 1860, 700, 375},
      {&cmdClockin, 9240, 1860, 700, 375}, {&lblID, 7800, 2280, 700, 135},
      {&lblCheck, 8520, 2280, 700, 135},   {&lblRefresh, 9240, 2280, 700, 135},
  };
  // The last six entries of the table are the controls hidden further down; they get a place like
  // the others, so showing one needs no further layout.
  for (const Placed& p : placed) p.control->move(p.left, p.top, p.width, p.height);
  flxg.setFixedCols(0);  // one heading row, no fixed column
  Line1.setPoints(120, 510, 10155, 510);
  Line2.setPoints(120, 1380, 10155, 1380);
  Line3.setPoints(120, 2370, 10155, 2370);

  const struct {
    Label* label;
    const char* caption;
  } captions[] = {{&Label1, "Employee Name"}, {&Label2, "Employee Name"}, {&Label3, "Pay Type :"},
                  {&Label4, "Employee ID"},   {&Label5, "Rate :"},         {&Label6, "IN"},
                  {&Label7, ":"},             {&Label8, "OUT"},            {&Label9, ":"},
                  {&Label10, "OT Hours :"},   {&Label11, "Reguler Hours :"}, {&Label12, "OT Pay :"},
                  {&Label13, "Regular Pay :"}, {&lblRate, "0"},            {&lblTHours, "0.0"},
                  {&lblTHoursOT, "0.0"},      {&lblTPay, "0.00"},          {&lblTPayOT, "0.0"},
                  {&lblID, "ID"},             {&lblCheck, "0"}};
  // Besides the fixed words, the table gives the rate and the total labels their zero texts, so
  // these are not blank before a time card has been viewed.
  for (const auto& c : captions) c.label->setCaption(c.caption);
  Label16.setCaption(
      "NOTE : Time input must have a Zero in  front of a single digit number i.e 01:07 AM. All Hours MUST be in the "
      "12 Hour Format.");
  Label16.setForeColor(Color::fromRgb(192, 0, 0));
  lblCorrection.setForeColor(Color::fromRgb(192, 0, 0));
  lblCorrection.setWordWrap(true);
  lblCorrection.setVisible(false);
  lblDate.setBackColor(colors::kWhite);
  lblDate.setBorderStyle(1);
  for (Label* l : {&lblStart, &lblEnd}) l->setBorderStyle(1);

  Option1.setCaption("Weekly");
  Option2.setCaption("Bi-weekly");
  // Weekly as the first choice agrees with the seven-day period Form_Load shows.
  Option1.setValue(true);
  cmdStartD.setCaption("Week Start");
  cmdEndD.setCaption("Week End");
  Command2.setCaption("Filter Dates");
  cmdDate.setCaption("Date");
  cboEmployee.setStyle(2);
  for (ComboBox* box : {&cboDayIN, &cboDayOut}) {
    box->setStyle(2);
    box->addItem("AM");
    box->addItem("PM");
  }
  cboJobcode.setStyle(2);
  // The order matters: chosenJob() returns the position plus one, so "JB1" is job 1 and "JB3" job
  // 3. A code put in between would renumber those after it.
  for (const char* code : {"JB1", "JB2", "JB3"}) cboJobcode.addItem(code);
  cmdAdd.setCaption("Add");
  cmdAdd.setStyle(1);
  cmdAdd.setFontBold(true);
  cmdAdd.setBackColor(colors::kLightYellow);
  // Picture buttons: the words of their pictures.
  const struct {
    CommandButton* button;
    const char* words;
  } pictures[] = {{&cmdDelete, "Delete"}, {&cmdCancel, "Cancel"}, {&cmdPrint2, "Print"},
                  {&cmdPrint, "Send to PayCheck"}, {&cmdOk, "OK"}};
  for (const auto& p : pictures) {
    p.button->setStyle(1);
    p.button->setCaption(p.words);
    p.button->setBackColor(colors::kWhite);
  }
  Shape1.setBorderColor(colors::kBlack);
  Shape2.setBorderColor(colors::kBlack);
  cmdView.setCaption("View");
  Command1.setCaption("View Unpaid Time");
  cmdClockin.setCaption("Clock-in Update");
  // These buttons are hidden but keep their handlers, and cmdView_Click is still what
  // Command2_Click calls, so it must stay when the button is not shown.
  for (Control* hidden : std::initializer_list<Control*>{&cmdView, &Command1, &cmdClockin, &lblID, &lblCheck,
                                                          &lblRefresh})
    hidden->setVisible(false);

  const struct {
    Menu* item;
    Menu* parent;
    const char* caption;
  } menus[] = {{&mnuFile, nullptr, "File"},
               {&mnuUnpaid, &mnuFile, "View All Unpaid Hours"},
               {&mnuClockin, &mnuFile, "View / Edit Clock - IN Times"},
               {&mnuPrintSummary, &mnuFile, "Print TimeCard Summary for ALL Employees"},
               {&mnuExit, &mnuFile, "Exit"}};
  for (const auto& m : menus) {
    m.item->setCaption(m.caption);
    // mnuFile has no parent and stays at the top level; the other four entries go under it.
    if (m.parent) m.item->setContainer(m.parent);
  }
}

void fraSchedule::Form_Load() {
  CentreOnScreen(*this);
  App& a = *app();
  // With the first code selected, chosenJob() gives 1 from the start.
  cboJobcode.setListIndex(0);
  FillEmployeePicker(a, cboEmployee, EmployeeNameList::NamesAndIds, "Form_Load");
  // Monday to Sunday of this week; a Sunday ends its week.
  const DateTime today = DateValue(Variant(a.clock().now()));
  // Weekday counts from Sunday = 1, so the remainder is the number of days since Monday: Monday
  // (2) gives 0, Wednesday (4) gives 2 and Sunday (1) gives 6, which puts a Sunday at the end of
  // its week and not at the start of the next.
  const DateTime monday{today.serial - ((Weekday(today) + 5) % 7)};
  // A serial counts days, so Monday plus 6 is the Sunday. Both ends go in as "Short Date" text.
  showPeriod({Format(Variant(monday), "Short Date"), Format(Variant(DateTime{monday.serial + 6}), "Short Date")});
  resetGrid();
}

// Leaves cancel as it is, so this handler does not hold the window open. An open payroll history
// is refreshed on every close, whether or not a time was changed.
void fraSchedule::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  CloseDialog(*this);
  RefreshOpenPayrollHistory(*app());
}

// Takes the id kept with the chosen entry instead of reading its text, so employees with the same
// name stay apart. It means something only while an entry is chosen.
std::int64_t fraSchedule::chosenEmpId() const { return cboEmployee.itemData(cboEmployee.listIndex()); }

int fraSchedule::chosenJob() const { return cboJobcode.listIndex() + 1; }

void fraSchedule::cboEmployee_Click() {
  Command2_Click();
}

// Reached from the Filter Dates button and from the employee list, so the viewMode() check here
// covers both.
void fraSchedule::Command2_Click() {
  if (!viewMode()) cmdView_Click();
}

// Makes no viewMode() check itself: the two ends of the period are locked in that mode by their
// own handlers, while cmdDate_Click opens the calendar in either mode. The box tells which of the
// three dates the pick is for.
void fraSchedule::openPicker(DateBox box) { ChooseDay(*this, {DateTarget::TimeCard, box}); }

void fraSchedule::cmdStartD_Click() {
  if (!viewMode()) openPicker(DateBox::Start);
}

void fraSchedule::cmdEndD_Click() {
  if (!viewMode()) openPicker(DateBox::End);
}

void fraSchedule::cmdDate_Click() { openPicker(DateBox::Date); }

}  // namespace kelvaro
