// Whole-database copies between the two engines: every table (fields, types,
// counters), row, index and saved query of one database written into another
// of either engine in one transaction of the target, and checked table by
// table (row count and checksum, computed the same on both engines) before
// the transaction commits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/database.h"

namespace kelvaro {

// What a table holds, independent of the engine: its name in lower case, its
// row count, and a checksum over every row's values that does not depend on
// the order the rows are read in or on the engine's stored kinds (a whole
// number kept as a real number counts as the whole number).
struct TableCheck {
  std::string table;
  std::int64_t rows = 0;
  std::uint64_t checksum = 0;
  bool operator==(const TableCheck&) const = default;
};

// The check of every table, in the order of their names.
std::vector<TableCheck> checkDatabase(Database& db);

// Whether the database holds any table or saved query.
bool holdsTables(Database& db);

enum class CopyInto {
  EmptyOnly,  // a target that holds tables is refused (3204)
  Replace,    // the target's tables and saved queries are dropped first
};

// A text that a file keeps in a field its table declares a number, which a
// server's number field can't take: the first one found (its first 40
// characters), with its table and field; nothing on a server or when there
// is none.
struct TextInNumberField {
  std::string table, field, text;
};
std::optional<TextInNumberField> findTextInNumberField(Database& db);

// Copies `source` into `target` in one transaction of the target, read from
// one consistent state of the source. The copy is checked against the
// source before it commits; a difference rolls the target back and raises.
// A file's copy onto a server holding a text in a number field raises 3000
// naming them before anything is written.
void copyDatabase(Database& source, Database& target, CopyInto how = CopyInto::EmptyOnly);

// The last id a table's counter field gave (0 when none yet), on either
// engine: rows deleted at the end don't lower it.
std::int64_t lastCounterValue(Database& db, const std::string& table, const std::string& field);

// On a server, outside a transaction: ids of tables' counter fields taken
// from their sequences now, each `count` of them in rising order, for all
// of them in one exchange. No other row is given one of them, whether or not
// rows with them are ever written (a write that fails leaves a gap in the
// counting, as a rolled-back insert does). Asked again on a lost answer, it
// takes others.
struct CounterIds {
  std::string table, field;
  std::int64_t count = 0;
};
std::vector<std::vector<std::int64_t>> reserveCounterValues(Database& db, const std::vector<CounterIds>& counters);

// The other connections to a database on a server, each as its terminal's
// name and address ("Kelvaro on till-2 (process 41) at 192.168.1.20"); a
// file has none the engine can name.
std::vector<std::string> otherConnections(Database& db);

}  // namespace kelvaro
