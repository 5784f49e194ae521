// The ingredient editor on a server: its reload's reads asked for ahead go
// with its first read, one exchange for all, and read what they read alone;
// an added line's writes go with the commit.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/schema/schema_steps.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/server_database.h"
#include "platform/data/database.h"
#include "recipes/ingredient_records.h"

namespace kelvaro::testing {
namespace {

// A shop's database on the test server, reached through a counting proxy
// that makes each round trip 10 ms longer (a batch then reaches it whole and
// counts once).
struct CountedShop {
  CountedShop() {
    if (!server.available()) return;
    const std::string address = server.tcpAddress();
    RunAllSchemaSteps(*Database::open(address, true));
    const auto colon = address.rfind(':');
    const auto slash = address.find('/', colon);
    proxy.emplace("127.0.0.1", std::stoi(address.substr(colon + 1, slash - colon - 1)), 10);
    db = Database::open(address.substr(0, colon + 1) + std::to_string(proxy->port()) + address.substr(slash) +
                        "?sslmode=disable");
  }
  ServerDatabase server;
  std::optional<PgProxy> proxy;
  std::unique_ptr<Database> db;
};

TEST(EditorReloadOnServer, ReadsTogetherInOneExchange) {
  CountedShop shop;
  if (!shop.server.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.proxy->ok());
  PgProxy& proxy = *shop.proxy;
  Database* db = shop.db.get();
  db->execute("INSERT INTO tblrecipedetails (ID, Recipe, laborcost) VALUES (7, 'Bread', 3)");
  db->execute("INSERT INTO tblingredients (RecipeID, Steps, Ingredients, Quantity, Units, PercentMain, Yield) VALUES "
              "(7, '2', 'Salt', '1', 'tsp', 0, 0.01), (7, '1', 'Flour', '2', 'lb', 100, 2)");
  const auto reload = [&] {
    std::string seen = std::to_string(NextStep(*db, 7)) + ";";
    for (const EditorLine& line : ReadEditorLines(*db, 7)) seen += line.ingredients + ",";
    const auto main = ReadMainIngredient(*db, 7);
    seen += ";" + (main ? main->yield + " " + main->units : std::string("none"));
    const auto fields = ReadRecipeCostFields(*db, 7);
    return seen + ";" + (fields ? fields->stored.asRead().laborcost.toTextOrEmpty() : std::string("none"));
  };
  const std::string alone = reload();
  EXPECT_EQ(alone.substr(0, 14), "3;Flour,Salt,;");
  proxy.command("reset");
  PrefetchEditorReload(*db, 7, false);
  EXPECT_EQ(reload(), alone);
  EXPECT_EQ(proxy.exchanges(), 1);
}

// A line added on a server: the item looked up with the transaction's BEGIN,
// the line's insert and its fill-in with the COMMIT (once the statements are
// prepared); each line is written whole, with its own id's text.
TEST(EditorSaveOnServer, AddedLinesWritesGoWithTheCommit) {
  CountedShop shop;
  if (!shop.server.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.proxy->ok());
  Database& db = *shop.db;
  db.execute("INSERT INTO tblingredlist (ingredientlist, ingredid) VALUES ('Sugar', '41')");
  LineValues v;
  v.steps = "3";
  v.ingredients = "Sugar";
  v.units = "cup";
  v.quantity = 2;
  // The first add prepares its statements, as the till's first line does.
  EXPECT_FALSE(SaveLine(db, 7, nullptr, v, 0, {"Sugar", false, ""}));
  shop.proxy->command("reset");
  EXPECT_FALSE(SaveLine(db, 7, nullptr, v, 0, {"Sugar", false, ""}));
  EXPECT_EQ(shop.proxy->exchanges(), 2);
  // The reload asked for ahead goes with the commit, and reads the line added.
  shop.proxy->command("reset");
  PrefetchEditorReload(db, 7, true);
  EXPECT_FALSE(SaveLine(db, 7, nullptr, v, 0, {"Sugar", false, ""}));
  EXPECT_EQ(NextStep(db, 7), 4);
  EXPECT_EQ(ReadEditorLines(db, 7).size(), 3u);
  ReadMainIngredient(db, 7);
  ReadRecipeCostFields(db, 7);
  EXPECT_EQ(shop.proxy->exchanges(), 2);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblingredients WHERE RecipeID = 7 AND Steps = '3' AND Ingredients = "
                      "'Sugar' AND Quantity = 2 AND ingredid = '41' AND recipeid2 = '7' AND "
                      "ingredientid2 = CAST(ingredientid AS TEXT)"),
            Variant(3));
}

// The editor's other writes on a server go with their commit (once their
// statements are prepared, after a first run): a recipe's line costs in one
// exchange whatever the number of lines, two lines' order numbers swapped in
// another, and a line deleted in a third.
TEST(EditorSaveOnServer, LineWritesGoWithTheCommit) {
  CountedShop shop;
  if (!shop.server.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.proxy->ok());
  Database& db = *shop.db;
  db.execute("INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, Steps, Ingredients) VALUES "
             "(1, '1', 7, '1', 'Flour'), (2, '2', 7, '2', 'Salt'), (3, '3', 7, '3', 'Yeast'), (4, '4', 7, '4', 'Oil')");
  std::vector<EditorLine> lines = ReadEditorLines(db, 7);
  SaveLineCosts(db, {{&lines[0], "0"}});
  SwapSteps(db, lines[2], lines[3]);
  DeleteLine(db, ReadEditorLines(db, 7)[2]);
  lines = ReadEditorLines(db, 7);
  shop.proxy->command("reset");
  SaveLineCosts(db, {{&lines[0], "1.50"}, {&lines[1], ".25"}, {&lines[2], "2"}});
  EXPECT_EQ(shop.proxy->exchanges(), 1);
  SwapSteps(db, lines[0], lines[1]);
  EXPECT_EQ(shop.proxy->exchanges(), 2);
  DeleteLine(db, lines[2]);
  EXPECT_EQ(shop.proxy->exchanges(), 3);
  std::string seen;
  db.forEachRowView("SELECT Ingredients, Steps, TheCost FROM tblingredients ORDER BY ingredientid", {},
                    [&](const Database::RowView& r) {
                      seen += r[0].toTextOrEmpty() + " " + r[1].toTextOrEmpty() + " " + r[2].toTextOrEmpty() + ";";
                    });
  EXPECT_EQ(seen, "Flour 2 1.5;Salt 1 0.25;");
}
}  // namespace
}  // namespace kelvaro::testing
