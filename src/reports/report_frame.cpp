// The report frame: fitting and the document, on the page frame of printed lists.
#include "reports/report_frame.h"

#include <optional>

#include "core/text_helpers.h"
#include "platform/forms/forms.h"
#include "platform/print/page_frame.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

std::string treated(const std::string& cell, CellTreat treat) {
  switch (treat) {
    case CellTreat::AsIs:
      return cell;
    case CellTreat::DineIn:
      return cell.substr(0, 5) == "Gst #" ? std::string("Dine-IN") : cell;
    case CellTreat::Money: {
      const std::optional<double> value = ParseNumber(cell);
      return value ? FormatNumber(*value, "##.00") : cell;
    }
  }
  return cell;
}

// A figure: the cell's last word, a trailing "%" aside, reads as a number
// ("123456.78", "100.00 %", "$  2500.00"); dashes and names are none.
bool holdsFigure(const std::string& cell) {
  std::string t = Trim(cell);
  if (!t.empty() && t.back() == '%') t = Trim(t.substr(0, t.size() - 1));
  const std::size_t blank = t.find_last_of(' ');
  if (blank != std::string::npos) t = t.substr(blank + 1);
  return !t.empty() && ParseNumber(t).has_value();
}

std::string fitted(const std::string& text, const ReportField& f) {
  if (f.figure && static_cast<std::size_t>(Len(text)) > f.width && holdsFigure(text)) return text;
  if (!f.padded) return FitText(text, std::min(f.width, static_cast<std::size_t>(Len(text))));
  return FitText(text, f.width, f.right);
}

std::string controlText(const Form& window, const char* name) {
  const Control& c = window.control(name);
  return c.get(c.defaultProperty()).toTextOrEmpty();
}

void tableHead(Printer& p, const ReportLayout& layout) {
  p.setFontBold(true);
  p.print({spc(static_cast<int>(layout.tableIndent)), layout.heading});
  p.print({spc(static_cast<int>(layout.tableIndent)), layout.rule});
  p.setFontBold(false);
}

}  // namespace

std::string ReportLine(const ReportLayout& layout, const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const ReportField& f = layout.fields[i];
    if (i > 0) line += f.before;
    line += fitted(treated(i < cells.size() ? cells[i] : std::string(), f.treat), f);
  }
  return line;
}

void PrintReportFrame(Printer& p, const ReportLayout& layout, const Form& window, const Grid& grid,
                      const std::string& currency) {
  const int indent = static_cast<int>(layout.tableIndent);
  p.setOrientation(layout.orientation);
  p.setFontBold(false);
  p.setFontName("Courier New");
  p.setFontSize(layout.titleSize);
  p.setFontBold(true);
  for (int i = 0; i < 3; ++i) p.print();
  p.setFontUnderline(true);
  p.print({spc(12), layout.title});
  p.setFontUnderline(false);
  p.print();
  if (layout.summarySize > 0) {
    p.setFontSize(layout.summarySize);
    for (const ReportSummaryLine& line : layout.summary) {
      if (line.control == nullptr) {  // an empty line between groups
        p.print();
        continue;
      }
      p.print({spc(2), std::string(line.label) + (line.currency ? currency + " " : std::string()) +
                           controlText(window, line.control)});
    }
    p.print();
  }
  p.setFontSize(layout.tableSize);
  tableHead(p, layout);
  PageFrame pages(p, {layout.pageIndent}, [&] { tableHead(p, layout); });
  const int rows = grid.rows();
  for (int r = 1; r < rows; ++r) {
    pages.makeRoom();
    std::vector<std::string> cells;
    cells.reserve(layout.fields.size());
    for (const ReportField& f : layout.fields) cells.push_back(grid.textMatrix(r, f.column));
    p.print({spc(indent), ReportLine(layout, cells)});
  }
  p.print();
  p.print({spc(indent), std::string(layout.closingRule, '-')});
  p.endDoc();
}

}  // namespace kelvaro
