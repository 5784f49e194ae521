// The delayed-order dialog through the real widgets over the sale-type
// chooser: Delivery chosen, OK refused without a date, then handed over.
#include "sales/fraSaleType.h"
#include "shop_windows.h"
#include "tickets/delayed/fraDelayed.h"

namespace kelvaro::ui::testing {
namespace {

class DelayedUi : public ShopWindows {};

// OK without a date is refused and leaves the chooser alone; with date and
// time it hands the date over and empties the chooser's time box.
TEST_F(DelayedUi, DeliveryHandedToTheChooser) {
  fraSaleType& chooser = show<fraSaleType>();
  const std::string chooserDate = chooser.lblDate.caption();
  click(chooser.cmdOther);
  settle();
  auto* dialog = app().forms().find<fraDelayed>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(window(*dialog), nullptr);
  click(dialog->cmdDelivery);
  click(dialog->cmdOk);
  EXPECT_EQ(dialogs().messages().back().text, "Please Select A Date To Proceed");
  EXPECT_EQ(chooser.lblDate.caption(), chooserDate);
  saveScreenshot(*dialog);
  dialog->showDate("12/24/2026");  // as the date picker writes it
  dialog->showTime("7:30:00 PM");  // as the keypad writes it
  click(dialog->cmdOk);
  EXPECT_FALSE(app().forms().isLoaded("fraDelayed"));
  EXPECT_EQ(chooser.lblDate.caption(), "12/24/2026");
  EXPECT_EQ(chooser.cboTime.text(), "");
}

}  // namespace
}  // namespace kelvaro::ui::testing
