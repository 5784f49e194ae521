// The time card's printouts.
#include "staff/timecard/timecard_print.h"

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/report_lines.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/print/page_frame.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "staff/schedule/schedule_print.h"
#include "staff/timecard/fraSchedule.h"
#include "staff/timecard/timecard_rows.h"

namespace kelvaro {

namespace {

// Lays out two printouts as fixed-width lines and sends them to a printer page by page. The report
// of one employee takes its lines from the grid and its totals from the listing already on show.
// The summary instead takes the window through the employees one by one and reads the listing
// after each step. Both build a page frame once the title and first heading are printed, ask it
// for room before each table line, and close with endDoc inside the guarded call.
constexpr const char* kCardHeading =
    "             Date        Time In    Time Out  Rate    R Hrs    R Pay        OT Hrs  OT Pay  ";
constexpr const char* kCardRule =
    "     ------------------  ---------  --------  ------  -----  ----------     ------  ----------";
constexpr const char* kSummaryHeading =
    "   Empl. ID  Employee                        Reg. Hrs  Reg. Pay      OT Hrs    OT Pay      ";
constexpr const char* kSummaryRule =
    "   --------  ------------------------------  --------  ------------  --------  ------------";

// The text is read back as a number and given two decimals: "12.5" becomes "12.50", and the "0"
// that TotalText gives for a missing total becomes ".00".
std::string Money(const std::string& total) { return Format(Variant(Val(Trim(total))), "##.00"); }

std::string EmpIdText(const fraSchedule::CardEmployee& e) { return e.empId ? std::to_string(*e.empId) : ""; }

// The frame of both printouts: each further page begins with the page line,
// two blank lines and the column heading.
PageFrame Pages(Printer& p, const char* heading, const char* rule) {
  // The frame keeps the printer's address and the two bare text pointers, so the printer must
  // outlive the frame and the texts must be constants like the ones above.
  return PageFrame(p, {14}, [printer = &p, heading, rule] {
    printer->print({std::string(heading)});
    printer->print({std::string(rule)});
  });
}

}  // namespace

// The date, times, rate, hours and pay are padded to their fields and
// print whole when wider, the rest of the line moved.
std::string TimeCardLine(const std::vector<std::string>& c, const std::string& currency) {
  // Cells are taken by position, so at least ten are needed. Regular pay (cell 8) is printed
  // before overtime hours (cell 7): the paper groups hours with their pay, while the grid puts
  // both hours first.
  return c[0] + "  " + PadText(c[1] + ", " + c[2], 18, true) + "  " + PadText(Trim(c[3]), 9) + "  " +
         PadText(Trim(c[4]), 9) + "  " + PadText(Trim(c[5]), 6) + "  " + PadText(Trim(c[6]), 5) + "  " + currency +
         " " + PadText(Trim(c[8]), 10) + "  " + PadText(Trim(c[7]), 5) + "   " + currency + " " +
         PadText(Trim(c[9]), 10);
}

// The name is cut to its field; the id, hours and pay never are: wider
// ones move the rest of the line on, and where that would pass the edge of
// the page the name gives up the columns.
std::string SummaryLine(const SummaryFigures& f, const std::string& currency, std::size_t columns) {
  // The line is built twice: once with a 30-character name to measure it, then with the width that
  // fits. With a one-character currency symbol and no oversized figure the first comes to 86
  // characters. A longer symbol counts twice, as it stands before both pays.
  const std::string pay = Money(f.pay), payOT = Money(f.payOT);
  const auto line = [&](std::size_t nameWidth) {
    return "  " + PadText(f.empId, 6) + "  " + FitText(f.name, nameWidth) + "  " + PadText(f.hours, 8) + "  " +
           currency + " " + PadText(pay, 8, true) + "    " + PadText(f.hoursOT, 8) + "  " + currency + " " +
           PadText(payOT, 8, true);
  };
  const std::string whole = line(30);
  return line(WidthWithin(30, static_cast<std::size_t>(Len(whole)), columns, 8));
}

void PrintTimeCard(App& app, fraSchedule& w) {
  // The employee and the listing the window shows: the rows, their period and totals.
  const fraSchedule::CardEmployee& e = w.employee();
  // The period printed comes from the listing, not from the window's period, which can be set to
  // new dates before they are viewed. The dates on paper thus belong to the rows below them.
  const fraSchedule::Listing& listed = w.listing();
  // Row 0 is the heading, so a grid of one row has no shifts to print.
  if (e.name.empty() || w.flxg.rows() <= 1) return;
  if (!PrinterInstalled(app)) return;
  // The choice must come before the printer is fetched below, or the report would go to whichever
  // printer was current.
  ChooseReceiptPrinter(app);
  app.guard("cmdPrint2_Click", [&] {
    // Settings are loaded again first, so that the business name and currency symbol read below
    // are the stored ones.
    ReloadSettings(app);
    const CoreSettings& s = app.state<CoreSettings>();
    Printer& p = app.printers().printer();
    p.setOrientation(Orientation::Portrait);
    PrintReportTitle(p, {16, 1, 22, "Time Card Report", Trim(s.strBusinessName), true});
    p.setFontBold(false);
    p.print();
    p.setFontSize(12);
    p.print({"      Employee : " + e.name});
    p.print({"   Employee ID : " + EmpIdText(e)});
    p.print({"   Week Period : " + listed.start + " To " + listed.end});
    p.setFontSize(10);
    p.print();
    p.print({std::string(kCardHeading)});
    p.print({std::string(kCardRule)});
    PageFrame pages = Pages(p, kCardHeading, kCardRule);
    for (int row = 1; row < w.flxg.rows(); ++row) {
      pages.makeRoom();
      std::vector<std::string> cells;
      // Only cells 0 to 9 go on paper; the check number, the row id and the other cells after them
      // stay in the grid.
      for (int c = 0; c < 10; ++c) cells.push_back(w.flxg.textMatrix(row, c));
      p.print({TimeCardLine(cells, s.strCurrencySymbol)});
    }
    // The closing rule and the totals stay together on one page.
    pages.makeRoom(7);
    // From here to the overtime pay there are seven printed lines: blank, rule, blank and four
    // totals. The 7 asked of makeRoom must grow with any line added here.
    p.print();
    p.print({std::string(100, '-')});
    p.print();
    p.setFontBold(true);
    p.print({"   Regular Hours : " + TotalText(listed.totals.hours)});
    p.print({"  Overtime Hours : " + TotalText(listed.totals.hoursOT)});
    p.print({"     Regular Pay : " + s.strCurrencySymbol + " " + Money(TotalText(listed.totals.pay))});
    p.print({"    Overtime Pay : " + s.strCurrencySymbol + " " + Money(TotalText(listed.totals.payOT))});
    p.setFontBold(false);
    p.endDoc();
  });
}

void PrintTimeCardSummary(App& app, fraSchedule& w) {
  if (!PrinterInstalled(app)) return;
  // The ids are collected before printing starts, so a failed read returns with nothing sent to
  // the printer.
  std::vector<std::int64_t> employees;
  if (!app.guard("mnuPrintSummary_Click", [&] {
        MainDatabase(app).forEachRow("select EmpID from tblemployee", {},
                                     [&](const std::vector<Variant>& row) { employees.push_back(row[0].toInt64()); });
      })) {
    return;
  }
  const std::string currency = app.state<CoreSettings>().strCurrencySymbol;
  const std::string today = Format(Variant(app.clock().now()), "Short Date");
  app.guard("mnuPrintSummary_Click", [&] {
    Printer& p = app.printers().printer();
    p.setOrientation(Orientation::Portrait);
    PrintReportTitle(p, {16, 2, 12, "Employee Time Card Summary Report", std::nullopt, true});
    p.print();
    p.setFontSize(12);
    p.print({"   Report Date : " + today});
    p.print({"   Week Period : " + w.period().start + " To " + w.period().end});
    p.setFontBold(false);
    p.print();
    p.print();
    p.setFontSize(10);
    p.print({std::string(kSummaryHeading)});
    p.print({std::string(kSummaryRule)});
    PageFrame pages = Pages(p, kSummaryHeading, kSummaryRule);
    for (const std::int64_t empId : employees) {
      // This must run before employee() and listing() are read: both give what the window holds,
      // so the line would otherwise carry the previous employee's figures.
      w.showPeriodOf(empId);
      pages.makeRoom();
      const TimeCardTotals& t = w.listing().totals;
      // The figures are filled by position: regular hours, regular pay, overtime hours, overtime
      // pay. The three leading blanks are added outside SummaryLine, so its width is the page's
      // less 3: a page of 92 columns leaves 89.
      p.print({"   " + SummaryLine({EmpIdText(w.employee()), w.employee().name, TotalText(t.hours), TotalText(t.pay),
                                     TotalText(t.hoursOT), TotalText(t.payOT)},
                                    currency, LineColumns(p) - 3)});
    }
    p.print();
    p.print({"   " + std::string(92, '-')});
    p.print();
    p.endDoc();
  });
}

}  // namespace kelvaro
