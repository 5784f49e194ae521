// The SQL of the menu structure tables.
#include "menu/structure_records.h"

#include "catalog/list_entries.h"
#include "platform/data/database.h"
#include "platform/data/queued_write.h"
#include "platform/data/row_write_reason.h"
#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

// "opt1 = ?, ..., Opt24 = ?" (or the names alone) of the 24 option fields.
std::string OptionFields(const char* suffix) {
  std::string sql;
  // With " = ?" the second piece is ", opt2 = ?", with an empty suffix ", opt2"; only the first
  // goes without a comma.
  for (int i = 1; i <= 24; ++i) sql += (i > 1 ? ", opt" : "opt") + std::to_string(i) + suffix;
  return sql;
}

std::string Text(const Variant& v) { return v.toTextOrEmpty(); }

}  // namespace

namespace menus {

// The writes of a menu go with their commit (QueueWrite, QueueInsert): on a
// server one exchange, which takes the write lock and lets go of it. The new
// menu is known by the id its insert returned, read in the statements after
// it.
void Add(Database& db, const std::string& name) {
  // The two lists are built in step, a column and its value at a time: the tab row takes the new
  // menu's ID as Category and its name as CategoryName, and Menu1 to Menu18 start as a single
  // space.
  std::string fields = "Category, CategoryName", values = "ID, Menu";
  for (int k = 1; k <= 18; ++k) {
    fields += ", Menu" + std::to_string(k);
    values += ", ' '";
  }
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    QueueInsert(d, "INSERT INTO tblQMenu (Menu) VALUES (?)", {name});
    const RowWriteReason reason("rests on no row read: the key of the row this transaction just inserted.");
    // MenuID repeats the row's own ID as text: ID 7 gives "7". This stands between the two inserts
    // because last_insert_rowid() must still mean the tblQMenu row; once the tab row is inserted
    // it means that one.
    QueueWrite(d, "UPDATE tblQMenu SET MenuID = CAST(ID AS TEXT) WHERE ID = (SELECT last_insert_rowid())");
    QueueInsert(d, "INSERT INTO tblMenuTab (" + fields + ") SELECT " + values +
                       " FROM tblQMenu WHERE ID = (SELECT last_insert_rowid())");
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
}

namespace {
// Pairs each column with the code that reads it from a MenuEntry and the code that puts it there.
// MenuID stays a Variant, not turned into text or a number here; Rename makes the number with
// EntryKey.
const RowDef<MenuEntry>& menuRow() {
  static const RowDef<MenuEntry> def(
      "tblQMenu", {{"ID", [](const MenuEntry& m) { return Variant(m.id); },
                    [](MenuEntry& m, const Variant& v) { m.id = v.toInt64(); }},
                   {"Menu", [](const MenuEntry& m) { return Variant(m.name); },
                    [](MenuEntry& m, const Variant& v) { m.name = Text(v); }},
                   {"MenuID", [](const MenuEntry& m) { return m.menuId; },
                    [](MenuEntry& m, const Variant& v) { m.menuId = v; }}});
  return def;
}
}  // namespace

std::vector<RowAsRead<MenuEntry>> Listed(Database& db) { return menuRow().load(db, "1 = 1", {}, "Menu"); }

// The row is its ID; its tab row and its menu items carry its MenuID.
WriteOutcome Rename(Database& db, const RowAsRead<MenuEntry>& listed, const std::string& name) {
  RowAsRead<MenuEntry> menu = listed;
  // Taken from the row as read, because this is the number the tab row and the menu items still
  // carry in the database.
  const std::int64_t menuId = EntryKey(menu.asRead().menuId);
  menu.row.name = name;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    // The menu's own row goes first: when it no longer stands as listed, the function leaves
    // before the new name is queued for the tab row or the menu items.
    if (!menuRow().save(d, menu)) return WriteOutcome::ChangedElsewhere;
    const RowWriteReason reason(
        "rests on no row read: the menu's rename carried to its tab row, the menu checked as read.");
    // The subquery picks one row, the lowest ID of those with this Category, which is the row
    // Captions loads. With no tab row it gives NULL, no ID equals that, and nothing is updated.
    QueueWrite(d, "UPDATE tblMenuTab SET CategoryName = ? WHERE ID = "
                  "(SELECT ID FROM tblMenuTab WHERE Category = ? ORDER BY ID LIMIT 1)",
               {name, menuId});
    plates::SetMenuName(d, menu.row.id, menuId, name);
    return WriteOutcome::Stored;
  };
  return RunWrite(db, plan);
}

WriteOutcome Delete(Database& db, const RowAsRead<MenuEntry>& listed) {
  return menuRow().remove(db, listed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

namespace {
// The column list is built once, at the first call, and then shared by loading, saving and the row
// SaveCaptions makes up after its insert.
const RowDef<TabRow>& tabRow() {
  static const RowDef<TabRow> def = [] {
    std::vector<RowColumn<TabRow>> columns{{"ID", [](const TabRow& r) { return Variant(r.id); },
                                            [](TabRow& r, const Variant& v) { r.id = v.toInt64(); }}};
    // Captions count from 0 and columns from 1: captions[0] is Menu1. Each lambda holds its own k
    // by value, since it is called long after the loop has ended.
    for (std::size_t k = 0; k < std::tuple_size_v<TabCaptions>; ++k)
      columns.push_back({"Menu" + std::to_string(k + 1), [k](const TabRow& r) { return Variant(r.captions[k]); },
                         [k](TabRow& r, const Variant& v) { r.captions[k] = Text(v); }});
    return RowDef<TabRow>("tblMenuTab", std::move(columns));
  }();
  return def;
}
}  // namespace

// Should several rows carry the same Category, the one with the lowest ID is taken, so that
// loading and renaming meet on the same row.
std::optional<LoadedTabs> Captions(Database& db, std::int64_t menuId) {
  return tabRow().loadFirst(db, "Category = ?", {menuId}, "ID");
}

// Updates the tab row when `shown` holds one, else inserts it. `shown` is also a result: after a
// stored save it holds the row as it now stands, so that the next save is checked against that and
// not against the older values. The key serves the insert alone.
WriteOutcome SaveCaptions(Database& db, std::int64_t menuId, std::optional<LoadedTabs>& shown, const TabCaptions& now,
                          WriteKey* key) {
  if (shown) {
    // The edit is made on a copy, so that a refused save leaves `shown` with the row as it was
    // read.
    LoadedTabs edited = *shown;
    edited.row.captions = now;
    if (!tabRow().save(db, edited)) return WriteOutcome::ChangedElsewhere;
    shown = tabRow().saved(edited);
    return WriteOutcome::Stored;
  }
  // The menu's tab row made with the captions while it has none, named as
  // the menu whose MenuID is the number (as a new menu's row is). Each value
  // cast, so that on a server the insert goes whole with its commit.
  std::string fields = "Category, CategoryName", values = "CAST(? AS BIGINT), (SELECT Menu FROM tblQMenu WHERE "
                                                           "trim(MenuID) = CAST(? AS TEXT) ORDER BY ID LIMIT 1)";
  // The values must follow the question marks in order: the number for Category, the same number
  // as text for the name lookup, the 16 captions, and the number once more for the NOT EXISTS
  // test, 19 in all.
  Params params{menuId, std::to_string(menuId)};
  for (int k = 0; k < 16; ++k) {
    fields += ", Menu" + std::to_string(k + 1);
    values += ", CAST(? AS TEXT)";
    params.emplace_back(now[k]);
  }
  params.emplace_back(menuId);
  QueuedInsert added;
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    // SELECT with WHERE NOT EXISTS in place of VALUES: when a tab row for this menu has appeared
    // since the editor looked, the statement inserts nothing, and that row's captions are not
    // doubled.
    added = QueueInsert(d, "INSERT INTO tblMenuTab (" + fields + ") SELECT " + values +
                               " WHERE NOT EXISTS (SELECT 1 FROM tblMenuTab WHERE Category = CAST(? AS BIGINT))",
                        params);
    return WriteOutcome::Stored;
  };
  plan.key = key;
  // Asked before the id: while it is not known whether the commit took place, a missing id would
  // be mistaken for a row made elsewhere.
  if (RunWrite(db, plan) == WriteOutcome::NotKnown) return WriteOutcome::NotKnown;
  const std::optional<std::int64_t> id = added.id();
  // No id means that the insert added no row, because the menu already had one.
  if (!id) return WriteOutcome::ChangedElsewhere;
  // The new row is put through the column list as if it had been loaded, without another read; the
  // next call then takes the update branch.
  shown = tabRow().fromStored(tabRow().values({*id, now}));
  return WriteOutcome::Stored;
}

}  // namespace menus

namespace combos {

namespace {
// A missing cost is given out as empty text, while a loaded row always has its cost set, even when
// that is empty. Price belongs to the row and not to ComboFields, so Add does not write it.
const RowDef<ComboRow>& comboRow() {
  static const RowDef<ComboRow> def = [] {
    std::vector<RowColumn<ComboRow>> columns{
        {"id", [](const ComboRow& r) { return Variant(r.id); },
         [](ComboRow& r, const Variant& v) { r.id = v.toInt64(); }},
        {"combo", [](const ComboRow& r) { return Variant(r.fields.name); },
         [](ComboRow& r, const Variant& v) { r.fields.name = Text(v); }},
        {"Cost", [](const ComboRow& r) { return Variant(r.fields.cost.value_or("")); },
         [](ComboRow& r, const Variant& v) { r.fields.cost = Text(v); }},
        {"Price", [](const ComboRow& r) { return Variant(r.price); },
         [](ComboRow& r, const Variant& v) { r.price = Text(v); }}};
    // The number of opt columns follows the size of the options array here, whereas the insert in
    // Add has 24 written out; the two must agree.
    for (std::size_t i = 0; i < std::tuple_size_v<decltype(ComboFields::options)>; ++i)
      columns.push_back({"opt" + std::to_string(i + 1), [i](const ComboRow& r) { return Variant(r.fields.options[i]); },
                         [i](ComboRow& r, const Variant& v) { r.fields.options[i] = Text(v); }});
    return RowDef<ComboRow>("tblcombo", std::move(columns));
  }();
  return def;
}
}  // namespace

std::optional<LoadedCombo> Record(Database& db, std::int64_t id) {
  return comboRow().loadFirst(db, "id = ?", {id}, "id");
}

namespace {

// The order is that of the column list in Add: combo, then Cost when it is set, then the options.
// A cost that is not set takes no place at all, so Add leaves out its column and its mark too.
Params FieldValues(const ComboFields& f) {
  Params params{f.name};
  if (f.cost) params.emplace_back(*f.cost);
  for (const std::string& option : f.options) params.emplace_back(option);
  return params;
}

}  // namespace

// `readAfter` must hold a function, as it is called without a test and an empty std::function
// throws.
WriteOutcome Add(Database& db, const ComboFields& f, WriteKey& key, const std::function<void()>& readAfter) {
  const std::string cost = f.cost ? ", Cost" : "";
  std::string marks = f.cost ? "?, ?" : "?";
  // With a cost this makes 26 marks, without one 25, matching the values FieldValues gives for 24
  // options.
  for (int i = 0; i < 24; ++i) marks += ", ?";
  // A row of the values given, reading none: the lock only with its COMMIT.
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::NewRowsOnly;
  plan.write = [&](Database& d) {
    QueueInsert(d, "INSERT INTO tblcombo (combo" + cost + ", " + OptionFields("") + ") VALUES (" + marks + ")",
                FieldValues(f));
    // Called inside the transaction, after the insert is queued and before the commit.
    readAfter();
    return WriteOutcome::Stored;
  };
  plan.key = &key;
  plan.pressAgain = "Press Add again once it answers.";
  return RunWrite(db, plan);
}

// The caller has already put the edits into `shown`, which also carries the row as read; Rename
// and SaveCaptions make that edited copy themselves.
WriteOutcome UpdateAsRead(Database& db, const LoadedCombo& shown) {
  return comboRow().save(db, shown) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

WriteOutcome DeleteAsRead(Database& db, const LoadedCombo& shown) {
  return comboRow().remove(db, shown) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

}  // namespace combos

namespace pizza {

namespace {
// A field is known by its position alone: 0 to 19 are the prices and costs, 20 to 29 Prep1 to
// Prep10, 30 to 49 Item1 to Item20. So k = 7 is HReg and k = 20 is Prep1. A name put in the middle
// would shift every field after it.
const RowDef<PizzaRow>& pizzaRow() {
  static const RowDef<PizzaRow> def = [] {
    // The prices, whole and half, then their costs.
    std::vector<std::string> names = {"Sml",  "Med",  "Reg",  "Lrg",  "Xlg",  "HSml",  "HMed",  "HReg",  "HLrg",  "HXlg",
                                      "SmlC", "MedC", "RegC", "LrgC", "XlgC", "HSmlC", "HMedC", "HRegC", "HLrgC",
                                      "HXlgC"};
    for (int i = 1; i <= 10; ++i) names.push_back("Prep" + std::to_string(i));
    for (int i = 1; i <= 20; ++i) names.push_back("Item" + std::to_string(i));
    std::vector<RowColumn<PizzaRow>> columns{{"ID", [](const PizzaRow& r) { return Variant(r.id); },
                                              [](PizzaRow& r, const Variant& v) { r.id = v.toInt64(); }}};
    for (std::size_t k = 0; k < names.size(); ++k)
      columns.push_back({names[k], [k](const PizzaRow& r) { return Variant(r.fields.at(k)); },
                         [k](PizzaRow& r, const Variant& v) { r.fields.at(k) = Text(v); }});
    return RowDef<PizzaRow>("tblPizza", std::move(columns));
  }();
  return def;
}
}  // namespace

// The condition holds for every row, so the row with the lowest ID is the one edited, and none is
// given when the table is empty.
std::optional<LoadedPizza> First(Database& db) { return pizzaRow().loadFirst(db, "1 = 1", {}, "ID"); }

WriteOutcome SaveAsRead(Database& db, const LoadedPizza& shown) {
  return pizzaRow().save(db, shown) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

}  // namespace pizza

namespace storage {

std::vector<std::string> NamesByName(Database& db) {
  std::vector<std::string> names;
  db.forEachRow("SELECT Storage FROM tblStorage ORDER BY Storage", {},
                [&](const std::vector<Variant>& row) { names.push_back(Text(row[0])); });
  return names;
}

// The row goes with its commit in one exchange on a server: a commit whose
// answer was lost is asked about by its key.
void Add(Database& db, const std::string& name) {
  WritePlan plan;
  plan.writes = Database::Transaction::Writes::Any;
  plan.write = [&](Database& d) {
    QueueInsert(d, "INSERT INTO tblStorage (Storage) VALUES (?)", {Variant(name)});
    return WriteOutcome::Stored;
  };
  RunWrite(db, plan);
}

namespace {
const RowDef<NamedEntry>& storageRow() {
  static const RowDef<NamedEntry> def = NamedEntryRow("tblStorage", "ID", "Storage");
  return def;
}
}  // namespace

// Ordered by ID, while NamesByName is ordered by name: a position in one list does not fit the
// other.
std::vector<RowAsRead<NamedEntry>> Listed(Database& db) { return storageRow().load(db, "1 = 1", {}, "ID"); }

WriteOutcome Rename(Database& db, const RowAsRead<NamedEntry>& listed, const std::string& name) {
  // Only the copy's name changes; the values as read stay with it, for save to check the stored
  // row against.
  RowAsRead<NamedEntry> storage = listed;
  storage.row.name = name;
  return storageRow().save(db, storage) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

WriteOutcome Delete(Database& db, const RowAsRead<NamedEntry>& listed) {
  return storageRow().remove(db, listed) ? WriteOutcome::Stored : WriteOutcome::ChangedElsewhere;
}

}  // namespace storage

}  // namespace kelvaro
