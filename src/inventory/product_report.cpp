// The "Product Report" lines and pages.
#include "inventory/product_report.h"

#include "platform/forms/grid.h"
#include "platform/print/page_frame.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

constexpr const char* kNone = "  ---";

// Cut to the width, or filled with blanks on the right up to it.
std::string fit(const std::string& text, std::int64_t width) {
  const std::int64_t length = Len(text);
  return length >= width ? Left(text, width) : text + Space(width - length);
}

std::string orNone(const std::string& trimmed) { return trimmed.empty() ? kNone : trimmed; }

void printHeadingAndRule(Printer& p) {
  p.print({spc(2), std::string(kProductReportHeading)});
  p.print({spc(2), std::string(kProductReportRule)});
}

}  // namespace

std::string ProductReportLine(const Grid& grid, int row, std::string_view currencyPrefix) {
  auto cell = [&](int col) { return Trim(grid.textMatrix(row, col)); };
  const std::string prefix(currencyPrefix);
  const std::string price = cell(4);
  return "  " + fit(std::to_string(row), 3) + fit(ProperCase(cell(0)), 8) + "  " + fit(ProperCase(cell(1)), 30) +
         "  " + fit(orNone(cell(2)), 12) + "  " + fit(orNone(cell(3)), 8) + "  " +
         fit(price.empty() ? kNone : prefix + price, 10) + "  " + prefix + fit(orNone(cell(5)), 8) + "  " +
         fit(grid.textMatrix(row, 6), 8);
}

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
