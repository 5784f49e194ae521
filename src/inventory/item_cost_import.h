// The item cost import: the whole file is read and checked first, then every
// good line is written in one transaction (a line naming an item the list
// holds updates it, any other adds one), so a failure writes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/item_list_data.h"

namespace kelvaro {

class Database;

struct ItemCostLine {
  std::int64_t number = 0;  // from 1, the header line counted
  std::string name;         // as stored: trimmed, lower case, " (Recipe)" for a recipe
  ItemColumns columns;      // the columns the line writes
};

struct SkippedLine {
  std::int64_t number = 0;
  std::string reason;
};

struct ItemCostFile {
  std::vector<ItemCostLine> lines;
  std::vector<SkippedLine> skipped;
  bool nothingImportable() const { return lines.empty() && !skipped.empty(); }
};

// Reads and checks every line of the file's bytes. Blank lines and the
// header line are passed over; a bad line is skipped whole with its reason.
ItemCostFile ReadItemCostFile(std::string_view bytes);

// Writes the lines in one transaction; returns the number of items added.
std::int64_t WriteItemCosts(Database& db, const std::vector<ItemCostLine>& lines);

// "Line N: reason" for each skipped line, 20 at most, then how many more.
std::string SkippedLinesText(const std::vector<SkippedLine>& skipped);

}  // namespace kelvaro
