// The SQL of the menu item tables and of the editor's lists.
#include "menu/plate_data.h"

#include "catalog/menu_item_records.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// Whether the plate has an item line; its lines, in their order.
constexpr const char* kLineTest = "SELECT 1 FROM tblplateitems WHERE PlateID = ? LIMIT 1";
// Ids grow as lines are added, so ordering by id gives entry order. Lines reads these columns by
// position, so a change here must be matched there and in PlateLine.
constexpr const char* kLines =
    "SELECT id, Quantity, Unit, item, cost, ingredid, ACost FROM tblplateitems WHERE PlateID = ? ORDER BY id";

// Blank captions close up: with Menu1 "Lunch", Menu2 blank and Menu3 "Dinner" the list holds two
// entries, so a list position is not the column's number. Trimming serves the test only; the
// caption keeps its blanks.
std::vector<std::string> NonBlankTabs(const QueryRow& row) {
  std::vector<std::string> tabs;
  for (int k = 1; k <= 16; ++k) {
    std::string caption = row.field("Menu" + std::to_string(k)).toTextOrEmpty();
    if (!Trim(caption).empty()) tabs.push_back(std::move(caption));
  }
  return tabs;
}

// " a = ?, b = ?" of the fields given; their values, then the line's id.
std::string LineAssignments(const PlateLineFields& f, std::int64_t lineId, Params& params) {
  std::string sql;
  params.reserve(f.values.size() + 1);
  for (const auto& [field, value] : f.values) {
    // Empty params mark the first field, so the caller must pass params in empty. Field names
    // cannot be bound as values, hence the quoting.
    sql += (params.empty() ? " " : ", ") + quoteIdentifier(field) + " = ?";
    params.emplace_back(value);
  }
  // The id goes last because its placeholder stands in the WHERE after the assignments. With no
  // fields the text is empty and params hold just the id.
  params.emplace_back(lineId);
  return sql;
}

// The fields a copied sub-menu takes over (its choices, the extras' prices
// and costs, its name): the list of names, and the same as text (a missing
// value becomes the empty text).
std::pair<std::string, std::string> SubmenuChoiceFields() {
  // Both lists must grow in step: the INSERT pairs names with texts by position, so a field added
  // to one alone would shift values into the wrong columns.
  std::string names = "Combi", texts = "coalesce(Combi, '')";
  const std::pair<const char*, int> groups[] = {{"Prep", 8},  {"Remove", 8}, {"Add", 8},   {"Mix", 24},
                                                {"Extra", 8}, {"ExtraP", 8}, {"ExtraC", 8}};
  for (const auto& [name, count] : groups)
    for (int i = 1; i <= count; ++i) {
      const std::string field = quoteIdentifier(name + std::to_string(i));
      names += ", " + field;
      texts += ", coalesce(" + field + ", '')";
    }
  names += ", Menu";
  texts += ", coalesce(Menu, '')";
  return {names, texts};
}

// Copies the first sub-menu row meeting the condition under new keys.
void CopySubmenu(Database& db, const std::string& condition, const Params& keys, const std::string& plateId,
                 const std::string& plateId2) {
  // Built on the first call and reused, since the field lists do not change.
  static const auto [names, texts] = SubmenuChoiceFields();
  // The new keys come first because their placeholders stand in the SELECT list, ahead of those in
  // the condition. When no row meets the condition nothing is inserted, which is no error: the
  // source simply has no sub-menu.
  Params params{plateId, plateId2};
  params.insert(params.end(), keys.begin(), keys.end());
  db.execute("INSERT INTO tblSubmenu (PlateID, PlateID2, " + names + ") SELECT ?, ?, " + texts +
                 " FROM tblSubmenu WHERE " + condition + " ORDER BY ID LIMIT 1",
             params);
}

}  // namespace

namespace plates {

std::optional<QueryRow> LineRecord(Database& db, std::int64_t lineId) {
  return FirstRow(db, "SELECT Quantity, Unit FROM tblplateitems WHERE id = ?", {lineId});
}

void ForEachLine(Database& db, std::int64_t plateId, const std::function<void(const Database::RowView&)>& row) {
  db.forEachRowView(kLines, {plateId}, row);
}

std::vector<PlateLine> Lines(Database& db, std::int64_t plateId) {
  std::vector<PlateLine> lines;
  // Each value is made once, straight into its line.
  ForEachLine(db, plateId,
              [&](const Database::RowView& r) { lines.push_back({r[0], r[1], r[2], r[3], r[4], r[5], r[6]}); });
  return lines;
}

// The test selects the constant 1, so a null result can only mean that no row was found.
bool HasLines(Database& db, std::int64_t plateId) { return !db.scalar(kLineTest, {plateId}).isNull(); }

void PrefetchPlate(Database& db, std::int64_t plateId) {
  if (!db.onServer()) return;  // nothing to ask ahead on a file
  // Uses the same statement and parameter as ForEachLine, so the later reading asks for exactly
  // what was requested here.
  Prefetch(db, kLines, {plateId});
  PrefetchMenuItemRow(db, plateId);
}

// Sub-menu rows are left in place; DeleteWithAll removes those too.
void DeleteWithLines(Database& db, std::int64_t id) {
  Database::Transaction t(db);
  DeleteRow(db, id);
  db.execute("DELETE FROM tblplateitems WHERE PlateID = ?", {id});
  t.commit();
}

void DeleteWithAll(Database& db, std::int64_t id) {
  Database::Transaction t(db);
  DeleteRow(db, id);
  db.execute("DELETE FROM tblplateitems WHERE PlateID = ?", {id});
  // PlateID2 holds the owning item's id as text, in the item's own sub-menu row and in those of
  // its lines, so one condition reaches both.
  db.execute("DELETE FROM tblSubmenu WHERE PlateID2 = ?", {std::to_string(id)});
  t.commit();
}

std::optional<std::int64_t> Copy(Database& db, std::int64_t sourceId, const PlateCopyFields& f) {
  Database::Transaction t(db);
  const std::optional<std::int64_t> added = AddCopyRow(db, f);
  // Leaving here without a commit ends the transaction with nothing kept.
  if (!added) return std::nullopt;
  const std::int64_t id = *added;
  const std::string source = std::to_string(sourceId), copy = std::to_string(id);
  CopyMenuItemKey(db, id);
  // The item's own row; a line whose id equals the item's has Combi "Yes".
  CopySubmenu(db, "PlateID = ? AND PlateID2 = ? AND coalesce(Combi, '') <> 'Yes'", {source, source}, copy, copy);
  CopyItems(db, sourceId, id);
  t.commit();
  return id;
}

// Opens no transaction of its own; Copy calls it inside its own, so the lines and the new item are
// kept or dropped together.
void CopyItems(Database& db, std::int64_t sourceId, std::int64_t copyId) {
  const std::string source = std::to_string(sourceId), copy = std::to_string(copyId);
  // The ids are gathered before the first insert, so the reading never meets rows this loop adds
  // to the same table.
  std::vector<Variant> sourceLines;
  db.forEachRow("SELECT id FROM tblplateitems WHERE PlateID = ? ORDER BY id", {sourceId},
                [&](const std::vector<Variant>& row) { sourceLines.push_back(row[0]); });
  for (const Variant& line : sourceLines) {
    db.execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, Item, Cost, ingredid, ParentID, ACost) "
               "SELECT ?, Quantity, Unit, Item, Cost, ingredid, ParentID, ACost FROM tblplateitems WHERE id = ?",
               {copyId, line});
    // Taken right after the insert, because CopySubmenu may insert a row of its own and change the
    // last id.
    const std::int64_t lineId = db.lastInsertId();
    db.execute("UPDATE tblplateitems SET id2 = id WHERE id = ?", {lineId});
    CopySubmenu(db, "PlateID = ? AND PlateID2 = ? AND Combi = 'Yes'", {line.toText(), source},
                std::to_string(lineId), copy);
  }
}

// The row is inserted first because id2 repeats an id that exists only after the insert. The
// transaction keeps a line without its fields from being stored if the update fails.
std::int64_t AddLine(Database& db, std::int64_t plateId, const PlateLineFields& fields) {
  Database::Transaction t(db);
  db.execute("INSERT INTO tblplateitems (PlateID) VALUES (?)", {plateId});
  const std::int64_t id = db.lastInsertId();
  Params params;
  const std::string assignments = LineAssignments(fields, id, params);
  db.execute("UPDATE tblplateitems SET id2 = id," + assignments + " WHERE id = ?", params);
  t.commit();
  return id;
}

bool UpdateLine(Database& db, std::int64_t lineId, const PlateLineFields& fields) {
  Params params;
  const std::string assignments = LineAssignments(fields, lineId, params);
  // An UPDATE with nothing to set is not valid SQL, so the row is looked up instead and the result
  // still tells whether the line exists.
  if (assignments.empty())
    return !db.scalar("SELECT 1 FROM tblplateitems WHERE id = ?", {lineId}).isNull();
  return db.execute("UPDATE tblplateitems SET" + assignments + " WHERE id = ?", params) > 0;
}

void DeleteLine(Database& db, std::int64_t lineId, std::int64_t plateId) {
  db.execute("DELETE FROM tblplateitems WHERE id = ?", {lineId});
  // The Combi test spares the item's own sub-menu row, which has the same two keys when a line's
  // id happens to equal the item's.
  db.execute("DELETE FROM tblSubmenu WHERE PlateID = ? AND PlateID2 = ? AND Combi = 'Yes'",
             {std::to_string(lineId), std::to_string(plateId)});
}

}  // namespace plates

namespace menu_lists {

std::vector<Entry> Menus(Database& db) { return ReadEntries(db, "SELECT Menu, MenuID FROM tblQMenu ORDER BY Menu"); }

std::vector<Entry> Units(Database& db) { return ReadEntries(db, "SELECT Unit FROM tblunits ORDER BY Unit"); }

std::vector<Entry> Combos(Database& db) { return ReadEntries(db, "SELECT combo, id FROM tblcombo"); }

// Two kinds of nothing: nullopt means no such meal, while a null Variant inside means a meal
// stored without a cost.
std::optional<Variant> ComboCost(Database& db, std::int64_t comboId) {
  auto row = FirstRow(db, "SELECT cost FROM tblcombo WHERE id = ?", {comboId});
  if (!row) return std::nullopt;
  return row->field("cost");
}

std::optional<std::vector<std::string>> TabsOfMenuId(Database& db, std::int64_t menuId) {
  auto row = FirstRow(db, "SELECT * FROM tblMenuTab WHERE Category = ? ORDER BY ID LIMIT 1", {menuId});
  if (!row) return std::nullopt;
  return NonBlankTabs(*row);
}

std::optional<MenuTabRow> TabsOfMenuName(Database& db, const std::string& trimmedLowerName) {
  // The equality counts as 1 or 0, so descending order puts an exact name first: "bar" finds "Bar"
  // even when "Bar Snacks" has the lower ID. The name is bound once and used twice as ?1, and must
  // arrive trimmed and lower-cased because only the column is folded here.
  auto row = FirstRow(db,
                      "SELECT * FROM tblMenuTab WHERE CategoryName IS NOT NULL AND instr(lower(CategoryName), ?1) > 0 "
                      "ORDER BY lower(trim(CategoryName)) = ?1 DESC, ID LIMIT 1",
                      {trimmedLowerName});
  if (!row) return std::nullopt;
  return MenuTabRow{NonBlankTabs(*row), row->field("Category").toTextOrEmpty()};
}

std::vector<Entry> NamedSubmenus(Database& db) {
  // A null Menu drops out as well, since comparing null with '' is not true.
  return ReadEntries(db, "SELECT Menu, PlateID FROM tblSubmenu WHERE trim(Menu) <> '' ORDER BY ID");
}

}  // namespace menu_lists

}  // namespace kelvaro
