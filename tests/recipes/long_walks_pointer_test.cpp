// The long walks over the recipe book and the item list show the hourglass
// while they run, and the normal pointer once they have ended, also when
// they stop early.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "shell/system_forms.h"
#include "fixtures/shop_app.h"

namespace kelvaro {
namespace {

struct Walk {
  const char* what;
  std::vector<MsgAnswer> answers;
  const char* file;  // the file chosen in the file dialog, or none
  std::vector<std::pair<const char*, const char*>> clicks;  // window, command
  int hourglasses;
};

TEST(LongWalks, ShowTheHourglassWhileTheyRun) {
  const Walk walks[] = {
      {"recipe window: attach all ingredients", {MsgAnswer::Yes}, nullptr, {{"frmMain2", "AttachIngreds"}}, 1},
      {"recipe window: attach embedded recipes", {MsgAnswer::Yes}, nullptr, {{"frmMain2", "mnuAttachEmbed"}}, 1},
      {"item list: attach all ingredients", {MsgAnswer::Yes}, nullptr, {{"fraIngredients", "mnuAttach"}}, 1},
      {"item cost import, attached after", {MsgAnswer::Yes, MsgAnswer::Yes}, "items.csv",
       {{"fraIngredients", "mnuImport"}}, 2},
      {"item cost import of a file not in the format", {MsgAnswer::Yes}, "few.csv", {{"fraIngredients", "mnuImport"}}, 1},
      {"duplicate removal", {}, nullptr, {{"frmMain2", "mnuDuplicates"}, {"fraDuplicates", "Command1"}}, 1},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.what);
    testing::ShopApp t;
    PrepareSystem(t.app());
    t.db().execute("INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Servings) VALUES (1, '1', 'Stew', 2), "
                   "(2, '2', 'Stew - New', 2)");
    t.db().execute("INSERT INTO tblingredients (ingredientid, RecipeID, recipeid2, Steps, Quantity, Units, "
                   "Ingredients, ingredid) VALUES (21, 1, '1', 1, 2, 'tsp', 'Sea salt', '93')");
    t.closeDb();
    t.write("items.csv", "1,Flour,50 lbs,bag,20.00,0,lb\r\n");
    t.write("few.csv", "6,Too,few\r\n");
    for (MsgAnswer answer : walk.answers) t.dialogs().answer(answer);
    if (walk.file) t.dialogs().choose((t.path() / walk.file).string());
    for (const auto& [window, command] : walk.clicks) {
      Form* form = t.app().forms().get(window);
      ASSERT_NE(form, nullptr);
      form->show();
      ASSERT_TRUE(form->control(command).userClick()) << command;
    }
    EXPECT_EQ(t.screen().busySpells(), walk.hourglasses);
    EXPECT_FALSE(t.screen().busy());
  }
}

}  // namespace
}  // namespace kelvaro
