// Registers the dispatch, ticket-view and delayed-order windows by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterDispatchForms(FormRegistry& registry);

}  // namespace kelvaro
