// The reports area: the report viewer and its listings, the invoice search,
// the period filter, the report frame every window report prints on, the
// purchase invoices' rows, expenses, the daily and profit-and-loss
// summaries, the menu-item sales analysis and the back-office menu. It may
// call tickets, sales, staff and core.
//
// Registers the report windows by name.
#pragma once

namespace kelvaro {

class FormRegistry;

// The report viewer (fraDisplay), the menu-item sales analysis
// (fraDisplay2), the period filter (fraFilter), the
// back-office menu (fraReportMenu), the expenses window (fraShop), the daily
// operations summary (fraReport) and the profit-and-loss summary (fraSummary).
void RegisterReportForms(FormRegistry& registry);

}  // namespace kelvaro
