// The one-page summaries' printing: lines placed only by their leading
// blanks, each with its size, bold and underline; value lines as a prompt
// right-aligned in 27 characters after 12 blanks, then the label's text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

class App;

struct SummaryLine {
  double size;  // points; 0 keeps the printer's size
  bool bold;
  bool underline;
  std::string text;
};

// A heading: bold and underlined, after `blanks` blanks.
SummaryLine SummaryHeading(double size, int blanks, const std::string& text);
// A 10-point rule of `dashes` dashes after `blanks` blanks.
SummaryLine SummaryRule(int blanks, int dashes);
inline const SummaryLine kSummaryGap{4, true, true, ""};         // a narrow gap under a heading
inline const SummaryLine kSummaryPlainGap{4, false, false, ""};  // a narrow gap
inline const SummaryLine kSummaryEmpty{12, false, false, ""};    // a full empty line

// The top of a page: three empty lines in the printer's size, the 16-point
// title after `titleBlanks` blanks, the period line, three narrow gaps.
std::vector<SummaryLine> SummaryPageHead(int titleBlanks, const std::string& title, const std::string& period);

// 12 blanks, the prompt right-aligned to `width` characters, the value.
std::string SummaryValueLine(std::string_view prompt, std::string_view value, std::size_t width = 27);

// Checks for a printer ("No Printers Found !"), chooses the receipt printer,
// reloads the settings the page may show, prints the page's lines in
// "Courier New" and ends the document.
void PrintSummaryPage(App& app, const std::function<std::vector<SummaryLine>()>& page);

}  // namespace kelvaro
