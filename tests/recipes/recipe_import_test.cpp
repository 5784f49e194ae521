// The recipe import command with files that end inside their last recipe,
// on every format and on both engines: the recipes before it are stored,
// the cut one is not, and the closing message names it.
#include <gtest/gtest.h>

#include <optional>

#include "core/startup/screen_layout.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "platform/data/database_copy.h"
#include "platform/system/files.h"
#include "recipes/recipe_window.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

std::string lines(std::initializer_list<std::string_view> all) {
  std::string text;
  for (std::string_view line : all) (text += line) += "\r\n";
  return text;
}

const char* const kRule = "                   - - - - - - - - - - - - - - - - - -";

std::string masterCook(std::string_view title, bool whole) {
  std::string text = lines({"", "* Exported from MasterCook *", "", title, "", "Recipe By     : Ann",
                            "Serving Size  : 4     Preparation Time :0:30", "Categories    : Soups", "",
                            "  Amount  Measure       Ingredient -- Preparation Method",
                            "--------  ------------  --------------------------------"});
  if (!whole) return text;  // the file ends at the ingredient heading
  return text + lines({"       2  cups          flour", "       1  tsp           salt", "", "Stir.", "", "", "", "", "",
                       kRule, ""});
}

std::string qzw(std::string_view title, bool whole) {
  std::string text = lines({"", "* Exported from Kelvaro *", "", title, "", "Recipe By     : Ann",
                            "Picture       : ", "Serving Size  : 4     Each", "Categories    : Soups,,,,,,,", "", "",
                            "  Amount  Measure       Ingredient -- Preparation Method",
                            "--------  ------------  --------------------------------"});
  if (!whole) return text;
  return text + lines({"       2          cups  Flour", "       1           tsp  Salt", "", "1   Stir.", "", "", "", "",
                       "", kRule, "", "Per Serving (excluding unknown items): 0", "", "",
                       "Nutr. Assoc. : 0 0 0 0 0 0 0 0 0", ""});
}

std::string mealMaster(std::string_view title, bool whole) {
  std::string text = lines({"MMMMM----- Recipe via Meal-Master (tm) v8.05", "",
                            std::string("      Title: ") + std::string(title), " Categories: Soups", "      Yield: 4",
                            ""});
  if (!whole) return text;
  return text + lines({"      2 c  flour", "      1 ts salt", "", "  Stir.", "", "MMMMM", ""});
}

std::string xml(std::string_view title, bool whole) {
  std::string text = "<RcpE name=\"" + std::string(title) + "\">\r\n<Serv qty=\"4\"/>\r\n";
  if (!whole) return text;
  return text + "<IngR name=\"flour\" unit=\"cups\" qty=\"2\"></IngR>\r\n<IngR name=\"salt\" unit=\"tsp\" qty=\"1\"/>\r\n"
                "<DirS>\r\n<DirT>\r\nStir.</DirT>\r\n</DirS>\r\n</RcpE>\r\n";
}

struct CutFile {
  const char* name;
  std::string bytes;
};

std::vector<CutFile> cutFiles() {
  const std::string xmlHead = "<?xml version=\"1.0\"?>\r\n<mx2 source=\"test\">\r\n";
  return {{"book.txt", masterCook("First", true) + masterCook("Second", false)},
          {"book.mxp", masterCook("First", true) + masterCook("Second", false)},
          {"book.kxp", masterCook("First", true) + masterCook("Second", false)},
          {"book.qzw", qzw("First", true) + qzw("Second", false)},
          {"club.mmf", mealMaster("First", true) + mealMaster("Second", false)},
          {"club.txt", mealMaster("First", true) + mealMaster("Second", false)},
          {"book.mx2", xmlHead + xml("First", true) + xml("Second", false)}};
}

class RecipeImportCutFile : public ::testing::TestWithParam<bool> {};

TEST_P(RecipeImportCutFile, StoresTheRecipesBeforeAndNamesTheCutOne) {
  for (const CutFile& file : cutFiles()) {
    SCOPED_TRACE(file.name);
    testing::ShopApp t;
    std::optional<testing::ServerDatabase> server;
    if (GetParam()) {
      server.emplace();
      if (!server->available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
      copyDatabase(t.db(), *Database::open(server->address()));
      t.closeDb();
      writeLines(t.path() / "DefaultPath.txt", {server->address()});
    }
    PrepareSystem(t.app());
    SelectScreenLayout(t.app());
    RecipeWindow& window = *CurrentRecipeWindow(t.app());
    window.show();
    writeBytesWhole(t.path() / file.name, file.bytes);
    t.dialogs().choose((t.path() / file.name).string());
    ASSERT_TRUE(window.Import.userClick());
    std::vector<std::string> shown;
    for (const auto& message : t.dialogs().messages()) shown.push_back(message.text);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Recipe Import May Take Some Time, Please Be Patient",
                         "1 recipe imported.\r\nRecipe 2: the file ends inside this recipe; it was not stored\r\n"
                         "These recipes were not imported.",
                         "Import Complete"}));
    auto db = server ? Database::open(server->address()) : Database::open(t.database());
    EXPECT_EQ(db->scalar("SELECT group_concat(Recipe, '|') FROM tblrecipedetails").toTextOrEmpty(), "First");
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tblingredients i JOIN tblrecipedetails r ON r.ID = i.RecipeID "
                         "WHERE r.Recipe = 'First'")
                  .toInt64(),
              2);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tblingredients").toInt64(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, RecipeImportCutFile, ::testing::Bool(),
                         [](const auto& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
