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

// 12 blanks, the prompt right-aligned to `width` characters, the value.
std::string SummaryValueLine(std::string_view prompt, std::string_view value, std::size_t width = 27);

// Checks for a printer ("No Printers Found !"), chooses the receipt printer,
// opens the database (which reloads the settings the page may show), prints
// the page's lines in "Courier New", ends the document and closes the database.
void PrintSummaryPage(App& app, const std::function<std::vector<SummaryLine>()>& page);

}  // namespace kelvaro
