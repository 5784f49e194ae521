// The one owner of the menu items' statements (tblplates) that sales, the
// menu, inventory, the reports, maintenance and recipes use: each read and
// write written once here. A statement that also writes the item lines or
// the sub-menus is called inside the menu's transaction.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/list_entries.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"

namespace kelvaro {

// Every field of the menu item: price, Tax, cost, Portion and the size prices.
std::optional<QueryRow> MenuItemRow(Database& db, std::int64_t id);
// The same row read in place; false when there is none.
bool ReadMenuItemRow(Database& db, std::int64_t id, const std::function<void(const Database::RowView&)>& row);
// Its read asked for ahead (Prefetch).
void PrefetchMenuItemRow(Database& db, std::int64_t id);
// Whether that row, read ahead, waits to be taken (never on a file).
bool MenuItemRowWaits(Database& db, std::int64_t id);
// The name a menu item's Menu gives, trimmed and in small letters, as an SQL
// table of one row (its column kv_menu_name) by the item's id ?1, none when
// there is no such item: for a read by that name that goes with the item's
// own row.
const char* MenuNameOfItemTable();

// The items of a menu in the order they were added (id, plate, quick, Tax,
// cost, price, combo, Pizza), the menu's id as the slots read it, each row
// read in place; the read asked for ahead too.
void ForEachMenuSlot(Database& db, const std::string& menuId,
                     const std::function<void(const Database::RowView&)>& row);
void PrefetchMenuSlots(Database& db, const std::string& menuId);
// The statement ForEachMenuSlot runs: the menu's id its one value.
const char* MenuSlotsStatement();

// The menu items' names in the order they were added.
std::vector<std::string> PlateNamesInIdOrder(Database& db);

// The sales screen's item picker of a restaurant: plate, id in stored order.
const char* MenuItemPickerStatement();

// The ids of the menu items some ticket line has as its parent (ParentID),
// each once, read in place; the ParentID text is compared as its digits, one
// probe of the ParentID index per item.
void ForEachSoldPlateId(Database& db, const std::function<void(const Database::RowView&)>& row);

// Every menu item by id as the item sales analysis groups them: id, plate,
// portion, pizza, quick, menuid and the five size prices, read in place.
void ForEachPlateOfAnalysis(Database& db, const std::function<void(const Database::RowView&)>& row);

// The fields the save writes into a menu item's row (its cost is the sum
// of its lines as they stand).
struct PlateRecordFields {
  std::string date, plate, pizza, creator, category, description;
  double price = 0;
  std::string small, medium, regular, large, xlarge, smallC, mediumC, regularC, largeC, xlargeC;
  std::string menuId, menu, quick, portion, combo, tax;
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
// The reads of these three asked for ahead (Prefetch).
void PrefetchAll(Database& db);
void PrefetchOfMenu(Database& db, const std::string& menuText, const std::optional<std::string>& tab);
void PrefetchMatching(Database& db, const std::string& text);
// The menu items whose field ("Plate", "Description" or "Category"), in
// small letters, is like the pattern with the dialect's wildcards: * any
// text, ? one character, # one digit, [list] and [!list] one character.
std::vector<Entry> Like(Database& db, std::string_view field, std::string_view pattern);
// Every menu item's name and id in stored order (the sales screen's list).
std::vector<Entry> NamesInStoredOrder(Database& db);
// The same by name, "" for an item without one (the meal planner's list).
std::vector<Entry> NamesByName(Database& db);
// The names in stored order, items without one left out (the combination
// editor's list).
std::vector<std::string> NamesOfNamed(Database& db);
// A menu renamed: the items filed under its MenuID `menuId` carry its new
// name, only while its row (tblQMenu's ID `menuRowId`) holds that name,
// letter for letter: written after the menu's own save, in its transaction.
void SetMenuName(Database& db, std::int64_t menuRowId, std::int64_t menuId, const std::string& name);

// The placeholder of a new menu item ("New", waste 0), in a transaction of
// its own; its id, as its insert returned it. `readAfter` asks for the reads
// made after it ahead (Prefetch), so that on a server they go with its
// commit: one exchange. With `key`, a commit whose answer was lost keeps it
// and gives none.
std::optional<std::int64_t> AddPlaceholder(Database& db, const std::function<void(Database&)>& readAfter = {},
                                           WriteKey* key = nullptr);
// A new menu item's placeholder as its adding cycle holds it: added named
// "New", without its key copy and its price, then priced by the cycle's
// price edits. What those edits, its Save and its
// Cancel rest on: a row another terminal renamed, saved or priced meanwhile
// is no longer the cycle's.
struct Placeholder {
  std::int64_t id = 0;
  Variant price;
};
using HeldPlaceholder = RowAsRead<Placeholder>;
// The placeholder of that id as its insert added it.
HeldPlaceholder PlaceholderAsAdded(std::int64_t id);
// The placeholder of an adding cycle given up (its Cancel), only while it
// stands as held, with the commit of the transaction that deletes its lines;
// ChangedElsewhere, nothing deleted, when it does not.
WriteOutcome DeletePlaceholder(Database& db, const HeldPlaceholder& held);
// The menu item's picture path set to `path`, only while it stands as
// `shown` (blank for none); ChangedElsewhere, nothing stored, when it changed or the
// item went meanwhile.
WriteOutcome SetPicturePathAsRead(Database& db, std::int64_t id, const std::string& shown, const std::string& path);
// The options typed for one print of a menu item's card: its copies, and its
// picture choice ("Yes"/"No") when one is given.
struct PrintOptions {
  std::int64_t copies = 1;
  std::optional<std::string> picture;
};
// The menu item's row for a print of its card (MenuItemRow's), the options
// typed for that print stored in it first, so that the card prints what is
// stored; none when no menu item has that id.
std::optional<QueryRow> RowForPrint(Database& db, std::int64_t id, const PrintOptions& typed);
// The Save of a new menu item: its placeholder (this adding cycle's own
// row, whose every field the editor types) takes the fields and its id2,
// its cost the sum of its lines as they stand, in a transaction of its own,
// only while it stands as held; ChangedElsewhere, nothing written, when it
// does not. Raises the duplicate-key error when the name is taken (on a server with
// the commit). `readAfter` asks for the reads made after it ahead
// (Prefetch), so that on a server they go with its commit: one exchange.
// QueueSavePlaceholder: the same write queued in the transaction under way,
// which a placeholder no longer as held fails with kChangedMeanwhile.
void QueueSavePlaceholder(Database& db, const HeldPlaceholder& held, const PlateRecordFields& fields);
WriteOutcome SavePlaceholder(Database& db, const HeldPlaceholder& held, const PlateRecordFields& fields,
                             const std::function<void(Database&)>& readAfter = {});
// The price edit of the placeholder, its cost the sum of its lines as they
// stand, only while the row is still the placeholder as held (named "New",
// without its key copy, its price as the cycle last stored it);
// ChangedElsewhere, nothing written, when it is not. Once written `held` holds the new price.
WriteOutcome SetPlaceholderPrice(Database& db, HeldPlaceholder& held, double price);
// The menu item's cost worked in the statement from its lines as they
// stand (a change of them queued before it counted), queued (QueueWrite):
// what a change of its lines leaves it.
void QueueCostFromLines(Database& db, std::int64_t id);
// A listed menu item as the editor loaded it: its id (the key), its text
// fields (not its date or price: `texts.date` and `texts.price` unused),
// its price and its waste (none for a Null or a text that is no number),
// loaded as read. The editor's writes of it rest on it: each writes only
// what the user changed, its cost the sum of its lines as they stand, and
// only while every column read stands as read; ChangedElsewhere, nothing
// written, when the item changed or went meanwhile.
struct PlateRow {
  std::int64_t id = 0;
  PlateRecordFields texts;
  std::optional<double> price, waste;
};
using LoadedRow = RowAsRead<PlateRow>;
// The row as a read of the menu item's row (MenuItemRow's, every column)
// gives it.
LoadedRow RowAsLoaded(const Database::RowView& row);
// The Save: the fields of `now` that differ from `shown` (what the editor
// showed as it loaded the item), with the save's date. `readAfter` as Save's.
WriteOutcome SaveChanged(Database& db, const LoadedRow& loaded, const PlateRecordFields& shown,
                         const PlateRecordFields& now,
                         const std::function<void(Database&)>& readAfter = {});
// A SELECT a write also rests on, with its values: it must give a row
// under the write's lock (on a server with the commit).
struct AlsoStands {
  std::string sql;
  Params params;
};
// The price edit, and the waste edit (with a waste of 0 the cost too). A
// price worked from what the editor read beside the row (its lines' cost)
// is written only while that stands too (`alsoStands`). The price edit's
// `loaded` becomes the row as written.
WriteOutcome SetPriceAsRead(Database& db, LoadedRow& loaded, double price,
                            const std::optional<AlsoStands>& alsoStands = std::nullopt);
WriteOutcome SetWasteAsRead(Database& db, const LoadedRow& loaded, double waste);
// A menu item as the editor deletes it: its row as loaded and the picture
// path it was shown with (blank for none).
struct RowToDelete {
  LoadedRow row;
  std::string picture;
};
// The menu item deleted, only while its row and its picture stand as read.
// Its lines and sub-menus are the menu's to delete in the same transaction.
// ChangedElsewhere, nothing deleted, when it changed or went meanwhile (inside the
// caller's transaction a server raises kChangedMeanwhile with its next
// exchange instead).
WriteOutcome DeleteAsRead(Database& db, const RowToDelete& shown);
// The rows of those menu items as they stand, for DeleteAsRead, by id (an
// id no row has gives none).
std::vector<RowToDelete> RowsToDelete(Database& db, std::span<const std::int64_t> ids);
// A new menu item of the copy's fields with its id2 set to its id, queued to
// go with the transaction's commit; a taken name raises the duplicate-key
// error (on a server with the commit).
void AddCopyRow(Database& db, const PlateCopyFields& fields);
// The id the insert of the transaction's last AddCopyRow or AddExchangeRow
// returned, as an SQL expression for its later statements (kept on the
// connection, so that the inserts between don't change it).
const char* AddedMenuItemId();
// The menu items whose names end in "- New" (any letter case); whether one
// ends in exactly "- New".
std::vector<Entry> NamedNew(Database& db);
bool AnyNamedNew(Database& db);
// True when a plate's name ends in "- new" in any letter case.
bool AnyImportedDuplicate(Database& db);

// A menu item bears the name, letter case ignored.
bool NameTaken(Database& db, const std::string& name);
// Each name menu items bear that is one of these, letter case ignored, as
// they bear it, in one read.
void ForEachNameTaken(Database& db, const std::vector<std::string>& names,
                      const std::function<void(std::string_view)>& taken);
// The id of the menu item bearing the name, letter case ignored; none when
// no item bears it.
std::optional<std::int64_t> MenuItemNamed(Database& db, const std::string& name);
// The menu item's fields an exchange file holds (Plate, Creator, picturepath,
// Cost, Waste, Price, Description), read in place; false when there is none.
bool ReadExchangeFields(Database& db, std::int64_t id, const std::function<void(const Database::RowView&)>& row);
// The fields of a menu item an exchange file gives.
struct ExchangeRow {
  std::string name, creator;
  double cost = 0, waste = 0, price = 0;
  std::string description;
  Variant picture;  // Null when none is stored
};
// Adds a menu item of those fields with its key copy (its id2, set to its
// id), queued to go with the
// commit of the transaction that adds its lines (QueueInsert); a taken name
// raises the duplicate-key error (on a server with the commit).
QueuedInsert AddExchangeRow(Database& db, const ExchangeRow& row);

}  // namespace plates

}  // namespace kelvaro
