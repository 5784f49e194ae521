// The SQL of the menu item tables and of the editor's lists.
#include "menu/plate_line_records.h"

#include <algorithm>
#include <utility>

#include "catalog/menu_item_records.h"
#include "platform/data/data_errors.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_def.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// Whether the plate has an item line; its lines, in their order.
constexpr const char* kLineTest = "SELECT 1 FROM tblplateitems WHERE PlateID = ? LIMIT 1";

// A stored value of the line's.
template <Variant PlateLine::*member>
RowColumn<PlateLine> lineColumn(const char* name) {
  return {name, [](const PlateLine& l) { return l.*member; }, [](PlateLine& l, const Variant& v) { l.*member = v; }};
}

// The item line's row: every column a change rests on, its id first, each
// member as stored.
const RowDef<PlateLine>& lineRow() {
  static const RowDef<PlateLine> def = [] {
    RowDef<PlateLine> row("tblplateitems", {lineColumn<&PlateLine::id>("id"), lineColumn<&PlateLine::quantity>("Quantity"),
                                            lineColumn<&PlateLine::unit>("Unit"), lineColumn<&PlateLine::item>("item"),
                                            lineColumn<&PlateLine::cost>("cost"),
                                            lineColumn<&PlateLine::ingredid>("ingredid"),
                                            lineColumn<&PlateLine::acost>("ACost")});
    row.membersAsStored();
    return row;
  }();
  return def;
}

// The plate's lines, in their order, in the line row's columns.
const std::string& linesSql() {
  static const std::string sql = lineRow().selectSql("PlateID = ?") + " ORDER BY id";
  return sql;
}

constexpr const char* kMenus = "SELECT Menu, MenuID FROM tblQMenu ORDER BY Menu";
constexpr const char* kUnits = "SELECT Unit FROM tblunits ORDER BY Unit";
constexpr const char* kCombos = "SELECT combo, id FROM tblcombo";
constexpr const char* kTabsOfMenuId = "SELECT * FROM tblMenuTab WHERE Category = ? ORDER BY ID LIMIT 1";
// The tab rows with the name of the menu each belongs to, as kv_tab_menu:
// the row's CategoryName, or, where that is blank (rows the tab editor made
// for a menu, the built-in "Main" among them), the name of the menu whose
// MenuID is the row's Category (the number a menu's items and tab row carry,
// not always its ID). A row with neither keeps its CategoryName.
// kv_tab_named: 1 for a row named by its own CategoryName, which comes first
// where two rows give the same name.
constexpr const char* kNamedTabRows =
    "(SELECT t.*, coalesce(CASE WHEN trim(t.CategoryName) <> '' THEN t.CategoryName END, "
    "(SELECT q.Menu FROM tblQMenu q WHERE trim(q.MenuID) = CAST(CAST(t.Category AS BIGINT) AS TEXT) ORDER BY q.ID "
    "LIMIT 1), t.CategoryName) AS kv_tab_menu, "
    "CASE WHEN trim(t.CategoryName) <> '' THEN 1 ELSE 0 END AS kv_tab_named FROM tblMenuTab t)";
// The tab row of a menu by its name (trimmed, in small letters): the row
// named so, else the first whose name holds it.
const std::string& TabsOfMenuNameSql() {
  static const std::string sql = std::string("SELECT * FROM ") + kNamedTabRows +
                                 " r WHERE kv_tab_menu IS NOT NULL AND instr(lower(kv_tab_menu), ?1) > 0 "
                                 "ORDER BY lower(trim(kv_tab_menu)) = ?1 DESC, kv_tab_named DESC, ID LIMIT 1";
  return sql;
}
// The same for the name a menu item's Menu gives, found by the item's id,
// with that name; the row's fields are empty when no tab row has it.
const std::string& TabsOfPlateMenuSql() {
  static const std::string sql =
      std::string("SELECT k.kv_menu_name, t.* FROM ") + MenuNameOfItemTable() + " k LEFT JOIN " + kNamedTabRows +
      " t ON t.kv_tab_menu IS NOT NULL AND instr(lower(t.kv_tab_menu), k.kv_menu_name) > 0 "
      "ORDER BY lower(trim(t.kv_tab_menu)) = k.kv_menu_name DESC, t.kv_tab_named DESC, t.ID LIMIT 1";
  return sql;
}

std::vector<std::string> NonBlankTabs(const QueryRow& row) {
  std::vector<std::string> tabs;
  for (int k = 1; k <= 16; ++k) {
    std::string caption = row.field("Menu" + std::to_string(k)).toTextOrEmpty();
    if (!Trim(caption).empty()) tabs.push_back(std::move(caption));
  }
  return tabs;
}

using plates::LineChange;

// " a = ?, b = ?" of the fields given, their values put in params.
std::string LineAssignments(const PlateLineFields& f, Params& params) {
  std::string sql;
  for (const auto& [field, value] : f.values) {
    sql += (sql.empty() ? " " : ", ") + quoteIdentifier(field) + " = ?";
    params.emplace_back(value);
  }
  return sql;
}

// A SELECT that gives a row while the plate's lines are exactly those read:
// as many, each with every column as read. Its values put in `values`.
std::string LinesStandSql(const std::vector<PlateLine>& lines, std::int64_t plateId, Params& values) {
  std::vector<RowAsRead<PlateLine>> read;
  read.reserve(lines.size());
  for (const PlateLine& line : lines) read.push_back(lineRow().fromRead(line));
  return lineRow().rowsStandSql("PlateID = ?", {Variant(plateId)}, read, values);
}

// The change's writes, queued to go with the commit.
void QueueChange(Database& db, std::int64_t plateId, const LineChange& change) {
  Params params;
  const std::string assignments = LineAssignments(change.fields, params);
  switch (change.kind) {
    case LineChange::Kind::None:
      break;
    case LineChange::Kind::Add: {
      QueueInsert(db, "INSERT INTO tblplateitems (PlateID) VALUES (?)", {Variant(plateId)});
      const RowWriteReason reason("rests on no row read: the line this transaction just inserted.");
      QueueWrite(db,
                 "UPDATE tblplateitems SET id2 = id" + std::string(assignments.empty() ? "" : ",") + assignments +
                     " WHERE id = (SELECT last_insert_rowid())",
                 params);
      break;
    }
    case LineChange::Kind::Update: {
      if (assignments.empty()) break;
      params.emplace_back(change.lineId);
      const RowWriteReason reason(
          "checks as read in its transaction: the plate's lines, each as the change read them (LinesStandSql).");
      QueueWrite(db, "UPDATE tblplateitems SET" + assignments + " WHERE id = ?", params);
      break;
    }
    case LineChange::Kind::Delete: {
      const RowWriteReason reason(
          "checks as read in its transaction: the plate's lines, each as the change read them (LinesStandSql); "
          "the sub-menu row of the line deleted with it.");
      QueueWrite(db, "DELETE FROM tblplateitems WHERE id = ?", {Variant(change.lineId)});
      QueueWrite(db, "DELETE FROM tblSubmenu WHERE PlateID = ? AND PlateID2 = ? AND Combi = 'Yes'",
                 {Variant(std::to_string(change.lineId)), Variant(std::to_string(plateId))});
      break;
    }
  }
}

// A plan resting on the plate's lines as read, checked under the lock with
// its writes: while they find the lines changed it is read and written
// again; changed at the last try, ChangedElsewhere with the box that tells it.
ToldOutcome WriteOnLinesRead(Database& db, const WritePlan& plan) {
  if (RunWrite(db, plan) != WriteOutcome::ChangedElsewhere) return {};
  return {WriteOutcome::ChangedElsewhere,
          RuntimeError(err::kChangedMeanwhile,
                       "The menu item's lines were changed at another terminal while they were read; nothing was "
                       "stored.",
                       "plates")};
}

// The fields a copied sub-menu takes over (its choices, the extras' prices
// and costs, its name): the list of names, and the same as text (a missing
// value becomes the empty text).
std::pair<std::string, std::string> SubmenuChoiceFields() {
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

// Copies the first sub-menu row meeting the condition under new keys (two
// SQL values and theirs), queued to go with the commit.
void CopySubmenu(Database& db, const std::string& condition, const Params& keys, const std::string& newKeys,
                 const Params& newKeyValues) {
  static const auto [names, texts] = SubmenuChoiceFields();
  Params params = newKeyValues;
  params.insert(params.end(), keys.begin(), keys.end());
  QueueInsert(db, "INSERT INTO tblSubmenu (PlateID, PlateID2, " + names + ") SELECT " + newKeys + ", " + texts +
                      " FROM tblSubmenu WHERE " + condition + " ORDER BY tblSubmenu.ID LIMIT 1",
              params);
}

// A SELECT that gives a row while the plate's lines are those of the ids
// read, no more. Its values put in `values`.
std::string LineIdsStandSql(const std::vector<Variant>& ids, std::int64_t plateId, Params& values) {
  std::string listed;
  for (const Variant& id : ids) {
    listed += listed.empty() ? "?" : ", ?";
    values.push_back(id);
  }
  const auto count = Variant(static_cast<std::int64_t>(ids.size()));
  values.insert(values.end(), {Variant(plateId), count, count});
  return "SELECT 1 FROM (SELECT count(*) AS Lines, count(CASE WHEN " +
         (listed.empty() ? std::string("1 = 0") : "id IN (" + listed + ")") +
         " THEN 1 END) AS Same FROM tblplateitems WHERE PlateID = ?) c WHERE c.Lines = ? AND c.Same = ?";
}

}  // namespace

namespace plates {

bool Uncosted(const Variant& cost, const Variant& acost) {
  return cost.isNull() && LCase(Trim(acost.toTextOrEmpty())) == "yes";
}

void ForEachLine(Database& db, std::int64_t plateId,
                 const std::function<void(const Database::RowView&, PlateLine&&)>& row) {
  db.forEachRowView(linesSql(), {plateId}, [&](const Database::RowView& view) {
    std::vector<Variant> cells(static_cast<std::size_t>(view.columns()));
    for (int c = 0; c < view.columns(); ++c) view.read(c, cells[static_cast<std::size_t>(c)]);
    row(view, lineRow().fromStored(std::move(cells)).row);
  });
}

AlsoStands LinesStand(const std::vector<PlateLine>& lines, std::int64_t plateId) {
  AlsoStands check;
  check.sql = LinesStandSql(lines, plateId, check.params);
  return check;
}

std::vector<PlateLine> Lines(Database& db, std::int64_t plateId) {
  std::vector<PlateLine> lines;
  // Each cell into its member by the line row's column, read by the
  // statement the editor's load asks for ahead.
  db.forEachRow(linesSql(), {Variant(plateId)},
                [&](const std::vector<Variant>& cells) { lines.push_back(lineRow().fromStored(cells).row); });
  return lines;
}

bool HasLines(Database& db, std::int64_t plateId) { return !db.scalar(kLineTest, {plateId}).isNull(); }

void PrefetchPlate(Database& db, std::int64_t plateId) {
  if (!db.onServer()) return;  // nothing to ask ahead on a file
  // Rows read ahead already (by the caller of the load) are not asked again.
  PrefetchUnlessWaiting(db, linesSql(), {plateId});
  if (!MenuItemRowWaits(db, plateId)) PrefetchMenuItemRow(db, plateId);
}

// The deletes go with their commit: on a server one exchange, which takes
// the write lock and lets go of it.
WriteOutcome DeletePlaceholderWithLines(Database& db, const HeldPlaceholder& held) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    if (DeletePlaceholder(d, held) != WriteOutcome::Stored) return WriteOutcome::ChangedElsewhere;
    const RowWriteReason reason(
        "rests on no row read: the lines of this adding cycle's own placeholder, deleted as held with it.");
    QueueWrite(d, "DELETE FROM tblplateitems WHERE PlateID = ?", {held.asRead().id});
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan);
}

std::optional<std::vector<std::string>> DeleteWithAll(Database& db, std::span<const PlateToDelete> plates,
                                                      const std::function<void(Database&)>& readAfter) {
  // The rows the editor does not show are read together, before the
  // transaction; each deleted as read.
  std::vector<std::int64_t> unshown;
  for (const PlateToDelete& p : plates)
    if (!p.shown) unshown.push_back(p.id);
  const std::vector<RowToDelete> read = RowsToDelete(db, unshown);
  std::vector<std::pair<std::int64_t, const RowToDelete*>> rows;
  for (const PlateToDelete& p : plates) {
    if (p.shown) {
      rows.emplace_back(p.id, &*p.shown);
      continue;
    }
    const auto row =
        std::find_if(read.begin(), read.end(), [&](const RowToDelete& r) { return r.row.asRead().id == p.id; });
    if (row != read.end()) rows.emplace_back(p.id, &*row);
  }
  std::vector<std::string> pictures;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    pictures.clear();
    for (const auto& [id, row] : rows) {
      if (DeleteAsRead(d, *row) != WriteOutcome::Stored) return WriteOutcome::ChangedElsewhere;
      const RowWriteReason reason(
          "rests on no row read: the lines and the sub-menu rows of the menu item deleted as read with them.");
      QueueWrite(d, "DELETE FROM tblplateitems WHERE PlateID = ?", {id});
      QueueWrite(d, "DELETE FROM tblSubmenu WHERE PlateID2 = ?", {std::to_string(id)});
      pictures.push_back(row->picture);
    }
    if (readAfter) readAfter(d);
    return WriteOutcome::Stored;
  };
  if (RunWrite(db, plan) != WriteOutcome::Stored) return std::nullopt;
  return pictures;
}

ToldOutcome Copy(Database& db, std::int64_t sourceId, const PlateCopyFields& f) {
  const Variant source(std::to_string(sourceId));
  // After their inserts the copy and each copied line are known by the ids
  // those inserts returned.
  const std::string copy = std::string("CAST(") + AddedMenuItemId() + " AS TEXT)";
  std::vector<Variant> lines;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.readsAhead = true;
  plan.read = [&](Database& d) {
    lines.clear();
    d.forEachRow("SELECT id FROM tblplateitems WHERE PlateID = ? ORDER BY id", {sourceId},
                 [&](const std::vector<Variant>& row) { lines.push_back(row[0]); });
  };
  plan.write = [&](Database& d) {
    Params stand;
    const std::string linesStand = LineIdsStandSql(lines, sourceId, stand);
    CheckStands(d, linesStand, stand);
    AddCopyRow(d, f);
    // The item's own row; a line whose id equals the item's has Combi "Yes".
    CopySubmenu(d, "PlateID = ? AND PlateID2 = ? AND coalesce(Combi, '') <> 'Yes'", {source, source},
                copy + ", " + copy, {});
    for (const Variant& line : lines) {
      QueueInsert(d,
                  "INSERT INTO tblplateitems (PlateID, Quantity, Unit, Item, Cost, ingredid, ParentID, ACost) SELECT " +
                      std::string(AddedMenuItemId()) +
                      ", Quantity, Unit, Item, Cost, ingredid, ParentID, ACost FROM tblplateitems WHERE id = ?",
                  {line});
      const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
      QueueWrite(d, "UPDATE tblplateitems SET id2 = id WHERE id = (SELECT last_insert_rowid())");
      CopySubmenu(d, "PlateID = ? AND PlateID2 = ? AND Combi = 'Yes'", {Variant(line.toText()), source},
                  "CAST((SELECT last_insert_rowid()) AS TEXT), " + copy, {});
    }
    return WriteOutcome::Stored;
  };
  try {
    return WriteOnLinesRead(db, plan);
  } catch (const RuntimeError& e) {
    if (e.number() == err::kDuplicateKey) return {WriteOutcome::Duplicate, std::nullopt};
    throw;
  }
}

LinesChanged ChangeLines(Database& db, std::int64_t plateId, const std::optional<MasterItemKey>& item,
                         const std::function<std::optional<LineChange>(const LinesAsRead&)>& change,
                         const LinesWith& with) {
  bool firstTry = true;
  LinesAsRead read;
  std::optional<LineChange> made;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.readsAhead = true;
  plan.read = [&](Database& d) {
    read = {};
    if (firstTry && with.shown && !item) {
      read.lines = *with.shown;
    } else {
      // On a server the item's read goes with the lines'.
      if (item) PrefetchMasterItem(d, *item);
      read.lines = Lines(d, plateId);
      if (item) read.item = ReadCheckedMasterItem(d, *item);
    }
    firstTry = false;
    made = change(read);
  };
  plan.write = [&](Database& d) {
    if (!made) return WriteOutcome::Stored;  // refused: nothing to store
    Params linesValues;
    const std::string linesStand = LinesStandSql(read.lines, plateId, linesValues);
    CheckStands(d, linesStand, linesValues);
    if (item) CheckStands(d, read.item.stands, read.item.standsValues);
    if (with.writes) with.writes(d);
    QueueChange(d, plateId, *made);
    if (plateId != 0) QueueCostFromLines(d, plateId);
    Prefetch(d, linesSql(), {Variant(plateId)});
    return WriteOutcome::Stored;
  };
  LinesChanged changed{false, WriteOnLinesRead(db, plan)};
  changed.made = !changed.written.told && made.has_value();
  return changed;
}

}  // namespace plates

namespace menu_lists {

std::vector<Entry> Menus(Database& db) { return ReadEntries(db, kMenus); }
void PrefetchMenus(Database& db) { Prefetch(db, kMenus); }

std::vector<Entry> Units(Database& db) { return ReadEntries(db, kUnits); }
void PrefetchUnits(Database& db) { Prefetch(db, kUnits); }

std::vector<Entry> Combos(Database& db) { return ReadEntries(db, kCombos); }
void PrefetchCombos(Database& db) { Prefetch(db, kCombos); }

std::optional<Variant> ComboCost(Database& db, std::int64_t comboId) {
  auto row = FirstRow(db, "SELECT cost FROM tblcombo WHERE id = ?", {comboId});
  if (!row) return std::nullopt;
  return row->field("cost");
}

std::optional<std::vector<std::string>> TabsOfMenuId(Database& db, std::int64_t menuId) {
  auto row = FirstRow(db, kTabsOfMenuId, {menuId});
  if (!row) return std::nullopt;
  return NonBlankTabs(*row);
}

void PrefetchTabsOfMenuId(Database& db, std::int64_t menuId) { Prefetch(db, kTabsOfMenuId, {menuId}); }

std::optional<MenuTabRow> TabsOfMenuName(Database& db, const std::string& trimmedLowerName) {
  auto row = FirstRow(db, TabsOfMenuNameSql(), {trimmedLowerName});
  if (!row) return std::nullopt;
  return MenuTabRow{NonBlankTabs(*row), row->field("Category").toTextOrEmpty()};
}

void PrefetchTabsOfMenuName(Database& db, const std::string& trimmedLowerName) {
  Prefetch(db, TabsOfMenuNameSql(), {trimmedLowerName});
}

std::optional<PlateMenuTabs> TabsOfPlateMenu(Database& db, std::int64_t plateId) {
  auto row = FirstRow(db, TabsOfPlateMenuSql(), {plateId});
  if (!row) return std::nullopt;
  PlateMenuTabs tabs{row->field("kv_menu_name").toTextOrEmpty(), std::nullopt};
  if (!row->field("ID").isNull()) tabs.row = MenuTabRow{NonBlankTabs(*row), row->field("Category").toTextOrEmpty()};
  return tabs;
}

void PrefetchTabsOfPlateMenu(Database& db, std::int64_t plateId) {
  PrefetchUnlessWaiting(db, TabsOfPlateMenuSql(), {plateId});
}

std::vector<Entry> NamedSubmenus(Database& db) {
  return ReadEntries(db, "SELECT Menu, PlateID FROM tblSubmenu WHERE trim(Menu) <> '' ORDER BY ID");
}

}  // namespace menu_lists

}  // namespace kelvaro
