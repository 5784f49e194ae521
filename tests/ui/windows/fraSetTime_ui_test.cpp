// The time keypad through the real widgets: hour, minutes, PM and OK; a
// screenshot.
#include "sales/sale_in_progress.h"
#include "shop_windows.h"
#include "tickets/delayed/fraDelayed.h"
#include "tickets/delayed/fraSetTime.h"

namespace kelvaro::ui::testing {
namespace {

class SetTimeUi : public ShopWindows {};

// 7 and 45 clicked into their fields with PM give 7:45:00 PM to the dialog.
TEST_F(SetTimeUi, TimeClickedAndHandedOver) {
  fraDelayed& dialog = show<fraDelayed>();
  click(dialog.Command1);
  settle();
  auto* keypad = app().forms().find<fraSetTime>();
  ASSERT_NE(keypad, nullptr);
  ASSERT_NE(window(*keypad), nullptr);
  for (const Control* key : std::initializer_list<const Control*>{&keypad->cmdHr, &keypad->cmd7, &keypad->cmdMin,
                                                                  &keypad->cmd4, &keypad->cmd5, &keypad->cmdPm})
    click(*key);
  EXPECT_EQ(keypad->cmdMin.caption(), "45");
  saveScreenshot(*keypad);
  click(keypad->cmdOk);
  EXPECT_FALSE(app().forms().isLoaded("fraSetTime"));
  EXPECT_EQ(dialog.lblTime.caption(), "7:45:00 PM");
  EXPECT_EQ(app().state<SaleInProgress>().delayedTime, "7:45:00 PM");
  EXPECT_TRUE(dialog.enabled());
}

}  // namespace
}  // namespace kelvaro::ui::testing
