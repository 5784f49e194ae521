// The report viewer's printout: the frame every view prints in (title,
// summary, heading, pages with "-- Page n --" and the heading again, the
// closing rule) and the six layouts as data, chosen by the view caption.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class App;
class Form;

// How a grid cell is treated before it is fitted.
enum class CellTreat { AsIs, DineIn, Money };

// One printed field: the grid column, its width, right alignment, whether
// it is an amount (an amount wider than its field prints whole: a number is
// never cut), the blanks before it, and whether it is padded to its width.
struct PrintField {
  int column;
  std::size_t width;
  bool right = false;
  bool amount = false;
  CellTreat treat = CellTreat::AsIs;
  const char* before = "  ";
  bool padded = true;
};

struct ViewerSummaryLine {
  const char* label;
  const char* viewerLabel;
};

struct ViewerLayout {
  std::string_view caption;
  const char* title;
  double summarySize;  // 0: no summary block
  std::vector<ViewerSummaryLine> summary;
  double tableSize;
  std::size_t tableIndent;
  const char* heading;
  const char* rule;
  std::vector<PrintField> fields;
  std::size_t pageIndent;
  std::size_t closingRule;  // its length in hyphens
};

// The layout of the view caption (exact); null for any other caption.
const ViewerLayout* FindViewerLayout(std::string_view caption);

// One row's printed line, after the table indent.
std::string ViewerPrintLine(const ViewerLayout& layout, const std::vector<std::string>& cells);

// The viewer's Print: nothing for an empty listing; the printer check; the
// receipt printer; the layout of the caption printed from the grid and labels.
void PrintViewerReport(App& app, Form& viewer);

}  // namespace kelvaro
