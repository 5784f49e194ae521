// A count typed in the item record over an on-hand that another terminal
// changed since the record was read (a sale, a receipt) stores nothing and
// shows the on-hand as it now stands, on both engines; typed again over
// that, or over an on-hand nobody changed, it is stored.
#include <gtest/gtest.h>

#include "core/startup/screen_layout.h"
#include "fixtures/server_shop.h"
#include "inventory/inventory_manager.h"
#include "platform/forms/keys.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

class InventoryCount : public ::testing::TestWithParam<bool> {};

TEST_P(InventoryCount, ACountOverAnOnHandChangedMeanwhileStoresNothing) {
  testing::ShopOnEngine shop(GetParam());
  shop.app().db().execute(
      "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, Par, "
      "UnitPrice, Inventory) VALUES (80, '80', 'HM1', 'Hammer', 'each', 'each', '1', 50, 60, 2, 'Yes')");
  if (!shop.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  App& app = shop.app().app();
  PrepareSystem(app);
  SelectScreenLayout(app);
  const auto onHand = [&] { return shop.db().scalar("SELECT Onhand FROM tblingredlist WHERE ID = 80").toDouble(); };
  struct Case {
    const char* what;
    double meanwhile;  // the on-hand another terminal leaves (50: none)
    double stored;     // after the count of 49
    const char* shown;  // the record's on-hand box after the press (a stored count: the row read again)
  } cases[] = {
      {"another terminal sold 2", 48, 48, "48"},
      {"another terminal received 10", 60, 60, "60"},
      {"another terminal took it below 0", -3, -3, "0"},
      {"nothing changed", 50, 49, "49"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shop.db().execute("UPDATE tblingredlist SET Onhand = 50 WHERE ID = 80");
    auto& w = app.forms().get<fraMainInv2>();
    w.show();
    w.recordBox_KeyUp(w.txtPar, keys::kDown);  // the row picked and read
    ASSERT_EQ(w.txtBegin.text(), "50");
    shop.db().execute("UPDATE tblingredlist SET Onhand = ? WHERE ID = 80", {Variant(c.meanwhile)});
    shop.app().dialogs().clearLog();
    w.txtBegin.setText("49");
    w.cmdAdd.press();
    EXPECT_EQ(onHand(), c.stored);
    EXPECT_EQ(w.txtBegin.text(), c.shown);
    const auto& boxes = shop.app().dialogs().messages();
    const bool refused = c.meanwhile != 50;
    ASSERT_EQ(boxes.size(), refused ? 1u : 0u);
    if (refused) {
      EXPECT_EQ(boxes[0].title, "On-hand Changed");
      EXPECT_NE(boxes[0].text.find("it is now " + std::string(c.shown) + "."), std::string::npos) << boxes[0].text;
      // The count typed again over what it now shows is stored.
      w.txtBegin.setText("49");
      w.cmdAdd.press();
      EXPECT_EQ(onHand(), 49);
      EXPECT_EQ(boxes.size(), 1u);
    }
    w.cmdExit(0).press();
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, InventoryCount, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
