// The order pad through the real widgets: the server touches two items
// (NEXT >> past their option frames) and a combination meal, selects a line
// in the grid, types its new quantity and presses Edit, deletes the meal with
// its parts, and FINISH hands the ticket back to the sales screen. Then an
// item sold in sizes: a size and a preparation chosen on its option frame;
// and the last rows of an option page, reached by its MORE >.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "sales/fraQuick.h"
#include "sales/sales_screen.h"
#include "ui/windows/dine_in_sale.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class QuickUi : public ShopWindows {
 protected:
  QuickUi() {
    db().execute("UPDATE tblstatus SET salestax = '10'");
    db().execute("INSERT INTO tblMenuTab (Category, Menu1, Menu2) VALUES (1, 'Burgers', 'Meals')");
    db().execute("INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES "
                 "(5, 'Cheese Burger', 6.5, 'T', 2, 'Burgers', '1'), (7, 'Fries', 2, 'T', 0.5, 'Burgers', '1')");
    db().execute("INSERT INTO tblplates (id, plate, price, Tax, quick, menuID, combo) VALUES "
                 "(6, 'Burger Meal', 9, 'F', 'Meals', '1', 'Yes')");
    db().execute("INSERT INTO tblplateitems (PlateID, item, Quantity, ParentID) VALUES (6, 'Burger', 1, 0), "
                 "(6, 'Drink', 1, 0)");
  }
  // The manager starts a dine-in sale; the one menu opens the pad.
  fraQuick& openPad() {
    fraQuick* pad = StartDineInSale(*this);
    EXPECT_NE(pad, nullptr);
    return *pad;
  }
  // Clicks the grid row whose Item column reads the text.
  void clickLine(const Grid& grid, const QString& item) {
    auto* table = widget<QTableView>(grid);
    ASSERT_NE(table, nullptr);
    for (int r = 0; r < table->model()->rowCount(); ++r) {
      const QModelIndex cell = table->model()->index(r, 1);
      if (cell.data().toString() != item) continue;
      QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
      return;
    }
    FAIL() << "no line " << item.toStdString();
  }
};

TEST_F(QuickUi, ServerTakesAnOrderAndFinishes) {
  fraQuick& pad = openPad();
  EXPECT_EQ(widget<QPushButton>(pad.cmdItem(1))->text(), "CHEESE BURGER");
  click(pad.cmdItem(1));
  click(pad.cmdOk);
  click(pad.cmdItem(2));
  click(pad.cmdOk);
  click(pad.cmdTab(2));
  click(pad.cmdItem(22));
  saveScreenshot(pad, "fraQuick-combination");
  click(pad.cmdOk);
  EXPECT_EQ(text("SELECT group_concat(Item, ',') FROM (SELECT Item FROM tblsales ORDER BY ID)"),
            "CHEESE BURGER,FRIES,BURGER MEAL,> Burger,> Drink");
  EXPECT_EQ(widget<QLabel>(pad.lblTotalSales)->text(), "18.35");

  clickLine(pad.flxg, "CHEESE BURGER");
  ASSERT_TRUE(pad.cmdGridEdit.visible());
  click(pad.txtEditQnty);
  press(Qt::Key_A, Qt::ControlModifier);
  type(pad.txtEditQnty, "3");
  click(pad.cmdGridEdit);
  EXPECT_EQ(text("SELECT Quantity || '|' || round(Total, 6) FROM tblsales WHERE Item = 'CHEESE BURGER'"),
            "3.0|21.45");
  EXPECT_EQ(widget<QLabel>(pad.lblTotalSales)->text(), "32.65");
  saveScreenshot(pad);

  clickLine(pad.flxg, "BURGER MEAL");
  dialogs().answer(MsgAnswer::Yes);
  click(pad.cmdGridDelete);
  EXPECT_EQ(text("SELECT group_concat(Item, ',') FROM (SELECT Item FROM tblsales ORDER BY ID)"),
            "CHEESE BURGER,FRIES");

  click(pad.Command2);
  settle();
  EXPECT_FALSE(app().forms().isLoaded("fraQuick"));
  SalesScreen& sales = app().forms().get<fraSales2>();
  EXPECT_TRUE(sales.enabled());
  EXPECT_EQ(widget<QLabel>(sales.lblTotalSales)->text(), "23.65");
  EXPECT_EQ(sales.flxg.rows(), 3);
}

TEST_F(QuickUi, ServerChoosesASizeAndAModifier) {
  db().execute("INSERT INTO tblplates (id, plate, price, Tax, quick, menuID, Portion, Small, Large) VALUES "
               "(8, 'Steak', 20, 'T', 'Burgers', '1', 'T', '18', '24')");
  db().execute("INSERT INTO tblSubmenu (PlateID, Prep1, Prep2, Remove1) VALUES ('8', 'Rare', 'Medium', 'Salt')");
  fraQuick& pad = openPad();
  click(pad.cmdItem(3));
  ASSERT_TRUE(pad.Frame2(0).visible());
  EXPECT_EQ(widget<QLabel>(pad.Label2(1))->isVisible(), true);
  EXPECT_FALSE(widget<QPushButton>(pad.cmdMedium)->isVisible());
  click(pad.cmdLarge);
  EXPECT_EQ(widget<QLabel>(pad.lblCSCombi)->text(), "STEAK [lrg]");
  EXPECT_TRUE(widget<QPushButton>(pad.cmd1)->isVisible());
  EXPECT_EQ(widget<QLineEdit>(pad.txtItem(2))->text(), "Medium");
  click(pad.txtItem(2));  // touching a choice's text chooses it
  click(pad.cmd2);
  click(pad.cmdChoose(9));
  saveScreenshot(pad);
  click(pad.cmdOk);
  EXPECT_FALSE(pad.Frame2(0).visible());
  EXPECT_EQ(text("SELECT group_concat(Item || '|' || UnitPrice, ',') FROM (SELECT * FROM tblsales ORDER BY ID)"),
            "STEAK [lrg]|24.0,  >> medium|0.0,  >> no salt|0.0");
  EXPECT_EQ(widget<QLabel>(pad.lblTotalSales)->text(), "26.40");
}

// Eight preparations: the page shows five, its MORE > the last three (a
// page button shows a page from its first rows again); rows from both are
// written in row order.
TEST_F(QuickUi, ServerReachesEachOfEightPreparations) {
  db().execute("INSERT INTO tblSubmenu (PlateID, Prep1, Prep2, Prep3, Prep4, Prep5, Prep6, Prep7, Prep8, Remove1, "
               "Remove6) VALUES ('7', 'P1', 'P2', 'P3', 'P4', 'P5', 'P6', 'P7', 'P8', 'R1', 'R6')");
  fraQuick& pad = openPad();
  click(pad.cmdItem(2));
  ASSERT_TRUE(pad.Frame2(0).visible());
  auto shown = [&](const Control& c) { return widget(c)->isVisible(); };
  for (int row = 1; row <= 8; ++row) {
    EXPECT_EQ(shown(pad.cmdChoose(row)), row <= 5) << row;
    EXPECT_EQ(shown(pad.cmdPrep(row)), row <= 5) << row;
  }
  click(pad.cmdChoose(2));
  click(pad.cmdRowsMore(0));
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(shown(pad.cmdChoose(row)), row > 5) << row;
  EXPECT_EQ(widget<QLineEdit>(pad.txtItem(8))->text(), "P8");
  click(pad.cmdChoose(8));
  click(pad.cmdChoose(6));
  click(pad.cmd2);
  EXPECT_TRUE(shown(pad.cmdChoose(9)));
  EXPECT_FALSE(shown(pad.cmdChoose(14)));
  click(pad.cmdRowsMore(1));
  click(pad.cmdChoose(14));
  click(pad.cmdRowsBack(1));
  EXPECT_TRUE(shown(pad.cmdChoose(9)));
  saveScreenshot(pad);
  click(pad.cmdOk);
  EXPECT_FALSE(pad.Frame2(0).visible());
  EXPECT_EQ(text("SELECT group_concat(Item, ',') FROM (SELECT * FROM tblsales ORDER BY ID)"),
            "FRIES,  >> p2,  >> p6,  >> p8,  >> no r6");
}

}  // namespace
}  // namespace kelvaro::ui::testing
