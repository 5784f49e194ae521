// fraReport: the "SALES, LABOR AND EXPENSE SUMMARY REPORT." page, from the
// labels as they stand.
#include <string>

#include "reports/summary/fraReport.h"
#include "reports/summary/summary_print.h"

namespace kelvaro {

void fraReport::Command2_Click() {
  const auto heading = [](double size, int blanks, const std::string& text) {
    return SummaryLine{size, true, true, std::string(static_cast<std::size_t>(blanks), ' ') + text};
  };
  const auto value = [](const char* prompt, const Label& label, bool bold = false) {
    return SummaryLine{12, bold, false, SummaryValueLine(prompt, label.caption())};
  };
  const SummaryLine gap{4, true, true, ""};
  const SummaryLine plainGap{4, false, false, ""};
  const SummaryLine empty{12, false, false, ""};
  PrintSummaryPage(app(), [&] {
    return std::vector<SummaryLine>{
        {0, false, false, ""},
        {0, false, false, ""},
        {0, false, false, ""},
        heading(16, 10, "SALES, LABOR AND EXPENSE SUMMARY REPORT."),
        gap,
        heading(16, 23, lblDate.caption()),
        plainGap,
        plainGap,
        plainGap,
        heading(14, 26, "SALES"),
        gap,
        value("Cash : ", lblCash),
        value("Credit Cards : ", lblCredit),
        value("Checks : ", lblChecks),
        {10, false, false, std::string(22, ' ') + std::string(35, '-')},
        value("Total Sales : ", lblSales, true),
        empty,
        heading(12, 28, "BAD SALES"),
        gap,
        value("Refunds : ", lblRefund),
        value("Voids : ", lblVoid),
        empty,
        heading(12, 30, "LABOR"),
        gap,
        value("Labor Cost : ", lblLabor),
        value("Labor Cost Percent : ", lblLaborP),
        empty,
        heading(12, 30, "EXPENSES"),
        gap,
        value("Inventory Purchases : ", lblInventory),
        value("Store & Misc. Purchases : ", lblShop),
        {10, false, false, std::string(13, ' ') + std::string(44, '-')},
        value("Total Expenses : ", lblTotalExp, true),
        {10, false, false, ""},
        {10, false, false, std::string(2, ' ') + std::string(114, '-')},
    };
  });
}

}  // namespace kelvaro
