// The item list window through its real widgets: a user adds an item with
// "Actual Cost", picks a grid row, changes its cost and steps on with Down,
// and deletes it; a screenshot is written for people to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <iostream>

#include "core/system_forms.h"
#include "fixtures/shop_app.h"
#include "fixtures/temp_folder.h"
#include "inventory/fraIngredients.h"
#include "platform/print/capture_sink.h"
#include "ui/form_renderer.h"
#include "ui/form_window.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_services.h"

namespace kelvaro::ui {
namespace {

class ItemListWindow : public ::testing::Test {
 protected:
  ItemListWindow() {
    std::filesystem::copy_file(testing::ShopTemplate(), folder_.path() / "varda.mdb");
    auto db = Database::open(folder_.path() / "varda.mdb");
    db->execute("INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitPrice, Cost, Unit) VALUES "
                "('500', 'B1', 'butter', 4, 1, 'lb'), ('501', 'C1', 'cheddar', 6, 3, 'lb')");
    db->execute("UPDATE tblingredlist SET ingredid = CAST(ID AS TEXT) WHERE ingredid IN ('500', '501')");
    db.reset();
    AppServices services;
    services.dialogs = std::make_unique<QtDialogService>();
    services.screen = std::make_unique<FixedScreen>(1024, 768);
    services.shell = std::make_unique<RecordingShell>();
    services.printers = std::make_unique<Printers>(listedPrinters({"PDF"}), std::make_shared<CaptureSink>());
    app_ = std::make_unique<App>(ProgramFolder(folder_.path()), std::move(services));
    PrepareSystem(*app_);
    renderer_ = std::make_unique<FormRenderer>(*app_, Scale(1.0));
    form_ = &app_->forms().get<fraIngredients>();
    form_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(renderer_->window(*form_)));
  }
  ~ItemListWindow() override {
    renderer_.reset();
    app_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  template <class W>
  W* widget(std::string_view name) const {
    return qobject_cast<W*>(renderer_->widget(form_->control(name)));
  }
  void clickCell(int row, int col) {
    auto* grid = widget<QTableView>("flxg");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row - 1, col)).center());  // row 0 is the header
  }
  std::string text(const std::string& sql) { return Database::open(folder_.path() / "varda.mdb")->scalar(sql).toTextOrEmpty(); }

  testing::TempFolder folder_;
  std::unique_ptr<App> app_;
  std::unique_ptr<FormRenderer> renderer_;
  fraIngredients* form_ = nullptr;
};

TEST_F(ItemListWindow, AddPickUpdateStepAndDelete) {
  ASSERT_EQ(form_->flxg.rows(), 3);
  // A new item: the Item ID box has the focus; type-ahead completes the name box.
  QTest::keyClicks(widget<QLineEdit>("txtItemID"), "F1");
  QTest::keyClicks(widget<QComboBox>("Combo4"), "flour");
  EXPECT_EQ(form_->Combo4.text(), "flour");
  QTest::keyClicks(widget<QLineEdit>("txtUnitS"), "4 lbs");
  QTest::keyClicks(widget<QLineEdit>("txtUnitP"), "10");
  QTest::mouseClick(widget<QPushButton>("Command1"), Qt::LeftButton);
  EXPECT_EQ(widget<QLineEdit>("txtCost")->text(), "2.50");
  QTest::keyClicks(widget<QComboBox>("Combo1"), "lbs");
  QTest::mouseClick(widget<QPushButton>("cmdCategoryAdd"), Qt::LeftButton);
  EXPECT_EQ(text("SELECT Cost || '|' || Unit FROM tblingredlist WHERE ingredientlist = 'flour'"), "2.5|lb");
  ASSERT_EQ(form_->flxg.rows(), 4);

  // Pick row 2 (Cheddar), type a new cost and step down with the arrow key.
  clickCell(2, 1);
  EXPECT_EQ(widget<QPushButton>("cmdCategoryAdd")->text(), "Update");
  EXPECT_EQ(form_->Combo4.text(), "Cheddar");
  auto* cost = widget<QLineEdit>("txtCost");
  QTest::keyClick(cost, Qt::Key_End);
  for (int i = 0; i < 4; ++i) QTest::keyClick(cost, Qt::Key_Backspace);
  QTest::keyClicks(cost, "3.5");
  QTest::keyClick(cost, Qt::Key_Down);
  EXPECT_EQ(text("SELECT Cost FROM tblingredlist WHERE ItemID = 'C1'"), "3.5");
  EXPECT_EQ(form_->Combo4.text(), "Flour");
  EXPECT_EQ(form_->lblRow.caption(), "3");

  // Delete the loaded item, answering Yes in the real message box.
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Are you sure you want to delete this Ingredient?");
    for (auto* button : box->findChildren<QAbstractButton*>())
      if (button->text() == "&Yes") return button->click();
    ADD_FAILURE() << "no Yes button";
  });
  QTest::mouseClick(widget<QPushButton>("cmdCategoryDelete"), Qt::LeftButton);
  EXPECT_EQ(text("SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'flour'"), "0");
  EXPECT_EQ(form_->flxg.rows(), 3);

  const QString path = QDir::current().absoluteFilePath("item_list_window.png");
  ASSERT_TRUE(renderer_->window(*form_)->grab().save(path));
  std::cout << "screenshot: " << path.toStdString() << '\n';
}

}  // namespace
}  // namespace kelvaro::ui
