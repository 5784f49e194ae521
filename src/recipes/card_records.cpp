// The recipe card's SQL.
#include "recipes/card_records.h"

#include "catalog/item_records.h"
#include "platform/data/database.h"
#include "platform/data/row_write_reason.h"
#include "platform/value/text.h"
#include "recipes/costing_rules.h"
#include "recipes/recipe_details_row.h"

namespace kelvaro {

std::optional<CardRecipe> ReadCardRecipe(Database& db, std::int64_t id) {
  const std::optional<LoadedRecipeDetails> loaded =
      RecipeDetailsRow(kRecipeCardColumns).loadFirst(db, "ID = ?1", {Variant(id)}, "ID");
  if (!loaded) return std::nullopt;
  const RecipeDetails& r = loaded->asRead();
  CardRecipe card{r.recipe,     r.recipeby,  r.servings, r.newservings, r.servingtype, r.yieldtype, r.totalcost,
                  r.picturepath, r.notes,    r.printcopies, r.categories, {}, {}, {}, {}, {}, {}};
  for (auto [option, stored] : {std::pair{&card.printyield, &r.printyield}, {&card.printcost, &r.printcost},
                                {&card.printpercent, &r.printpercent}, {&card.printcategories, &r.printcategories},
                                {&card.printauthor, &r.printauthor}, {&card.printpicture, &r.printpicture}})
    *option = stored->toTextOrEmpty();
  return card;
}

namespace {

const std::string kLineColumns = "SELECT recipe, quantity, col1, units, ingredients, cost, percent FROM query1 ";

// Whether each line of the recipe, in query1's order, can be costed from its
// item, as the editor costs it (GetLineCost).
std::vector<bool> LinesCosted(Database& db, std::int64_t id) {
  std::vector<bool> costed;
  db.forEachRowView("SELECT i.staticunits, l.Unit, l.ParUnit, l.UnitSpec FROM tblingredients AS i" +
                        std::string(LinkedItemJoin()) + " WHERE i.RecipeID = ?1 ORDER BY i.Steps, i.ingredientid",
                    {Variant(id)}, [&](const Database::RowView& r) {
                      const ItemUnitTexts item{std::string(r.text(1)), std::string(r.text(2)), std::string(r.text(3))};
                      costed.push_back(GetLineCost(item, r.text(0), "", "").has_value());
                    });
  return costed;
}

void AddLines(Database& db, const std::string& where, std::int64_t id, std::vector<CardLine>& lines) {
  // The lines and what costs them, read as one.
  const Database::ReadScope snapshot(db);
  const std::size_t first = lines.size();
  db.forEachRowView(kLineColumns + where, {Variant(id)}, [&](const Database::RowView& r) {
    auto text = [&](int c) { return r.isNull(c) ? std::string() : r[c].toTextOrEmpty(); };
    lines.push_back({text(0), text(1), text(2), text(3), text(4), text(5), text(6)});
  });
  const std::vector<bool> costed = LinesCosted(db, id);
  if (costed.size() != lines.size() - first) return;
  for (std::size_t i = 0; i < costed.size(); ++i) lines[first + i].costed = costed[i];
}

}  // namespace

std::vector<CardLine> ReadCardLines(Database& db, std::int64_t id) {
  std::vector<CardLine> lines;
  AddLines(db, "WHERE recipeid = ?1", id, lines);
  return lines;
}

std::vector<CardLine> ReadCardLinesByName(Database& db, const std::string& name) {
  std::vector<std::int64_t> ids;
  db.forEachRowView("SELECT ID FROM tblrecipedetails WHERE Recipe = ?1 COLLATE NOCASE ORDER BY ID",
                    {Variant(Trim(name))}, [&](const Database::RowView& r) { ids.push_back(r[0].toInt64()); });
  std::vector<CardLine> lines;
  for (std::int64_t id : ids) AddLines(db, "WHERE recipeid = ?1", id, lines);
  return lines;
}

std::vector<CardDirection> ReadCardDirections(Database& db, std::int64_t id) {
  std::vector<CardDirection> steps;
  db.forEachRowView("SELECT steps, directions FROM sqldirections WHERE recipeid = ?1", {Variant(id)},
                    [&](const Database::RowView& r) { steps.push_back({r[0], r[1]}); });
  return steps;
}

void SaveCardOptions(Database& db, std::int64_t id, const CardOptions& o) {
  const RowWriteReason reason(
      "rests on no row read: the options as chosen in the print dialog (not loaded from the row), which the card reads back.");
  db.execute(
      "UPDATE tblrecipedetails SET printcopies = ?2, printyield = ?3, printcost = ?4, printpercent = ?5, "
      "PrintCategories = ?6, PrintAuthor = ?7, printpicture = ?8 WHERE ID = ?1",
      {Variant(id), Variant(o.copies), Variant(o.printyield), Variant(o.printcost), Variant(o.printpercent),
       Variant(o.printcategories), Variant(o.printauthor), Variant(o.printpicture)});
}

}  // namespace kelvaro
