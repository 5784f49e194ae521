// The ingredient editor's reload on a server: its reads asked for ahead go
// with its first read, one exchange for all, and read what they read alone.
#include <gtest/gtest.h>

#include "core/schema/schema_steps.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/server_database.h"
#include "platform/data/database.h"
#include "recipes/ingredient_rows.h"

namespace kelvaro::testing {
namespace {

TEST(EditorReloadOnServer, ReadsTogetherInOneExchange) {
  ServerDatabase server;
  if (!server.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  const std::string address = server.tcpAddress();
  RunAllSchemaSteps(*Database::open(address, true));
  const auto colon = address.rfind(':');
  const auto slash = address.find('/', colon);
  // Each round trip 10 ms longer: a batch reaches the proxy whole and counts once.
  PgProxy proxy("127.0.0.1", std::stoi(address.substr(colon + 1, slash - colon - 1)), 10);
  ASSERT_TRUE(proxy.ok());
  auto db = Database::open(address.substr(0, colon + 1) + std::to_string(proxy.port()) + address.substr(slash) +
                           "?sslmode=disable");
  db->execute("INSERT INTO tblrecipedetails (ID, Recipe, laborcost) VALUES (7, 'Bread', 3)");
  db->execute("INSERT INTO tblingredients (RecipeID, Steps, Ingredients, Quantity, Units, PercentMain, Yield) VALUES "
              "(7, '2', 'Salt', '1', 'tsp', 0, 0.01), (7, '1', 'Flour', '2', 'lb', 100, 2)");
  const auto reload = [&] {
    std::string seen = std::to_string(NextStep(*db, 7)) + ";";
    for (const EditorLine& line : ReadEditorLines(*db, 7, UnitTable::StoredRecipe)) seen += line.ingredients + ",";
    const auto main = ReadMainIngredient(*db, 7);
    seen += ";" + (main ? main->yield + " " + main->units : std::string("none"));
    const auto fields = ReadRecipeCostFields(*db, 7);
    return seen + ";" + (fields ? fields->laborcost.toTextOrEmpty() : std::string("none"));
  };
  const std::string alone = reload();
  EXPECT_EQ(alone.substr(0, 14), "3;Flour,Salt,;");
  proxy.command("reset");
  PrefetchEditorReload(*db, 7);
  EXPECT_EQ(reload(), alone);
  EXPECT_EQ(proxy.exchanges(), 1);
}

}  // namespace
}  // namespace kelvaro::testing
