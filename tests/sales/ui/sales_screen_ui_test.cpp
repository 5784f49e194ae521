// The sales screen's main road through the real widgets: the manager logs in
// by the O key with Shift held, NEW SALE opens the chooser, the server types
// guests and table, picks DINE - IN and presses OK; the ticket is on the
// screen. Screenshots of the windows are written to the build folder.
#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <iostream>

#include "core/field_limits.h"
#include "fixtures/qt_application.h"
#include "platform/value/text.h"
#include "sales/fraSaleType.h"
#include "sales/refresh_sale.h"
#include "sales_fixture.h"
#include "ui/form_renderer.h"
#include "ui/form_window.h"

namespace kelvaro {
namespace {

[[maybe_unused]] ::testing::Environment* const kQt =
    ::testing::AddGlobalTestEnvironment(new testing::QtApplicationEnvironment);

class SalesScreenUi : public ::testing::Test {
 protected:
  explicit SalesScreenUi(SalesLayout layout = SalesLayout::Wide) : shop(layout), renderer(shop.app(), ui::Scale(1.0)) {}
  template <class W>
  W* widget(const Control& c) {
    return qobject_cast<W*>(renderer.widget(c));
  }
  void click(const Control& c) {
    auto* button = widget<QAbstractButton>(c);
    ASSERT_NE(button, nullptr) << c.name();
    QTest::mouseClick(button, Qt::LeftButton);
  }
  void screenshot(const Form& form, const char* file) {
    const QString path = QDir::current().absoluteFilePath(file);
    ASSERT_TRUE(renderer.window(form)->grab().save(path));
    std::cout << "screenshot: " << path.toStdString() << '\n';
  }
  testing::SalesShop shop;
  ui::FormRenderer renderer;
};

TEST_F(SalesScreenUi, ManagerStartsADineInTicket) {
  SalesScreen& s = shop.sales();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(renderer.window(s)));
  auto* idBox = widget<QLineEdit>(s.txtEmpID);
  ASSERT_NE(idBox, nullptr);
  idBox->setFocus();
  QTest::keyClick(idBox, Qt::Key_O, Qt::ShiftModifier);
  EXPECT_EQ(widget<QLabel>(s.lblEmployee)->text(), "Manager");
  EXPECT_EQ(widget<QPushButton>(s.cmdLogin)->text(), "Log OUT");

  click(s.cmdNewSale);
  fraSaleType& chooser = shop.app().forms().get<fraSaleType>();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(renderer.window(chooser)));
  EXPECT_FALSE(s.enabled());  // the window blocks input behind the chooser
  QTest::mouseClick(widget<QLineEdit>(chooser.txtGuests), Qt::LeftButton);
  QTest::keyClicks(widget<QLineEdit>(chooser.txtGuests), "4");
  QTest::mouseClick(widget<QLineEdit>(chooser.Text1), Qt::LeftButton);
  QTest::keyClicks(widget<QLineEdit>(chooser.Text1), "12");
  click(chooser.cmdDine);
  screenshot(chooser, "sale_type_chooser.png");
  click(chooser.Command1);

  EXPECT_FALSE(shop.app().forms().isLoaded("fraSaleType"));
  EXPECT_TRUE(s.enabled());
  EXPECT_TRUE(widget<QLabel>(s.Label41)->text().contains("NEW SALE"));
  EXPECT_EQ(widget<QLabel>(s.lblSaleType)->text(), "Dine-IN : Gst # 4, Tbl # 12");
  EXPECT_EQ(shop.text("SELECT Customer FROM tblreceipt"), "Dine-IN : Gst # 4, Tbl # 12 tckt # 1");
  screenshot(s, "sales_screen_1024.png");
}

// Retail: the cashier picks an item from the list, types the quantity, adds the
// line, selects it in the grid and changes its quantity with Update Item.
TEST_F(SalesScreenUi, CashierAddsAndUpdatesARetailLine) {
  shop.db().execute("UPDATE tblBusiness SET Business = 'Retail'");
  shop.db().execute(
      "INSERT INTO tblingredlist (ItemID, ingredientlist, Unit, ParUnit, Saleprice, Taxable, Onhand) VALUES "
      "('A100', 'Hammer', 'Each', 'Each', '12.50', 'F', 10)");
  SalesScreen& s = shop.sales();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(renderer.window(s)));
  click(s.cmdMgr);
  click(s.cmdNewSale);
  auto* items = widget<QComboBox>(s.cboSItem);
  ASSERT_NE(items, nullptr);
  const int hammer = items->findText("Hammer");
  ASSERT_GE(hammer, 0);
  items->setCurrentIndex(hammer);
  emit items->activated(hammer);
  EXPECT_EQ(widget<QLineEdit>(s.txtsUnitCost)->text(), "12.50");
  QTest::keyClicks(widget<QLineEdit>(s.txtsQuantity), "3");
  click(s.cmdSAdd);
  EXPECT_EQ(shop.text("SELECT Onhand FROM tblingredlist WHERE ItemID = 'A100'"), "7");
  EXPECT_EQ(s.lblTotalSales.caption(), "37.50");

  ASSERT_TRUE(s.flxg.userClickCell(1, 0));
  EXPECT_EQ(widget<QPushButton>(s.cmdSAdd)->text(), "Update Item");
  auto* quantity = widget<QLineEdit>(s.txtsQuantity);
  QTest::mouseClick(quantity, Qt::LeftButton);
  QTest::keyClick(quantity, Qt::Key_End);
  QTest::keyClick(quantity, Qt::Key_Backspace);
  QTest::keyClicks(quantity, "1");
  click(s.cmdSAdd);
  EXPECT_EQ(shop.text("SELECT Onhand FROM tblingredlist WHERE ItemID = 'A100'"), "9");
  EXPECT_EQ(s.lblTotalSales.caption(), "12.50");
  screenshot(s, "sales_screen_retail.png");
}

// The manager opens the pending list beside the screen, then MENU ADDITIONS
// from the Quantity heading.
TEST_F(SalesScreenUi, PendingListAndMenuAdditionsOpen) {
  shop.db().execute(
      "INSERT INTO tblreceipt (Date, OrderTime, SaleType, Customer, Employee, Total, Status) VALUES "
      "('12/17/2026', '6:00:00 PM', 'Dine-IN : Gst # 2, Tbl # 5', 'Sam', 'Ann Lee', 7.5, 'Pending')");
  SalesScreen& s = shop.sales();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(renderer.window(s)));
  click(s.cmdMgr);
  click(s.cmdPending);
  Form* pending = shop.app().forms().find("fraDisplay3");
  ASSERT_NE(pending, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(renderer.window(*pending)));
  EXPECT_EQ(renderer.window(*pending)->windowTitle(), "View : All Pending Sales");
  EXPECT_EQ(pending->control<Grid>("flxg").textMatrix(1, 3), "Gst # 2, Tbl # 5");
  screenshot(*pending, "pending_list.png");

  QTest::mouseClick(widget<QLabel>(s.Label4), Qt::LeftButton);
  Form* additions = shop.app().forms().find("fraAdditions");
  ASSERT_NE(additions, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(renderer.window(*additions)));
  EXPECT_FALSE(s.enabled());
  screenshot(*additions, "menu_additions.png");
}

class SmallSalesScreenUi : public SalesScreenUi {
 protected:
  SmallSalesScreenUi() : SalesScreenUi(SalesLayout::Small) {}
};

// A line's note is stored after its item in the item's field: the note box
// takes what the item leaves, typed one character past it the last is not
// taken, and the line is stored and shown again whole.
TEST_F(SmallSalesScreenUi, ALinesNoteTakesWhatItsItemLeavesOfTheField) {
  shop.db().execute("INSERT INTO tblplates (id, plate, price, Tax, Portion, Small, Large) VALUES (5, 'Burger', 4, "
                    "'T', 'T', '4', '6.50')");
  SalesScreen& s = shop.sales();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(renderer.window(s)));
  s.cmdMgr.press();
  s.cmdNewSale.press();
  fraSaleType& chooser = shop.app().forms().get<fraSaleType>();
  chooser.cmdDine.press();
  chooser.Command1.press();
  for (const char* open : {"fraMenuSelect", "fraQuick"})
    if (Form* f = shop.app().forms().find(open)) f->unload();
  const std::string invoice = std::to_string(s.sale().invoice);
  shop.db().execute("INSERT INTO tblsales (ID, Invoice, Item, UnitPrice, Quantity, Total, Salestax, ParentID, Parent, "
                    "Submenu, ID2) VALUES (10, " + invoice + ", 'Burger [sml]', 4, 1, 4, 0, '5', 0, '5', '10')");
  RefreshSale(s);  // shows the line; the note box stands as the screen opened
  ASSERT_TRUE(s.flxg.userClickCell(1, 0));
  ASSERT_EQ(s.cboSItem.text(), "Burger [sml]");
  const int left = static_cast<int>(FieldLimit("tblsales", "Item")) - static_cast<int>(std::string("Burger [sml] -- ").size());
  EXPECT_EQ(s.txtNote.maxLength(), left);
  QString note;
  while (note.size() < left) note += QString("no%1 wrap ").arg(note.size() % 10);
  note = note.left(left - 1) + "z";
  auto* noteBox = widget<QLineEdit>(s.txtNote);
  ASSERT_NE(noteBox, nullptr);
  ASSERT_TRUE(noteBox->isVisible());
  QTest::mouseClick(noteBox, Qt::LeftButton);
  QTest::keyClicks(noteBox, note + "x");
  EXPECT_EQ(s.txtNote.text(), note.toStdString());
  shop.dialogs().clearLog();
  click(s.cmdSAdd);
  for (const auto& m : shop.dialogs().messages()) ADD_FAILURE() << m.text;
  const std::string stored = shop.text("SELECT Item FROM tblsales");
  EXPECT_EQ(stored, "Burger [sml] -- " + note.toStdString());
  EXPECT_EQ(Len(stored), FieldLimit("tblsales", "Item"));
  ASSERT_TRUE(s.flxg.userClickCell(1, 0));
  EXPECT_EQ(noteBox->text(), note);
}

// The 800 x 600 layout: Log IN takes the typed ID on Enter.
TEST_F(SmallSalesScreenUi, EnterInTheIdBoxLogsIn) {
  shop.db().execute("INSERT INTO tblemployee (EmpID, Name) VALUES (12, 'Ann Lee')");
  shop.db().execute("INSERT INTO tblclock (EmpID, out) VALUES (12, '')");
  shop.db().execute("INSERT INTO tblservers (EmpID, Employee, TimeOUT) VALUES (12, 'Ann Lee', '------------')");
  SalesScreen& s = shop.sales();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(renderer.window(s)));
  auto* idBox = widget<QLineEdit>(s.txtEmpID);
  QTest::mouseClick(idBox, Qt::LeftButton);
  QTest::keyClicks(idBox, "12");
  EXPECT_EQ(widget<QLabel>(s.lblEmployee)->text(), "");
  QTest::keyClick(idBox, Qt::Key_Return);
  EXPECT_EQ(widget<QLabel>(s.lblEmployee)->text(), "Ann Lee");
  EXPECT_EQ(widget<QPushButton>(s.cmdLogin)->text(), "&Log OUT");
  screenshot(s, "sales_screen_800.png");
}

}  // namespace
}  // namespace kelvaro
