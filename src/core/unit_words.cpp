// The table of unit words.
#include "core/unit_words.h"

#include <array>
#include <initializer_list>

#include "core/kitchen_conversions.h"
#include "core/money_entry.h"
#include "core/text_helpers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

struct UnitWord {
  std::initializer_list<std::string_view> keys;
  std::string_view stored;
};

const UnitWord kUnitWords[] = {
    {{"lb", "lbs", "pounds", "pound"}, "lb"},
    {{"oz", "oz.", "ounces", "ounce"}, "oz"},
    {{"gallons", "gals", "gal", "gallon"}, "Gal"},
    {{"quarts", "quart", "qt", "qts"}, "Qt"},
    {{"kilograms", "kilos", "kilo", "kilogram", "kg(s)", "kg"}, "kg"},
    {{"grams", "gram", "gm", "gm(s)", "g"}, "gm"},
    {{"each", "ea."}, "Ea."},
    {{"litres", "litre", "liter", "liters", "l", "ls"}, "litres"},
    {{"millilitre", "ml", "millilitres", "mls", "milliliters", "milliliter"}, "ml"},
};
const UnitWord kFluidOunces = {{"fluid ounces", "fluid ounce", "fl ounces", "fl ounce", "fl oz", "fl ozs"}, "fl. oz"};

// Kitchen volume words that are compared by one key but never rewritten
// where a unit is stored: the recipe editor stores "cup" as "Cups", the item
// list keeps "cup" as typed, and both are the key "cups".
const UnitWord kKitchenWords[] = {
    {{"cups", "cup", "c", "c.", "cs", "cps", "cp"}, "cups"},
    {{"tsp", "tsp.", "tsps", "teaspoon", "teaspoons"}, "tsp"},
    {{"tbsp", "tbsp.", "tbsps", "tablespoon", "tablespoons"}, "tbsp"},
    {{"pints", "pint", "pt", "pts"}, "pints"},
};

// The unit keys of the kitchen converter's volume units, in its table's
// order: a pair of them the table below lacks converts by that table.
constexpr std::string_view kKitchenVolumeKeys[] = {"tsp", "tbsp", "fl. oz", "cups", "pints",
                                                   "qt",  "gal",  "litres", "ml"};

struct Conversion {
  std::string_view item, line;
  double factor;
  bool newRecipe;  // also in the smaller table of a recipe not yet saved
};

// The factors exactly as the system has always used them. A recipe not yet
// saved converts within weights and within volumes only.
constexpr std::array<Conversion, 40> kConversions = {{
    {"lb", "oz", 16, true},          {"lb", "kg", 0.45, true},         {"lb", "gm", 453.59, true},
    {"lb", "qt", 0.5, false},        {"lb", "gal", 0.125, false},      {"lb", "litres", 0.473, false},
    {"lb", "ml", 473.18, false},     {"oz", "lb", 0.0625, true},       {"oz", "kg", 0.028, true},
    {"oz", "gm", 28.35, true},       {"oz", "qt", 0.03125, false},     {"oz", "gal", 0.0078, false},
    {"oz", "litres", 0.0296, false}, {"oz", "ml", 29.57, false},       {"kg", "oz", 35.27, true},
    {"kg", "lb", 2.2, true},         {"kg", "gm", 1000, true},         {"kg", "qt", 1.1, false},
    {"kg", "gal", 0.275, false},     {"kg", "litres", 1.041, false},   {"kg", "ml", 1040.99, false},
    {"gm", "oz", 0.035, true},       {"gm", "lb", 0.0022, true},       {"gm", "kg", 0.001, true},
    {"gm", "qt", 0.0011, false},     {"gm", "gal", 0.00028, false},    {"gm", "litres", 0.00104, false},
    {"gm", "ml", 1.041, false},      {"gal", "qt", 4, true},           {"gal", "litres", 3.79, true},
    {"gal", "ml", 3785.41, true},    {"qt", "gal", 0.25, true},        {"qt", "litres", 0.95, true},
    {"qt", "ml", 946.35, true},      {"litres", "qt", 1.06, true},     {"litres", "gal", 0.26, true},
    {"litres", "ml", 1000, true},    {"ml", "qt", 0.00106, true},      {"ml", "gal", 0.00026, true},
    {"ml", "litres", 0.001, true},
}};

bool holds(const UnitWord& word, std::string_view key) {
  for (std::string_view k : word.keys)
    if (k == key) return true;
  return false;
}

std::optional<int> KitchenVolumePosition(std::string_view key) {
  for (std::size_t i = 0; i < std::size(kKitchenVolumeKeys); ++i)
    if (kKitchenVolumeKeys[i] == key) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> UnitWordFor(std::string_view key, bool withFluidOunces) {
  for (const UnitWord& word : kUnitWords)
    if (holds(word, key)) return std::string(word.stored);
  if (withFluidOunces && holds(kFluidOunces, key)) return std::string(kFluidOunces.stored);
  return std::nullopt;
}

std::string UnitKey(std::string_view unit) {
  const std::string key = LCase(Trim(unit));
  if (const std::optional<std::string> word = UnitWordFor(key, true)) return LCase(*word);
  for (const UnitWord& word : kKitchenWords)
    if (holds(word, key)) return std::string(word.stored);
  return key;
}

std::optional<double> PackSizePieces(std::string_view packSize) { return ReadPackSize(packSize).pieces; }

std::optional<double> ConversionFactor(std::string_view itemUnit, std::string_view lineUnit, bool newRecipeTable) {
  for (const Conversion& c : kConversions)
    if (c.item == itemUnit && c.line == lineUnit && (c.newRecipe || !newRecipeTable)) return c.factor;
  // Volume to volume in both tables: the kitchen converter's factors for the
  // pairs above lacks (16 cups a gallon).
  const std::optional<int> item = KitchenVolumePosition(itemUnit), line = KitchenVolumePosition(lineUnit);
  if (item && line && *item != *line) return MeasureFactor(MeasureCategory::Volume, *item, *line);
  return std::nullopt;
}

std::optional<ItemPack> PackOfItemUnit(std::string_view unit, std::string_view parUnit, std::string_view packSize) {
  const std::string each = UnitKey("Ea.");
  const std::string par = UnitKey(parUnit);
  if (!par.empty() && par != UnitKey(unit))
    return ItemPack{1, each, par, PackSizePieces(packSize).value_or(0)};
  const PackSizeText pack = ReadPackSize(packSize);
  if (!pack.pieces || !(*pack.pieces > 0)) return std::nullopt;
  // A pack word that is no unit word ("pcs") counts eaches.
  const std::optional<std::string> word = UnitWordFor(LCase(pack.word), true);
  return ItemPack{*pack.pieces, word ? LCase(*word) : each, {}, 0};
}

std::optional<double> PieceShare(std::string_view itemUnitKey, std::string_view lineUnitKey,
                                 const std::optional<ItemPack>& pack) {
  if (!pack || !(pack->pieces > 0) || itemUnitKey == lineUnitKey) return std::nullopt;
  if (lineUnitKey == pack->parKey) {
    if (!(pack->unitsPerPar > 0)) return std::nullopt;
    return pack->unitsPerPar;
  }
  if (lineUnitKey == pack->pieceKey) return 1 / pack->pieces;
  const std::optional<double> factor = ConversionFactor(pack->pieceKey, lineUnitKey, true);
  if (!factor) return std::nullopt;
  return 1 / (pack->pieces * *factor);
}

}  // namespace kelvaro
