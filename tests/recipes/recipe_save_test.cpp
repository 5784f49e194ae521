// The save of a shown recipe as a table: what the header boxes hold, and the
// message that refuses them or the values stored.
#include <gtest/gtest.h>

#include "shell/system_forms.h"
#include "fixtures/shop_app.h"
#include "recipes/recipe_window.h"

namespace kelvaro {
namespace {

// Each case is typed into the header boxes of a recipe window opened on a fresh two-recipe book,
// then saved; the last message title and the row of recipe 1 are compared with the case.
struct SaveCase {
  const char* name;
  const char* servings;
  const char* servingType;
  const char* refusal;  // the message's title, or nullptr when the save passes
  const char* stored;   // Recipe | Servings as stored
};

// The fixture is built anew for each case, so a stored save never reaches the next one.
class RecipeSave : public ::testing::TestWithParam<SaveCase> {
 protected:
  RecipeSave() {
    PrepareSystem(t.app());
    // Stew is there for the duplicate case: "STEW" collides with it despite the letter case, while
    // recipe 1 may keep its own name.
    t.db().execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings, ServingType) VALUES "
                   "(1, '1', 'apple pie', 6, 'slices'), (2, '2', 'Stew', 4, 'bowls')");
    t.closeDb();
  }
  testing::ShopApp t;
};

TEST_P(RecipeSave, RefusesOrStores) {
  const SaveCase& c = GetParam();
  // No recipe is picked here, so the test relies on the window showing recipe 1.
  auto& w = dynamic_cast<RecipeWindow&>(*t.app().forms().get("frmMain2"));
  w.txtRecipeName.setText(c.name);
  w.txtScale.setText(c.servings);
  w.Text1.setText(c.servingType);
  t.dialogs().answer(MsgAnswer::Yes);  // "Saving Changes"
  t.dialogs().clearLog();
  w.cmdSave.press();
  const auto messages = t.dialogs().messages();
  // With no message the title is empty and matches neither branch, so a silent save fails.
  const std::string lastTitle = messages.empty() ? "" : messages.back().title;
  if (c.refusal) EXPECT_EQ(lastTitle, c.refusal);
  else EXPECT_EQ(lastTitle, "Saving Changes");
  // A refused save must leave "apple pie|6.0"; "1 1/2" is stored as 1.5.
  EXPECT_EQ(t.text("SELECT Recipe || '|' || Servings FROM tblrecipedetails WHERE ID = 1"), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RecipeSave,
    ::testing::Values(SaveCase{"", "4", "slices", "Critical Field(s) Empty!", "apple pie|6.0"},
                      SaveCase{"Pie", "4", "", "Critical Field(s) Empty!", "apple pie|6.0"},
                      SaveCase{"Pie", "3/0", "slices", "Recipe Must Have A Serving Amount!", "apple pie|6.0"},
                      SaveCase{"Pie", "abc", "slices", "Serving Error", "apple pie|6.0"},
                      SaveCase{"Pie", "0", "slices", "Serving Error", "apple pie|6.0"},
                      SaveCase{"STEW", "4", "slices", "Duplicate Name", "apple pie|6.0"},
                      SaveCase{"Mom's Pie", "1 1/2", "slices", nullptr, "Moms Pie|1.5"},
                      SaveCase{"Pie", "3/4", "slices", nullptr, "Pie|0.75"},
                      SaveCase{"apple pie", "4", "slices", nullptr, "apple pie|4.0"}));

}  // namespace
}  // namespace kelvaro
