// The menu item editor through the real widgets: pick a plate (also with
// Ctrl), add an item line on the "Item Details" tab by typing and Enter,
// then add a new plate and save it; a picked line updated, not added, and
// the price set from a cost percent of the lines' new total; and a
// screenshot to look at.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <filesystem>

#include "core/database/open_database.h"
#include "fixtures/shop_app.h"
#include "menu/fraPlate.h"
#include "menu/menu_item_forms.h"
#include "menu_shop_ui.h"

namespace kelvaro::ui::testing {
namespace {

class PlateEditorUi : public MenuShopUi {
 protected:
  PlateEditorUi() {
    {
      auto db = shop();
      db->execute("UPDATE tblMenuTab SET Category = 1, CategoryName = 'Main', Menu1 = 'Entrees', Menu2 = 'Sides'");
      db->execute("INSERT INTO tblplates (id, Plate, Menu, menuID, quick, category, Waste, price, cost) VALUES "
                  "(1, 'Apple Pie', 'Main', '1', 'Sides', 'Dessert', 0, 4.5, 1.2), "
                  "(2, 'Stew', 'Main', '1', 'Entrees', 'Entree', 10, 12, 3.5)");
      db->execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, item, cost, ingredid, ACost) VALUES "
                  "(2, 0.5, 'lb', 'Beef', 2, '93', 'no'), (2, 3, 'Qt', 'Stock', 1.5, '93', 'no'), "
                  "(1, 1, 'Ea.', 'Apple Pie', 1.2, '93', 'no')");
    }
    editor_ = &app_->forms().get<fraPlate>();
    editor_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(renderer_->window(*editor_)));
  }
  template <class W>
  W* view(std::string_view name, int index = -1) const {
    return qobject_cast<W*>(renderer_->widget(editor_->control(name, index)));
  }
  void clickEntry(const char* text, Qt::KeyboardModifiers modifiers = {}) {
    auto* list = view<QListWidget>("lstPlate");
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(found[0]).center());
  }
  void showTab(int tab) {
    auto* bar = renderer_->widget(editor_->SSTab1)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  }
  // A cell by the grid's row (row 0 is the header row).
  std::string cell(const char* grid, int row, int col) const {
    auto* table = view<QTableView>(grid);
    return table->model()->index(row - 1, col).data().toString().toStdString();
  }

  void clickCell(const char* grid, int row, int col) {
    auto* table = view<QTableView>(grid);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(table->model()->index(row - 1, col)).center());
  }
  // Stew's lines: item and cost in cents, in the order they were added.
  std::string lines() {
    return sql("SELECT group_concat(item || ' ' || CAST(round(cost * 100) AS INTEGER), ', ') "
               "FROM (SELECT item, cost FROM tblplateitems WHERE PlateID = 2 ORDER BY ID)");
  }

  fraPlate* editor_ = nullptr;
};

TEST_F(PlateEditorUi, PickAPlateAddALineThenAddAPlate) {
  clickEntry("Stew");
  EXPECT_EQ(view<QLineEdit>("txtPlateName")->text(), "Stew");
  EXPECT_EQ(cell("flxg2", 1, 0), "8  ");
  EXPECT_EQ(cell("flxg2", 1, 1), "oz");
  clickEntry("Apple Pie", Qt::ControlModifier);
  EXPECT_EQ(editor_->lstPlate.selCount(), 2);
  clickEntry("Stew");
  EXPECT_EQ(editor_->lstPlate.selCount(), 1);

  showTab(1);
  ASSERT_EQ(editor_->SSTab1.tab(), 1);
  QTest::mouseClick(view<QLineEdit>("txtQuantity"), Qt::LeftButton);
  QTest::keyClicks(view<QLineEdit>("txtQuantity"), "1 1/2");
  QTest::keyClick(view<QLineEdit>("txtQuantity"), Qt::Key_Return);  // Enter moves on to the unit
  QTest::keyClicks(view<QComboBox>("Combo2"), "Ea.");
  QTest::mouseClick(view<QComboBox>("Combo3")->lineEdit(), Qt::LeftButton);
  QTest::keyClicks(view<QComboBox>("Combo3"), "Bread");
  QTest::mouseClick(view<QLineEdit>("txtCost"), Qt::LeftButton);
  QTest::keyClicks(view<QLineEdit>("txtCost"), "1.25");
  QTest::keyClick(view<QLineEdit>("txtCost"), Qt::Key_Return);  // Enter in the cost adds the line
  EXPECT_EQ(cell("flxg", 3, 0), "1  1/2");
  EXPECT_EQ(cell("flxg", 3, 2), "Bread");
  EXPECT_EQ(editor_->lblCost.caption(), "4.75");
  EXPECT_EQ(view<QLineEdit>("txtQuantity")->text(), "");

  QTest::mouseClick(view<QPushButton>("cmdNew"), Qt::LeftButton);
  EXPECT_EQ(view<QPushButton>("cmdSave")->text(), "Add");
  EXPECT_FALSE(view<QListWidget>("lstPlate")->isEnabled());
  showTab(0);
  QTest::mouseClick(view<QLineEdit>("txtPlateName"), Qt::LeftButton);
  QTest::keyClicks(view<QLineEdit>("txtPlateName"), "Soup");
  auto* menu = view<QComboBox>("cboSelect");
  QTest::mouseClick(menu->lineEdit(), Qt::LeftButton);
  QTest::keyClick(menu, Qt::Key_Down);  // picks the first menu
  EXPECT_EQ(editor_->cboSelect.text(), "Main");
  EXPECT_EQ(editor_->quick().text(), "Entrees");
  QTest::mouseClick(view<QPushButton>("cmdSave"), Qt::LeftButton);
  EXPECT_EQ(view<QPushButton>("cmdSave")->text(), "Update");
  EXPECT_TRUE(view<QListWidget>("lstPlate")->isEnabled());
  auto db = Database::open(folder_ / "varda.mdb");
  EXPECT_EQ(db->scalar("SELECT quick || ' ' || category FROM tblplates WHERE Plate = 'Soup'").toTextOrEmpty(),
            "Entrees Entrees");
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblplateitems WHERE item = 'Soup'").toTextOrEmpty(), "1");
}

// A picked line puts Add in "Update": Add then rewrites that line (and the
// plate's total), Cancel and each store go back to "Add", and Add appends.
// The Cost percent edit prices the plate from its cost with waste and stores
// the lines' new total as its cost.
TEST_F(PlateEditorUi, PickedLineUpdatedAndPricedFromItsTotal) {
  clickEntry("Stew");
  showTab(1);
  auto* add = view<QPushButton>("cmdAdd");
  clickCell("flxg", 1, 2);  // Beef
  EXPECT_EQ(add->text(), "Update");
  typeInto(view<QLineEdit>("txtCost"), "3");
  QTest::mouseClick(add, Qt::LeftButton);
  EXPECT_EQ(lines(), "Beef 300, Stock 150");
  EXPECT_EQ(editor_->lblCost.caption(), "4.50");
  EXPECT_EQ(sql("SELECT CAST(round(cost * 100) AS INTEGER) FROM tblplates WHERE id = 2"), "450");
  EXPECT_EQ(add->text(), "Add");

  clickCell("flxg", 2, 2);  // Stock
  QTest::mouseClick(view<QPushButton>("cmdCancelI"), Qt::LeftButton);
  EXPECT_EQ(add->text(), "Add");
  typeInto(view<QLineEdit>("txtQuantity"), "2");
  QTest::keyClicks(view<QComboBox>("Combo2"), "Ea.");
  QTest::mouseClick(view<QComboBox>("Combo3")->lineEdit(), Qt::LeftButton);
  QTest::keyClicks(view<QComboBox>("Combo3"), "Bread");
  typeInto(view<QLineEdit>("txtCost"), ".5");
  QTest::mouseClick(add, Qt::LeftButton);
  EXPECT_EQ(lines(), "Beef 300, Stock 150, Bread 50");
  EXPECT_EQ(editor_->lblCost.caption(), "5.00");
  // The figures follow the lines: 5.00 + 10% is 5.50, 45.8% of 12.00.
  EXPECT_EQ(editor_->lblCostPW.caption() + "|" + editor_->lblCostP.caption(), "5.50|45.8");

  // The cost with waste (5.00 + 10%) is 35% of the price: 15.71.
  typeInto(view<QLineEdit>("txtValue"), "35");
  QTest::mouseClick(view<QPushButton>("cmdCost"), Qt::LeftButton);  // "Edit Cost %"
  EXPECT_EQ(sql("SELECT CAST(round(price * 100) AS INTEGER) || '|' || CAST(round(cost * 100) AS INTEGER) "
                "FROM tblplates WHERE id = 2"),
            "1571|500");
  EXPECT_EQ(editor_->lblViewPrice.caption(), "15.71");
  EXPECT_EQ(editor_->lblCostP.caption(), "35.");
}

// A plate without waste: "Total Cost + Waste" and "Cost (%)" follow each line
// added and the price set, never the figures it opened with.
TEST_F(PlateEditorUi, ThePlatesFiguresFollowItsLinesAndPrice) {
  clickEntry("Apple Pie");
  EXPECT_EQ(editor_->lblCostPW.caption() + "|" + editor_->lblCostP.caption(), "1.20|26.7");  // 1.20 of 4.50
  showTab(1);
  struct Step {
    const char *quantity, *item, *cost;
    const char* figures;  // lblCost | lblCostPW | lblCostP
  } steps[] = {{"1", "Cream", ".80", "2.00|2.00|44.4"}, {"2", "Crust", "1.00", "3.00|3.00|66.7"}};
  for (const Step& s : steps) {
    typeInto(view<QLineEdit>("txtQuantity"), s.quantity);
    QTest::keyClicks(view<QComboBox>("Combo2"), "Ea.");
    QTest::mouseClick(view<QComboBox>("Combo3")->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(view<QComboBox>("Combo3"), s.item);
    typeInto(view<QLineEdit>("txtCost"), s.cost);
    QTest::mouseClick(view<QPushButton>("cmdAdd"), Qt::LeftButton);
    EXPECT_EQ(editor_->lblCost.caption() + "|" + editor_->lblCostPW.caption() + "|" + editor_->lblCostP.caption(),
              s.figures)
        << s.item;
  }
  EXPECT_EQ(editor_->lblWaste.caption(), "0");
  typeInto(view<QLineEdit>("txtValue"), "10");
  QTest::mouseClick(view<QPushButton>("cmdPrice"), Qt::LeftButton);  // "Edit Price"
  EXPECT_EQ(editor_->lblViewPrice.caption() + "|" + editor_->lblCostPW.caption() + "|" + editor_->lblCostP.caption(),
            "10.00|3.00|30.");
}

// The unit picker completes the typed letters from its entries, and the
// widget shows the completion selected.
TEST_F(PlateEditorUi, TypeAheadThroughTheKeyboard) {
  clickEntry("Stew");
  showTab(1);
  auto* unit = view<QComboBox>("Combo2");
  QTest::mouseClick(unit->lineEdit(), Qt::LeftButton);
  QTest::keyClicks(unit, "l");
  EXPECT_EQ(unit->lineEdit()->text(), "litres");
  EXPECT_EQ(unit->lineEdit()->selectedText(), "itres");
  QTest::keyClicks(unit, "b");
  EXPECT_EQ(unit->lineEdit()->text(), "lb");
  EXPECT_EQ(editor_->Combo2.text(), "lb");
}

// A screenshot for people to look at (not compared): build folder, fraPlate*.png.
TEST_F(PlateEditorUi, ScreenshotWritten) {
  clickEntry("Stew");
  for (int tab : {0, 1}) {
    editor_->SSTab1.setTab(tab);
    QCoreApplication::processEvents();
    const QString path = QDir::current().absoluteFilePath(QString("fraPlate_tab%1.png").arg(tab));
    ASSERT_TRUE(renderer_->window(*editor_)->grab().save(path));
    std::cout << "screenshot: " << path.toStdString() << '\n';
  }
}

}  // namespace
}  // namespace kelvaro::ui::testing
