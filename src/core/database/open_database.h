// OpenMainDatabase: the routine every operation calls before it touches
// data. It resolves the database path from "DefaultPath.txt", reads the
// terminal role and the printer names from their files, restores a missing
// database file from the template "newvarda.mdb", connects app.dbMain, makes
// the shared record sets open on it at their first use, and loads the
// settings variables of CoreSettings from the first row of each settings
// table. A file at the path that is no database takes the repair road and is
// kept aside; a new installation (no database, no settings files) gets its
// database without a word.
// One connection serves the whole program run. An open reads the files and
// the settings tables again only when the files changed (time and size) or
// the database did (another terminal's commit, or this one's own writes), so
// a setting saved on one terminal reaches the others at their next
// operation; otherwise it sets the variables back as last read.
//
//   Database& db = MainDatabase(app);   // an operation's usual start
//   ... db.execute(...) ...
//   CloseMainDatabase(app);              // when the operation ends
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/data/database.h"

namespace kelvaro {

class App;
class RuntimeError;

// The one way this program reaches a database, a file or a server (the
// start-up, the restores, the move, the compaction, the scenario runner):
// a server's password comes from the password file, "ServerPassword.txt"
// beside the program when there is one, else PGPASSFILE's, else ~/.pgpass;
// one that users other than its owner can use is refused (3151). Failures
// name a server's address without any password.
std::unique_ptr<Database> OpenDatabase(const App& app, const std::filesystem::path& database, bool create = false,
                                       Database::Mode mode = Database::Mode::Shared);

// Never closes anything the caller holds open besides the old dbMain, which
// the new connection replaces. The outcome is in CoreSettings:
// blnDatabaseOpen, and intDatabaseError when it failed (53: a file was not
// found); a failure from the database file on shows no message and leaves
// what the call did before it. A failure with the settings text files raises
// RuntimeError and leaves the outcome and dbMain as they were.
void OpenMainDatabase(App& app);

// OpenMainDatabase, then the connection in dbMain. Raises the open's error
// (the engine's number and description, with the file's path) when there is
// no connection to work on.
Database& MainDatabase(App& app);

// On a server, the settings rows the step's first open reads asked for
// ahead (Prefetch): they go with the step's next exchange (after the commit
// of a transaction under way), and the open then needs none of its own.
void PrefetchSettings(App& app);

// The connection in dbMain while one is open, else MainDatabase: for the
// routines that run after every change (the sales screen's refresh, the
// ticket count), which need no settings reloaded, and for a handler that
// called OpenMainDatabase already (it never reads through a null dbMain).
Database& OpenedMainDatabase(App& app);

// A server that could not be reached is not tried again by the opens of the
// same step (each would wait out the connection's bounds again): they fail
// at once with the same error. The end of the step, or an explicit retry
// (the start-up's Retry), forgets it.
void ForgetServerOutage(App& app);

// The error of the last open that failed from the database file on, with
// the file's path in its description; null after an open that succeeded.
const RuntimeError* LastOpenFailure(App& app);

// The end of an operation: the shared record sets are dropped and any read
// still under way ends; the connection stays for the next operation.
void CloseMainDatabase(App& app);

// Runs `write`, which changes no setting (a recipe's servings, a recipe
// line), in one transaction on dbMain: settings current before it stay
// current after it, so that the terminal's own write does not make the next
// operation read them all again. On a server, which reads the settings at
// every operation anyway, it runs `write` as it is.
void WriteKeepingSettings(App& app, Database& db, const std::function<void()>& write);

// Closes dbMain itself, for the steps that need the file alone (restores,
// compaction, transfers) or must not keep a failed file open.
void ReleaseMainDatabase(App& app);

}  // namespace kelvaro
