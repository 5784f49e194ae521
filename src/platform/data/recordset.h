// Recordset: a DAO-like dynaset over a query or a table. It keeps only the
// key (rowid) of each row, in the query's order (table order when the query
// has no ORDER BY); a row's fields are read from the table when first used,
// so it shows the row as it is then (3167 once it is deleted). A set in
// table order holds a window of its keys, read page by page by key range as
// it moves and finds, so opening, finding and adding cost the same on a
// large table as on a small one; a set with its own order lists its keys at
// open.
// Rows of one table can be edited, added and deleted; other queries (joins,
// groups, expressions) are copied into a temporary table and are read-only
// (3027). Walking row by row reads a few rows ahead in one statement; any
// write in this program makes them be read again.
#pragma once

#include <chrono>
#include <limits>
#include <cstdint>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/field_values.h"

namespace kelvaro {

namespace detail {
class Statement;
struct QueryShape;
struct TableInfo;
struct RecordsetColumn;
struct KeysetPlan;
}  // namespace detail

class Recordset {
 public:
  enum class EditMode { None, Edit, AddNew };

  ~Recordset();  // an AddNew or Edit not yet updated is dropped
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // Position. With no rows both EOF and BOF are true.
  bool eof() const;
  bool bof() const;
  void moveFirst();
  void moveLast();
  void moveNext();      // 3021 when already at EOF
  void movePrevious();  // 3021 when already at BOF
  // Every row of the set; a set in table order counts its rows at the first
  // call and then keeps the count up to date with its own AddNew and Delete.
  std::int64_t recordCount() const;
  // 0-based position of the current row, -1 without one.
  std::int64_t absolutePosition() const;
  void setAbsolutePosition(std::int64_t position);

  // Fields by name (without regard to case; 3265 when unknown) or index.
  int fieldCount() const;
  std::string fieldName(int index) const;
  Variant field(const std::string& name);
  Variant field(int index);
  Variant operator[](const std::string& name) { return field(name); }
  // Writes need Edit or AddNew first (3020); the counter and computed fields
  // cannot be written (3164); a value the field's type cannot hold raises
  // 3421. Moving to another row drops an edit not yet updated.
  void setField(const std::string& name, const Variant& value);
  void setField(int index, const Variant& value);

  // Finds a row meeting an SQL condition over the record set's fields, with
  // bound values ("empid = ?"; use plain ? marks, since the record set's own
  // values are bound before them). On no match NoMatch is true and the
  // current row stays where it was.
  bool findFirst(const std::string& condition, const Params& params = {});
  bool findNext(const std::string& condition, const Params& params = {});
  bool findPrevious(const std::string& condition, const Params& params = {});
  bool findLast(const std::string& condition, const Params& params = {});
  bool noMatch() const { return noMatch_; }

  // Editing. After AddNew the counter field reads the new row's id (taken
  // for good at that read); Update writes the row in one transaction, the
  // id its INSERT gave when none was read (3022 on a duplicate in a unique
  // index; the edit stays open);
  // CancelUpdate drops it. After AddNew + Update the new row is the last one
  // and the current row is the one current before AddNew.
  bool updatable() const { return !baseTable_.empty(); }
  EditMode editMode() const { return editMode_; }
  void edit();
  void addNew();
  // `from`: where they are called, as Database::execute's.
  void update(std::source_location from = std::source_location::current());
  void cancelUpdate();
  // DAO Delete; the position then has no current row
  void deleteCurrent(std::source_location from = std::source_location::current());

  void close();  // any later use raises 3420

 private:
  friend class Database;
  Recordset(Database& db, const std::string& sqlOrTable, const Params& params);
  void detach();  // the database closed

  using Affinity = detail::FieldAffinity;
  using Column = detail::RecordsetColumn;

  static Affinity affinityOf(const std::string& declared);
  static detail::TableInfo describeTable(Database& db, const std::string& table);
  Database& db() const;
  bool openKeyset(const std::string& sql, const Params& params);
  void openByPlan(const detail::KeysetPlan& plan, const Params& params);
  void openCopy(const std::string& sql, const Params& params);
  void makeCopyTable(const std::string& sql, const Params& params);
  int indexOf(const std::string& name) const;
  const Column& columnAt(int index) const;  // 3265 out of range
  void requireCurrent() const;
  void requireUpdatable() const;
  const std::vector<Variant>& currentRow();
  void readRows(std::int64_t first, std::int64_t count);
  void moveTo(std::int64_t position, int direction = 0);
  bool find(const std::string& condition, const Params& params, std::int64_t from, int step);
  bool findByKey(const std::string& condition, const Params& params, int step, bool fromCurrent);
  const std::vector<std::int64_t>& matchesOf(const std::string& condition, const Params& params);
  // The key window of a set in table order (recordset_keys.cpp).
  bool openWindow(const std::string& sql, const detail::QueryShape& shape, const std::string& table);
  void startWindow(std::string rangeSource);
  std::vector<std::int64_t> fetchKeys(std::int64_t bound, int step, std::int64_t limit, std::int64_t offset = 0);
  void setWindow(std::vector<std::int64_t> keys, std::int64_t base, bool atStart, bool atEnd);
  bool pageForward();
  bool pageBackward();
  void settle();  // after a move: pages in the row the position names, or marks EOF / BOF
  std::int64_t countKeys(const std::string& where, const Params& params) const;
  std::int64_t windowBase() const;
  Variant convertForField(const Column& column, const Variant& value) const;
  std::int64_t reserveCounter();
  bool isCounter(std::size_t index) const;
  Variant newRowField(std::size_t index);  // a field of the row AddNew began
  void endEdit();
  void dropCopy();

  Database* db_;
  std::vector<Column> columns_;
  std::string baseTable_;    // table that edits write to; empty: read-only
  std::string copyTable_;    // temporary copy of a read-only query
  std::vector<std::string> copyNames_;  // its field names, made unique
  std::vector<std::string> copyTypes_;  // its fields' declared types
  bool copyInMemory_ = false;           // its rows are read from copyRows_
  std::vector<Variant> copyRows_;       // every row's fields, row after row
  std::string counterName_;  // the base table's INTEGER PRIMARY KEY, if any
  bool autoIncrement_ = false;
  std::string findSource_;   // SQL with the key as column kv_key, for finds
  Params findParams_;
  std::string rowSelect_;    // "SELECT rowid, <fields> FROM <table>"
  std::unique_ptr<detail::Statement> fetchOne_, fetchMany_;

  // The keys in view: every key of the set, or for a set in table order a
  // window of consecutive keys. position_ indexes it: -1 = BOF, keys_.size()
  // = EOF (only at the set's ends).
  std::vector<std::int64_t> keys_;
  std::int64_t position_ = 0;
  bool windowed_ = false;
  mutable std::int64_t base_ = 0;  // position of keys_[0] in the set; -1 until asked
  bool atStart_ = true, atEnd_ = true;  // keys_ begins / ends the set
  std::int64_t pageSize_ = 0;
  std::string rangeSource_;             // SELECT rowid AS kv_k FROM ... (the query's rows)
  // The key last deleted: where an emptied window stands.
  std::int64_t anchor_ = std::numeric_limits<std::int64_t>::min();
  std::vector<std::int64_t> added_;     // keys AddNew wrote, in the set whatever its condition
  mutable std::int64_t count_ = -1;     // RecordCount, counted once
  // The rows matching the last find condition, reused by FindNext while no
  // write happened in this program.
  struct Matches {
    std::string condition;
    Params params;
    std::uint64_t generation = 0;
    bool valid = false;
    std::vector<std::int64_t> keys;  // sorted
  } matches_;
  bool currentDeleted_ = false;
  std::vector<Variant> row_;
  bool rowLoaded_ = false;
  int direction_ = 0;  // +1 / -1 after MoveNext / MovePrevious: read ahead that way
  // Rows read ahead in one statement while moving row by row; used while no
  // write happened in this process and for a short time only.
  struct ReadAhead {
    std::int64_t first = 0, count = 0;
    std::vector<Variant> values;  // count rows of all fields
    std::vector<char> found;
    std::uint64_t generation = 0;
    std::chrono::steady_clock::time_point taken;
  } ahead_;

  EditMode editMode_ = EditMode::None;
  std::vector<Variant> buffer_;
  std::vector<bool> dirty_;
  std::vector<Variant> defaults_;  // the table's defaults, read at the first AddNew
  bool defaultsLoaded_ = false;
  std::int64_t reservedKey_ = 0;
  bool noMatch_ = false;
};

}  // namespace kelvaro
