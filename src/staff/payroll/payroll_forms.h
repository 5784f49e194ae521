// Registers the paycheck window, the income-tax calculator and the
// year-to-date window.
#pragma once

namespace kelvaro {

class FormRegistry;
void RegisterPayrollForms(FormRegistry& registry);

}  // namespace kelvaro
