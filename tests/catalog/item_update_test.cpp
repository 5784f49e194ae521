// An item's rewrite by its ID on both engines: only the columns given are
// written, an ID no item has writes nothing, and a name another item bears
// is refused (3022) with nothing written.
#include <gtest/gtest.h>

#include <string>

#include "catalog/item_list_records.h"
#include "fixtures/error_number.h"
#include "fixtures/server_shop.h"
#include "platform/data/data_errors.h"

namespace kelvaro {
namespace {

class ItemUpdate : public ::testing::TestWithParam<bool> {
 protected:
  ItemUpdate() : shop(GetParam()) {
    shop.app().db().executeScript(
        "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, ItemID, UnitPrice, Cost) VALUES"
        " (70000, '70000', 'flour', 'F1', 2, 0.5), (70001, '70001', 'salt', 'S1', 1, 0.25)");
  }
  std::string items() {
    return shop.db()
        .scalar("SELECT group_concat(ingredientlist || ':' || ItemID || ':' || cents(UnitPrice) || ':' || "
                "cents(Cost), ',') FROM (SELECT * FROM tblingredlist WHERE ID >= 70000 ORDER BY ID)")
        .toTextOrEmpty();
  }
  testing::ShopOnEngine shop;
};

TEST_P(ItemUpdate, WritesTheColumnsGivenToThatItemAlone) {
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  ItemColumns price;
  price.unitPrice = Variant(3.5);
  EXPECT_TRUE(UpdateItem(shop.db(), 70000, price));
  EXPECT_FALSE(UpdateItem(shop.db(), 79999, price));
  EXPECT_EQ(items(), "flour:F1:350:50,salt:S1:100:25");
  ItemColumns renamed;
  renamed.name = Variant("SALT");
  renamed.cost = Variant(9);
  EXPECT_EQ(testing::errorNumberOf([&] { UpdateItem(shop.db(), 70000, renamed); }), err::kDuplicateKey);
  EXPECT_EQ(items(), "flour:F1:350:50,salt:S1:100:25");
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemUpdate, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
