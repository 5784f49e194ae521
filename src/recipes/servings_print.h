// The multi-serving printout of one recipe: for two to six serving amounts,
// pages each headed by the recipe's name and categories and holding as many
// serving blocks (amount, ingredient lines, yield, rule) as the length of
// the recipe allows; one print document.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/value/variant.h"
#include "recipes/recipe_card_parts.h"
#include "recipes/servings_records.h"

namespace kelvaro {

class App;

// The blocks (1 to `amounts`) of each page: pages take blocks in order up to
// a capacity that falls as the recipe's ingredient lines grow (6 blocks up to
// 5 lines, 5 up to 8, 4 up to 11, 3 up to 16, 2 up to 27, then 1).
std::vector<std::vector<int>> ServingPagePlan(std::int64_t ingredientLines, int amounts);

// The yield a block shows for `amount` servings, with its unit ("Qts" for
// the U.S. volume); 0 when the recipe's servings are no number or 0.
MeasuredYield ServingBlockYield(const CardRecipe& recipe, const Variant& amount, const std::string& totalYield,
                             const std::vector<CardLine>& lines);

// Prints recipe `id` for the first `amounts` (2 to 6) of the amounts chosen,
// with the copies and yield option chosen, on the current printer, in
// decimals or in fractions.
void PrintServings(App& app, std::int64_t id, int amounts, const ServingOptions& options, bool decimals);

}  // namespace kelvaro
