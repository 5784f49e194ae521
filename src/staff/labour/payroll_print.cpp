// fraPayroll's Print: the listed paychecks as the payroll report.
#include <array>

#include "core/database/open_database.h"
#include "core/printer_check.h"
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
  constexpr std::array<std::size_t, 6> kWidths = {12, 9, 24, 12, 12, 10};
  std::string line;
  for (std::size_t i = 0; i < kWidths.size(); ++i) {
    if (i > 0) line += "  ";
    if (i == 5) line += currency + " ";
    line += FitText(i < cells.size() ? cells[i] : std::string(), kWidths[i], i == 1);
  }
  return line;
}

void fraPayroll::cmdPrint_Click() {
  App& a = app();
  if (flxg.rows() <= 1) return;
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  a.guard("cmdPrint_Click", [&] {
    OpenMainDatabase(a);
    const CoreSettings& s = a.state<CoreSettings>();
    Printer& p = a.printers().printer();
    p.setOrientation(Orientation::Portrait);
    p.setFontBold(false);
    p.setFontName("Courier New");
    p.setFontSize(14);
    p.setFontBold(true);
    p.print();
    p.setFontUnderline(true);
    p.print({Trim(s.strBusinessName)});
    p.setFontUnderline(false);
    p.print();
    p.setFontUnderline(true);
    p.print({"Payroll Report : " + cboEmployee.text()});
    p.setFontUnderline(false);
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
  CloseMainDatabase(a);
}

}  // namespace kelvaro
