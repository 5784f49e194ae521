// The SQL of the menu item tables (tblplates, tblplateitems and the sub-menu
// row of a line) and of the lists the menu item editor offers (menus, tab
// captions, units, items, combination meals), in one place; the statements
// other areas share (a menu item's row, its key copy) are catalog's.
#pragma once

#include <cstdint>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/value/variant.h"

namespace kelvaro {

class Database;

// A list entry: its text and item data.
struct Entry {
  std::string text;
  std::int64_t data = 0;
};

// One item line as stored.
struct PlateLine {
  Variant id, quantity, unit, item, cost, ingredid, acost;
};

// The fields of an item line that an add or an update writes, by name; a
// field not set is not written.
struct PlateLineFields {
  std::vector<std::pair<std::string, Variant>> values;
  void set(std::string field, Variant value) { values.emplace_back(std::move(field), std::move(value)); }
};

// The fields the save writes into a menu item's row.
struct PlateRecordFields {
  std::string date, plate, pizza, creator, category, description;
  double cost = 0, price = 0;
  std::string small, medium, regular, large, xlarge, smallC, mediumC, regularC, largeC, xlargeC;
  std::string menuId, menu, quick, portion, combo, tax;
  bool setId2 = false;  // a new menu item: id2 = its own id
};

// The fields of a copied menu item, from the editor's controls.
struct PlateCopyFields {
  std::string category, date, plate, creator, description, quick;
  double cost = 0, price = 0, waste = 0;
  std::array<std::string, 5> portions;      // Small .. XLarge
  std::array<std::string, 5> portionCosts;  // SmallC .. XLargeC
  std::string menuId, menu, tax, portion, combo, pizza;
};

namespace plates {

// The menu items: every one, or those whose Menu contains menuText (already
// trimmed and lower-cased) anywhere, without regard to case.
std::vector<Entry> All(Database& db);
std::vector<Entry> OfMenu(Database& db, const std::string& menuText, const std::optional<std::string>& tab);
// The menu items whose name, description or category holds the text
// (already trimmed and lower-cased).
std::vector<Entry> Matching(Database& db, const std::string& text);
// The menu items whose field ("Plate", "Description" or "Category"), in
// small letters, is like the pattern with the dialect's wildcards: * any
// text, ? one character, # one digit, [list] and [!list] one character.
std::vector<Entry> Like(Database& db, std::string_view field, std::string_view pattern);
// The stored quantity and unit of an item line.
std::optional<QueryRow> LineRecord(Database& db, std::int64_t lineId);
std::vector<PlateLine> Lines(Database& db, std::int64_t plateId);
// The same rows read in place, the columns in PlateLine's order.
void ForEachLine(Database& db, std::int64_t plateId, const std::function<void(const Database::RowView&)>& row);
bool HasLines(Database& db, std::int64_t plateId);
// Every menu item's name and id in stored order (the sales screen's list).
std::vector<Entry> NamesInStoredOrder(Database& db);
// The same by name, "" for an item without one (the meal planner's list).
std::vector<Entry> NamesByName(Database& db);
// The names in stored order, items without one left out (the combination
// editor's list).
std::vector<std::string> NamesOfNamed(Database& db);
// A menu renamed: the items filed under it carry its new name.
void SetMenuName(Database& db, std::int64_t menuId, const std::string& name);

// The placeholder of a new menu item ("New", waste 0); its id.
std::int64_t AddPlaceholder(Database& db);
// A menu item and its item lines, in one transaction.
void DeleteWithLines(Database& db, std::int64_t id);
// A menu item with its item lines and every sub-menu row it owns, in one
// transaction.
void DeleteWithAll(Database& db, std::int64_t id);
void SetPicturePath(Database& db, std::int64_t id, const std::string& path);
// The card's copies, and its picture choice ("Yes"/"No") when one is given.
void SetPrintOptions(Database& db, std::int64_t id, std::int64_t copies, const std::optional<std::string>& picture);
// Writes the fields; raises the duplicate-key error when the name is taken.
// False when no row has that id.
bool Save(Database& db, std::int64_t id, const PlateRecordFields& fields);
void SetCost(Database& db, std::int64_t id, double cost);
// A new menu item from the fields, with a copy of the source's own sub-menu
// and of its item lines with theirs, in one transaction; its id, or nullopt
// when the name exists (nothing written).
std::optional<std::int64_t> Copy(Database& db, std::int64_t sourceId, const PlateCopyFields& fields);
// The item lines of a menu item copied to another, each with the sub-menu
// row of the line (found by the line's id and its item's id).
void CopyItems(Database& db, std::int64_t sourceId, std::int64_t copyId);
// The menu items whose names end in "- New" (any letter case); whether one
// ends in exactly "- New".
std::vector<Entry> NamedNew(Database& db);
bool AnyNamedNew(Database& db);
// True when a plate's name ends in "- new" in any letter case.
bool AnyImportedDuplicate(Database& db);
void SetPriceAndCost(Database& db, std::int64_t id, double price, double cost);
// The waste, and the cost when one is given.
void SetWaste(Database& db, std::int64_t id, double waste, std::optional<double> cost);

// Item lines: the new line's id (its id2 set to it).
std::int64_t AddLine(Database& db, std::int64_t plateId, const PlateLineFields& fields);
// False when the line no longer exists.
bool UpdateLine(Database& db, std::int64_t lineId, const PlateLineFields& fields);
// The line and the sub-menu row of that line.
void DeleteLine(Database& db, std::int64_t lineId, std::int64_t plateId);

}  // namespace plates

namespace menu_lists {

std::vector<Entry> Menus(Database& db);             // by name; item data = MenuID
std::vector<Entry> Units(Database& db);             // by name
std::vector<Entry> Items(Database& db, bool byName);  // without "No Cost"; item data = ingredid
std::vector<Entry> Combos(Database& db);            // stored order; item data = id
// The cost field of a combination meal; nullopt when there is no such meal.
std::optional<Variant> ComboCost(Database& db, std::int64_t comboId);
// The tab captions Menu1 to Menu16 that are not blank, as stored; nullopt when
// the menu has no tab row (the row whose Category is the menu's id).
std::optional<std::vector<std::string>> TabsOfMenuId(Database& db, std::int64_t menuId);
// The row whose CategoryName equals the name (trimmed, any case), else the
// first whose CategoryName contains it; its Category as text.
struct MenuTabRow {
  std::vector<std::string> tabs;
  std::string category;
};
std::optional<MenuTabRow> TabsOfMenuName(Database& db, const std::string& trimmedLowerName);

// The sub-menus offered for copying: every row with a name (Menu), as
// stored; item data = its PlateID.
std::vector<Entry> NamedSubmenus(Database& db);

// An item of the item master list, by name or by id.
struct MasterItem {
  std::string ingredid;
  std::optional<std::string> unit;  // lower-cased
  std::optional<double> cost;
};
std::optional<MasterItem> ItemByName(Database& db, const std::string& name);
std::optional<MasterItem> ItemById(Database& db, std::int64_t id);

}  // namespace menu_lists

}  // namespace kelvaro
