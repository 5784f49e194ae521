// fraLabor's Print: the view's grid and labels as the "Labor Report".
#include "staff/labour/labour_print.h"

#include <array>

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/print/page_frame.h"
#include "platform/value/text.h"
#include "staff/labour/fraLabor.h"

namespace kelvaro {

namespace {

constexpr std::array<std::size_t, 8> kWidths = {24, 9, 9, 6, 6, 8, 6, 8};

void heading(Printer& p, bool bold) {
  p.setFontBold(bold);
  p.print({spc(2), std::string(kLabourHeading)});
  p.print({spc(2), std::string(kLabourRule)});
  p.setFontBold(false);
}

}  // namespace

std::string LabourReportLine(const std::vector<std::string>& cells, const std::string& currency) {
  std::string line;
  for (std::size_t i = 0; i < kWidths.size(); ++i) {
    if (i > 0) line += "  ";
    if (i == 5 || i == 7) line += currency + " ";
    line += FitText(i < cells.size() ? cells[i] : std::string(), kWidths[i]);
  }
  return line;
}

// Everything as the window shows it: nothing is summed or read from a table.
void fraLabor::cmdPrint_Click() {
  App& a = app();
  if (flxg.rows() <= 1) return;
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  a.guard("cmdPrint_Click", [&] {
    OpenMainDatabase(a);
    const CoreSettings& s = a.state<CoreSettings>();
    Printer& p = a.printers().printer();
    p.setOrientation(Orientation::Portrait);
    p.setFontName("Courier New");
    p.setFontSize(16);
    p.setFontBold(true);
    p.print();
    p.setFontUnderline(true);
    p.print({spc(22), Trim(s.strBusinessName)});
    p.setFontUnderline(false);
    p.print();
    p.setFontUnderline(true);
    p.print({spc(22), "Labor Report"});
    p.setFontUnderline(false);
    p.setFontSize(12);
    p.setFontBold(false);
    p.print();
    p.print({spc(2), "        Date : " + lblDate.caption()});
    p.print({spc(2), "    Pay Type : " + lblPaytype.caption()});
    p.print({spc(2), "        Time : " + lblClock.caption()});
    p.print();
    p.setFontSize(10);
    heading(p, false);
    PageFrame pages(p, {14}, [&] { heading(p, true); });
    const int rows = flxg.rows();
    for (int r = 1; r < rows; ++r) {
      pages.makeRoom();
      std::vector<std::string> cells;
      for (int c = 0; c < 8; ++c) cells.push_back(flxg.textMatrix(r, c));
      p.print({spc(2), LabourReportLine(cells, s.strCurrencySymbol)});
    }
    p.print();
    p.print({spc(2), std::string(106, '-')});
    p.print();
    p.setFontBold(true);
    p.print({spc(2), "      Regular Hours : " + lblTHours.caption()});
    p.print({spc(2), " Regular Labor Cost : " + s.strCurrencySymbol + " " + lblTLabor.caption()});
    p.print({spc(2), "     Overtime Hours : " + lblTHoursOT.caption()});
    p.print({spc(2), "Overtime Labor Cost : " + s.strCurrencySymbol + " " + lblTLaborOT.caption()});
    p.setFontUnderline(false);
    p.setFontBold(false);
    p.endDoc();
  });
  CloseMainDatabase(a);
}

}  // namespace kelvaro
