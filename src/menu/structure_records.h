// The SQL of the menu structure tables: menus (tblQMenu) with their tab
// captions (tblMenuTab), combination meals (tblcombo), the pizza definition
// (tblPizza) and the storage locations (tblStorage), in one place.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "menu/plate_line_records.h"
#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/value/variant.h"

namespace kelvaro {

class Database;

namespace menus {

// A new menu (its MenuID = its ID) with its tab row (CategoryName = the name,
// Menu1 to Menu18 one blank each), in one transaction.
void Add(Database& db, const std::string& name);
// A menu as listed: its row, its name and the MenuID its tab row and its
// menu items carry.
struct MenuEntry {
  std::int64_t id = 0;
  std::string name;
  Variant menuId;
};
// The menus as the menus window lists them, by name, as read.
std::vector<RowAsRead<MenuEntry>> Listed(Database& db);
// The menu's name, its tab row's CategoryName and the Menu of the menu items
// whose menuid is the menu's MenuID, in one transaction, only while the
// menu's row stands as `listed` (a row of Listed); ChangedElsewhere, nothing
// stored, when it changed or went.
WriteOutcome Rename(Database& db, const RowAsRead<MenuEntry>& listed, const std::string& name);
// The menu's row only (its tab row and its menu items stay), only while it
// stands as `listed`; ChangedElsewhere, nothing deleted, when it changed or
// went.
WriteOutcome Delete(Database& db, const RowAsRead<MenuEntry>& listed);

using TabCaptions = std::array<std::string, 16>;
// The menu's first tab row as the window shows it: its ID and Menu1 to
// Menu16 (a Null as empty text), loaded as read for its save to rest on.
struct TabRow {
  std::int64_t id = 0;
  TabCaptions captions;
};
using LoadedTabs = RowAsRead<TabRow>;
// Nullopt when the menu has none.
std::optional<LoadedTabs> Captions(Database& db, std::int64_t menuId);
// Writes the captions of `now` that differ from those `shown` into the
// menu's first tab row (`menuId` its MenuID) only while it stands as read;
// with none shown, adds the row with them only while the menu still has
// none, an add whose answer was lost keeping `key` (NotKnown). The row as
// stored then is what `shown` becomes. ChangedElsewhere, nothing stored,
// when the row changed, went or was added meanwhile.
WriteOutcome SaveCaptions(Database& db, std::int64_t menuId, std::optional<LoadedTabs>& shown, const TabCaptions& now,
                          WriteKey* key = nullptr);

}  // namespace menus

namespace combos {

struct ComboFields {
  std::string name;
  std::optional<std::string> cost;  // number text; not written when unset
  std::array<std::string, 24> options;
};

// A meal as the window shows it: its id (the key), its fields and its
// price, loaded as read (RowAsRead) for its save and its delete to rest on.
struct ComboRow {
  std::int64_t id = 0;
  ComboFields fields;
  std::string price;
};
using LoadedCombo = RowAsRead<ComboRow>;
std::optional<LoadedCombo> Record(Database& db, std::int64_t id);
// The new meal, under `key` (asked first when unsettled: StoredBefore);
// NotKnown keeps it. Raises the duplicate-key error when the name is
// another meal's. `readAfter` asks ahead for the reads after it, which go
// with its commit.
WriteOutcome Add(Database& db, const ComboFields& fields, WriteKey& key, const std::function<void()>& readAfter);
// The fields of `shown.row` that differ from the meal as read (a Null shown
// empty and left so is none), written only while it stands so; ChangedElsewhere, nothing written, when it
// was changed or removed meanwhile. Raises the duplicate-key error when the name is
// another meal's.
WriteOutcome UpdateAsRead(Database& db, const LoadedCombo& shown);
// The meal deleted, only while it stands as read; ChangedElsewhere, nothing
// deleted, when it was changed or removed meanwhile.
WriteOutcome DeleteAsRead(Database& db, const LoadedCombo& shown);

}  // namespace combos

namespace pizza {

// The fields of the pizza definition in their order: the twenty amounts
// (Sml, Med, Reg, Lrg, Xlg, the halves, then their costs), Prep1 to Prep10
// and Item1 to Item20, each as text (a Null as empty).
using Fields = std::array<std::string, 50>;
// The first row: its ID and its fields, loaded as read.
struct PizzaRow {
  std::int64_t id = 0;
  Fields fields;
};
using LoadedPizza = RowAsRead<PizzaRow>;
std::optional<LoadedPizza> First(Database& db);
// The fields of `shown.row` that differ from the row as read (a Null shown
// empty and left so is none), written only while the row stands so: nothing
// another terminal stored meanwhile is lost. ChangedElsewhere, nothing
// written, when it was changed or removed meanwhile.
WriteOutcome SaveAsRead(Database& db, const LoadedPizza& shown);

}  // namespace pizza

namespace storage {

std::vector<std::string> NamesByName(Database& db);  // the inventory manager's picker
void Add(Database& db, const std::string& name);
// The locations as their window lists them: each row's ID and Storage as
// read, in stored order.
std::vector<RowAsRead<NamedEntry>> Listed(Database& db);
// Only while the location stands as `listed` (a row of Listed);
// ChangedElsewhere, nothing stored, when it changed or went.
WriteOutcome Rename(Database& db, const RowAsRead<NamedEntry>& listed, const std::string& name);
WriteOutcome Delete(Database& db, const RowAsRead<NamedEntry>& listed);

}  // namespace storage

}  // namespace kelvaro
