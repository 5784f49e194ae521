// Joins the table groups into one catalog.
#include "core/schema/schema_catalog.h"

#include <stdexcept>
#include <string>

#include "platform/value/names.h"

namespace kelvaro::schema {

const std::vector<TableDef>& AllTableDefs() {
  static const std::vector<TableDef> all = [] {
    std::vector<TableDef> tables;
    for (auto group : {SettingsTables, TicketTables, StaffTables, DutyTables, MenuTables,
                       InventoryTables, RecipeTables}) {
      for (TableDef& t : group()) tables.push_back(std::move(t));
    }
    return tables;
  }();
  return all;
}

const TableDef* FindTableDef(std::string_view name) {
  for (const TableDef& t : AllTableDefs()) {
    if (sameName(t.name, name)) return &t;
  }
  return nullptr;
}

const TableDef& TableDefinition(std::string_view name) {
  if (const TableDef* t = FindTableDef(name)) return *t;
  throw std::logic_error("no table definition named " + std::string(name));
}

}  // namespace kelvaro::schema
