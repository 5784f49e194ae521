// The recipe book's saved queries: their names and columns, scaling of
// quantities, step order and the sums they return.
#include "core/schema/saved_queries.h"
#include "core/schema/schema_steps.h"
#include "schema_fixture.h"

namespace kelvaro::testing {
namespace {

class SavedQueryTest : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    UpgradeSchema(db());
    // Recipe 1 made for 4, scaled to 6 (and 8 for the second print amount);
    // its lines were entered out of step order.
    db().executeScript(
        "INSERT INTO tblrecipedetails (ID, Recipe, Servings, newservings, newservings2, YieldType, TotalCost)"
        " VALUES (1, 'Marinara', 4, 6, 8, 'uswt', 12.5);"
        "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients, Yield, yieldmetric,"
        " PercentMain, Percent, TheCost) VALUES"
        " (1, 2, 1, 'oz', 'Basil', 0.0625, 0.028, 0, 10, 0.5),"
        " (1, 1, 2, 'lb', 'Tomatoes', 2, 0.9, 100, 100, 3),"
        " (1, 3, 4, 'lb', 'Onions', 4, 1.8, 100, 50, 2);"
        "INSERT INTO tbldirections (RecipeID, Steps, Directions) VALUES"
        " (1, 2, 'Simmer.'), (1, 1, 'Chop.');");
  }
};

struct ViewColumns {
  const char* view;
  std::vector<std::string> columns;
};

// Each saved query answers under its name with the columns its readers use.
TEST_F(SavedQueryTest, ViewsAnswerWithTheirColumnNames) {
  const ViewColumns cases[] = {
      {"sqlvevododozo", {"recipeid", "steps", "units", "ingredients", "multiple", "servings", "newservings", "yieldtype"}},
      {"sqlrecipecost", {"id", "totalcost", "sumofyield"}},
      {"sqlsum", {"recipeid", "percentmain", "sumofyield", "sumofyieldMetric", "units"}},
      {"query1", {"recipeid", "recipe", "steps", "quantity", "units", "ingredients", "percent", "cost", "col1",
                  "col2", "col3", "col4", "col5", "col6"}},
      {"sqldirections", {"recipeid", "steps", "directions"}},
      {"sqlexportdirec", {"recipeid", "steps", "directions"}},
      {"sqlexportingred", {"recipeid", "steps", "quantity", "units", "ingredients"}},
  };
  ASSERT_EQ(std::size(cases), schema::SavedQueries().size());
  for (const auto& c : cases) {
    EXPECT_TRUE(db().viewExists(c.view)) << c.view;
    EXPECT_EQ(columns(c.view), c.columns) << c.view;
  }
}

// Lines come in ascending steps, quantities scaled to each serving amount.
TEST_F(SavedQueryTest, LinesInStepOrderScaledToServings) {
  EXPECT_EQ(text("SELECT group_concat(ingredients || '=' || multiple, ' ') FROM sqlvevododozo WHERE recipeid = 1"),
            "Tomatoes=3.0 Basil=1.5 Onions=6.0");
  EXPECT_EQ(text("SELECT group_concat(col1 || '/' || col2, ' ') FROM query1 WHERE lower(recipe) = 'marinara'"),
            "3.0/4.0 1.5/2.0 6.0/8.0");
  EXPECT_EQ(text("SELECT group_concat(ingredients, ',') FROM sqlexportingred WHERE recipeid = 1"),
            "Tomatoes,Basil,Onions");
  EXPECT_EQ(text("SELECT group_concat(directions, ' ') FROM sqldirections WHERE recipeid = 1"), "Chop. Simmer.");
}

// A view stored with an older definition is made again.
TEST_F(SavedQueryTest, OlderViewMadeAgain) {
  db().execute("DROP VIEW sqlrecipecost");
  db().execute("CREATE VIEW sqlrecipecost AS SELECT ID AS id, TotalCost AS totalcost, 0 AS sumofyield"
               " FROM tblrecipedetails");
  schema::CreateSavedQueries(db());
  EXPECT_EQ(text("SELECT totalcost || '/' || sumofyield FROM sqlrecipecost WHERE id = 1"), "5.5/6.0625");
}

// The cost query sums the yields and the stored costs of all lines (not the
// recipe's total with labour and waste); the main-ingredient query
// sums the main lines only, and has no row for a recipe without one.
TEST_F(SavedQueryTest, SumsOfYields) {
  EXPECT_EQ(text("SELECT totalcost || '/' || sumofyield FROM sqlrecipecost WHERE id = 1"), "5.5/6.0625");
  EXPECT_EQ(text("SELECT sumofyield || '/' || round(sumofyieldMetric, 2) || '/' || units FROM sqlsum"
                 " WHERE percentmain = 100 AND recipeid = 1"),
            "6.0/2.7/lb");
  db().execute("UPDATE tblingredients SET PercentMain = 0");
  EXPECT_EQ(count("SELECT count(*) FROM sqlsum WHERE percentmain = 100 AND recipeid = 1"), 0);
}

}  // namespace
}  // namespace kelvaro::testing
