// tblSubmenu read and written as a SubmenuDefinition.
#include "sales/submenu_definition.h"

#include <functional>
#include <utility>

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/kept_rows.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

namespace {

constexpr const char* kOptionGroups[] = {"Prep", "Remove", "Add", "Extra"};

SubmenuDefinition::Text TextOf(const Variant& v) {
  if (v.isNull()) return std::nullopt;
  return v.toTextOrEmpty();
}

// The choice fields, each by its name and its place in a definition.
using FieldOf = std::function<SubmenuDefinition::Text&(SubmenuDefinition&)>;
const std::vector<std::pair<std::string, FieldOf>>& ChoiceFields() {
  static const std::vector<std::pair<std::string, FieldOf>> fields = [] {
    std::vector<std::pair<std::string, FieldOf>> all;
    for (int row = 1; row <= 32; ++row)
      all.emplace_back(SubmenuOptionField(row), [row](SubmenuDefinition& d) -> auto& { return d.options[row]; });
    for (int k = 1; k <= 8; ++k) {
      all.emplace_back("ExtraP" + std::to_string(k), [k](SubmenuDefinition& d) -> auto& { return d.prices[k]; });
      all.emplace_back("ExtraC" + std::to_string(k), [k](SubmenuDefinition& d) -> auto& { return d.costs[k]; });
    }
    for (int i = 1; i <= 24; ++i)
      all.emplace_back("Mix" + std::to_string(i), [i](SubmenuDefinition& d) -> auto& { return d.mixes[i]; });
    return all;
  }();
  return fields;
}

// Every choice field with the definition's value for it.
template <class F>
void ForEachField(SubmenuDefinition& d, F&& f) {
  for (const auto& [name, of] : ChoiceFields()) f(name, of(d));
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

namespace {

// A text column of the row, its member none for a Null (the member only
// read through `of` for its value).
RowColumn<SubmenuRow> TextColumn(std::string name, std::function<SubmenuDefinition::Text&(SubmenuRow&)> of) {
  return {std::move(name),
          [of](const SubmenuRow& r) {
            const SubmenuDefinition::Text& text = of(const_cast<SubmenuRow&>(r));
            return text ? Variant(*text) : Variant::null();
          },
          [of](SubmenuRow& r, const Variant& v) { of(r) = TextOf(v); }};
}

const RowDef<SubmenuRow>& submenuRow() {
  static const RowDef<SubmenuRow> def = [] {
    std::vector<RowColumn<SubmenuRow>> columns{
        {"ID", [](const SubmenuRow& r) { return Variant(r.id); },
         [](SubmenuRow& r, const Variant& v) { r.id = v.toInt64(); }},
        TextColumn("PlateID", [](SubmenuRow& r) -> auto& { return r.plateId; }),
        TextColumn("PlateID2", [](SubmenuRow& r) -> auto& { return r.plateId2; }),
        TextColumn("Combi", [](SubmenuRow& r) -> auto& { return r.combi; }),
        TextColumn("Menu", [](SubmenuRow& r) -> auto& { return r.menu; })};
    for (const auto& [name, of] : ChoiceFields())
      columns.push_back(TextColumn(name, [of](SubmenuRow& r) -> auto& { return of(r.definition); }));
    return RowDef<SubmenuRow>(kSubmenuTable, std::move(columns));
  }();
  return def;
}

}  // namespace

std::optional<LoadedSubmenu> LoadSubmenuRow(Database& db, const std::string& plateId) {
  // Read at every item press: kept while no terminal changes the definitions.
  const auto row = KeptFirstRow(db, kSubmenuTable, kSubmenuOfPlate, {Variant(plateId)});
  if (!row) return std::nullopt;
  return submenuRow().fromRow(*row);
}

std::optional<SubmenuDefinition> LoadSubmenu(Database& db, const std::string& plateId) {
  std::optional<LoadedSubmenu> row = LoadSubmenuRow(db, plateId);
  if (!row) return std::nullopt;
  return std::move(row->row.definition);
}

void PrefetchSubmenu(Database& db, const std::string& plateId) {
  PrefetchKeptFirstRow(db, kSubmenuTable, kSubmenuOfPlate, {Variant(plateId)});
}

namespace {

// A new row of the plate with every field written, while the plate has
// none: the insert and the write go with the commit, on a server one
// exchange, which takes the write lock and lets go of it.
WriteOutcome addSubmenu(Database& db, const SubmenuKeys& keys, const SubmenuDefinition& definition) {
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
  Params none;
  const std::string stands = RowsStandSql(kSubmenuTable, {}, "PlateID = ?", {plateId}, {}, none);
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& w) {
    CheckStands(w, stands, none);
    QueueInsert(w, "INSERT INTO tblSubmenu (PlateID) VALUES (CAST(? AS TEXT))", {plateId});
    const RowWriteReason reason(
        "rests on no row read: the row this transaction just inserted, on the submenu checked as read above.");
    QueueWrite(w, "UPDATE tblSubmenu SET " + assignments + " WHERE ID = (SELECT last_insert_rowid())", params);
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan);
}

}  // namespace

WriteOutcome SaveSubmenuAsRead(Database& db, const SubmenuKeys& keys, const std::optional<LoadedSubmenu>& shown,
                               const SubmenuDefinition& now) {
  if (!shown) return addSubmenu(db, keys, now);
  LoadedSubmenu edited = *shown;
  edited.row.plateId2 = keys.plateId2;
  edited.row.combi = keys.combi;
  edited.row.menu = keys.menu;
  edited.row.definition = now;
  ForEachField(edited.row.definition,
               [](const std::string&, SubmenuDefinition::Text& value) { value = value.value_or(""); });
  return submenuRow().save(db, edited) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

}  // namespace kelvaro
