// The menu items' and items' shared statements on both engines: the key
// copies after an insert touch the new row alone, and the reads give the
// rows, fields and order their callers take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/item_records.h"
#include "catalog/menu_item_records.h"
#include "fixtures/server_shop.h"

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
  std::string column(const std::string& sql) {
    std::string out;
    db().forEachRow(sql, {}, [&](const std::vector<Variant>& row) { out += row[0].toTextOrEmpty() + "|"; });
    return out;
  }
  testing::ShopOnEngine shop;
};

// A new row's key copy writes its own id into that row only.
TEST_P(CatalogRecords, KeyCopiesWriteTheNewRowAlone) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  CopyMenuItemKey(db(), 40001);
  EXPECT_EQ(column("SELECT id2 FROM tblplates WHERE ID >= 40000 ORDER BY ID"), "0|40001|0|");
  CopyItemKey(db(), 70001);
  EXPECT_EQ(column("SELECT coalesce(ingredid, '-') FROM tblingredlist WHERE ID >= 70000 ORDER BY ID"), "|70001|-|");
  EXPECT_EQ(ItemKeyOf(db(), 70001), "70001");
  EXPECT_EQ(ItemKeyOf(db(), 70002), "");
  EXPECT_EQ(ItemKeyOf(db(), 1), "");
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
  EXPECT_EQ(byCode->field("ingredientlist").toTextOrEmpty(), "flour");
  EXPECT_FALSE(InventoryItemByCode(db(), "Z9"));
  const auto byId = InventoryItemById(db(), 70002);
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId->field("ItemID").toTextOrEmpty(), "B");
  EXPECT_EQ(byId->field("Saleprice").toTextOrEmpty(), "1");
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
  EXPECT_EQ(byCode->field("ID").toInt64(), 70000);
  SetItemOnhand(db(), 70000, 7.5);
  EXPECT_EQ(column("SELECT Onhand FROM tblingredlist WHERE ID >= 70000 ORDER BY ID"), "7.5|5|0||");
}

INSTANTIATE_TEST_SUITE_P(Engines, CatalogRecords, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
