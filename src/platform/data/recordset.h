// Recordset: a DAO-like dynaset over a query or a table. At open it keeps
// only the key (rowid) of each row, in the query's order (table order when
// the query has no ORDER BY); a row's fields are read from the table when
// first used, so it shows the row as it is then (3167 once it is deleted).
// Rows of one table can be edited, added and deleted; other queries (joins,
// groups, expressions) are copied into a temporary table and are read-only
// (3027). Walking row by row reads a few rows ahead in one statement; any
// write in this program makes them be read again.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/database.h"

namespace kelvaro {

namespace detail {
class Statement;
}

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

  // Editing. AddNew gives the counter field its value at once; Update writes
  // the row (3022 on a duplicate in a unique index; the edit stays open);
  // CancelUpdate drops it. After AddNew + Update the new row is the last one
  // and the current row is the one current before AddNew.
  bool updatable() const { return !baseTable_.empty(); }
  EditMode editMode() const { return editMode_; }
  void edit();
  void addNew();
  void update();
  void cancelUpdate();
  void deleteCurrent();  // DAO Delete; the position then has no current row

  void close();  // any later use raises 3420

 private:
  friend class Database;
  Recordset(Database& db, const std::string& sqlOrTable, const Params& params);
  void detach();  // the database closed

  enum class Affinity { Text, Integer, Real, Other };
  struct Column {
    std::string name;         // as the query names it
    std::string sourceName;   // the table's field, empty for read-only columns
    Affinity affinity = Affinity::Other;
    std::string defaultSql;   // the table's default expression, if any
  };

  static Affinity affinityOf(const std::string& declared);
  Database& db() const;
  bool openKeyset(const std::string& sql, const Params& params);
  void openCopy(const std::string& sql, const Params& params);
  int indexOf(const std::string& name) const;
  const Column& columnAt(int index) const;  // 3265 out of range
  void requireCurrent() const;
  void requireUpdatable() const;
  const std::vector<Variant>& currentRow();
  void readRows(std::int64_t first, std::int64_t count);
  void moveTo(std::int64_t position, int direction = 0);
  bool find(const std::string& condition, const Params& params, std::int64_t from, int step);
  Variant convertForField(const Column& column, const Variant& value) const;
  std::int64_t reserveCounter();
  void endEdit();
  void dropCopy();

  Database* db_;
  std::vector<Column> columns_;
  std::string baseTable_;    // table that edits write to; empty: read-only
  std::string copyTable_;    // temporary copy of a read-only query
  std::string counterName_;  // the base table's INTEGER PRIMARY KEY, if any
  bool autoIncrement_ = false;
  std::string findSource_;   // SQL with the key as column kv_key, for finds
  Params findParams_;
  std::string rowSelect_;    // "SELECT rowid, <fields> FROM <table>"
  std::unique_ptr<detail::Statement> fetchOne_, fetchMany_;

  std::vector<std::int64_t> keys_;
  std::int64_t position_ = 0;  // -1 = BOF, keys_.size() = EOF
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
