// fraPayroll's Print: the listed paychecks as the payroll report.
#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/report_lines.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/print/page_frame.h"
#include "platform/value/text.h"
#include "staff/labour/fraPayroll.h"

namespace kelvaro {

namespace {

constexpr const char* kHeading =
    "Date          Check No.  Employee                  Start Date    End Date      Amount    ";
constexpr const char* kRule =
    "------------  ---------  ------------------------  ------------  ------------  ----------";

void heading(Printer& p) {
  p.print({kHeading});
  p.print({kRule});
}

}  // namespace

std::string PayrollReportLine(const std::vector<std::string>& cells, const std::string& currency) {
  static const std::vector<ReportField> kFields = {
      {0, 12}, {1, 9, true, true}, {2, 24}, {3, 12}, {4, 12}, {.column = 5, .width = 10, .currency = true}};
  return ReportLine(kFields, cells, currency);
}

void fraPayroll::cmdPrint_Click() {
  App& a = app();
  if (flxg.rows() <= 1) return;
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  a.guard("cmdPrint_Click", [&] {
    ReloadSettings(a);
    const CoreSettings& s = a.state<CoreSettings>();
    Printer& p = a.printers().printer();
    p.setOrientation(Orientation::Portrait);
    PrintReportTitle(p, {14, 1, 0, "Payroll Report : " + cboEmployee.text(), Trim(s.strBusinessName)});
    p.setFontBold(false);
    p.print();
    p.setFontSize(10);
    p.print();
    heading(p);
    PageFrame pages(p, {}, [&] { heading(p); });
    for (int r = 1; r < flxg.rows(); ++r) {
      pages.makeRoom();
      std::vector<std::string> cells;
      for (int c = 0; c < 6; ++c) cells.push_back(flxg.textMatrix(r, c));
      p.print({PayrollReportLine(cells, s.strCurrencySymbol)});
    }
    p.print();
    p.print({std::string(95, '-')});
    p.endDoc();
  });
}

}  // namespace kelvaro
