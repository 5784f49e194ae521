// Two terminals printing one recipe: each prints with the options its own
// print dialog chose, whatever the other stores with the recipe meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/script/script_parser.h"
#include "fixtures/round_trip_walk.h"
#include "platform/data/database.h"
#include "terminals/two_tills.h"

namespace kelvaro {
namespace {

using testing::Engine;
using testing::WalkTerminal;

constexpr const char* kRecipe[] = {
    "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, newservings, ServingType, YieldType, "
    "TotalCost, Categoryname) VALUES (1, '1', 'Chili', 'Ann', 4, 4, 'Bowls', 'uswt', 10, 'Soup')",
    "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients, Yield) VALUES "
    "(1, 1, 2, 'lb', 'beef', 10)"};

// The multi-serving print as far as its setup window, for the amounts of
// `option` (Option2: 3 amounts, Option5: 6).
std::string ServingsSetup(const char* option) {
  return std::string("show frmMain2\nselect frmMain2.lstRecipeList \"Chili\"\nanswer Yes\nclick frmMain2.cmdMPrint\n"
                     "expect msg \"Are You Printing Multiple Servings?\" title \"Choose Servings\"\n"
                     "click fraPrintOption.") +
         option + "\nclick fraPrintOption.Command1\nexpect visible fraPrintServings\n";
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class RecipePrintTwoTerminals : public testing::TwoTillShop<> {
 protected:
  void SetUp() override {
    openShop(GetParam());
    if (IsSkipped()) return;
    const std::unique_ptr<Database> shop = Database::open(database_);
    for (const char* sql : kRecipe) shop->execute(sql);
  }
  static void Run(WalkTerminal& till, const std::string& commands) {
    till.runner().run(script::parseScript(commands + "\n", "terminal"));
  }
};

// A chooses three amounts; B then prints six amounts of the same recipe,
// copies and yield of its own; A's printout has A's three blocks at A's
// amounts, without the yield A left off.
TEST_P(RecipePrintTwoTerminals, MultiServingPrintsTheAmountsChosenAtItsTerminal) {
  WalkTerminal a(folderA_.path(), database_);
  WalkTerminal b(folderB_.path(), database_);
  Run(a, ServingsSetup("Option2"));
  Run(b, ServingsSetup("Option5") +
             "type fraPrintServings.Text1 \"8\"\ntype fraPrintServings.Text2 \"12\"\ntype fraPrintServings.Text3 "
             "\"16\"\ntype fraPrintServings.Text4 \"20\"\ntype fraPrintServings.Text5 \"24\"\nset fraPrintServings.Text6 "
             "\"3\"\nclick fraPrintServings.Command1\nexpect nomsg\nexpect unloaded fraPrintServings");
  ASSERT_EQ(b.printedJobs().size(), 1u);
  Run(a, "type fraPrintServings.Text1 \"6\"\ntype fraPrintServings.Text2 \"10\"\nclick fraPrintServings.Check1\n"
         "click fraPrintServings.Command1\nexpect nomsg\nexpect unloaded fraPrintServings");
  const std::vector<std::string> jobs = a.printedJobs();
  ASSERT_EQ(jobs.size(), 1u);
  const std::string& printed = jobs.front();
  EXPECT_EQ(Count(printed, "Serves"), 3u) << printed;
  for (const char* amount : {" 4 -Bowls", " 6 -Bowls", " 10 -Bowls"})
    EXPECT_NE(printed.find(amount), std::string::npos) << amount << "\n" << printed;
  EXPECT_EQ(printed.find("Total Yield"), std::string::npos) << printed;
}

// The card's options stand in the recipe's row as another terminal's print
// left them (author and cost on, categories and yield off), and that
// terminal stores them again the moment anything is written to the row; A
// prints its card with categories and yield on, author and cost off.
TEST_P(RecipePrintTwoTerminals, CardPrintsTheOptionsChosenAtItsTerminal) {
  if (GetParam() == Engine::File) {
    // On the file the other terminal's write lands right after any of A's.
    Database::open(database_)->execute(
        "CREATE TRIGGER other_terminal_prints AFTER UPDATE ON tblrecipedetails WHEN NEW.printcopies IS NOT 3 BEGIN "
        "UPDATE tblrecipedetails SET printcopies = 3, printyield = 'No', printcost = 'Yes', PrintCategories = 'No', "
        "PrintAuthor = 'Yes' WHERE ID = NEW.ID; END");
  }
  WalkTerminal b(folderB_.path(), database_);
  Run(b, "sql \"UPDATE tblrecipedetails SET printcopies = 3, printyield = 'No', printcost = 'Yes', PrintCategories = "
         "'No', PrintAuthor = 'Yes' WHERE ID = 1\"");
  WalkTerminal a(folderA_.path(), database_);
  Run(a, "show frmMain2\nselect frmMain2.lstRecipeList \"Chili\"\nshow fraSinglecopies\n"
         "set fraSinglecopies.Text1 \"2\"\nclick fraSinglecopies.Check5\nclick fraSinglecopies.Check4\n"
         "click fraSinglecopies.Command1\nexpect nomsg\nexpect unloaded fraSinglecopies");
  const std::vector<std::string> jobs = a.printedJobs();
  ASSERT_EQ(jobs.size(), 1u);
  const std::string& printed = jobs.front();
  for (const char* shown : {"Categories:", "Yield:"})
    EXPECT_NE(printed.find(shown), std::string::npos) << shown << "\n" << printed;
  for (const char* left : {"Recipe By:", "Total Cost:"})
    EXPECT_EQ(printed.find(left), std::string::npos) << left << "\n" << printed;
}

INSTANTIATE_TEST_SUITE_P(BothEngines, RecipePrintTwoTerminals, ::testing::Values(Engine::File, Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>& engine) {
                           return engine.param == Engine::Server ? "Server" : "File";
                         });

}  // namespace
}  // namespace kelvaro
