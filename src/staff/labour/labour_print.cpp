// fraLabor's Print: the view's grid and labels as the "Labor Report".
#include "staff/labour/labour_print.h"

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/report_lines.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/print/page_frame.h"
#include "platform/value/text.h"
#include "staff/labour/fraLabor.h"

namespace kelvaro {

namespace {

// The name is cut to its field; the times, hours, rate and labour never are.
const std::vector<ReportField> kFields = {{0, 24},
                                          {1, 9, false, true},
                                          {2, 9, false, true},
                                          {3, 6, false, true},
                                          {4, 6, false, true},
                                          {.column = 5, .width = 8, .currency = true},
                                          {6, 6, false, true},
                                          {.column = 7, .width = 8, .currency = true}};

void heading(Printer& p, bool bold) {
  p.setFontBold(bold);
  p.print({spc(2), std::string(kLabourHeading)});
  p.print({spc(2), std::string(kLabourRule)});
  p.setFontBold(false);
}

}  // namespace

std::string LabourReportLine(const std::vector<std::string>& cells, const std::string& currency) {
  return ReportLine(kFields, cells, currency);
}

// Everything as the window shows it: nothing is summed or read from a table.
void fraLabor::cmdPrint_Click() {
  App& a = app();
  if (flxg.rows() <= 1) return;
  if (!PrinterInstalled(a)) return;
  ChooseReceiptPrinter(a);
  a.guard("cmdPrint_Click", [&] {
    ReloadSettings(a);
    const CoreSettings& s = a.state<CoreSettings>();
    Printer& p = a.printers().printer();
    p.setOrientation(Orientation::Portrait);
    PrintReportTitle(p, {16, 1, 22, "Labor Report", Trim(s.strBusinessName)});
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
}

}  // namespace kelvaro
