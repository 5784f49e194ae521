// The menu structure windows with the windows they reach: the inventory
// manager's storage picker refilled when the storage locations window closes.
#include <gtest/gtest.h>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "fixtures/shop_app.h"
#include "menu/fraStorage.h"
#include "menu/menu_item_forms.h"
#include "platform/app/app.h"

namespace kelvaro {
namespace {

// The part of the inventory manager the storage window reaches.
class InventoryStandIn : public Form {
 public:
  InventoryStandIn() : Form("fraMainInv2") { setCaption("Inventory Manager"); }
  ComboBox cboStorage{this, "cboStorage"};
};

TEST(StorageWindow, ClosingRefillsTheInventoryManagersPickerByName) {
  testing::ShopApp t;
  App& app = t.app();
  RegisterMenuItemForms(app.forms());
  app.forms().add("fraMainInv2", [] { return std::make_unique<InventoryStandIn>(); });
  app.state<ScreenLayout>().frmCurrentInventory = "fraMainInv2";
  t.db().execute("INSERT INTO tblStorage (Storage) VALUES ('walk-in'), ('Bar')");
  auto& manager = static_cast<InventoryStandIn&>(*app.forms().get("fraMainInv2"));
  manager.cboStorage.addItem("stale");
  auto& storage = app.forms().get<fraStorage>();
  storage.show();
  manager.setEnabled(false);
  storage.txtNewcategory.setText("Dry Store");
  storage.cmdCategoryAdd.press();
  storage.cmdExit.press();
  EXPECT_TRUE(manager.enabled());
  std::vector<std::string> entries;
  for (int i = 0; i < manager.cboStorage.listCount(); ++i) entries.push_back(manager.cboStorage.list(i));
  EXPECT_EQ(entries, (std::vector<std::string>{"Bar", "Dry Store", "None", "walk-in", "...Edit Storage List"}));
}

}  // namespace
}  // namespace kelvaro
