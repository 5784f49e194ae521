// The delivery customer step through its real widgets: DELIVERY in the
// sale-type chooser, the caller's number typed and searched with Enter, an
// address line corrected, Next: the ticket is the customer's.
#include "sales/fraSaleType.h"
#include "tickets/customers/fraCustomerSearch2.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class DeliveryStepUi : public ShopWindows {};

TEST_F(DeliveryStepUi, FindTheCallerCorrectTheAddressAndGoOn) {
  db().execute("UPDATE tblCashdrawer SET Areacode = '555'");
  db().execute("INSERT INTO tblcustomers (Customer, customerid, Area, Phone1, Phone2, Address1, Notes) VALUES "
               "('Dee Park', '1', '555', '123', '4567', '9 Oak Rd', 'Ring twice')");
  fraSaleType& chooser = show<fraSaleType>();
  click(chooser.cmdDelivery);
  fraCustomerSearch2* step = app().forms().find<fraCustomerSearch2>();
  ASSERT_NE(step, nullptr);
  settle();
  EXPECT_EQ(step->caption(), "Delivery Order");
  type(step->txtSearch, "123-4567");
  press(Qt::Key_Return);  // Search is the default button
  EXPECT_EQ(step->lblFound.caption(), "CUSTOMER FOUND");
  EXPECT_EQ(step->txtNotes.text(), "Ring twice");
  saveScreenshot(*step);
  click(step->txtAddress1);
  QTest::keyClick(widget(step->txtAddress1), Qt::Key_End);
  QTest::keyClicks(widget(step->txtAddress1), ", Apt 2");
  click(step->cmdNext);
  settle();
  EXPECT_TRUE(dialogs().messages().empty());
  EXPECT_FALSE(app().forms().isLoaded<fraCustomerSearch2>());
  EXPECT_EQ(text("SELECT Address1 FROM tblcustomers"), "9 Oak Rd, Apt 2");
  EXPECT_EQ(text("SELECT Customer || '|' || SaleType FROM tblreceipt"), "Dee Park|Delivery");
}

}  // namespace
}  // namespace kelvaro::ui::testing
