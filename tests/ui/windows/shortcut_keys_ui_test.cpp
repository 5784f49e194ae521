// The letter keys of the sales screen and of check-out, typed through the
// real widgets into boxes that already hold text: the key runs its command
// and its letter stays out of the box, which keeps every other character it
// held; a letter that is no shortcut there is typed as usual.
#include <QLineEdit>

#include "sales/fraQuick.h"
#include "sales/fraSaleType.h"
#include "sales/sales_screen.h"
#include "tickets/checkout/fraReceipt.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class ShortcutKeysUi : public ShopWindows {
 protected:
  ShortcutKeysUi() {
    db().execute("INSERT INTO tblMenuTab (Category, Menu1) VALUES (1, 'Drinks')");
    db().execute(
        "INSERT INTO tblplates (id, plate, price, Tax, cost, quick, menuID) VALUES (5, 'Soda', 2, 'T', 0.5, "
        "'Drinks', '1')");
    db().execute("INSERT INTO tblemployee (EmpID, Name) VALUES (42, 'Ann Lee')");
    db().execute("INSERT INTO tblclock (EmpID, out) VALUES (42, '')");
    db().execute("INSERT INTO tblservers (EmpID, Employee, TimeOUT) VALUES (42, 'Ann Lee', '------------')");
  }
  // The box's text after `before` was typed into it and then `key`.
  std::string typedThen(const TextBox& box, const QString& before, const QString& key) {
    type(box, before);
    type(box, key);
    settle();
    return box.text();
  }
};

struct KeyOverText {
  const char* box;
  const char* before;
  const char* key;
  const char* after;
};

// The sales screen's ID box, nobody logged in: C (Clear) and P (Print) act
// and leave the box as it was; a blank box reads 0 after the key; a or x is
// no shortcut and is typed.
TEST_F(ShortcutKeysUi, SalesScreenKeyTakesOnlyItsOwnLetter) {
  const KeyOverText cases[] = {
      {"txtEmpID", "4x2", "C", "4x2"}, {"txtEmpID", "4x2", "c", "4x2"}, {"txtEmpID", "42ab", "c", "42ab"},
      {"txtEmpID", "12", "p", "12"},   {"txtEmpID", "", "c", "0"},       {"txtEmpID", "4", "x", "4x"},
  };
  SalesScreen& sales = show<fraSales2>();
  for (const KeyOverText& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " \"" + c.before + "\" then " + c.key);
    auto& box = sales.control<TextBox>(c.box);
    box.setText("");
    EXPECT_EQ(typedThen(box, c.before, c.key), c.after);
    dialogs().clearLog();
  }
  // "4x2" then C: Log IN refuses the ID, as it refuses "4x2" typed.
  auto& id = sales.txtEmpID;
  id.setText("");
  ASSERT_EQ(typedThen(id, "42ab", "c"), "42ab");
  click(sales.cmdLogin);
  settle();
  EXPECT_EQ(sales.lblEmployee.caption(), "") << "an ID with letters logged somebody in";
  id.setText("");
  type(id, "42");
  click(sales.cmdLogin);
  settle();
  EXPECT_EQ(sales.lblEmployee.caption(), "Ann Lee");
}

// Check-out: T moves to the discount box and S to the tendered amount, the
// box left keeping its text; the customer box types every letter.
TEST_F(ShortcutKeysUi, CheckoutKeyTakesOnlyItsOwnLetter) {
  SalesScreen& sales = show<fraSales2>();
  click(sales.cmdMgr);
  click(sales.cmdNewSale);
  fraSaleType& chooser = app().forms().get<fraSaleType>();
  click(chooser.cmdDine);
  click(chooser.Command1);
  settle();
  fraQuick* pad = app().forms().find<fraQuick>();
  ASSERT_NE(pad, nullptr);
  click(pad->cmdItem(1));
  click(pad->cmdComplete);
  settle();
  fraReceipt* r = app().forms().find<fraReceipt>();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window(*r)));
  click(r->cmdCash);
  const KeyOverText cases[] = {
      {"txtReceived", "2b0", "t", "2b0"},
      {"txtDiscount", "1b", "S", "1b"},
      {"txtCustomer", "Ca", "t", "Cat"},
  };
  for (const KeyOverText& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " \"" + c.before + "\" then " + c.key);
    auto& box = r->control<TextBox>(c.box);
    box.setText("");
    EXPECT_EQ(typedThen(box, c.before, c.key), c.after);
  }
  EXPECT_EQ(r->activeControl(), &r->txtCustomer);
  type(r->txtReceived, "");
  r->txtReceived.setText("5");
  type(r->txtReceived, "t");
  EXPECT_EQ(r->activeControl(), &r->txtDiscount) << "T moves to the discount box";
  EXPECT_EQ(r->txtReceived.text(), "5");
  r->txtDiscount.setText("");
  type(r->txtDiscount, "2");
  type(r->txtDiscount, "t");
  type(r->txtDiscount, "5");
  EXPECT_EQ(r->txtDiscount.text(), "25") << "the caret stays where the key found it";
}

}  // namespace
}  // namespace kelvaro::ui::testing
