// The item grid loader, the printer switch-back, the cash drawer and the
// invoice note.
#include "tickets/receipts/receipt_printing.h"

#include <string>
#include <utility>
#include <vector>

#include "core/database/program_files.h"
#include "core/database/open_database.h"
#include "core/settings.h"
#include "core/wrapped_text.h"
#include "platform/app/app.h"
#include "platform/data/queued_write.h"
#include "platform/forms/grid.h"
#include "platform/print/cash_drawer_port.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/refresh_sale.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"

namespace kelvaro {

namespace {

// Loads a ticket's lines into a grid, changes the current printer, and sends out the drawer codes
// and the invoice note, reaching the database, settings and printers through the App it is given.
// The prefetch functions take a Database instead and ask early for reads that come later, so a
// prefetch has to match the later read; the note's two functions share one SQL constant for this.
constexpr int kReceiptGridColumns = 19;
constexpr const char* kReceiptHeaders[] = {"Item", "Item Price", "Quantity", "Total", "Taxed"};
constexpr double kNoteRightMargin = 1000;

constexpr const char* kInvoiceNoteSql = "SELECT InvoiceNote FROM tblstatus WHERE id = 1";

// Whether this run has reported the drawer's device already.
struct DrawerReport {
  bool reported = false;
};

}  // namespace

std::vector<SaleGridLine> LoadReceiptItems(App& app, Grid& grid, std::int64_t invoice) {
  std::vector<SaleGridLine> lines = ReadTicketLineRows(MainDatabase(app), invoice);
  grid.clear();
  grid.setCols(kReceiptGridColumns);
  grid.setRows(1);
  // Five of the 19 columns get a header; the others stay blank after the clear.
  for (int c = 0; c < 5; ++c) grid.setTextMatrix(0, c, kReceiptHeaders[c]);
  for (int c = 1; c < 5; ++c) grid.setColAlignment(c, 1);
  std::vector<std::vector<std::string>> cells;
  cells.reserve(lines.size());
  // The lines are turned into cells, not moved, because the caller gets them back as well.
  for (const SaleGridLine& line : lines) cells.push_back(SaleLineCells(line));
  grid.setRedraw(false);
  grid.addRows(std::move(cells));
  grid.setRedraw(true);
  return lines;
}

// The first match in installed order wins: with "Kitchen 2" listed before "Kitchen", the name
// "kitchen" selects "Kitchen 2". An empty name is contained in every device name, so it selects
// the first installed printer.
bool SelectPrinter(App& app, std::string_view name) {
  const std::string wanted = UCase(Trim(name));
  const auto& installed = app.printers().installed();
  for (std::size_t i = 0; i < installed.size(); ++i) {
    if (UCase(Trim(installed[i].deviceName)).find(wanted) == std::string::npos) continue;
    app.printers().setCurrent(static_cast<std::int64_t>(i));
    return true;
  }
  return false;
}

void OpenCashDrawer(App& app) {
  ReloadSettings(app);
  const CoreSettings& s = app.state<CoreSettings>();
  const std::string bytes =
      drawerCodeBytes({s.strDrawerCode1, s.strDrawerCode2, s.strDrawerCode3, s.strDrawerCode4, s.strDrawerCode5});
  if (bytes.empty()) return;
  ParallelPort port(app.folder().resolve(kCashDrawerPortFile));
  try {
    port.write(bytes);
  } catch (...) {
    DrawerReport& report = app.state<DrawerReport>();
    if (report.reported) return;
    // Set before the message is shown, so a further failure while the dialog is open stays silent
    // too.
    report.reported = true;
    app.dialogs().msgBox("The cash drawer could not be opened on LPT1 (" + port.target() + ").", MsgButtons::OK,
                         "Cash Drawer", MsgIcon::Information);
  }
}

void PrefetchReceiptItems(Database& db, std::int64_t invoice) { PrefetchSaleLines(db, invoice, LineOrder::ById2); }

void PrefetchReceiptPaperReads(Database& db, std::int64_t invoice) {
  PrefetchReceiptItems(db, invoice);
  PrefetchTicketField(db, invoice, TicketField::Reprint);
  PrefetchTicketColumns(db, invoice, kKitchenTicketColumns);
  // The lines are asked for a second time because the kitchen ticket uses its own order.
  PrefetchSaleLines(db, invoice, LineOrder::Kitchen);
}

void PrefetchInvoiceNote(Database& db) { Prefetch(db, kInvoiceNoteSql); }

void PrintInvoiceNote(App& app) {
  std::string note;
  app.guard("PrintInvoiceNote", [&] {
    const Variant v = MainDatabase(app).scalar(kInvoiceNoteSql);
    note = Trim(v.isNull() || v.isEmpty() ? std::string() : CStr(v));
  });
  // A null value, an empty one and a note of blanks alone all end here, before the printer is
  // touched.
  if (note.empty()) return;
  Printer& p = app.printers().printer();
  PrintWrappedText(p, note, kNoteRightMargin, "  ");
}

}  // namespace kelvaro
