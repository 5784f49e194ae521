// The table of unit words.
#include "core/unit_words.h"

#include <initializer_list>

namespace kelvaro {
namespace {

// The list refers to its keys without owning them: their array lives as long as the table entry it
// initialises, so a copy must not outlive that entry.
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

// Matching is exact, case and blanks included: "lbs" is found, "LBS" is not, so the key must
// arrive in lower case and trimmed.
bool holds(const UnitWord& word, std::string_view key) {
  for (std::string_view k : word.keys)
    if (k == key) return true;
  return false;
}

}  // namespace

std::optional<std::string> UnitWordFor(std::string_view key, bool withFluidOunces) {
  for (const UnitWord& word : kUnitWords)
    if (holds(word, key)) return std::string(word.stored);
  // Without the flag "fl oz" gives nothing, just as an unknown word does; it is not taken for
  // "oz", because whole keys are compared.
  if (withFluidOunces && holds(kFluidOunces, key)) return std::string(kFluidOunces.stored);
  return std::nullopt;
}

}  // namespace kelvaro
