// A table a window writes back, defined once: its columns, the key first,
// each with the member of the row type it fills and the value it stores.
// Loading gives the row as it now is (for the window to change) and as
// read; saving writes only the columns whose member changed, only while
// every column read stands as read (ValuesStandSql's one text rule: letter
// for letter).
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/first_row.h"
#include "platform/data/queued_write.h"

namespace kelvaro {

// Whether two stored values are the same: Null only as Null, a number as
// the same number, a text letter for letter.
bool SameStoredValue(const Variant& a, const Variant& b);
// Whether two names are of one column: letter case ignored, as the engine
// takes them.
bool SameColumnName(std::string_view a, std::string_view b);

// A column of the table: its name, the stored value of its member and the
// member from a stored value. A name may be made at run time and the
// functions may hold what they need ("opt7", the seventh of an array).
template <class T>
struct RowColumn {
  std::string name;
  std::function<Variant(const T& row)> value;
  std::function<void(T& row, const Variant& stored)> load;
};

template <class T>
class RowDef;

// A row as a window loaded it: `row` for the window to change, and the row
// as read, which its save compares and checks.
template <class T>
class RowAsRead {
 public:
  T row;
  const T& asRead() const { return asRead_; }
  friend bool operator==(const RowAsRead&, const RowAsRead&) = default;
  RowAsRead() = default;

 private:
  friend class RowDef<T>;
  // A row as read whole, its members as stored: copied once for the row.
  RowAsRead(T&& asRead, const RowDef<T>* def) : row(asRead), asRead_(std::move(asRead)), def_(def) {}
  T asRead_;
  // Each column's value as read, the key first; none kept for a definition
  // whose members hold them as they are: `def_`, which outlives its rows,
  // works them from asRead_.
  std::vector<Variant> stored_;
  const RowDef<T>* def_ = nullptr;
};

template <class T>
class RowDef {
 public:
  RowDef(std::string table, std::vector<RowColumn<T>> columns)
      : table_(std::move(table)), columns_(std::move(columns)) {}

  // Declares that each member holds its column's stored value as it is
  // (`value` gives back what `load` took, the key's number too): a loaded
  // row then keeps no third copy of its values beside the row and the row
  // as read, and a reader may give the row as read whole (fromRead).
  RowDef& membersAsStored() {
    membersAsStored_ = true;
    return *this;
  }

  // The column names, the key first ("id, Supplier, ..."), for a statement
  // that reads or inserts them; `alias` ("i.") goes before each.
  std::string columnList(std::size_t first = 0, const std::string& alias = "") const {
    std::string list;
    for (std::size_t c = first; c < columns_.size(); ++c) list += (list.empty() ? "" : ", ") + alias + columns_[c].name;
    return list;
  }
  // "SELECT <every column> FROM <table> WHERE <where>".
  std::string selectSql(const std::string& where) const {
    return "SELECT " + columnList() + " FROM " + table_ + " WHERE " + where;
  }
  // The rows `where` picks, in the order `orderBy` gives.
  std::vector<RowAsRead<T>> load(Database& db, const std::string& where, const Params& params,
                                 const std::string& orderBy) const {
    std::vector<RowAsRead<T>> rows;
    db.forEachRow(selectSql(where) + " ORDER BY " + orderBy, params,
                  [&](const std::vector<Variant>& stored) { rows.push_back(fromStored(stored)); });
    return rows;
  }
  std::optional<RowAsRead<T>> loadFirst(Database& db, const std::string& where, const Params& params,
                                        const std::string& orderBy) const {
    std::vector<RowAsRead<T>> rows = load(db, where, params, orderBy);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }
  // The members' values in the columns' order, the key first.
  std::vector<Variant> values(const T& row, std::size_t first = 0) const {
    std::vector<Variant> values;
    values.reserve(columns_.size() - std::min(first, columns_.size()));
    for (std::size_t c = first; c < columns_.size(); ++c) values.push_back(columns_[c].value(row));
    return values;
  }
  // A row read by a statement of the caller's, its values in the columns'
  // order, the key first (taken over when moved in: a list of many rows
  // copies none of them).
  RowAsRead<T> fromStored(std::vector<Variant> stored) const {
    RowAsRead<T> loaded;
    for (std::size_t c = 0; c < columns_.size(); ++c) columns_[c].load(loaded.row, stored[c]);
    loaded.asRead_ = loaded.row;
    if (membersAsStored_) loaded.def_ = this;
    else loaded.stored_ = std::move(stored);
    return loaded;
  }
  // A row read as `asRead`, its members as stored (membersAsStored only).
  RowAsRead<T> fromRead(T&& asRead) const {
    if (!membersAsStored_) throw std::logic_error("a row given as read whole to a definition that converts it");
    return RowAsRead<T>(std::move(asRead), this);
  }
  RowAsRead<T> fromRead(const T& asRead) const { return fromRead(T(asRead)); }
  // The same for a row a reader filled in place, `loaded.row` as read: a
  // list of many rows builds each where it keeps it.
  void fromReadInPlace(RowAsRead<T>& loaded) const {
    if (!membersAsStored_) throw std::logic_error("a row given as read whole to a definition that converts it");
    loaded.asRead_ = loaded.row;
    loaded.stored_.clear();
    loaded.def_ = this;
  }
  // The same from a row read with its columns' names (SELECT *, or a kept
  // row), each column taken by its name.
  RowAsRead<T> fromRow(const QueryRow& row) const {
    std::vector<Variant> stored;
    for (const RowColumn<T>& c : columns_) stored.push_back(row.field(c.name));
    return fromStored(std::move(stored));
  }
  // Writes the changed columns, only while the row stands as read, in a
  // transaction of its own (part of the caller's when one is under way), as
  // UpdateRowAsRead; false, nothing written, when it changed or went.
  // `also`: assignments that rest on no member, worked in the statement
  // from what stands ("RecipeID = CAST(ID AS TEXT)", "cost = <the sum of its
  // lines>"), written with the changed ones.
  bool save(Database& db, const RowAsRead<T>& loaded, const std::vector<ColumnSet>& also = {}) const {
    std::vector<ColumnSet> set = changes(loaded);
    set.insert(set.end(), also.begin(), also.end());
    return UpdateRowAsRead(db, table_, names(), readValues(loaded), set);
  }
  // The same, while the row's columns a statement of the caller's read at
  // the press (`pressColumns`, the key first, their values `pressRead` in
  // that order) stand as read too; a column this definition holds is
  // checked as it read it.
  bool save(Database& db, const RowAsRead<T>& loaded, const std::vector<ColumnSet>& also,
            std::span<const char* const> pressColumns, std::span<const Variant> pressRead) const {
    std::vector<const char*> columns = names();
    std::vector<Variant> read = readValues(loaded);
    for (std::size_t c = 1; c < pressColumns.size() && c < pressRead.size(); ++c) {
      if (holds(pressColumns[c])) continue;
      columns.push_back(pressColumns[c]);
      read.push_back(pressRead[c]);
    }
    std::vector<ColumnSet> set = changes(loaded);
    set.insert(set.end(), also.begin(), also.end());
    return UpdateRowAsRead(db, table_, columns, read, set);
  }
  // The row as its save (or another write of this terminal's) just stored
  // it, for a window that stays on it: what it changed now as read, the rest
  // as read before.
  RowAsRead<T> saved(const RowAsRead<T>& loaded) const {
    RowAsRead<T> now = loaded;
    for (std::size_t c = 1; c < now.stored_.size(); ++c) {
      const Variant value = columns_[c].value(loaded.row);
      if (!SameStoredValue(value, columns_[c].value(loaded.asRead_))) now.stored_[c] = value;
    }
    now.asRead_ = loaded.row;
    return now;
  }
  // Whether the row stands as read now, by a read of its own (under no
  // lock: for a write to tell whether trying again can go).
  bool stands(Database& db, const RowAsRead<T>& loaded) const {
    Params params;
    const std::vector<Variant> read = readValues(loaded);
    const std::string sql =
        RowsStandSql(table_, names(), columns_.front().name + " = ?", {read.front()}, {read}, params);
    return !db.scalar(sql, params).isNull();
  }
  // The SELECT for a check under the lock (QueueCheck, CheckStands) that
  // the rows `where` picks (its values `whereParams`) are those loaded, each
  // as read: none added, none gone, every column as read by the one text
  // rule. `params` takes the values.
  std::string rowsStandSql(const std::string& where, const Params& whereParams,
                           const std::vector<RowAsRead<T>>& loaded, Params& params) const {
    return rowsStandSql(where, whereParams, std::span<const RowAsRead<T>>(loaded), params);
  }
  // The same over rows as a list holds them (a part of it, taken where it
  // is).
  template <std::ranges::forward_range Rows>
    requires std::same_as<std::ranges::range_value_t<Rows>, RowAsRead<T>>
  std::string rowsStandSql(const std::string& where, const Params& whereParams, const Rows& loaded,
                           Params& params) const {
    std::vector<std::vector<Variant>> rows;
    rows.reserve(static_cast<std::size_t>(std::ranges::distance(loaded)));
    for (const RowAsRead<T>& row : loaded) rows.push_back(readValues(row));
    return RowsStandSql(table_, names(), where, whereParams, rows, params);
  }
  // The same over rows given as read whole, their members as stored
  // (membersAsStored only): a list that only checks its rows keeps no
  // second copy of each.
  template <std::ranges::forward_range Rows>
    requires std::same_as<std::ranges::range_value_t<Rows>, T>
  std::string rowsStandSql(const std::string& where, const Params& whereParams, const Rows& asRead,
                           Params& params) const {
    if (!membersAsStored_) throw std::logic_error("a row given as read whole to a definition that converts it");
    std::vector<std::vector<Variant>> rows;
    rows.reserve(static_cast<std::size_t>(std::ranges::distance(asRead)));
    for (const T& row : asRead) rows.push_back(values(row));
    return RowsStandSql(table_, names(), where, whereParams, rows, params);
  }
  // The first row a read finds, or none: the read, "SELECT <every column>
  // FROM <table> WHERE <where> ORDER BY <orderBy> LIMIT 1", and the SELECT
  // for a check under the lock (QueueCheck, CheckStands) that it still
  // finds what it found: `first` with every column as read by the one text
  // rule, or, with none, still none. `params` takes the condition's values
  // (`whereParams`, its marks plain "?"), then the row's.
  std::string firstSql(const std::string& where, const std::string& orderBy) const {
    return selectSql(where) + " ORDER BY " + orderBy + " LIMIT 1";
  }
  std::string firstStandsSql(const std::string& where, const Params& whereParams, const std::string& orderBy,
                             const std::optional<RowAsRead<T>>& first, Params& params) const {
    params.insert(params.end(), whereParams.begin(), whereParams.end());
    if (!first) return "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM " + table_ + " WHERE " + where + ")";
    return "SELECT 1 FROM (" + firstSql(where, orderBy) + ") found WHERE " +
           ValuesStandSql(names(), readValues(*first), params, "found.");
  }
  // Whether two loads read the row alike: every column, by the same rule.
  static bool readAlike(const RowAsRead<T>& a, const RowAsRead<T>& b) {
    const std::vector<Variant> readA = a.def_ ? a.def_->readValues(a) : a.stored_;
    const std::vector<Variant> readB = b.def_ ? b.def_->readValues(b) : b.stored_;
    return std::equal(readA.begin(), readA.end(), readB.begin(), readB.end(), SameStoredValue);
  }
  // Whether some member differs from the row as read.
  bool changed(const RowAsRead<T>& loaded) const { return !changes(loaded).empty(); }
  // Deletes the row, only while it stands as read, as DeleteRowAsRead.
  bool remove(Database& db, const RowAsRead<T>& loaded) const {
    return DeleteRowAsRead(db, table_, names(), readValues(loaded));
  }

 private:
  // Each column's value as read, the key first.
  std::vector<Variant> readValues(const RowAsRead<T>& loaded) const {
    return membersAsStored_ ? values(loaded.asRead_) : loaded.stored_;
  }
  // The columns whose member differs from the row as read.
  std::vector<ColumnSet> changes(const RowAsRead<T>& loaded) const {
    std::vector<ColumnSet> set;
    for (std::size_t c = 1; c < columns_.size(); ++c) {
      const Variant now = columns_[c].value(loaded.row);
      if (!SameStoredValue(now, columns_[c].value(loaded.asRead_))) set.push_back({columns_[c].name + " = ?", {now}});
    }
    return set;
  }
  // Whether one of the columns bears that name (letter case ignored, as
  // the engine takes a column's name).
  bool holds(std::string_view name) const {
    for (const RowColumn<T>& c : columns_)
      if (SameColumnName(c.name, name)) return true;
    return false;
  }
  std::vector<const char*> names() const {
    std::vector<const char*> names;
    for (const RowColumn<T>& c : columns_) names.push_back(c.name.c_str());
    return names;
  }

  std::string table_;
  std::vector<RowColumn<T>> columns_;
  bool membersAsStored_ = false;
};

// A row whose columns are named at run time (a window's table of fields):
// each column's name and stored value, the key first.
struct NamedRow {
  std::vector<std::string> names;
  std::vector<Variant> values;
  // The value of the column of that name; a name that is none of them
  // raises std::logic_error.
  Variant& operator[](const std::string& name);
  const Variant& operator[](const std::string& name) const;
};
// The rows of `table` over the columns `names` (the key first), each quoted
// in the statements but rowid (the engine's own key, which the server's
// dialect knows bare).
RowDef<NamedRow> NamedRowDef(std::string table, const std::vector<std::string>& names);

// A row of a list of names: its key and its name (a Null name as empty).
struct NamedEntry {
  std::int64_t id = 0;
  std::string name;
};
inline RowDef<NamedEntry> NamedEntryRow(std::string table, const char* key, const char* name) {
  return RowDef<NamedEntry>(
      std::move(table),
      {{key, [](const NamedEntry& e) { return Variant(e.id); },
        [](NamedEntry& e, const Variant& v) { e.id = v.toInt64(); }},
       {name, [](const NamedEntry& e) { return Variant(e.name); },
        [](NamedEntry& e, const Variant& v) { e.name = v.toTextOrEmpty(); }}});
}

// A set of a table's columns after its key, named by the table's column
// enum (counted from 0, fewer than 32): the key is in every set.
template <typename Column>
class ColumnSetOf {
 public:
  constexpr ColumnSetOf(std::initializer_list<Column> columns) {
    for (const Column c : columns) bits_ |= bit(c);
  }
  constexpr bool has(Column c) const { return (bits_ & bit(c)) != 0; }
  constexpr ColumnSetOf operator|(ColumnSetOf other) const { return ColumnSetOf(bits_ | other.bits_); }
  constexpr std::uint32_t bits() const { return bits_; }

 private:
  constexpr explicit ColumnSetOf(std::uint32_t bits) : bits_(bits) {}
  static constexpr std::uint32_t bit(Column c) { return std::uint32_t{1} << static_cast<unsigned>(c); }
  std::uint32_t bits_ = 0;
};

// The row's definition over a set of its columns, made by `make` the first
// time the set is asked for and kept for the program's life. Called from
// one source file a table.
template <typename T, typename Column>
const RowDef<T>& RowDefOfColumns(ColumnSetOf<Column> columns, RowDef<T> (*make)(ColumnSetOf<Column>)) {
  static std::mutex guard;
  static std::map<std::uint32_t, RowDef<T>> defs;
  const std::lock_guard<std::mutex> lock(guard);
  auto found = defs.find(columns.bits());
  if (found == defs.end()) found = defs.emplace(columns.bits(), make(columns)).first;
  return found->second;
}

}  // namespace kelvaro
