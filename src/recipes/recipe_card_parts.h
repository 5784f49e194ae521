// The pieces of the recipe card (recipe_card.h): the card's context, the
// heading's figures, the heading, the ingredient list and the notes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recipes/card_records.h"

namespace kelvaro {

class App;
class Database;
class Printer;

// What every part of one card prints from, worked out once by the driver.
struct RecipeCard {
  App& app;
  Printer& printer;
  Database& db;
  std::int64_t id = 0;
  bool severalSelected = false;  // lines print `quantity` and the card is for `servings`
  bool decimals = false;         // the recipe window shows decimals
  bool smartFractions = false;
  double shownYield = 0;         // the yield figure the recipe window shows
  std::string currency;
  CardOptions options;           // as chosen in the print dialog
};

// The servings a card is printed for: the stored ones when several recipes
// are printed, else the amount the recipe window scaled it to.
const Variant& CardServings(const RecipeCard& card, const CardRecipe& recipe);
// A cost of the recipe's stored servings for `amount` servings; none without
// servings or an amount. The total and every line's cost scale by it, so the
// lines add up to the total printed.
std::optional<double> CostForServings(const CardRecipe& recipe, const Variant& amount, double cost);

// The heading's figures for the serving amount printed.
struct CardFigures {
  std::string totalCost;  // "####.00"; empty without servings or cost
  double yield = 0;
  std::string yieldUnit;
};
// quantities/units: the recipe's lines as stored, for the metric yields.
CardFigures ComputeCardFigures(const CardRecipe& recipe, const Variant& amount, const std::string& totalYield,
                               const std::vector<CardLine>& lines);

// The yield for `amount` servings in the recipe's yield measure: U.S. ones
// from the lines' total yield in pounds, metric ones by adding the lines in
// the measure's large and small units; 0 and no unit for no known measure.
struct MeasuredYield {
  double total = 0;
  std::string unit;
};
MeasuredYield MeasureYield(const CardRecipe& recipe, const Variant& amount, const std::string& totalYield,
                           const std::vector<CardLine>& lines);

// The category lines: the filled slots in slot order, five on the first line.
std::vector<std::string> CategoryLines(const std::array<Variant, 8>& slots);

void PrintRecipeHeading(const RecipeCard& card, const CardRecipe& recipe, const std::vector<CardLine>& lines);
// The ingredient list in the window's form, then the embedded recipes'
// sections; clears strPrintEmbedded.
void PrintIngredientList(const RecipeCard& card, const CardRecipe& recipe, const std::vector<CardLine>& lines);
// The notes word-wrapped to `width`, each line after 5 blanks; before a line
// at the page's foot the continuation heading with `recipeName`.
void PrintNotesText(Printer& printer, std::string_view notes, const std::string& recipeName, double width);
// Four empty lines (onto a new page), the recipe's name in 16-point bold and
// a rule in 10 points; 12 points after it.
void PrintContinuationHeading(Printer& printer, const std::string& recipeName);
// 3 blanks and a rule of 162 dashes (cut at the right edge).
void PrintRuleLine(Printer& printer);

}  // namespace kelvaro
