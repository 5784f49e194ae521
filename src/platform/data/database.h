// Database: one connection to a shop's SQLite file, in WAL mode with a busy
// timeout so several terminal processes can share it. Text compares without
// regard to case, the functions of the original SQL dialect are registered,
// and LIKE accepts the original wildcards (* ? # [list] [!list]; % and _ are
// plain characters). Failures raise RuntimeError with the original engine's
// numbers where the system branches on them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/value/runtime_error.h"
#include "platform/value/variant.h"

struct sqlite3;

namespace kelvaro {

class Recordset;
class TableChangeWatch;
struct LostCommit;
namespace detail {
class Statement;
struct StatementCache;
class ServerConnection;
class ServerRows;
class TicketHolds;
class WriteQueue;
}  // namespace detail

using Params = std::vector<Variant>;

// A table, field or index name as SQL text: in double quotes, inner quotes
// doubled. For statements built from names; values go as parameters.
std::string quoteIdentifier(const std::string& name);

// Field type of a schema step: text of a size, or a double-precision number.
struct FieldDef {
  enum class Type { Text, Double, Integer, Counter };
  std::string name;
  Type type = Type::Text;
  int size = 255;          // text only
  Variant defaultValue = {};  // Empty: no default
};

class Database {
 public:
  enum class Mode { Shared, Exclusive };

  // How long a statement waits for another terminal's write lock. The
  // engine's waiting is not fair: on a busy, loaded machine a terminal can
  // wait several seconds behind others' commits (each synced to the disk),
  // and a sale is better late than refused.
  static constexpr int kBusyTimeoutMs = 30000;
  // How long a look into a file that is no terminal's database (a copy being
  // checked) waits for a lock another program holds on it.
  static constexpr int kBriefLockWaitMs = 1000;
  enum class LockWait { InTurn, Briefly };

  // Opens an existing file (error 53 when missing unless create is true).
  // Exclusive fails at once with 3218 while another connection has the file.
  // A postgresql:// address opens the database on that server (3151 when it
  // can't be reached); its password comes from the libpq password file.
  static std::unique_ptr<Database> open(const std::filesystem::path& file, bool create = false,
                                        Mode mode = Mode::Shared);
  // An existing file opened to be read only, as a copy is checked before a
  // restore: nothing in the file is changed (its journal mode stays). Raises
  // as open() does; a statement waits for another's lock up to the busy
  // timeout, or only kBriefLockWaitMs (then 3218).
  static std::unique_ptr<Database> openToRead(const std::filesystem::path& file,
                                              LockWait wait = LockWait::InTurn);
  // A server's database, the password read from passwordFile (libpq's own
  // password file when empty). An address holding a password is refused.
  // keptTables: the tables whose rows the terminal keeps while their change
  // counts stand still (tableChanges), watched from the session's start.
  // setUp false: the connection reads only until completeServerSetup (the
  // dialect's functions, the terminals list, the exclusive check), so that a
  // database its caller checks and refuses gets nothing written into it.
  static std::unique_ptr<Database> openServer(const std::string& address, Mode mode,
                                              const std::filesystem::path& passwordFile,
                                              std::vector<std::string> keptTables = {}, bool setUp = true);
  void completeServerSetup();
  // Whether the text is a server's address rather than a file's path: a URI
  // (postgresql://...), libpq's keyword form (host=... dbname=...) or
  // user@host...; any text naming a host is one, valid or not.
  static bool isServerAddress(std::string_view address);
  // A server's address as it may be shown: without blanks around or any
  // password in it.
  static std::string shownAddress(std::string_view address);
  // Whether the file starts with the engine's header, read through the
  // engine's own file layer: the file is never opened by another handle,
  // whose closing would drop this process's locks on it. True when it can't
  // be read (the open then says why).
  static bool startsAsDatabase(const std::filesystem::path& file);
  // The files the engine and the terminals keep beside a database file: its
  // journals and the check-out and write-turn lock files.
  static std::vector<std::filesystem::path> filesBeside(const std::filesystem::path& file);
  // Closing invalidates the record sets still open on it (error 3420).
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Whether the database is on a server rather than in a file.
  bool onServer() const { return server_ != nullptr; }
  // Whether the server stopped answering: the connection is given up, and a
  // new one is better not tried at once (it would wait as long again).
  bool serverUnanswered() const;
  // A commit whose answer was not known (CommitNotKnown's key), asked again
  // of the server: stored, not stored, or nullopt while it can't tell (and
  // on a file, which has no such commit).
  std::optional<bool> lostCommitStored(const LostCommit& commit) const;
  // The keys (the counter) of the rows of `table` that such a commit, found
  // stored, wrote and no later write changed, in their order (none when it
  // was not stored); nullopt while the server can't tell (and on a file).
  std::optional<std::vector<std::int64_t>> rowsOfLostCommit(const LostCommit& commit, const std::string& table) const;

  // Runs one statement with bound parameters (?1.. or ?); returns rows changed.
  // Null and Empty bind as NULL, a date as its serial number, a boolean as
  // -1 / 0 (the engine's True / False). `from`: where it is called, for a
  // watch of row writes (row_write_reason.h), to which a test's own
  // statement is its own.
  std::int64_t execute(const std::string& sql, const Params& params = {},
                       std::source_location from = std::source_location::current());
  // Runs several statements without parameters (schema scripts), as SQLite
  // SQL: the dialect translation of execute() does not apply. `from` as
  // execute's.
  void executeScript(const std::string& sql, std::source_location from = std::source_location::current());
  // First column of the first row, Null when there is no row.
  Variant scalar(const std::string& sql, const Params& params = {});
  // Runs a query and hands each row's values to `row` in the query's order:
  // one forward-only read, for listings that only read their rows.
  void forEachRow(const std::string& sql, const Params& params,
                  const std::function<void(const std::vector<Variant>&)>& row);
  // One row of forEachRowView, read in place while the callback runs.
  class RowView {
   public:
    explicit RowView(void* statement) : stmt_(statement) {}
    RowView(const detail::ServerRows& rows, int row) : rows_(&rows), row_(row) {}
    int columns() const;
    std::string_view columnName(int column) const;  // valid while the row is
    Variant operator[](int column) const;  // as a record set's field reads it
    void read(int column, Variant& into) const;  // the same into `into`, keeping a text's buffer
    bool isNull(int column) const;
    // A stored text (not a number read as one) in place, "" for Null; nullopt
    // for any other value.
    std::optional<std::string_view> storedText(int column) const;
    std::string_view text(int column) const;  // the column as text; "" for Null
    // The value when the column holds a whole number (not a text).
    std::optional<std::int64_t> integer(int column) const;
    // The value in place in the type operator[] reads it in, without making
    // a Variant: a whole number, a real one, a text (a blob's bytes on the
    // file) or Null.
    struct Stored {
      enum class Type { Null, Integer, Real, Text };
      Type type = Type::Null;
      std::int64_t integer = 0;
      double real = 0;
      std::string_view text;
    };
    Stored stored(int column) const;
    // The value as its Variant writes it (toTextOrEmpty), made from the
    // value in place: "" for Null.
    std::string shownText(int column) const;

   private:
    void* stmt_ = nullptr;
    const detail::ServerRows* rows_ = nullptr;  // a server's rows instead
    int row_ = 0;
  };
  // The same read without making a Variant of every value: for listings of
  // many rows (the recipe book's names).
  void forEachRowView(const std::string& sql, const Params& params, const std::function<void(const RowView& row)>& f);
  // The same read of a query without values, for a result of any size: on a
  // server its rows come a part at a time (forEachPart), so that the memory
  // it takes does not grow with them; a file steps through them as ever.
  void forEachRowInParts(const std::string& sql, const std::function<void(const RowView& row)>& f);
  // Rowid of the row the last INSERT on this connection added.
  std::int64_t lastInsertId() const;
  // Changes as this connection sees them: a number that moves when another
  // connection commits, and the rows this connection changed. Equal counts
  // mean the data read before is still what the file holds.
  struct ChangeCounts {
    std::int64_t others = 0;
    std::int64_t own = 0;
    bool operator==(const ChangeCounts&) const = default;
  };
  ChangeCounts changeCounts();
  // The rows this connection changed (changeCounts().own), known without
  // asking the server.
  std::int64_t ownChanges() const;
  // Changes of the named tables as this connection sees them: equal counts
  // mean that none of them changed in between. On a file the database's
  // change counts; on a server the notices the tables' triggers sent (read
  // from the connection without an exchange, counted anew on a connection
  // made again) and the rows this connection changed. None when they can't
  // be told now (a server's table without its trigger, inside a transaction).
  std::optional<ChangeCounts> tableChanges(std::span<const std::string> tables);
  // On a server, outside a transaction: the kept tables (open's keptTables)
  // watched again in one exchange after a change of the schema made the
  // connection forget their triggers, rather than one exchange a table at
  // its first ask. Nothing on a file.
  void watchKeptTables();
  // The rows this connection changed in these tables (names without regard
  // to case) since it opened. None on a server (its tables' own counters
  // tell), and when some of the connection's changes can't be told apart by
  // table.
  std::optional<std::int64_t> ownChangesTo(std::span<const std::string> tables) const;
  // Ends every read still under way on this connection (a statement not
  // stepped to its end), so that no old snapshot outlives the operation.
  void endReads();
  // Whether such a read is under way (the engine then refuses to drop an index).
  bool readsUnderWay();

  // A DAO-like record set from SQL text or a table name.
  std::unique_ptr<Recordset> openRecordset(const std::string& sqlOrTable, const Params& params = {});

  // Transactions nest: only the outermost commits; a rollback anywhere rolls
  // the whole transaction back (the outermost commit then raises an error).
  class Transaction {
   public:
    // What an outer transaction writes. AddedRowsOnly: it adds rows and
    // changes none but those it added, and reads none that another adder
    // adds (a ticket's new line). NumberedRows: an adder whose rows are
    // numbered from the rows like them before it (a new ticket's number
    // from the day's tickets), which takes turns with the others like it.
    // OneTicket: it changes only one ticket's row and lines and reads only
    // them and rows no adder writes (a ticket's payment); it takes turns
    // with that ticket's adders and other one-ticket writers of it.
    // NewRowsOnly: it adds rows of values it was given and changes none but
    // those it added, reading no row another writer may write (a file's
    // import, its names read before): it excludes every other writer only
    // at its end, so that on a server its rows go ahead of the write lock,
    // a long one's in an exchange of their own, and the lock is taken in the
    // small exchange of its COMMIT.
    // On a server adders and one-ticket writers run beside one another,
    // while every other writer waits for them and they for it; on a file
    // every writer takes its turn. PausingOthers: a writer of any rows that
    // holds the write lock for a long run of exchanges (a restore of the
    // shop's files, whole or nothing); on a server every other terminal's
    // transaction begun meanwhile is refused at once, told that selling
    // pauses and at which terminal the restore runs, rather than waiting for
    // it (on a file it is Any). A nested transaction is part of its outer
    // one.
    enum class Writes { Any, AddedRowsOnly, NumberedRows, OneTicket, PausingOthers, NewRowsOnly };
    explicit Transaction(Database& db, Writes writes = Writes::Any);
    // An adder of the ticket's lines (AddedRowsOnly), or the ticket's
    // one-ticket writer (OneTicket).
    Transaction(Database& db, Writes writes, std::int64_t ticket);
    // A query run ahead of an outer transaction's turn, outside it: it
    // keeps a number (its keep_ahead(n)) that the transaction's statements
    // read as kept_ahead(), so that what it reads is not read while the
    // transaction holds its lock. On a file it runs before the write lock is
    // asked for; on a server it goes in front of BEGIN in the transaction's
    // first exchange. Inside an outer transaction it runs as one of its
    // statements. Its failure fails the transaction. (A transaction with
    // no such query may keep an insert's id the same way, for the
    // statements after other inserts.)
    struct Ahead {
      std::string sql;
      Params params;
    };
    Transaction(Database& db, Writes writes, const Ahead& ahead);
    ~Transaction();  // rolls back unless committed
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    void open(Writes writes, const Ahead* ahead, std::optional<std::int64_t> ticket = std::nullopt);
    void commitOnServer();
    Database& db_;
    bool done_ = false;
  };
  bool inTransaction() const { return transactionDepth_ > 0; }

  // A ticket this terminal has open in check-out: held until let go or the
  // terminal ends (a killed one holds nothing), and no other terminal's
  // void claims it meanwhile: the dialect's ticket_claim(ID) gives 1 and
  // claims the ticket alone to the end of the transaction, or 0 while
  // another terminal holds it. On a server the hold goes with the next
  // exchange, ahead of its statements, and is taken again on a connection
  // made again; on a shared file it is taken now (after a void under way).
  // A database opened alone holds nothing: no other terminal is on it.
  void holdTicket(std::int64_t ticket);
  // Now (on a server an exchange of its own), or with the next exchange,
  // for a ticket no void can take any more (paid).
  enum class LetGo { Now, WithNextExchange };
  void letGoOfTicket(std::int64_t ticket, LetGo when);

  // Reads that belong together (a window's reload) on one snapshot of the
  // file: one read transaction for all of them, not one per statement.
  // Nothing happens inside a transaction, inside another such scope or on a
  // server. A write, or a transaction begun, inside it ends the snapshot
  // first, so that it works on the newest data.
  class ReadScope {
   public:
    explicit ReadScope(Database& db);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

   private:
    Database& db_;
    bool began_ = false;
  };

  // Schema helpers (names compare without regard to case).
  bool tableExists(const std::string& table);
  bool viewExists(const std::string& view);
  bool fieldExists(const std::string& table, const std::string& field);
  // Field names in table order; error 3265 when the table is missing.
  std::vector<std::string> fieldNames(const std::string& table);
  // Adds a field; rows that exist get NULL, rows added later the default.
  void addField(const std::string& table, const FieldDef& field);
  // Makes a field text where it holds numbers: a server's column changes
  // type, each value kept as its digits; a file's column stays as it is
  // (the file stores text in any field). A missing field is left alone.
  void makeFieldText(const std::string& table, const std::string& field);
  // Text fields compare without regard to case; a Counter is the rowid.
  void createTable(const std::string& table, const std::vector<FieldDef>& fields);
  void createView(const std::string& name, const std::string& selectSql);
  // Unique without regard to case; does nothing when the index exists.
  void createUniqueIndex(const std::string& table, const std::string& field);
  // For a text field searched by a part of it in lower case (lcase(field)
  // LIKE '*part*'): on a server whose trigram extension is there or may be
  // made by this user, an index of the field's trigrams that such a LIKE
  // reads; nothing on a file, nor on a server without the extension.
  // Whether the index is there.
  bool createPartSearchIndex(const std::string& table, const std::string& field);
  // For a case-blind text field whole lists are read in order of (by it, or
  // by it then the table's key): on a server, an index in the order the
  // file gives (its lower-cased text, then the key) holding the field and
  // the others the lists show, which the server reads alone in place of
  // sorting every row; nothing on a file, whose case-blind index on the
  // field reads in that order already. Does nothing when the index exists.
  void createOrderIndex(const std::string& table, const std::string& field, const std::string& key,
                        const std::vector<std::string>& shown);
  // The SQL a view was made from, ending with its query in the file's form
  // (a file keeps its CREATE VIEW statement, a server the query); nullopt
  // when there is no such view.
  std::optional<std::string> viewDefinition(const std::string& view);
  // The version of the schema the shop's schema steps last brought the
  // database to (0 for a new one).
  int schemaVersion();
  void setSchemaVersion(int version);
  // Rebuilds the indexes on text by the case-blind comparison, those made
  // when text still compared with case included; where two values now fall
  // together in a unique index, that index is left as it was.
  void rebuildTextIndexes();

  // Whole-database copies of a live database.
  // The online backup into a temporary file beside `target`, made one
  // self-contained file (rollback journal, no log beside it), synced, then
  // renamed over `target`: an interrupted backup leaves the older copy whole.
  void backupTo(const std::filesystem::path& target);
  // Replaces this database's content with `source`'s through the online
  // backup, in one write transaction of this connection: an interrupted copy
  // leaves the old content.
  void restoreFrom(Database& source);
  void vacuumInto(const std::filesystem::path& target);  // compacted copy; target must not exist
  bool integrityCheck();

  sqlite3* handle() { return db_; }
  // The server's connection, null for a file (the data layer's whole-database copies).
  detail::ServerConnection* serverConnection() { return server_.get(); }

 private:
  Database(sqlite3* db, std::filesystem::path path);
  Database(std::unique_ptr<detail::ServerConnection> server, std::filesystem::path address);
  [[noreturn]] void raise(int rc, const std::string& sql);
  void registerRecordset(Recordset* rs);
  void unregisterRecordset(Recordset* rs);

  detail::StatementCache& statementCache();

  sqlite3* db_ = nullptr;
  std::unique_ptr<detail::ServerConnection> server_;  // set when on a server
  // The writers' turn on a shared file, taken by each outermost transaction.
  std::unique_ptr<detail::WriteQueue> writeQueue_;
  // The tickets held in check-out on a shared file, and the transaction's
  // claims, let go as its turn ends.
  std::unique_ptr<detail::TicketHolds> ticketHolds_;
  bool claimTicket(std::int64_t ticket);
  void endWriteTurn();
  // Commits leave the engine's lock unsynced and syncLog syncs the log after.
  bool syncsAfterCommit_ = false;
  int syncLog();  // the engine's result code
  // Whether this commit copies a long log whole before the turn goes.
  bool copiesLogInTurn() const;
  bool copyLogNext_ = false;  // another connection's copy kept this one's from it
  std::filesystem::path path_;
  std::unique_ptr<detail::StatementCache> statements_;
  // Where every connection is watched (WatchEveryConnection): the tables
  // each statement changes, checked to be changed for a reason.
  std::unique_ptr<TableChangeWatch> watch_;
  int transactionDepth_ = 0;
  bool rollbackPending_ = false;
  bool readScope_ = false;  // a ReadScope's read transaction is open
  void endReadScope();
  std::vector<Recordset*> recordsets_;
  // This connection's row changes by table (lower case), and their sum.
  std::unordered_map<std::string, std::int64_t> ownByTable_;
  std::int64_t ownPlaced_ = 0;
  std::string lastTable_;                // the table of the last change noted
  std::int64_t* lastCounted_ = nullptr;  // its count in ownByTable_
  void noteRowChange(const char* table);
  std::int64_t tempSerial_ = 0;
  // An error a registered SQL function raised, rethrown with its number.
  std::optional<RuntimeError> functionError_;
  // The number a query run ahead of a transaction kept (Transaction::Ahead).
  std::int64_t keptAhead_ = 0;

  friend class Transaction;
  friend class ReadScope;
  friend class Recordset;
  friend class detail::Statement;
  friend void registerSqlFunctions(Database& db);
};

}  // namespace kelvaro
