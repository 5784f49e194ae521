// The frame the window reports print in: a title block, a summary block of
// captions read from the window, the column heading and rule, one fitted line
// per grid row with "-- Page n --" and the heading again on each further
// page, and the closing rule. A report is a layout of data.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/report_lines.h"
#include "platform/print/printer.h"

namespace kelvaro {

class Form;
class Grid;

// A summary line: its label text, then the window's control shown (a label's
// caption, a combo box's text), after the currency symbol and a blank when
// `currency`; no control: an empty line.
struct ReportSummaryLine {
  const char* label;
  const char* control;
  bool currency = false;
};

struct ReportLayout {
  const char* title;
  Orientation orientation = Orientation::Portrait;
  double titleSize = 14;
  double summarySize = 0;  // 0: no summary block
  std::vector<ReportSummaryLine> summary;
  double tableSize = 9;
  std::size_t tableIndent = 2;
  const char* heading = "";
  const char* rule = "";
  std::vector<ReportField> fields;
  std::size_t pageIndent = 24;
  std::size_t closingRule = 0;  // its length in hyphens
};

// One row's printed line, after the table indent.
std::string ReportLine(const ReportLayout& layout, const std::vector<std::string>& cells);

// Prints the report of the window and its grid as one document.
void PrintReportFrame(Printer& printer, const ReportLayout& layout, const Form& window, const Grid& grid,
                      const std::string& currency);

}  // namespace kelvaro
