// Registers the report windows by name.
#pragma once

namespace kelvaro {

class FormRegistry;

// The report viewer (fraDisplay), the period filter (fraFilter) and the
// back-office menu (fraReportMenu), the expenses window (fraShop) and the
// daily operations summary (fraReport).
void RegisterReportForms(FormRegistry& registry);

}  // namespace kelvaro
