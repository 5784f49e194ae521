// What the recipe window shows of a recipe's numbers, computed apart from
// the window: the ingredient grid's row of one line (its unit stepped to a
// handier one, the quantity as a fraction or a decimal) and the yield
// display of the seven yield measures.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "recipes/recipe_records.h"

namespace kelvaro {

// The window's quantity display: "Decimals", else fractions, smart or not.
struct QuantityDisplay {
  bool decimals = false;
  bool smartFractions = false;
};

// The grid row of one line: quantity, unit, ingredient and order number.
std::vector<std::string> IngredientGridRow(const IngredientLine& line, const QuantityDisplay& display);

enum class YieldOption { None, USWt, USOunce, USVol };

struct YieldDisplay {
  YieldOption option = YieldOption::None;  // the U.S. option button to select
  std::string amount;                      // Label13
  std::optional<std::string> unit;         // Label15; none keeps its caption
};

struct GridCells {
  std::string quantity, unit;
};

// The yield of a shown recipe with ingredient lines by its measure: the U.S.
// measures from the total yield in pounds, the metric ones by adding the
// grid's metric lines as shown. An unknown measure shows "0" and keeps the
// unit caption.
YieldDisplay ComputeYieldDisplay(const std::string& yieldType, const std::string& totalYield,
                                 const std::vector<GridCells>& rows);

// The pound yield at the scaled count: total / servings x newServings in
// "####.##", as a number text; "0" when it cannot be worked out (no lines,
// servings empty, zero or no number).
std::string ScaledYieldPounds(const std::string& totalYield, const Variant& servings, const Variant& newServings);

}  // namespace kelvaro
