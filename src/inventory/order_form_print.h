// The Product Order Form: the order list of the ORDERING tab as the window
// shows it (flxg2, lblOCost), under the business's heading and, while the
// list is narrowed to one supplier, that supplier's block. The print command
// of the inventory window checks the printer, chooses it and opens the
// database first; this prints the document on the current printer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kelvaro {

class InventoryManager;

// Prints nothing when the order list holds no item.
void PrintProductOrderForm(InventoryManager& window);

// The item line of grid row `row` from its cells of columns 1 (product), 3
// (UnitSpec), 4 (unit), 5 (unit cost), 7 (reorder quantity) and 8 (cost).
// Texts are cut to their fields; numbers print whole and push the rest of
// the line right, and where that would pass the `columns` the page holds,
// the product gives up the columns.
std::string OrderFormLine(std::int64_t row, const std::vector<std::string>& cells, const std::string& currency,
                          std::size_t columns = std::string::npos);

}  // namespace kelvaro
