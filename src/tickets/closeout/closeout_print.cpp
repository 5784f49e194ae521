// The close-out print frame and its three printouts.
#include "tickets/closeout/closeout_print.h"
#include "core/money_entry.h"

#include <functional>

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/report_lines.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/print/page_frame.h"
#include "platform/print/printers.h"
#include "platform/value/numbers.h"
#include "sales/ticket_records.h"
#include "tickets/closeout/fraCollect.h"
#include "tickets/closeout/takings.h"

namespace kelvaro {

namespace {

// Put last in a print call, it leaves the line open, so the next print goes on behind it;
// HeaderLine relies on this.
const PrintItem kKeepLine = PrintItem::separator(PrintItem::Kind::KeepLine);

// What a printout gives the frame.
struct CloseOutPrint {
  std::string title, employee, employeeId, date;
  // Heading and rule are held as bare pointers, not copies: they must outlive the job, as the
  // constants of closeout_print.h do.
  const char* heading;
  const char* rule;
  std::vector<std::string> rows;
  // Run after the rows and the dashed line; left empty, the printout ends there.
  std::function<void(Printer&, const std::string& currency)> closing;
};

// The indent of two spaces is the one every row line starts with, so the columns stand under their
// headings.
void Heading(Printer& p, const CloseOutPrint& job) {
  p.print({"  " + std::string(job.heading)});
  p.print({"  " + std::string(job.rule)});
}

// The underline is switched on only between the two prints, so the value is underlined and its
// label on the same line is not.
void HeaderLine(Printer& p, const char* label, const std::string& value) {
  p.print({std::string(6, ' ') + label, kKeepLine});
  p.setFontUnderline(true);
  p.print({value});
  p.setFontUnderline(false);
}

// The frame: printer check and choice, then nothing without an employee.
// The printout's lines are made once the database is open (the currency
// symbol comes from that reload of the settings).
void PrintCloseOut(App& a, double employeeId, const std::string& employee, const std::function<CloseOutPrint()>& make) {
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  // Id 0 is a tab with no employee chosen; the printer choice above has been made by then all the
  // same.
  if (employeeId == 0 || employee.empty()) return;
  a.guard("PrintCloseOut", [&] {
    MainDatabase(a);
    const std::string currency = a.state<CoreSettings>().strCurrencySymbol;
    const CloseOutPrint job = make();
    Printer& p = a.printers().printer();
    p.setOrientation(Orientation::Portrait);
    PrintReportTitle(p, {16, 2, 16, job.title, std::nullopt, true});
    p.print();
    p.setFontSize(12);
    HeaderLine(p, "    Employee : ", job.employee);
    HeaderLine(p, " Employee ID : ", job.employeeId);
    HeaderLine(p, "        Date : ", job.date);
    p.print();
    p.print();
    Heading(p, job);
    // Run for a further page: the column heading is repeated there, in plain type.
    PageFrame pages(p, {14}, [&] {
      p.setFontBold(false);
      Heading(p, job);
    });
    for (const std::string& row : job.rows) {
      // Asked before each row, so that a row which no longer fits starts the next page under a
      // repeated heading.
      pages.makeRoom();
      p.setFontBold(false);
      p.print({row});
    }
    p.print();
    p.print({"  " + std::string(77, '-')});
    p.print();
    if (job.closing) job.closing(p, currency);
    p.setFontBold(false);
    p.endDoc();
  });
}

// Row 0 holds the headings, so the reading starts at 1 and a grid of only that row gives no lines.
// Each line function gets the first cols cells as text, in the grid's column order.
std::vector<std::string> GridRows(const Grid& grid, int cols, const std::function<std::string(const std::vector<std::string>&)>& line) {
  std::vector<std::string> rows;
  const int count = grid.rows();
  for (int r = 1; r < count; ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < cols; ++c) cells.push_back(grid.textMatrix(r, c));
    rows.push_back(line(cells));
  }
  return rows;
}

std::string Plain(double d) { return NumberToText(d); }

}  // namespace

// The pay method takes eleven columns, one of the gap before it, so that
// "Credit Card" prints whole; the amount keeps its place. The time, the
// invoice and the amount are padded to their fields and print whole when
// wider, the rest of the line moved.
std::string SalesReportLine(const std::vector<std::string>& cells, const std::string& currency) {
  const std::string& saleType = cells.at(2);
  const std::string& payMethod = cells.at(3);
  // With a currency symbol of one character the line is 63 wide: 2+12, 2+9, 2+10, 3+11, then
  // 2+1+1+8 for the amount. A longer symbol moves the amount right by the difference.
  return "  " + PadText(cells.at(0), 12, true) + "  " + PadText(cells.at(1), 9, true) + "  " +
         FitText(ShortSaleType(saleType), 10, true) + "   " + FitText(payMethod, 11) + "  " + currency + " " +
         PadText(cells.at(4), 8, true);
}

// Every field a figure or a time: padded, never cut.
std::string DeliveryReportLine(const std::vector<std::string>& cells) {
  // The widths sum to 66; with two spaces before each of the seven fields the line is 80, the same
  // as the indented rule of this layout.
  static constexpr std::size_t kWidths[] = {6, 7, 11, 11, 10, 11, 10};
  std::string line;
  for (std::size_t c = 0; c < 7; ++c) line += "  " + PadText(cells.at(c), kWidths[c], true);
  return line;
}

// Also called by showCompleted, which must do so before resetAfterCloseOut: the employee, the
// takings, the typed amounts and the grid rows printed here are all emptied by that reset.
void fraCollect::cmdPrint_Click() {
  App& a = app();
  const auto id = static_cast<double>(closeOutEmpId);
  PrintCloseOut(a, id, cboEmployee.text(), [&] {
    const std::string currency = a.state<CoreSettings>().strCurrencySymbol;
    CloseOutPrint job{"Employee Sales Close-Out Report", cboEmployee.text(), Plain(id),
                      TodayText(a), kSalesHeading, kSalesRule, {}, {}};
    // Runs after the function making the job has returned, so it gets the currency as a parameter;
    // a reference to the local above would dangle.
    job.closing = [this](Printer& p, const std::string& cur) {
      const std::string money = cur + " ";
      const TakingsFigures& f = takings;
      // The first five figures are printed as the takings hold them; the symbol is put only before
      // the three amounts formatted here. A box without a valid amount prints as 0.
      const std::pair<const char*, std::string> totals[] = {
          {"    Starting Bank : ", f.bank},
          {"       Total Cash : ", f.cash},
          {"     Credit Cards : ", f.credit},
          {"     Total Checks : ", f.checks},
          {"     Total Refunds : ", f.refund},
          {"Collectable Total : ", money + MoneyText(Variant(f.total))},
          {" Amount Collected : ", money + MoneyText(Variant(TypedAmount(txtAmount.text()).value_or(0)))},
          {"     Tips Claimed : ", money + MoneyText(Variant(TypedAmount(txtTips.text()).value_or(0)))}};
      p.setFontBold(true);
      for (const auto& [label, value] : totals) p.print({"  " + std::string(label) + value});
      // Without deliveries the report ends here, so the mileage and cash drop lines appear only
      // along with a delivery count.
      if (LeadingNumber(f.totalDel) == 0) return;
      p.print();
      p.setFontUnderline(true);
      p.print({"    Driver Delivery Summary "});
      p.setFontUnderline(false);
      p.print({"    Total Deliveries : " + f.totalDel});
      p.print({"         Gas/Mileage : " + money + f.mileage});
      p.print({"  Total Paid Mileage : " + money + f.totalMileage});
      p.print({"    Total Cash Drops : " + money + f.totalCashdrop});
    };
    // Five cells end at the total: the grid's Collected and Delayed columns are not printed.
    job.rows = GridRows(flxg, 5, [&](const std::vector<std::string>& cells) { return SalesReportLine(cells, currency); });
    return job;
  });
}

// Prints the second tab: its own employee choice and grid, under the day picked there instead of
// today's date.
void fraCollect::cmdPrintAll_Click() {
  App& a = app();
  const auto id = static_cast<double>(dayEmpId);
  PrintCloseOut(a, id, cboEmployee2.text(), [&] {
    const std::string currency = a.state<CoreSettings>().strCurrencySymbol;
    return CloseOutPrint{"Employee Sales Report", cboEmployee2.text(), Plain(id),
                         lblDate.caption(), kSalesHeading, kSalesRule,
                         GridRows(flxg2, 5, [&](const std::vector<std::string>& c) { return SalesReportLine(c, currency); }),
                         {}};
  });
}

void fraCollect::cmdPrintSummary_Click() {
  App& a = app();
  const auto id = static_cast<double>(dayEmpId);
  PrintCloseOut(a, id, cboEmployee2.text(), [&] {
    // Reads all seven columns of the same grid as Print All, as it is filled at the press;
    // DeliveryReportLine takes each cell by position and adds no currency symbol.
    return CloseOutPrint{"Employee Sales Report", cboEmployee2.text(), Plain(id),
                         lblDate.caption(), kDeliveryHeading, kDeliveryRule, GridRows(flxg2, 7, DeliveryReportLine), {}};
  });
}

}  // namespace kelvaro
