// The save of a new recipe's header, the row changed at another terminal
// between New Recipe and Save: nothing is stored, the user is told and the
// window shows the recipe as it stands, still new, for a save over that;
// a change outside the header is left as it is. Given up, it goes only while
// it stands as held.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "fixtures/engine_shop.h"
#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "recipes/recipe_window.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

struct NewSaveCase {
  const char* name;
  const char* elsewhere;  // the other terminal's write of the new row, "" for none
  const char* shownName;  // the name box after the first Save; nullptr: stored, no longer new
  const char* stored;     // the row after the first Save
};

constexpr const char* kRow =
    "SELECT coalesce(Recipe, '-') || '|' || coalesce(Recipeby, '-') || '|' || coalesce('' || Servings, '-') "
    "|| '|' || coalesce(PrepTime, '-') || '|' || coalesce(Notes, '-') || '|' || coalesce(RecipeID, '-') || '|' || "
    "coalesce(YieldType, '-') || '|' || coalesce(Categoryname, '-') FROM tblrecipedetails WHERE ID = ?";

const NewSaveCase kCases[] = {
    {"Untouched", "", nullptr, "Soup|Ann|2.0|0||#|-|-"},
    {"NameGiven", "UPDATE tblrecipedetails SET Recipe = 'Broth' WHERE ID = ?", "Broth", "Broth|-|-|-|-|#|-|-"},
    {"AuthorGiven", "UPDATE tblrecipedetails SET Recipeby = 'Bo' WHERE ID = ?", "", "-|Bo|-|-|-|#|-|-"},
    {"MeasureGiven", "UPDATE tblrecipedetails SET YieldType = 'uswt' WHERE ID = ?", "", "-|-|-|-|-|#|uswt|-"},
    {"CategoryGiven", "UPDATE tblrecipedetails SET Categoryname = 'Soups' WHERE ID = ?", nullptr,
     "Soup|Ann|2.0|0||#|-|Soups"},
};

// The recipe window's shop on the file or a private server, and another
// terminal's connection to it.
class NewRecipeShop : public ::testing::Test {
 protected:
  void open(bool onServer) {
    database = testing::ShopDatabase({.onServer = onServer, .file = shop.database(), .programFolder = shop.path()},
                                     server);
    if (database.empty()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    shop.closeDb();
    other = Database::open(database);
    PrepareSystem(shop.app());
  }
  void TearDown() override { shop.app().dbMain.reset(); }
  std::string row(std::int64_t id) { return other->scalar(kRow, {Variant(id)}).toTextOrEmpty(); }
  // New pressed, a line given to the new recipe and its name typed: the
  // window and the new recipe's id.
  std::pair<RecipeWindow&, std::int64_t> newSoup() {
    auto& w = dynamic_cast<RecipeWindow&>(*shop.app().forms().get("frmMain2"));
    w.cmdNewRecipe.press();
    const std::int64_t id = other->scalar("SELECT max(ID) FROM tblrecipedetails").toInt64();
    EXPECT_EQ(w.newRecipeId, std::optional<std::int64_t>(id));
    other->execute("INSERT INTO tblingredients (RecipeID, recipeid2, Steps, Quantity, Units, Ingredients) VALUES "
                   "(?, ?, 1, 2, 'cups', 'stock')",
                   {Variant(id), Variant(std::to_string(id))});
    w.txtRecipeName.setText("Soup");
    return {w, id};
  }

  testing::ShopApp shop;
  std::optional<testing::ServerDatabase> server;
  std::string database;
  std::unique_ptr<Database> other;  // another terminal's connection
};

class NewRecipeSave : public NewRecipeShop, public ::testing::WithParamInterface<std::tuple<bool, NewSaveCase>> {
 protected:
  void SetUp() override { open(std::get<0>(GetParam())); }
};

TEST_P(NewRecipeSave, StoredOnlyOverTheRowAsHeld) {
  const NewSaveCase& c = std::get<1>(GetParam());
  const auto [w, id] = newSoup();
  if (HasFailure()) return;
  w.Text4.setText("Ann");
  w.txtScale.setText("2");
  if (*c.elsewhere) other->execute(c.elsewhere, {Variant(id)});
  shop.dialogs().clearLog();
  w.cmdSave.press();

  std::string stored = c.stored;
  stored.replace(stored.find('#'), 1, std::to_string(id));
  EXPECT_EQ(row(id), stored);
  const auto messages = shop.dialogs().messages();
  if (!c.shownName) {
    EXPECT_FALSE(w.newRecipeId);
    for (const auto& m : messages) EXPECT_NE(m.title, "Recipe Changed");
    return;
  }
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().title, "Recipe Changed");
  EXPECT_EQ(w.newRecipeId, std::optional<std::int64_t>(id));
  EXPECT_EQ(w.txtRecipeName.text(), c.shownName);

  // Saved again over the row as now shown, its name and servings typed: stored.
  w.txtRecipeName.setText("Soup");
  w.txtScale.setText("2");
  w.Text1.setText("bowls");
  w.cmdSave.press();
  EXPECT_FALSE(w.newRecipeId);
  EXPECT_EQ(other->scalar("SELECT Recipe || '|' || Servings FROM tblrecipedetails WHERE ID = ?", {Variant(id)})
                .toTextOrEmpty(),
            "Soup|2.0");
}

// A new recipe given up (Cancel, or the close box answered No) goes with its
// lines only while it stands as the window holds it: one another terminal
// named meanwhile is theirs and stays, the user told, the list showing it.
struct DiscardCase {
  const char* name;
  const char* elsewhere;  // the other terminal's write of the new row, "" for none
  bool byClose;           // the close box answered No, else Cancel
  const char* stands;     // the row and its lines' count after, "" when gone
};

const DiscardCase kDiscards[] = {
    {"CancelUntouched", "", false, ""},
    {"CloseUntouched", "", true, ""},
    {"CancelNamedElsewhere", "UPDATE tblrecipedetails SET Recipe = 'Broth' WHERE ID = ?", false, "Broth|1"},
    {"CloseNamedElsewhere", "UPDATE tblrecipedetails SET Recipe = 'Broth' WHERE ID = ?", true, "Broth|1"},
    {"CancelMeasureGiven", "UPDATE tblrecipedetails SET YieldType = 'uswt' WHERE ID = ?", false, "-|1"},
};

class NewRecipeDiscard : public NewRecipeShop, public ::testing::WithParamInterface<std::tuple<bool, DiscardCase>> {
 protected:
  void SetUp() override { open(std::get<0>(GetParam())); }
};

TEST_P(NewRecipeDiscard, GoesOnlyWhileItStandsAsHeld) {
  const DiscardCase& c = std::get<1>(GetParam());
  const auto [w, id] = newSoup();
  if (HasFailure()) return;
  if (*c.elsewhere) other->execute(c.elsewhere, {Variant(id)});
  shop.dialogs().clearLog();
  if (c.byClose) {
    shop.dialogs().answer(MsgAnswer::No);
    w.unload(kUnloadFormControlMenu);
  } else {
    w.cmdCancel.press();
  }

  EXPECT_EQ(other->scalar("SELECT coalesce(Recipe, '-') || '|' || (SELECT count(*) FROM tblingredients WHERE "
                          "RecipeID = ID) FROM tblrecipedetails WHERE ID = ?",
                          {Variant(id)})
                .toTextOrEmpty(),
            c.stands);
  bool told = false;
  for (const auto& m : shop.dialogs().messages()) told = told || m.title == "Recipe Changed";
  EXPECT_EQ(told, *c.stands != '\0');
  if (!*c.stands || c.byClose) return;
  EXPECT_FALSE(w.newRecipeId);
  bool listed = false;
  for (int i = 0; i < w.lstRecipeList.listCount(); ++i) listed = listed || w.lstRecipeList.itemData(i) == id;
  EXPECT_TRUE(listed);
}

INSTANTIATE_TEST_SUITE_P(Engines, NewRecipeSave, ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kCases)),
                         [](const auto& param) {
                           return std::string(std::get<0>(param.param) ? "server_" : "file_") +
                                  std::get<1>(param.param).name;
                         });

INSTANTIATE_TEST_SUITE_P(Engines, NewRecipeDiscard, ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kDiscards)),
                         [](const auto& param) {
                           return std::string(std::get<0>(param.param) ? "server_" : "file_") +
                                  std::get<1>(param.param).name;
                         });

}  // namespace
}  // namespace kelvaro
