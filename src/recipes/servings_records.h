// The multi-serving print's SQL: the stored serving count, the amounts,
// copies and yield option written before a print, the amounts read back,
// and the ingredient lines with their quantity for each amount (query1).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

class Database;

void SaveServingCount(Database& db, std::int64_t id, std::int64_t count);
// The stored count; 0 when the recipe has none or is not there.
std::int64_t ReadServingCount(Database& db, std::int64_t id);

// The six amounts (serving 1 first), copies and the yield option, in one update.
struct ServingOptions {
  std::array<double, 6> amounts{};
  double copies = 1;
  bool printYield = true;
};
void SaveServingOptions(Database& db, std::int64_t id, const ServingOptions& options);

// newservings, newservings2 ... newservings6 as stored.
std::array<Variant, 6> ReadServingAmounts(Database& db, std::int64_t id);

std::int64_t CountIngredientLines(Database& db, std::int64_t id);

// A line of query1: its unit, its ingredient and its quantity for each amount
// ("" where a column holds no value).
struct ServingLine {
  std::string units, ingredients;
  std::array<std::string, 6> amounts;
};
std::vector<ServingLine> ReadServingLines(Database& db, std::int64_t id);

}  // namespace kelvaro
