// The inventory manager's frame: the business type and the UnitSpec
// controls, the sort choice, a tab's row select, and a failed load.
#include "inventory/inventory_manager.h"

#include <gtest/gtest.h>

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "core/database/business_type.h"

namespace kelvaro {
namespace {

class InventoryWindow : public ::testing::Test {
 protected:
  InventoryWindow() {
    PrepareSystem(t.app());
    SelectScreenLayout(t.app());
    t.db().execute("INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, Inventory) VALUES "
                   "('1', '100', 'apples', 'Yes'), ('2', '9', 'beans', 'Yes'), ('3', '10', 'corn', 'Yes')");
    t.closeDb();
  }
  fraMainInv2& open() {
    auto& w = t.app().forms().get<fraMainInv2>();
    w.show();
    return w;
  }
  std::vector<std::string> column(fraMainInv2& w, int c) {
    std::vector<std::string> cells;
    for (int r = 1; r < w.flxg3.rows(); ++r) cells.push_back(w.flxg3.textMatrix(r, c));
    return cells;
  }
  testing::ShopApp t;
};

// "Retail", blanks around it allowed, keeps the UnitSpec cost controls hidden; any other type shows them.
TEST_F(InventoryWindow, RetailHidesTheSpecUnitControls) {
  for (const auto& [type, shown] : {std::pair{" Retail ", false}, std::pair{"retail", true}, std::pair{"Restaurant", true}}) {
    t.app().state<BusinessType>().strBusinessType = type;
    fraMainInv2& w = open();
    EXPECT_EQ(w.txtCost.visible(), shown) << type;
    EXPECT_EQ(w.cmdCalculate.visible(), shown) << type;
    w.cmdExit(0).press();
  }
}

// Item IDs sort by value (9, 10, 100); lblSort "2" sorts by product.
TEST_F(InventoryWindow, SortByItemIdOrProduct) {
  fraMainInv2& w = open();
  EXPECT_EQ(column(w, 0), (std::vector<std::string>{"9", "10", "100"}));
  w.lblSort.setCaption("2");
  w.cmdViewAll.press();
  EXPECT_EQ(column(w, 1), (std::vector<std::string>{"Apples", "Beans", "Corn"}));
}

// The row select does nothing on RECEIVING and never touches the item grid from ORDERING.
TEST_F(InventoryWindow, RowSelectFollowsTheTab) {
  fraMainInv2& w = open();
  for (int i = 0; i < 2; ++i) w.recordBox_KeyUp(w.txtPar, keys::kDown);  // row 2 picked and loaded
  EXPECT_EQ(w.txtItemID.text(), "10");
  w.cmdClear.press();
  w.SSTab1.setTab(2);
  w.cmdRow.press();
  EXPECT_EQ(w.cmdAdd.caption(), "Add");
  EXPECT_EQ(w.txtItemID.text(), "");
  w.SSTab1.setTab(0);
  w.cmdRow.press();
  EXPECT_EQ(w.cmdAdd.caption(), "Update");
  EXPECT_EQ(w.txtItemID.text(), "10");
}

// A load whose database fails shows the "Error Reporting" box and leaves the list as it was.
TEST_F(InventoryWindow, AFailedLoadLeavesTheListAsItWas) {
  fraMainInv2& w = open();
  t.db().execute("ALTER TABLE tblingredlist RENAME TO tblgone");
  t.closeDb();
  t.dialogs().clearLog();
  w.cmdViewAll.press();
  ASSERT_FALSE(t.dialogs().messages().empty());
  EXPECT_EQ(t.dialogs().messages()[0].title, "Error Reporting");
  EXPECT_EQ(w.flxg3.rows(), 4);
}

}  // namespace
}  // namespace kelvaro
