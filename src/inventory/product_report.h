// The "Product Report": the rows the item grid shows, printed landscape in
// "Courier New" with a heading, a rule, and the page line on each
// continuation page.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

class Grid;
class Printer;

// The heading and rule lines (each printed after two blanks).
inline constexpr std::string_view kProductReportHeading =
    "   Item ID   Ingredients/Recipes             Unit Spec     Unit     Unit Price  Cost       Per Unit ";
inline constexpr std::string_view kProductReportRule =
    "   -------   --------------------------      ----------    ------   ----------  ---------  -------- ";

// The printed line of one grid row (from 1), the two leading blanks
// included; the currency prefix is the symbol followed by one blank. Texts
// are cut to their fields; the row number, price and cost are padded and
// print whole when wider, the rest of the line moved.
std::string ProductReportLine(const Grid& grid, int row, std::string_view currencyPrefix);

// Prints the report of every data row of the grid on the printer.
void PrintProductReport(Printer& printer, const Grid& grid, std::string_view currencyPrefix);

}  // namespace kelvaro
