// fraDisplay3: the printed delayed-order list "All Delayed Orders", from the
// grid as it stands, on the receipt printer.
#include <string>

#include "core/printer_check.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/print/page_frame.h"
#include "platform/print/printers.h"
#include "tickets/delayed/fraDisplay3.h"

namespace kelvaro {

namespace {

// Each column's width and whether it holds a figure (the date, time,
// receipt and total: padded, never cut; the texts are cut to their width).
constexpr struct {
  std::size_t width;
  bool figure;
} kColumns[] = {{10, true}, {10, true}, {8, true}, {14, false}, {30, false}, {20, false}, {12, true}, {10, false}};

void Heading(Printer& p) {
  p.setFontBold(true);
  p.print({kDelayedOrderHeading});
  p.print({kDelayedOrderRule});
  p.setFontBold(false);
}

}  // namespace

std::string DelayedOrderLine(const Grid& grid, int row) {
  std::string line = "  ";
  for (int c = 0; c < 8; ++c) {
    if (c > 0) line += "  ";
    const std::string& cell = grid.textMatrix(row, c);
    line += kColumns[c].figure ? PadText(cell, kColumns[c].width) : FitText(cell, kColumns[c].width);
  }
  return line;
}

void PrintDelayedOrders(Printer& p, const Grid& grid) {
  p.setOrientation(Orientation::Landscape);
  p.setFontName("Courier New");
  p.setFontSize(14);
  p.setFontBold(true);
  for (int i = 0; i < 3; ++i) p.print();
  p.setFontUnderline(true);
  p.print({"  All Delayed Orders"});
  p.setFontUnderline(false);
  p.print();
  p.setFontSize(9);
  Heading(p);
  PageFrame pages(p, {24}, [&] { Heading(p); });
  for (int r = 1; r < grid.rows(); ++r) {
    pages.makeRoom();
    p.print({DelayedOrderLine(grid, r)});
  }
  p.print();
  p.print({"  " + std::string(128, '-')});
  p.endDoc();
}

void fraDisplay3::cmdPrint_Click() {
  App& a = *app();
  if (flxg.rows() < 2 || !PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  a.guard("cmdPrint_Click", [&] { PrintDelayedOrders(a.printers().printer(), flxg); });
}

}  // namespace kelvaro
