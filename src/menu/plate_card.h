// The printed card of a menu item: a heading (names, type, menus, price,
// cost with waste, cost percentage, portion prices and costs, picture), the
// description, the item lines and a closing rule, in "Courier New", as one
// print job per card.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/menu_item_records.h"
#include "platform/data/first_row.h"

namespace kelvaro {

class App;
class Printer;
struct PlateLine;

// The value lines of the heading under its title rule, each led by three
// blanks and a 14-character label ("   Actual Name :  Ann"), an empty text
// for the empty line before the portions; lines whose value is missing are
// left out. Sizes that would pass the `columns` the page holds go on a
// line of their own under the first.
std::vector<std::string> PlateHeadingLines(const QueryRow& plate, std::string_view currency,
                                           std::size_t columns = std::string::npos);

// The printed fields of one item line: the quantity carried to a unit that
// suits its size and written as a kitchen fraction ("" for zero), the unit,
// the item cut or padded to 32 characters, and the cost as the currency
// symbol, a blank and "####.00" padded to 6 ("" for a zero cost, "No
// Cost" for a line no road costs).
struct PlateItemText {
  std::string quantity, unit, item, cost;
};
PlateItemText PlateItemFields(const PlateLine& line, std::string_view currency, bool smartFractions);

// The heading of the card of that menu item, the first output of its print
// job: it sets the job's copies from printcopies and leaves the font at
// "Courier New" 10 point, neither bold nor underlined.
void PrintPlateHeader(App& app, Printer& printer, const QueryRow& plate);

// The item lines of the menu item, in entry order, from the current line
// on, in the current font; a new page where the next line would pass the
// bottom.
void PrintPlateItems(App& app, Printer& printer, std::int64_t plateId);

// The whole card of the menu item with that id, as one print job on the
// current printer: with or without its "Description" and "Menu Items"
// sections. Nothing when no menu item has that id. With `typed`, the
// options typed for this print are stored in the row first, and it prints
// by them.
void PrintPlates(App& app, Printer& printer, std::int64_t plateId,
                 const std::optional<plates::PrintOptions>& typed = std::nullopt);

}  // namespace kelvaro
