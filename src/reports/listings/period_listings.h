// The purchase, inventory-report and monthly listings of the report viewer
// fraDisplay. Each fills the viewer (loading it hidden when it is not
// loaded) from the period the filter dialog fraFilter holds, and never shows
// it or changes its caption or period label.
#pragma once

namespace kelvaro {

class App;

// Five columns, highest invoice first, the period total in lblTotal; with
// Check1 ticked only the "Pend Payment" invoices.
void ShowPurchasesAll(App& app);
void ShowPurchasesDate(App& app);
void ShowPurchasesMonth(App& app);
void ShowPurchasesYear(App& app);

// The stored monthly inventory figures, by month number.
void ShowInventoryReport(App& app);
void ShowInventoryReportYear(App& app);

// The stored monthly totals with inventory cost, net sales and net profit.
void ShowMonthlyAll(App& app);
void ShowMonthlyYear(App& app);
void ShowMonthlyMonth(App& app);

}  // namespace kelvaro
