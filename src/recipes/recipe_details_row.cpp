// The recipe's row, its columns named once.
#include "recipes/recipe_details_row.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace kelvaro {

namespace {

// Every column after the key with its member, in the table's order (as
// RecipeDetailsColumn names them).
struct DetailsColumnDef {
  const char* name;
  Variant RecipeDetails::*member;  // none for a category slot
  int slot;                        // the slot, from 0, of a category column
};
// An entry's position is its RecipeDetailsColumn value, so the two lists must keep the same order:
// entry 8 is Category1, which reads slot 0. Swapping two entries here alone would make a set pick
// the wrong column.
constexpr DetailsColumnDef kDetailsColumns[] = {
    {"Recipe", &RecipeDetails::recipe, -1},       {"Recipeby", &RecipeDetails::recipeby, -1},
    {"Servings", &RecipeDetails::servings, -1},   {"ServingType", &RecipeDetails::servingtype, -1},
    {"newservings", &RecipeDetails::newservings, -1},
    {"PrepTime", &RecipeDetails::preptime, -1},   {"Notes", &RecipeDetails::notes, -1},
    {"picturepath", &RecipeDetails::picturepath, -1},
    {kCategoryColumns[0].data(), nullptr, 0},     {kCategoryColumns[1].data(), nullptr, 1},
    {kCategoryColumns[2].data(), nullptr, 2},     {kCategoryColumns[3].data(), nullptr, 3},
    {kCategoryColumns[4].data(), nullptr, 4},     {kCategoryColumns[5].data(), nullptr, 5},
    {kCategoryColumns[6].data(), nullptr, 6},     {kCategoryColumns[7].data(), nullptr, 7},
    {"YieldType", &RecipeDetails::yieldtype, -1}, {"laborcost", &RecipeDetails::laborcost, -1},
    {"costwaste", &RecipeDetails::costwaste, -1}, {"TotalCost", &RecipeDetails::totalcost, -1},
    {"printcopies", &RecipeDetails::printcopies, -1},
    {"printyield", &RecipeDetails::printyield, -1}, {"printcost", &RecipeDetails::printcost, -1},
    {"printpercent", &RecipeDetails::printpercent, -1}, {"PrintCategories", &RecipeDetails::printcategories, -1},
    {"PrintAuthor", &RecipeDetails::printauthor, -1}, {"printpicture", &RecipeDetails::printpicture, -1}};
// Catches an entry added to only one of the two lists, now 27 each; it compares counts, not order.
static_assert(std::size(kDetailsColumns) == static_cast<std::size_t>(RecipeDetailsColumn::End));

// Pairs a column's name with a getter and a setter, through the member pointer if there is one,
// else through the category slot.
RowColumn<RecipeDetails> DetailsColumn(const DetailsColumnDef& c) {
  if (c.member) {
    Variant RecipeDetails::*member = c.member;
    return {c.name, [member](const RecipeDetails& r) { return r.*member; },
            [member](RecipeDetails& r, const Variant& v) { r.*member = v; }};
  }
  // Only entries without a member get here, with slots 0 to 7; the -1 of the others would become a
  // huge index in this cast.
  const auto slot = static_cast<std::size_t>(c.slot);
  return {c.name, [slot](const RecipeDetails& r) { return r.categories[slot]; },
          [slot](RecipeDetails& r, const Variant& v) { r.categories[slot] = v; }};
}

RowDef<RecipeDetails> MakeDetailsRow(RecipeDetailsColumnSet set) {
  // The key has no value in RecipeDetailsColumn, so it is put first here whatever the set holds,
  // even an empty one.
  std::vector<RowColumn<RecipeDetails>> columns{{"ID", [](const RecipeDetails& r) { return Variant(r.id); },
                                                 [](RecipeDetails& r, const Variant& v) { r.id = v.toInt64(); }}};
  // Walks the table rather than the set, so the order a set is written in does not matter:
  // kRecipeCardColumns names NewServings before ServingType, yet ServingType (3) is added before
  // newservings (4).
  for (std::size_t c = 0; c < std::size(kDetailsColumns); ++c)
    if (set.has(static_cast<RecipeDetailsColumn>(c))) columns.push_back(DetailsColumn(kDetailsColumns[c]));
  RowDef<RecipeDetails> def("tblrecipedetails", std::move(columns));
  def.membersAsStored();  // the key an integer, every other member a Variant as read
  return def;
}

}  // namespace

// The result is a reference, so the definition behind it has to outlive this call; MakeDetailsRow
// is handed over as the builder, not called here.
const RowDef<RecipeDetails>& RecipeDetailsRow(RecipeDetailsColumnSet columns) {
  return RowDefOfColumns(columns, MakeDetailsRow);
}

}  // namespace kelvaro
