// Reading the item cost file: its bytes as text, its lines, and the seven
// fields of a line (itemID, Ingredient, Unit Spec, Unit, Unit Price, Cost,
// Per Unit).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelvaro {

// The seven fields of a line, separated by ",". Any field may be quoted, then
// holding commas, "" being one quote; the seventh takes the rest of the line,
// so extra commas there stay in it. Or why the line can't be read.
using ItemCostFields = std::array<std::string, 7>;
struct CsvLineError {
  std::string reason;
};
std::variant<ItemCostFields, CsvLineError> ReadItemCostFields(std::string_view line);

}  // namespace kelvaro
