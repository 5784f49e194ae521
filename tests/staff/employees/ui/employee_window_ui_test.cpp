// The employee file through the desktop front end: New, Add, Update and
// Delete by clicks and typing in the real widgets, and a screenshot of each
// layout for people to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/qt_application.h"
#include "fixtures/shop_app.h"
#include "staff/employees/fraEmployee.h"
#include "ui/form_renderer.h"
#include "ui/form_window.h"

namespace kelvaro::testing {
namespace {

[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

// A shop with one category, the employee file of the screen's layout shown.
class EmployeeWindowUi : public ::testing::TestWithParam<int> {
 protected:
  EmployeeWindowUi() : shop_(ScriptedSetup{{"PDF"}, ScriptedSetup::defaultNow(), GetParam(), GetParam() * 3 / 4}) {
    shop_.db().execute("INSERT INTO tblempcategory (category) VALUES ('Server')");
    PrepareSystem(app());
    SelectScreenLayout(app());
    renderer_ = std::make_unique<ui::FormRenderer>(app(), ui::Scale(1.0));
    form_ = static_cast<fraEmployee*>(app().forms().get(app().state<ScreenLayout>().frmCurrentEmployee));
    form_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(renderer_->window(*form_)));
  }
  ~EmployeeWindowUi() override {
    renderer_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  App& app() { return shop_.app(); }
  template <class W>
  W* widget(Control& control) {
    return qobject_cast<W*>(renderer_->widget(control));
  }
  void click(CommandButton& button) { QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton); }
  void type(TextBox& box, const char* text, bool replace = false) {
    QLineEdit* edit = widget<QLineEdit>(box);
    ASSERT_NE(edit, nullptr) << box.name();
    QTest::mouseClick(edit, Qt::LeftButton);
    if (replace)
      for (std::size_t i = box.text().size(); i > 0; --i) QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  void showPage(int page) {
    QTabBar* bar = renderer_->window(*form_)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
  }
  std::string text(const std::string& sql) { return shop_.text(sql); }

  ShopApp shop_;
  std::unique_ptr<ui::FormRenderer> renderer_;
  fraEmployee* form_ = nullptr;
};

// With nobody on file the window opens for a new hire; typed fields are
// added, a changed name is carried into the schedule, and Delete removes it.
TEST_P(EmployeeWindowUi, NewAddUpdateDelete) {
  fraEmployee& w = *form_;
  ASSERT_FALSE(w.lstEmployee.enabled());
  click(w.cmdNew);
  QComboBox* category = widget<QComboBox>(w.cboCategory);
  ASSERT_NE(category, nullptr);
  QTest::mouseClick(category->lineEdit(), Qt::LeftButton);
  QTest::keyClicks(category->lineEdit(), "Server");
  type(w.txtName, "Dan O'Neil");
  type(w.txtIDType, "Licence");
  type(w.txtID, "D-55");
  type(w.txtSSN, "123-45-6789");
  type(w.txtEmpID, "0042");
  QTest::keyClick(widget<QLineEdit>(w.txtEmpID), Qt::Key_Return);  // Enter moves on to the date of birth
  EXPECT_EQ(w.activeControl(), &w.txtDob);
  type(w.txtDob, "7/4/1985");
  type(w.txtPhone, "555-0100");
  w.txtAddress.userType("1 Main St");
  showPage(1);
  type(w.txtTitle, "Cook");
  type(w.txtRate, "12.50");
  if (w.layout() == fraEmployee::Layout::Large) w.lblHireDate.setCaption("1/5/2026");  // the picker's part
  click(w.cmdAdd);
  EXPECT_EQ(shop_.dialogs().messages().size(), 0u);
  EXPECT_EQ(text("SELECT Name || '/' || Pay || '/' || Category FROM tblemployee WHERE EmpID = 42"),
            "Dan ONeil/12.5/Server");
  EXPECT_EQ(text("SELECT Category FROM tblschedule WHERE EmpID = 42"), "Server");
  EXPECT_EQ(w.cmdAdd.caption(), "Update");
  EXPECT_TRUE(w.lstEmployee.enabled());

  showPage(0);
  type(w.txtName, "Dan Oneill", true);
  click(w.cmdAdd);
  EXPECT_EQ(text("SELECT Name FROM tblemployee WHERE EmpID = 42"), "Dan Oneill");
  EXPECT_EQ(text("SELECT Name FROM tblschedule WHERE EmpID = 42"), "Dan Oneill");

  shop_.dialogs().answer(MsgAnswer::Yes);
  click(w.cmdDelete);
  EXPECT_EQ(text("SELECT count(*) FROM tblemployee"), "0");
  EXPECT_EQ(text("SELECT count(*) FROM tblschedule WHERE EmpID = 42"), "0");
  EXPECT_FALSE(w.lstEmployee.enabled());  // the last one gone: a new hire again
}

// A screenshot of the filled window (build folder, not compared).
TEST_P(EmployeeWindowUi, Screenshot) {
  shop_.db().execute(
      "INSERT INTO tblemployee (EmpID, Name, Category, ssn, Active, PayType, Pay, Title, authorization, atype) "
      "VALUES (1001, 'Ann Lee', 'Server', '111-22-3333', 'Yes', 'Hourly', 9.5, 'Server', 'Yes', 'Visa')");
  form_->cmdCancel.press();
  form_->cmdViewAll.press();
  QCoreApplication::processEvents();
  const QString path = QDir::current().absoluteFilePath(
      QString::fromStdString(form_->name() + ".png"));
  ASSERT_TRUE(renderer_->window(*form_)->grab().save(path));
  showPage(1);
  ASSERT_TRUE(renderer_->window(*form_)->grab().save(QDir::current().absoluteFilePath(
      QString::fromStdString(form_->name() + "_pay.png"))));
}

INSTANTIATE_TEST_SUITE_P(Layouts, EmployeeWindowUi, ::testing::Values(800, 1024));

}  // namespace
}  // namespace kelvaro::testing
