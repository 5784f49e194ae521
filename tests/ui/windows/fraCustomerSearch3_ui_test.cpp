// The pick-up customer step through its real widgets: PICK-UP in the
// sale-type chooser, a name and number typed, Next: the ticket carries the
// text as typed and no customer row is made.
#include "sales/fraSaleType.h"
#include "tickets/customers/fraCustomerSearch3.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class PickUpStepUi : public ShopWindows {};

TEST_F(PickUpStepUi, TheTypedCustomerGoesOnTheTicket) {
  fraSaleType& chooser = show<fraSaleType>();
  click(chooser.cmdTakeout);
  fraCustomerSearch3* step = app().forms().find<fraCustomerSearch3>();
  ASSERT_NE(step, nullptr);
  settle();
  type(step->txtSearch, "O'Neil 555-123-4567");
  saveScreenshot(*step);
  click(step->cmdNext2);
  settle();
  EXPECT_FALSE(app().forms().isLoaded<fraCustomerSearch3>());
  EXPECT_EQ(text("SELECT Customer || '|' || SaleType FROM tblreceipt"), "O'Neil 555-123-4567|Pick-Up");
  EXPECT_EQ(text("SELECT count(*) FROM tblcustomers"), "0");
}

}  // namespace
}  // namespace kelvaro::ui::testing
