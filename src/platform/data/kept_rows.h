// KeptFirstRow: the first row of a query of a table that other terminals
// change rarely (a menu item, its option definition), kept by the connection
// to a server and read again only when the table's change counter moved.
#pragma once

#include <optional>
#include <string>

#include "platform/data/database.h"
#include "platform/data/first_row.h"

namespace kelvaro {

// As FirstRow. On a server, outside a transaction, the row read before for
// the same query and values while `table`'s change counter stands still
// (another terminal's change is read at this terminal's next step, as the
// counters promise); on a file, and inside a transaction, read every time.
std::optional<QueryRow> KeptFirstRow(Database& db, const std::string& table, const std::string& sql,
                                     const Params& params = {});

// The same query read ahead (Prefetch) unless its row is kept and current.
void PrefetchKeptFirstRow(Database& db, const std::string& table, const std::string& sql, const Params& params = {});

}  // namespace kelvaro
