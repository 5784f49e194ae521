// The viewer's printout frame and its six layouts.
#include "reports/viewer/viewer_print.h"

#include <cmath>

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/text_helpers.h"
#include "platform/app/app.h"
#include "platform/forms/forms.h"
#include "platform/print/printer.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

using T = CellTreat;

const std::vector<PrintField> kTicketFields = {
    {0, 10}, {1, 10}, {2, 10, false, false, T::DineIn}, {3, 20}, {4, 12}, {5, 8},
    {6, 10, true, true, T::Money}, {7, 10},
};
constexpr const char* kTicketHeading =
    "Date        Invoice     Sale Type   Customer              Pay Method    Discount      Total   Status    ";
constexpr const char* kTicketRule =
    "----------  ----------  ----------  --------------------  ------------  --------  ----------  ----------";

ViewerLayout ticketLayout(std::string_view caption, const char* title, std::vector<ViewerSummaryLine> summary) {
  return {caption, title, 10, std::move(summary), 9, 2, kTicketHeading, kTicketRule, kTicketFields, 24, 117};
}

const std::vector<ViewerLayout>& layouts() {
  static const std::vector<ViewerLayout> table = {
      ticketLayout("View : All Sales", "Sales Report",
                   {{"      Period : ", "lblPeriod"},
                    {"     Pending : ", "lblPending"},
                    {"    In-House : ", "lblInhouse"},
                    {"        Cash : ", "lblCash"},
                    {"Credit Cards : ", "lblCredit"},
                    {"      Checks : ", "lblChecks"},
                    {" Total Sales : ", "lblTotal"}}),
      ticketLayout("View : All Refunds", "Refund Report",
                   {{"       Period : ", "lblPeriod"}, {"Total Refunds : ", "lblTotal"}}),
      ticketLayout("View : All Voids", "Voids Report",
                   {{"       Period : ", "lblPeriod"}, {"Total Voids : ", "lblTotal"}}),
      {"View : All Purchases", "Purchase Report", 10, {{"Period : ", "lblPeriod"}, {"Total : ", "lblTotal"}}, 10, 2,
       "Date        Invoice     Supplier                         Total  Payment Type",
       "----------  ----------  ---------------------------- ---------  --------------",
       {{0, 10}, {1, 10}, {2, 28}, {3, 8, true, true, T::Money}, {4, 14, false, false, T::Money}},
       24, 88},
      {"View : Inventory Report", "Monthly Inventory Report", 0, {}, 12, 4,
       "Month       Year    Starting Inv  Ending Inv.   Inv. Budget   Inv.  %  ",
       "----------  ------  ------------  ------------  ------------  -------- ",
       {{0, 10}, {1, 6}, {2, 12, false, true, T::AsIs, "    "}, {3, 12, false, true}, {4, 12, false, true},
        {5, 8, false, true}},
       48, 77},
      {"View : Monthly Sales And Expense Report", "Monthly Sales And Expense Report", 0, {}, 10, 4,
       "Month       Year    Inv. Cost     Expenses      Labor Cost    Total Sales   Net Profit  ",
       "----------  ------  ------------  ------------  ------------  ------------  ------------ ",
       {{0, 10}, {1, 6, false, false, T::AsIs, "  ", false}, {2, 12, false, true, T::AsIs, "    "},
        {3, 12, false, true}, {4, 12, false, true}, {5, 12, false, true}, {6, 12, false, true}},
       48, 90},
  };
  return table;
}

std::string treated(const std::string& cell, CellTreat treat) {
  switch (treat) {
    case T::AsIs:
      return cell;
    case T::DineIn:
      return cell.substr(0, 5) == "Gst #" ? std::string("Dine-IN") : cell;
    case T::Money: {
      const std::optional<double> value = ParseNumber(cell);
      return value ? FormatNumber(*value, "##.00") : cell;
    }
  }
  return cell;
}

std::string fitted(const std::string& text, const PrintField& f) {
  const std::string fit = FitText(text, f.width, f.right);
  if (f.amount && fit.size() < text.size()) return text;  // an amount is never cut
  if (!f.padded) return FitText(text, std::min(f.width, static_cast<std::size_t>(Len(text))), false);
  return fit;
}

void tableHead(Printer& p, const ViewerLayout& layout) {
  p.setFontBold(true);
  p.print({spc(static_cast<int>(layout.tableIndent)), layout.heading});
  p.print({spc(static_cast<int>(layout.tableIndent)), layout.rule});
  p.setFontBold(false);
}

void printLayout(Printer& p, const ViewerLayout& layout, const Form& viewer, const Grid& grid) {
  const int indent = static_cast<int>(layout.tableIndent);
  p.setOrientation(Orientation::Portrait);
  p.setFontBold(false);
  p.setFontName("Courier New");
  p.setFontSize(14);
  p.setFontBold(true);
  for (int i = 0; i < 3; ++i) p.print();
  p.setFontUnderline(true);
  p.print({spc(12), layout.title});
  p.setFontUnderline(false);
  p.print();
  if (layout.summarySize > 0) {
    p.setFontSize(layout.summarySize);
    for (const ViewerSummaryLine& line : layout.summary)
      p.print({spc(2), std::string(line.label) + viewer.control(line.viewerLabel).get("Caption").toTextOrEmpty()});
    p.print();
  }
  p.setFontSize(layout.tableSize);
  tableHead(p, layout);
  for (int r = 1; r < grid.rows(); ++r) {
    if (std::round(p.currentY() + p.textHeight("X")) >= p.scaleHeight()) {
      p.newPage();
      p.print({spc(static_cast<int>(layout.pageIndent)), "-- Page " + std::to_string(p.page()) + " --"});
      p.print();
      p.print();
      tableHead(p, layout);
    }
    std::vector<std::string> cells;
    for (const PrintField& f : layout.fields) cells.push_back(grid.textMatrix(r, f.column));
    p.print({spc(indent), ViewerPrintLine(layout, cells)});
  }
  p.print();
  p.print({spc(indent), std::string(layout.closingRule, '-')});
  p.endDoc();
}

}  // namespace

const ViewerLayout* FindViewerLayout(std::string_view caption) {
  for (const ViewerLayout& layout : layouts())
    if (layout.caption == caption) return &layout;
  return nullptr;
}

std::string ViewerPrintLine(const ViewerLayout& layout, const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const PrintField& f = layout.fields[i];
    if (i > 0) line += f.before;
    line += fitted(treated(i < cells.size() ? cells[i] : std::string(), f.treat), f);
  }
  return line;
}

void PrintViewerReport(App& app, Form& viewer) {
  const Grid& grid = viewer.control<Grid>("flxg");
  if (grid.rows() <= 1) return;
  if (!PrinterInstalled(app)) return;
  ChooseReceiptPrinter(app);
  app.guard("cmdPrint_Click", [&] {
    OpenMainDatabase(app);
    if (const ViewerLayout* layout = FindViewerLayout(viewer.caption()))
      printLayout(app.printers().printer(), *layout, viewer, grid);
  });
  CloseMainDatabase(app);
}

}  // namespace kelvaro
