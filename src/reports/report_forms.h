// Registers the report windows by name.
#pragma once

namespace kelvaro {

class FormRegistry;

// The report viewer (fraDisplay) and the period filter (fraFilter).
void RegisterReportForms(FormRegistry& registry);

}  // namespace kelvaro
