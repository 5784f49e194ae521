// The menu items' statements.
#include "catalog/menu_item_records.h"

#include "platform/data/data_errors.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/write_runner.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

namespace {

// One text serves the row's read, its read ahead and the waiting check, each with the id as its
// one value. A change here reaches all of them, so a row asked for ahead stays the row read later.
constexpr const char* kMenuItem = "SELECT * FROM tblplates WHERE id = ?1";
constexpr const char* kMenuSlots =
    "SELECT id, plate, quick, Tax, cost, price, combo, Pizza FROM tblplates WHERE menuID = ?1 ORDER BY ID";

}  // namespace

std::optional<QueryRow> MenuItemRow(Database& db, std::int64_t id) { return FirstRow(db, kMenuItem, {Variant(id)}); }

// Gives false, with the callback never called, when no item has the id; otherwise the callback
// runs once, inside the read.
bool ReadMenuItemRow(Database& db, std::int64_t id, const std::function<void(const Database::RowView&)>& row) {
  bool found = false;
  db.forEachRowView(kMenuItem, {Variant(id)}, [&](const Database::RowView& r) {
    if (found) return;  // the first row, as MenuItemRow reads it
    found = true;
    row(r);
  });
  return found;
}

void PrefetchMenuItemRow(Database& db, std::int64_t id) { Prefetch(db, kMenuItem, {Variant(id)}); }

bool MenuItemRowWaits(Database& db, std::int64_t id) { return PrefetchedRowsWait(db, kMenuItem, {Variant(id)}); }

// A subselect for the FROM of a larger statement, which must bind the item's id as ?1. It gives
// one column, kv_menu_name, blank for a null Menu, and no row at all when the item does not exist.
// SQLite has no lcase of its own, so the connection has to supply it.
const char* MenuNameOfItemTable() {
  return "(SELECT lcase(trim(coalesce(Menu, ''))) AS kv_menu_name FROM tblplates WHERE id = ?1)";
}

void ForEachMenuSlot(Database& db, const std::string& menuId,
                     const std::function<void(const Database::RowView&)>& row) {
  db.forEachRowView(kMenuSlots, {Variant(menuId)}, row);
}

void PrefetchMenuSlots(Database& db, const std::string& menuId) { Prefetch(db, kMenuSlots, {Variant(menuId)}); }

// The same text ForEachMenuSlot runs, for a caller that runs it itself and so must bind the menu's
// id as ?1.
const char* MenuSlotsStatement() { return kMenuSlots; }

std::vector<std::string> PlateNamesInIdOrder(Database& db) {
  std::vector<std::string> plates;
  // The entries belong to the temporary list this loop holds, so their texts can be moved out
  // instead of copied.
  for (Entry& entry : plates::NamesInStoredOrder(db)) plates.push_back(std::move(entry.text));
  return plates;
}

// Name first and id second, the column order ReadEntries takes for an entry's text and key.
const char* MenuItemPickerStatement() { return "SELECT plate, id FROM tblplates ORDER BY rowid"; }

// EXISTS gives each plate once however many sales it has. ParentID is compared as text with the
// id's plain digits: id 12 is found by '12' but not by '012'.
void ForEachSoldPlateId(Database& db, const std::function<void(const Database::RowView&)>& row) {
  db.forEachRowView(
      "SELECT id FROM tblplates WHERE EXISTS (SELECT 1 FROM tblsales"
      " WHERE tblsales.ParentID = CAST(tblplates.id AS TEXT))",
      {}, row);
}

void ForEachPlateOfAnalysis(Database& db, const std::function<void(const Database::RowView&)>& row) {
  db.forEachRowView("SELECT id, plate, portion, pizza, quick, menuid, Small, Medium, Regular, Large, XLarge"
                    " FROM tblplates ORDER BY id", {}, row);
}

namespace plates {

// The plate lists come in the list's own order (names without regard to
// case, as stored among equal names), so the sorted list appends each entry.
constexpr const char* kListOrder = " ORDER BY plate COLLATE NOCASE, id";

// The name of a new menu item's placeholder until its Save.
constexpr const char* kPlaceholderName = "New";

namespace {

// A list's statement and its values, for its read and its read ahead.
struct ListRead {
  std::string sql;
  Params params;
};

// No values are bound here; the order is the shared kListOrder, so this list and the filtered ones
// sort alike.
ListRead AllRead() { return {std::string("SELECT plate, id FROM tblplates") + kListOrder, {}}; }

// menuText is bound as given while the column is lowered, so it has to arrive in lower case. It
// matches anywhere in the name: 'lunch' finds 'Late Lunch', and a blank text finds every item
// whose Menu is not null.
ListRead OfMenuRead(const std::string& menuText, const std::optional<std::string>& tab) {
  ListRead read{"SELECT plate, id FROM tblplates WHERE Menu IS NOT NULL AND instr(lower(Menu), ?1) > 0", {menuText}};
  // No tab means items of every tab, those with a null quick included. A blank tab is a filter of
  // its own: it finds items whose quick is blank, but not those where it is null.
  if (tab) {
    read.sql += " AND quick IS NOT NULL AND lower(trim(quick)) = ?2";
    // This has to be the second value, after menuText, because the added condition names it ?2.
    // Both sides are trimmed and lowered, so ' Drinks ' finds 'drinks'.
    read.params.emplace_back(LCase(Trim(*tab)));
  }
  // Added last, since the tab's condition may still have extended the WHERE clause.
  read.sql += kListOrder;
  return read;
}

// The single value ?1 serves all three columns, and it too must be in lower case. A null
// Description or category does not stop a match on another column, as OR needs only one side to be
// true.
ListRead MatchingRead(const std::string& text) {
  return {"SELECT plate, id FROM tblplates WHERE instr(lower(plate), ?1) > 0 "
          "OR instr(lower(Description), ?1) > 0 OR instr(lower(category), ?1) > 0" +
              std::string(kListOrder),
          {text}};
}

// Read and AskAhead take the same ListRead, so a list and its read ahead are built by one function
// and cannot drift apart in text or values.
std::vector<Entry> Read(Database& db, const ListRead& read) { return ReadEntries(db, read.sql, read.params); }
void AskAhead(Database& db, const ListRead& read) { Prefetch(db, read.sql, read.params); }

}  // namespace

std::vector<Entry> All(Database& db) { return Read(db, AllRead()); }
void PrefetchAll(Database& db) { AskAhead(db, AllRead()); }

std::vector<Entry> OfMenu(Database& db, const std::string& menuText, const std::optional<std::string>& tab) {
  return Read(db, OfMenuRead(menuText, tab));
}
void PrefetchOfMenu(Database& db, const std::string& menuText, const std::optional<std::string>& tab) {
  AskAhead(db, OfMenuRead(menuText, tab));
}

// The pattern brings its own wildcards, such as '%soup%', and is matched against the lowered
// column. The statement sets no order, so callers must not count on one.
std::vector<Entry> Like(Database& db, std::string_view field, std::string_view pattern) {
  // A column name cannot be a bound value, so the field only picks one of three fixed names and
  // never enters the statement itself. The match is exact: 'Category' picks that column, while
  // 'category' falls through to Plate.
  const std::string column = field == "Description" ? "Description" : field == "Category" ? "Category" : "Plate";
  return ReadEntries(db, "SELECT plate, id FROM tblplates WHERE lcase(" + column + ") LIKE ?1",
                     {Variant(std::string(pattern))});
}

std::vector<Entry> Matching(Database& db, const std::string& text) { return Read(db, MatchingRead(text)); }
void PrefetchMatching(Database& db, const std::string& text) { AskAhead(db, MatchingRead(text)); }

std::vector<Entry> NamesInStoredOrder(Database& db) {
  return ReadEntries(db, "SELECT plate, id FROM tblplates ORDER BY id");
}

// Unnamed items stay in the list with a blank text. The order is by the column itself under its
// own collation, not by kListOrder, and SQLite puts nulls first.
std::vector<Entry> NamesByName(Database& db) {
  return ReadEntries(db, "SELECT coalesce(plate, ''), id FROM tblplates ORDER BY plate");
}

// Only null names are left out; an item whose name is an empty text still adds a blank entry.
std::vector<std::string> NamesOfNamed(Database& db) {
  std::vector<std::string> names;
  db.forEachRow("SELECT plate FROM tblplates WHERE plate IS NOT NULL ORDER BY id", {},
                [&](const std::vector<Variant>& row) { names.push_back(row[0].toTextOrEmpty()); });
  return names;
}

// menuRowId finds the menu's row in tblQMenu, while menuId is the number the items hold in menuid;
// the two are not interchangeable.
void SetMenuName(Database& db, std::int64_t menuRowId, std::int64_t menuId, const std::string& name) {
  const RowWriteReason reason(
      "checks as read in its statement: the items take the name only while their menu's row holds it.");
  // The name is bound twice, once as the new value and once for the check on the menu's row. If
  // that row has meanwhile taken another name, EXISTS fails and no item is touched. Trimming
  // menuid lets a stored ' 7 ' count as menu 7.
  QueueWrite(db,
             "UPDATE tblplates SET Menu = ? WHERE trim(menuid) = CAST(? AS TEXT) AND EXISTS (SELECT 1 FROM tblQMenu "
             "WHERE ID = CAST(? AS BIGINT) AND Menu = ? COLLATE BINARY)",
             {name, std::to_string(menuId), menuRowId, name});
}

// Gives no value when the write's outcome is not known, and 0 when the write ran but no id came
// back, so callers must tell the two apart from a real id.
std::optional<std::int64_t> AddPlaceholder(Database& db, const std::function<void(Database&)>& readAfter,
                                           WriteKey* key) {
  // Declared outside the plan because the id is asked for only after RunWrite has returned; the
  // plan's step fills it by reference.
  QueuedInsert added;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    // Sets only the name and a Waste of 0. PlaceholderAsAdded describes this same row without
    // reading it, so a column added here may have to be added there too.
    added = QueueInsert(d, "INSERT INTO tblplates (Plate, Waste) VALUES (?, 0)", {Variant(kPlaceholderName)});
    if (readAfter) readAfter(d);
    return WriteOutcome::Stored;
  };
  plan.key = key;
  if (RunWrite(db, plan) == WriteOutcome::NotKnown) return std::nullopt;
  return added.id().value_or(0);
}

namespace {

// A menu item's picture path as shown (blank for none): what its picture's
// writes and its delete rest on.
struct PlatePicture {
  std::int64_t id = 0;
  std::string path;
};
const RowDef<PlatePicture>& pictureRow() {
  // Built once, on first use. The path is compared through coalesce, so a null picturepath and a
  // blank one count as the same shown path.
  static const RowDef<PlatePicture> def(
      "tblplates", {{"id", [](const PlatePicture& p) { return Variant(p.id); },
                     [](PlatePicture& p, const Variant& v) { p.id = v.toInt64(); }},
                    {"coalesce(picturepath, '')", [](const PlatePicture& p) { return Variant(p.path); },
                     [](PlatePicture& p, const Variant& v) { p.path = v.toTextOrEmpty(); }}});
  return def;
}
RowAsRead<PlatePicture> pictureShown(std::int64_t id, const std::string& shown) {
  // The values follow the order of the columns in pictureRow: id, then path.
  return pictureRow().fromStored({Variant(id), Variant(shown)});
}

}  // namespace

// Rests on the path the user was shown: if the stored one now differs, nothing is written and the
// result is ChangedElsewhere.
WriteOutcome SetPicturePathAsRead(Database& db, std::int64_t id, const std::string& shown, const std::string& path) {
  // The path is written as worked, its shown form (blank for none) being no column.
  return pictureRow().save(db, pictureShown(id, shown), {{"picturepath = ?", {Variant(path)}}})
             ? WriteOutcome::Stored
             : WriteOutcome::ChangedElsewhere;
}

// Stores the typed options first and then reads the row, so the row returned already carries them.
// The inner block ends the write's reason before that read.
std::optional<QueryRow> RowForPrint(Database& db, std::int64_t id, const PrintOptions& typed) {
  {
    const RowWriteReason reason(
        "rests on no row read: the options typed for this print (the window shows its own defaults, not the row's).");
    // Without a typed picture option the stored printpicture stays as it is. The values must
    // follow the chosen text with the id last: 2 copies of item 40 bind 2, 40 without the option
    // and 2, the option, 40 with it.
    db.execute(typed.picture ? "UPDATE tblplates SET printcopies = ?, printpicture = ? WHERE id = ?"
                             : "UPDATE tblplates SET printcopies = ? WHERE id = ?",
               typed.picture ? Params{typed.copies, *typed.picture, id} : Params{typed.copies, id});
  }
  return MenuItemRow(db, id);
}

namespace {

// The menu item's cost as the sum of its lines as they stand, in cents.
const ColumnSet& costFromLines() {
  // The subselect refers to tblplates.id of the row being updated, so it works only inside an
  // UPDATE of tblplates, and it binds no values. An item with no lines gets 0 rather than null;
  // lines of 1.25 and 2.10 give 3.35.
  static const ColumnSet set{
      "cost = (SELECT round(coalesce(sum(l.cost), 0), 2) FROM tblplateitems l WHERE l.PlateID = tblplates.id)", {}};
  return set;
}

// The editor's text columns and the fields that hold them.
constexpr std::pair<const char*, std::string PlateRecordFields::*> kTextColumns[] = {
    {"Plate", &PlateRecordFields::plate},       {"Pizza", &PlateRecordFields::pizza},
    {"Creator", &PlateRecordFields::creator},   {"category", &PlateRecordFields::category},
    {"Description", &PlateRecordFields::description}, {"Small", &PlateRecordFields::small},
    {"Medium", &PlateRecordFields::medium},     {"Regular", &PlateRecordFields::regular},
    {"Large", &PlateRecordFields::large},       {"XLarge", &PlateRecordFields::xlarge},
    {"SmallC", &PlateRecordFields::smallC},     {"MediumC", &PlateRecordFields::mediumC},
    {"RegularC", &PlateRecordFields::regularC}, {"LargeC", &PlateRecordFields::largeC},
    {"XLargeC", &PlateRecordFields::xlargeC},   {"menuID", &PlateRecordFields::menuId},
    {"Menu", &PlateRecordFields::menu},         {"quick", &PlateRecordFields::quick},
    {"Portion", &PlateRecordFields::portion},   {"combo", &PlateRecordFields::combo},
    {"Tax", &PlateRecordFields::tax}};

RowColumn<PlateRow> figureColumn(const char* name, std::optional<double> PlateRow::*member) {
  // The member pointer is captured by value because the column outlives this call. A missing
  // figure is given as null, not as 0.
  return {name, [member](const PlateRow& r) { return r.*member ? Variant(*(r.*member)) : Variant::null(); },
          [member](PlateRow& r, const Variant& v) {
            // A stored text that is no number reads as no figure instead of raising an error, and
            // the separate empty check keeps an empty value from becoming a number.
            r.*member = IsNumeric(v) && !v.isEmpty() ? std::optional(CDbl(v)) : std::nullopt;
          }};
}

const RowDef<PlateRow>& plateRow() {
  // Built once, on first use. The order made here, id, price, Waste and then the texts, is the one
  // columnList gives and fromStored expects.
  static const RowDef<PlateRow> def = [] {
    std::vector<RowColumn<PlateRow>> columns{{"id", [](const PlateRow& r) { return Variant(r.id); },
                                              [](PlateRow& r, const Variant& v) { r.id = v.toInt64(); }},
                                             figureColumn("price", &PlateRow::price),
                                             figureColumn("Waste", &PlateRow::waste)};
    // A text column added to kTextColumns joins both this row and SaveChanged's comparison.
    // QueueSavePlaceholder and AddCopyRow keep lists of their own and need it added by hand.
    for (const auto& [name, field] : kTextColumns)
      columns.push_back({name, [field](const PlateRow& r) { return Variant(r.texts.*field); },
                         [field](PlateRow& r, const Variant& v) { r.texts.*field = v.toTextOrEmpty(); }});
    return RowDef<PlateRow>("tblplates", std::move(columns));
  }();
  return def;
}

// The write of `edited` resting on the item as read (and on `alsoStands`),
// `worked` written with it, its commit carrying the reads `readAfter` asks
// for ahead.
WriteOutcome writeAsRead(Database& db, const LoadedRow& edited, const std::vector<ColumnSet>& worked,
                         const std::function<void(Database&)>& readAfter,
                         const std::optional<AlsoStands>& alsoStands = {}) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    // Checked inside the same transaction and ahead of the save, so the other condition is settled
    // before the item is written.
    if (alsoStands) CheckStands(d, alsoStands->sql, alsoStands->params);
    if (!plateRow().save(d, edited, worked)) return WriteOutcome::ChangedElsewhere;
    // Reached only after a successful save, so these reads follow the write in its own
    // transaction; a changed row returns before them.
    if (readAfter) readAfter(d);
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan);
}

}  // namespace

namespace {

// The placeholder's row: its id, its name "New", no key copy (id2) and no
// date until it is saved (an editor's Save of it writes its date), and its
// price.
const RowDef<Placeholder>& placeholderRow() {
  static const RowDef<Placeholder> def = [] {
    // A column held fixed at null: values read into it are dropped, so the placeholder's expected
    // state stays null whatever it is given.
    const auto unset = [](const char* name) -> RowColumn<Placeholder> {
      return {name, [](const Placeholder&) { return Variant::null(); }, [](Placeholder&, const Variant&) {}};
    };
    return RowDef<Placeholder>(
        "tblplates", {{"id", [](const Placeholder& p) { return Variant(p.id); },
                       [](Placeholder& p, const Variant& v) { p.id = v.toInt64(); }},
                      {"Plate", [](const Placeholder&) { return Variant(kPlaceholderName); },
                       [](Placeholder&, const Variant&) {}},
                      unset("id2"), unset("Date"),
                      {"price", [](const Placeholder& p) { return p.price; },
                       [](Placeholder& p, const Variant& v) { p.price = v; }}});
  }();
  return def;
}

}  // namespace

// Describes the new row from its id alone, sparing a read. The five values stand for id, Plate,
// id2, Date and price, in placeholderRow's order.
HeldPlaceholder PlaceholderAsAdded(std::int64_t id) {
  return placeholderRow().fromStored(
      {Variant(id), Variant(kPlaceholderName), Variant::null(), Variant::null(), Variant::null()});
}

WriteOutcome DeletePlaceholder(Database& db, const HeldPlaceholder& held) {
  return placeholderRow().remove(db, held) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

// Turns the placeholder into a real item. Setting id2 and Date ends the state placeholderRow
// describes, so the same held placeholder does not match the row a second time. Waste is not among
// the fields and keeps the 0 of the insert.
void QueueSavePlaceholder(Database& db, const HeldPlaceholder& held, const PlateRecordFields& f) {
  const std::vector<ColumnSet> fields{
      {"Date = ?", {f.date}},         {"Plate = ?", {f.plate}},         {"Pizza = ?", {f.pizza}},
      {"Creator = ?", {f.creator}},   {"category = ?", {f.category}},   {"Description = ?", {f.description}},
      {"price = ?", {f.price}},       {"Small = ?", {f.small}},         {"Medium = ?", {f.medium}},
      {"Regular = ?", {f.regular}},   {"Large = ?", {f.large}},         {"XLarge = ?", {f.xlarge}},
      {"SmallC = ?", {f.smallC}},     {"MediumC = ?", {f.mediumC}},     {"RegularC = ?", {f.regularC}},
      {"LargeC = ?", {f.largeC}},     {"XLargeC = ?", {f.xlargeC}},     {"Size = 1", {}},
      {"menuID = ?", {f.menuId}},     {"Menu = ?", {f.menu}},           {"quick = ?", {f.quick}},
      {"Portion = ?", {f.portion}},   {"combo = ?", {f.combo}},         {"Tax = ?", {f.tax}},
      {"id2 = id", {}},               costFromLines()};
  // Throws instead of returning an outcome, so a caller that queues this among other writes cannot
  // carry on as though the item were stored.
  if (!placeholderRow().save(db, held, fields))
    throw RuntimeError(err::kChangedMeanwhile,
                       "The new menu item was changed at another terminal while it was added: nothing was stored.",
                       "plates");
}

WriteOutcome SavePlaceholder(Database& db, const HeldPlaceholder& held, const PlateRecordFields& f,
                             const std::function<void(Database&)>& readAfter) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  // Needs no check of the save: a placeholder changed meanwhile leaves this step by exception,
  // before readAfter and before Stored.
  plan.write = [&](Database& d) {
    QueueSavePlaceholder(d, held, f);
    if (readAfter) readAfter(d);
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan);
}

WriteOutcome SetPlaceholderPrice(Database& db, HeldPlaceholder& held, double price) {
  // Written even when the price is the one held: its cost follows the lines.
  if (!placeholderRow().save(db, held, {{"price = ?", {Variant(price)}}, costFromLines()}))
    return WriteOutcome::ChangedElsewhere;
  // The caller's copy is replaced only once the write has succeeded; on ChangedElsewhere it stays
  // untouched. After a first price of 9.50, the next call rests on 9.50 and no longer on the null
  // the placeholder began with.
  HeldPlaceholder priced = held;
  priced.row.price = Variant(price);
  held = placeholderRow().saved(priced);
  return WriteOutcome::Stored;
}

LoadedRow RowAsLoaded(const Database::RowView& row) {
  std::vector<std::string> names;
  std::vector<Variant> values;
  // Names and values are gathered in one pass by column number, so entry c of one list always
  // belongs to entry c of the other.
  for (int c = 0; c < row.columns(); ++c) {
    names.emplace_back(row.columnName(c));
    values.push_back(row[c]);
  }
  return plateRow().fromRow(QueryRow(std::move(names), std::move(values)));
}

// Compares what the editor showed with what it holds now, and carries only the differences over to
// the row as loaded. The write still rests on the loaded row.
WriteOutcome SaveChanged(Database& db, const LoadedRow& loaded, const PlateRecordFields& shown,
                         const PlateRecordFields& now, const std::function<void(Database&)>& readAfter) {
  LoadedRow edited = loaded;
  // A field the user left alone keeps its stored value even where the editor shows it differently.
  // Loaded as 'Soup ' and shown as 'Soup', it stays 'Soup ' until the user types something else,
  // such as 'Stew'.
  for (const auto& [column, field] : kTextColumns)
    if (now.*field != shown.*field) edited.row.texts.*field = now.*field;
  if (now.price != shown.price) edited.row.price = now.price;
  std::vector<ColumnSet> worked;
  // Date and cost are written only when a column really differs from the loaded row, so saving an
  // untouched item does not give it a new date.
  if (plateRow().changed(edited)) worked = {{"Date = ?", {Variant(now.date)}}, costFromLines()};
  return writeAsRead(db, edited, worked, readAfter);
}

// Writes the price and works the cost anew from the lines in the same statement; alsoStands lets
// the caller add a condition that must hold for it.
WriteOutcome SetPriceAsRead(Database& db, LoadedRow& loaded, double price,
                            const std::optional<AlsoStands>& alsoStands) {
  LoadedRow edited = loaded;
  edited.row.price = price;
  if (writeAsRead(db, edited, {costFromLines()}, {}, alsoStands) != WriteOutcome::Stored)
    return WriteOutcome::ChangedElsewhere;
  // Moves the caller's row on to what is now stored, so a second price change rests on the first
  // one. When the write does not succeed the row is left as it was.
  loaded = plateRow().saved(edited);
  return WriteOutcome::Stored;
}

// Unlike SetPriceAsRead this leaves the caller's row alone: after Stored, loaded still holds the
// former waste.
WriteOutcome SetWasteAsRead(Database& db, const LoadedRow& loaded, double waste) {
  LoadedRow edited = loaded;
  edited.row.waste = waste;
  std::vector<ColumnSet> worked;
  // Only a waste of exactly 0 has the cost worked again from the lines; with any other figure the
  // stored cost is left standing.
  if (waste == 0) worked.push_back(costFromLines());
  return writeAsRead(db, edited, worked, {});
}

void QueueCostFromLines(Database& db, std::int64_t id) {
  const RowWriteReason reason("rests on no row read: the cost worked in the statement from the lines as they stand.");
  // The cost's assignment binds nothing, so the id is the statement's only value.
  QueueWrite(db, "UPDATE tblplates SET " + costFromLines().assignment + " WHERE id = ?", {id});
}

WriteOutcome DeleteAsRead(Database& db, const RowToDelete& shown) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  // The picture's path is not among plateRow's columns, hence the check of its own. It comes
  // first, and a changed picture stops the delete before the row is touched; both run in one
  // transaction.
  plan.write = [&](Database& d) {
    // The picture as shown, checked alone (nothing of it written).
    if (!pictureRow().save(d, pictureShown(shown.row.asRead().id, shown.picture)) || !plateRow().remove(d, shown.row))
      return WriteOutcome::ChangedElsewhere;
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan);
}

// The result comes in id order and need not line up with ids: an id with no row is left out, and
// one given twice appears once.
std::vector<RowToDelete> RowsToDelete(Database& db, std::span<const std::int64_t> ids) {
  if (ids.empty()) return {};
  std::string in;
  // The ids are whole numbers written straight into the text: 3 and 8 give '3, 8'.
  for (std::size_t k = 0; k < ids.size(); ++k) in += (k ? ", " : "") + std::to_string(ids[k]);
  std::vector<RowToDelete> rows;
  // Its picture as it stands, then the row's columns.
  db.forEachRow("SELECT coalesce(picturepath, ''), " + plateRow().columnList() + " FROM tblplates WHERE id IN (" + in +
                    ") ORDER BY id",
                {}, [&](const std::vector<Variant>& row) {
                  // Column 0 is the picture's path, so the item's own values start one further on,
                  // in columnList's order.
                  rows.push_back({plateRow().fromStored({row.begin() + 1, row.end()}), row[0].toTextOrEmpty()});
                });
  return rows;
}

namespace {

// The statement right after a menu item's insert: its id2 set to the id the
// insert returned, which the connection keeps (keep_ahead) for the
// transaction's later statements (AddedMenuItemId), whatever they insert.
void keepAddedId(Database& db) {
  const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
  // Must run directly after the item's insert, because last_insert_rowid gives the connection's
  // latest insert and any other insert in between would change it.
  QueueWrite(db, "UPDATE tblplates SET id2 = keep_ahead(id) WHERE id = (SELECT last_insert_rowid())");
}

}  // namespace

void AddCopyRow(Database& db, const PlateCopyFields& f) {
  // Columns and values are matched by position alone, so both lists must change together. Entries
  // 0 to 4 of portions and portionCosts go to Small, Medium, Regular, Large and XLarge, and to
  // their C columns.
  QueueInsert(
      db,
      "INSERT INTO tblplates (Category, Date, Plate, Creator, Description, Cost, Price, Quick, Waste, "
      "Small, Medium, Regular, Large, XLarge, SmallC, MediumC, RegularC, LargeC, XLargeC, menuID, Menu, "
      "Tax, Portion, combo, Pizza) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {f.category, f.date, f.plate, f.creator, f.description, f.cost, f.price, f.quick, f.waste,
       f.portions[0], f.portions[1], f.portions[2], f.portions[3], f.portions[4], f.portionCosts[0],
       f.portionCosts[1], f.portionCosts[2], f.portionCosts[3], f.portionCosts[4], f.menuId, f.menu, f.tax,
       f.portion, f.combo, f.pizza});
  keepAddedId(db);
}

// A piece of SQL, not an id: it goes into later statements of the same transaction, after
// AddCopyRow or AddExchangeRow. Unlike last_insert_rowid it still gives the item after further
// inserts.
const char* AddedMenuItemId() { return "kept_ahead()"; }

// Tests the last five characters without regard to case, so 'Soup - New' and 'Soup - NEW' are both
// listed.
std::vector<Entry> NamedNew(Database& db) {
  return ReadEntries(db, std::string("SELECT plate, id FROM tblplates WHERE substr(plate, -5) = '- New' COLLATE NOCASE") +
                             kListOrder);
}

// Stricter than NamedNew: the case must match exactly, so 'Soup - new' does not count.
bool AnyNamedNew(Database& db) {
  return !db.scalar("SELECT 1 FROM tblplates WHERE substr(plate, -5) = '- New' COLLATE BINARY LIMIT 1").isNull();
}

bool AnyImportedDuplicate(Database& db) {
  // Lowering the ending first makes the exact comparison accept it in any case: 'Soup - NEW'
  // counts here but not in AnyNamedNew.
  return !db.scalar("SELECT 1 FROM tblplates WHERE substr(lower(plate), -5) = '- new' COLLATE BINARY LIMIT 1").isNull();
}

// 'soup' is taken when 'Soup' is stored. NOCASE folds only the letters A to Z, and spaces are not
// trimmed. An item's own stored name counts as taken too.
bool NameTaken(Database& db, const std::string& name) {
  return !db.scalar("SELECT 1 FROM tblplates WHERE Plate = ? COLLATE NOCASE LIMIT 1", {name}).isNull();
}

// Hands back the names as stored, not as asked: asking for 'soup' may give 'Soup'. Items sharing a
// name give it once each, in no set order.
void ForEachNameTaken(Database& db, const std::vector<std::string>& names,
                      const std::function<void(std::string_view)>& taken) {
  if (names.empty()) return;
  std::string marks = "?";
  // One mark for each name, so the marks and the bound values agree in number: three names give
  // '?, ?, ?'.
  for (std::size_t k = 1; k < names.size(); ++k) marks += ", ?";
  Params params(names.begin(), names.end());
  // The collation stands on the column because IN compares by its left side's collation.
  db.forEachRowView("SELECT Plate FROM tblplates WHERE Plate COLLATE NOCASE IN (" + marks + ")", params,
                    [&](const Database::RowView& row) { taken(row.text(0)); });
}

// Compares by the column's own collation, where NameTaken forces NOCASE. If several items share
// the name, the statement does not settle which one's id is returned.
std::optional<std::int64_t> MenuItemNamed(Database& db, const std::string& name) {
  const Variant id = db.scalar("SELECT id FROM tblplates WHERE Plate = ?", {name});
  if (id.isNull() || id.isEmpty()) return std::nullopt;
  return id.toInt64();
}

bool ReadExchangeFields(Database& db, std::int64_t id, const std::function<void(const Database::RowView&)>& row) {
  bool found = false;
  db.forEachRowView("SELECT Plate, Creator, picturepath, Cost, Waste, Price, Description FROM tblplates WHERE id = ?",
                    {id}, [&](const Database::RowView& r) {
                      found = true;
                      row(r);
                    });
  return found;
}

// Only these seven columns are set, with id2 following from keepAddedId; the menu, tab and portion
// columns are left to the table.
QueuedInsert AddExchangeRow(Database& db, const ExchangeRow& r) {
  QueuedInsert added = QueueInsert(db,
                                   "INSERT INTO tblplates (Plate, Creator, Cost, Waste, Price, Description, picturepath) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                                   {r.name, r.creator, r.cost, r.waste, r.price, r.description, r.picture});
  keepAddedId(db);
  return added;
}

}  // namespace plates

}  // namespace kelvaro
