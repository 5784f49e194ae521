// tblSubmenu read and written as a SubmenuDefinition.
#include "sales/submenu_definition.h"

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/kept_rows.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"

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

std::span<const char* const> SubmenuColumnsAsRead() {
  static const ColumnList list([] {
    std::vector<std::string> all{"ID", "PlateID", "PlateID2", "Combi", "Menu"};
    SubmenuDefinition none;
    ForEachField(none, [&](const std::string& field, SubmenuDefinition::Text&) { all.push_back(field); });
    return all;
  }());
  return list.columns();
}

std::optional<SubmenuRow> LoadSubmenuRow(Database& db, const std::string& plateId) {
  // Read at every item press: kept while no terminal changes the definitions.
  const auto row = KeptFirstRow(db, kSubmenuTable, kSubmenuOfPlate, {Variant(plateId)});
  if (!row) return std::nullopt;
  SubmenuRow loaded;
  ForEachField(loaded.definition,
               [&](const std::string& field, SubmenuDefinition::Text& value) { value = TextOf(row->field(field)); });
  for (const char* column : SubmenuColumnsAsRead()) loaded.read.push_back(row->field(column));
  return loaded;
}

std::optional<SubmenuDefinition> LoadSubmenu(Database& db, const std::string& plateId) {
  std::optional<SubmenuRow> row = LoadSubmenuRow(db, plateId);
  if (!row) return std::nullopt;
  return std::move(row->definition);
}

void PrefetchSubmenu(Database& db, const std::string& plateId) {
  PrefetchKeptFirstRow(db, kSubmenuTable, kSubmenuOfPlate, {Variant(plateId)});
}

namespace {

// A new row of the plate with every field written, while the plate has
// none: the insert and the write go with the commit, on a server one
// exchange, which takes the write lock and lets go of it.
bool addSubmenu(Database& db, const SubmenuKeys& keys, const SubmenuDefinition& definition) {
  SubmenuDefinition d = definition;
  // Plain marks, each against its field, so that on a server the statements
  // are queued from their first run.
  std::string assignments = "PlateID2 = ?, Combi = ?, Menu = ?";
  const Variant plateId(keys.plateId);
  Params params{Variant(keys.plateId2), Variant(keys.combi), Variant(keys.menu)};
  ForEachField(d, [&](const std::string& field, SubmenuDefinition::Text& value) {
    params.push_back(Variant(value.value_or("")));
    assignments += ", " + field + " = ?";
  });
  Database::Transaction write(db);
  Params none;
  const std::string stands = RowsStandSql(kSubmenuTable, SubmenuColumnsAsRead(), "PlateID = ?", {plateId}, {}, none);
  if (!QueueCheck(db, stands, none) && db.scalar(stands, none).isNull()) return false;
  QueueInsert(db, "INSERT INTO tblSubmenu (PlateID) VALUES (CAST(? AS TEXT))", {plateId});
  const RowWriteReason reason(
      "rests on no row read: the row this transaction just inserted, on the submenu checked as read above.");
  QueueWrite(db, "UPDATE tblSubmenu SET " + assignments + " WHERE ID = (SELECT last_insert_rowid())", params);
  return CommitUnlessChangedMeanwhile(write);
}

}  // namespace

bool SaveSubmenuAsRead(Database& db, const SubmenuKeys& keys, const std::vector<Variant>& read,
                       const SubmenuDefinition& now) {
  if (read.empty()) return addSubmenu(db, keys, now);
  // Each field at its place in the row as read (SubmenuColumnsAsRead).
  std::vector<ColumnSet> set;
  std::size_t at = 2;
  const auto write = [&](const std::string& field, const std::string& value) {
    SetWhereDiffers(set, field, read[at++], Variant(value));
  };
  write("PlateID2", keys.plateId2);
  write("Combi", keys.combi);
  write("Menu", keys.menu);
  SubmenuDefinition d = now;
  ForEachField(d, [&](const std::string& field, SubmenuDefinition::Text& value) { write(field, value.value_or("")); });
  return UpdateRowAsRead(db, kSubmenuTable, SubmenuColumnsAsRead(), read, set);
}

}  // namespace kelvaro
