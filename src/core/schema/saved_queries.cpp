// Views of the recipe book. Each returns the columns its readers ask for,
// plus the columns they filter on; rows come in ascending step order.
#include "core/schema/saved_queries.h"

#include "platform/data/database.h"
#include "platform/data/sql_text.h"

namespace kelvaro::schema {

namespace {

// A line's quantity scaled from the recipe's servings to another amount.
std::string Scaled(const std::string& servingsField) {
  return "CAST(i.Quantity AS REAL) * r." + servingsField + " / r.Servings";
}

const std::string kLinesOfRecipe =
    " FROM tblingredients AS i JOIN tblrecipedetails AS r ON r.ID = i.RecipeID"
    " ORDER BY i.Steps, i.ingredientid";

const std::string kDirections =
    "SELECT RecipeID AS recipeid, Steps AS steps, Directions AS directions"
    " FROM tbldirections ORDER BY Steps, directionsid";

}  // namespace

const std::vector<SavedQuery>& SavedQueries() {
  static const std::vector<SavedQuery> queries = {
      {"sqlvevododozo",
       "SELECT i.RecipeID AS recipeid, i.Steps AS steps, i.Units AS units,"
       " i.Ingredients AS ingredients, " + Scaled("newservings") + " AS multiple,"
       " r.Servings AS servings, r.newservings AS newservings, r.YieldType AS yieldtype" +
           kLinesOfRecipe},
      {"sqlrecipecost",
       "SELECT r.ID AS id,"
       " (SELECT sum(c.TheCost) FROM tblingredients AS c WHERE c.RecipeID = r.ID) AS totalcost,"
       " (SELECT sum(y.Yield) FROM tblingredients AS y WHERE y.RecipeID = r.ID) AS sumofyield"
       " FROM tblrecipedetails AS r"},
      // One row per recipe and PercentMain; units of the first such line.
      {"sqlsum",
       "SELECT i.RecipeID AS recipeid, i.PercentMain AS percentmain,"
       " sum(i.Yield) AS sumofyield, sum(i.yieldmetric) AS sumofyieldMetric,"
       " (SELECT u.Units FROM tblingredients AS u WHERE u.RecipeID = i.RecipeID"
       " AND u.PercentMain = i.PercentMain ORDER BY u.Steps, u.ingredientid LIMIT 1) AS units"
       " FROM tblingredients AS i GROUP BY i.RecipeID, i.PercentMain"},
      {"query1",
       "SELECT i.RecipeID AS recipeid, r.Recipe AS recipe, i.Steps AS steps,"
       " i.Quantity AS quantity, i.Units AS units, i.Ingredients AS ingredients,"
       " i.Percent AS percent, i.TheCost AS cost, " + Scaled("newservings") + " AS col1, " +
           Scaled("newservings2") + " AS col2, " + Scaled("newservings3") + " AS col3, " +
           Scaled("newservings4") + " AS col4, " + Scaled("newservings5") + " AS col5, " +
           Scaled("newservings6") + " AS col6" + kLinesOfRecipe},
      {"sqldirections", kDirections},
      {"sqlexportdirec", kDirections},
      {"sqlexportingred",
       "SELECT i.RecipeID AS recipeid, i.Steps AS steps, i.Quantity AS quantity,"
       " i.Units AS units, i.Ingredients AS ingredients"
       " FROM tblingredients AS i ORDER BY i.Steps, i.ingredientid"},
  };
  return queries;
}

void CreateSavedQueries(Database& db) {
  for (const SavedQuery& q : SavedQueries()) {
    const std::optional<std::string> found = db.viewDefinition(q.name);
    // A view from an older definition is made again.
    if (found && found->ends_with(kelvaro::detail::translateDialect(q.select))) continue;
    if (found) db.execute("DROP VIEW \"" + q.name + "\"");
    db.createView(q.name, q.select);
  }
}

}  // namespace kelvaro::schema
