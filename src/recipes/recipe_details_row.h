// A recipe's row in the book (tblrecipedetails) as the recipe windows read it
// and write it back: one member a column of the table, its stored value (the
// key as a number). A road reads a declared set of its columns
// (RecipeDetailsColumnSet) and its save checks and writes only those.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/data/row_def.h"
#include "platform/value/variant.h"

namespace kelvaro {

inline constexpr int kCategorySlots = 8;
// The recipe's eight category columns, in slot order.
inline constexpr std::array<std::string_view, kCategorySlots> kCategoryColumns = {
    "Categoryname",  "Categoryname2", "Categoryname3", "Categoryname4",
    "Categoryname5", "Categoryname6", "Categoryname7", "Categoryname8"};

struct RecipeDetails {
  std::int64_t id = 0;
  Variant recipe, recipeby, servings, servingtype, newservings, preptime, notes, picturepath;
  std::array<Variant, kCategorySlots> categories;  // Categoryname .. Categoryname8
  Variant yieldtype, laborcost, costwaste, totalcost, printcopies;
  // Print options as stored; the prints take theirs from their dialogs and
  // neither read nor write these.
  Variant printyield, printcost, printpercent, printcategories, printauthor, printpicture;
  friend bool operator==(const RecipeDetails&, const RecipeDetails&) = default;
};
// The columns after the key, in the table's order.
enum class RecipeDetailsColumn : unsigned {
  Recipe, Recipeby, Servings, ServingType, NewServings, PrepTime, Notes, PicturePath,
  Category1, Category2, Category3, Category4, Category5, Category6, Category7, Category8,
  YieldType, LaborCost, CostWaste, TotalCost, PrintCopies,
  PrintYield, PrintCost, PrintPercent, PrintCategories, PrintAuthor, PrintPicture,
  End  // how many there are
};
// A set of those columns; the key is in every set.
using RecipeDetailsColumnSet = ColumnSetOf<RecipeDetailsColumn>;
// The recipe's name: the list's delete, the duplicates' pass, the costing's
// check of the name its item takes.
inline constexpr RecipeDetailsColumnSet kRecipeNameColumns{RecipeDetailsColumn::Recipe};
// The header the recipe window shows and writes back.
inline constexpr RecipeDetailsColumnSet kRecipeHeaderColumns{
    RecipeDetailsColumn::Recipe,   RecipeDetailsColumn::Recipeby, RecipeDetailsColumn::Servings,
    RecipeDetailsColumn::ServingType, RecipeDetailsColumn::PrepTime, RecipeDetailsColumn::Notes,
    RecipeDetailsColumn::YieldType};
// The eight category slots the categories editor writes.
inline constexpr RecipeDetailsColumnSet kRecipeCategoryColumns{
    RecipeDetailsColumn::Category1, RecipeDetailsColumn::Category2, RecipeDetailsColumn::Category3,
    RecipeDetailsColumn::Category4, RecipeDetailsColumn::Category5, RecipeDetailsColumn::Category6,
    RecipeDetailsColumn::Category7, RecipeDetailsColumn::Category8};
// The labour rate and the waste the costing writes back.
inline constexpr RecipeDetailsColumnSet kRecipeCostColumns{RecipeDetailsColumn::LaborCost,
                                                           RecipeDetailsColumn::CostWaste};
// What the recipe card prints of the recipe.
inline constexpr RecipeDetailsColumnSet kRecipeCardColumns{
    RecipeDetailsColumn::Recipe,       RecipeDetailsColumn::Recipeby,        RecipeDetailsColumn::Servings,
    RecipeDetailsColumn::NewServings,  RecipeDetailsColumn::ServingType,     RecipeDetailsColumn::YieldType,
    RecipeDetailsColumn::TotalCost,    RecipeDetailsColumn::PicturePath,     RecipeDetailsColumn::Notes,
    RecipeDetailsColumn::Category1,    RecipeDetailsColumn::Category2,       RecipeDetailsColumn::Category3,
    RecipeDetailsColumn::Category4,    RecipeDetailsColumn::Category5,       RecipeDetailsColumn::Category6,
    RecipeDetailsColumn::Category7,    RecipeDetailsColumn::Category8};
using LoadedRecipeDetails = RowAsRead<RecipeDetails>;
// The recipe's row over a set of its columns, the key first.
const RowDef<RecipeDetails>& RecipeDetailsRow(RecipeDetailsColumnSet columns);

}  // namespace kelvaro
