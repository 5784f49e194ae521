// The recipe card's SQL: the recipe's row, its ingredient lines (query1) by
// id or, for an embedded recipe, by name, and its direction steps.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

class Database;

struct CardRecipe {
  Variant recipe, recipeby, servings, newservings, servingtype, yieldtype, totalcost, picturepath, notes;
  std::array<Variant, 8> categories;  // Categoryname, Categoryname2 ... 8
};
std::optional<CardRecipe> ReadCardRecipe(Database& db, std::int64_t id);

// A line of query1, every field as text ("" for a field without value).
struct CardLine {
  std::string recipe, quantity, col1, units, ingredients, cost, percent;
  bool costed = true;  // false: no road from its unit to its item's ("No Cost")
};
std::vector<CardLine> ReadCardLines(Database& db, std::int64_t id);
// The lines of the recipes named so (blanks at the ends and letter case
// ignored), found through the index of recipe names.
std::vector<CardLine> ReadCardLinesByName(Database& db, const std::string& name);

struct CardDirection {
  Variant steps, directions;
};
std::vector<CardDirection> ReadCardDirections(Database& db, std::int64_t id);

// The print dialog's options as this terminal chose them for one print;
// handed to the card, not stored.
struct CardOptions {
  std::int64_t copies = 1;  // 1 to 999
  bool yield = false, cost = false, percent = false, categories = false, author = false, picture = false;
};

}  // namespace kelvaro
