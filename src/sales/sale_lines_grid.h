// The sales screen's line grid as every ticket loader and the line refresh
// fill it: one row per ticket line, the headings, the widths of the layout,
// the order on the sort key and the three totals summed from the typed lines; and
// the item picker by business type. Reading and showing are apart, so a
// caller reads everything first and changes the screen only after.
//
// A line row, columns 0 to 11 (the void view fills 0 to 9):
//   0 Item (lower case when it holds ">")  1 unit price "####.00"
//   2 quantity  3 total "####.00"  4 "F" untaxed / "T"  5 tax "##.00"
//   6 ID  7 Menu  8 Parent  9 ParentID  10 Submenu  11 ID2 (the order key)
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

class App;
class Database;
class SalesScreen;

// The fields of a line as the grid rows need them, in this order.
inline constexpr const char* kSaleLineFields =
    "Item, UnitPrice, Quantity, Total, Salestax, ID, Menu, Parent, ParentID, Submenu, ID2";

// A line row, typed: the texts the grid shows and keeps of it (columns 0
// to 11 above) and the values the screens work with. A screen keeps its
// rows in the grid's order beside the grid and reads them, never the cells.
struct SaleGridLine {
  std::string item;       // lower case when it holds ">"
  std::string storedItem;  // the Item as stored
  std::string unitPrice;  // "####.00"
  std::string quantity;   // as stored
  std::string total;      // "####.00"
  bool taxed = true;      // shown "T"; "F" for a line whose tax is 0
  std::string tax;        // "##.00"
  std::string id, menu, parent, parentId, submenu, orderKey;  // as stored
  std::int64_t totalCents = 0, taxCents = 0;                   // of the total and tax as stored
  std::string mark;       // the return view's mark column
  bool marked() const;    // the mark reads "X": the line is given back
};

// A line read with the fields of kSaleLineFields, in this order.
SaleGridLine ReadSaleGridLine(const std::vector<Variant>& line);
// Its first `filled` cells (columns 0 to 11).
std::vector<std::string> SaleLineCells(const SaleGridLine& line, int filled = 12);

// A grid cell's amount in cents (a cell that is no number gives 0; one
// beyond the money range raises "Overflow"), and
// cents written with a money pattern ("####.00", "##.00").
std::int64_t CellCents(const std::string& cell);
std::string CentsText(std::int64_t cents, const char* pattern);

// The grid of the screen rebuilt with `cols` columns: widths of the layout,
// the five headings, the lines' first `filled` cells in ascending order of
// column `sortCol` (numbers as numbers, other text as text; the lines kept
// beside the grid in that order), then the total, tax and subtotal summed
// from the lines at two decimals ("0" each while there is no line).
void ShowSaleLines(SalesScreen& sales, std::vector<SaleGridLine> lines, int cols, int filled, int sortCol);

// The item picker's entries by business type: menu items for a restaurant,
// the inventory items (without "No Cost") otherwise, in the order stored.
struct PickerEntry {
  std::string text;
  std::int64_t id = 0;
};
std::vector<PickerEntry> ReadItemPicker(App& app, Database& db);
// Its counter, and its rows while none are kept, asked for ahead (Prefetch).
void PrefetchItemPicker(App& app, Database& db);
void ShowItemPicker(SalesScreen& sales, std::vector<PickerEntry> entries);

// Widths in twips of the grid's columns 0 to 4 for a screen of that size in
// twips: the 800 x 600 set, or the 1024 x 768 set for that screen and for
// any screen wider than 1024 pixels.
std::array<int, 5> SalesGridWidths(int widthTwips, int heightTwips);

}  // namespace kelvaro
