// Printing a menu item's description, word-wrapped.
#include "menu/plate_description.h"

#include "core/database/open_database.h"
#include "menu/plate_data.h"
#include "platform/app/app.h"
#include "platform/print/printer.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// The next break after p (1-based positions in R of n characters): a tab
// before the next blank, else the next blank, else n + 1.
std::int64_t NextBreak(std::string_view r, std::int64_t p, std::int64_t n) {
  const std::int64_t blank = InStr(r, " ", p + 1);
  if (blank == 0) return n + 1;
  const std::int64_t tab = InStr(r, "\t", p + 1);
  return tab != 0 && tab < blank ? tab : blank;
}

}  // namespace

std::vector<std::string> WrapParagraph(const Printer& printer, std::string_view paragraph, double width) {
  std::vector<std::string> lines;
  std::string r(paragraph);
  while (!r.empty()) {
    const std::int64_t n = Len(r);
    std::int64_t fit = 0, p = 0;
    while (true) {
      const std::int64_t b = NextBreak(r, p, n);
      if (printer.textWidth(Left(r, b - 1)) > width) break;
      fit = b;
      p = b;
      if (b > n) break;
    }
    if (fit == 0) {
      // A word wider than the line is cut after its longest fitting part.
      fit = 1;
      while (fit < n && printer.textWidth(Left(r, fit + 1)) <= width) ++fit;
    }
    if (fit > n) {
      lines.push_back(r);
      break;
    }
    lines.push_back(Left(r, fit));
    r = Mid(r, fit + 1);
    r = r.substr(r.find_first_not_of(' ') == std::string::npos ? r.size() : r.find_first_not_of(' '));
  }
  return lines;
}

std::vector<std::string> WrapText(const Printer& printer, std::string_view text, double width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find("\r\n", start);
    const std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
    if (paragraph.empty())
      lines.emplace_back();
    else
      for (std::string& line : WrapParagraph(printer, paragraph, width)) lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 2;
  }
  return lines;
}

void PrintPlateDescription(App& app, Printer& printer, std::int64_t plateId) {
  Database& db = MainDatabase(app);
  const auto record = plates::Record(db, plateId);
  const std::string text = record ? record->field("Description").toTextOrEmpty() : std::string();
  if (text.empty()) return;
  const double width = printer.scaleWidth() - 1000;
  if (width <= 0 || printer.scaleHeight() <= 0) return;
  for (const std::string& line : WrapText(printer, text, width)) {
    if (printer.currentY() + printer.textHeight(line.empty() ? " " : line) > printer.scaleHeight()) printer.newPage();
    printer.print({line});
  }
}

}  // namespace kelvaro
