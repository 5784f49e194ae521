// The ingredient editor's whole costing of a recipe whose line is still to
// link, on a file and on a server: the line linked to the item of its name
// and the costing worked from that item's price stored together, the
// recipe's own item priced; a rate changed at another terminal since the
// editor read it stores nothing; a costing whose write fails stores no link;
// a line of a key an earlier item took is costed from that item; the
// editor's Attach Costs stores its links and its lines' costs together or
// not at all.
#include <gtest/gtest.h>

#include "core/startup/screen_layout.h"
#include "fixtures/server_shop.h"
#include "platform/app/app.h"
#include "platform/data/data_errors.h"
#include "platform/data/server.h"
#include "platform/value/runtime_error.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/ingredient_records.h"
#include "recipes/recipe_window.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

class WholeCostingOnEngine : public ::testing::TestWithParam<bool> {};

// An item of the list: its id, its key (ingredid), its name and its cost a lb.
struct ListItem {
  int id;
  const char* key;
  const char* name;
  double cost;
};

// The recipe Flan (985) of one line, "Flan flour -- sifted" at 2 lb, still to
// link, beside the items given.
void SeedFlan(testing::ShopOnEngine& shop, std::initializer_list<ListItem> items) {
  Database& db = shop.app().db();
  for (const ListItem& i : items)
    db.execute("INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (?, ?, ?, 'lb', ?)",
               {Variant(std::int64_t{i.id}), Variant(i.key), Variant(i.name), Variant(i.cost)});
  db.execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, newservings, ServingType, YieldType, "
             "laborcost, costwaste) VALUES (985, '985', 'Flan', 4, 4, 'slices', 'uswt', 0, 0)");
  db.execute("INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, "
             "Units, staticunits, Ingredients, Yield, ingredid) VALUES (9852, '9852', 985, '985', 1, 2, 2, 'lb', "
             "'lb', 'Flan flour -- sifted', 2, NULL)");
}

// The press as the editor makes it over the recipe's cost fields as read.
std::optional<WholeCostingInput> PressOf(Database& db) {
  const std::optional<RecipeCostFields> fields = ReadRecipeCostFields(db, 985);
  if (!fields) return std::nullopt;
  return WholeCostingInput{"0", "0", false, 0, std::nullopt, "Flan (Recipe)", std::nullopt, fields->stored};
}

// The line's key and cost, the recipe's total, its item's cost and price
// ("-" for none), in cents.
std::string StoredFlan(Database& db) {
  return db
      .scalar("SELECT (SELECT coalesce(ingredid, '-') || ':' || coalesce(CAST(cents(TheCost) AS TEXT), '-') FROM "
              "tblingredients WHERE ingredientid = 9852) || ' ' || coalesce(CAST(cents(TotalCost) AS TEXT), '-') || "
              "' ' || coalesce((SELECT CAST(cents(Cost) AS TEXT) || ':' || CAST(cents(UnitPrice) AS TEXT) FROM "
              "tblingredlist WHERE ingredientlist = 'Flan (Recipe)'), '-') FROM tblrecipedetails WHERE ID = 985")
      .toTextOrEmpty();
}

TEST_P(WholeCostingOnEngine, ALineToLinkIsLinkedAndCostedTogether) {
  testing::ShopOnEngine shop(GetParam());
  SeedFlan(shop, {{9851, "9851", "Flan flour", 1.5}});
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  const std::optional<WholeCostingInput> pressed = PressOf(db);
  ASSERT_TRUE(pressed);
  const WholeCostingInput& in = *pressed;

  const auto other = Database::open(db.path());
  other->execute("UPDATE tblrecipedetails SET laborcost = 12 WHERE ID = 985");
  std::optional<WholeCosting> costed;
  const ToldOutcome refused = SaveWholeCosting(db, 985, in, {}, costed);
  EXPECT_EQ(refused.outcome, WriteOutcome::ChangedElsewhere);
  ASSERT_TRUE(refused.told);
  EXPECT_EQ(refused.told->number(), err::kChangedMeanwhile);
  EXPECT_FALSE(costed);
  EXPECT_EQ(StoredFlan(db), "-:- - -");
  other->execute("UPDATE tblrecipedetails SET laborcost = 0 WHERE ID = 985");

  const std::optional<RecipeCostFields> again = ReadRecipeCostFields(db, 985);
  ASSERT_TRUE(again);
  WholeCostingInput press = in;
  press.fieldsRead = again->stored;
  EXPECT_EQ(SaveWholeCosting(db, 985, press, {}, costed).outcome, WriteOutcome::Stored);
  ASSERT_TRUE(costed);
  EXPECT_EQ(costed->total, "3.00");
  EXPECT_EQ(StoredFlan(db), "9851:300 300 150:300");
}

// The refusing trigger on the lines' cost, on either engine.
void RefuseLineCosts(Database& db) {
  if (db.onServer())
    db.serverConnection()->runNative(
        "CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$; "
        "CREATE TRIGGER refuse BEFORE UPDATE OF thecost ON tblingredients FOR EACH ROW EXECUTE FUNCTION refuse()");
  else
    db.execute("CREATE TRIGGER refuse BEFORE UPDATE OF TheCost ON tblingredients BEGIN SELECT RAISE(ABORT, "
               "'refused'); END");
}

// A line whose name finds an item bearing an earlier item's key: linked to
// the item of its name and costed from the key's first item (the one the
// linked line then joins), both stored together; when the costing's write
// fails, nothing is stored, the line's link included.
TEST_P(WholeCostingOnEngine, ALinkAndTheCostingAfterItAreStoredTogetherOrNotAtAll) {
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "the costing's write refused" : "stored");
    testing::ShopOnEngine shop(GetParam());
    SeedFlan(shop, {{9850, "9850", "Oat flour", 2}, {9851, "9850", "Flan flour", 1.5}});
    if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    Database& db = shop.db();
    if (refused) RefuseLineCosts(db);
    const std::optional<WholeCostingInput> in = PressOf(db);
    ASSERT_TRUE(in);
    std::optional<WholeCosting> costed;
    if (refused) {
      EXPECT_THROW(SaveWholeCosting(db, 985, *in, {}, costed), RuntimeError);
      EXPECT_FALSE(costed);
    } else {
      EXPECT_EQ(SaveWholeCosting(db, 985, *in, {}, costed).outcome, WriteOutcome::Stored);
      ASSERT_TRUE(costed);
      EXPECT_EQ(costed->total, "4.00");
    }
    // The line's key and cost, the recipe's total, its own items.
    EXPECT_EQ(db.scalar("SELECT (SELECT coalesce(ingredid, '-') || ':' || coalesce(CAST(cents(TheCost) AS TEXT), "
                        "'-') FROM tblingredients WHERE ingredientid = 9852) || ' ' || coalesce(CAST(cents(TotalCost) "
                        "AS TEXT), '-') || ' ' || (SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'Flan "
                        "(Recipe)') FROM tblrecipedetails WHERE ID = 985")
                  .toTextOrEmpty(),
              refused ? "-:- - 0" : "9850:400 400 1");
  }
}

// A line whose name finds an item bearing its own id's text as its key,
// an earlier item bearing that key too (one that took it): linked to the
// item of its name and costed from the earlier one, the one its key joins,
// stored at once with no box.
TEST_P(WholeCostingOnEngine, ALineOfAKeyAnEarlierItemTookIsCostedFromThatItem) {
  testing::ShopOnEngine shop(GetParam());
  SeedFlan(shop, {{9850, "9851", "Oat flour", 2}, {9851, "9851", "Flan flour", 1.5}});
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  Database& db = shop.db();
  const std::optional<WholeCostingInput> in = PressOf(db);
  ASSERT_TRUE(in);
  std::optional<WholeCosting> costed;
  const ToldOutcome outcome = SaveWholeCosting(db, 985, *in, {}, costed);
  EXPECT_EQ(outcome.outcome, WriteOutcome::Stored);
  EXPECT_FALSE(outcome.told) << outcome.told->description();
  ASSERT_TRUE(costed);
  EXPECT_EQ(costed->total, "4.00");
  EXPECT_EQ(StoredFlan(db),
            "9851:400 400 200:400");
}

// The editor's Attach Costs over a line still to link: the link and the
// line's cost stored together, the editor showing the cost; the cost's
// write refused, the "Error Reporting" box and nothing stored, the link
// included. Neither the recipe's total nor its item is written.
TEST_P(WholeCostingOnEngine, AttachCostsStoresItsLinksAndCostsTogetherOrNotAtAll) {
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "the cost's write refused" : "stored");
    testing::ShopOnEngine shop(GetParam());
    SeedFlan(shop, {{9851, "9851", "Flan flour", 1.5}});
    if (!shop.readyForTheProgram()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    if (refused) RefuseLineCosts(shop.db());
    App& app = shop.app().app();
    PrepareSystem(app);
    SelectScreenLayout(app);
    auto& recipes = dynamic_cast<RecipeWindow&>(*app.forms().get("frmMain2"));
    recipes.show();
    ASSERT_TRUE(static_cast<ListControl&>(recipes.lstRecipeList).userPick(std::string_view("Flan")));
    auto& editor = app.forms().get<fraEditIngredient>();
    editor.show();
    const std::size_t before = shop.app().dialogs().messages().size();
    editor.cmdUpdateCost.press();
    const std::vector<DialogRecord> boxes = shop.app().dialogs().messages();
    if (refused) {
      ASSERT_EQ(boxes.size(), before + 1);
      EXPECT_EQ(boxes.back().title, "Error Reporting");
    } else {
      EXPECT_EQ(boxes.size(), before);
      EXPECT_EQ(editor.flxg.textMatrix(1, 4), "3.00");
    }
    EXPECT_EQ(StoredFlan(shop.db()), refused ? "-:- - -" : "9851:300 - -");
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, WholeCostingOnEngine, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
