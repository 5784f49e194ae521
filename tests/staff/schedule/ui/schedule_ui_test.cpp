// The work schedule worked through the real widgets: a click on an employee's
// row, Edit Schedule, a day typed into the editor, Save and OK, the grid
// refilled; a screenshot of each window in the build folder.
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "core/database/open_database.h"
#include "core/input/input_forms.h"
#include "core/startup/screen_layout.h"
#include "staff/schedule/fraScheduleEdit.h"
#include "staff/schedule/fraWorkSchedule.h"
#include "staff/schedule/schedule_forms.h"
#include "fixtures/shop_window_test.h"

namespace kelvaro::testing {
namespace {

class ScheduleUiTest : public ShopWindowTest {
 protected:
  ScheduleUiTest() {
    RegisterScheduleForms(app().forms());
    RegisterInputForms(app().forms());
    shop.db().execute("INSERT INTO tblemployee (EmpID, Name, Category) VALUES (1, 'Ann Lee', 'Cook')");
    shop.db().execute(
        "INSERT INTO tblschedule (EmpID, Name, Category, Active, Mon, monout, MonTotal) VALUES "
        "(1, 'Ann Lee', 'Cook', 'Yes', '8:00 AM', '4:00 PM', 8)");
    OpenMainDatabase(app());
  }
  // Clicks into the box (a text box or an editable combo box), clears it and types.
  void retype(const Control& box, const char* text) {
    QLineEdit* edit = widget<QLineEdit>(box);
    if (auto* combo = widget<QComboBox>(box)) edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr) << box.name();
    QTest::mouseClick(edit, Qt::LeftButton);
    for (int i = 0; i < 4; ++i) QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  fraWorkSchedule& shownSchedule(int layout) {
    const std::string name = "fraWorkSchedule" + std::to_string(layout);
    app().state<ScreenLayout>().frmCurrentWorkSchedule = name;
    Form* w = app().forms().get(name);
    shown(*w);
    return static_cast<fraWorkSchedule&>(*w);
  }
};

// A manager picks Ann Lee's row, edits Tuesday to 10:00 PM - 2:00 AM, saves
// and leaves the editor: the grid shows the new day and its hours.
TEST_F(ScheduleUiTest, EditAWeekFromTheGrid) {
  fraWorkSchedule& window = shownSchedule(2);
  screenshot(window);
  auto* grid = widget<QTableView>(window.flxg);
  ASSERT_NE(grid, nullptr);
  // The fixed title row is the view's header: grid row 2 is the view's row 1.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
  EXPECT_EQ(window.flxg.rowSel(), 2);
  click(window.cmdEdit);

  fraScheduleEdit* editor = app().forms().find<fraScheduleEdit>();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(renderer->window(*editor)));
  EXPECT_EQ(widget<QLineEdit>(editor->txtINhr(0))->text(), "8");
  EXPECT_FALSE(window.enabled());
  click(editor->chk1(1));
  EXPECT_EQ(editor->chk1(1).value(), 0);
  retype(editor->txtINhr(1), "10");
  retype(editor->cboIN(1), "P");  // the list completes it
  retype(editor->txtOutHr(1), "2");
  retype(editor->cboOut(1), "A");
  screenshot(*editor);
  click(editor->Command3);
  EXPECT_EQ(shop.dialogs().messages().back().text, "Schedule has been updated.");
  shop.dialogs().answer(MsgAnswer::Yes);
  click(editor->Command4);

  EXPECT_FALSE(app().forms().isLoaded<fraScheduleEdit>());
  EXPECT_TRUE(window.enabled());
  EXPECT_EQ(window.flxg.textMatrix(2, 2), "10:00 P - 2:00 A");
  EXPECT_EQ(window.flxg.textMatrix(2, 8), "12");
}

// The 800 x 600 layout, for the screenshot.
TEST_F(ScheduleUiTest, SmallLayout) {
  fraWorkSchedule& window = shownSchedule(1);
  EXPECT_EQ(window.flxg.textMatrix(2, 1), "8:00 A - 4:00 P");
  screenshot(window);
}

}  // namespace
}  // namespace kelvaro::testing
