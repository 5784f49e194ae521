// The menu-item sales report's layout.
#include "reports/item_sales_print.h"

#include "core/database/open_database.h"
#include "core/printer_check.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/forms/forms.h"

namespace kelvaro {

// The layout is built on the first call and kept, so each later call returns a reference to the
// same unchanging object.
const ReportLayout& MenuItemSalesLayout() {
  static const ReportLayout layout = [] {
    ReportLayout r;
    r.title = "Menu Item Sales Report";
    r.orientation = Orientation::Landscape;
    r.titleSize = 18;
    r.summarySize = 10;
    // Each caption is padded on the left to 20 characters, so that the colons and the values after
    // them line up in a fixed-width font. The second entry names the window's control that holds
    // the value.
    r.summary = {{"             Menu : ", "cboMenuSelect"}, {"           Period : ", "lblPeriod"},
                 {"", nullptr},
                 {" Total Units Sold : ", "lblTotal"},     {"       Total Cost : ", "lblCost", true},
                 {"      Total Sales : ", "lblSales", true}, {"     Total Profit : ", "lblProfit", true},
                 {"        Food Cost : ", "lblFoodcost"},  {" Avg. Item Profit : ", "lblAvgProfit", true},
                 {"Menu Popl. Factor : ", "lblPopular"}};
    r.tableSize = 9;
    r.tableIndent = 2;
    r.heading =
        "Menu Item                            Count  Cont. %  TL Cost  TL Price  TL Profit  Count Categ.  Profit "
        "Categ.  Item Class";
    r.rule =
        "-----------------------------------  -----  -------  -------  --------  ---------  ------------  "
        "-------------  -----------";
    // Each field gives its grid column and its width in characters. The widths repeat the dash
    // groups of the rule, 35, 5, 7, 7, 8, 9, 12, 13 and 11, so heading, rule and fields must be
    // changed together.
    r.fields = {{0, 35}, {1, 5, false, true}, {2, 7, false, true}, {3, 7, false, true}, {4, 8, false, true},
                {5, 9, false, true}, {6, 12}, {7, 13}, {8, 11}};
    r.pageIndent = 56;
    r.closingRule = 234;
    return r;
  }();
  return layout;
}

void PrintMenuItemSalesReport(App& app, Form& window) {
  const Grid& grid = window.control<Grid>("flxg");
  // Row 0 is the heading, so a count of 1 means there are no items. This is tested first, before
  // the printer check.
  if (grid.rows() <= 1) return;
  if (!PrinterInstalled(app)) return;
  // The receipt printer and the symbol of the settings as they stand now.
  app.guard("cmdPrint_Click", [&] { ReloadSettings(app); });
  // This runs whether or not the reload succeeded, since the guard's result is not tested.
  ChooseReceiptPrinter(app);
  app.guard("cmdPrint_Click", [&] {
    PrintReportFrame(app.printers().printer(), MenuItemSalesLayout(), window, grid,
                     app.state<CoreSettings>().strCurrencySymbol);
  });
}

}  // namespace kelvaro
