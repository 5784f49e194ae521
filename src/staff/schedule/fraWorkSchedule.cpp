// fraWorkSchedule: the two layout tables, the category box, the refills, the
// way into the editor and the close.
#include "staff/schedule/fraWorkSchedule.h"

#include "core/centre_on_screen.h"
#include "core/database/open_database.h"
#include "core/dialog_close.h"
#include "platform/app/app.h"
#include "platform/value/text.h"
#include "staff/employees/employee_records.h"
#include "staff/schedule/schedule_grid.h"
#include "staff/schedule/schedule_print.h"

namespace kelvaro {

namespace {

// Builds the work-schedule window in one of two fixed sizes and leads from its grid into the week
// editor. The constructor picks a row of kLayouts by layout_, places the controls from it and
// wires their events. Loading lists the categories and fills the grid; later clicks refill it,
// whole or by category. Editing hands the selected row's employee name to fraScheduleEdit, which
// refills the grid by category when it closes.
struct Box {
  int left, top, width, height;  // pixels
};
// The two tables below fill this by position, so a field added or moved here has to be added or
// moved in both. Of client, only the width and height are read.
struct Layout {
  Box client, label, combo, grid, frame, print, all, edit, ok;
  Color printColor, allColor, editColor, okColor;
};

constexpr Color kFace = colors::kButtonFace;
const Layout kLayouts[] = {{{0, 0, 779, 533},
                            {184, 16, 137, 17},
                            {328, 16, 265, 24},
                            {8, 40, 769, 433},
                            {8, 480, 769, 49},
                            {64, 488, 89, 33},
                            {216, 488, 177, 33},
                            {456, 488, 161, 33},
                            {664, 488, 65, 33},
                            kFace,
                            kFace,
                            kFace,
                            kFace},
                           {{0, 0, 975, 612},
                            {192, 16, 169, 17},
                            {368, 16, 265, 24},
                            {16, 48, 945, 481},
                            {16, 536, 945, 65},
                            {96, 544, 105, 49},
                            {280, 544, 185, 49},
                            {560, 544, 201, 49},
                            {824, 544, 97, 49},
                            colors::kWhite,
                            Color::fromRgb(192, 255, 255),
                            Color::fromRgb(255, 224, 192),
                            Color::fromRgb(255, 255, 192)}};

// The black strips at the left end of the 1024 x 768 buttons.
struct Strip {
  const char* name;
  Box box;
};
// Each strip starts 8 pixels left of its button in the second table (88 against 96 for Print) and
// shares its top and height, so the two have to be moved together.
constexpr Strip kStrips[] = {{"Shape3", {88, 544, 57, 49}},
                             {"Shape4", {272, 544, 49, 49}},
                             {"Shape5", {552, 544, 41, 49}},
                             {"Shape2", {816, 544, 33, 49}}};

// Pixels become twips at 15 to one: the first table's Print box of 64, 488, 89, 33 is moved to
// 960, 7320, 1335, 495.
void place(Control& c, const Box& b) { c.move(b.left * 15, b.top * 15, b.width * 15, b.height * 15); }

}  // namespace

// Any layout but 1 counts as 2, for the form's name and for layout_ alike, so the index into
// kLayouts stays 0 or 1.
fraWorkSchedule::fraWorkSchedule(int layout)
    : Form(layout == 1 ? "fraWorkSchedule1" : "fraWorkSchedule2"), layout_(layout == 1 ? 1 : 2) {
  const Layout& l = kLayouts[layout_ - 1];
  setCaption("Employee Work Schedule");
  // The window is larger than its client area by 120 across and 510 down: 779 by 533 pixels gives
  // 11805 by 8505.
  move(0, 0, l.client.width * 15 + 120, l.client.height * 15 + 510);
  if (layout_ == 2) {
    for (const Strip& s : kStrips) {
      auto strip = std::make_unique<Shape>(this, s.name);
      place(*strip, s.box);
      strip->setFillStyle(0);
      strip->setFillColor(colors::kBlack);
      // strips_ takes over the shape, which would otherwise be destroyed at the end of this turn
      // of the loop.
      strips_.push_back(std::move(strip));
    }
  }
  Label1.setCaption("Select Category");
  Label1.setFont(Font{"MS Sans Serif", 9.75, true});
  place(Label1, l.label);
  cboEmployee.setFont(Font{"MS Sans Serif", 9.75});
  place(cboEmployee, l.combo);
  place(flxg, l.grid);
  flxg.setCols(9);
  flxg.setRows(2);
  place(Shape1, l.frame);
  struct Button {
    CommandButton* button;
    const char* words;  // the words of the button's picture
    Box box;
    Color color;
  };
  for (const Button& b :
       {Button{&cmdPrint, "Print", l.print, l.printColor}, Button{&Command1, "View All Employees", l.all, l.allColor},
        Button{&cmdEdit, "Edit Schedule", l.edit, l.editColor}, Button{&cmdOk, "OK", l.ok, l.okColor}}) {
    b.button->setCaption(b.words);
    b.button->setStyle(1);
    b.button->setBackColor(b.color);
    place(*b.button, b.box);
  }

  cboEmployee.onClick = [this] { cboEmployee_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  cmdEdit.onClick = [this] { cmdEdit_Click(); };
  flxg.onDblClick = [this] { cmdEdit_Click(); };
  cmdOk.onClick = [this] { unload(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
}

void fraWorkSchedule::Form_Load() {
  CentreOnScreen(*this);
  App& a = *app();
  a.guard("Form_Load", [&] {
    cboEmployee.clear();
    for (const std::string& category : ReadEmployeeCategories(MainDatabase(a))) cboEmployee.addItem(category);
  });
  cboEmployee.setText("All Employees");
  // A guard of its own, so that a failed read of the categories still lets the grid fill.
  a.guard("Form_Load", [&] { FillWorkScheduleGrid(a); });
}

void fraWorkSchedule::cboEmployee_Click() {
  App& a = *app();
  if (cboEmployee.listCount() > 0) a.guard("cboEmployee_Click", [&] { FillWorkScheduleGridByCategory(a); });
}

void fraWorkSchedule::Command1_Click() {
  App& a = *app();
  cboEmployee.setText("All Employees");
  a.guard("Command1_Click", [&] { FillWorkScheduleGrid(a); });
}

// The heading, the week row and the totals row have no schedule to edit.
void fraWorkSchedule::cmdEdit_Click() {
  const int row = flxg.rowSel();
  if (row == 0 || row == 1) return;
  const std::string name = flxg.textMatrix(row, 0);
  if (Trim(name) == "TOTAL HOURS") return;
  Form* editor = app()->forms().get("fraScheduleEdit");
  if (!editor) return;
  editor->show();
  disableUnder(*editor);
  // The name goes in before the press, because Command2_Click reads it from cboEmployee to load
  // the week. Both controls are looked up by name, which ties these strings to the editor's own.
  editor->control("cboEmployee").set("Text", name);
  editor->control<CommandButton>("Command2").press();
}

void fraWorkSchedule::cmdPrint_Click() { PrintWorkSchedule(*app(), *this); }

void fraWorkSchedule::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { CloseDialog(*this); }

}  // namespace kelvaro
