// Report titles and lines: fitting on the text helpers, titles on the printer.
#include "core/report_lines.h"

#include <algorithm>
#include <optional>

#include "core/text_helpers.h"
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
      // The first five characters decide, in exact letter case, and the whole cell is replaced:
      // "Gst #12" prints as "Dine-IN".
      return cell.substr(0, 5) == "Gst #" ? std::string("Dine-IN") : cell;
    case CellTreat::Money: {
      const std::optional<double> value = ParseNumber(cell);
      // A cell that is no number, such as a row of dashes, passes unchanged instead of turning
      // into a zero amount.
      return value ? FormatNumber(*value, "##.00") : cell;
    }
  }
  return cell;
}

// A figure: the cell's last word, a trailing "%" or "AM"/"PM" aside, reads
// as a number ("123456.78", "100.00 %", "$  2500.00") or a time ("10:00:00
// AM"); dashes and names are none.
bool holdsFigure(const std::string& cell) {
  std::string t = Trim(cell);
  if (!t.empty() && t.back() == '%') t = Trim(t.substr(0, t.size() - 1));
  for (const char* half : {" AM", " PM"})
    if (t.size() > 3 && t.ends_with(half)) t = Trim(t.substr(0, t.size() - 3));
  // Digits and colons alone make a time, with at least one digit required, so a lone ":" does not
  // count.
  if (t.find(':') != std::string::npos && t.find_first_not_of("0123456789:") == std::string::npos &&
      t.find_first_of("0123456789") != std::string::npos)
    return true;
  // Only the last word is tested: "$  2500.00" leaves "2500.00", which is a number.
  const std::size_t blank = t.find_last_of(' ');
  if (blank != std::string::npos) t = t.substr(blank + 1);
  return !t.empty() && ParseNumber(t).has_value();
}

std::string fitted(const std::string& text, const ReportField& f) {
  // "123456.78" has 9 characters, so in a field 8 wide it is returned whole and the rest of the
  // line moves one column right. Names and dashes go on to be cut.
  if (f.holdsFigures() && static_cast<std::size_t>(Len(text)) > f.width && holdsFigure(text)) return text;
  // Capping the width at the text's own length keeps FitText from adding blanks: "Tea" in an
  // unpadded field of 10 takes 3 columns.
  if (!f.padded) return FitText(text, std::min(f.width, static_cast<std::size_t>(Len(text))));
  return FitText(text, f.width, f.right);
}

void underlined(Printer& p, const ReportTitle& t, const std::string& text) {
  p.setFontUnderline(true);
  if (t.blanksUnderlined)
    p.print({std::string(static_cast<std::size_t>(t.indent), ' ') + text});
  else if (t.indent > 0)
    p.print({spc(t.indent), text});
  else
    p.print({text});
  // Switched off again here so that the lines printed after the title are not underlined.
  p.setFontUnderline(false);
}

}  // namespace

std::string ReportLine(const std::vector<ReportField>& fields, const std::vector<std::string>& cells,
                       const std::string& currency) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const ReportField& f = fields[i];
    if (i > 0) line += f.before;
    // The symbol and its blank lie outside the field's width, so a "$" makes the line two columns
    // longer than the widths and gaps add up to.
    if (f.currency) line += currency + " ";
    // A row with fewer cells than fields gets empty text for the missing ones, so padded fields
    // keep their columns and later ones stay aligned.
    line += fitted(treated(i < cells.size() ? cells[i] : std::string(), f.treat), f);
  }
  return line;
}

std::size_t LineColumns(const Printer& p) {
  const double character = p.textWidth("0");
  // Without a usable character width there is nothing to divide by, and the largest count stands
  // for no limit.
  if (character <= 0) return std::string::npos;
  // The printer keeps a character that ends on the edge, within its
  // rounding: so does the count.
  constexpr double kTolerance = 1e-6;
  // The division can land just below a whole number: 0.3 / 0.1 is cut to 2. The loop then adds the
  // third column, since 3 * 0.1 is within the tolerance of 0.3.
  auto columns = static_cast<std::size_t>(p.scaleWidth() / character);
  while (static_cast<double>(columns + 1) * character <= p.scaleWidth() + kTolerance) ++columns;
  return columns;
}

void PrintReportTitle(Printer& p, const ReportTitle& t) {
  p.setFontBold(false);
  p.setFontName("Courier New");
  p.setFontSize(t.size);
  p.setFontBold(true);
  for (int i = 0; i < t.blankLines; ++i) p.print();
  if (t.businessName) {
    underlined(p, t, *t.businessName);
    p.print();
  }
  underlined(p, t, t.title);
}

}  // namespace kelvaro
