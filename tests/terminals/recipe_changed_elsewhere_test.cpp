// The recipe book's bulk writes on a server that rest on rows read before
// their transaction (the duplicates' removal, a recipe's unit conversion, a
// saved recipe's costing), those rows changed at another terminal between
// the press's read and its commit (the commit's request held on the
// terminal's link meanwhile): the check with the commit finds them changed,
// nothing of that try is stored, and the write is worked out again on what
// now stands; changed again before every try's commit, the user is told and
// nothing is stored.
#include <gtest/gtest.h>

#include <initializer_list>
#include <regex>
#include <string>

#include "core/schema/schema_steps.h"
#include "fixtures/pg_proxy.h"
#include "fixtures/proxied_shop.h"
#include "fixtures/round_trip_walk.h"
#include "fixtures/server_database.h"
#include "fixtures/temp_folder.h"
#include "inventory/item_list_procedures.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "terminals/changed_meanwhile.h"

namespace kelvaro {
namespace {

using testing::ServerDatabase;

// "Stew" and its imported duplicate, and "Pie" with a line of 4 lb.
constexpr const char* kBook[] = {
    "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES (981, '981', 'Stew', 4, "
    "'uswt'), (982, '982', 'Stew - New', 4, 'uswt'), (983, '983', 'Pie', 4, 'uswt')",
    "INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, Units, "
    "staticunits, Ingredients, Yield, ingredid, Percent, PercentMain) VALUES (9831, '9831', 983, '983', 1, 4, 4, "
    "'lb', 'lb', 'Flour', 4, '93', 100, 100)"};

// The imported duplicates removed (the namesake kept).
constexpr const char* kDuplicatesOpen =
    "show frmMain2\nclick frmMain2.mnuDuplicates\nset fraDuplicates.Option1 False\nset fraDuplicates.Option2 True\n";
constexpr const char* kDuplicatesPress = "click fraDuplicates.Command1\n";
constexpr const char* kConvertOpen = "show frmMain2\nselect frmMain2.lstRecipeList \"Pie\"\n";
constexpr const char* kConvertPress = "click frmMain2.Option2\n";
// The recipes' names, then Pie's line's unit and yield measure.
constexpr const char* kStored =
    "SELECT (SELECT string_agg(Recipe, '|' ORDER BY ID) FROM tblrecipedetails WHERE ID IN (981, 982)) || ' ' || "
    "(SELECT Units FROM tblingredients WHERE ingredientid = 9831) || ' ' || (SELECT YieldType FROM tblrecipedetails "
    "WHERE ID = 983)";

TEST(RecipeChangedElsewhere, BulkWritesAreWorkedOutAgainOnWhatNowStands) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  struct Case {
    const char* name;
    const char* open;
    const char* press;
    const char* change;  // the other terminal's, before each held commit
    int times;           // how many of the write's tries it meets
    const char* box;     // a box the press shows ("" for none)
    const char* stored;  // kStored
  } cases[] = {
      // Its namesake gone: the duplicate takes the name, not deleted.
      {"duplicates: the namesake renamed", kDuplicatesOpen, kDuplicatesPress,
       "UPDATE tblrecipedetails SET Recipe = 'Stew Pot' WHERE ID = 981", 1, "", "Stew Pot|Stew lb uswt"},
      {"duplicates: the namesake changed every time", kDuplicatesOpen, kDuplicatesPress,
       "UPDATE tblrecipedetails SET Recipe = CASE WHEN Recipe = 'Stew' COLLATE BINARY THEN 'stew' ELSE 'Stew' END "
       "WHERE ID = 981",
       kCheckedWriteTries, "changed at another terminal", "stew|Stew - New lb uswt"},
      // Entered again in ounces: converted to grams, not kilograms.
      {"units: the line entered again", kConvertOpen, kConvertPress,
       "UPDATE tblingredients SET Quantity = 2, Static = 2, Units = 'oz', staticunits = 'oz' WHERE ingredientid = "
       "9831",
       1, "", "Stew|Stew - New gm metrickg"},
      {"units: the line changed every time", kConvertOpen, kConvertPress,
       "UPDATE tblingredients SET Static = CASE WHEN Static = 4 THEN 5 ELSE 4 END WHERE ingredientid = 9831",
       kCheckedWriteTries, "changed at another terminal", "Stew|Stew - New lb uswt"},
      {"units: the line's unit changed in letter case only every time", kConvertOpen, kConvertPress,
       "UPDATE tblingredients SET staticunits = CASE WHEN staticunits = 'lb' COLLATE BINARY THEN 'LB' ELSE 'lb' END "
       "WHERE ingredientid = 9831",
       kCheckedWriteTries, "changed at another terminal", "Stew|Stew - New lb uswt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->execute("DELETE FROM tblrecipedetails WHERE ID IN (981, 982, 983)");
    server->execute("DELETE FROM tblingredients WHERE ingredientid = 9831");
    for (const char* statement : kBook) server->execute(statement);
    const std::string boxes = testing::BoxesOfPressWhileChanged(
        shop.proxy(), shop.address(), c.open, c.press, c.times, [&] { server->execute(c.change); });
    if (*c.box)
      EXPECT_NE(boxes.find(c.box), std::string::npos) << boxes;
    else
      EXPECT_EQ(boxes.find("changed"), std::string::npos) << boxes;
    EXPECT_EQ(server->scalar(kStored).toTextOrEmpty(), c.stored);
  }
}

// A press made while another terminal changes what it rests on: `change`
// before each of `times` held commits; the boxes it shows (`box`, "" for
// none) and what the test's read of the rows gives after it (`stored`).
struct ChangedCase {
  const char* name;
  const char* change;
  int times;
  const char* box;
  const char* stored;
};

// Each case on a shop behind the test's proxy, on the rows `rows` made anew
// (`clear` first): the terminal opened with `open` makes `press`; `stored`
// reads the rows (one text), `held` what it gave at the first held commit;
// `ahead` as PressWhileChanged's.
void ExpectEachCase(std::initializer_list<const char*> clear, std::initializer_list<const char*> rows,
                    const std::string& open, const std::string& press, std::initializer_list<ChangedCase> cases,
                    const char* storedSql, const std::string& held, int ahead = 0) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto connection = Database::open(shop.db().tcpAddress());
  Database& server = *connection;
  const auto stored = [&] { return server.scalar(storedSql).toTextOrEmpty(); };
  for (const ChangedCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* statement : clear) server.execute(statement);
    for (const char* statement : rows) server.execute(statement);
    std::string first;
    const std::string boxes = testing::BoxesOfPressWhileChanged(shop.proxy(), shop.address(), open, press, c.times, [&] {
      if (first.empty()) first = stored();
      server.execute(c.change);
    }, ahead);
    if (*c.box)
      EXPECT_NE(boxes.find(c.box), std::string::npos) << boxes;
    else
      EXPECT_EQ(boxes.find("changed"), std::string::npos) << boxes;
    EXPECT_EQ(first, held);
    EXPECT_EQ(stored(), c.stored);
  }
}

// Update Percentages, worked out from the recipe's lines as read: the
// sugar weighed again at another terminal while the commit is held, the
// lines' check finds it and the share is worked out again on the new
// weight; weighed again before every try's commit, the user is told and
// the share stays as it was. The main weight's read goes first.
TEST(RecipeChangedElsewhere, PercentagesAreWorkedOutAgainOnTheLinesAsTheyNowStand) {
  ExpectEachCase(
      {"DELETE FROM tblrecipedetails WHERE ID = 985", "DELETE FROM tblingredients WHERE ingredientid IN (9851, 9852)"},
      {"INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES (985, '985', 'Flan', 4, "
       "'uswt')",
       "INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, Units, "
       "staticunits, Ingredients, Yield, ingredid, Percent, PercentMain) VALUES (9851, '9851', 985, '985', 1, 4, 4, "
       "'lb', 'lb', 'Flour', 4, '93', 100, 100), (9852, '9852', 985, '985', 2, 1, 1, 'lb', 'lb', 'Sugar', 1, '93', 0, "
       "0)"},
      "show frmMain2\nselect frmMain2.lstRecipeList \"Flan\"\nshow fraEditIngredient\nset fraEditIngredient.SSTab1 1\n",
      "click fraEditIngredient.mnuPct\n",
      {{"weighed again once", "UPDATE tblingredients SET Yield = 2 WHERE ingredientid = 9852", 1, "", "50"},
       {"weighed again every time",
        "UPDATE tblingredients SET Yield = CASE WHEN Yield = 1 THEN 2 ELSE 1 END WHERE ingredientid = 9852",
        kCheckedWriteTries, "changed at another terminal", "0"}},
      "SELECT Percent FROM tblingredients WHERE ingredientid = 9852", "0", 1);
}

// A saved recipe's costing, worked out whole from what the save read with
// the header's commit: its line's item repriced at another terminal while
// the costing's commit is held (the header stored, the costing not), the
// check finds it changed and the costing is worked out again on the new
// price: the line's cost, the total and the recipe's item follow it;
// repriced before every try's commit, the user is told and the costing
// stays as it was.
TEST(RecipeChangedElsewhere, SavedRecipesCostingIsWorkedOutAgainOnWhatNowStands) {
  // The first save (the statements new to the connection, the recipe's
  // item added) before the press, whose commits are then the header's and
  // the costing's.
  constexpr const char* kSave =
      "answer Yes\nclick frmMain2.cmdSave\nexpect msg \"Do You Really Want to Save Changes?\" title \"Saving "
      "Changes\"\n";
  ExpectEachCase(
      {"DELETE FROM tblingredlist WHERE ID = 9841 OR ingredientlist = 'Tart (Recipe)'",
       "DELETE FROM tblrecipedetails WHERE ID = 984", "DELETE FROM tblingredients WHERE ingredientid = 9842"},
      {"INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, Cost) VALUES (9841, '9841', 'TF1', "
       "'Tart flour', 'lb', 1)",
       "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, newservings, ServingType, YieldType) VALUES "
       "(984, '984', 'Tart', 4, 4, 'slices', 'uswt')",
       "INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, "
       "Units, staticunits, Ingredients, Yield, ingredid) VALUES (9842, '9842', 984, '984', 1, 2, 2, 'lb', 'lb', "
       "'Tart flour', 2, '9841')"},
      std::string("show frmMain2\nselect frmMain2.lstRecipeList \"Tart\"\n") + kSave,
      std::string("set frmMain2.Text4 \"Ann\"\n") + kSave,
      {{"repriced once", "UPDATE tblingredlist SET Cost = 1.5 WHERE ID = 9841", 1, "", "Ann:3.0 3.0 1.5:2. lbs:3.0"},
       {"repriced every time",
        "UPDATE tblingredlist SET Cost = CASE WHEN Cost = 1 THEN 1.5 ELSE 1 END WHERE ID = 9841", kCheckedWriteTries,
        "changed at another terminal", "Ann:2.0 2.0 1.0:2. lbs:2.0"}},
      "SELECT (SELECT Recipeby || ':' || TheCost FROM tblrecipedetails r JOIN tblingredients i ON i.RecipeID = r.ID "
      "WHERE r.ID = 984) || ' ' || (SELECT TotalCost FROM tblrecipedetails WHERE ID = 984) || ' ' || (SELECT Cost || "
      "':' || UnitSpec || ':' || UnitPrice FROM tblingredlist WHERE ingredientlist = 'Tart (Recipe)')",
      "Ann:2.0 2.0 1.0:2. lbs:2.0");
}

// A saved recipe's costing, its labour rate (an hour at 10.00 over a line
// costing 2.00) stored at another terminal while the costing's commit is
// held: the Save's costing, which writes the rate the editor read, stores
// nothing and tells; the editor's close, which costs from the rate stored,
// is worked out again on the new rate.
TEST(RecipeChangedElsewhere, ACostingWritesNoRateOverOneStoredMeanwhile) {
  constexpr const char* kSave =
      "answer Yes\nclick frmMain2.cmdSave\nexpect msg \"Do You Really Want to Save Changes?\" title \"Saving "
      "Changes\"\n";
  const std::initializer_list<const char*> clear = {
      "DELETE FROM tblingredlist WHERE ID = 9861 OR ingredientlist = 'Cobbler (Recipe)'",
      "DELETE FROM tblrecipedetails WHERE ID = 986", "DELETE FROM tblingredients WHERE ingredientid = 9862"};
  const std::initializer_list<const char*> rows = {
      "INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, Cost) VALUES (9861, '9861', 'CF1', "
      "'Cobbler flour', 'lb', 1)",
      "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, newservings, ServingType, YieldType, PrepTime, "
      "laborcost, costwaste) VALUES (986, '986', 'Cobbler', 4, 4, 'slices', 'uswt', '1.00', 10, 0)",
      "INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, "
      "Units, staticunits, Ingredients, Yield, ingredid) VALUES (9862, '9862', 986, '986', 1, 2, 2, 'lb', 'lb', "
      "'Cobbler flour', 2, '9861')"};
  // The rate and the total, in cents.
  constexpr const char* kStored =
      "SELECT coalesce(CAST(CAST(round(laborcost * 100) AS INTEGER) AS TEXT), '-') || ' ' || "
      "coalesce(CAST(CAST(round(TotalCost * 100) AS INTEGER) AS TEXT), '-') FROM tblrecipedetails WHERE ID = 986";
  constexpr const char* kRate = "UPDATE tblrecipedetails SET laborcost = 11 WHERE ID = 986";
  // The first save (its statements new to the connection) before the press.
  ExpectEachCase(clear, rows, std::string("show frmMain2\nselect frmMain2.lstRecipeList \"Cobbler\"\n") + kSave,
                 std::string("set frmMain2.Text4 \"Ann\"\n") + kSave,
                 {{"the save's costing", kRate, 1, "changed at another terminal", "1100 1200"}}, kStored, "1000 1200");
  ExpectEachCase(clear, rows,
                 "show frmMain2\nselect frmMain2.lstRecipeList \"Cobbler\"\nshow fraEditIngredient\n",
                 "click fraEditIngredient.cmdExit\n", {{"the close's costing", kRate, 1, "", "1100 1300"}}, kStored,
                 "1000 -");
}

// A saved recipe's Save, the book emptied at another terminal (Delete All)
// while its costing's commit is held: nothing more is stored, and the user is
// told the recipe went, not that its labour rate or waste changed.
TEST(RecipeChangedElsewhere, ASaveMeetingDeleteAllSaysTheRecipeWent) {
  constexpr const char* kSave =
      "answer Yes\nclick frmMain2.cmdSave\nexpect msg \"Do You Really Want to Save Changes?\" title \"Saving "
      "Changes\"\n";
  ExpectEachCase(
      {"DELETE FROM tblingredlist WHERE ID = 9871 OR ingredientlist = 'Crumble (Recipe)'",
       "DELETE FROM tblrecipedetails", "DELETE FROM tblingredients"},
      {"INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, Cost) VALUES (9871, '9871', 'CR1', "
       "'Crumble flour', 'lb', 1)",
       "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, newservings, ServingType, YieldType, PrepTime, "
       "laborcost, costwaste) VALUES (987, '987', 'Crumble', 4, 4, 'slices', 'uswt', '1.00', 10, 0)",
       "INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, "
       "Units, staticunits, Ingredients, Yield, ingredid) VALUES (9872, '9872', 987, '987', 1, 2, 2, 'lb', 'lb', "
       "'Crumble flour', 2, '9871')"},
      std::string("show frmMain2\nselect frmMain2.lstRecipeList \"Crumble\"\n") + kSave,
      std::string("set frmMain2.Text4 \"Ann\"\n") + kSave,
      {{"the book emptied", "DELETE FROM tblrecipedetails", 1,
        "The recipe was deleted at another terminal", "0"}},
      "SELECT count(*) FROM tblrecipedetails", "1");
}

// A terminal's first save of a recipe whose line is still to link: the
// linking and the costing stored together, worked out from what the save
// read with the header's commit. The other terminal's change while that
// commit is held (the header stored, nothing else): the line's item
// repriced once, the next try links and costs together again on the new
// price; the line's text changed before that linking's
// commit too, the linking reads the lines again and links it; the item
// repriced before every try's commit, the user is told and neither the
// link nor the costing is stored.
TEST(RecipeChangedElsewhere, FirstSavesLinkingAndCostingAreWorkedOutAgainOnWhatNowStands) {
  ExpectEachCase(
      {"DELETE FROM tblingredlist WHERE ID = 9851 OR ingredientlist = 'Flan (Recipe)'",
       "DELETE FROM tblrecipedetails WHERE ID = 985", "DELETE FROM tblingredients WHERE ingredientid = 9852"},
      {"INSERT INTO tblingredlist (ID, ingredid, ItemID, ingredientlist, Unit, Cost) VALUES (9851, '9851', 'FF1', "
       "'Flan flour', 'lb', 1)",
       "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, newservings, ServingType, YieldType) VALUES "
       "(985, '985', 'Flan', 4, 4, 'slices', 'uswt')",
       "INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, Static, "
       "Units, staticunits, Ingredients, Yield, ingredid) VALUES (9852, '9852', 985, '985', 1, 2, 2, 'lb', 'lb', "
       "'Flan flour', 2, NULL)"},
      "show frmMain2\nselect frmMain2.lstRecipeList \"Flan\"\n",
      "answer Yes\nclick frmMain2.cmdSave\nexpect msg \"Do You Really Want to Save Changes?\" title \"Saving "
      "Changes\"\n",
      {{"repriced once", "UPDATE tblingredlist SET Cost = 1.5 WHERE ID = 9851", 1, "", "9851:3 3 1.5:3.0"},
       {"the line's text changed before the linking's first commit too",
        "UPDATE tblingredients SET Ingredients = CASE WHEN Ingredients = 'Flan flour' THEN 'Flan flour -- sifted' "
        "ELSE 'Flan flour' END WHERE ingredientid = 9852",
        2, "", "9851:2 2 1.0:2.0"},
       {"repriced every time",
        "UPDATE tblingredlist SET Cost = CASE WHEN Cost = 1 THEN 1.5 ELSE 1 END WHERE ID = 9851",
        kCheckedWriteTries + 1, "changed at another terminal", "-:- - -"}},
      // The line's key, its cost, the recipe's total and the recipe's item.
      "SELECT (SELECT coalesce(ingredid, '-') || ':' || coalesce(CAST(TheCost AS TEXT), '-') FROM tblingredients "
      "WHERE ingredientid = 9852) || ' ' || (SELECT coalesce(CAST(TotalCost AS TEXT), '-') FROM tblrecipedetails "
      "WHERE ID = 985) || ' ' || coalesce((SELECT Cost || ':' || UnitPrice FROM tblingredlist WHERE ingredientlist = "
      "'Flan (Recipe)'), '-')",
      "-:- - -");
}

// A press on a row its window showed, the other terminal's write made while
// the press's commit is held (the same press made once before it, so that
// its statements go with the commit): a change of letter case alone, a value
// given where none stood. The check with the commit finds it: nothing is
// stored and the user is told.
TEST(RecipeChangedElsewhere, ARowShownIsWrittenOnlyWhileItStandsAtItsCommit) {
  ExpectEachCase({"DELETE FROM tblglossary"}, {"INSERT INTO tblglossary (id, item, Desc) VALUES (5, 'Braise', NULL)"},
                 "show fraGlossary\nset fraGlossary.Text3 \"Braised\"\nclick fraGlossary.Command2\n",
                 "set fraGlossary.Text3 \"Braise\"\nclick fraGlossary.Command2\n",
                 {{"a definition given meanwhile", "UPDATE tblglossary SET Desc = 'Simmer'", 1,
                   "changed at another terminal", "Braised|Simmer"}},
                 "SELECT item || '|' || coalesce(Desc, 'Null') FROM tblglossary", "Braised|Null", -1);
  constexpr const char* kStep = "grid fraDirections.flxg 1 0\nset fraDirections.Text1 \"%\"\nclick fraDirections.cmdAdd\n";
  const auto step = [&](const char* text) { return std::regex_replace(kStep, std::regex("%"), text); };
  ExpectEachCase({"DELETE FROM tblrecipedetails WHERE ID = 988", "DELETE FROM tbldirections WHERE RecipeID = 988"},
                 {"INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (988, '988', 'Trifle', 6)",
                  "INSERT INTO tbldirections (directionsid, RecipeID, recipeid2, Steps, steps2, Directions) VALUES "
                  "(9881, 988, '988', 1, 1, 'Layer.')"},
                 "show frmMain2\nselect frmMain2.lstRecipeList \"Trifle\"\nclick frmMain2.cmdDirections\n" +
                     step("Layer well."),
                 step("Layer it."),
                 {{"its text's letter case changed meanwhile",
                   "UPDATE tbldirections SET Directions = 'LAYER WELL.' WHERE directionsid = 9881", 1,
                   "changed at another terminal", "LAYER WELL."}},
                 "SELECT Directions FROM tbldirections WHERE directionsid = 9881", "Layer well.", -1);
  constexpr const char* kSave =
      "answer Yes\nclick frmMain2.cmdSave\nexpect msg \"Do You Really Want to Save Changes?\" title \"Saving "
      "Changes\"\n";
  ExpectEachCase({"DELETE FROM tblrecipedetails WHERE ID = 989"},
                 {"INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, newservings, ServingType, "
                  "YieldType) VALUES (989, '989', 'Fool', 'Bob', 4, 4, 'cups', 'uswt')"},
                 std::string("show frmMain2\nselect frmMain2.lstRecipeList \"Fool\"\nset frmMain2.Text4 \"Bo\"\n") +
                     kSave,
                 std::string("set frmMain2.Text4 \"Ann\"\n") + kSave,
                 {{"its name's letter case changed meanwhile", "UPDATE tblrecipedetails SET Recipe = 'FOOL' WHERE ID = 989",
                   1, "changed at another terminal", "FOOL|Bo"}},
                 "SELECT Recipe || '|' || Recipeby FROM tblrecipedetails WHERE ID = 989", "Fool|Bo", -1);
}

// The ingredient editor's Attach Costs, its recipe's line changed at
// another terminal before every try's commit of the linking and the lines'
// costs (the press's first exchange its read): nothing is linked or costed,
// the user is told, and the editor shows the line as it now reads.
TEST(RecipeChangedElsewhere, ALinkingRefusedEveryTimeShowsTheLinesAsTheyStand) {
  testing::ProxiedShop shop;
  if (!shop.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  ASSERT_TRUE(shop.open());
  const auto server = Database::open(shop.db().tcpAddress());
  server->execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, YieldType) VALUES (997, '997', "
                  "'Stout', 4, 'uswt')");
  server->execute("INSERT INTO tblingredients (ingredientid, ingredientid2, RecipeID, recipeid2, Steps, Quantity, "
                  "Static, Units, staticunits, Ingredients, Yield, ingredid) VALUES (9971, '9971', 997, '997', 1, 2, "
                  "2, 'lb', 'lb', 'Malt', 2, '93')");
  testing::TempFolder folder;
  testing::WalkTerminal till(folder.path(), shop.address());
  till.runner().run(script::parseScript(
      "show frmMain2\nselect frmMain2.lstRecipeList \"Stout\"\nshow fraEditIngredient\nset fraEditIngredient.SSTab1 1\n",
      "open"));
  auto& dialogs = dynamic_cast<ScriptedDialogs&>(till.app().dialogs());
  const std::size_t before = dialogs.messages().size();
  testing::PressWhileChanged(
      shop.proxy(), till, "click fraEditIngredient.mnuAttachAll\n", kCheckedWriteTries,
      [&] {
        server->execute("UPDATE tblingredients SET Ingredients = CASE WHEN Ingredients = 'Malt' THEN 'Malt -- fine' "
                        "ELSE 'Malt' END WHERE ingredientid = 9971");
      },
      0);
  std::string boxes;
  for (std::size_t i = before; i < dialogs.messages().size(); ++i) boxes += dialogs.messages()[i].text + "\n";
  EXPECT_NE(boxes.find("The recipe lines or their items were changed at another terminal"), std::string::npos)
      << boxes;
  EXPECT_EQ(server->scalar("SELECT ingredid || ':' || coalesce(CAST(TheCost AS TEXT), '-') || ':' || (SELECT "
                           "count(*) FROM tblingredlist WHERE ingredientlist = 'Malt') FROM tblingredients WHERE "
                           "ingredientid = 9971")
                .toTextOrEmpty(),
            "93:-:0");
  // The editor shows the line as it now reads.
  till.runner().run(script::parseScript("expect fraEditIngredient.flxg.TextMatrix(1,3) == \"Malt -- fine\"\n", "shows"));
}

// The items a recipe's lines name, read ahead with its lines, are held by
// the linking's check to what the item's read by name now gives: an item of
// the name added at another terminal meanwhile is taken, not added again.
TEST(RecipeChangedElsewhere, LinkingTakesTheItemTheNameNowFinds) {
  ServerDatabase db;
  if (!db.available()) GTEST_SKIP() << ServerDatabase::unavailable();
  const auto terminal = Database::open(db.tcpAddress(), true);
  RunAllSchemaSteps(*terminal);
  terminal->execute("INSERT INTO tblingredients (ingredientid, RecipeID, Steps, Quantity, Units, Ingredients) VALUES "
                    "(9901, 990, 1, 1, 'tsp', 'Sea salt -- fine')");
  PrefetchRecipeLineLinks(*terminal, 990);
  terminal->scalar("SELECT count(*) FROM tblrecipedetails");  // their answers come with it
  const auto other = Database::open(db.tcpAddress());
  other->execute("INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (991, '991', 'sea salt', "
                 "'tsp', 2)");
  LinkRecipeLines(*terminal, 990, Variant("No"));
  EXPECT_EQ(other->scalar("SELECT ingredid FROM tblingredients WHERE ingredientid = 9901").toTextOrEmpty(), "991");
  EXPECT_EQ(other->scalar("SELECT count(*) FROM tblingredlist WHERE ingredientlist = 'sea salt'").toTextOrEmpty(), "1");
}

}  // namespace
}  // namespace kelvaro
