// Received lines counted in the item's own units, on both engines: the
// on-hand, the Cost, the inventory value and a plate line's cost after each
// receipt; a line that can't be counted refused and nothing booked; a new
// and a known item costed by one rule from the same line.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/server_shop.h"
#include "inventory/inventory_valuation.h"
#include "inventory/receiving_data.h"
#include "menu/item_units.h"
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
                          AttachedLineCost(1, r[1].toDouble(), r[4].toTextOrEmpty(), r[4].toTextOrEmpty()), "####.00");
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
  } cases[] = {
      // 10 each add 10/36 of a case; each costs the line's 1.20, a case 43.20.
      {"each into a case item", {"BU1", "Butter", "1", "each", 1.20, 10}, {"6.277777778", "1.2", "271.20", "1.20"}},
      {"cases into a case item", {"BU1", "Butter", "36", "Case", 36, 2}, {"8", "1", "288.00", "1.00"}},
      {"a case of another pack", {"BU1", "Butter", "24", "Case", 30, 3}, {"8", "1.25", "360.00", "1.25"}},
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
    // The item's pack is its own, whatever the line's.
    std::string units;
    db().forEachRow("SELECT Unit || '|' || ParUnit || '|' || UnitSpec FROM tblingredlist WHERE ID = 50", {},
                    [&](const std::vector<Variant>& r) { units = r[0].toTextOrEmpty(); });
    EXPECT_EQ(units, "each|Case|36") << c.what;
  }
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
  const std::optional<std::string> refused = RefusedLine(db(), box);
  ASSERT_TRUE(refused);
  EXPECT_EQ(*refused,
            "Butter is kept in Case, so a line in Box can't be counted in it without a pack size. "
            "Enter how many each one Box holds and try again.");
  EXPECT_FALSE(RefusedLine(db(), {"BU1", "Butter", "12", "Box", 20, 2}));
  EXPECT_FALSE(RefusedLine(db(), {"NEW", "Ghee", "", "Box", 20, 2}));  // a new item is kept in its line's unit
  db().execute("UPDATE tblingredlist SET UnitSpec = '' WHERE ID = 50");
  EXPECT_EQ(RefusedLine(db(), {"BU1", "Butter", "1", "each", 1, 1}).value_or(""),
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
  EXPECT_EQ(outcome.message, *refused);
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
