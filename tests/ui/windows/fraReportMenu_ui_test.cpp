// The back-office menu through the real widgets: Daily Sales Report opens the
// viewer on today's sales with the menu disabled; the viewer's OK gives the
// menu back; Menu Items opens the menu item editor; Exit closes the menu.
#include "reports/backoffice/fraReportMenu.h"
#include "core/database/business_type.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class ReportMenuUi : public ShopWindows {};

// Daily Sales Report, the viewer's OK, Menu Items Edit / View, Exit.
TEST_F(ReportMenuUi, OpensTodaysSalesAndTheMenuItemEditor) {
  db().execute(
      "INSERT INTO tblreceipt (ID, Date, Month, Year, PayMethod, Total, Status, Pickup) VALUES "
      "(1, '12/17/2026', '12', '2026', 'Cash', 10, 'Paid', 'Yes'), (2, '12/16/2026', '12', '2026', 'Cash', 5, 'Paid', "
      "'Yes')");
  app().state<BusinessType>().strBusinessType = "Restaurant";
  fraReportMenu& menu = show<fraReportMenu>();
  saveScreenshot(menu);
  click(menu.cmdSales);
  Form* viewer = app().forms().find("fraDisplay");
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->visible());
  EXPECT_EQ(viewer->caption(), "View : All Sales");
  EXPECT_EQ(viewer->control<Grid>("flxg").rows(), 2);
  EXPECT_FALSE(menu.enabled());
  click(viewer->control("cmdOk"));
  EXPECT_TRUE(menu.enabled());

  click(menu.cmdMenuItems);
  Form* editor = app().forms().find("fraPlate");
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->visible());
  EXPECT_FALSE(menu.enabled());
  // It opens adding the shop's first item and refuses to close while it does:
  // the menu stays beneath it. Cancel ends the adding.
  EXPECT_FALSE(editor->unload());
  EXPECT_FALSE(menu.enabled());
  click(editor->control("cmdCancel"));
  EXPECT_TRUE(editor->unload());
  EXPECT_TRUE(menu.enabled());
  click(menu.cmdExit);
  EXPECT_FALSE(app().forms().isLoaded("fraReportMenu"));
}

}  // namespace
}  // namespace kelvaro::ui::testing
