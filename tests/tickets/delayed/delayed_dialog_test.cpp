// The delayed-order dialog and its time keypad keep their entries typed:
// the date, time, order type, hour and minute are never read back from the
// labels, captions or colours that show them.
#include "../../sales/sales_fixture.h"
#include "sales/fraSaleType.h"
#include "sales/sale_in_progress.h"
#include "tickets/delayed/fraDelayed.h"
#include "tickets/delayed/fraSetTime.h"

namespace kelvaro {
namespace {

using testing::SalesShop;

// The keypad composes its time from the digits it keeps; captions written
// behind its keys are not read back.
TEST(DelayedDialog, KeypadTimeFromItsTypedEntry) {
  SalesShop shop;
  fraSetTime& keypad = shop.app().forms().get<fraSetTime>();
  keypad.show();
  for (CommandButton* key : {&keypad.cmdHr, &keypad.cmd7, &keypad.cmdMin, &keypad.cmd4, &keypad.cmd5, &keypad.cmdPm})
    key->press();
  EXPECT_EQ(keypad.lblTime.caption(), "7:45:00 PM");
  keypad.cmdHr.setCaption("99");  // behind the keypad: would be refused as no hour
  keypad.cmdMin.setCaption("77");
  keypad.lblTime.setCaption("1:00:00 AM");
  keypad.cmdOk.press();
  EXPECT_EQ(shop.lastMessage(), "");
  EXPECT_EQ(shop.app().state<SaleInProgress>().delayedTime, "7:45:00 PM");
}

// OK checks the date, time and order type the dialog keeps, then hands the
// date to the chooser and presses its own road for the type.
TEST(DelayedDialog, OkChecksWhatTheDialogKeeps) {
  SalesShop shop;
  fraSaleType& chooser = shop.app().forms().get<fraSaleType>();
  chooser.show();
  fraDelayed& dialog = shop.app().forms().get<fraDelayed>();
  dialog.show();
  dialog.lblDate.setCaption("12/24/2026");  // not the date picker: no date yet
  dialog.lblTime.setCaption("7:30:00 PM");
  dialog.cmdDelivery.press();
  dialog.cmdOk.press();
  EXPECT_EQ(shop.lastMessage(), "Please Select A Date To Proceed");
  dialog.showDate("12/24/2026");
  dialog.showTime("7:30:00 PM");
  dialog.cmdPickup.setBackColor(Color(0xC0FFFF));  // behind the dialog: delivery stays chosen
  dialog.cmdOk.press();
  EXPECT_FALSE(shop.app().forms().isLoaded("fraDelayed"));
  EXPECT_EQ(chooser.date(), "12/24/2026");
  EXPECT_EQ(chooser.kind(), fraSaleType::Kind::Delivery);
}

}  // namespace
}  // namespace kelvaro
