// fraCustomers: the printed customer report on the receipt printer: contact
// details, the notes word-wrapped, the purchase summary as the window shows
// it, and a table of every ticket of the customer.
#include <string>

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/report_lines.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/wrapped_text.h"
#include "platform/app/app.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "tickets/customers/customer_records.h"
#include "tickets/customers/fraCustomers.h"

namespace kelvaro {

namespace {

// The notes keep this much of the printable width free on the right.
constexpr double kNotesMargin = 1000;


// An amount of the ticket table: empty for zero (or none).
std::string Amount(const std::string& value, const std::string& symbol) {
  if (!IsNumeric(Variant(value))) return value;
  const std::string formatted = FormatNumber(CDbl(Variant(value)), "##.00");
  return CDbl(Variant(formatted)) == 0 ? "" : symbol + " " + formatted;
}

std::string Discount(const std::string& value) {
  if (!IsNumeric(Variant(value))) return value.empty() ? "0 %" : value + " %";
  const std::string formatted = FormatNumber(CDbl(Variant(value)), "##.00");
  return (CDbl(Variant(formatted)) == 0 ? "0" : formatted) + " %";
}

}  // namespace

// One ticket row of the report, numbered from 1. Wider figures move the
// rest of the row on; where that would pass the edge of the page the pay
// method gives up the columns.
std::string CustomerReportRow(std::size_t number, const CustomerTicket& t, const std::string& symbol,
                              std::size_t columns) {
  const std::string n = std::to_string(number);
  const auto row = [&](std::size_t payWidth) {
    return "  " + n + (number < 10 ? "  " : " ") + FitText(t.date, 10) + "  " + PadText(t.invoice, 7) + "  " +
           FitText(t.payMethod, payWidth) + "  " + PadText(Amount(t.total, symbol), 10) + "  " +
           PadText(Amount(t.tax, symbol), 8) + "  " + PadText(Discount(t.discount), 12, true) + "  " + t.status;
  };
  const std::string whole = row(14);
  return row(WidthWithin(14, static_cast<std::size_t>(Len(whole)), columns, 4));
}

void fraCustomers::mnuPrint_Click() {
  App& a = app();
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  const std::int64_t id = lstCustomers.itemData(lstCustomers.listIndex());
  CustomerRecord r;
  std::vector<CustomerTicket> tickets;
  a.guard("mnuPrint_Click", [&] {
    Database& db = MainDatabase(a);
    if (lstCustomers.listIndex() >= 0)
      if (std::optional<LoadedCustomer> found = ReadCustomer(db, id)) r = std::move(found->row);
    tickets = ReadCustomerTickets(db, r.name);
  });
  const std::string symbol = a.state<CoreSettings>().strCurrencySymbol;
  a.guard("mnuPrint_Click", [&] {
    Printer& p = a.printers().printer();
    p.setFontName("Courier New");
    p.setFontStyle(16, false, false);
    p.print();
    p.print();
    p.setFontStyle(16, true, true);
    p.print({spc(15), std::string("customer Information")});
    p.setFontStyle(16, false, false);
    p.print();
    p.setFontStyle(12, true, false);
    p.print({spc(3), r.name});
    p.setFontStyle(10, false, false);
    p.print({spc(4), "Main Phone: " + txtArea.text() + "-" + txt1.text() + "-" + txt2.text()});
    const std::string contact = r.quickName + (r.quickContact ? " - " + *r.quickContact : "");
    if (Trim(contact).size() > 1) p.print({spc(4), contact});
    if (!r.email.empty()) p.print({spc(4), "E-Mail : " + r.email});
    p.setFontSize(6);
    p.print();
    p.setFontSize(10);
    for (const std::string& line : r.address)
      if (!line.empty()) p.print({spc(4), line});
    if (!r.notes.empty()) {
      p.setFontSize(6);
      p.print();
      p.setFontStyle(10, false, true);
      p.print({spc(4), std::string("Notes")});
      p.setFontStyle(6, false, false);
      p.print();
      p.setFontSize(10);
      PrintWrappedText(p, r.notes, kNotesMargin, "      ");
    }
    p.setFontSize(10);
    p.print();
    p.setFontStyle(10, true, true);
    p.print({spc(6), std::string("PURCHASE SUMMARY")});
    p.setFontStyle(6, false, false);
    p.print();
    p.setFontSize(10);
    p.print({spc(2), "      Customer Since : " + lblCustDate.caption()});
    p.print({spc(2), " Last Date Purchased : " + lblLastPurchase.caption()});
    p.print({spc(2), "   Last Purchase Amt : " + symbol + " " + lblLastAmt.caption()});
    p.print({spc(2), "     Total Purchases : " + lblTotal.caption()});
    p.print({spc(2), "     Total Amt Spent : " + symbol + " " + lblTotalP.caption()});
    p.print({spc(2), "      Avg. Amt Spent : " + symbol + " " + lblAvgP.caption()});
    p.print();
    if (!tickets.empty()) {
      p.print({spc(2), std::string("   Date        Invoice  Payment Method  Total       Tax       Discount (%)  "
                                   "Status    ")});
      p.print({spc(2), std::string("   ----------  -------  --------------  ----------  --------  ------------  "
                                   "----------")});
      // Oldest first, the order the table keeps them in.
      std::size_t number = 0;
      for (auto t = tickets.rbegin(); t != tickets.rend(); ++t)
        p.print({CustomerReportRow(++number, *t, symbol, LineColumns(p))});
    }
    p.print();
    p.print({spc(2), std::string(92, '-')});
    p.endDoc();
  });
}

}  // namespace kelvaro
