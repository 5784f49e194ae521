// The writer of imported recipes: clash names, line order and links, the
// weight fields by unit, the "No Cost" item.
#include "recipes/exchange/recipe_store.h"

#include <gtest/gtest.h>

#include <optional>

#include <utility>

#include "fixtures/name_taken_meanwhile.h"
#include "fixtures/server_database.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"
#include "mealmaster_lines.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/value/runtime_error.h"
#include "recipes/exchange/mealmaster_reader.h"

namespace kelvaro {
namespace {

ImportedRecipe soup() {
  ImportedRecipe r;
  r.name = "Soup";
  r.header = {{"Recipeby", Variant("Ann")}, {"Servings", Variant(4)}, {"Categoryname2", Variant("Soups")}};
  r.lines = {{"1.50", 1.5, UnitForMeasure("cups", true), "Brown sugar"},
             {"2", 2, UnitForMeasure("each", true), "Onions"},
             {"3", 3, UnitForMeasure("", true), "Eggs"}};
  return r;
}

TEST(RecipeStore, ClashNamesLinesAndWeights) {
  testing::ShopApp shop;
  Database& db = shop.db();
  Database::Transaction t(db);
  const std::int64_t first = StoreImportedRecipe(db, soup());
  const std::int64_t second = StoreImportedRecipe(db, soup());
  ImportedRecipe lower = soup();
  lower.name = "SOUP";  // names clash whatever their letter case
  const std::int64_t third = StoreImportedRecipe(db, lower);
  t.commit();
  const auto name = [&](std::int64_t id) {
    return db.scalar("SELECT Recipe FROM tblrecipedetails WHERE ID = ?", {Variant(id)}).toText();
  };
  EXPECT_EQ(name(first), "Soup");
  EXPECT_EQ(name(second), "Soup - New");
  EXPECT_EQ(name(third), "SOUP (2) - New");
  EXPECT_EQ(db.scalar("SELECT RecipeID || '/' || Recipeby || '/' || CAST(Servings AS INTEGER) || '/' || Categoryname2 FROM "
                      "tblrecipedetails WHERE ID = ?", {Variant(first)}).toText(),
            std::to_string(first) + "/Ann/4/Soups");
  std::vector<std::string> rows;
  db.forEachRow(
      "SELECT Steps, Units, Quantity, Yield, yieldmetric, Ingredients, ingredid, recipeid2, "
      "ingredientid2 = CAST(ingredientid AS TEXT) FROM tblingredients WHERE RecipeID = ? ORDER BY Steps",
      {Variant(first)}, [&](const auto& row) {
        std::string line;
        for (const Variant& v : row) line += (v.isNull() ? std::string("-") : v.toText()) + "|";
        rows.push_back(line);
      });
  const std::string id = std::to_string(first);
  EXPECT_EQ(rows, (std::vector<std::string>{"1|Cups|1.5|0.75|0.34|Brown sugar|93|" + id + "|1|",
                                            "2|Ea.|2|-|-|Onions|93|" + id + "|1|",
                                            "3|Ea.|3|0|0|Eggs|93|" + id + "|1|"}));
}

// Each row gets the id its counter would give it, never one a deleted row
// had, and carries its link copies from its insert on: the recipe's RecipeID,
// each line's and direction's recipe ids and own id copy.
// On both engines: the link copies go in as the text of the ids.
class RecipeStoreIds : public ::testing::TestWithParam<bool> {};

TEST_P(RecipeStoreIds, FollowTheCountersWithTheirLinkCopies) {
  testing::ShopOnEngine shop(GetParam());
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  ImportedRecipe pie = soup();
  pie.name = "Pie";
  pie.directions = {"Mix.", "Bake."};
  const std::int64_t dropped = StoreImportedRecipe(db, pie);
  const std::int64_t lastLine = db.scalar("SELECT max(ingredientid) FROM tblingredients").toInt64();
  const std::int64_t lastStep = db.scalar("SELECT max(directionsid) FROM tbldirections").toInt64();
  for (const char* table : {"tblrecipedetails", "tblingredients", "tbldirections"})
    db.execute(std::string("DELETE FROM ") + table);
  const RecipeImport result = StoreRecipeRecords(db, {{1, pie, ""}, {2, soup(), ""}});
  ASSERT_EQ(result.ids, (std::vector<std::int64_t>{dropped + 1, dropped + 2}));
  EXPECT_EQ(db.scalar("SELECT group_concat(ID & '=' & RecipeID, ' ') FROM tblrecipedetails").toText(),
            std::to_string(dropped + 1) + "=" + std::to_string(dropped + 1) + " " + std::to_string(dropped + 2) + "=" +
                std::to_string(dropped + 2));
  EXPECT_EQ(db.scalar("SELECT min(ingredientid) FROM tblingredients").toInt64(), lastLine + 1);
  EXPECT_EQ(db.scalar("SELECT min(directionsid) FROM tbldirections").toInt64(), lastStep + 1);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblingredients WHERE ingredientid2 = CAST(ingredientid AS TEXT) AND "
                      "recipeid2 = CAST(RecipeID AS TEXT) AND ingredid = '93'").toInt64(), 6);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tbldirections WHERE directionsid2 = CAST(directionsid AS TEXT) AND "
                      "recipeid2 = CAST(RecipeID AS TEXT) AND steps2 = Steps").toInt64(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecipeStoreIds, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

// A file of a batch of recipes or fewer (its names read before the write
// lock, its rows sent with the commit) and a longer one (a batch a commit)
// give the same names, a clash renamed across the batch's end; a longer
// file that fails on its way keeps the whole batches before, on either
// engine, as the store says they stand.
TEST_P(RecipeStoreIds, ShortAndLongFilesNameAlike) {
  testing::ShopOnEngine shop(GetParam());
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  constexpr std::int64_t kLong = 600;  // past a batch
  std::vector<ReadRecipeRecord> records;
  for (std::int64_t k = 1; k <= kLong; ++k) {
    ImportedRecipe r = soup();
    r.name = k % 2 ? "Soup" : "Pie " + std::to_string(k);
    records.push_back({k, std::move(r), ""});
  }
  const auto count = [&] { return db.scalar("SELECT count(*) FROM tblrecipedetails").toInt64(); };
  std::size_t at = 0;
  RecipeImport sofar;
  const auto failAt = [&](std::size_t fail) {
    at = 0;
    return StoreRecipeRecordsFrom(
        db,
        [&]() -> const ReadRecipeRecord* {
          if (at == fail) throw RuntimeError(3021, "No current record.");
          return at < records.size() ? &records[at++] : nullptr;
        },
        nullptr, &sofar);
  };
  EXPECT_THROW(failAt(550), RuntimeError);
  constexpr std::int64_t kept = kRecipeBatch;
  EXPECT_EQ(count(), kept);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblingredients").toInt64(), 3 * kept);
  EXPECT_EQ(static_cast<std::int64_t>(sofar.ids.size()), kept);
  if (kept > 0) {
    EXPECT_EQ(sofar.ids.back(), db.scalar("SELECT max(ID) FROM tblrecipedetails").toInt64());
  }
  db.executeScript("DELETE FROM tblingredients; DELETE FROM tbldirections; DELETE FROM tblrecipedetails");
  const RecipeImport long_ = failAt(records.size() + 1);
  ASSERT_EQ(static_cast<std::int64_t>(long_.ids.size()), kLong);
  const auto name = [&](std::int64_t id) {
    return db.scalar("SELECT Recipe FROM tblrecipedetails WHERE ID = ?", {Variant(id)}).toText();
  };
  EXPECT_EQ(name(long_.ids[0]), "Soup");
  EXPECT_EQ(name(long_.ids[512]), "Soup (256) - New");
  EXPECT_EQ(name(long_.ids.back()), "Pie " + std::to_string(kLong));
  const RecipeImport short_ = StoreRecipeRecords(db, {records[0], records[1], records[2]});
  ASSERT_EQ(short_.ids.size(), 3u);
  EXPECT_EQ(name(short_.ids[0]), "Soup (300) - New");
  EXPECT_EQ(name(short_.ids[1]), "Pie 2 - New");
  EXPECT_EQ(name(short_.ids[2]), "Soup (301) - New");
  EXPECT_EQ(short_.ids[0], long_.ids.back() + 1);
  EXPECT_EQ(count(), kLong + 3);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblingredients").toInt64(), 3 * (kLong + 3));
}

// The larger page cache of a store (a restore's, inside the caller's one
// transaction) is given back to the connection, after a store that failed
// as well; a store in batches of its own leaves it as it is.
TEST(RecipeStore, PageCacheGivenBack) {
  testing::ShopApp shop;
  Database& db = shop.db();
  db.executeScript("PRAGMA cache_size = -3000");
  ImportedRecipe bad = soup();
  bad.header.emplace_back("NoSuchField", Variant("x"));
  for (const bool inside : {true, false}) {
    SCOPED_TRACE(inside ? "inside the caller's transaction" : "in batches of its own");
    const auto store = [&](const ImportedRecipe& recipe) {
      std::optional<Database::Transaction> t;
      if (inside) t.emplace(db);
      StoreRecipeRecords(db, {{1, recipe, ""}});
      if (t) t->commit();
    };
    store(soup());
    EXPECT_EQ(db.scalar("PRAGMA cache_size").toInt64(), -3000);
    EXPECT_ANY_THROW(store(bad));
    EXPECT_EQ(db.scalar("PRAGMA cache_size").toInt64(), -3000);
  }
}

// Good records are stored in file order with their directions; the others
// are listed by their place in the file.
TEST(RecipeStore, RecordsStoredOrListed) {
  testing::ShopApp shop;
  Database& db = shop.db();
  ImportedRecipe pie = soup();
  pie.name = "Pie";
  pie.directions = {"Mix.", "Bake."};
  const RecipeImport result =
      StoreRecipeRecords(db, {{1, soup(), ""}, {2, std::nullopt, "no title"}, {3, pie, ""}});
  ASSERT_EQ(result.ids.size(), 2u);
  EXPECT_EQ(result.problems.shown(), std::vector<std::string>{"Recipe 2: no title"});
  EXPECT_EQ(db.scalar("SELECT group_concat(Steps || ':' || Directions, ' ') FROM (SELECT * FROM tbldirections "
                      "WHERE RecipeID = ? ORDER BY Steps)", {Variant(result.ids[1])}).toText(),
            "1:Mix. 2:Bake.");
}

// A recipe with an amount outside the quantity range is skipped with its
// reason; amounts up to 999,999.99 either side of zero are stored (a
// Meal-Master amount has seven columns).
TEST(RecipeStore, AmountsOutOfRangeSkipped) {
  struct Case {
    const char* amount;
    bool stored;
  };
  const Case cases[] = {{"999999", true}, {"-999999", true}, {"1000000", false},
                        {"1e17", false},  {"-1e308", false}, {"1e7", false}};
  testing::ShopApp shop;
  std::string file;
  for (const Case& c : cases)
    file += "MMMMM----- Recipe via Meal-Master (tm) v8.05\n\n      Title: Big\n Categories: Test\n      Yield: 1\n\n" +
            testing::MealMasterColumn(c.amount, "c", "flour") + "\n\nMMMMM\n\n";
  const RecipeImport result = StoreRecipeRecords(shop.db(), ReadMealMasterFile(file));
  std::vector<std::string> skipped;
  for (std::size_t k = 0; k < std::size(cases); ++k)
    if (!cases[k].stored)
      skipped.push_back("Recipe " + std::to_string(k + 1) + ": the amount \"" + cases[k].amount + "\" is out of range");
  EXPECT_EQ(result.problems.shown(), skipped);
  EXPECT_EQ(result.ids.size(), 2u);
  EXPECT_EQ(shop.db().scalar("SELECT group_concat(Quantity, '|') FROM tblingredients").toText(),
            "999999.0|-999999.0");
}

// Into an empty book, in the caller's one transaction (a restore's), the
// lookup indexes are built at the end of the store:
// afterwards every index is there as before, a name taken within the file
// was still caught, and a store that fails leaves the book empty with all
// its indexes.
TEST(RecipeStore, IndexesOfAnEmptyBookBuiltAtTheEnd) {
  testing::ShopApp shop;
  Database& db = shop.db();
  const auto indexes = [&] {
    return db
        .scalar("SELECT group_concat(name || ':' || sql, ' | ') FROM (SELECT name, sql FROM sqlite_schema WHERE "
                "type = 'index' AND sql IS NOT NULL AND tbl_name IN ('tblrecipedetails', 'tblingredients', "
                "'tbldirections') ORDER BY name)")
        .toText();
  };
  db.executeScript("DELETE FROM tblrecipedetails; DELETE FROM tblingredients; DELETE FROM tbldirections;");
  const std::string before = indexes();
  // A book large enough that its indexes are put off, after the given records.
  const auto book = [](std::vector<ReadRecipeRecord> records) {
    for (int i = 0; i < 150; ++i) {
      ImportedRecipe broth = soup();
      broth.name = "Broth " + std::to_string(i);
      records.push_back({static_cast<std::int64_t>(records.size()) + 1, broth, ""});
    }
    return records;
  };
  const auto storeWhole = [&](const std::vector<ReadRecipeRecord>& records) {
    Database::Transaction t(db);
    RecipeImport result = StoreRecipeRecords(db, records);
    t.commit();
    return result;
  };
  ASSERT_NE(before.find("ix_tblingredients_RecipeID"), std::string::npos);
  ASSERT_NE(before.find("ux_tblrecipedetails_Recipe"), std::string::npos);

  ImportedRecipe bad = soup();
  bad.name = "Stew";
  bad.header.emplace_back("NoSuchField", Variant("x"));
  std::vector<ReadRecipeRecord> failing = book({{1, soup(), ""}});
  failing.push_back({static_cast<std::int64_t>(failing.size()) + 1, bad, ""});
  EXPECT_ANY_THROW(storeWhole(failing));
  EXPECT_EQ(indexes(), before);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblrecipedetails").toInt64(), 0);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblingredients").toInt64(), 0);

  ImportedRecipe pie = soup();
  pie.name = "Pie";
  pie.header.emplace_back("Categoryname", Variant("Desserts"));
  pie.directions = {"Mix.", "Bake."};
  const RecipeImport result = storeWhole(book({{1, soup(), ""}, {2, pie, ""}, {3, soup(), ""}}));
  ASSERT_EQ(result.ids.size(), 153u);
  EXPECT_EQ(indexes(), before);
  EXPECT_EQ(db.scalar("SELECT group_concat(Recipe, '|') FROM (SELECT Recipe FROM tblrecipedetails ORDER BY ID LIMIT 3)")
                .toText(),
            "Soup|Pie|Soup - New");
  // The indexes hold the rows stored without them.
  EXPECT_TRUE(db.integrityCheck());
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblingredients INDEXED BY ix_tblingredients_RecipeID WHERE RecipeID = ?",
                      {Variant(result.ids[1])}).toInt64(), 3);
  EXPECT_EQ(db.scalar("SELECT Recipe FROM tblrecipedetails INDEXED BY ix_tblrecipedetails_Categoryname WHERE "
                      "Categoryname = 'desserts'").toText(), "Pie");

  // With a read of the connection under way (the engine then drops no
  // index) the store goes on with the indexes in place.
  db.executeScript("DELETE FROM tblrecipedetails; DELETE FROM tblingredients; DELETE FROM tbldirections;");
  std::size_t stored = 0;
  bool first = true;
  db.forEachRowView("SELECT Unit FROM tblunits", {}, [&](const Database::RowView&) {
    if (std::exchange(first, false)) stored = storeWhole(book({{1, soup(), ""}, {2, pie, ""}})).ids.size();
  });
  EXPECT_EQ(stored, 152u);
  EXPECT_EQ(indexes(), before);
}

// On a server a batch's names are read before its transaction: a name
// another terminal takes meanwhile (here as the batch's commit is about to
// go) stores nothing of that try, and the batch's names are read again, the
// taken one renamed; taken at every try, nothing of the batch is stored and
// the store says why.
TEST(RecipeStoreOnAServer, ANameTakenMeanwhileIsChosenAgain) {
  const testing::NameTakenCase cases[] = {{"Soup", 1, "Soup - New"}, {"Stew", kCheckedWriteTries, nullptr}};
  const testing::NamedRows recipes{"INSERT INTO tblrecipedetails (Recipe) VALUES (?)",
                                   "SELECT Recipe FROM tblrecipedetails WHERE ID = ?",
                                   "SELECT count(*) FROM tblrecipedetails WHERE Recipe LIKE ? AND Recipeby = 'Ann'"};
  testing::ExpectNameChosenAgain(cases, recipes, [](Database& db, const std::string& name,
                                                    const ImportBatchCommits& commits) {
    ImportedRecipe first = soup(), second = soup();
    first.name = name;
    second.name = name + " Two";
    const std::vector<ReadRecipeRecord> records = {{1, first, ""}, {2, second, ""}};
    std::size_t at = 0;
    return StoreRecipeRecordsFrom(
               db, [&]() -> const ReadRecipeRecord* { return at < records.size() ? &records[at++] : nullptr; },
               nullptr, nullptr, commits)
        .ids;
  });
}

}  // namespace
}  // namespace kelvaro
