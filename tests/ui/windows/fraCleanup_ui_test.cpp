// The clean-up window through the real widgets: boxes ticked with the mouse
// and Space, Proceed answered Yes.
#include "maintenance/fraCleanup.h"
#include "maintenance/maintenance_state.h"
#include "ui/windows/shop_windows.h"

namespace kelvaro::ui::testing {
namespace {

class CleanupUi : public ShopWindows {};

// The main road: two boxes ticked (one by click, one by Space), Proceed and
// Yes make the backup and leave the clean-up pending with those boxes.
TEST_F(CleanupUi, ProceedBacksUpAndLeavesTheTickedBoxesPending) {
  fraCleanup& window = show<fraCleanup>();
  saveScreenshot(window);
  click(window.chkSuppliers);
  click(window.ChkRecipes);
  press(Qt::Key_Space);
  click(window.ChkRecipes);
  EXPECT_TRUE(window.chkSuppliers.isChecked());
  EXPECT_TRUE(window.ChkRecipes.isChecked());
  EXPECT_FALSE(window.chkCustomers.isChecked());
  dialogs().answer(MsgAnswer::Yes);
  click(window.cmdCleanup);
  EXPECT_EQ(app().state<MaintenanceState>().strCleanupPending, "Yes");
  EXPECT_TRUE(std::filesystem::exists(app().folder().resolve("VardaBackup.mdb")));
  EXPECT_TRUE(window.isLoaded());
  click(window.Command2);
  EXPECT_FALSE(app().forms().isLoaded("fraCleanup"));
}

}  // namespace
}  // namespace kelvaro::ui::testing
