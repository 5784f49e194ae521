// The report viewer and the period filter through the desktop front end:
// View All, a month chosen in the filter's list with a typed year, the row
// buttons, a pending-mode R key and OK, by clicks and keys in the real
// widgets; a screenshot of each window.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "core/startup/screen_layout.h"
#include "core/system_forms.h"
#include "fixtures/qt_application.h"
#include "fixtures/shop_app.h"
#include "ui/form_renderer.h"
#include "ui/form_window.h"

namespace kelvaro::testing {
namespace {

[[maybe_unused]] ::testing::Environment* const kQt = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

class ReportViewerUi : public ::testing::Test {
 protected:
  ReportViewerUi() {
    PrepareSystem(app());
    SelectScreenLayout(app());
    renderer_ = std::make_unique<ui::FormRenderer>(app(), ui::Scale(1.0));
    shop_.db().execute(
        "INSERT INTO tblreceipt (ID, Date, Month, Year, SaleType, Customer, PayMethod, Discount, Total, Status, "
        "Pickup) VALUES (9, '3/1/2008', '3', '2008', 'Dine-IN : Gst # 4, Tbl # 12', 'Ann', 'Cash', 0, 10, 'Paid', "
        "'Yes'), (10, '3/2/2008', '3', '2008', 'Pick Up', 'Bob', 'Credit Card', 0, 7.5, 'Paid', 'No'), (100, "
        "'4/2/2008', '4', '2008', 'Delivery', 'Cy', 'Bill Later', 0, 20, 'Pending', '')");
  }
  ~ReportViewerUi() override {
    renderer_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  App& app() { return shop_.app(); }
  template <class W>
  W* widget(Form& form, const char* control) {
    return qobject_cast<W*>(renderer_->widget(form.control(control)));
  }
  void click(Form& form, const char* button) { QTest::mouseClick(widget<QPushButton>(form, button), Qt::LeftButton); }
  std::string cell(Form& form, int row, int col) {
    return form.control("flxg").get("TextMatrix", std::vector<int>{row, col}).toText();
  }
  void screenshot(Form& form) {
    ASSERT_TRUE(renderer_->window(form)->grab().save(
        QDir::current().absoluteFilePath(QString::fromStdString(form.name() + ".png"))));
  }

  ShopApp shop_;
  std::unique_ptr<ui::FormRenderer> renderer_;
};

// View All lists the tickets; Filter Date, By Month, April from the list, a
// typed year and Filter narrow them; UP and DWN move the selection; OK closes.
TEST_F(ReportViewerUi, SalesListedFilteredByMonthAndWalked) {
  Form& viewer = *app().forms().get("fraDisplay");
  viewer.setCaption("View : All Sales");
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(renderer_->window(viewer)));
  click(viewer, "Command1");
  QTableView* grid = widget<QTableView>(viewer, "flxg");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->model()->rowCount(), 3);  // the heading row is the view's header
  EXPECT_EQ(grid->model()->index(0, 1).data().toString(), "100");
  EXPECT_EQ(grid->model()->index(2, 2).data().toString(), "Gst # 4, Tbl # 12");
  EXPECT_EQ(viewer.control("lblTotal").get("Caption").toText(), "$ 17.5");
  screenshot(viewer);

  click(viewer, "cmdFilter");
  Form* filter = app().forms().find("fraFilter");
  ASSERT_NE(filter, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(renderer_->window(*filter)));
  EXPECT_FALSE(viewer.enabled());
  screenshot(*filter);
  QTest::mouseClick(widget<QRadioButton>(*filter, "Option2"), Qt::LeftButton);
  QComboBox* months = widget<QComboBox>(*filter, "Combo1");
  months->showPopup();
  QAbstractItemView* list = months->view();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(3, 0)).center());
  EXPECT_EQ(filter->control("Combo1").get("Text").toText(), "April");
  QLineEdit* year = widget<QLineEdit>(*filter, "Text2");
  QTest::mouseClick(year, Qt::LeftButton);
  year->selectAll();
  QTest::keyClicks(year, "2008");
  click(*filter, "Command2");
  EXPECT_EQ(app().forms().find("fraFilter"), nullptr);
  EXPECT_TRUE(viewer.enabled());
  EXPECT_EQ(viewer.control("lblPeriod").get("Caption").toText(), "April, 2008");
  EXPECT_EQ(grid->model()->rowCount(), 1);

  click(viewer, "Command1");
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 0)).center());
  click(viewer, "cmdDown");
  QCoreApplication::processEvents();
  EXPECT_EQ(viewer.control("flxg").get("Row").toText(), "3");
  click(viewer, "cmdUp");
  QCoreApplication::processEvents();
  EXPECT_EQ(viewer.control("flxg").get("Row").toText(), "2");
  EXPECT_EQ(cell(viewer, 2, 1), "10");

  click(viewer, "cmdOk");
  EXPECT_EQ(app().forms().find("fraDisplay"), nullptr);
}

// In the pending-ticket mode the R key lists the pending tickets again.
TEST_F(ReportViewerUi, PendingModeRefreshedByTheRKey) {
  Form& viewer = *app().forms().get("fraDisplay");
  viewer.setCaption("View : All Sales");
  viewer.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(renderer_->window(viewer)));
  viewer.control("cmdRefresh").setVisible(true);
  click(viewer, "cmdRefresh");
  EXPECT_EQ(cell(viewer, 1, 1), "100");
  shop_.db().execute("INSERT INTO tblreceipt (ID, PayMethod, Total, Status) VALUES (101, 'Bill Later', 5, 'Pending')");
  QTableView* grid = widget<QTableView>(viewer, "flxg");
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_R, Qt::ShiftModifier);  // the key acts whatever the modifiers
  EXPECT_EQ(cell(viewer, 1, 1), "101");
  EXPECT_FALSE(viewer.control("Frame1").visible());
  EXPECT_FALSE(viewer.control("cmdPrint").visible());
}

}  // namespace
}  // namespace kelvaro::testing
