// The shop's settings row: the first row of tblstatus (the lowest rowid).
// Every reader and writer of the settings and of the two passwords takes
// this one row, as the settings copy of the database open does.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/first_row.h"
#include "platform/data/row_def.h"
#include "platform/data/write_runner.h"
#include "platform/value/variant.h"

namespace kelvaro {

class Database;
class Recordset;

// The row as an updatable record set; at EOF when the table has no row.
std::unique_ptr<Recordset> OpenSettingsRow(Database& db);
// The same row read once, every field, for showing it; none when the table
// has no row. Its read asked for ahead (Prefetch).
std::optional<QueryRow> ReadSettingsRow(Database& db);
void PrefetchSettingsRow(Database& db);

// The stored passwords of the row, a NULL field (or no row) read as "", which
// PasswordIsSet takes for no password.
struct StoredPasswords {
  std::string lower;  // passwd
  std::string upper;  // upasswd
};
StoredPasswords ReadStoredPasswords(Database& db);

// A password of the settings row as a press sets it (`upper`: upasswd,
// else passwd): `decide`, given the one stored ("" for a NULL), gives the
// value to store, or none to store nothing (the press refused: then none is
// returned). Read and written in one checked write: the password is written
// only while the row's passwords stand as read, else they are read and
// decided on again, ChangedElsewhere (nothing stored) when they changed at
// every try. A commit whose answer was lost keeps its key in `key`, and the
// next press asks by it first (StoredBefore, nothing decided). No settings
// row: 3021, as an edit of no current record.
std::optional<WriteOutcome> SetSettingsPassword(
    Database& db, bool upper, const std::function<std::optional<std::string>(const std::string& stored)>& decide,
    WriteKey& key);

// The settings row's currency symbol as the currency window loaded it (its
// key and "currency"), which its save rests on; none when the table has no
// row.
using LoadedCurrency = RowAsRead<NamedRow>;
std::optional<LoadedCurrency> LoadStoredCurrency(Database& db);
// The symbol written, only while the row's symbol stands as `shown` read
// it; ChangedElsewhere, nothing stored, when it changed or went. A commit
// whose answer was lost keeps its key in `key`, asked by the next save first.
WriteOutcome SaveStoredCurrency(Database& db, const LoadedCurrency& shown, const std::string& symbol, WriteKey& key);

// The currency symbol as the row stores it (not trimmed); "" for a NULL
// field or no row.
std::string ReadStoredCurrency(Database& db);
void PrefetchStoredCurrency(Database& db);

// The four rows the preferences write, as the window reads them to write
// back later: for each, its key ("rowid") and the columns the window
// writes, by name (none when the table has no row). Read in one statement,
// asked for ahead (Prefetch).
enum class SettingsTable { Cashdrawer, Restock, Business, Status };
inline constexpr std::size_t kSettingsTables = 4;
struct SettingsRowsAsRead {
  std::array<std::optional<RowAsRead<NamedRow>>, kSettingsTables> rows;
};
SettingsRowsAsRead ReadSettingsRowsAsRead(Database& db);
void PrefetchSettingsRowsAsRead(Database& db);

// The preferences' writes: the fields the user changed (name and value) of
// the first rows of tblCashdrawer, tblRestock and tblBusiness, and of the
// settings row when `settings`, given the passwords the row stores (passwd,
// upasswd, a NULL as NULL), gives its fields. Each row written only while
// it stands as `asRead` holds it (a row with no change is not written). In
// one transaction; the rows and passwords are read before it and checked
// under the lock with the writes (on a server with the commit, in one
// exchange), `settings` asked again on what is read again while the
// passwords changed meanwhile. ChangedElsewhere, nothing stored, when a row
// written changed meanwhile (or the passwords still changed on the last try). A
// table without a row fails the write with 3021, as an edit of no current
// record. `readAfter` asks for the reads made after the write ahead
// (Prefetch), so that on a server they go with the commit.
using SettingsFields = std::vector<std::pair<std::string, Variant>>;
struct SettingsRowsWrite {
  SettingsFields cashdrawer, restock, business;
  std::function<std::optional<SettingsFields>(const Variant& lower, const Variant& upper)> settings;
  std::function<void(Database&)> readAfter = {};
};
WriteOutcome WriteSettingsRows(Database& db, const SettingsRowsAsRead& asRead, const SettingsRowsWrite& write);
// What this terminal stored becomes what it read: the fields of the row of
// `table` set in `asRead`.
void TakeAsRead(SettingsRowsAsRead& asRead, SettingsTable table, const SettingsFields& stored);
// The rows WriteSettingsRows reads before its transaction, asked for ahead.
void PrefetchSettingsRowsWrite(Database& db);

}  // namespace kelvaro
