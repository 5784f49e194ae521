// The report frame: fitting and the document, on the page frame of printed lists.
#include "reports/report_frame.h"

#include "platform/forms/forms.h"
#include "platform/print/page_frame.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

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
  return ReportLine(layout.fields, cells);
}

void PrintReportFrame(Printer& p, const ReportLayout& layout, const Form& window, const Grid& grid,
                      const std::string& currency) {
  const int indent = static_cast<int>(layout.tableIndent);
  p.setOrientation(layout.orientation);
  PrintReportTitle(p, {layout.titleSize, 3, 12, layout.title});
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
