// fraSummary: load (the current month), Filter Period, OK, the close, and
// the "Profit And Loss Summary Report" page.
#include "reports/summary/fraSummary.h"

#include <string>

#include "core/centre_on_screen.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "reports/filter/fraFilter.h"
#include "reports/summary/summary_fill.h"
#include "reports/summary/summary_print.h"

namespace kelvaro {

// The controls are laid out first, then wired. The handlers call app() when a button is pressed,
// not here, so the constructor does not need the form to be attached to an application yet.
fraSummary::fraSummary() : Form("fraSummary") {
  layoutControls();
  cmdRefresh.onClick = [this] { ShowSummaryCurrentPeriod(app()); };
  cmdSummary.onClick = [this] { cmdSummary_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  cmdOk.onClick = [this] { unload(); };
}

// Opening takes the same path as the Current Period button, so both show the same period by the
// same call.
void fraSummary::Form_Load() {
  CentreOnScreen(*this);
  ShowSummaryCurrentPeriod(app());
}

void fraSummary::cmdSummary_Click() {
  // Null when there is no such form or it is of another class; the click then does nothing, and
  // this form stays enabled.
  auto* filter = dynamic_cast<fraFilter*>(app().forms().get("fraFilter"));
  if (!filter) return;
  // The filter is shown and told which report it serves before its controls are changed, so the
  // hidden controls and the years set below are applied last and are not undone by those calls.
  filter->show();
  disableUnder(*filter);
  filter->serve(FilteredReport::SalesSummary);
  // These controls are found by name at run time, so renaming one on the filter form must be
  // matched here; the compiler will not notice it.
  filter->control("Option1").setVisible(false);
  filter->control("Frame1").setVisible(false);
  // Both boxes start with the year of the application's clock, not of the period now shown: in
  // 2024 each reads "2024" even while an earlier year is on display.
  const std::string year = std::to_string(Year(app().clock().now()));
  filter->control<TextBox>("Text2").setText(year);
  filter->control<TextBox>("Text1").setText(year);
}

// What its opening disabled enabled again; the database is left as it is.
void fraSummary::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { enableBeneath(); }

void fraSummary::cmdPrint_Click() {
  // The symbol as the print's own database open loads it.
  const CoreSettings& settings = app().state<CoreSettings>();
  // The figure labels hold no currency symbol, so it is put before each here: with the symbol "$",
  // a caption of "0" prints as "$ 0". The symbol is read as the page is built, from the settings
  // held by reference.
  const auto value = [&](const char* prompt, const Label& label, bool bold = false) {
    return SummaryLine{12, bold, false,
                       SummaryValueLine(prompt, settings.strCurrencySymbol + " " + label.caption(), 30)};
  };
  // Builds from the labels alone and captures by reference, so it must run before this method
  // returns. The heading takes lblPeriod2, the period as the user sees it, not the key in the
  // hidden lblPeriod.
  PrintSummaryPage(app(), [&] {
    std::vector<SummaryLine> page = SummaryPageHead(16, "Profit And Loss Summary Report", lblPeriod2.caption());
    // Inventory cost and gross profit are each printed twice, from separate labels (lblFoodcost
    // and lblFoodcost2, lblGProfit and lblGprofit2). Whatever fills the form has to set both of a
    // pair, or the page contradicts itself.
    page.insert(page.end(), {
                                SummaryHeading(12, 30, "INVENTORY COST"),
                                kSummaryGap,
                                value("Starting Inventory : ", lblStartInv),
                                value("(Plus) Inventory Purchases : ", lblPurchases),
                                value("(Less) In-House Consumption : ", lblInhouse),
                                value("(Less) Ending Inventory : ", lblEndingInv),
                                SummaryRule(12, 52),
                                value("INVENTORY COST : ", lblFoodcost, true),
                                kSummaryEmpty,
                                SummaryHeading(12, 30, "GROSS PROFIT"),
                                kSummaryGap,
                                value("Gross Sales : ", lblSales),
                                value("(Less) Gross Refunds : ", lblRefunds),
                                SummaryRule(12, 51),
                                value("NET SALES : ", lblNetSales),
                                value("(Less) Inventory Cost : ", lblFoodcost2),
                                SummaryRule(12, 51),
                                value("GROSS PROFIT : ", lblGProfit, true),
                                kSummaryEmpty,
                                SummaryHeading(12, 30, "NET PROFIT"),
                                kSummaryGap,
                                value("Gross Profit : ", lblGprofit2),
                                value("(Less) Total Labor Cost : ", lblLabor),
                                value("(Less) Total Expenses : ", lblExpenses),
                                SummaryRule(16, 47),
                                value("NET PROFIT : ", lblNetProfit, true),
                                {10, false, false, ""},
                                SummaryRule(2, 114),
                            });
    return page;
  });
}

}  // namespace kelvaro
