// The shop's settings row: the first row of tblstatus (the lowest rowid).
// Every reader and writer of the settings and of the two passwords takes
// this one row, as the settings copy of the database open does.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/value/variant.h"

namespace kelvaro {

class Database;
class Recordset;

// The row as an updatable record set; at EOF when the table has no row.
std::unique_ptr<Recordset> OpenSettingsRow(Database& db);

// The stored passwords of the row, a NULL field (or no row) read as "", which
// PasswordIsSet takes for no password.
struct StoredPasswords {
  std::string lower;  // passwd
  std::string upper;  // upasswd
};
StoredPasswords ReadStoredPasswords(Database& db);

// The currency symbol as the row stores it (not trimmed); "" for a NULL
// field or no row.
std::string ReadStoredCurrency(Database& db);
void PrefetchStoredCurrency(Database& db);

// Writes the fields into the first row of a one-row settings table
// (tblCashdrawer, tblRestock, tblBusiness).
void WriteFirstSettingsRow(Database& db, const char* table, const std::vector<std::pair<std::string, Variant>>& values);

}  // namespace kelvaro
