// Each kind of item a kitchen keeps, on both engines: a receipt in its pack,
// in another unit word and in another pack books the hand figure, another
// pack converting the stock as every pack change does; the stock value, the
// order cost and Calc. Spec. Cost read the figures as the item counts them;
// the item cost file exported by the list window and imported straight back
// gives every item the same costs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "core/text_files.h"
#include "core/text_helpers.h"
#include "fixtures/server_shop.h"
#include "inventory/fraExportIngreds.h"
#include "inventory/fraIngredients.h"
#include "inventory/inventory_grid.h"
#include "inventory/item_cost_import.h"
#include "inventory/item_rules.h"
#include "inventory/order_list.h"
#include "inventory/receiving_records.h"
#include "platform/value/text.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

struct Kind {
  const char* itemId;
  const char* name;
  const char* unit;
  const char* parUnit;
  const char* unitSpec;
  double unitPrice, cost, onHand, par;
};
// Eggs counted by the each; Soda by the each in a Case of 24; Flour by the
// lb in a Bag of 50 lb; Flour kept by the Bag; Milk by the Gal of "1 gal";
// Cane Sugar by the lb; Syrup by the fl oz in a Bottle of 32; Tomatoes by
// the #10 can in a Case of 6.
const Kind kKinds[] = {
    {"K1", "Eggs", "Ea.", "each", "30", 0.25, 0.25, 120, 60},
    {"K2", "Soda", "Ea.", "Case", "24", 12, 0.5, 4, 6},
    {"K3", "Flour", "lb", "Bag", "50 lb", 30.5, 0.61, 4, 6},
    {"K4", "Bread Flour", "Bag", "Bag", "50 lb", 30.5, 30.5, 4, 6},
    {"K5", "Milk", "Gal", "Gal", "1 gal", 4.4, 4.4, 6, 6},
    {"K6", "Cane Sugar", "lb", "lb", "50 lb", 2, 2, 100, 50},
    {"K7", "Syrup", "fl. oz", "Bottle", "32 fl oz", 25.6, 0.8, 3, 4},
    {"K8", "Tomatoes", "#10 can", "Case", "6", 27, 4.5, 2, 3},
};

std::int64_t cents(double v) { return std::llround(v * 100); }

class ItemKindFigures : public ::testing::TestWithParam<bool> {
 protected:
  ItemKindFigures() : shop(GetParam()) {
    PrepareSystem(shop.app().app());
    for (const Kind& k : kKinds)
      shop.app().db().execute(
          "INSERT INTO tblingredlist (ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, UnitPrice, Cost, "
          "Onhand, Par, MinQty, Inventory) VALUES ('0', ?, ?, ?, ?, ?, ?, ?, ?, ?, '2', 'Yes')",
          {Variant(k.itemId), Variant(k.name), Variant(k.unit), Variant(k.parUnit), Variant(k.unitSpec),
           Variant(k.unitPrice), Variant(k.cost), Variant(k.onHand), Variant(k.par)});
    shop.app().db().execute("UPDATE tblingredlist SET ingredid = CAST(ID AS TEXT) WHERE ingredid = '0'");
  }
  Database& db() { return shop.db(); }
  // ParUnit|UnitSpec|UnitPrice|Cost|Onhand, the figures in cents.
  std::string stored(const std::string& itemId) {
    std::string out;
    db().forEachRow("SELECT ParUnit, UnitSpec, UnitPrice, Cost, Onhand FROM tblingredlist WHERE ItemID = ?",
                    {Variant(itemId)}, [&](const std::vector<Variant>& r) {
                      out = r[0].toTextOrEmpty() + "|" + r[1].toTextOrEmpty() + "|" +
                            std::to_string(cents(r[2].toDouble())) + "|" + std::to_string(cents(r[3].toDouble())) +
                            "|" + std::to_string(cents(r[4].toDouble()));
                    });
    return out;
  }
  testing::ShopOnEngine shop;
};

// A line in the item's pack at the pack's price, in another unit word, and
// in the pack the item counts with another size: the stock counted as the
// item counts it, its Cost per its own Unit; a line of another size gives the
// item that pack, the stock there before it converted by the goods each pack
// holds, or is refused while stock is on hand when no road relates them.
TEST_P(ItemKindFigures, AReceiptBooksTheHandFigureAndAnotherPackConvertsTheStock) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const struct {
    ReceivedLine line;
    const char* stored;
    const char* refusal = "";
  } cases[] = {
      {{"K1", "Eggs", "30", "each", 0.25, 30}, "each|30|25|25|15000"},
      {{"K1", "Eggs", "15", "each", 0.25, 30}, "each|15|25|25|18000"},  // eggs stay eggs
      {{"K2", "Soda", "24", "Case", 12, 2}, "Case|24|1200|50|600"},
      {{"K2", "Soda", "", "Ea.", 0.5, 24}, "Case|24|1200|50|700"},  // 24 pieces are a Case
      {{"K2", "Soda", "12", "Case", 6, 2}, "Case|12|600|50|1600"},  // 7 Cases of 24 are 14 of 12
      {{"K3", "Flour", "25 lb", "Bag", 15.25, 2}, "Bag|25 lb|1525|61|1000"},  // 4 Bags of 50 lb are 8 of 25
      {{"K3", "Flour", "", "oz", 0.038125, 800}, "Bag|25 lb|1525|61|1200"},   // 800 oz are 50 lb
      {{"K4", "Bread Flour", "50 lb", "Bag", 30.5, 1}, "Bag|50 lb|3050|3050|500"},
      {{"K4", "Bread Flour", "", "lb", 0.61, 25}, "Bag|50 lb|3050|3050|550"},
      {{"K4", "Bread Flour", "800 oz", "Bag", 30.5, 1}, "Bag|800 oz|3050|3050|650"},  // the same Bag
      {{"K5", "Milk", "1 gal", "Gal", 4.4, 2}, "Gal|1 gal|440|440|800"},
      {{"K5", "Milk", "", "Qt", 1.1, 4}, "Gal|1 gal|440|440|900"},
      {{"K5", "Milk", "4 qt", "Gal", 4.4, 1}, "Gal|4 qt|440|440|1000"},  // a gallon stays a gallon
      {{"K6", "Cane Sugar", "", "lb", 2, 50}, "lb|50 lb|200|200|15000"},
      {{"K6", "Cane Sugar", "", "oz", 0.125, 16}, "lb|50 lb|200|200|15100"},
      {{"K7", "Syrup", "32 fl oz", "Bottle", 25.6, 1}, "Bottle|32 fl oz|2560|80|400"},
      {{"K7", "Syrup", "", "qt", 25.6, 1}, "Bottle|32 fl oz|2560|80|500"},  // a quart is a Bottle
      {{"K7", "Syrup", "1 qt", "Bottle", 25.6, 1}, "Bottle|1 qt|2560|80|600"},
      {{"K8", "Tomatoes", "6", "Case", 27, 1}, "Case|6|2700|450|300"},
      {{"K8", "Tomatoes", "", "#10 can", 4.5, 3}, "Case|6|2700|450|350"},
      {{"K8", "Tomatoes", "12 lb", "Case", 20, 1}, "Case|6|2700|450|350",
       "Tomatoes has stock on hand counted in Case of 6, and its pack can't become 12 lb: a piece of 12 lb can't be "
       "counted in a piece of 6. Count its stock out or give a pack the stock can be counted in, and try again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.item + " in " + c.line.unit + " of " + c.line.unitSpec);
    const std::optional<LineRefusal> atAdd = RefusedLine(db(), c.line);
    EXPECT_EQ(atAdd ? atAdd->text : "", c.refusal);
    std::string refused;
    try {
      BookReceivedLine(db(), c.line, std::nullopt, false);
    } catch (const UnitMismatch& e) {
      refused = e.what();
      EXPECT_STREQ(e.title, kPackChangeTitle);
    }
    EXPECT_EQ(refused, c.refusal);
    EXPECT_EQ(stored(c.line.itemId), c.stored);
  }
  // FINISH meets the same refusal under the same title and books nothing.
  const ReceivedLine refused = std::prev(std::end(cases))->line;
  const std::int64_t id = AddInvoiceLine(db(), {"3/7/2026", "61", refused.itemId, refused.item, refused.unitSpec,
                                                refused.unit, refused.unitCost, refused.quantity, 0});
  const FinishOutcome outcome =
      FinishNewInvoice(db(), {"3/7/2026", "61", "Acme", 0, 0, 0, "", 0, ""}, {id}, true, false, 3, 2026);
  EXPECT_EQ(outcome.result, FinishResult::UnitMismatch);
  EXPECT_EQ(outcome.message, std::prev(std::end(cases))->refusal);
  EXPECT_STREQ(outcome.title, kPackChangeTitle);
  EXPECT_EQ(stored("K8"), "Case|6|2700|450|350");
  // Par and Min follow the pack as the on-hand does: Soda's 6 and 2 Cases of 24 are 12 and 4 of 12.
  EXPECT_EQ(db().scalar("SELECT CAST(Par AS INTEGER) || '|' || MinQty FROM tblingredlist WHERE ItemID = 'K2'")
                .toTextOrEmpty(),
            "12|4");
}

// Stock value and order cost are the price of what the item counts times
// what it counts; Calc. Spec. Cost gives the stored Cost, on the item's Unit.
TEST_P(ItemKindFigures, TheStockValueOrderCostAndSpecCostReadTheSameFigures) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const struct {
    const Kind& kind;
    const char *value, *order, *specCost;
  } cases[] = {
      {kKinds[0], "30.00", "15.00", ".25"},   {kKinds[1], "48.00", "72.00", ".50"},
      {kKinds[2], "122.00", "183.00", ".61"}, {kKinds[3], "122.00", "183.00", "30.50"},
      {kKinds[4], "26.40", "26.40", "4.40"},  {kKinds[5], "200.00", "100.00", "2.00"},
      {kKinds[6], "76.80", "102.40", ".80"},  {kKinds[7], "54.00", "81.00", "4.50"},
  };
  double total = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind.name);
    const ItemValuation v = ValueItem(Variant(c.kind.unitPrice), Variant(c.kind.par), Variant(c.kind.onHand));
    EXPECT_EQ(v.invCost, c.value);
    total += std::stod(c.value);
    EXPECT_EQ(OrderCost(Variant(c.kind.unitPrice), Variant(c.kind.par)), c.order);
    const ItemUnitTexts units{c.kind.unit, c.kind.parUnit, c.kind.unitSpec};
    EXPECT_EQ(ActualCost(MoneyText(Variant(c.kind.unitPrice)), units).text, c.specCost);
    EXPECT_EQ(ActualCostUnit(units), c.kind.unit);
  }
  // The shop holds no other stock: the list's total is theirs.
  EXPECT_EQ(cents(ValueWholeList(db()).totals.cost), cents(total));
}

// The list window's export, imported straight back: every item keeps its
// unit price and its Cost to the cent.
TEST_P(ItemKindFigures, TheCostFileOutAndBackKeepsTheCosts) {
  if (!shop.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  shop.app().closeDb();
  auto& list = shop.app().app().forms().get<fraIngredients>();
  list.show();
  list.mnExport.userClick();
  const auto file = shop.app().path() / "costs.csv";
  shop.app().dialogs().choose(file.string());
  shop.app().app().forms().get<fraExportIngreds>().Command1.press();
  const ItemCostFile read = ReadItemCostFile(ReadFileBytes(file));
  EXPECT_TRUE(read.skipped.empty());
  std::int64_t added = -1;
  EXPECT_EQ(WriteItemCosts(db(), read.lines, added).outcome, WriteOutcome::Stored);
  EXPECT_EQ(added, 0);
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    std::int64_t price = -1, cost = -1;
    db().forEachRow("SELECT UnitPrice, Cost FROM tblingredlist WHERE lower(ItemID) = ?", {Variant(LCase(k.itemId))},
                    [&](const std::vector<Variant>& r) {
                      price = cents(r[0].toDouble());
                      cost = cents(r[1].toDouble());
                    });
    EXPECT_EQ(price, cents(k.unitPrice));
    EXPECT_EQ(cost, cents(k.cost));
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemKindFigures, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
