// Database: one connection to a shop's SQLite file, in WAL mode with a busy
// timeout so several terminal processes can share it. Text compares without
// regard to case, the functions of the original SQL dialect are registered,
// and LIKE accepts the original wildcards. Failures raise RuntimeError with
// the original engine's numbers where the system branches on them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/value/variant.h"

struct sqlite3;

namespace kelvaro {

class Recordset;

using Params = std::vector<Variant>;

// Field type of a schema step: text of a size, or a double-precision number.
struct FieldDef {
  enum class Type { Text, Double, Integer, Counter };
  std::string name;
  Type type = Type::Text;
  int size = 255;          // text only
  Variant defaultValue;    // Empty: no default
};

class Database {
 public:
  enum class Mode { Shared, Exclusive };

  // Opens an existing file (error 53 when missing unless create is true).
  static std::unique_ptr<Database> open(const std::filesystem::path& file, bool create = false,
                                        Mode mode = Mode::Shared);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Runs one statement with bound parameters (?1.. or ?); returns rows changed.
  std::int64_t execute(const std::string& sql, const Params& params = {});
  // Runs several statements without parameters (schema scripts).
  void executeScript(const std::string& sql);
  // First column of the first row, Null when there is no row.
  Variant scalar(const std::string& sql, const Params& params = {});
  // Rowid of the row the last INSERT on this connection added.
  std::int64_t lastInsertId() const;

  // A DAO-like record set from SQL text or a table name.
  std::unique_ptr<Recordset> openRecordset(const std::string& sqlOrTable, const Params& params = {});

  // Transactions nest: only the outermost commits; a rollback anywhere rolls
  // the whole transaction back.
  class Transaction {
   public:
    explicit Transaction(Database& db);
    ~Transaction();  // rolls back unless committed
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    Database& db_;
    bool done_ = false;
  };

  // Schema helpers (names compare without regard to case).
  bool tableExists(const std::string& table);
  bool fieldExists(const std::string& table, const std::string& field);
  std::vector<std::string> fieldNames(const std::string& table);
  // Adds a field; rows that exist get NULL, rows added later the default.
  void addField(const std::string& table, const FieldDef& field);
  void createTable(const std::string& table, const std::vector<FieldDef>& fields);
  void createView(const std::string& name, const std::string& selectSql);
  void createUniqueIndex(const std::string& table, const std::string& field);

  // Whole-database copies of a live database.
  void backupTo(const std::filesystem::path& target);  // online backup API
  void vacuumInto(const std::filesystem::path& target);
  bool integrityCheck();

  sqlite3* handle() { return db_; }

 private:
  Database(sqlite3* db, std::filesystem::path path);
  sqlite3* db_ = nullptr;
  std::filesystem::path path_;
  int transactionDepth_ = 0;
  bool rollbackPending_ = false;
  friend class Transaction;
};

}  // namespace kelvaro
