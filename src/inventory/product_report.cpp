// The "Product Report" lines and pages.
#include "inventory/product_report.h"

#include "core/text_helpers.h"
#include "platform/forms/grid.h"
#include "platform/print/page_frame.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// Prints the item grid as a fixed-width table, taking each row from grid cells to one finished
// string and then to the printer. The row text is built apart from the printing, which owns the
// fonts and page changes.
constexpr const char* kNone = "  ---";

std::string orNone(const std::string& trimmed) { return trimmed.empty() ? kNone : trimmed; }

void printHeadingAndRule(Printer& p) {
  p.print({spc(2), std::string(kProductReportHeading)});
  p.print({spc(2), std::string(kProductReportRule)});
}

}  // namespace

// Item ID and name stay blank when empty, while an empty price prints dashes without the currency
// and an empty cost dashes after it. The row number has two columns, so from row 100 the line
// moves right by one.
std::string ProductReportLine(const Grid& grid, int row, std::string_view currencyPrefix) {
  auto cell = [&](int col) { return Trim(grid.textMatrix(row, col)); };
  const std::string prefix(currencyPrefix);
  const std::string price = cell(4);
  const std::string cost = orNone(cell(5));
  const std::string perUnit = grid.textMatrix(row, 6);
  return "  " + PadText(std::to_string(row), 2) + " " + FitText(ProperCase(cell(0)), 8) + "  " +
         FitText(ProperCase(cell(1)), 30) + "  " + FitText(orNone(cell(2)), 12) + "  " + FitText(orNone(cell(3)), 8) +
         "  " + PadText(price.empty() ? kNone : prefix + price, 10) + "  " + prefix + PadText(cost, 8) + "  " +
         FitText(perUnit, 8);
}

// A grid with only its heading row still prints the title and heads.
void PrintProductReport(Printer& p, const Grid& grid, std::string_view currencyPrefix) {
  p.setOrientation(Orientation::Landscape);
  p.setFontBold(false);
  p.setFontName("Courier New");
  p.setFontSize(16);
  p.setFontBold(true);
  p.print();
  p.setFontUnderline(true);
  p.print({spc(3), "Product Report"});
  p.setFontUnderline(false);
  p.print();
  p.setFontSize(12);
  printHeadingAndRule(p);
  p.setFontBold(false);
  // Runs between rows at a page change, so it must turn bold off again or the following rows would
  // print bold.
  PageFrame pages(p, {.indent = 48, .blankAbove = true}, [&p] {
    p.setFontBold(true);
    printHeadingAndRule(p);
    p.setFontBold(false);
  });
  for (int row = 1; row < grid.rows(); ++row) {
    pages.makeRoom();
    p.print({ProductReportLine(grid, row, currencyPrefix)});
  }
  p.endDoc();
}

}  // namespace kelvaro
