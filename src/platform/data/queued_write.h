// QueueWrite: a write of the transaction under way whose result nothing
// reads (no count of rows, no new id), so that on a server it needs no
// exchange of its own.
#pragma once

#include <string>

#include "platform/data/database.h"

namespace kelvaro {

// On a server, inside a transaction, the write goes with the transaction's
// next statement or its commit, in the same exchange; when it fails, that
// statement (or the commit) raises the write's own error and the transaction
// is rolled back whole. On a file, outside a transaction, and on a server for
// a statement's first run on the connection, it runs at once, as execute().
void QueueWrite(Database& db, const std::string& sql, const Params& params = {});

}  // namespace kelvaro
