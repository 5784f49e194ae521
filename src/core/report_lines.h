// The pieces every printed report shares: the title block it opens with and
// the fitting of a row's cells into one printed line. The report frame
// (reports/report_frame.h) prints whole window reports on them; the printouts
// of the lower areas (labour, payroll, time card, close-out) use them alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/print/printer.h"

namespace kelvaro {

// How a cell is treated before it is fitted.
enum class CellTreat { AsIs, DineIn, Money };

// One printed field: the grid column, its width, right alignment, whether
// it holds a figure (a figure wider than its field prints whole, pushing the
// line right: a number or a time is never cut; other text is cut), the
// blanks before it, whether it is padded to its width, and whether the
// currency symbol and a blank go before it. A money field (the currency
// before it, or treated as money) holds figures whether marked or not.
struct ReportField {
  int column;
  std::size_t width;
  bool right = false;
  bool figure = false;
  CellTreat treat = CellTreat::AsIs;
  const char* before = "  ";
  bool padded = true;
  bool currency = false;

  bool holdsFigures() const { return figure || currency || treat == CellTreat::Money; }
};

// One row's printed line: each field's cell fitted, in field order.
std::string ReportLine(const std::vector<ReportField>& fields, const std::vector<std::string>& cells,
                       const std::string& currency = {});

// How many characters of the current (fixed-width) font a line of the page
// holds.
std::size_t LineColumns(const Printer& printer);

// The title block: Courier New at `size`, bold, `blankLines` empty lines, the
// shop's name (when the printout has one, even empty) underlined with an empty line after it, then the
// title underlined. The indent is blanks of the font before each underlined
// line, or, when `blanksUnderlined`, leading blanks of the underlined text.
// Bold stays on; the printout goes on from there.
struct ReportTitle {
  double size;
  int blankLines;
  int indent;
  std::string title;
  std::optional<std::string> businessName = {};
  bool blanksUnderlined = false;
};

void PrintReportTitle(Printer& printer, const ReportTitle& title);

}  // namespace kelvaro
