// The two unit tables of ingredient lines: reduction (with the optional
// volume-to-weight conversion) and weight yield.
#include "recipes/ingredient_units.h"

#include <cmath>
#include <optional>
#include <vector>

#include "catalog/unit_model.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

enum class Kept { Word, Typed };  // fluid ounces keep the text as typed

struct Reduction {
  std::vector<std::string_view> words;
  std::string_view stored;  // the weight row too; fluid ounces keep the typed text
  Kept kept;
  std::string_view converted;  // empty: the option changes nothing
  double factor;
  bool rounded;  // the converted amount to two decimals
};

const std::vector<Reduction>& Reductions() {
  static const std::vector<Reduction> rows = {
      {{"lbs", "lb", "pounds", "pound"}, "lb", Kept::Word, "", 1, false},
      {{"oz.", "oz", "ounces", "ounce"}, "oz", Kept::Word, "", 1, false},
      {{"gals", "gallons", "gal", "gallon"}, "Gal", Kept::Word, "", 1, false},
      {{"quart", "quarts", "qt", "qts"}, "Qt", Kept::Word, "", 1, false},
      {{"kilos", "kilograms", "kilo", "kilogram", "kg(s)", "kg"}, "kg", Kept::Word, "", 1, false},
      {{"gram", "grams", "gm", "gm(s)", "g"}, "gm", Kept::Word, "", 1, false},
      {{"ea.", "each", "ea"}, "Ea.", Kept::Word, "", 1, false},
      {{"litre", "litres", "liter", "liters", "l", "ls"}, "litres", Kept::Word, "", 1, false},
      {{"ml", "millilitre", "millilitres", "mls", "milliliters", "milliliter"}, "ml", Kept::Word, "", 1, false},
      {{"fluid ounce", "fluid ounces", "fl ounces", "fl ounce", "fl oz", "fl ozs"}, "fl oz", Kept::Typed, "oz", 1, false},
      {{"teaspoon", "teaspoons", "tsp", "tsps"}, "tsp", Kept::Word, "oz", 1.0 / 6, true},
      {{"tablespoon", "tablespoons", "tbsp", "tbsps"}, "Tbsp", Kept::Word, "oz", 0.5, true},
      {{"cup", "cups", "c", "c.", "cs", "cps", "cp"}, "Cups", Kept::Word, "lb", 0.5, true},
      {{"pints", "pint"}, "Pints", Kept::Word, "lb", 1, true},
      {{"package", "packages", "pkgs", "pkg"}, "Pkgs", Kept::Word, "oz", 0.5, true},
  };
  return rows;
}

struct Weight {
  std::vector<std::string_view> words;
  double pounds;
  std::optional<double> kilograms;  // none: from the rounded pounds
};

const std::vector<Weight>& Weights() {
  static const std::vector<Weight> rows = {
      {{"oz.", "oz", "ounces", "ounce"}, 0.0625, {}},
      {{"lbs", "lb", "pounds", "pound"}, 1, {}},
      {{"kilos", "kilograms", "kilo", "kilogram", "kg(s)", "kg"}, 2.21, 1},
      {{"gram", "grams", "gm", "gm(s)", "g"}, 0.0022, 0.001},
      {{"tsp", "teaspoon", "teaspoons", "tsps"}, 0.0104, {}},
      {{"tbsp", "tablespoons", "tablespoon", "tbsps"}, 0.03125, {}},
      {{"fl. oz", "fluid ounces", "fluid ounce", "fl oz", "fl. oz."}, 0.0625, {}},
      {{"c", "c.", "cups", "cup"}, 0.5, {}},
      {{"pt", "pints", "pts", "p"}, 1, {}},
      {{"quart", "quarts", "qt", "qts"}, 2, {}},
      {{"gals", "gallons", "gal", "gallon"}, 8, {}},
      {{"litre", "litres", "liter", "liters", "l", "ls"}, 2.11, 0.96},
      {{"millitres", "ml", "mls", "milliters", "milliter"}, 0.00211, 0.00096},
  };
  return rows;
}

// The row of the word's unit: a row whose words give its unit key, so that
// any spelling the key knows finds its unit ("T" a tablespoon, "tbs" too).
template <class Row>
const Row* Find(const std::vector<Row>& rows, std::string_view word) {
  const std::string key = UnitKeyOf(word);
  for (const Row& row : rows)
    for (std::string_view w : row.words)
      if (UnitKeyOf(w) == key) return &row;
  return nullptr;
}

// Two decimals, halves away from zero, as the number patterns round.
double Cents(double value) { return std::round(value * 100.0 + (value >= 0 ? 1e-9 : -1e-9)) / 100.0; }

}  // namespace

ReducedUnit ReduceUnit(std::string_view unitWord, double amount, bool convert, std::string_view typed) {
  const Reduction* row = Find(Reductions(), unitWord);
  if (!row) return {std::string(unitWord), amount};
  if (convert && !row->converted.empty()) {
    const double converted = amount * row->factor;
    return {std::string(row->converted), row->rounded ? Cents(converted) : converted};
  }
  return {row->kept == Kept::Typed ? std::string(typed) : std::string(row->stored), amount};
}

LineWeight WeightYield(std::string_view unitWord, double amount) {
  const Weight* row = Find(Weights(), unitWord);
  if (!row)
    if (const Reduction* reduced = Find(Reductions(), unitWord)) row = Find(Weights(), reduced->stored);
  if (!row) return {0, 0};
  const double pounds = Cents(amount * row->pounds);
  const double kilograms = row->kilograms ? Cents(amount * *row->kilograms) : Cents(pounds * 0.45);
  return {pounds, kilograms};
}

}  // namespace kelvaro
