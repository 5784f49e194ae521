// The SQL of the menu item tables and of the editor's lists.
#include "menu/plate_data.h"

#include <charconv>

#include "catalog/menu_item_records.h"
#include "platform/data/database.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

std::int64_t WholeOrZero(const Variant& v) {
  try {
    return v.isNull() || v.isEmpty() ? 0 : CLng(v);
  } catch (const RuntimeError&) {
    return 0;  // an entry whose key is no number keeps the item data 0
  }
}

// A key column's item data: a stored whole number, or a text of plain digits
// (as the item keys are stored) read straight; anything else as CLng reads it.
std::int64_t KeyOf(const Database::RowView& row, int column) {
  if (auto whole = row.integer(column)) return *whole;
  if (auto text = row.storedText(column); text && !text->empty() && text->size() <= 15 &&
                                          text->find_first_not_of("0123456789") == std::string_view::npos) {
    std::int64_t key = 0;
    std::from_chars(text->data(), text->data() + text->size(), key);
    return key;
  }
  return WholeOrZero(row[column]);
}

std::vector<Entry> Entries(Database& db, const std::string& sql, const Params& params = {}) {
  std::vector<Entry> entries;
  db.forEachRowView(sql, params, [&](const Database::RowView& row) {
    const auto text = row.storedText(0);
    entries.push_back({text ? std::string(*text) : row[0].toTextOrEmpty(), row.columns() > 1 ? KeyOf(row, 1) : 0});
  });
  return entries;
}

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
    sql += (params.empty() ? " " : ", ") + quoteIdentifier(field) + " = ?";
    params.emplace_back(value);
  }
  params.emplace_back(lineId);
  return sql;
}

std::optional<menu_lists::MasterItem> Item(Database& db, const std::string& where, const Variant& key) {
  auto row = FirstRow(db, "SELECT ingredid, Unit, Cost FROM tblingredlist WHERE " + where, {key});
  if (!row) return std::nullopt;
  menu_lists::MasterItem item{row->field("ingredid").toTextOrEmpty(), std::nullopt, std::nullopt};
  const Variant& unit = row->field("Unit");
  if (!unit.isNull() && !unit.isEmpty()) item.unit = LCase(unit.toText());
  const Variant& cost = row->field("Cost");
  if (IsNumeric(cost) && !cost.isEmpty()) item.cost = CDbl(cost);
  return item;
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

// Copies the first sub-menu row meeting the condition under new keys.
void CopySubmenu(Database& db, const std::string& condition, const Params& keys, const std::string& plateId,
                 const std::string& plateId2) {
  static const auto [names, texts] = SubmenuChoiceFields();
  Params params{plateId, plateId2};
  params.insert(params.end(), keys.begin(), keys.end());
  db.execute("INSERT INTO tblSubmenu (PlateID, PlateID2, " + names + ") SELECT ?, ?, " + texts +
                 " FROM tblSubmenu WHERE " + condition + " ORDER BY ID LIMIT 1",
             params);
}

}  // namespace

namespace plates {

// The plate lists come in the list's own order (names without regard to
// case, as stored among equal names), so the sorted list appends each entry.
constexpr const char* kListOrder = " ORDER BY plate COLLATE NOCASE, id";

std::vector<Entry> All(Database& db) { return Entries(db, std::string("SELECT plate, id FROM tblplates") + kListOrder); }

std::vector<Entry> OfMenu(Database& db, const std::string& menuText, const std::optional<std::string>& tab) {
  std::string sql = "SELECT plate, id FROM tblplates WHERE Menu IS NOT NULL AND instr(lower(Menu), ?1) > 0";
  Params params{menuText};
  if (tab) {
    sql += " AND quick IS NOT NULL AND lower(trim(quick)) = ?2";
    params.push_back(LCase(Trim(*tab)));
  }
  return Entries(db, sql + kListOrder, params);
}

std::vector<Entry> Like(Database& db, std::string_view field, std::string_view pattern) {
  const std::string column = field == "Description" ? "Description" : field == "Category" ? "Category" : "Plate";
  return Entries(db, "SELECT plate, id FROM tblplates WHERE lcase(" + column + ") LIKE ?1",
                 {Variant(std::string(pattern))});
}

std::vector<Entry> Matching(Database& db, const std::string& text) {
  return Entries(db,
                 "SELECT plate, id FROM tblplates WHERE instr(lower(plate), ?1) > 0 "
                 "OR instr(lower(Description), ?1) > 0 OR instr(lower(category), ?1) > 0" +
                     std::string(kListOrder),
                 {text});
}

std::optional<QueryRow> LineRecord(Database& db, std::int64_t lineId) {
  return FirstRow(db, "SELECT Quantity, Unit FROM tblplateitems WHERE id = ?", {lineId});
}

void ForEachLine(Database& db, std::int64_t plateId, const std::function<void(const Database::RowView&)>& row) {
  db.forEachRowView(
      "SELECT id, Quantity, Unit, item, cost, ingredid, ACost FROM tblplateitems WHERE PlateID = ? ORDER BY id",
      {plateId}, row);
}

std::vector<PlateLine> Lines(Database& db, std::int64_t plateId) {
  std::vector<PlateLine> lines;
  // Each value is made once, straight into its line.
  ForEachLine(db, plateId,
              [&](const Database::RowView& r) { lines.push_back({r[0], r[1], r[2], r[3], r[4], r[5], r[6]}); });
  return lines;
}

bool HasLines(Database& db, std::int64_t plateId) {
  return !db.scalar("SELECT 1 FROM tblplateitems WHERE PlateID = ? LIMIT 1", {plateId}).isNull();
}

std::vector<Entry> NamesInStoredOrder(Database& db) {
  return Entries(db, "SELECT plate, id FROM tblplates ORDER BY id");
}

std::vector<Entry> NamesByName(Database& db) {
  return Entries(db, "SELECT coalesce(plate, ''), id FROM tblplates ORDER BY plate");
}

std::vector<std::string> NamesOfNamed(Database& db) {
  std::vector<std::string> names;
  db.forEachRow("SELECT plate FROM tblplates WHERE plate IS NOT NULL ORDER BY id", {},
                [&](const std::vector<Variant>& row) { names.push_back(row[0].toTextOrEmpty()); });
  return names;
}

void SetMenuName(Database& db, std::int64_t menuId, const std::string& name) {
  db.execute("UPDATE tblplates SET Menu = ? WHERE trim(menuid) = ?", {name, std::to_string(menuId)});
}

std::int64_t AddPlaceholder(Database& db) {
  db.execute("INSERT INTO tblplates (Plate, Waste) VALUES ('New', 0)");
  return db.lastInsertId();
}

void DeleteWithLines(Database& db, std::int64_t id) {
  Database::Transaction t(db);
  db.execute("DELETE FROM tblplates WHERE id = ?", {id});
  db.execute("DELETE FROM tblplateitems WHERE PlateID = ?", {id});
  t.commit();
}

void DeleteWithAll(Database& db, std::int64_t id) {
  Database::Transaction t(db);
  db.execute("DELETE FROM tblplates WHERE id = ?", {id});
  db.execute("DELETE FROM tblplateitems WHERE PlateID = ?", {id});
  db.execute("DELETE FROM tblSubmenu WHERE PlateID2 = ?", {std::to_string(id)});
  t.commit();
}

void SetPicturePath(Database& db, std::int64_t id, const std::string& path) {
  db.execute("UPDATE tblplates SET picturepath = ? WHERE id = ?", {path, id});
}

void SetPrintOptions(Database& db, std::int64_t id, std::int64_t copies, const std::optional<std::string>& picture) {
  if (picture)
    db.execute("UPDATE tblplates SET printcopies = ?, printpicture = ? WHERE id = ?", {copies, *picture, id});
  else
    db.execute("UPDATE tblplates SET printcopies = ? WHERE id = ?", {copies, id});
}

bool Save(Database& db, std::int64_t id, const PlateRecordFields& f) {
  std::string sql =
      "UPDATE tblplates SET Date = ?, Plate = ?, Pizza = ?, Creator = ?, category = ?, Description = ?, "
      "cost = ?, price = ?, Small = ?, Medium = ?, Regular = ?, Large = ?, XLarge = ?, SmallC = ?, "
      "MediumC = ?, RegularC = ?, LargeC = ?, XLargeC = ?, Size = 1, menuID = ?, Menu = ?, quick = ?, "
      "Portion = ?, combo = ?, Tax = ?";
  if (f.setId2) sql += ", id2 = id";
  sql += " WHERE id = ?";
  return db.execute(sql, {f.date, f.plate, f.pizza, f.creator, f.category, f.description, f.cost, f.price,
                          f.small, f.medium, f.regular, f.large, f.xlarge, f.smallC, f.mediumC, f.regularC,
                          f.largeC, f.xlargeC, f.menuId, f.menu, f.quick, f.portion, f.combo, f.tax, id}) > 0;
}

void SetCost(Database& db, std::int64_t id, double cost) {
  db.execute("UPDATE tblplates SET cost = ? WHERE id = ?", {cost, id});
}

std::optional<std::int64_t> Copy(Database& db, std::int64_t sourceId, const PlateCopyFields& f) {
  Database::Transaction t(db);
  try {
    db.execute("INSERT INTO tblplates (Category, Date, Plate, Creator, Description, Cost, Price, Quick, Waste, "
               "Small, Medium, Regular, Large, XLarge, SmallC, MediumC, RegularC, LargeC, XLargeC, menuID, Menu, "
               "Tax, Portion, combo, Pizza) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {f.category, f.date, f.plate, f.creator, f.description, f.cost, f.price, f.quick, f.waste,
                f.portions[0], f.portions[1], f.portions[2], f.portions[3], f.portions[4], f.portionCosts[0],
                f.portionCosts[1], f.portionCosts[2], f.portionCosts[3], f.portionCosts[4], f.menuId, f.menu, f.tax,
                f.portion, f.combo, f.pizza});
  } catch (const RuntimeError& e) {
    if (e.number() == err::kDuplicateKey) return std::nullopt;
    throw;
  }
  const std::int64_t id = db.lastInsertId();
  const std::string source = std::to_string(sourceId), copy = std::to_string(id);
  CopyMenuItemKey(db, id);
  // The item's own row; a line whose id equals the item's has Combi "Yes".
  CopySubmenu(db, "PlateID = ? AND PlateID2 = ? AND coalesce(Combi, '') <> 'Yes'", {source, source}, copy, copy);
  CopyItems(db, sourceId, id);
  t.commit();
  return id;
}

void CopyItems(Database& db, std::int64_t sourceId, std::int64_t copyId) {
  const std::string source = std::to_string(sourceId), copy = std::to_string(copyId);
  std::vector<Variant> sourceLines;
  db.forEachRow("SELECT id FROM tblplateitems WHERE PlateID = ? ORDER BY id", {sourceId},
                [&](const std::vector<Variant>& row) { sourceLines.push_back(row[0]); });
  for (const Variant& line : sourceLines) {
    db.execute("INSERT INTO tblplateitems (PlateID, Quantity, Unit, Item, Cost, ingredid, ParentID, ACost) "
               "SELECT ?, Quantity, Unit, Item, Cost, ingredid, ParentID, ACost FROM tblplateitems WHERE id = ?",
               {copyId, line});
    const std::int64_t lineId = db.lastInsertId();
    db.execute("UPDATE tblplateitems SET id2 = id WHERE id = ?", {lineId});
    CopySubmenu(db, "PlateID = ? AND PlateID2 = ? AND Combi = 'Yes'", {line.toText(), source},
                std::to_string(lineId), copy);
  }
}

std::vector<Entry> NamedNew(Database& db) {
  return Entries(db, std::string("SELECT plate, id FROM tblplates WHERE substr(plate, -5) = '- New' COLLATE NOCASE") +
                         kListOrder);
}

bool AnyNamedNew(Database& db) {
  return !db.scalar("SELECT 1 FROM tblplates WHERE substr(plate, -5) = '- New' COLLATE BINARY LIMIT 1").isNull();
}

bool AnyImportedDuplicate(Database& db) {
  return !db.scalar("SELECT 1 FROM tblplates WHERE substr(lower(plate), -5) = '- new' COLLATE BINARY LIMIT 1").isNull();
}

void SetPriceAndCost(Database& db, std::int64_t id, double price, double cost) {
  db.execute("UPDATE tblplates SET Price = ?, Cost = ? WHERE id = ?", {price, cost, id});
}

void SetWaste(Database& db, std::int64_t id, double waste, std::optional<double> cost) {
  if (cost)
    db.execute("UPDATE tblplates SET Waste = ?, Cost = ? WHERE id = ?", {waste, *cost, id});
  else
    db.execute("UPDATE tblplates SET Waste = ? WHERE id = ?", {waste, id});
}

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
  if (assignments.empty())
    return !db.scalar("SELECT 1 FROM tblplateitems WHERE id = ?", {lineId}).isNull();
  return db.execute("UPDATE tblplateitems SET" + assignments + " WHERE id = ?", params) > 0;
}

void DeleteLine(Database& db, std::int64_t lineId, std::int64_t plateId) {
  db.execute("DELETE FROM tblplateitems WHERE id = ?", {lineId});
  db.execute("DELETE FROM tblSubmenu WHERE PlateID = ? AND PlateID2 = ? AND Combi = 'Yes'",
             {std::to_string(lineId), std::to_string(plateId)});
}

}  // namespace plates

namespace menu_lists {

std::vector<Entry> Menus(Database& db) { return Entries(db, "SELECT Menu, MenuID FROM tblQMenu ORDER BY Menu"); }

std::vector<Entry> Units(Database& db) { return Entries(db, "SELECT Unit FROM tblunits ORDER BY Unit"); }

std::vector<Entry> Items(Database& db, bool byName) {
  return Entries(db, std::string("SELECT ingredientlist, ingredid FROM tblingredlist WHERE ingredientlist IS NOT NULL "
                                 "AND ingredientlist <> 'No Cost' COLLATE BINARY") +
                         (byName ? " ORDER BY ingredientlist" : ""));
}

std::vector<Entry> Combos(Database& db) { return Entries(db, "SELECT combo, id FROM tblcombo"); }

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
  auto row = FirstRow(db,
                      "SELECT * FROM tblMenuTab WHERE CategoryName IS NOT NULL AND instr(lower(CategoryName), ?1) > 0 "
                      "ORDER BY lower(trim(CategoryName)) = ?1 DESC, ID LIMIT 1",
                      {trimmedLowerName});
  if (!row) return std::nullopt;
  return MenuTabRow{NonBlankTabs(*row), row->field("Category").toTextOrEmpty()};
}

std::vector<Entry> NamedSubmenus(Database& db) {
  return Entries(db, "SELECT Menu, PlateID FROM tblSubmenu WHERE trim(Menu) <> '' ORDER BY ID");
}

std::optional<MasterItem> ItemByName(Database& db, const std::string& name) {
  return Item(db, "ingredientlist = ? ORDER BY ID LIMIT 1", name);
}

std::optional<MasterItem> ItemById(Database& db, std::int64_t id) { return Item(db, "id = ?", id); }

}  // namespace menu_lists

}  // namespace kelvaro
