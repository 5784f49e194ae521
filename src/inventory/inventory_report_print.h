// The "Inventory Report": the item list of the VIEW / EDIT tab printed
// landscape as the window shows it (sort, filter, period and totals), one
// line per grid row under a bold column heading repeated on every page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class Form;
class Grid;
class Printer;

// What a heading of a printout of the inventory window shows: the business's
// name, the currency symbol and today's date in the short date form.
struct InventoryPrintHeading {
  std::string business;
  std::string currency;
  std::string date;
};

// One item line after the six leading blanks: the row number, then the cells
// of the grid row (indexed by column; 1 product, 2 UnitSpec, 3 unit cost,
// 4 unit, 5 par, 7 on hand, 11 inventory cost, 12 inventory budget). Names
// and texts are cut to their fields; a number (row number, counts, amounts,
// the percentage) prints whole and pushes the rest of the line right. Where
// that would pass `columns` characters the product, then the pack size, then
// the unit give up the columns (down to 10, 5 and 4 characters).
std::string InventoryReportLine(std::int64_t row, const std::vector<std::string>& cells, std::string_view currency,
                                std::size_t columns = std::string::npos);

// The item lines of every item row of the grid (flxg3), in grid order,
// each fitted within `columns` characters.
std::vector<std::string> InventoryReportLines(const Grid& items, std::string_view currency,
                                              std::size_t columns = std::string::npos);

// An item's cost as a percentage of its budget, to the nearest hundredth;
// 0 when either is 0.
double ItemCostPercent(double cost, double budget);

// Prints the report of the window's flxg3 and its totals labels; nothing
// when the grid has no item row.
void PrintInventoryReport(Printer& printer, const Form& window, const InventoryPrintHeading& heading);

}  // namespace kelvaro
