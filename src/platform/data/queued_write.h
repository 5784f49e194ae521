// QueueWrite and QueueInsert: writes of the transaction under way whose
// results are not needed at once, so that on a server they need no exchange
// of their own; Prefetch: reads an operation will make soon, sent with its
// next exchange.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/server.h"

namespace kelvaro {

// A write whose result nothing reads (no count of rows, no new id). On a
// server, inside a transaction, the write goes with the transaction's next
// statement or its commit, in the same exchange; when it fails, that
// statement (or the commit) raises the write's own error and the transaction
// is rolled back whole. On a file, outside a transaction, and on a server for
// a statement's first run on the connection, it runs at once, as execute().
// `from`: where it is called, as Database::execute's.
void QueueWrite(Database& db, const std::string& sql, const Params& params = {},
                std::source_location from = std::source_location::current());
// The same, for a write whose count of rows its caller checks where it can:
// the rows it changed when it ran at once (on a file, outside a transaction,
// a first run), none when it was queued (its caller checks the count under
// the lock another way, as with QueueCheck).
std::optional<std::int64_t> QueueCountedWrite(Database& db, const std::string& sql, const Params& params = {},
                                              std::source_location from = std::source_location::current());

// An INSERT (possibly of no row: INSERT ... SELECT ... WHERE) whose new id is
// read back with the exchange that carries it: queued as QueueWrite's
// writes, failing as they do. id() asked before that exchange sends the
// queued writes at once. The fields named in `returning` (values the
// statement computed) come back with the id on a server; elsewhere the
// caller reads them by the id.
class QueuedInsert {
 public:
  // The id the row was given; none when the statement added no row.
  std::optional<std::int64_t> id();
  // The `returning` fields of the new row, in their order, when they came
  // back with its id; none when they did not (on a file, or the insert ran
  // at once, or it added no row): they are then read by the id.
  std::optional<std::vector<Variant>> returned();
  // Whether the statement ran: at once, or in an exchange that is over. A
  // transaction's queued writes run in their order, so after a failure the
  // first that did not run is the failing one or after it.
  bool ran() const { return !result_ || result_->known; }

 private:
  friend QueuedInsert QueueInsert(Database& db, const std::string& sql, const Params& params,
                                  std::vector<std::string> returning);
  Database* db_ = nullptr;
  std::shared_ptr<detail::ServerConnection::InsertResult> result_;  // on a server, once queued
  std::optional<std::int64_t> id_;
};
QueuedInsert QueueInsert(Database& db, const std::string& sql, const Params& params = {},
                         std::vector<std::string> returning = {});

// A transaction whose writes rest on rows read before it began, so that on a
// server it holds the write lock for no exchange of its own.
// ReadBeforeTransaction runs `read` now, outside any transaction: on a server
// the reads asked for ahead wait for the exchange after it (the
// transaction's commit, whose writes they are to see). QueueCheck, inside the
// transaction, is a plain SELECT sent with its next statement or its commit
// that must give a row under the lock: when it gives none (what was read
// changed meanwhile) that exchange raises kChangedMeanwhile and the
// transaction is rolled back whole, for the caller to read again under the
// lock. False when the check can't go that way (on a file, outside a
// transaction): the transaction then reads what it rests on itself.
void ReadBeforeTransaction(Database& db, const std::function<void()>& read);
bool QueueCheck(Database& db, const std::string& sql, const Params& params);
// How many times a write whose checks find what it rests on changed
// meanwhile is read and made again (RunWrite) before the user is told.
inline constexpr int kCheckedWriteTries = 3;

// The condition that each of `columns` still holds its value in `values`
// (in their order): a text letter for letter whatever the column's
// collation, Null as Null, a number as the same number. `alias` ("f.") goes
// before each column's name; the values go to `params`, their marks
// numbered from `number` ("?3", ...) when it is above 0.
std::string ValuesStandSql(std::span<const char* const> columns, std::span<const Variant> values, Params& params,
                           const std::string& alias = "", int number = 0);
// The condition that a row stands as read: `row` its values in the order
// of `columns`, the first the table's key; a text compares letter for letter
// (whatever the column's collation), Null as Null. `params` takes the values.
std::string RowStandsPredicate(std::span<const char* const> columns, const std::vector<Variant>& row, Params& params);
// The SELECT for QueueCheck that the rows of `table` that `where` picks
// (its values `whereParams`) are those read, each as read: `rows` their
// values in the order of `columns`, the first the table's key. A text
// compares letter for letter, Null as Null. `params` takes the values.
std::string RowsStandSql(const std::string& table, std::span<const char* const> columns, const std::string& where,
                         const Params& whereParams, const std::vector<std::vector<Variant>>& rows, Params& params);

// An assignment of an UPDATE and its values.
struct ColumnSet {
  std::string assignment;  // "Cost = ?", "Onhand = Onhand * ?"
  Params values;
};

// A row a window loaded, written back by its press: only `set`, the
// columns the user changed (each an assignment "Column = <SQL>" and its
// values, so that a figure resting on the row is worked from what stands),
// and only while every column it read stands as read (`read`: its values
// in the order of `columns`, the first the table's key, as RowsStandSql).
// Its own transaction (part of the caller's when one is under way): on a
// server the check and the write go with the commit, the lock held for no
// exchange of its own. False, nothing written, when the row changed or went
// meanwhile; inside the caller's transaction a server raises
// kChangedMeanwhile with its next exchange instead.
bool UpdateRowAsRead(Database& db, const std::string& table, std::span<const char* const> columns,
                     const std::vector<Variant>& read, const std::vector<ColumnSet>& set);
// The same row deleted by its press, only while it stands as read; false,
// nothing deleted, when it changed or went meanwhile.
bool DeleteRowAsRead(Database& db, const std::string& table, std::span<const char* const> columns,
                     const std::vector<Variant>& read);

// A plain SELECT the operation under way will run soon with these values.
// On a server it goes with the operation's next exchange outside a
// transaction (or after the commit of the one under way) and the run takes
// its rows, once, provided this connection wrote nothing since (else it is
// read again); the rows last to the end of the operation. Nothing on a
// file. Asked for before the step's first open of the database, it goes
// with the step's reading of the settings.
// On a server, outside a transaction: one exchange, after which the change
// notices of every commit the server made before it are taken (another
// terminal's write that must show now, not at the next operation: a
// scenario's own statements). Nothing on a file, whose counts are current.
void TakeChangeNotices(Database& db);

void Prefetch(Database& db, const std::string& sql, const Params& params = {});
// The tables' change counts for choosing what to read ahead, as
// Database::tableChanges; none, without raising, when the server can't be
// asked now (the link lost and not made again): a read ahead is only a
// hint, and the operation's own read that follows asks again and reports
// the failure in its step.
std::optional<Database::ChangeCounts> PrefetchTableChanges(Database& db, std::span<const std::string> tables);
// Whether the rows of that read, asked for ahead, wait to be taken (never on
// a file).
bool PrefetchedRowsWait(Database& db, const std::string& sql, const Params& params = {});
// Asks for that read ahead unless its rows wait already (asked for by the
// caller with an exchange of its own).
void PrefetchUnlessWaiting(Database& db, const std::string& sql, const Params& params = {});
// While it lives, a read asked for ahead (Prefetch) whose rows wait already,
// or that is asked already, is not asked again: for a chain of windows whose
// reads their caller asked for with its own exchange, each window asking
// for them again as it opens. The rows waiting are as current as a read made
// then only while this terminal writes nothing before they are taken (a
// write throws them away, and its reads asked for inside are not asked
// again). Held on the database `holder` holds; let go on it only while the
// holder still holds it (a connection made anew meanwhile holds nothing of
// it). Nothing on a file.
class PrefetchOnce {
 public:
  explicit PrefetchOnce(std::unique_ptr<Database>& holder);
  ~PrefetchOnce();
  PrefetchOnce(const PrefetchOnce&) = delete;
  PrefetchOnce& operator=(const PrefetchOnce&) = delete;

 private:
  std::unique_ptr<Database>& holder_;
  Database* held_;
};

}  // namespace kelvaro
