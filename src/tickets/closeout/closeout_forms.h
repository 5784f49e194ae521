// Registers the close-out window by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterCloseOutForms(FormRegistry& registry);

}  // namespace kelvaro
