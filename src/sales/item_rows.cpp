// The items the sales screen reads to fill a line.
#include "sales/item_rows.h"

#include "platform/data/queued_write.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// Each read here is a fixed SELECT with its values bound as parameters, run on the Database the
// caller passes; nothing is kept between calls. Single items come back as an optional first row,
// lists go row by row to a callback or into a vector of text. A read and its Prefetch twin share
// one statement constant and bind the same value, so a change to the SQL reaches both.
constexpr const char* kInventoryItem =
    "SELECT ingredientlist, Saleprice, Discount, Unit, ParUnit, Taxable, ItemID, Cost, Onhand FROM tblingredlist";

}  // namespace

// "12.7 oz" gives 13; text with no leading number gives 0, the same as a written "0".
std::int64_t ItemIdOf(const std::string& text) { return static_cast<std::int64_t>(Round(Val(text))); }

namespace {

constexpr const char* kMenuItem = "SELECT * FROM tblplates WHERE id = ?1";
constexpr const char* kMenuTab = "SELECT * FROM tblMenuTab WHERE Category = ?1 ORDER BY ID";
constexpr const char* kMenuSlots =
    "SELECT id, plate, quick, Tax, cost, price, combo, Pizza FROM tblplates WHERE menuID = ?1 ORDER BY ID";

}  // namespace

std::optional<QueryRow> MenuItemRow(Database& db, std::int64_t id) { return FirstRow(db, kMenuItem, {Variant(id)}); }

void PrefetchMenuItemRow(Database& db, std::int64_t id) { Prefetch(db, kMenuItem, {Variant(id)}); }

std::optional<QueryRow> MenuTabRow(Database& db, std::int64_t menuId) {
  return FirstRow(db, kMenuTab, {Variant(menuId)});
}

void PrefetchMenuTabRow(Database& db, std::int64_t menuId) { Prefetch(db, kMenuTab, {Variant(menuId)}); }

// The id is bound as text, where MenuTabRow binds a number; PrefetchMenuSlots must bind text too,
// to ask for the same read.
void ForEachMenuSlot(Database& db, const std::string& menuId,
                     const std::function<void(const Database::RowView&)>& row) {
  db.forEachRowView(kMenuSlots, {Variant(menuId)}, row);
}

void PrefetchMenuSlots(Database& db, const std::string& menuId) { Prefetch(db, kMenuSlots, {Variant(menuId)}); }

const char* MenuSlotsStatement() { return kMenuSlots; }

std::optional<QueryRow> ComboRowById(Database& db, std::int64_t id) {
  return FirstRow(db, "SELECT * FROM tblcombo WHERE id = ?1", {Variant(id)});
}

std::vector<std::string> ComboOptions(Database& db, std::int64_t id) {
  std::vector<std::string> options;
  const std::optional<QueryRow> combo = ComboRowById(db, id);
  // A missing combination skips the loop and gives an empty list.
  for (int i = 1; combo && i <= 10; ++i) {
    const std::string option = combo->field("opt" + std::to_string(i)).toTextOrEmpty();
    // Trim only tests for blank. With opt1 "Fries", opt2 " " and opt3 "Cola" the result is Fries,
    // Cola, so a position in it is not the opt number.
    if (!Trim(option).empty()) options.push_back(option);
  }
  return options;
}

std::optional<QueryRow> InventoryItemById(Database& db, std::int64_t id) {
  // The leading space keeps WHERE apart from the table name that ends kInventoryItem.
  return FirstRow(db, std::string(kInventoryItem) + " WHERE ID = ?1", {Variant(id)});
}

std::optional<QueryRow> InventoryItemByCode(Database& db, const std::string& code) {
  // When several items share a code, the lowest ID wins.
  return FirstRow(db, std::string(kInventoryItem) + " WHERE ItemID = ?1 ORDER BY ID", {Variant(code)});
}

namespace {

// The callback gets values by position: Menu is 0, MenuID is 1.
constexpr const char* kMenuRows = "SELECT Menu, MenuID FROM tblQMenu ORDER BY Menu";

}  // namespace

void ForEachMenuRow(Database& db, const std::function<void(const std::vector<Variant>&)>& row) {
  db.forEachRow(kMenuRows, {}, row);
}

void PrefetchMenuRows(Database& db) { Prefetch(db, kMenuRows); }

std::optional<QueryRow> ComboRow(Database& db, const std::string& combo) {
  return FirstRow(db, "SELECT * FROM tblcombo WHERE combo = ?1 ORDER BY id", {Variant(combo)});
}

std::vector<std::string> PlateNamesInIdOrder(Database& db) {
  std::vector<std::string> plates;
  db.forEachRow("SELECT plate FROM tblplates ORDER BY ID", {},
                [&](const std::vector<Variant>& row) { plates.push_back(row[0].toTextOrEmpty()); });
  return plates;
}

}  // namespace kelvaro
