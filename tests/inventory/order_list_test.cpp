// The order list: which items it lists, the cells of a row, the total, and
// the column widths by screen size.
#include "inventory/order_list.h"

#include <gtest/gtest.h>

#include "core/startup/screen_layout.h"
#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "inventory/inventory_manager.h"
#include "platform/value/numbers.h"

namespace kelvaro {
namespace {

// Listed when the minimum is at least the on-hand quantity, each read by its
// leading number; a minimum or on-hand without any value lists the item.
TEST(OrderListRow, ListedWhenTheMinimumReachesTheStock) {
  const Variant none = Variant::null();
  const struct {
    Variant minQty, onHand;
    bool listed;
  } cases[] = {
      {Variant("5"), Variant(5.0), true},       {Variant("4"), Variant(5.0), false},
      {none, none, true},                       {Variant("0"), Variant(0.0), true},
      {Variant(""), Variant(3.0), false},       {Variant(""), Variant(-2.0), true},
      {Variant("10 lbs"), Variant(9.5), true},  {none, Variant(100.0), true},
      {Variant("5"), none, true},               {Variant("1"), Variant("1 1/2"), true},
      {Variant("0"), Variant("1 1/2"), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OrderListed(c.minQty, c.onHand), c.listed) << CStr(c.minQty) << " / " << CStr(c.onHand);
}

// The cells of a row: proper-case name, "####.00" unit cost (a text that is
// no number as it is), par as stored, unit price x par as the cost, the keys
// in columns 9 to 13 and an empty column 14.
TEST(OrderListRow, CellsOfARow) {
  auto row = [](Variant price, Variant par) {
    return OrderGridRow({Variant("10"), Variant("BREAD FLOUR"), Variant("Acme"), Variant("50 lbs"), Variant("bag"),
                         price, Variant(3.0), par, Variant("40"), Variant("lb"), Variant("5"), Variant("Yes"),
                         Variant("note\tx"), Variant("5"), Variant(std::int64_t{40})});
  };
  // A stored text holding a TAB stays whole in its own cell.
  const std::vector<std::string> cells = {"10", "Bread Flour", "Acme", "50 lbs", "bag", "2.50", "3",
                                          "4",  "10.00",       "40",   "lb",     "5",   "Yes", "note\tx"};
  EXPECT_EQ(row(Variant(2.5), Variant(4.0)), cells);
  const struct {
    Variant price, par;
    const char* unitCost;
    const char* cost;
  } costs[] = {{Variant(2.5), Variant::null(), "2.50", ".00"}, {Variant(0.25), Variant(2.0), ".25", ".50"},
               {Variant(3.0), Variant(10.0), "3.00", "30.00"},  {Variant::null(), Variant(4.0), "", ".00"},
               {Variant("abc"), Variant(4.0), "abc", ".00"}};
  for (const auto& c : costs) {
    const std::vector<std::string> got = row(c.price, c.par);
    EXPECT_EQ(got[5], c.unitCost) << c.cost;
    EXPECT_EQ(got[8], c.cost) << c.unitCost;
  }
}

// The total adds the Cost cells; nothing listed gives "0".
TEST(OrderListRow, Total) {
  EXPECT_EQ(OrderListTotal({}), "0");
  EXPECT_EQ(OrderListTotal({"10.00", ".50"}), "10.50");
  EXPECT_EQ(OrderListTotal({".10", ".20", ".30"}), ".60");
}

// Column 1 is 3200 twips wide from a screen wider than 1024 pixels or of
// exactly 1024 x 768, else 2200.
TEST(OrderListWidths, FollowTheScreenSize) {
  const struct {
    int width, height, item;
  } screens[] = {{800, 600, 2200}, {1024, 768, 3200}, {1280, 1024, 3200}, {1024, 600, 2200}};
  for (const auto& s : screens) {
    testing::ShopApp t({.screenWidth = s.width, .screenHeight = s.height});
    PrepareSystem(t.app());
    SelectScreenLayout(t.app());
    auto* w = dynamic_cast<InventoryManager*>(t.app().forms().get(t.app().state<ScreenLayout>().frmCurrentInventory));
    ASSERT_NE(w, nullptr);
    w->flxg2.setCols(kOrderGridCols);
    SizeOrderGridColumns(t.app());
    EXPECT_EQ(w->flxg2.colWidth(1), s.item) << s.width << " x " << s.height;
  }
}

}  // namespace
}  // namespace kelvaro
