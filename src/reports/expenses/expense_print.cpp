// fraShop: the "Store Expenses" printout of the list as it stands, with a
// page marker and the column heading on every further page.
#include "reports/expenses/expense_print.h"

#include "core/printer_check.h"
#include "core/report_lines.h"
#include "platform/app/app.h"
#include "platform/print/page_frame.h"
#include "platform/value/text.h"
#include "reports/expenses/fraShop.h"

namespace kelvaro {

namespace {

// Cell index first, then width. The widths must match the dash runs of kExpenseRule, or rows drift
// from their headings: 10+30+14+14+12 = 80, plus four gaps of two and the two leading blanks,
// makes 90.
const std::vector<ReportField> kFields = {{0, 10}, {1, 30}, {2, 14}, {3, 14}, {4, 12, false, true}};

// Turns bold off again at the end, since the rows that follow a repeated heading must print plain.
void tableHead(Printer& p) {
  p.setFontBold(true);
  p.print({spc(2), kExpenseHeading});
  p.print({spc(2), kExpenseRule});
  p.setFontBold(false);
}

}  // namespace

std::string ExpenseTableLine(const std::vector<std::string>& cells) {
  return "  " + ReportLine(kFields, cells);
}

void fraShop::cmdPrint_Click() {
  App& a = app();
  // Row 0 is the grid's heading, so a single row means an empty list.
  if (flxgshop.rows() <= 1) return;
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  a.guard("cmdPrint_Click", [&] {
    Printer& p = a.printers().printer();
    p.setOrientation(Orientation::Portrait);
    PrintReportTitle(p, {14, 3, 2, "Store Expenses"});
    p.print();
    p.print({spc(2), "Period : " + Trim(lblDate.caption())});
    p.print();
    // Set before tableHead, which changes only the weight.
    p.setFontSize(9);
    tableHead(p);
    PageFrame pages(p, {24}, [&] { tableHead(p); });
    const int rows = flxgshop.rows();
    for (int r = 1; r < rows; ++r) {
      // Must come before the row prints, so that a new page's heading lands above it.
      pages.makeRoom();
      std::vector<std::string> cells;
      for (int c = 0; c < 5; ++c) cells.push_back(flxgshop.textMatrix(r, c));
      p.print({ExpenseTableLine(cells)});
    }
    p.print();
    p.print({spc(2), std::string(117, '-')});
    p.endDoc();
  });
}

}  // namespace kelvaro
