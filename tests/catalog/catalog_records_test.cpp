// The menu items' and items' shared statements on both engines: the key
// copies after an insert touch the new row alone, and the reads give the
// rows, fields and order their callers take (the lists by name through an
// index of their order on a server).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalog/item_records.h"
#include "catalog/menu_item_records.h"
#include "core/schema/schema_steps.h"
#include "fixtures/query_plan.h"
#include "fixtures/server_shop.h"
#include "platform/data/row_def.h"
#include "platform/data/server.h"

namespace kelvaro {
namespace {

class CatalogRecords : public ::testing::TestWithParam<bool> {
 protected:
  // Ids past 32767 and rows added out of name order, so that an order by id,
  // by name or by nothing tell apart.
  CatalogRecords() : shop(GetParam()) {
    shop.app().db().executeScript(
        "INSERT INTO tblplates (ID, id2, Plate, Price, Small, menuID, Pizza) VALUES"
        " (40001, 0, 'Soup', 4.25, NULL, '7', 'No'), (40000, 0, 'Pie', 12, '9.5', '7', 'Yes'),"
        " (40002, 0, 'Tea', 1, NULL, '8', 'No');"
        "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, ItemID, Saleprice, Onhand) VALUES"
        " (70001, '', 'salt', 'S1', '2', 5), (70000, '', 'flour', 's1', '3', 9), (70002, NULL, 'basil', 'B', '1', 0)");
  }
  Database& db() { return shop.db(); }
  // A sale's stock move as a sale writes it: queued, with its commit.
  void moveStock(StockMove move, const StockItemRef& item, const std::string& lineUnit, double quantity) {
    Database::Transaction write(db());
    QueueStockMove(db(), move, item, lineUnit, quantity);
    write.commit();
  }
  std::string column(const std::string& sql) {
    std::string out;
    db().forEachRow(sql, {}, [&](const std::vector<Variant>& row) { out += row[0].toTextOrEmpty() + "|"; });
    return out;
  }
  testing::ShopOnEngine shop;
};

// A new row's key copy writes its own id into that row only: a menu item's
// copy and a recipe line's item, each added in its transaction.
TEST_P(CatalogRecords, KeyCopiesWriteTheNewRowAlone) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  {
    Database::Transaction write(db());
    PlateCopyFields stew;
    stew.plate = "Stew";
    plates::AddCopyRow(db(), stew);
    write.commit();
  }
  EXPECT_EQ(column("SELECT Plate || ' ' || CASE WHEN id2 = id THEN 'own' ELSE CAST(id2 AS TEXT) END FROM tblplates"
                   " WHERE Plate IN ('Pie', 'Soup', 'Stew', 'Tea') ORDER BY ID"),
            "Pie 0|Soup 0|Tea 0|Stew own|");
  {
    Database::Transaction write(db());
    QueueLinkedItem(db(), "pepper", Variant("lb"));
    write.commit();
  }
  const std::int64_t pepper = FindItemByName(db(), "pepper").value_or(0);
  EXPECT_EQ(column("SELECT coalesce(ingredid, '-') FROM tblingredlist WHERE ID >= 70000 AND ID <> " +
                   std::to_string(pepper) + " ORDER BY ID"),
            "||-|");
  EXPECT_EQ(ItemKeyOf(db(), pepper), std::to_string(pepper));
  EXPECT_EQ(ItemKeyOf(db(), 70001), "");
  EXPECT_EQ(ItemKeyOf(db(), 70002), "");
  EXPECT_EQ(ItemKeyOf(db(), 1), "");
}

// A menu's rename reaches the items filed under its MenuID only while its
// row holds that name, letter for letter: a name it does not hold writes
// nothing.
TEST_P(CatalogRecords, AMenusNameReachesItsItemsOnlyWhileItsRowHoldsIt) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  db().execute("INSERT INTO tblQMenu (ID, MenuID, Menu) VALUES (9007, '7', 'Dinner')");
  const struct {
    const char* name;
    const char* items;  // Soup's, Pie's and Tea's Menu after it
  } cases[] = {{"Supper", "-|-|-|"}, {"dinner", "-|-|-|"}, {"Dinner", "Dinner|Dinner|-|"}};
  for (const auto& c : cases) {
    Database::Transaction write(db());
    plates::SetMenuName(db(), 9007, 7, c.name);
    write.commit();
    EXPECT_EQ(column("SELECT coalesce(Menu, '-') FROM tblplates WHERE ID IN (40000, 40001, 40002) ORDER BY ID"),
              c.items)
        << c.name;
  }
}

// The menu item's row holds every field; a menu's slots come by id with
// their eight fields; the names by id.
TEST_P(CatalogRecords, MenuItemReadsGiveTheirRowsInOrder) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const auto pie = MenuItemRow(db(), 40000);
  ASSERT_TRUE(pie);
  EXPECT_EQ(pie->field("Plate").toTextOrEmpty(), "Pie");
  EXPECT_EQ(pie->field("Small").toTextOrEmpty(), "9.5");
  EXPECT_EQ(pie->field("Pizza").toTextOrEmpty(), "Yes");
  EXPECT_FALSE(MenuItemRow(db(), 39999));
  std::string slots;
  ForEachMenuSlot(db(), "7", [&](const Database::RowView& row) {
    slots += std::to_string(row[0].toInt64()) + " " + row[1].toTextOrEmpty() + " " + row[7].toTextOrEmpty() + "|";
  });
  EXPECT_EQ(slots, "40000 Pie Yes|40001 Soup No|");
  const std::vector<std::string> names = PlateNamesInIdOrder(db());
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()), (std::vector<std::string>{"Pie", "Soup", "Tea"}));
}

// An item by name or code is the first by id (the code's letter case aside),
// none when missing; the pickers list ids and names by name.
TEST_P(CatalogRecords, ItemReadsFindTheFirstByIdAndListByName) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  EXPECT_EQ(FindItemByName(db(), "salt"), 70001);
  EXPECT_FALSE(FindItemByName(db(), "pepper"));
  const auto byCode = InventoryItemByCode(db(), "S1");
  ASSERT_TRUE(byCode);
  EXPECT_EQ(byCode->name.toTextOrEmpty(), "flour");
  EXPECT_FALSE(InventoryItemByCode(db(), "Z9"));
  const auto byId = InventoryItemById(db(), 70002);
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId->itemId.toTextOrEmpty(), "B");
  EXPECT_EQ(byId->salePrice.toTextOrEmpty(), "1");
  std::string listed;
  db().forEachRow(ItemNamesStatement(), {}, [&](const std::vector<Variant>& row) {
    if (row[0].toInt64() >= 70000) listed += std::to_string(row[0].toInt64()) + " " + row[1].toTextOrEmpty() + "|";
  });
  EXPECT_EQ(listed, "70002 basil|70000 flour|70001 salt|");
}

// The one read of an item by name or id gives what the menu's lines, the
// recipe lines and the key look-ups each take from it; the read by code
// carries the ID the sale's stock move writes by.
TEST_P(CatalogRecords, OneItemReadServesEveryLookUp) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  db().execute("UPDATE tblingredlist SET ingredid = '70001', Unit = 'LB', Cost = '1.5' WHERE ID = 70001");
  db().execute("INSERT INTO tblingredlist (ID, ingredientlist, Unit, Cost) VALUES (70003, 'pepper', 'kg', NULL)");
  const auto salt = MasterItemByName(db(), "SALT");
  ASSERT_TRUE(salt);
  EXPECT_EQ(salt->id, 70001);
  EXPECT_EQ(salt->ingredid, "70001");
  EXPECT_EQ(salt->unit, "lb");
  EXPECT_EQ(salt->cost, 1.5);
  const auto later = MasterItemById(db(), 70003);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->ingredid, "");
  EXPECT_EQ(later->unit, "kg");
  EXPECT_FALSE(later->cost);
  EXPECT_FALSE(MasterItemById(db(), 69999));
  EXPECT_EQ(FindItemByName(db(), "Salt"), 70001);
  EXPECT_EQ(ItemKeyOf(db(), 70001), "70001");
  const auto byCode = InventoryItemByCode(db(), "s1");
  ASSERT_TRUE(byCode);
  EXPECT_EQ(byCode->id, 70000);
  moveStock(StockMove::Take, {70000, "s1"}, "", 1.5);
  EXPECT_EQ(column("SELECT Onhand FROM tblingredlist WHERE ID >= 70000 ORDER BY ID"), "7.5|5|0||");
}

// Each road of a sale line to its item gives every column the line takes
// as stored: a Null as Null, a text in its own letters.
TEST_P(CatalogRecords, ASoldItemsReadGivesEachColumnAsStored) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  db().execute("UPDATE tblingredlist SET Discount = '10', Unit = 'Lb', ParUnit = 'CASE', Taxable = 'T', Cost = 1.5"
               " WHERE ID = 70000");
  db().execute("UPDATE tblingredlist SET Onhand = NULL WHERE ID = 70002");
  db().execute("INSERT INTO tblsales (ID, StockItem) VALUES (90001, 70002)");
  const struct {
    const char* column;
    Variant InventoryItem::*member;
  } sold[] = {{"ingredientlist", &InventoryItem::name}, {"Saleprice", &InventoryItem::salePrice},
              {"Discount", &InventoryItem::discount},    {"Unit", &InventoryItem::unit},
              {"ParUnit", &InventoryItem::parUnit},      {"Taxable", &InventoryItem::taxable},
              {"ItemID", &InventoryItem::itemId},        {"Cost", &InventoryItem::cost},
              {"Onhand", &InventoryItem::onHand}};
  const struct {
    const char* road;
    std::optional<InventoryItem> item;
    std::int64_t id;
  } roads[] = {{"by id", InventoryItemById(db(), 70000), 70000},
               {"by id, its columns Null", InventoryItemById(db(), 70002), 70002},
               {"by code", InventoryItemByCode(db(), "S1"), 70000},
               {"of a line's stock item", InventoryItemOfLine(db(), 90001, "S1"), 70002},
               {"of a line by its code", InventoryItemOfLine(db(), 90002, "S1"), 70000}};
  for (const auto& r : roads) {
    ASSERT_TRUE(r.item) << r.road;
    EXPECT_EQ(r.item->id, r.id) << r.road;
    for (const auto& c : sold) {
      const Variant stored = db().scalar(std::string("SELECT ") + c.column + " FROM tblingredlist WHERE ID = ?",
                                         {Variant(r.id)});
      EXPECT_TRUE(SameStoredValue((*r.item).*c.member, stored))
          << r.road << ": " << c.column << " " << ((*r.item).*c.member).toTextOrEmpty();
    }
  }
}

// A sale's stock move is worked from the stock as it stands when it is
// written: a take never leaves less than 0 (none reads 0), a give-back adds.
TEST_P(CatalogRecords, AStockMoveIsWorkedFromTheStockAsItStands) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const struct {
    const char* onhand;
    StockMove move;
    double quantity;
    const char* after;  // as column() gives it
  } cases[] = {{"9", StockMove::Take, 1.5, "7.5|"},     {"1", StockMove::Take, 2, "0|"},
               {"NULL", StockMove::Take, 1, "0|"},      {"NULL", StockMove::GiveBack, 2, "2|"},
               {"3", StockMove::GiveBack, 2, "5|"}};
  for (const auto& c : cases) {
    db().execute(std::string("UPDATE tblingredlist SET Onhand = ") + c.onhand + " WHERE ID = 70000");
    moveStock(c.move, {70000, ""}, "", c.quantity);
    EXPECT_EQ(column("SELECT Onhand FROM tblingredlist WHERE ID = 70000"), c.after) << c.onhand << " " << c.quantity;
  }
}

// A sale moves the stock of the item it sold, by its ID (two items may
// share a code), a line stored without one the first of its code; only
// while the item's sale unit is the line's by the one unit key.
TEST_P(CatalogRecords, AStockMoveReachesTheItemSoldInItsUnit) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  const struct {
    const char* unit;  // the items' Unit
    std::optional<std::int64_t> id;
    const char* lineUnit;
    const char* after;  // Bolt Red's and Bolt Blue's stock
  } cases[] = {
      {"Ea.", 70011, "Ea.", "100|95|"},   {"Ea.", std::nullopt, "Ea.", "95|100|"},
      {"Ea.", 70011, "each", "100|95|"},  {"each", 70011, " EA ", "100|95|"},
      {"T", 70011, "tbsp", "100|95|"},    {"T", 70011, "t", "100|100|"},
      {"t", 70011, "tsp", "100|95|"},     {"Bag", 70011, "bag", "100|95|"},
      {"lb", 70011, "Ea.", "100|100|"},   {"Ea.", 70099, "Ea.", "100|100|"},
  };
  for (const auto& c : cases) {
    db().execute("DELETE FROM tblingredlist WHERE ID IN (70010, 70011)");
    db().execute(std::string("INSERT INTO tblingredlist (ID, ingredientlist, ItemID, Unit, Onhand) VALUES "
                             "(70010, 'Bolt Red', 'X900', '") + c.unit + "', 100), (70011, 'Bolt Blue', 'X900', '" +
                 c.unit + "', 100)");
    moveStock(StockMove::Take, {c.id, "X900"}, c.lineUnit, 5);
    EXPECT_EQ(column("SELECT Onhand FROM tblingredlist WHERE ID IN (70010, 70011) ORDER BY ID"), c.after)
        << c.unit << " / " << c.lineUnit;
  }
}

// The lists by name are in the file's order on both engines: case ignored,
// accented letters after the plain ones (their lower-cased characters),
// blanks first, names left empty first of all and equal among themselves by
// id. A server database of an older version gets the index of each list's
// order at its upgrade, and reads the list through it, without a sort.
TEST_P(CatalogRecords, ListsByNameAreTheFilesOrderFromAnIndex) {
  db().executeScript(
      "DELETE FROM tblplates; DELETE FROM tblingredlist;"
      "INSERT INTO tblplates (ID, Plate) VALUES (50007, 'banana split'), (50002, NULL), (50004, '\u00c9clair'),"
      " (50001, 'Apple pie'), (50006, ' blank'), (50003, 'apple'), (50000, NULL), (50005, 'BANANA'),"
      " (50008, 'a_b'), (50009, '\u00e1baco'), (50010, '');"
      "INSERT INTO tblingredlist (ID, ingredid, ingredientlist) VALUES (70004, '4', 'banana split'),"
      " (70002, '2', 'Zebra'), (70001, '1', '\u00e9clair'), (70003, '3', ' blank'), (70006, '6', 'Apple pie'),"
      " (70005, '5', 'apple'), (70007, '7', '10 beans'), (70008, '8', '\u00c1baco'), (70009, '9', 'No Cost')");
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  if (GetParam()) {
    db().setSchemaVersion(kSchemaVersion - 1);
    UpgradeToCurrentSchema(db());
  }
  auto names = [](const std::vector<Entry>& entries) {
    std::string out;
    for (const Entry& e : entries) out += e.text + "=" + std::to_string(e.data) + "|";
    return out;
  };
  EXPECT_EQ(names(plates::All(db())),
            "=50000|=50002|=50010| blank=50006|a_b=50008|apple=50003|Apple pie=50001|BANANA=50005|"
            "banana split=50007|\u00e1baco=50009|\u00c9clair=50004|");
  EXPECT_EQ(names(MasterItemEntries(db(), true)),
            " blank=3|10 beans=7|apple=5|Apple pie=6|banana split=4|Zebra=2|\u00c1baco=8|\u00e9clair=1|");
  if (!GetParam()) return;
  db().serverConnection()->runNative("SET enable_sort = off");
  for (const char* list : {"SELECT plate, id FROM tblplates ORDER BY plate COLLATE NOCASE, id",
                           "SELECT ingredientlist, ingredid FROM tblingredlist WHERE ingredientlist IS NOT NULL AND "
                           "ingredientlist <> 'No Cost' COLLATE BINARY ORDER BY ingredientlist"}) {
    const std::string plan = testing::QueryPlan(db(), list);
    EXPECT_EQ(plan.find("Sort"), std::string::npos) << plan;
    EXPECT_NE(plan.find("_order"), std::string::npos) << plan;
  }
  db().serverConnection()->runNative("RESET enable_sort");
}

INSTANTIATE_TEST_SUITE_P(Engines, CatalogRecords, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
