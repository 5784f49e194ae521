// Registers the staff menu, the password prompts and the shut-down dialog by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterStaffMenuForms(FormRegistry& registry);

}  // namespace kelvaro
