// Registers the report windows by name.
#pragma once

namespace kelvaro {

class FormRegistry;

// The report viewer (fraDisplay), the period filter (fraFilter) and the
// back-office menu (fraReportMenu).
void RegisterReportForms(FormRegistry& registry);

}  // namespace kelvaro
