// The menu structure windows: the combination meal's Duplicate (its pop-up
// menu is on no menu bar), and the inventory manager's storage picker
// refilled when the storage locations window closes.
#include <gtest/gtest.h>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "fixtures/shop_app.h"
#include "menu/fraCombo.h"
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
  manager.disableUnder(storage);
  storage.txtNewcategory.setText("Dry Store");
  storage.cmdCategoryAdd.press();
  storage.cmdExit.press();
  EXPECT_TRUE(manager.enabled());
  std::vector<std::string> entries;
  for (int i = 0; i < manager.cboStorage.listCount(); ++i) entries.push_back(manager.cboStorage.list(i));
  EXPECT_EQ(entries, (std::vector<std::string>{"Bar", "Dry Store", "None", "walk-in", "...Edit Storage List"}));
}

// Duplicate stores the shown meal as "<name> (Copy)" with all 24 options as
// shown and no cost; a second copy is refused with its message, nothing
// stored and nothing refreshed.
TEST(CombinationMealWindow, DuplicateCopiesTheShownMealOnce) {
  testing::ShopApp t;
  App& app = t.app();
  RegisterMenuItemForms(app.forms());
  t.db().execute("INSERT INTO tblcombo (id, combo, Cost, opt1, opt12, opt23) VALUES (1, 'Deal', '2', 'Soup', 'Fries', 'Hidden')");
  auto& meals = app.forms().get<fraCombo>();
  meals.show();
  meals.Combo1(12).setText("Chips");
  meals.mnuPCopy.onClick();
  EXPECT_EQ(t.db().scalar("SELECT opt1 || '|' || opt12 || '|' || opt23 || '|' || ifnull(Cost, '-') FROM tblcombo "
                          "WHERE combo = 'Deal (Copy)'").toTextOrEmpty(),
            "Soup|Chips|Hidden|-");
  EXPECT_EQ(t.db().scalar("SELECT opt12 FROM tblcombo WHERE id = 1").toTextOrEmpty(), "Fries");
  EXPECT_EQ(meals.Command2.caption(), "Update");
  EXPECT_EQ(meals.List1.listCount(), 2);
  EXPECT_EQ(meals.List1.listIndex(), 0);

  meals.Command6.press();  // Cancel: "Add", the name blank
  meals.Text3.setText("Deal");
  t.dialogs().clearLog();
  meals.mnuPCopy.onClick();
  ASSERT_EQ(t.dialogs().log().size(), 1u);
  EXPECT_EQ(t.dialogs().log()[0].text, "This Menu Item already has a copy !");
  EXPECT_EQ(t.dialogs().log()[0].title, "Copy Error !");
  EXPECT_EQ(t.db().scalar("SELECT count(*) FROM tblcombo").toInt64(), 2);
  EXPECT_EQ(meals.Command2.caption(), "Add");
}

}  // namespace
}  // namespace kelvaro
