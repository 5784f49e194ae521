// The viewer's six layouts.
#include "reports/viewer/viewer_print.h"

#include <vector>

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/forms/forms.h"
#include "reports/viewer/fraDisplay.h"

namespace kelvaro {

namespace {

using T = CellTreat;

const std::vector<ReportField> kTicketFields = {
    {0, 10}, {1, 10, false, true}, {2, 10, false, false, T::DineIn}, {3, 20}, {4, 12}, {5, 8, false, true},
    {6, 10, true, true, T::Money}, {7, 10},
};
constexpr const char* kTicketHeading =
    "Date        Invoice     Sale Type   Customer              Pay Method    Discount      Total   Status    ";
constexpr const char* kTicketRule =
    "----------  ----------  ----------  --------------------  ------------  --------  ----------  ----------";

ViewerLayout ticketLayout(ReportView view, const char* title, std::vector<ReportSummaryLine> summary) {
  ReportLayout r;
  r.title = title;
  r.summarySize = 10;
  r.summary = std::move(summary);
  r.tableSize = 9;
  r.tableIndent = 2;
  r.heading = kTicketHeading;
  r.rule = kTicketRule;
  r.fields = kTicketFields;
  r.pageIndent = 24;
  r.closingRule = 117;
  return {view, r};
}

ViewerLayout tableLayout(ReportView view, const char* title, std::vector<ReportSummaryLine> summary,
                         double tableSize, std::size_t indent, const char* heading, const char* rule,
                         std::vector<ReportField> fields, std::size_t pageIndent, std::size_t closingRule) {
  ReportLayout r;
  r.title = title;
  r.summarySize = summary.empty() ? 0 : 10;
  r.summary = std::move(summary);
  r.tableSize = tableSize;
  r.tableIndent = indent;
  r.heading = heading;
  r.rule = rule;
  r.fields = std::move(fields);
  r.pageIndent = pageIndent;
  r.closingRule = closingRule;
  return {view, r};
}

const std::vector<ViewerLayout>& layouts() {
  static const std::vector<ViewerLayout> table = {
      ticketLayout(ReportView::AllSales, "Sales Report",
                   {{"      Period : ", "lblPeriod"},
                    {"     Pending : ", "lblPending"},
                    {"    In-House : ", "lblInhouse"},
                    {"        Cash : ", "lblCash"},
                    {"Credit Cards : ", "lblCredit"},
                    {"      Checks : ", "lblChecks"},
                    {" Total Sales : ", "lblTotal"}}),
      ticketLayout(ReportView::AllRefunds, "Refund Report",
                   {{"       Period : ", "lblPeriod"}, {"Total Refunds : ", "lblTotal"}}),
      ticketLayout(ReportView::AllVoids, "Voids Report",
                   {{"       Period : ", "lblPeriod"}, {"Total Voids : ", "lblTotal"}}),
      tableLayout(ReportView::AllPurchases, "Purchase Report", {{"Period : ", "lblPeriod"}, {"Total : ", "lblTotal"}},
                  10, 2, "Date        Invoice     Supplier                         Total  Payment Type",
                  "----------  ----------  ---------------------------- ---------  --------------",
                  {{0, 10}, {1, 10, false, true}, {2, 28}, {3, 8, true, true, T::Money}, {4, 14, false, false, T::Money}}, 24,
                  88),
      tableLayout(ReportView::InventoryReport, "Monthly Inventory Report", {}, 12, 4,
                  "Month       Year    Starting Inv  Ending Inv.   Inv. Budget   Inv.  %  ",
                  "----------  ------  ------------  ------------  ------------  -------- ",
                  {{0, 10},
                   {1, 6},
                   {2, 12, false, true, T::AsIs, "    "},
                   {3, 12, false, true},
                   {4, 12, false, true},
                   {5, 8, false, true}},
                  48, 77),
      tableLayout(ReportView::MonthlySalesAndExpense, "Monthly Sales And Expense Report", {}, 10, 4,
                  "Month       Year    Inv. Cost     Expenses      Labor Cost    Total Sales   Net Profit  ",
                  "----------  ------  ------------  ------------  ------------  ------------  ------------ ",
                  {{0, 10},
                   {1, 6, false, false, T::AsIs, "  ", false},
                   {2, 12, false, true, T::AsIs, "    "},
                   {3, 12, false, true},
                   {4, 12, false, true},
                   {5, 12, false, true},
                   {6, 12, false, true}},
                  48, 90),
  };
  return table;
}

}  // namespace

const ViewerLayout& LayoutOf(ReportView view) {
  for (const ViewerLayout& layout : layouts())
    if (layout.view == view) return layout;
  return layouts().front();  // every view has its layout
}

void PrintViewerReport(App& app, fraDisplay& viewer) {
  const Grid& grid = viewer.flxg;
  if (grid.rows() <= 1) return;
  if (!PrinterInstalled(app)) return;
  ChooseReceiptPrinter(app);
  app.guard("cmdPrint_Click", [&] {
    ReloadSettings(app);
    if (const ViewKey* key = viewer.view())
      PrintReportFrame(app.printers().printer(), LayoutOf(key->view).report, viewer, grid,
                       app.state<CoreSettings>().strCurrencySymbol);
  });
}

}  // namespace kelvaro
