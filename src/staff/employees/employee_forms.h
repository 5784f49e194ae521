// Registers the windows of the employee file by name.
#pragma once

namespace kelvaro {

class FormRegistry;

// fraEmployee1 (800 x 600) and fraEmployee2 (1024 x 768).
void RegisterEmployeeForms(FormRegistry& registry);

}  // namespace kelvaro
