// The word-wrap of printed text blocks.
#include "core/wrapped_text.h"

#include "platform/print/printer.h"

namespace kelvaro {

namespace {

// The next break after position p (1-based positions; n + 1 when none): a tab
// that comes before the next blank (any tab when tabsAlone), else the next blank.
std::size_t nextBreak(std::string_view r, std::size_t p, bool tabsAlone) {
  // Both searches start at index p, the character just after 1-based position p, so the last break
  // is not found again.
  const std::size_t blank = r.find(' ', p);
  const std::size_t tab = r.find('\t', p);
  // With no blank left, a tab counts only under tabsAlone; otherwise the rest is one word and
  // r.size() + 1 stands for its end.
  if (blank == std::string_view::npos) return (tabsAlone && tab != std::string_view::npos ? tab : r.size()) + 1;
  return (tab != std::string_view::npos && tab < blank ? tab : blank) + 1;
}

}  // namespace

std::vector<std::string> WrapParagraph(std::string_view paragraph,
                                       const std::function<bool(std::string_view)>& fits, bool tabsAlone) {
  std::vector<std::string> lines;
  std::string_view rest = paragraph;
  while (!rest.empty()) {
    const std::size_t n = rest.size();
    std::size_t fit = 0;
    for (std::size_t p = 0;;) {
      const std::size_t b = nextBreak(rest, p, tabsAlone);
      // The text is measured without its break character, so a blank at the line's end never makes
      // it too wide: in "one two" the first try has b = 4 and measures "one".
      if (!fits(rest.substr(0, b - 1))) break;
      fit = b;
      p = b;
      if (b > n) break;
    }
    // Not even the first word fits, so it is cut by characters; starting from one makes each round
    // shorten the rest, even if nothing fits.
    if (fit == 0) {
      fit = 1;
      while (fit < n && fits(rest.substr(0, fit + 1))) ++fit;
    }
    if (fit > n) {
      lines.emplace_back(rest);
      break;
    }
    lines.emplace_back(rest.substr(0, fit));
    // Only blanks are dropped after the cut, not tabs: "one  two" at three characters wide gives
    // "one " and then "two".
    rest.remove_prefix(fit);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  }
  return lines;
}

void PrintWrappedText(Printer& printer, std::string_view text, double rightMargin, std::string_view lead,
                      bool tabsAlone) {
  const double width = printer.scaleWidth() - rightMargin;
  if (text.empty() || width <= 0 || printer.scaleHeight() <= 0) return;
  auto fits = [&](std::string_view line) { return printer.textWidth(line) <= width; };
  auto printLine = [&](const std::string& line) {
    if (printer.currentY() + printer.textHeight(line) > printer.scaleHeight()) printer.newPage();
    printer.print({std::string(lead) + line});
  };
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find("\r\n", start);
    const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    // WrapParagraph gives no lines for an empty paragraph, so its empty line is printed here.
    if (paragraph.empty()) printLine({});
    for (const std::string& line : WrapParagraph(paragraph, fits, tabsAlone)) printLine(line);
    if (end == std::string_view::npos) break;
    start = end + 2;
  }
}

}  // namespace kelvaro
