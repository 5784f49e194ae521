// The SQL of the menu structure tables: menus (tblQMenu) with their tab
// captions (tblMenuTab), combination meals (tblcombo), the pizza definition
// (tblPizza) and the storage locations (tblStorage), in one place.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "menu/plate_line_records.h"
#include "platform/value/variant.h"

namespace kelvaro {

class Database;

namespace menus {

// A new menu (its MenuID = its ID) with its tab row (CategoryName = the name,
// Menu1 to Menu18 one blank each), in one transaction.
void Add(Database& db, const std::string& name);
// The menus as the menus window lists them, by name: each row's ID, Menu and
// MenuID as read.
std::vector<std::vector<Variant>> Listed(Database& db);
// The menu's name, its tab row's CategoryName and the Menu of the menu items
// whose menuid is the menu's MenuID, in one transaction, only while the
// menu's row stands as `listed` (a row of Listed); false, nothing stored,
// when it changed or went.
bool Rename(Database& db, const std::vector<Variant>& listed, const std::string& name);
// The menu's row only (its tab row and its menu items stay), only while it
// stands as `listed`; false, nothing deleted, when it changed or went.
bool Delete(Database& db, const std::vector<Variant>& listed);

using TabCaptions = std::array<std::string, 16>;
// The menu's first tab row as the window shows it: Menu1 to Menu16 (a null
// as empty text), and its ID and those columns as read, what a save rests
// on.
struct TabRow {
  TabCaptions captions;
  std::vector<Variant> read;
};
// Nullopt when the menu has none.
std::optional<TabRow> Captions(Database& db, std::int64_t menuId);
// Writes the captions of `now` that differ from those `shown` into the
// menu's first tab row (`menuId` its MenuID) only while it stands as read;
// with none shown, adds the row with them only while the menu still has
// none. The row as stored then is what `shown` becomes. False, nothing
// stored, when the row changed, went or was added meanwhile.
bool SaveCaptions(Database& db, std::int64_t menuId, std::optional<TabRow>& shown, const TabCaptions& now);

}  // namespace menus

namespace combos {

struct ComboFields {
  std::string name;
  std::optional<std::string> cost;  // number text; not written when unset
  std::array<std::string, 24> options;
};

// A meal as read: its fields, its price, and every column of ColumnsAsRead
// as read (its id first).
struct ComboRecord {
  ComboFields fields;
  std::string price;
  std::vector<Variant> read;
};
std::optional<ComboRecord> Record(Database& db, std::int64_t id);
// The meal's columns as the window reads it: id, combo, Cost, Price, opt1 to
// opt24.
std::span<const char* const> ColumnsAsRead();
// Raise the duplicate-key error when the name is another meal's.
std::int64_t Add(Database& db, const ComboFields& fields);
// The fields of `now` that differ from the meal as read (`read`), written
// only while it stands so; false, nothing written, when it was changed or
// removed meanwhile. Raises the duplicate-key error when the name is
// another meal's.
bool UpdateAsRead(Database& db, const std::vector<Variant>& read, const ComboFields& now);
// The meal read as `read` deleted, only while it stands so; false, nothing
// deleted, when it was changed or removed meanwhile.
bool DeleteAsRead(Database& db, const std::vector<Variant>& read);

}  // namespace combos

namespace pizza {

// The fields of the pizza definition: the twenty amounts, then Prep1 to
// Prep10 and Item1 to Item20.
const std::vector<std::string>& AmountFields();
// The row's columns as the editor reads it: ID, then those fields.
std::span<const char* const> ColumnsAsRead();
using Fields = std::vector<std::pair<std::string, std::string>>;
// The first row: its ID and every field by name (null as empty text), and
// every column of ColumnsAsRead as read.
struct PizzaRow {
  std::int64_t id = 0;
  Fields fields;
  std::vector<Variant> read;
};
std::optional<PizzaRow> First(Database& db);
// The fields of `now` that differ from the row as read (`read`), written
// only while the row stands so: the row then holds what a write of every
// field would leave, and nothing another terminal stored meanwhile is lost.
// False, nothing written, when it was changed or removed meanwhile.
bool SaveAsRead(Database& db, const std::vector<Variant>& read, const Fields& now);

}  // namespace pizza

namespace storage {

std::vector<std::string> NamesByName(Database& db);  // the inventory manager's picker
void Add(Database& db, const std::string& name);
// The locations as their window lists them: each row's ID and Storage as
// read, in stored order.
std::vector<std::vector<Variant>> Listed(Database& db);
// Only while the location stands as `listed` (a row of Listed); false,
// nothing stored, when it changed or went.
bool Rename(Database& db, const std::vector<Variant>& listed, const std::string& name);
bool Delete(Database& db, const std::vector<Variant>& listed);

}  // namespace storage

}  // namespace kelvaro
