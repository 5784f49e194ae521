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
