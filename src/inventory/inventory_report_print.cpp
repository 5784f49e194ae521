// The Inventory Report's lines and pages.
#include "inventory/inventory_report_print.h"

#include <algorithm>
#include <cmath>

#include "core/report_lines.h"
#include "core/text_helpers.h"
#include "platform/forms/forms.h"
#include "platform/print/page_frame.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

constexpr const char* kHeads =
    "    Product                     Unit Spec  Unit       Unit Cost     Par   On hand  Inv. Cost    Inv. Bgt    "
    "Inv. %";
constexpr const char* kHeadRule =
    "    -------------------------   ---------  -------    ---------     ----  -------  ---------    ---------   "
    "------";
constexpr const char* kEmptyValue = "  ---";

// The text without its leading and trailing blanks.
std::string_view trimmed(std::string_view t) {
  const std::size_t first = t.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// "$ 12.50" from a filled cell, "  ---" from an empty one; never cut.
void appendMoney(std::string& line, std::string_view cell, std::string_view currency) {
  AppendPadText(line, cell.empty() ? std::string(kEmptyValue) : AmountText(currency, cell), 10);
}

// The shortest text of the number the cell begins with; whole digits without
// a leading zero are that text already.
void appendCount(std::string& line, std::string_view cell) {
  const bool shortest = !cell.empty() && cell.size() < 16 && (cell == "0" || cell[0] != '0') &&
                        std::all_of(cell.begin(), cell.end(), digit);
  if (shortest) AppendPadText(line, cell, 3);
  else AppendPadText(line, NumberToText(LeadingNumber(cell)), 3);
}

// The text fields of an item line (product, pack size, unit) at their full
// widths and at the least each gives up columns down to, in that order, when
// wider figures would push the line past the edge of the page.
constexpr std::size_t kTextWidths[3] = {26, 10, 8};
constexpr std::size_t kTextLeast[3] = {10, 5, 4};
constexpr std::size_t kMargin = 6;  // the blanks every item line is printed after

// One item line from the cells of a grid row, read by column through `cell`,
// its text fields at `widths`.
template <class Cells>
std::string reportLine(std::int64_t row, const Cells& cell, std::string_view currency,
                       const std::size_t (&widths)[3]) {
  const std::string_view cost = trimmed(cell(11)), budget = trimmed(cell(12));
  const std::string_view unitSpec = trimmed(cell(2)), unit = trimmed(cell(4));
  std::string line;
  line.reserve(128);
  AppendPadText(line, std::to_string(row), 3);
  line += ' ';
  AppendFitText(line, ProperCase(trimmed(cell(1))), widths[0]);
  line += "  ";
  AppendFitText(line, unitSpec, widths[1]);
  line += "  ";
  AppendFitText(line, unit, widths[2]);
  line += "  ";
  appendMoney(line, trimmed(cell(3)), currency);
  line += "    ";
  appendCount(line, trimmed(cell(5)));
  line += "     ";
  appendCount(line, trimmed(cell(7)));
  line += "   ";
  appendMoney(line, cost, currency);
  line += "   ";
  appendMoney(line, budget, currency);
  line += "   ";
  AppendPadText(line, NumberToText(ItemCostPercent(LeadingNumber(cost), LeadingNumber(budget))) + " %", 5);
  return line;
}

// The line within `columns` characters where the text fields can give up
// the columns its figures push it over by; a figure is never cut.
template <class Cells>
std::string fittedLine(std::int64_t row, const Cells& cell, std::string_view currency, std::size_t columns) {
  std::size_t widths[3] = {kTextWidths[0], kTextWidths[1], kTextWidths[2]};
  std::string line = reportLine(row, cell, currency, widths);
  const auto length = static_cast<std::size_t>(Len(line));
  if (length <= columns) return line;
  std::size_t excess = length - columns;
  for (std::size_t i = 0; i < 3 && excess > 0; ++i) {
    const std::size_t given = std::min(excess, widths[i] - kTextLeast[i]);
    widths[i] -= given;
    excess -= given;
  }
  return reportLine(row, cell, currency, widths);
}

void heads(Printer& p) {
  p.setFontBold(true);
  p.print({spc(6), kHeads});
  p.print({spc(6), kHeadRule});
  p.setFontBold(false);
}

std::string caption(const Form& window, const char* name) {
  const Control& c = window.control(name);
  return c.get(c.defaultProperty()).toTextOrEmpty();
}

}  // namespace

double ItemCostPercent(double cost, double budget) {
  if (cost == 0 || budget == 0) return 0;
  return std::round(100 / budget * cost * 100) / 100;
}

std::string InventoryReportLine(std::int64_t row, const std::vector<std::string>& cells, std::string_view currency,
                                std::size_t columns) {
  return fittedLine(row, [&](std::size_t column) {
    return column < cells.size() ? std::string_view(cells[column]) : std::string_view();
  }, currency, columns);
}

std::vector<std::string> InventoryReportLines(const Grid& items, std::string_view currency, std::size_t columns) {
  std::vector<std::string> lines;
  const int rows = items.rows();
  lines.reserve(static_cast<std::size_t>(std::max(rows - 1, 0)));
  for (int r = 1; r < rows; ++r)
    lines.push_back(fittedLine(r, [&](int column) { return items.cellText(r, column); }, currency, columns));
  return lines;
}

void PrintInventoryReport(Printer& p, const Form& window, const InventoryPrintHeading& heading) {
  const Grid& grid = window.control<Grid>("flxg3");
  if (grid.rows() <= 1) return;
  p.setOrientation(Orientation::Landscape);
  p.setFontName("Courier New");
  p.setFontSize(14);
  p.setFontBold(true);
  p.print();
  p.setFontUnderline(true);
  p.print({spc(24), heading.business + " ; " + "Inventory Report  " + heading.date});
  p.setFontUnderline(false);
  p.setFontSize(6);
  p.print();
  p.setFontSize(10);
  const std::pair<const char*, std::string> totals[] = {
      {"Inventory. Period      : ", caption(window, "lblPeriod")},
      {"Total Inventory. Cost  : ", AmountText(heading.currency, caption(window, "lblInvCost"))},
      {"Total Inventory Budget : ", AmountText(heading.currency, caption(window, "lblInvBudget"))},
      {"Total Inventory Cost % : ", caption(window, "lblInvPercent")}};
  for (const auto& [label, value] : totals) {
    p.print({spc(10), label, keepLine});
    p.setFontUnderline(true);
    p.print({value});
    p.setFontUnderline(false);
  }
  p.setFontBold(false);
  p.print();
  heads(p);
  const std::string itemRule = "    " + std::string(114, '-');
  PageFrame pages(p, {48}, [&p] { heads(p); });
  const std::size_t page = LineColumns(p);
  const std::size_t columns = page > kMargin ? page - kMargin : 0;
  for (const std::string& line : InventoryReportLines(grid, heading.currency, columns)) {
    pages.makeRoom();
    p.print({spc(6), line});
    p.print({spc(6), itemRule});
  }
  p.print();
  p.endDoc();
}

}  // namespace kelvaro
