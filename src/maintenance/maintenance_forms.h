// The maintenance area: whole-database backups, the shut-down copy,
// compaction and the restores, the database clean-up, the emergency copy,
// the transfers and the text backups. It may call recipes, menu, inventory
// and the areas below them.
//
// Registers the maintenance windows by name.
#pragma once

namespace kelvaro {

class FormRegistry;

void RegisterMaintenanceForms(FormRegistry& registry);

}  // namespace kelvaro
