// fraScheduleEdit: layout, employee list, OFF boxes, week picker and close.
// The load and the save are in fraScheduleEdit_week.cpp.
#include "staff/schedule/fraScheduleEdit.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/field_limits.h"
#include "core/input/fraCalendar.h"
#include "platform/app/app.h"
#include "staff/schedule/schedule_grid.h"
#include "staff/schedule/schedule_records.h"

namespace kelvaro {

namespace {

constexpr const char* kDayCaptions[] = {"Monday", "Tuesday", "Wednsday", "Thursday", "Friday", "Saturday", "Sunday"};
constexpr int kFirstRow = 600;
constexpr int kRowHeight = 900;

}  // namespace

fraScheduleEdit::fraScheduleEdit() : Form("fraScheduleEdit") {
  setCaption("Work Schedule Edit");
  move(0, 0, 8700, 8040);
  Label1.setCaption("Employee Name");
  Label1.setAlignment(1);
  Label1.setFont(Font{"MS Sans Serif", 9.75, true});
  Label1.move(120, 165, 1815, 255);
  cboEmployee.move(2040, 120, 3735, 315);
  Command2.setCaption("File");
  Command2.setVisible(false);
  Command2.move(6000, 120, 855, 315);
  for (int day = 0; day < 7; ++day) layoutRow(day, kFirstRow + day * kRowHeight);
  Label2.setCaption("NOTE : Minute input must have a Zero in  front of a single digit number i.e 1:07 AM. ");
  Label2.setFont(Font{"MS Sans Serif", 7});
  Label2.setWordWrap(true);
  Label2.move(3120, kFirstRow - 15, 5340, 360);

  struct Button {
    CommandButton* button;
    const char* words;  // the words of the button's picture
    int left;
  };
  for (const Button& b :
       {Button{&Command1, "Cancel", 1560}, Button{&Command3, "Save", 3480}, Button{&Command4, "OK", 5400}}) {
    b.button->setCaption(b.words);
    b.button->move(b.left, 6960, 1575, 495);
  }
  Command1.setCancel(true);

  // Tab order: Monday, the rows left to right, then Save, the list, OK, Cancel.
  int order = 0;
  cmdDate(0).setTabIndex(order++);
  for (int day = 0; day < 7; ++day) {
    for (Control* c : std::initializer_list<Control*>{&txtINhr(day), &txtINMin(day), &cboIN(day), &txtOutHr(day),
                                                      &txtOutMin(day), &cboOut(day), &chk1(day)})
      c->setTabIndex(order++);
  }
  for (Control* c : std::initializer_list<Control*>{&Command3, &cboEmployee, &Command4, &Command1})
    c->setTabIndex(order++);
  // A day's start and end are stored as "hh:mm AM": two characters to each
  // part, far within the day's field. The employee is looked up, not stored.
  for (int day = 0; day < 7; ++day)
    for (Control* c : std::initializer_list<Control*>{&txtINhr(day), &txtINMin(day), &cboIN(day), &txtOutHr(day),
                                                      &txtOutMin(day), &cboOut(day)})
      LimitBoxToLength(*c, 2);

  cboEmployee.onClick = [this] { Command2_Click(); };
  cboEmployee.onDropDown = [this] { fillEmployees("cboEmployee_DropDown"); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  Command1.onClick = [this] { unload(); };
  cmdDate.onClick = [this](int index) { cmdDate_Click(index); };
  chk1.onClick = [this](int index) { chk1_Click(index); };
  txtINhr.onClick = [this](int index) { txtINhr_Click(index); };
}

void fraScheduleEdit::layoutRow(int day, int top) {
  if (day == 0) {
    CommandButton& monday = cmdDate(0);
    monday.setCaption(kDayCaptions[0]);
    monday.setStyle(1);
    monday.setBackColor(Color::fromRgb(224, 224, 224));
    monday.setFont(Font{"MS Sans Serif", 8.25, true});
    monday.move(120, top, 1335, 315);
  } else {
    Label& name = lblDay.add(day);
    name.setCaption(kDayCaptions[day]);
    name.setFont(Font{"MS Sans Serif", 8.25, true});
    name.move(120, top + 30, 1335, 255);
  }
  lblTheDay(day).setFont(Font{"MS Sans Serif", 8.25, true});
  lblTheDay(day).setForeColor(Color::fromRgb(0, 0, 128));
  lblTheDay(day).move(1560, top + 30, 1455, 255);

  const int line = top + 360;
  struct Part {
    Control* control;
    const char* text;
    int left, width;
  };
  const Part parts[] = {{&Label3(day), "IN", 360, 375},
                        {&txtINhr(day), "", 780, 495},
                        {&Label4(day), ":", 1290, 120},
                        {&txtINMin(day), "", 1425, 495},
                        {&cboIN(day), "", 1980, 735},
                        {&Label5(day), "OUT", 2940, 495},
                        {&txtOutHr(day), "", 3480, 495},
                        {&Label6(day), ":", 3990, 120},
                        {&txtOutMin(day), "", 4125, 495},
                        {&cboOut(day), "", 4680, 735},
                        {&chk1(day), "OFF / Vacation", 5640, 1815}};
  for (const Part& p : parts) {
    const bool label = p.control->kind() == ControlKind::Label;
    p.control->move(p.left, label ? line + 30 : line, p.width, label ? 255 : 315);
    if (label) static_cast<Label*>(p.control)->setCaption(p.text);
  }
  chk1(day).setCaption("OFF / Vacation");
  for (ComboBox* box : {&cboIN(day), &cboOut(day)}) {
    box->addItem("AM");
    box->addItem("PM");
  }
  if (day < 6) Line1(day).setPoints(120, top + 810, 8460, top + 810);
}

// The schedule's employees as they now stand, the one chosen kept chosen: at
// opening and each time the list drops down. A failed read leaves the list.
void fraScheduleEdit::fillEmployees(const char* source) {
  App& a = *app();
  std::vector<ListControl::Item> names;
  if (!a.guard(source, [&] {
        for (std::string& name : ScheduleNames(MainDatabase(a))) names.push_back({std::move(name)});
      }))
    return;
  cboEmployee.replaceItemsKeepingCurrent(std::move(names));
}

void fraScheduleEdit::Form_Load() {
  CentreOnScreen(*this);
  fillEmployees("Form_Load");
  for (int day = 0; day < 7; ++day) {
    cboIN(day).setText("AM");
    cboOut(day).setText("PM");
  }
}

// Ticking a day off fills its hour and minute boxes with "00".
void fraScheduleEdit::chk1_Click(int index) {
  if (chk1(index).value() != 1) return;
  for (TextBox* box : {&txtINhr(index), &txtINMin(index), &txtOutHr(index), &txtOutMin(index)}) box->setText("00");
}

// A click into the IN hour of a day off makes it a working day again.
void fraScheduleEdit::txtINhr_Click(int index) {
  if (chk1(index).value() == 1) chk1(index).setValue(0);
}

void fraScheduleEdit::cmdDate_Click(int /*index*/) {
  ChooseDay(*this, {DateTarget::WeekSchedule});
}

void fraScheduleEdit::Command4_Click() {
  if (app()->dialogs().msgBox("Did you remember to save the new schedule ?", MsgButtons::YesNo, "Schedule Update") ==
      MsgAnswer::Yes)
    unload();
}

void fraScheduleEdit::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {
  App& a = *app();
  enableBeneath();
  a.guard("Form_QueryUnload", [&] { FillWorkScheduleGridByCategory(a); });
}

}  // namespace kelvaro
