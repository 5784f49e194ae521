// fraSummary: load (the current month), Filter Period, OK, the close, and
// the "Profit And Loss Summary Report" page.
#include "reports/summary/fraSummary.h"

#include <string>

#include "core/centre_on_screen.h"
#include "core/settings.h"
#include "platform/app/app.h"
#include "platform/value/dates.h"
#include "reports/summary/summary_fill.h"
#include "reports/summary/summary_print.h"

namespace kelvaro {

fraSummary::fraSummary() : Form("fraSummary") {
  layOut();
  cmdRefresh.onClick = [this] { ShowSummaryCurrentPeriod(app()); };
  cmdSummary.onClick = [this] { cmdSummary_Click(); };
  cmdPrint.onClick = [this] { cmdPrint_Click(); };
  cmdOk.onClick = [this] { unload(); };
}

void fraSummary::Form_Load() {
  CentreOnScreen(*this);
  ShowSummaryCurrentPeriod(app());
}

void fraSummary::cmdSummary_Click() {
  Form* filter = app().forms().get("fraFilter");
  if (!filter) return;
  filter->show();
  setEnabled(false);
  filter->setCaption("Sales Summary");
  filter->control("Option1").setVisible(false);
  filter->control("Frame1").setVisible(false);
  const std::string year = std::to_string(Year(app().clock().now()));
  filter->control<TextBox>("Text2").setText(year);
  filter->control<TextBox>("Text1").setText(year);
}

// Every open window enabled; the database is left as it is.
void fraSummary::Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) { app().forms().enableAll(); }

void fraSummary::cmdPrint_Click() {
  // The symbol as the print's own database open loads it.
  const CoreSettings& settings = app().state<CoreSettings>();
  const auto value = [&](const char* prompt, const Label& label, bool bold = false) {
    return SummaryLine{12, bold, false,
                       SummaryValueLine(prompt, settings.strCurrencySymbol + " " + label.caption(), 30)};
  };
  const auto heading = [](double size, int blanks, const std::string& text) {
    return SummaryLine{size, true, true, std::string(static_cast<std::size_t>(blanks), ' ') + text};
  };
  const auto rule = [](int blanks, int dashes) {
    return SummaryLine{
        10, false, false,
        std::string(static_cast<std::size_t>(blanks), ' ') + std::string(static_cast<std::size_t>(dashes), '-')};
  };
  const SummaryLine gap{4, true, true, ""};
  const SummaryLine plainGap{4, false, false, ""};
  const SummaryLine empty{12, false, false, ""};
  PrintSummaryPage(app(), [&] {
    return std::vector<SummaryLine>{
        {0, false, false, ""},
        {0, false, false, ""},
        {0, false, false, ""},
        heading(16, 16, "Profit And Loss Summary Report"),
        gap,
        heading(16, 23, lblPeriod2.caption()),
        plainGap,
        plainGap,
        plainGap,
        heading(12, 30, "INVENTORY COST"),
        gap,
        value("Starting Inventory : ", lblStartInv),
        value("(Plus) Inventory Purchases : ", lblPurchases),
        value("(Less) In-House Consumption : ", lblInhouse),
        value("(Less) Ending Inventory : ", lblEndingInv),
        rule(12, 52),
        value("INVENTORY COST : ", lblFoodcost, true),
        empty,
        heading(12, 30, "GROSS PROFIT"),
        gap,
        value("Gross Sales : ", lblSales),
        value("(Less) Gross Refunds : ", lblRefunds),
        rule(12, 51),
        value("NET SALES : ", lblNetSales),
        value("(Less) Inventory Cost : ", lblFoodcost2),
        rule(12, 51),
        value("GROSS PROFIT : ", lblGProfit, true),
        empty,
        heading(12, 30, "NET PROFIT"),
        gap,
        value("Gross Profit : ", lblGprofit2),
        value("(Less) Total Labor Cost : ", lblLabor),
        value("(Less) Total Expenses : ", lblExpenses),
        rule(16, 47),
        value("NET PROFIT : ", lblNetProfit, true),
        {10, false, false, ""},
        rule(2, 114),
    };
  });
}

}  // namespace kelvaro
