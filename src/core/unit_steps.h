// The engine of unit steps: a quantity carried to a handier unit where it
// crosses a bound (16 ounces to the pound, 4 quarts to the gallon, 1000 grams
// to the kilogram ...). Each display keeps its own table of steps (the
// printed recipe card in card_quantities.cpp, the recipe window's ingredient
// grid in recipes/recipe_display.cpp) for the U.S. units; the metric steps,
// the lookup and the writers are here.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kelvaro {

// Which values of q a step takes.
enum class StepTest { AtLeast, AtMost, Above, Any };

// How a stepped quantity is written as a fraction: eighths and thirds, or
// (under "Smart Fractions") sixteenths for pounds, quarters and thirds for
// ounces; a whole number for grams and millilitres.
enum class StepWriter { Fraction, Sixteenths, Quarters, Whole };

// One step of a unit: the shown value is q x times / per, written by
// `writer` as a fraction or in `pattern` as a decimal (null: the text stays),
// in the shown unit (empty: as stored). A step with `again` doubles once more
// into that unit when the doubled value is still at most one half.
struct UnitStep {
  const char* unit;
  StepTest test;
  double bound;
  double times, per;
  StepWriter writer;
  const char* pattern;
  const char* shown;
  const char* again = nullptr;
};

// The first step of the unit whose test holds for q, tried in table order,
// then the metric steps every display shares (kg, gm, litres, ml); units
// compare exactly. None when neither has a step for it.
const UnitStep* FindUnitStep(std::span<const UnitStep> table, std::string_view unit, double q);

// Whether the step works the value out (any factor), rather than keeping q.
inline bool StepConverts(const UnitStep& step) { return step.times != 1 || step.per != 1; }

// The fraction form of a stepped value: `value` as a whole number for the
// whole-number writer, else `handedOn` (its text) by the step's writer.
std::string StepFraction(const UnitStep& step, double value, const std::string& handedOn, bool smartFractions);

}  // namespace kelvaro
