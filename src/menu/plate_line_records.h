// The SQL of the menu items' lines (tblplateitems and the sub-menu row of a
// line) and of the lists the menu item editor offers (menus, tab captions,
// units, combination meals), in one place; the statements on the menu items'
// and the items' own rows are catalog's.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/item_records.h"
#include "catalog/menu_item_records.h"
#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/write_runner.h"
#include "platform/value/variant.h"

namespace kelvaro {

class Database;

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

namespace plates {

// A line attached to its item ("yes") and stored without a cost: no road
// leads from its unit to its item's, and it shows "No Cost".
bool Uncosted(const Variant& cost, const Variant& acost);

std::vector<PlateLine> Lines(Database& db, std::int64_t plateId);
// The check that the plate's lines are exactly `lines` as read: as many,
// each with every column as read.
AlsoStands LinesStand(const std::vector<PlateLine>& lines, std::int64_t plateId);
// The same rows read in place, the columns in PlateLine's order, each with
// the line as read through the line's row.
void ForEachLine(Database& db, std::int64_t plateId,
                 const std::function<void(const Database::RowView&, PlateLine&&)>& row);
bool HasLines(Database& db, std::int64_t plateId);
// The reads of the editor's load of a plate (ForEachLine, the menu item's
// row) asked for ahead (Prefetch), but those whose rows wait already.
void PrefetchPlate(Database& db, std::int64_t plateId);
// The placeholder of an adding cycle and its item lines, in one transaction,
// only while it stands as held; ChangedElsewhere, nothing deleted, when it
// does not.
WriteOutcome DeletePlaceholderWithLines(Database& db, const HeldPlaceholder& held);
// A menu item to delete, with its row as the editor read it, when it did.
struct PlateToDelete {
  std::int64_t id = 0;
  std::optional<RowToDelete> shown;
};
// Menu items, each with its item lines and every sub-menu row it owns, in
// one transaction, each only while it stands as read: as the editor shows
// it (`shown`), else as read now, before the transaction (an item gone is
// passed over). `readAfter` asks for the reads after it ahead (Prefetch),
// so that on a server they go with its commit. Gives the picture paths the
// deleted rows held, in the order given (their files are the caller's to
// remove); none, nothing deleted, when one changed or went meanwhile.
std::optional<std::vector<std::string>> DeleteWithAll(Database& db, std::span<const PlateToDelete> plates,
                                                      const std::function<void(Database&)>& readAfter = {});
// A new menu item from the fields, with a copy of the source's own sub-menu
// and of its item lines, each with the sub-menu row of the line (found by
// the line's id and its item's id), in one transaction; Duplicate when the
// name exists (nothing written). The source's lines are read before it
// (outside the write lock, and checked under it: lines changed meanwhile are
// read again, a few times; changed at the last try, ChangedElsewhere) and
// the copy goes out with its commit.
ToldOutcome Copy(Database& db, std::int64_t sourceId, const PlateCopyFields& fields);

// A change of one of a plate's item lines, worked out from the lines as
// read: a line added (its id2 set to its id) or rewritten with the fields,
// or deleted with the sub-menu row of that line; or none, the plate's total
// cost alone written again.
struct LineChange {
  enum class Kind { None, Add, Update, Delete };
  Kind kind = Kind::None;
  std::int64_t lineId = 0;  // Update, Delete
  PlateLineFields fields;   // Add, Update
};
// What a change is worked out from: the plate's lines and the master item
// the line is costed from (when one was asked for), read together.
struct LinesAsRead {
  std::vector<PlateLine> lines;
  CheckedMasterItem item;
};
// Writes the change that `change` works out (none: it refused, nothing is
// written, not made) with the plate's total cost, the lines' costs as shown
// with the change, in one transaction. What it rests on is read before the
// transaction, outside the write lock, and checked under the lock (on a
// server in the one exchange of the writes and the commit): the lines or the item
// changed meanwhile store nothing, and the change is worked out again on what
// is read then (a few times, then ChangedElsewhere, nothing stored, with the
// box that tells it). The editor's read
// of the lines (ForEachLine) is asked for ahead, to come with the commit.
//
// `with` may give the lines as the editor shows them: when no master item
// is asked for, the first try rests on them in place of reading
// (checked under the lock as a read is); and writes of the same transaction,
// queued before the plate's total cost (which they don't set).
struct LinesWith {
  std::optional<std::vector<PlateLine>> shown;
  std::function<void(Database&)> writes;
};
struct LinesChanged {
  bool made = false;  // the change was stored
  ToldOutcome written;
};
LinesChanged ChangeLines(Database& db, std::int64_t plateId, const std::optional<MasterItemKey>& item,
                         const std::function<std::optional<LineChange>(const LinesAsRead&)>& change,
                         const LinesWith& with = {});

}  // namespace plates

namespace menu_lists {

std::vector<Entry> Menus(Database& db);             // by name; item data = MenuID
std::vector<Entry> Units(Database& db);             // by name
std::vector<Entry> Combos(Database& db);            // stored order; item data = id
// Their reads asked for ahead (Prefetch).
void PrefetchMenus(Database& db);
void PrefetchUnits(Database& db);
void PrefetchCombos(Database& db);
// The cost field of a combination meal; nullopt when there is no such meal.
std::optional<Variant> ComboCost(Database& db, std::int64_t comboId);
// The tab captions Menu1 to Menu16 that are not blank, as stored; nullopt when
// the menu has no tab row (the row whose Category is the menu's id).
std::optional<std::vector<std::string>> TabsOfMenuId(Database& db, std::int64_t menuId);
void PrefetchTabsOfMenuId(Database& db, std::int64_t menuId);
// The row whose CategoryName equals the name (trimmed, any case), else the
// first whose CategoryName contains it; its Category as text.
struct MenuTabRow {
  std::vector<std::string> tabs;
  std::string category;
};
std::optional<MenuTabRow> TabsOfMenuName(Database& db, const std::string& trimmedLowerName);
void PrefetchTabsOfMenuName(Database& db, const std::string& trimmedLowerName);
// The row TabsOfMenuName finds for the name the menu item's Menu gives
// (trimmed, in small letters), read by the item's id so that it can be asked
// for ahead with the item's own row; with that name. None when there is no
// such item.
struct PlateMenuTabs {
  std::string name;
  std::optional<MenuTabRow> row;
};
std::optional<PlateMenuTabs> TabsOfPlateMenu(Database& db, std::int64_t plateId);
// Its read asked for ahead (Prefetch), unless its rows wait already.
void PrefetchTabsOfPlateMenu(Database& db, std::int64_t plateId);

// The sub-menus offered for copying: every row with a name (Menu), as
// stored; item data = its PlateID.
std::vector<Entry> NamedSubmenus(Database& db);


}  // namespace menu_lists

}  // namespace kelvaro
