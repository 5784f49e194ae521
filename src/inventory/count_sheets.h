// The two count sheets filled in by hand: the "Physical Inventory Worksheet"
// (the items of the inventory window's item list, a blank ruled field for the
// count) and the "Item Sales Data Sheet" (every menu item, a blank "Total
// Sales" column). Portrait, "Courier New", one document, the printer making
// the copies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class Grid;
class Printer;

// The copy count of a copies box: a whole number from 1 to 32767, digits
// only, blanks around it aside; none for any other text ("1e1", "2.5",
// "2 copies"), which the sheet's window refuses (kSheetCopiesRefusal).
std::optional<int> SheetCopies(std::string_view text);
inline constexpr const char* kSheetCopiesRefusal = "Copies must be a whole number from 1 to 32,767.";

// A worksheet item as the item list shows it (columns 0, 1, 2, 4 and 21).
struct WorksheetItem {
  std::string itemId, name, unitSpec, unit, location;
};
// The item's line: row number, location, item ID, the name in proper case,
// the blank count field, then the unit and the UnitSpec in brackets, unchanged.
std::string WorksheetLine(std::int64_t row, const WorksheetItem& item);
// The item of row r of the item list, trimmed.
WorksheetItem WorksheetItemOf(const Grid& items, int r);

void PrintInventoryWorksheet(Printer& printer, const Grid& items, std::optional<int> copies);

// A menu item's line: its number and its name in proper case in 30 characters.
std::string ItemSalesLine(std::int64_t number, std::string_view plate);

void PrintItemSalesSheet(Printer& printer, const std::vector<std::string>& plates, std::optional<int> copies);

}  // namespace kelvaro
