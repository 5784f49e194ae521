// The categories and paid holidays windows through the desktop front end: a
// category added and renamed, a holiday added with a day picked on the
// calendar, by clicks and typing in the real widgets; a screenshot of each.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "ui/form_renderer.h"
#include "ui/form_window.h"

namespace kelvaro::testing {
namespace {

class StaffDialogsUi : public ::testing::Test {
 protected:
  StaffDialogsUi() {
    PrepareSystem(app());
    SelectScreenLayout(app());
    renderer_ = std::make_unique<ui::FormRenderer>(app(), ui::Scale(1.0));
  }
  ~StaffDialogsUi() override {
    renderer_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  App& app() { return shop_.app(); }
  Form& show(const char* name) {
    Form& form = *app().forms().get(name);
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(renderer_->window(form)));
    return form;
  }
  template <class W>
  W* widget(Form& form, const char* control) {
    return qobject_cast<W*>(renderer_->widget(form.control(control)));
  }
  void screenshot(Form& form) {
    ASSERT_TRUE(renderer_->window(form)->grab().save(
        QDir::current().absoluteFilePath(QString::fromStdString(form.name() + ".png"))));
  }
  std::string text(const std::string& sql) { return shop_.text(sql); }

  ShopApp shop_;
  std::unique_ptr<ui::FormRenderer> renderer_;
};

// Typing a name and Enter adds it; choosing it, editing and Update renames it.
TEST_F(StaffDialogsUi, CategoryAddedAndRenamed) {
  Form& w = show("fraEmpCategory");
  QLineEdit* name = widget<QLineEdit>(w, "txtNewcategory");
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClicks(name, "Cook");
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(text("SELECT category FROM tblempcategory"), "Cook");
  QListWidget* list = widget<QListWidget>(w, "lstCategoryList");
  ASSERT_EQ(list->count(), 1);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  EXPECT_EQ(widget<QPushButton>(w, "cmdCategoryAdd")->text(), "Update");
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClicks(name, " Chef");
  QTest::mouseClick(widget<QPushButton>(w, "cmdCategoryAdd"), Qt::LeftButton);
  EXPECT_EQ(text("SELECT category FROM tblempcategory"), "Cook Chef");
  EXPECT_EQ(list->item(0)->text(), "Cook Chef");
  screenshot(w);
}

// After Clear the entry stays highlighted; a click on it chooses it again,
// so Update renames it.
TEST_F(StaffDialogsUi, HighlightedCategoryChosenAgain) {
  shop_.db().execute("INSERT INTO tblempcategory (category) VALUES ('Cook')");
  Form& w = show("fraEmpCategory");
  QListWidget* list = widget<QListWidget>(w, "lstCategoryList");
  const QPoint entry = list->visualItemRect(list->item(0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
  QTest::mouseClick(widget<QAbstractButton>(w, "Command2"), Qt::LeftButton);
  EXPECT_TRUE(list->item(0)->isSelected());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
  QLineEdit* name = widget<QLineEdit>(w, "txtNewcategory");
  EXPECT_EQ(name->text(), "Cook");
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClicks(name, " Chef");
  QTest::mouseClick(widget<QPushButton>(w, "cmdCategoryAdd"), Qt::LeftButton);
  EXPECT_EQ(text("SELECT category FROM tblempcategory"), "Cook Chef");
}

// DATE opens the picker; a click on the 15th writes month and day; a description and Add store it.
TEST_F(StaffDialogsUi, HolidayAddedWithAPickedDay) {
  Form& w = show("fraHoliday");
  QTest::mouseClick(widget<QPushButton>(w, "cmdDate"), Qt::LeftButton);
  Form* picker = app().forms().find("fraCalendar");
  ASSERT_NE(picker, nullptr);
  QCalendarWidget* calendar = renderer_->window(*picker)->findChild<QCalendarWidget*>();
  ASSERT_NE(calendar, nullptr);
  QTableView* days = calendar->findChild<QTableView*>();
  QModelIndex fifteenth;
  for (int r = 1; r < days->model()->rowCount() && !fifteenth.isValid(); ++r)
    for (int c = 0; c < days->model()->columnCount(); ++c)
      if (days->model()->index(r, c).data().toString() == "15") fifteenth = days->model()->index(r, c);
  ASSERT_TRUE(fifteenth.isValid());
  QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(fifteenth).center());
  EXPECT_EQ(w.control("lblMonth").get("Caption").toText(), "12");
  EXPECT_EQ(w.control("lblDay").get("Caption").toText(), "15");
  QLineEdit* description = widget<QLineEdit>(w, "txtHoliday");
  QTest::mouseClick(description, Qt::LeftButton);
  QTest::keyClicks(description, "Staff Party");
  QTest::mouseClick(widget<QPushButton>(w, "cmdAdd"), Qt::LeftButton);
  EXPECT_EQ(text("SELECT month || '/' || day || ' ' || holiday FROM tblholiday"), "12/15 Staff Party");
  EXPECT_EQ(w.control("flxg").get("TextMatrix", std::vector<int>{1, 0}).toText(), "December");
  screenshot(w);
}

}  // namespace
}  // namespace kelvaro::testing
