// fraReport: the "SALES, LABOR AND EXPENSE SUMMARY REPORT." page, from the
// labels as they stand.
#include <string>

#include "reports/summary/fraReport.h"
#include "reports/summary/summary_print.h"

namespace kelvaro {

// Reads no table: the page repeats the captions, so it shows the figures of the last refresh that
// succeeded, or the layout's "0" before one has.
void fraReport::Command2_Click() {
  // Takes the caption unchanged, since cmdRefresh_Click has already passed the amounts through
  // AmountLabelText with the currency symbol; adding the symbol here would repeat it. Only the two
  // totals ask for bold.
  const auto value = [](const char* prompt, const Label& label, bool bold = false) {
    return SummaryLine{12, bold, false, SummaryValueLine(prompt, label.caption())};
  };
  // The page builder captures by reference, value included, so it must have run by the time this
  // method returns.
  PrintSummaryPage(app(), [&] {
    std::vector<SummaryLine> page = SummaryPageHead(10, "SALES, LABOR AND EXPENSE SUMMARY REPORT.", lblDate.caption());
    // The lines go in after the head, in printing order. That order is kept apart from the
    // screen's: here BAD SALES comes before LABOR and Refunds before Voids, so a row added to the
    // layout's table does not appear on paper until it is added here as well.
    page.insert(page.end(), {
                                SummaryHeading(14, 26, "SALES"),
                                kSummaryGap,
                                value("Cash : ", lblCash),
                                value("Credit Cards : ", lblCredit),
                                value("Checks : ", lblChecks),
                                SummaryRule(22, 35),
                                value("Total Sales : ", lblSales, true),
                                kSummaryEmpty,
                                SummaryHeading(12, 28, "BAD SALES"),
                                kSummaryGap,
                                value("Refunds : ", lblRefund),
                                value("Voids : ", lblVoid),
                                kSummaryEmpty,
                                SummaryHeading(12, 30, "LABOR"),
                                kSummaryGap,
                                value("Labor Cost : ", lblLabor),
                                value("Labor Cost Percent : ", lblLaborP),
                                kSummaryEmpty,
                                SummaryHeading(12, 30, "EXPENSES"),
                                kSummaryGap,
                                value("Inventory Purchases : ", lblInventory),
                                value("Store & Misc. Purchases : ", lblShop),
                                SummaryRule(13, 44),
                                value("Total Expenses : ", lblTotalExp, true),
                                {10, false, false, ""},
                                SummaryRule(2, 114),
                            });
    return page;
  });
}

}  // namespace kelvaro
