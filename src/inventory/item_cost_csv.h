// The item cost file: the seven fields of a line, as its heading names them
// ("itemID,Ingredient,Unit Spec,Unit,Unit Price,Cost,Per Unit"), read and
// written.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kelvaro {

// The seven fields of a line, separated by ",". Any field may be quoted, then
// holding commas, "" being one quote; the seventh takes the rest of the line,
// so extra commas there stay in it. A field the writer marked as text
// (apostrophes, then a formula's first character) loses its first
// apostrophe. Or why the line can't be read.
using ItemCostFields = std::array<std::string, 7>;
struct CsvLineError {
  std::string reason;
};
std::variant<ItemCostFields, CsvLineError> ReadItemCostFields(std::string_view line);

// The file's save and open dialog filter.
inline constexpr const char* kItemCostFilter = "VevodoDozo (*.csv)|*.csv|";

// The whole file (UTF-8, every line ending CR LF): the heading line, then one
// line per item as the list shows it. The name's commas become blanks, an
// empty cost is "0", a field a spreadsheet would run as a formula ("=", "+",
// "-" or "@" first, not a plain number) gets an apostrophe first, which
// ReadItemCostFields takes off again, and a field holding a comma or a quote
// is quoted.
std::string ItemCostFileText(const std::vector<ItemCostFields>& items);

}  // namespace kelvaro
