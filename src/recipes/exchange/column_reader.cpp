// The column-laid recipe files' shared line rules.
#include "recipes/exchange/column_reader.h"

#include <cmath>

#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "recipes/exchange/unit_table.h"
#include "recipes/quantity.h"

namespace kelvaro {

bool IsExportedFromLine(std::string_view line) {
  return line.starts_with("* Exported from ") || line.starts_with("*  Exported from");
}

std::string FirstCapital(std::string_view text) {
  const std::string t = Trim(text);
  return UCase(Left(t, 1)) + LCase(Mid(t, 2));
}

std::string WithoutApostrophes(std::string_view text) { return Replace(text, "'", ""); }

ColumnIngredient ReadColumnIngredient(std::string_view line, bool zeroAmount) {
  ColumnIngredient result;
  const std::string amount = Trim(Left(line, 10));
  std::string quantity = zeroAmount && amount == "0" ? "0" : ParseQuantity(amount);
  double value = 0;
  try {
    value = quantity.empty() ? NAN : Val(quantity);
  } catch (const RuntimeError&) {
    value = NAN;
  }
  if (!std::isfinite(value)) {
    result.problem = "the amount \"" + amount + "\" can't be read";
    return result;
  }
  if (value == 0 && !(zeroAmount && amount == "0")) return result;
  std::string text;
  if (Len(line) >= 25) text = WithoutApostrophes(UCase(Mid(line, 25, 1)) + LCase(Mid(line, 26)));
  ImportedIngredient ingredient;
  ingredient.unit = UnitForMeasure(Mid(line, 10, 15), !text.empty());
  ingredient.amount = std::move(quantity);
  ingredient.amountValue = value;
  ingredient.text = Trim(text);
  if (Len(ingredient.text) > kLongestFieldText) {
    result.problem = "an ingredient is longer than " + std::to_string(kLongestFieldText) + " characters";
    return result;
  }
  result.line = std::move(ingredient);
  return result;
}

}  // namespace kelvaro
