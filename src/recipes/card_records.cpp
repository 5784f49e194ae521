// The recipe card's SQL.
#include "recipes/card_records.h"

#include <utility>

#include "catalog/item_records.h"
#include "platform/data/database.h"
#include "platform/value/text.h"
#include "recipes/costing_rules.h"
#include "recipes/recipe_details_row.h"

namespace kelvaro {

std::optional<CardRecipe> ReadCardRecipe(Database& db, std::int64_t id) {
  const std::optional<LoadedRecipeDetails> loaded =
      RecipeDetailsRow(kRecipeCardColumns).loadFirst(db, "ID = ?1", {Variant(id)}, "ID");
  if (!loaded) return std::nullopt;
  const RecipeDetails& r = loaded->asRead();
  return CardRecipe{r.recipe,    r.recipeby,   r.servings, r.newservings, r.servingtype,
                    r.yieldtype, r.totalcost, r.picturepath, r.notes,     r.categories};
}

namespace {

// A read's column with the member of the row it fills: a read names its
// columns in its SELECT from its table of them, and each row takes every
// column into its own member.
template <class Row, class Member>
struct ReadField {
  const char* column;
  Member Row::*member;
};

void Take(const Database::RowView& r, int c, std::string& into) { into = r.isNull(c) ? std::string() : r[c].toTextOrEmpty(); }
void Take(const Database::RowView& r, int c, Variant& into) { into = r[c]; }

// "SELECT <the columns> <rest>", each row given filled.
template <class Row, class Member, std::size_t N, class Each>
void ForEachRead(Database& db, const ReadField<Row, Member> (&fields)[N], const std::string& rest, const Params& params,
                 Each&& each) {
  std::string sql = "SELECT ";
  for (std::size_t c = 0; c < N; ++c) sql += std::string(c ? ", " : "") + fields[c].column;
  db.forEachRowView(sql + " " + rest, params, [&](const Database::RowView& r) {
    Row row{};
    for (std::size_t c = 0; c < N; ++c) Take(r, static_cast<int>(c), row.*fields[c].member);
    each(std::move(row));
  });
}

constexpr ReadField<CardLine, std::string> kLineFields[] = {
    {"recipe", &CardLine::recipe},   {"quantity", &CardLine::quantity},       {"col1", &CardLine::col1},
    {"units", &CardLine::units},     {"ingredients", &CardLine::ingredients}, {"cost", &CardLine::cost},
    {"percent", &CardLine::percent}};

// A line's units and its item's, as the costing reads them.
struct LineUnits {
  std::string staticunits, unit, parUnit, unitSpec;
};
constexpr ReadField<LineUnits, std::string> kLineUnitFields[] = {{"i.staticunits", &LineUnits::staticunits},
                                                                 {"l.Unit", &LineUnits::unit},
                                                                 {"l.ParUnit", &LineUnits::parUnit},
                                                                 {"l.UnitSpec", &LineUnits::unitSpec}};

constexpr ReadField<CardDirection, Variant> kDirectionFields[] = {{"steps", &CardDirection::steps},
                                                                  {"directions", &CardDirection::directions}};

// Whether each line of the recipe, in query1's order, can be costed from its
// item, as the editor costs it (GetLineCost).
std::vector<bool> LinesCosted(Database& db, std::int64_t id) {
  std::vector<bool> costed;
  ForEachRead(db, kLineUnitFields,
              "FROM tblingredients AS i" + std::string(LinkedItemJoin()) +
                  " WHERE i.RecipeID = ?1 ORDER BY i.Steps, i.ingredientid",
              {Variant(id)}, [&](LineUnits&& l) {
                const ItemUnitTexts item{std::move(l.unit), std::move(l.parUnit), std::move(l.unitSpec)};
                costed.push_back(GetLineCost(item, l.staticunits, "", "").has_value());
              });
  return costed;
}

void AddLines(Database& db, std::int64_t id, std::vector<CardLine>& lines) {
  // The lines and what costs them, read as one.
  const Database::ReadScope snapshot(db);
  const std::size_t first = lines.size();
  ForEachRead(db, kLineFields, "FROM query1 WHERE recipeid = ?1", {Variant(id)},
              [&](CardLine&& line) { lines.push_back(std::move(line)); });
  const std::vector<bool> costed = LinesCosted(db, id);
  if (costed.size() != lines.size() - first) return;
  for (std::size_t i = 0; i < costed.size(); ++i) lines[first + i].costed = costed[i];
}

}  // namespace

std::vector<CardLine> ReadCardLines(Database& db, std::int64_t id) {
  std::vector<CardLine> lines;
  AddLines(db, id, lines);
  return lines;
}

std::vector<CardLine> ReadCardLinesByName(Database& db, const std::string& name) {
  std::vector<CardLine> lines;
  for (const LoadedRecipeDetails& recipe : RecipeDetailsRow(kRecipeNameColumns)
                                               .load(db, "Recipe = ?1 COLLATE NOCASE", {Variant(Trim(name))}, "ID"))
    AddLines(db, recipe.asRead().id, lines);
  return lines;
}

std::vector<CardDirection> ReadCardDirections(Database& db, std::int64_t id) {
  std::vector<CardDirection> steps;
  ForEachRead(db, kDirectionFields, "FROM sqldirections WHERE recipeid = ?1", {Variant(id)},
              [&](CardDirection&& step) { steps.push_back(std::move(step)); });
  return steps;
}

}  // namespace kelvaro
