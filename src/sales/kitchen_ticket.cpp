// The kitchen ticket of the open ticket: header, every line the ticket
// stores (whatever view of it the screen shows) with its quantity (a child
// line only with a count of its own), notes on lines of their own, the void
// and reprint banners, page headings; the ticket is marked as printed.
#include <string>
#include <vector>

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/text_helpers.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/print/page_frame.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "sales/sale_in_progress.h"
#include "sales/sale_lines_grid.h"
#include "sales/sales_screen.h"
#include "sales/ticket_lines.h"
#include "sales/ticket_records.h"
#include "sales/void_records.h"

namespace kelvaro {

namespace {

constexpr const char* kVoidBanner = "************ VOID TICKET ************";
const std::string kKitchenRule(37, '-');

// A child line follows its item's count and prints none, unless it was
// pressed more than once for one item (double cheese): then its own count.
// The count keeps its three columns and prints whole when it is wider (1200,
// 2.25): the kitchen makes what was rung up.
std::string QuantityField(std::string quantity, const std::string& name) {
  if (name.find('>') != std::string::npos && !(Val(quantity) > 1)) quantity.clear();
  return PadText(quantity, 3);
}

}  // namespace

bool SalesScreen::printKitchenTicket(const KitchenPrint& how) {
  App& a = app();
  const SaleInProgress& sale = a.state<SaleInProgress>();
  if (!sale.open()) return false;
  if (!PrinterInstalled(a)) return false;
  bool& voidTicket = a.state<SaleInProgress>().voidTicket;
  const std::int64_t invoice = sale.invoice;
  if (wide()) ChooseReceiptPrinter(a);
  const bool voided = voidTicket;
  std::string ticket, reprint;
  std::vector<SaleGridLine> lines;
  if (!a.guard("cmdPrint2_Click", [&] {
        Database& db = MainDatabase(a);
        // What the kitchen makes is what the ticket stores, not the screen's
        // view of it (a return's lines, a grid not read again since a write).
        const std::string& kitchen = a.state<CoreSettings>().strKitchenPrinter;
        if (kitchen != "Default") a.printers().selectDevice(kitchen);
        // A voided ticket's row has gone to the voided tickets with its number;
        // an open one gives its number and its reprint mark in one read.
        if (voided) {
          ticket = VoidTicketNumber(db, invoice);
          reprint = TicketFieldText(db, invoice, TicketField::Reprint);
        } else if (const std::optional<QueryRow> row =
                       how.read ? how.read : ReadTicketColumns(db, invoice, kKitchenTicketColumns)) {
          ticket = row->field("Ticket").toTextOrEmpty();
          reprint = row->field("Reprint").toTextOrEmpty();
        }
        if (how.lines) lines = *how.lines;
        else ForEachSaleLine(db, invoice, LineOrder::Kitchen, [&](const std::vector<Variant>& line) {
          lines.push_back(ReadSaleGridLine(line));
        });
      }))
    return false;
  const DateTime now = a.clock().now();
  const bool printed = a.guard("cmdPrint2_Click", [&] {
    Printer& p = a.printers().printer();
    p.setFontName("Courier New");
    p.print();
    if (voided) {
      p.setFontSize(9);
      p.print({kVoidBanner});
    }
    if (reprint == "Yes") {
      p.setFontSize(12);
      p.setFontBold(true);
      p.print({"***** Reprint / Update *****"});
      p.setFontBold(false);
    }
    p.print();
    p.setFontSize(12);
    p.setFontBold(true);
    p.print({"      Ticket # " + ticket});
    p.setFontBold(false);
    p.print();
    p.setFontSize(10);
    p.print({"      " + a.state<CoreSettings>().strBusinessName});
    p.setFontSize(9);
    p.print();
    p.print({TodayText(a) + Space(11) + Format(Variant(now), "Long Time")});
    p.print({kKitchenRule});
    p.print({"   SALE : " + sale.saleType});
    p.print({"INVOICE : " + sale.invoiceText});
    p.print({" SERVER : " + sale.server});
    p.print({kKitchenRule});
    p.print();
    PageFrame pages(p, {46}, [&p] {
      p.setFontBold(true);
      p.print({"     Order Items                     "});
      p.print({kKitchenRule});
      p.setFontBold(false);
    });
    for (const SaleGridLine& line : lines) {
      const std::string& text = line.item;
      const std::size_t dashes = text.find("--");
      const std::string name = dashes == std::string::npos ? text : text.substr(0, dashes);
      const std::string note =
          dashes == std::string::npos || dashes + 3 > text.size() ? std::string() : Trim(text.substr(dashes + 3));
      pages.makeRoom();
      p.print({QuantityField(line.quantity, name) + "  " + name});
      if (!note.empty()) p.print({"     * " + note});
      p.setFontSize(6);
      p.print();
      p.setFontSize(9);
    }
    p.print();
    if (voided) p.print({kVoidBanner});
    p.print();
    p.print();
    p.print();
    p.endDoc();
  });
  voidTicket = false;
  if (printed && reprint == "No" && !how.marked)
    a.guard("cmdPrint2_Click", [&] { MarkTicketReprinted(MainDatabase(a), invoice); });
  return printed;
}

}  // namespace kelvaro
