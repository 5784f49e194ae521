// The reference lists' queries; every text reaches them as a bound value.
#include "recipes/reference_records.h"

#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"

namespace kelvaro {
namespace {

std::vector<ListControl::Item> Entries(Database& db, const std::string& sql) {
  std::vector<ListControl::Item> entries;
  db.forEachRowView(sql, {}, [&](const Database::RowView& r) {
    entries.push_back({std::string(r.text(0)), r[1].toInt64()});
  });
  return entries;
}

}  // namespace

std::vector<std::vector<Variant>> ReadUnitRowsAsListed(Database& db) {
  return ReadRowsAsRead(db, "SELECT ID, Unit FROM tblunits ORDER BY Unit");
}

// The row and its unitid, the id its insert gave, go with the commit in one
// exchange on a server.
std::int64_t AddUnit(Database& db, const std::string& unit) {
  Database::Transaction t(db);
  QueuedInsert added = QueueInsert(db, "INSERT INTO tblunits (Unit) VALUES (?)", {Variant(unit)});
  const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
  QueueWrite(db, "UPDATE tblunits SET unitid = ID WHERE ID = (SELECT last_insert_rowid())");
  t.commit();
  return added.id().value_or(0);
}

namespace {
constexpr const char* kUnitColumns[] = {"ID", "Unit"};
}  // namespace

bool RenameUnit(Database& db, const std::vector<Variant>& listed, const std::string& unit) {
  return UpdateRowAsRead(db, "tblunits", kUnitColumns, listed, {{"Unit = ?", {Variant(unit)}}});
}

bool DeleteUnit(Database& db, const std::vector<Variant>& listed) {
  return DeleteRowAsRead(db, "tblunits", kUnitColumns, listed);
}

std::vector<ListControl::Item> ReadSubstitutionEntries(Database& db) {
  return Entries(db, "SELECT ingredients, id FROM tblsubstitutions");
}

namespace {
// The columns an entry is read by, its id first: its writes check them.
constexpr const char* kSubstitutionColumns[] = {"id", "ingredients", "Measure", "equivalent", "Substitutions"};
constexpr const char* kGlossaryColumns[] = {"id", "item", "Desc"};
}  // namespace

std::optional<Substitution> ReadSubstitution(Database& db, std::int64_t id) {
  std::optional<Substitution> s;
  db.forEachRow("SELECT id, ingredients, Measure, equivalent, Substitutions FROM tblsubstitutions WHERE id = ?1",
                {Variant(id)}, [&](const std::vector<Variant>& r) {
                  s = Substitution{r[1].toTextOrEmpty(), r[2].toTextOrEmpty(), r[3].toTextOrEmpty(),
                                   r[4].toTextOrEmpty(), r};
                });
  return s;
}

std::int64_t AddSubstitution(Database& db, const Substitution& s) {
  db.execute("INSERT INTO tblsubstitutions (ingredients, Measure, equivalent, Substitutions) VALUES (?1, ?2, ?3, ?4)",
             {Variant(s.ingredients), Variant(s.measure), Variant(s.equivalent), Variant(s.substitutions)});
  return db.lastInsertId();
}

bool UpdateSubstitution(Database& db, const std::vector<Variant>& read, const Substitution& s) {
  std::vector<ColumnSet> set;
  const std::string* now[] = {&s.ingredients, &s.measure, &s.equivalent, &s.substitutions};
  for (std::size_t i = 0; i < 4; ++i) SetWhereDiffers(set, kSubstitutionColumns[i + 1], read[i + 1], Variant(*now[i]));
  return UpdateRowAsRead(db, "tblsubstitutions", kSubstitutionColumns, read, set);
}

bool DeleteSubstitution(Database& db, const std::vector<Variant>& read) {
  return DeleteRowAsRead(db, "tblsubstitutions", kSubstitutionColumns, read);
}

std::vector<ListControl::Item> ReadGlossaryEntries(Database& db) {
  return Entries(db, "SELECT item, id FROM tblglossary");
}

std::optional<GlossaryTerm> ReadGlossaryTerm(Database& db, std::int64_t id) {
  std::optional<GlossaryTerm> term;
  db.forEachRow("SELECT id, item, Desc FROM tblglossary WHERE id = ?1", {Variant(id)},
                [&](const std::vector<Variant>& r) { term = GlossaryTerm{r[1].toTextOrEmpty(), r[2].toTextOrEmpty(), r}; });
  return term;
}

std::int64_t AddGlossaryTerm(Database& db, const GlossaryTerm& term) {
  db.execute("INSERT INTO tblglossary (item, Desc) VALUES (?1, ?2)", {Variant(term.item), Variant(term.desc)});
  return db.lastInsertId();
}

bool UpdateGlossaryTerm(Database& db, const std::vector<Variant>& read, const GlossaryTerm& term) {
  std::vector<ColumnSet> set;
  SetWhereDiffers(set, "item", read[1], Variant(term.item));
  SetWhereDiffers(set, "Desc", read[2], Variant(term.desc));
  return UpdateRowAsRead(db, "tblglossary", kGlossaryColumns, read, set);
}

bool DeleteGlossaryTerm(Database& db, const std::vector<Variant>& read) {
  return DeleteRowAsRead(db, "tblglossary", kGlossaryColumns, read);
}

QueuedInsert AddNewGlossaryTerm(Database& db, const GlossaryTerm& term) {
  return QueueInsert(db,
                     "INSERT INTO tblglossary (item, Desc) SELECT CAST(? AS TEXT), CAST(? AS TEXT) "
                     "WHERE NOT EXISTS (SELECT 1 FROM tblglossary WHERE item = ?)",
                     {Variant(term.item), Variant(term.desc), Variant(term.item)});
}

}  // namespace kelvaro
