// The ingredient editor keeps its pickers' entries from one added line to the
// next only while nothing else writes: an item that another terminal (a
// separate process) adds, or that this terminal adds outside the editor, is
// listed after the next line is added. On a file and on a server (the other
// terminal connecting over TCP).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/database/open_database.h"
#include "core/startup/screen_layout.h"
#include "fixtures/engine_shop.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "recipes/fraEditIngredient.h"
#include "recipes/recipe_window.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

using testing::ShopApp;
using testing::TempFolder;

constexpr const char* kAddItem = R"scn(start
sql "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (301, '301', 'Fennel', 'lb', 2)"
)scn";

// The shop on the file of ShopApp, or on a new database of the test server
// that the app's path file names.
class IngredientPickers : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    database_ =
        testing::ShopDatabase({.onServer = GetParam(), .file = t.database(), .programFolder = t.path()}, server_);
    if (database_.empty()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  }
  // Another terminal (a program of its own, its own folder) runs the script.
  void RunOnAnotherTerminal(const std::string& script) {
    TempFolder other;
    std::ofstream(other / "DefaultPath.txt") << database_ << "\r\n";
    std::ofstream(other / "other.scn") << script;
    const std::string command = std::string(KELVARO_SCRIPT) + " '" + (other / "other.scn").string() + "' --home '" +
                                other.path().string() + "' > '" + (other / "log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(other / "log").rdbuf();
  }
  std::string text(const std::string& sql) { return Database::open(database_)->scalar(sql).toTextOrEmpty(); }
  // The ingredient editor open on the recipe "Bread" (one item, "Onion").
  fraEditIngredient& OpenEditor() {
    {
      const std::unique_ptr<Database> db = Database::open(database_);
      db->execute(
          "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, ServingType) VALUES (500, '500', 'Bread', 4, "
          "'loaves')");
      db->execute("INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (300, '300', 'Onion', "
                  "'lb', 1)");
    }
    App& app = t.app();
    PrepareSystem(app);
    app.state<ScreenLayout>().frmCurrentRecipe = "frmMain2";
    auto& window = dynamic_cast<RecipeWindow&>(*app.forms().get("frmMain2"));
    window.show();
    window.lstRecipeList.setListIndex(0);
    auto& e = dynamic_cast<fraEditIngredient&>(*app.forms().get("fraEditIngredient"));
    e.show();
    return e;
  }

  ShopApp t;
  std::optional<testing::ServerDatabase> server_;
  std::string database_;
};

void AddLine(fraEditIngredient& e, const char* item) {
  e.txtInput.setText("1");
  e.Combo1.setText("lb");
  e.Combo2.setText(item);
  e.cmdAdd.press();
}

TEST_P(IngredientPickers, ItemsAddedElsewhereListedAfterTheNextLine) {
  fraEditIngredient& e = OpenEditor();
  App& app = t.app();
  const auto items = [&] {
    std::string listed;
    for (int i = 0; i < e.Combo2.listCount(); ++i) listed += e.Combo2.list(i) + ";";
    return listed;
  };
  EXPECT_EQ(items(), "Onion;...Edit Ingredients;");
  AddLine(e, "Onion");
  EXPECT_EQ(items(), "Onion;...Edit Ingredients;");

  ASSERT_NO_FATAL_FAILURE(RunOnAnotherTerminal(kAddItem));
  AddLine(e, "Onion");
  EXPECT_EQ(items(), "Fennel;Onion;...Edit Ingredients;");

  MainDatabase(app).execute(
      "INSERT INTO tblingredlist (ID, ingredid, ingredientlist, Unit, Cost) VALUES (302, '302', 'Garlic', 'lb', 3)");
  AddLine(e, "Onion");
  EXPECT_EQ(items(), "Fennel;Garlic;Onion;...Edit Ingredients;");

  // An item the line itself adds (the box to add it ticked) is listed too.
  e.chkAddIngred.setValue(1);
  AddLine(e, "Leek");
  EXPECT_EQ(items(), "Fennel;Garlic;Leek;Onion;...Edit Ingredients;");
  EXPECT_EQ(text("SELECT count(*) FROM tblingredients WHERE RecipeID = 500 AND Ingredients = 'Onion'"), "3");
  EXPECT_EQ(text("SELECT count(*) FROM tblingredients WHERE RecipeID = 500 AND Ingredients = 'Leek'"), "1");
  // Linked to the item it added, by that item's own key.
  EXPECT_EQ(text("SELECT count(*) FROM tblingredients i JOIN tblingredlist l ON l.ingredid = i.ingredid WHERE "
                 "i.RecipeID = 500 AND i.Ingredients = 'Leek' AND l.ingredientlist = 'Leek' AND l.ingredid = "
                 "CAST(l.ID AS TEXT)"),
            "1");
}

// The grid after an added line shows every line in order with its cost and
// the total, as a full read shows them: a line given an earlier order number
// takes its place, an item cost that another terminal or this one changed
// meanwhile prices every line, and a line changed meanwhile shows its change.
TEST_P(IngredientPickers, GridAfterAnAddedLineShowsTheRecipeAsStored) {
  fraEditIngredient& e = OpenEditor();
  App& app = t.app();
  const auto grid = [&] {
    std::string shown;
    for (int r = 1; r < e.flxg.rows(); ++r)
      shown += e.flxg.textMatrix(r, 0) + " " + e.flxg.textMatrix(r, 1) + " " + e.flxg.textMatrix(r, 4) + ";";
    return shown + " = " + e.Label5.caption() + ", next " + e.Text1.text();
  };
  AddLine(e, "Onion");
  AddLine(e, "Onion");
  e.Text1.setText("1");
  e.txtInput.setText("2");
  e.Combo1.setText("lb");
  e.Combo2.setText("Onion");
  e.cmdAdd.press();
  EXPECT_EQ(grid(), "1 1.00 1.00;1 2.00 2.00;2 1.00 1.00; = 4.00, next 3");

  ASSERT_NO_FATAL_FAILURE(RunOnAnotherTerminal("start\nsql \"UPDATE tblingredlist SET Cost = 5 WHERE ID = 300\"\n"));
  AddLine(e, "Onion");
  EXPECT_EQ(grid(), "1 1.00 5.00;1 2.00 10.00;2 1.00 5.00;3 1.00 5.00; = 25.00, next 4");

  MainDatabase(app).execute("UPDATE tblingredlist SET Cost = 2 WHERE ID = 300");
  AddLine(e, "Onion");
  EXPECT_EQ(grid(), "1 1.00 2.00;1 2.00 4.00;2 1.00 2.00;3 1.00 2.00;4 1.00 2.00; = 12.00, next 5");

  // A line another terminal or this one changed, the number of lines and
  // their order as they were, is shown as changed.
  ASSERT_NO_FATAL_FAILURE(RunOnAnotherTerminal(
      "start\nsql \"UPDATE tblingredients SET Quantity = '3', Static = '3' WHERE RecipeID = 500 AND Steps = '3'\"\n"));
  AddLine(e, "Onion");
  EXPECT_EQ(grid(), "1 1.00 2.00;1 2.00 4.00;2 1.00 2.00;3 3.00 6.00;4 1.00 2.00;5 1.00 2.00; = 18.00, next 6");

  MainDatabase(app).execute("UPDATE tblingredients SET Quantity = '4', Static = '4' WHERE RecipeID = 500 AND Steps = '4'");
  AddLine(e, "Onion");
  EXPECT_EQ(grid(),
            "1 1.00 2.00;1 2.00 4.00;2 1.00 2.00;3 3.00 6.00;4 4.00 8.00;5 1.00 2.00;6 1.00 2.00; = 26.00, next 7");
}

INSTANTIATE_TEST_SUITE_P(Engines, IngredientPickers, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
