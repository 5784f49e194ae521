// The typed calls by which a lower area shows a window of a higher one: the
// program's registration sets each, and each shows its own window over the
// caller, which waits disabled.
#include <gtest/gtest.h>

#include "core/startup/screen_layout.h"
#include "fixtures/shop_app.h"
#include "inventory/inventory_manager.h"
#include "menu/plate_editor_calls.h"
#include "recipes/backup_window_calls.h"
#include "sales/back_office_calls.h"
#include "sales/ticket_window_calls.h"
#include "shell/system_forms.h"

namespace kelvaro::testing {
namespace {

TEST(WindowCalls, EachShowsItsWindowOverTheCaller) {
  ShopApp shop;
  App& app = shop.app();
  PrepareSystem(app);
  SelectScreenLayout(app);
  const TicketWindowCalls& tickets = app.state<TicketWindowCalls>();
  const BackOfficeWindowCalls& office = app.state<BackOfficeWindowCalls>();
  const BackupWindowCalls& recipes = app.state<BackupWindowCalls>();
  const struct {
    const ShowWindow& show;
    const char* window;
    const char* caption;  // null: any
  } cases[] = {
      {tickets.BillLater, "fraBillLater", nullptr},
      {tickets.Void, "fraVoid", nullptr},
      {tickets.Dispatch, "fraDispatch", nullptr},
      {tickets.PickUpCustomer, "fraCustomerSearch3", nullptr},
      {tickets.DeliveryCustomer, "fraCustomerSearch2", "Delivery Order"},
      {tickets.DelayedOrder, "fraDelayed", nullptr},
      {tickets.Customers, "fraCustomers", nullptr},
      {tickets.CloseOut, "fraCollect", nullptr},
      {office.CountSheet, "fraPrintSheet", "Physical Item Worksheet"},
      {office.MenuItems, "fraPlate", nullptr},
      {office.Suppliers, "fraSuppliers", nullptr},
      {office.Recipes, "frmMain2", nullptr},
      {office.MealPlanner, "fraMeal", nullptr},
      {recipes.Backup, "fraBackup", nullptr},
      {recipes.Transfer, "fraTransfer2", nullptr},
      {recipes.Currency, "fraCurrency", nullptr},
      {app.state<PlateEditorCalls>().Units, "fraUnits", nullptr},
      {app.state<StorageEditorCall>().Show, "fraStorage", nullptr},
  };
  for (const auto& c : cases) {
    Form& caller = *app.forms().get("fraMenu");
    caller.show();
    ASSERT_TRUE(c.show) << c.window;
    Form* shown = c.show(caller);
    ASSERT_NE(shown, nullptr) << c.window;
    EXPECT_EQ(shown->name(), c.window);
    EXPECT_TRUE(shown->visible()) << c.window;
    EXPECT_FALSE(caller.enabled()) << c.window;
    if (c.caption) {
      EXPECT_EQ(shown->caption(), c.caption) << c.window;
    }
    app.forms().unloadAll();
  }
}

}  // namespace
}  // namespace kelvaro::testing
