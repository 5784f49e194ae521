// The one-page summaries' printing.
#include "reports/summary/summary_print.h"

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "platform/app/app.h"

namespace kelvaro {

// Builds summary pages as lists of styled lines and sends them to the printer. The builders only
// return text and font settings; PrintSummaryPage asks for the page, applies the font line by line
// and ends the document, all inside one guard.
std::string SummaryValueLine(std::string_view prompt, std::string_view value, std::size_t width) {
  std::string line(12, ' ');
  // A prompt as long as the width gets no padding, and the test keeps the unsigned subtraction
  // from wrapping; 10 characters in a width of 27 get 17 more blanks.
  if (prompt.size() < width) line.append(width - prompt.size(), ' ');
  line += prompt;
  line += value;
  return line;
}

SummaryLine SummaryHeading(double size, int blanks, const std::string& text) {
  return SummaryLine{size, true, true, std::string(static_cast<std::size_t>(blanks), ' ') + text};
}

SummaryLine SummaryRule(int blanks, int dashes) {
  return SummaryLine{
      10, false, false,
      std::string(static_cast<std::size_t>(blanks), ' ') + std::string(static_cast<std::size_t>(dashes), '-')};
}

std::vector<SummaryLine> SummaryPageHead(int titleBlanks, const std::string& title, const std::string& period) {
  const SummaryLine unset{0, false, false, ""};
  return {unset,
          unset,
          unset,
          SummaryHeading(16, titleBlanks, title),
          kSummaryGap,
          SummaryHeading(16, 23, period),
          kSummaryPlainGap,
          kSummaryPlainGap,
          kSummaryPlainGap};
}

void PrintSummaryPage(App& app, const std::function<std::vector<SummaryLine>()>& page) {
  if (!PrinterInstalled(app)) return;
  ChooseReceiptPrinter(app);
  app.guard("Command2_Click", [&] {
    ReloadSettings(app);
    Printer& p = app.printers().printer();
    p.setFontName("Courier New");
    // The page is built only now, after the settings were reloaded, so its lines can show the
    // current ones.
    for (const SummaryLine& line : page()) {
      if (line.size > 0) {
        p.setFontSize(line.size);
        p.setFontBold(line.bold);
        p.setFontUnderline(line.underline);
      }
      if (line.text.empty())
        p.print();
      else
        p.print({line.text});
    }
    p.endDoc();
  });
}

}  // namespace kelvaro
