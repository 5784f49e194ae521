// tblSubmenu read and written as a SubmenuDefinition.
#include "sales/submenu_definition.h"

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/kept_rows.h"
#include "platform/data/queued_write.h"

namespace kelvaro {

namespace {

constexpr const char* kOptionGroups[] = {"Prep", "Remove", "Add", "Extra"};

SubmenuDefinition::Text TextOf(const Variant& v) {
  if (v.isNull()) return std::nullopt;
  return v.toTextOrEmpty();
}

// Every choice field with the definition's value for it.
template <class F>
void ForEachField(SubmenuDefinition& d, F&& f) {
  for (int row = 1; row <= 32; ++row) f(SubmenuOptionField(row), d.options[row]);
  for (int k = 1; k <= 8; ++k) {
    f("ExtraP" + std::to_string(k), d.prices[k]);
    f("ExtraC" + std::to_string(k), d.costs[k]);
  }
  for (int i = 1; i <= 24; ++i) f("Mix" + std::to_string(i), d.mixes[i]);
}

}  // namespace

std::string SubmenuOptionField(int row) {
  if (row < 1 || row > 32) return {};
  return kOptionGroups[(row - 1) / 8] + std::to_string((row - 1) % 8 + 1);
}

namespace {

constexpr const char* kSubmenuOfPlate = "SELECT * FROM tblSubmenu WHERE PlateID = ?1 ORDER BY ID";
const std::string kSubmenuTable = "tblSubmenu";

}  // namespace

std::optional<SubmenuDefinition> LoadSubmenu(Database& db, const std::string& plateId) {
  // Read at every item press: kept while no terminal changes the definitions.
  const auto row = KeptFirstRow(db, kSubmenuTable, kSubmenuOfPlate, {Variant(plateId)});
  if (!row) return std::nullopt;
  SubmenuDefinition d;
  ForEachField(d, [&](const std::string& field, SubmenuDefinition::Text& value) { value = TextOf(row->field(field)); });
  return d;
}

void PrefetchSubmenu(Database& db, const std::string& plateId) {
  PrefetchKeptFirstRow(db, kSubmenuTable, kSubmenuOfPlate, {Variant(plateId)});
}

void SaveSubmenu(Database& db, const SubmenuKeys& keys, const SubmenuDefinition& definition) {
  SubmenuDefinition d = definition;
  // Plain marks, each against its field, so that on a server the statements
  // are queued from their first run.
  std::string assignments = "PlateID = ?, PlateID2 = ?, Combi = ?, Menu = ?";
  const Variant plateId(keys.plateId);
  Params params{plateId, Variant(keys.plateId2), Variant(keys.combi), Variant(keys.menu)};
  ForEachField(d, [&](const std::string& field, SubmenuDefinition::Text& value) {
    params.push_back(Variant(value.value_or("")));
    assignments += ", " + field + " = ?";
  });
  params.push_back(plateId);
  // The plate's row made when it has none, and its first row written, with
  // the commit: on a server one exchange, which takes the write lock and
  // lets go of it.
  Database::Transaction write(db);
  QueueInsert(db,
              "INSERT INTO tblSubmenu (PlateID) SELECT CAST(? AS TEXT) WHERE NOT EXISTS "
              "(SELECT 1 FROM tblSubmenu WHERE PlateID = ?)",
              {plateId, plateId});
  QueueWrite(db,
             "UPDATE tblSubmenu SET " + assignments +
                 " WHERE ID = (SELECT ID FROM tblSubmenu WHERE PlateID = ? ORDER BY ID LIMIT 1)",
             params);
  write.commit();
}

}  // namespace kelvaro
