// The supplier directory through its real widgets: a supplier clicked in the
// list shows its contact data and, on "Items Supplied", its items; a new
// supplier typed and added; a double click deletes after Yes.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

#include "inventory/fraSuppliers.h"
#include "platform/data/database.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

// Drives the supplier window with mouse and keyboard and checks each step twice, in the widgets
// and in the database tables. The constructor runs before each test, so both start from the same
// two suppliers and one ingredient that points to supplier 5. The steps of the first test build on
// each other: the list goes from 3 entries to 4 with the add and back to 3 with the delete.
class SuppliersUi : public ShopWindows {
 protected:
  SuppliersUi() {
    db().executeScript(
        "INSERT INTO tblsuppliers (id, Supplier, quickname, quickcontact, email, Address1, notes) VALUES "
        "(5, 'Baker Bros', 'Phone', '555-0100', 'b@bros.test', '4 Oven Way', 'Deliver before 9'), "
        "(6, 'Acme Foods', 'Fax', '555-0111', '', '', '');"
        "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, UnitSpec, ParUnit, UnitPrice, Supplier, "
        "SupplierID) VALUES ('70', 'R1', 'rye flour', '25 lbs', 'bag', 9.5, 'baker bros', '5');");
    closeDb();
  }
  // Returns the centre of the matching row in viewport coordinates, so clicks must go to
  // list->viewport(). The count is checked with EXPECT because ASSERT cannot be used in a function
  // that returns a value; without a match the point is null and QTest clicks the middle of the
  // viewport instead.
  QPoint entry(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << text.toStdString();
    return found.isEmpty() ? QPoint() : list->visualItemRect(found[0]).center();
  }
};

TEST_F(SuppliersUi, ShowAddAndDelete) {
  fraSuppliers& form = show<fraSuppliers>();
  auto* list = widget<QListWidget>(form.lstSuppliers);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "Acme Foods");  // sorted; "None" is listed too
  EXPECT_EQ(widget<QLineEdit>(form.txtSupplier)->text(), "Acme Foods");

  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry(list, "Baker Bros"));
  EXPECT_EQ(widget<QLineEdit>(form.txtSupplier)->text(), "Baker Bros");
  EXPECT_EQ(widget<QLineEdit>(form.Text1)->text(), "555-0100");
  EXPECT_EQ(widget<QLineEdit>(form.txtAddress1)->text(), "4 Oven Way");
  showTab(form.SSTab1, 1);
  // One supplied item gives two rows: the item is in row 1, below row 0.
  ASSERT_EQ(form.flxg.rows(), 2);
  EXPECT_EQ(form.flxg.textMatrix(1, 1), "rye flour");
  showTab(form.SSTab1, 0);
  saveScreenshot(form);

  // Starts a new entry; the list stays disabled until Command2 has stored it.
  click(form.Command5);
  EXPECT_FALSE(list->isEnabled());
  type(form.txtSupplier, "Cheese Co");
  type(form.Text6, "sales@cheese.test");
  click(form.Command2);
  EXPECT_EQ(text("SELECT email FROM tblsuppliers WHERE Supplier = 'Cheese Co'"), "sales@cheese.test");
  EXPECT_EQ(list->count(), 4);
  EXPECT_TRUE(list->isEnabled());
  EXPECT_EQ(widget<QPushButton>(form.Command2)->text(), "Update");

  // The answer has to be set before the double click, which raises the question.
  dialogs().answer(MsgAnswer::Yes);
  const QPoint baker = entry(list, "Baker Bros");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, baker);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, baker);
  settle();
  EXPECT_EQ(dialogs().messages().back().title, "Deleting Supplier");
  EXPECT_EQ(text("SELECT count(*) FROM tblsuppliers WHERE id = 5"), "0");
  // The ingredient outlives its supplier: its SupplierID changes from 5 to 1.
  EXPECT_EQ(text("SELECT SupplierID FROM tblingredlist WHERE ingredid = '70'"), "1");
  EXPECT_EQ(list->count(), 3);

  click(form.Command4);
  EXPECT_FALSE(app().forms().isLoaded<fraSuppliers>());
}

// A name pasted with control characters is stored without them, so the
// text backup's reader takes its line back.
TEST_F(SuppliersUi, APastedNameIsStoredWithoutControlCharacters) {
  fraSuppliers& form = show<fraSuppliers>();
  click(form.Command5);
  auto* name = widget<QLineEdit>(form.txtSupplier);
  ASSERT_NE(name, nullptr);
  name->setFocus(Qt::MouseFocusReason);
  // Inserts the whole string at once, as a paste does, instead of key by key. Of its 8 characters,
  // the two control characters must go, leaving 6.
  name->insert(QString::fromLatin1("Ctl\x01\x1b") + "Red");
  settle();
  // The form's control and the Qt widget must agree on the cleaned text.
  EXPECT_EQ(form.txtSupplier.text(), "CtlRed");
  EXPECT_EQ(name->text(), "CtlRed");
  click(form.Command2);
  EXPECT_EQ(text("SELECT count(*) FROM tblsuppliers WHERE Supplier = 'CtlRed'"), "1");
}

}  // namespace
}  // namespace kelvaro::ui::testing
