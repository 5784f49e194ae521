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

constexpr std::size_t kWidths[] = {10, 10, 8, 14, 30, 20, 12, 10};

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
    line += FitText(grid.textMatrix(row, c), kWidths[c]);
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
