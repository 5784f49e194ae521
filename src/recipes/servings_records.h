// The multi-serving print's SQL: the recipe's number of ingredient lines and
// the lines with their quantity for each amount printed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro {

class Database;

// The options chosen in the setup window for one print, handed to the print
// and not stored: the six amounts (serving 1 first), copies and "Print Yield".
struct ServingOptions {
  std::array<double, 6> amounts{};
  double copies = 1;
  bool printYield = true;
};

std::int64_t CountIngredientLines(Database& db, std::int64_t id);

// A line of the recipe in query1's order: its unit, its ingredient and its
// quantity scaled from the recipe's servings to each amount ("" where there
// is no value).
struct ServingLine {
  std::string units, ingredients;
  std::array<std::string, 6> amounts;
};
std::vector<ServingLine> ReadServingLines(Database& db, std::int64_t id, const std::array<double, 6>& amounts);

}  // namespace kelvaro
