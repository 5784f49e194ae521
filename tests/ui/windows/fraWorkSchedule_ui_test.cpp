// The work schedule through the real widgets: a click on an employee's row,
// Edit Schedule, a day typed into the schedule editor, Save and OK, the grid
// refilled.
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>

#include "core/database/open_database.h"
#include "shop_windows.h"
#include "staff/schedule/fraScheduleEdit.h"
#include "staff/schedule/fraWorkSchedule.h"

namespace kelvaro::ui::testing {
namespace {

class WorkScheduleUi : public ShopWindows {
 protected:
  WorkScheduleUi() {
    db().execute("INSERT INTO tblemployee (EmpID, Name, Category) VALUES (1, 'Ann Lee', 'Cook')");
    db().execute(
        "INSERT INTO tblschedule (EmpID, Name, Category, Active, Mon, monout, MonTotal) VALUES "
        "(1, 'Ann Lee', 'Cook', 'Yes', '8:00 AM', '4:00 PM', 8)");
  }
  // A click into the box, its text erased with Backspace, the new text typed.
  void retype(const Control& box, const QString& text) {
    click(box);
    for (int i = 0; i < 4; ++i) press(Qt::Key_Backspace);
    type(box, text);
  }
};

// A manager picks Ann Lee's row, edits Tuesday to 10:00 PM - 2:00 AM, saves
// and leaves the editor: the grid shows the new day and its hours.
TEST_F(WorkScheduleUi, EditAWeekFromTheGrid) {
  auto& window = static_cast<fraWorkSchedule&>(show("fraWorkSchedule2"));
  auto* grid = widget<QTableView>(window.flxg);
  ASSERT_NE(grid, nullptr);
  // The fixed title row is the view's header: grid row 2 is the view's row 1.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
  EXPECT_EQ(window.flxg.rowSel(), 2);
  click(window.cmdEdit);

  fraScheduleEdit* editor = app().forms().find<fraScheduleEdit>();
  ASSERT_NE(editor, nullptr);
  settle();
  EXPECT_EQ(widget<QLineEdit>(editor->txtINhr(0))->text(), "8");
  EXPECT_FALSE(window.enabled());
  click(editor->chk1(1));
  EXPECT_EQ(editor->chk1(1).value(), 0);
  retype(editor->txtINhr(1), "10");
  retype(editor->cboIN(1), "P");  // the box completes it from its list
  retype(editor->txtOutHr(1), "2");
  retype(editor->cboOut(1), "A");
  saveScreenshot(*editor, "fraScheduleEdit-typed");
  click(editor->Command3);
  EXPECT_EQ(dialogs().messages().back().text, "Schedule has been updated.");
  dialogs().answer(MsgAnswer::Yes);
  click(editor->Command4);

  EXPECT_FALSE(app().forms().isLoaded<fraScheduleEdit>());
  EXPECT_TRUE(window.enabled());
  EXPECT_EQ(window.flxg.textMatrix(2, 2), "10:00 P - 2:00 A");
  EXPECT_EQ(window.flxg.textMatrix(2, 8), "12");
}

// Typing a whole entry into an editable combo gives that entry once, whatever
// the box's own completion shows while the keys come.
TEST_F(WorkScheduleUi, TypedTextReachesTheComboOnce) {
  show("fraWorkSchedule2");
  auto& editor = static_cast<fraScheduleEdit&>(show("fraScheduleEdit"));
  ComboBox& box = editor.cboIN(2);
  for (bool inputMethod : {false, true}) {
    for (const std::string typed : {"PM", "P", "pm", "AM"}) {
      click(box);
      press(Qt::Key_End);
      press(Qt::Key_Home, Qt::ShiftModifier);
      for (char c : typed) {
        if (inputMethod) {
          QInputMethodEvent commit;  // how a desktop's input method hands over text
          commit.setCommitString(QString(QChar(c)));
          QApplication::sendEvent(QApplication::focusWidget(), &commit);
          settle();
        } else {
          type(box, QString(QChar(c)));
        }
        EXPECT_EQ(widget<QComboBox>(box)->currentText().toStdString(), box.text()) << typed;
      }
      EXPECT_EQ(box.text(), typed) << (inputMethod ? "committed" : "typed");
    }
  }
}

}  // namespace
}  // namespace kelvaro::ui::testing
