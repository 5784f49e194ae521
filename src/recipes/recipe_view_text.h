// The recipe view's text: the recipe as the recipe window shows it, in fixed
// columns (13-character labels, 10/8 quantity and unit fields), with or
// without the ingredient costs and their total.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

struct RecipeViewSource {
  std::string name, author, serves, servingType, prepTime, yieldAmount, yieldUnit;
  std::array<Variant, 8> categories;
  struct Ingredient {
    std::string quantity, unit, name;
  };
  std::vector<Ingredient> ingredients;
  struct Step {
    std::string number, text;
  };
  std::vector<Step> steps;
  std::string notes;
  // The cost variant: a cost text per ingredient line for `baseServings`,
  // shown for `servingsNow`; "No Cost" shown as it is.
  bool withCosts = false;
  std::vector<std::string> lineCosts;
  double servingsNow = 0, baseServings = 0;
  std::string currency;
};

// The lines of the text, without line ends.
std::vector<std::string> RecipeViewLines(const RecipeViewSource& source);

}  // namespace kelvaro
