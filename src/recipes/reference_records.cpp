// The reference lists' queries; every text reaches them as a bound value.
#include "recipes/reference_records.h"

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_def.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"

namespace kelvaro {
namespace {

// Reads and writes the rows of tblunits, tblsubstitutions and tblglossary. List readers share
// Entries, which takes column 0 as the text shown and column 1 as the row's id, so their SELECT
// must name them in that order. Whole rows go through one RowDef per table. Updates and deletes
// take the row as it was loaded and answer ChangedElsewhere when the RowDef reports that it did
// not write.
std::vector<ListControl::Item> Entries(Database& db, const std::string& sql) {
  std::vector<ListControl::Item> entries;
  db.forEachRowView(sql, {}, [&](const Database::RowView& r) {
    entries.push_back({std::string(r.text(0)), r[1].toInt64()});
  });
  return entries;
}

}  // namespace

// The row and its unitid, the id its insert gave, go with the commit in one
// exchange on a server.
std::int64_t AddUnit(Database& db, const std::string& unit) {
  // Declared outside the plan because the lambda fills it by reference and the id is read from it
  // after RunWrite returns.
  QueuedInsert added;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    added = QueueInsert(d, "INSERT INTO tblunits (Unit) VALUES (?)", {Variant(unit)});
    const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
    // last_insert_rowid() means the latest insert on this connection, so no other insert may come
    // between the two statements. If the new row gets ID 57, this sets its unitid to 57.
    QueueWrite(d, "UPDATE tblunits SET unitid = ID WHERE ID = (SELECT last_insert_rowid())");
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
  // A return of 0 means that no id came back.
  return added.id().value_or(0);
}

namespace {

// Built on the first call and shared by all later ones, as are the two definitions below.
const RowDef<NamedEntry>& unitRow() {
  static const RowDef<NamedEntry> def = NamedEntryRow("tblunits", "ID", "Unit");
  return def;
}

// A text member of a row, a Null read as empty.
template <class T, std::string T::*member>
RowColumn<T> textColumn(const char* name) {
  // The member is a template argument, so neither lambda has to capture anything.
  return {name, [](const T& r) { return Variant(r.*member); },
          [](T& r, const Variant& v) { r.*member = v.toTextOrEmpty(); }};
}

// The rows as their windows read and write them, the id first.
const RowDef<Substitution>& substitutionRow() {
  static const RowDef<Substitution> def(
      "tblsubstitutions",
      {{"id", [](const Substitution& s) { return Variant(s.id); },
        [](Substitution& s, const Variant& v) { s.id = v.toInt64(); }},
       textColumn<Substitution, &Substitution::ingredients>("ingredients"),
       textColumn<Substitution, &Substitution::measure>("Measure"),
       textColumn<Substitution, &Substitution::equivalent>("equivalent"),
       textColumn<Substitution, &Substitution::substitutions>("Substitutions")});
  return def;
}
const RowDef<GlossaryTerm>& glossaryRow() {
  static const RowDef<GlossaryTerm> def(
      "tblglossary", {{"id", [](const GlossaryTerm& t) { return Variant(t.id); },
                       [](GlossaryTerm& t, const Variant& v) { t.id = v.toInt64(); }},
                      textColumn<GlossaryTerm, &GlossaryTerm::item>("item"),
                      textColumn<GlossaryTerm, &GlossaryTerm::desc>("Desc")});
  return def;
}

}  // namespace

// The condition 1 = 1 matches every row. The rows keep what was read, so RenameUnit and DeleteUnit
// can take one straight from the list.
std::vector<RowAsRead<NamedEntry>> ReadUnitRowsAsListed(Database& db) {
  return unitRow().load(db, "1 = 1", {}, "Unit");
}

// Only the name in the copy changes; what was read travels along unchanged. If Cup was listed and
// another terminal has since made it Mug, saving Cups reports ChangedElsewhere.
WriteOutcome RenameUnit(Database& db, const RowAsRead<NamedEntry>& listed, const std::string& unit) {
  RowAsRead<NamedEntry> row = listed;
  row.row.name = unit;
  return unitRow().save(db, row) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

WriteOutcome DeleteUnit(Database& db, const RowAsRead<NamedEntry>& listed) {
  return unitRow().remove(db, listed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

// No ORDER BY is needed for ReferenceListWindow, whose List1 sorts its own entries.
std::vector<ListControl::Item> ReadSubstitutionEntries(Database& db) {
  return Entries(db, "SELECT ingredients, id FROM tblsubstitutions");
}

// Empty when no row has the id. Keep the result whole, as the update and the delete both need it.
std::optional<LoadedSubstitution> ReadSubstitution(Database& db, std::int64_t id) {
  return substitutionRow().loadFirst(db, "id = ?1", {Variant(id)}, "id");
}

// s.id is ignored; the database gives the id that is returned.
std::int64_t AddSubstitution(Database& db, const Substitution& s) {
  db.execute("INSERT INTO tblsubstitutions (ingredients, Measure, equivalent, Substitutions) VALUES (?1, ?2, ?3, ?4)",
             {Variant(s.ingredients), Variant(s.measure), Variant(s.equivalent), Variant(s.substitutions)});
  return db.lastInsertId();
}

WriteOutcome UpdateSubstitution(Database& db, const LoadedSubstitution& shown, const Substitution& typed) {
  LoadedSubstitution changed = shown;
  changed.row = typed;
  // The assignment above also copied typed's id, which need not be set. With 12 shown and 0 typed,
  // the save would otherwise aim at row 0.
  changed.row.id = shown.row.id;
  return substitutionRow().save(db, changed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

WriteOutcome DeleteSubstitution(Database& db, const LoadedSubstitution& shown) {
  return substitutionRow().remove(db, shown) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

std::vector<ListControl::Item> ReadGlossaryEntries(Database& db) {
  return Entries(db, "SELECT item, id FROM tblglossary");
}

std::optional<LoadedGlossaryTerm> ReadGlossaryTerm(Database& db, std::int64_t id) {
  return glossaryRow().loadFirst(db, "id = ?1", {Variant(id)}, "id");
}

// Adds the term even when the item is already there, unlike AddNewGlossaryTerm.
std::int64_t AddGlossaryTerm(Database& db, const GlossaryTerm& term) {
  db.execute("INSERT INTO tblglossary (item, Desc) VALUES (?1, ?2)", {Variant(term.item), Variant(term.desc)});
  return db.lastInsertId();
}

// As with substitutions, the id comes from the row shown and never from the typed term.
WriteOutcome UpdateGlossaryTerm(Database& db, const LoadedGlossaryTerm& shown, const GlossaryTerm& typed) {
  LoadedGlossaryTerm changed = shown;
  changed.row = typed;
  changed.row.id = shown.row.id;
  return glossaryRow().save(db, changed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

WriteOutcome DeleteGlossaryTerm(Database& db, const LoadedGlossaryTerm& shown) {
  return glossaryRow().remove(db, shown) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

// The SELECT yields one row or none, so an item already in the table adds nothing and keeps its
// Desc. The item is bound twice because each ? takes the next value. The caller gets a
// QueuedInsert, not an id; AddUnit shows the order, reading the id only after the write has run.
QueuedInsert AddNewGlossaryTerm(Database& db, const GlossaryTerm& term) {
  return QueueInsert(db,
                     "INSERT INTO tblglossary (item, Desc) SELECT CAST(? AS TEXT), CAST(? AS TEXT) "
                     "WHERE NOT EXISTS (SELECT 1 FROM tblglossary WHERE item = ?)",
                     {Variant(term.item), Variant(term.desc), Variant(term.item)});
}

}  // namespace kelvaro
