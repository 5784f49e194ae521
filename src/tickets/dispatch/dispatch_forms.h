// Registers the dispatch windows by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterDispatchForms(FormRegistry& registry);

}  // namespace kelvaro
