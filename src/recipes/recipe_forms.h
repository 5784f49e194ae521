// The recipes area: the recipe book — the recipe manager, ingredients and
// costing, directions and categories, the recipe card and multi-serving
// printouts, the meal planner, recipe import and export, the kitchen
// converter, units, substitutions and glossary. It may call menu, inventory
// and the areas below them; it opens the maintenance area's backup window
// only through the calls maintenance registers (backup_window_calls.h).
//
// The windows of the recipe book, registered by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterRecipeForms(FormRegistry& registry);

}  // namespace kelvaro
