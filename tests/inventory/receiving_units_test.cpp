// Received lines counted in the item's own units, on both engines: the
// on-hand, the Cost, the inventory value and a plate line's cost after each
// receipt; a line that can't be counted refused and nothing booked; a new
// and a known item costed by one rule from the same line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/quantity.h"
#include "fixtures/server_shop.h"
#include "inventory/inventory_valuation.h"
#include "inventory/receiving_records.h"
#include "menu/item_units.h"
#include "recipes/costing_rules.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"

namespace kelvaro {
namespace {

class ReceivingUnits : public ::testing::TestWithParam<bool> {
 protected:
  // Butter kept by the Case of 36 each and costed by the each; a case item
  // kept and costed by the Case of 36; eggs kept and costed by the each.
  ReceivingUnits() : shop(GetParam()) {
    shop.app().db().execute(
        "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, Par, "
        "UnitPrice, Cost) VALUES "
        "(50, '50', 'BU1', 'Butter', 'each', 'Case', '36', 6, 10, 36, 1),"
        "(51, '51', 'CA1', 'Cream', 'Case', 'Case', '36', 2, 4, 36, 36),"
        "(52, '52', 'EG1', 'Eggs', 'each', 'each', '1', 12, 24, 0.25, 0.25)");
  }
  Database& db() { return shop.db(); }
  struct Figures {
    std::string onHand, cost, value, plateLine;
  };
  // What the item shows after a receipt: its on-hand and Cost as stored,
  // its inventory value and the cost of a plate line of 1 of its Unit.
  Figures figures(const std::string& itemId) {
    Figures f;
    db().forEachRow("SELECT Onhand, Cost, UnitPrice, Par, Unit FROM tblingredlist WHERE ItemID = ?", {itemId},
                    [&](const std::vector<Variant>& r) {
                      f.onHand = NumberToText(r[0].toDouble());
                      f.cost = NumberToText(r[1].toDouble());
                      f.value = ValueItem(r[2], r[3], r[0]).invCost;
                      f.plateLine = FormatNumber(
                          AttachedLineCost(1, r[1].toDouble(), {r[4].toTextOrEmpty(), "", ""}, r[4].toTextOrEmpty())
                              .value_or(-1),
                          "####.00");
                    });
    return f;
  }
  testing::ShopOnEngine shop;
};

// Each receipt on the same starting rows, booked alone.
TEST_P(ReceivingUnits, AReceiptCountsInTheItemsOwnUnit) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  struct Case {
    const char* what;
    ReceivedLine line;
    Figures after;
    const char* pack = "36";  // Butter's after the line
  } cases[] = {
      // 10 each add 10/36 of a case; each costs the line's 1.20, a case 43.20.
      {"each into a case item", {"BU1", "Butter", "1", "each", 1.20, 10}, {"6.277777778", "1.2", "271.20", "1.20"}},
      {"cases into a case item", {"BU1", "Butter", "36", "Case", 36, 2}, {"8", "1", "288.00", "1.00"}},
      // The item takes the line's pack: its 6 Cases of 36 are 9 of 24, 12 with the 3.
      {"a case of another pack", {"BU1", "Butter", "24", "Case", 30, 3}, {"12", "1.25", "360.00", "1.25"}, "24"},
      {"a partial case", {"BU1", "Butter", "36", "Case", 36, 0.5}, {"6.5", "1", "234.00", "1.00"}},
      {"each of 36, as the look-up fills the line", {"BU1", "Butter", "36", "each", 36, 2}, {"8", "1", "288.00", "1.00"}},
      {"a case line without a pack size", {"BU1", "Butter", "", "case", 36, 1}, {"7", "1", "252.00", "1.00"}},
      {"cases into an item kept by the case", {"CA1", "Cream", "36", "Case", 36, 3}, {"5", "36", "180.00", "36.00"}},
      {"each into an item kept by the case", {"CA1", "Cream", "1", "each", 1.20, 18}, {"2.5", "43.2", "108.00", "43.20"}},
      {"cases into an each item", {"EG1", "Eggs", "24", "Case", 6, 2}, {"60", "0.25", "15.00", ".25"}},
      {"eaches into an each item", {"EG1", "Eggs", "1", "each", 0.30, 6}, {"18", "0.3", "5.40", ".30"}},
  };
  for (const Case& c : cases) {
    Database::Transaction tx(db());
    BookReceivedLine(db(), c.line, std::nullopt, false);
    const Figures f = figures(c.line.itemId);
    EXPECT_EQ(f.onHand + "|" + f.cost + "|" + f.value + "|" + f.plateLine,
              c.after.onHand + "|" + c.after.cost + "|" + c.after.value + "|" + c.after.plateLine)
        << c.what;
    // The item's pack is its own unless the line is in that pack with another size.
    std::string units;
    db().forEachRow("SELECT Unit || '|' || ParUnit || '|' || UnitSpec FROM tblingredlist WHERE ID = 50", {},
                    [&](const std::vector<Variant>& r) { units = r[0].toTextOrEmpty(); });
    EXPECT_EQ(units, std::string("each|Case|") + c.pack) << c.what;
  }
}

// A line in any unit word the item can take is booked by the program's
// factors (weight to weight, volume to volume, the word of the item's own
// pack) whatever pack the line was typed with; a word without one by the
// line's pack, read as the refusal's words say: how many of the item's Unit
// one line unit holds. Flour by the "50 lb" Bag; flour kept in lb by the Bag
// of 50; a Bag of 50 with no word; cheese by the kg and by the gm.
TEST_P(ReceivingUnits, ALineInAnyUnitWordIsBookedByItsFactors) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  db().execute(
      "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, Par, "
      "UnitPrice, Cost) VALUES (70, '70', 'FB1', 'Flour', 'Bag', 'Bag', '50 lb', 0, 0, 25, 25),"
      "(71, '71', 'FL1', 'Flour lb', 'lb', 'Bag', '50', 0, 0, 25, 0.5),"
      "(72, '72', 'SG1', 'Sugar', 'Bag', 'Bag', '50', 0, 0, 25, 25),"
      "(73, '73', 'CK1', 'Cheese', 'kg', 'kg', '', 0, 0, 20, 20),"
      "(74, '74', 'CG1', 'Cheese gm', 'gm', 'gm', '', 0, 0, 0.02, 0.02)");
  struct Case {
    const char* what;
    ReceivedLine line;
    Figures after;  // on-hand, Cost, value, a plate line of 1 of the item's Unit
  } cases[] = {
      // 100 oz at .10 = 6.25 lb = 1/8 Bag; the Bag 80.00 (800 oz).
      {"oz into the lb pack, its pack typed 1", {"FB1", "Flour", "1", "oz", 0.10, 100}, {"0.125", "80", "10.00", "80.00"}},
      {"oz into the lb pack, no pack", {"FB1", "Flour", "", "OUNCES", 0.10, 100}, {"0.125", "80", "10.00", "80.00"}},
      {"lb, the pack's own word", {"FB1", "Flour", "", "lb", 0.50, 4}, {"0.08", "25", "2.00", "25.00"}},
      {"Bags of the item's pack", {"FB1", "Flour", "50 lb", "Bag", 30, 2}, {"2", "30", "60.00", "30.00"}},
      // 2,000 gm for 44.00 at 453.59237 gm a lb: 0.088184905 Bag at 498.951607.
      {"gm into the lb pack", {"FB1", "Flour", "", "gm", 0.022, 2000}, {"0.088184905", "498.951607", "44.00", "498.95"}},
      // A quart weighs two pounds by the one table: 1/25 Bag.
      {"qt into the lb pack", {"FB1", "Flour", "", "qt", 1, 1}, {"0.04", "25", "1.00", "25.00"}},
      // Kept in lb by the Bag: 100 oz = 6.25 lb = 1/8 Bag, 1.60 a lb.
      {"oz into an item kept in lb", {"FL1", "Flour lb", "1", "oz", 0.10, 100}, {"0.125", "1.6", "10.00", "1.60"}},
      {"oz without a pack", {"FL1", "Flour lb", "", "oz", 0.10, 160}, {"0.2", "1.6", "16.00", "1.60"}},
      // A Bag of 50 with no word: a lb holds what the refusal asks, 0.02 Bag.
      {"the refusal's own figure", {"SG1", "Sugar", "0.02", "lb", 0.30, 100}, {"2", "15", "30.00", "15.00"}},
      {"a box of 2 Bags", {"SG1", "Sugar", "2", "Box", 40, 3}, {"6", "20", "120.00", "20.00"}},
      // 44.00 for 2,000 gm: 22.00 a kg, .022 a gm, never .02.
      {"gm into an item kept in kg", {"CK1", "Cheese", "", "gm", 0.022, 2000}, {"2", "22", "44.00", "22.00"}},
      {"gm into an item kept in gm", {"CG1", "Cheese gm", "", "gm", 0.022, 2000}, {"2000", "0.022", "44.00", ".02"}},
      {"kg into an item kept in gm", {"CG1", "Cheese gm", "", "kg", 22, 2}, {"2000", "0.022", "44.00", ".02"}},
  };
  for (const Case& c : cases) {
    Database::Transaction tx(db());
    ASSERT_FALSE(RefusedLine(db(), c.line)) << c.what;
    BookReceivedLine(db(), c.line, std::nullopt, false);
    const Figures f = figures(c.line.itemId);
    EXPECT_EQ(f.onHand + "|" + f.cost + "|" + f.value + "|" + f.plateLine,
              c.after.onHand + "|" + c.after.cost + "|" + c.after.value + "|" + c.after.plateLine)
        << c.what;
  }
  // A word no factor reaches, without a pack, is still refused.
  EXPECT_TRUE(RefusedLine(db(), {"FB1", "Flour", "", "Box", 10, 1}));
  EXPECT_TRUE(RefusedLine(db(), {"FB1", "Flour", "", "Ea.", 10, 1}));
}

// FINISH books a line at its total over its quantity, kept to nine places:
// 44.00 for 2,000 gm is .022 a gm (a cent-cut .02 would value it 40.00).
TEST_P(ReceivingUnits, AnItemsCostIsTheInvoiceTotalOverItsQuantity) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  db().execute(
      "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, Par, "
      "UnitPrice, Cost) VALUES (74, '74', 'CG1', 'Cheese gm', 'gm', 'gm', '', 0, 0, 0.02, 0.02),"
      "(75, '75', 'SA1', 'Saffron', 'each', 'Case', '7', 0, 0, 0, 0)");
  struct Line {
    ReceivedLine line;
    double total;
  };
  const Line lines[] = {{{"CG1", "Cheese gm", "", "gm", 0.02, 2000}, 44.00},
                        {{"SA1", "Saffron", "7", "Case", 33.33, 3}, 100.00}};
  std::vector<std::int64_t> ids;
  for (const Line& l : lines)
    ids.push_back(AddInvoiceLine(db(), {"3/7/2026", "62", l.line.itemId, l.line.item, l.line.unitSpec, l.line.unit,
                                        l.line.unitCost, l.line.quantity, l.total}));
  ASSERT_EQ(FinishNewInvoice(db(), {"3/7/2026", "62", "Acme", 0, 0, 0, "", 0, ""}, ids, true, false, 3, 2026).result,
            FinishResult::Done);
  const Figures cheese = figures("CG1"), saffron = figures("SA1");
  EXPECT_EQ(cheese.onHand + "|" + cheese.cost + "|" + cheese.value, "2000|0.022|44.00");
  // 100.00 for 3 Cases of 7: 33.333333333 a Case, 4.761904762 an each; the stock worth 100.00.
  EXPECT_EQ(saffron.onHand + "|" + saffron.cost + "|" + saffron.value, "3|4.761904762|100.00");
  EXPECT_EQ(TotalItemRows({{cheese.value, "0"}, {saffron.value, "0"}}).invCost, "144.00");
}

// A kitchen's chain worked by hand: the stock's value before the invoice,
// the invoice booked at FINISH (flour by the oz into the "50 lb" Bag, cheese
// by the gm into the kg, eggs by the Case of 30 into the each, milk by the
// quart into the gallon), the value after it, and a plate and a recipe line of
// each item in each unit word its pack takes, every figure from what was stored.
TEST_P(ReceivingUnits, AKitchensChainAgreesToTheCent) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  db().execute("DELETE FROM tblingredlist WHERE ID IN (50, 51, 52)");
  db().execute(
      "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, Par, "
      "UnitPrice, Cost) VALUES (94, '94', 'K1', 'Flour', 'Bag', 'Bag', '50 lb', 2, 0, 25, 25),"
      "(95, '95', 'K2', 'Cheese', 'kg', 'kg', '', 1, 0, 20, 20),"
      "(96, '96', 'K3', 'Eggs', 'each', 'Case', '30', 1, 0, 6, 0.2),"
      "(97, '97', 'K4', 'Milk', 'Gal', 'Gal', '', 1, 0, 4, 4)");
  const auto stockValue = [&] {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const char* id : {"K1", "K2", "K3", "K4"}) rows.push_back({figures(id).value, "0"});
    return TotalItemRows(rows).invCost;
  };
  EXPECT_EQ(stockValue(), "80.00");  // 2 x 25.00 + 20.00 + 6.00 + 4.00

  struct Line {
    ReceivedLine line;
    double total;
  } lines[] = {{{"K1", "Flour", "1", "oz", 0, 100}, 10.00},
               {{"K2", "Cheese", "", "gm", 0, 2000}, 44.00},
               {{"K3", "Eggs", "30", "Case", 0, 2}, 13.50},
               {{"K4", "Milk", "", "Qt", 0, 8}, 9.00}};
  std::vector<std::int64_t> ids;
  for (const Line& l : lines)
    ids.push_back(AddInvoiceLine(db(), {"3/31/2026", "90", l.line.itemId, l.line.item, l.line.unitSpec, l.line.unit,
                                        0, l.line.quantity, l.total}));
  ASSERT_EQ(FinishNewInvoice(db(), {"3/31/2026", "90", "Acme", 0, 0, 0, "", 0, ""}, ids, true, false, 3, 2026).result,
            FinishResult::Done);
  struct After {
    const char* itemId;
    Figures figures;  // on-hand, Cost, value, a plate line of 1 of its Unit
  } after[] = {
      {"K1", {"2.125", "80", "170.00", "80.00"}},  // 100 oz = 1/8 Bag, 800 oz at .0125
      {"K2", {"3", "22", "66.00", "22.00"}},       // 2 kg at 22.00
      {"K3", {"3", "0.225", "20.25", ".23"}},      // 6.75 a Case of 30
      {"K4", {"3", "4.5", "13.50", "4.50"}},       // 8 qt = 2 Gal at 4.50
  };
  for (const After& a : after) {
    const Figures f = figures(a.itemId);
    EXPECT_EQ(f.onHand + "|" + f.cost + "|" + f.value + "|" + f.plateLine,
              a.figures.onHand + "|" + a.figures.cost + "|" + a.figures.value + "|" + a.figures.plateLine)
        << a.itemId;
  }
  EXPECT_EQ(stockValue(), "269.75");

  // Lines of each item as the plate editor and the recipe costing cost them.
  struct Use {
    const char *itemId, *unit, *quantity, *plate, *recipe;
  } uses[] = {
      {"K1", "lb", "2", "3.20", "3.20"},     // 2 lb of the 80.00 Bag of 50 lb
      {"K1", "oz", "8", ".80", ".80"},       // 8 of its 800 oz
      {"K2", "gm", "250", "5.50", "5.50"},   // a quarter kg at 22.00
      {"K3", "each", "2", ".45", ".45"},     // the item's own Unit
      {"K4", "Qt", "2", "2.25", "2.25"},     // half a gallon
  };
  for (const Use& u : uses) {
    std::string unit, parUnit, packSize;
    double cost = 0;
    db().forEachRow("SELECT Unit, ParUnit, UnitSpec, Cost FROM tblingredlist WHERE ItemID = ?", {u.itemId},
                    [&](const std::vector<Variant>& r) {
                      unit = r[0].toTextOrEmpty();
                      parUnit = r[1].toTextOrEmpty();
                      packSize = r[2].toTextOrEmpty();
                      cost = r[3].toDouble();
                    });
    const ItemUnitTexts units{unit, parUnit, packSize};
    EXPECT_EQ(FormatNumber(AttachedLineCost(*ParseNumber(u.quantity), cost, units, u.unit).value_or(-1), "####.00"),
              u.plate)
        << u.itemId << " " << u.unit;
    EXPECT_EQ(FormatNumber(GetLineCost(units, u.unit, NumberToText(cost), u.quantity).value_or(-1), "####.00"), u.recipe)
        << u.itemId << " " << u.unit;
  }

  // Items kept in each weight and each volume word, none with a pack: 2 of
  // every word of the item's kind cost 2 x Cost / (line units in one item
  // unit), by the one factor table, alike on a plate and in a recipe.
  db().execute(
      "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, Par, "
      "UnitPrice, Cost) VALUES (100, '100', 'W1', 'Butter lb', 'lb', 'lb', '', 0, 0, 4, 4),"
      "(101, '101', 'W2', 'Butter oz', 'oz', 'oz', '', 0, 0, 0.25, 0.25),"
      "(102, '102', 'W3', 'Butter kg', 'kg', 'kg', '', 0, 0, 8.8, 8.8),"
      "(103, '103', 'W4', 'Butter gm', 'gm', 'gm', '', 0, 0, 0.0088, 0.0088),"
      "(104, '104', 'V1', 'Vanilla tsp', 'tsp', 'tsp', '', 0, 0, 0.05, 0.05),"
      "(105, '105', 'V2', 'Vanilla tbsp', 'tbsp', 'tbsp', '', 0, 0, 0.15, 0.15),"
      "(106, '106', 'V3', 'Cream cup', 'Cups', 'Cups', '', 0, 0, 2.4, 2.4),"
      "(107, '107', 'V4', 'Cream pint', 'pints', 'pints', '', 0, 0, 4.8, 4.8),"
      "(108, '108', 'V5', 'Cream qt', 'Qt', 'Qt', '', 0, 0, 9.6, 9.6),"
      "(109, '109', 'V6', 'Cream gal', 'Gal', 'Gal', '', 0, 0, 38.4, 38.4),"
      "(110, '110', 'V7', 'Stock litre', 'litres', 'litres', '', 0, 0, 10, 10),"
      "(111, '111', 'V8', 'Stock ml', 'ml', 'ml', '', 0, 0, 0.01, 0.01)");
  const auto lineCosts = [&](const char* itemId, const char* lineUnit, const std::string& quantity) {
    std::string unit;
    double cost = 0;
    db().forEachRow("SELECT Unit, Cost FROM tblingredlist WHERE ItemID = ?", {itemId},
                    [&](const std::vector<Variant>& r) {
                      unit = r[0].toTextOrEmpty();
                      cost = r[1].toDouble();
                    });
    const ItemUnitTexts units{unit, unit, ""};
    const std::string plate =
        FormatNumber(AttachedLineCost(*ParseNumber(quantity), cost, units, lineUnit).value_or(-1), "####.00");
    const std::string recipe = FormatNumber(GetLineCost(units, lineUnit, NumberToText(cost), quantity).value_or(-1), "####.00");
    return plate + "|" + recipe;
  };
  const char* const weightWords[] = {"lb", "oz", "kg", "gm"};
  const char* const volumeWords[] = {"tsp", "tbsp", "cups", "pints", "qt", "gal", "litres", "ml"};
  struct Kept {
    const char* itemId;
    std::vector<const char*> costs;  // 2 of each word of its kind, in the order above
  } weights[] = {
      // The one table: 16 oz a lb, 453.59237 gm a lb, 1000 gm a kg.
      {"W1", {"8.00", ".50", "17.64", ".02"}},  // 4.00 a lb
      {"W2", {"8.00", ".50", "17.64", ".02"}},  // .25 an oz
      {"W3", {"7.98", ".50", "17.60", ".02"}},  // 8.80 a kg
      {"W4", {"7.98", ".50", "17.60", ".02"}},  // .0088 a gm
  }, volumes[] = {
      // 3 tsp a tbsp, 16 tbsp a cup, 2 cups a pint, 2 pints a qt, 4 qt a Gal,
      // 29.5735295625 ml a fl. oz, 1000 ml a litre.
      {"V1", {".10", ".30", "4.80", "9.60", "19.20", "76.80", "20.29", ".02"}},  // .05 a tsp
      {"V2", {".10", ".30", "4.80", "9.60", "19.20", "76.80", "20.29", ".02"}},  // .15 a tbsp
      {"V3", {".10", ".30", "4.80", "9.60", "19.20", "76.80", "20.29", ".02"}},  // 2.40 a cup
      {"V4", {".10", ".30", "4.80", "9.60", "19.20", "76.80", "20.29", ".02"}},  // 4.80 a pint
      {"V5", {".10", ".30", "4.80", "9.60", "19.20", "76.80", "20.29", ".02"}},  // 9.60 a qt
      {"V6", {".10", ".30", "4.80", "9.60", "19.20", "76.80", "20.29", ".02"}},  // 38.40 a Gal
      {"V7", {".10", ".30", "4.73", "9.46", "18.93", "75.71", "20.00", ".02"}},  // 10.00 a litre
      {"V8", {".10", ".30", "4.73", "9.46", "18.93", "75.71", "20.00", ".02"}},  // .01 a ml
  };
  const auto costEveryWord = [&](const Kept& kept, const char* const* words) {
    for (std::size_t i = 0; i < kept.costs.size(); ++i)
      EXPECT_EQ(lineCosts(kept.itemId, words[i], "2"), std::string(kept.costs[i]) + "|" + kept.costs[i])
          << kept.itemId << " " << words[i];
  };
  for (const Kept& k : weights) costEveryWord(k, weightWords);
  for (const Kept& k : volumes) costEveryWord(k, volumeWords);
  // Every spelling of a word costs as the word: "cup", "c." and "Cups" of the
  // Gal item are cups, and so on.
  const struct {
    const char *itemId, *spelling, *word;
  } spellings[] = {
      {"V6", "cup", "cups"},      {"V6", "c.", "cups"},       {"V6", "Cups", "cups"},   {"V6", "C", "cups"},
      {"V6", "teaspoons", "tsp"}, {"V6", "Tbsp.", "tbsp"},    {"V6", "pint", "pints"},  {"V6", "quarts", "qt"},
      {"V3", "gallons", "gal"},   {"V3", "liter", "litres"},  {"V3", "mls", "ml"},      {"V3", "Qt", "qt"},
      {"W3", "pounds", "lb"},     {"W3", "ounce", "oz"},      {"W1", "kilos", "kg"},    {"W1", "grams", "gm"},
  };
  for (const auto& s : spellings)
    EXPECT_EQ(lineCosts(s.itemId, s.spelling, "2"), lineCosts(s.itemId, s.word, "2")) << s.itemId << " " << s.spelling;

  // A typed fraction is costed at its value: 1/8 lb of a 30.00 lb is 3.75,
  // 1/16 lb 1.875, never the 3.90 and 1.80 of the two-place .13 and .06.
  db().execute("UPDATE tblingredlist SET Cost = 30 WHERE ItemID = 'W1'");
  for (const auto& [typed, cost] : {std::pair{"1/8", "3.75|3.75"}, std::pair{"1/16", "1.88|1.88"},
                                    std::pair{"1 1/2", "45.00|45.00"}}) {
    const std::optional<std::string> quantity = QuantityText(typed);
    ASSERT_TRUE(quantity) << typed;
    EXPECT_EQ(lineCosts("W1", "lb", *quantity), cost) << typed;
  }
  EXPECT_EQ(lineCosts("W1", "oz", *QuantityText("1/8")), ".23|.23");  // 30.00 / 16 / 8 = .234375
}

// A piece received into a large pack is valued to the cent: one each at 100.00 into a Case of 7
// and one each at 10.00 into a Case of 144 are worth 100.00 and 10.00, 110.00 in all.
TEST_P(ReceivingUnits, PiecesIntoLargePacksAreValuedToTheCent) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  db().execute(
      "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, ParUnit, UnitSpec, Onhand, Par, "
      "UnitPrice, Cost) VALUES (60, '60', 'SV1', 'Saffron', 'each', 'Case', '7', 0, 0, 0, 0),"
      "(61, '61', 'NP1', 'Napkins', 'each', 'Case', '144', 0, 0, 0, 0)");
  Database::Transaction tx(db());
  BookReceivedLine(db(), {"SV1", "Saffron", "1", "each", 100.00, 1}, std::nullopt, false);
  BookReceivedLine(db(), {"NP1", "Napkins", "1", "each", 10.00, 1}, std::nullopt, false);
  const Figures saffron = figures("SV1"), napkins = figures("NP1");
  EXPECT_EQ(saffron.value, "100.00");
  EXPECT_EQ(napkins.value, "10.00");
  EXPECT_EQ(TotalItemRows({{saffron.value, "0"}, {napkins.value, "0"}}).invCost, "110.00");
}

// A unit that can't be counted in the item's: refused with the item and both
// units named, and the finish that meets it books nothing.
TEST_P(ReceivingUnits, ALineThatCantBeCountedIsRefused) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const ReceivedLine box{"BU1", "Butter", "", "Box", 20, 2};
  const std::optional<LineRefusal> refused = RefusedLine(db(), box);
  ASSERT_TRUE(refused);
  EXPECT_STREQ(refused->title, kUnitMismatchTitle);
  EXPECT_EQ(refused->text,
            "Butter is kept in Case, so a line in Box can't be counted in it without a pack size. "
            "Enter how many each one Box holds and try again.");
  EXPECT_FALSE(RefusedLine(db(), {"BU1", "Butter", "12", "Box", 20, 2}));
  EXPECT_FALSE(RefusedLine(db(), {"NEW", "Ghee", "", "Box", 20, 2}));  // a new item is kept in its line's unit
  db().execute("UPDATE tblingredlist SET UnitSpec = '' WHERE ID = 50");
  EXPECT_EQ(RefusedLine(db(), {"BU1", "Butter", "1", "each", 1, 1}).value_or(LineRefusal{}).text,
            "Butter is kept in Case with no pack size, so a line in each can't be counted in it. "
            "Give the item the number of each in one Case and try again.");
  db().execute("UPDATE tblingredlist SET UnitSpec = '36' WHERE ID = 50");

  std::vector<std::int64_t> lines;
  for (const ReceivedLine& l : {ReceivedLine{"EG1", "Eggs", "1", "each", 0.25, 12}, box})
    lines.push_back(AddInvoiceLine(db(), {"3/7/2026", "61", l.itemId, l.item, l.unitSpec, l.unit, l.unitCost,
                                          l.quantity, 0}));
  const FinishOutcome outcome =
      FinishNewInvoice(db(), {"3/7/2026", "61", "Acme", 0, 0, 0, "", 0, ""}, lines, true, false, 3, 2026);
  EXPECT_EQ(outcome.result, FinishResult::UnitMismatch);
  EXPECT_EQ(outcome.message, refused->text);
  EXPECT_STREQ(outcome.title, kUnitMismatchTitle);
  EXPECT_EQ(figures("EG1").onHand, "12");
  EXPECT_EQ(figures("BU1").onHand, "6");
  std::string headers;
  db().forEachRow("SELECT count(*) FROM tblpurchase", {},
                  [&](const std::vector<Variant>& r) { headers = r[0].toTextOrEmpty(); });
  EXPECT_EQ(headers, "0");
}

// One rule for a new and a known item: 3 Case of 36 at 36.00 cost 36.00 a
// Case in an item kept by the Case, whether the line adds it or finds it.
TEST_P(ReceivingUnits, ANewAndAKnownItemCostTheSameFromOneLine) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  BookReceivedLine(db(), {"CR2", "Cream Two", "36", "Case", 36, 3}, std::nullopt, false);
  BookReceivedLine(db(), {"CA1", "Cream", "36", "Case", 36, 3}, std::nullopt, false);
  const Figures added = figures("CR2"), known = figures("CA1");
  EXPECT_EQ(added.cost + "|" + added.plateLine + "|" + added.value, "36|36.00|108.00");
  EXPECT_EQ(known.cost + "|" + known.plateLine + "|" + known.value, "36|36.00|180.00");
  // The new item, received again in its own unit, keeps the same cost.
  BookReceivedLine(db(), {"CR2", "Cream Two", "36", "Case", 36, 1}, std::nullopt, false);
  EXPECT_EQ(figures("CR2").cost + "|" + figures("CR2").onHand, "36|4");
}

INSTANTIATE_TEST_SUITE_P(Engines, ReceivingUnits, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
