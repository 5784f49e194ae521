// The item list window's grid and item name box, filled from tblingredlist.
// Its procedures work on MainDatabase within the caller's step; none
// touches the row label lblRow.
#pragma once

#include <string>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

class fraIngredients;

// The grid's columns (0 to 11) and their header texts.
inline constexpr int kItemGridCols = 12;

// The text of column `col` of a listed item's read (the grid's select), as
// the grid shows it; "" past its columns.
std::string ItemGridCellText(const std::vector<Variant>& read, int col);
// Lists the rows the filter box chooses: "Filter" or "No Filter" (or entry 0)
// every item, entries 1 to 3 their fixed filters, other text the items whose
// Item ID it is; an empty box lists nothing.
void LoadIngredientGrid(fraIngredients& w);
// Lists the items whose name contains the filter box's text (letter case
// ignored, the pattern wildcards kept); an empty box lists nothing.
void FilterIngredientGrid(fraIngredients& w);
// The reads of the one or the other (by name when `byName`) asked for ahead,
// to come with the next exchange (on a server, a write's commit).
void PrefetchIngredientGrid(fraIngredients& w, bool byName);

}  // namespace kelvaro
