// The Inventory Report's lines and pages.
#include "inventory/inventory_report_print.h"

#include <algorithm>
#include <cmath>

#include "core/text_helpers.h"
#include "platform/forms/forms.h"
#include "platform/print/printer.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "reports/report_frame.h"

namespace kelvaro {

namespace {

constexpr const char* kHeads =
    "    Product                     Unit Spec  Unit       Unit Cost     Par   On hand  Inv. Cost    Inv. Bgt    "
    "Inv. %";
constexpr const char* kHeadRule =
    "    -------------------------   ---------  -------    ---------     ----  -------  ---------    ---------   "
    "------";
constexpr const char* kEmptyValue = "  ---";

std::string cell(const std::vector<std::string>& cells, std::size_t column) {
  return column < cells.size() ? Trim(cells[column]) : std::string();
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// The whole text is a plain decimal number ("12.50", "-3", ".5"), as the
// list writes its amounts: a figure, never cut.
bool plainNumber(std::string_view t) {
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
  bool digits = false, point = false;
  for (char c : t) {
    if (digit(c)) digits = true;
    else if (c == '.' && !point) point = true;
    else return false;
  }
  return digits;
}

// "$ 12.50" from a filled cell (whole when it holds a number), "  ---" from an empty one.
std::string moneyField(const std::string& trimmed, std::string_view currency) {
  if (trimmed.empty()) return FitText(kEmptyValue, 10);
  const std::string amount = AmountText(currency, trimmed);
  return plainNumber(trimmed) ? PadText(amount, 10) : FitText(amount, 10);
}

// The shortest text of the number the cell begins with; whole digits without
// a leading zero are that text already.
std::string countField(const std::string& trimmed) {
  const bool shortest = !trimmed.empty() && trimmed.size() < 16 && (trimmed == "0" || trimmed[0] != '0') &&
                        std::all_of(trimmed.begin(), trimmed.end(), digit);
  return PadText(shortest ? trimmed : NumberToText(LeadingNumber(trimmed)), 3);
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

std::string InventoryReportLine(std::int64_t row, const std::vector<std::string>& cells, std::string_view currency) {
  const std::string cost = cell(cells, 11), budget = cell(cells, 12);
  std::string line;
  line.reserve(128);
  line += PadText(std::to_string(row), 3);
  line += ' ';
  line += FitText(ProperCase(cell(cells, 1)), 26);
  line += "  ";
  line += FitText(cell(cells, 2), 10);
  line += "  ";
  line += FitText(cell(cells, 4), 8);
  line += "  ";
  line += moneyField(cell(cells, 3), currency);
  line += "    ";
  line += countField(cell(cells, 5));
  line += "     ";
  line += countField(cell(cells, 7));
  line += "   ";
  line += moneyField(cost, currency);
  line += "   ";
  line += moneyField(budget, currency);
  line += "   ";
  line += PadText(NumberToText(ItemCostPercent(LeadingNumber(cost), LeadingNumber(budget))) + " %", 5);
  return line;
}

std::vector<std::string> InventoryReportLines(const Grid& items, std::string_view currency) {
  std::vector<std::string> lines;
  const int rows = items.rows();
  lines.reserve(static_cast<std::size_t>(std::max(rows - 1, 0)));
  std::vector<std::string> cells(13);
  for (int r = 1; r < rows; ++r) {
    for (int c : {1, 2, 3, 4, 5, 7, 11, 12}) cells[static_cast<std::size_t>(c)] = items.textMatrix(r, c);
    lines.push_back(InventoryReportLine(r, cells, currency));
  }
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
  for (const std::string& line : InventoryReportLines(grid, heading.currency)) {
    if (PageFull(p)) {
      p.newPage();
      p.print({spc(48), "-- Page " + std::to_string(p.page()) + " --"});
      p.print();
      p.print();
      heads(p);
    }
    p.print({spc(6), line});
    p.print({spc(6), itemRule});
  }
  p.print();
  p.endDoc();
}

}  // namespace kelvaro
