// The main database: the one connection of the program run and the settings
// variables read with it. Window code reaches it one way, within the step
// its event runs in (core/database/step_scope.h):
//
//   Database& db = MainDatabase(app);
//   ... db.execute(...) ...            no close: the step ends the operation
//
// The step's first call opens it (OpenMainDatabase below); the later ones
// cost nothing while this terminal writes no settings.
//
// OpenMainDatabase resolves the database path from "DefaultPath.txt", reads
// the terminal role and the printer names from their files, restores a
// missing database file from the template "newvarda.mdb", connects
// app.dbMain and loads the settings variables of CoreSettings from the first
// row of each settings table. A file at the path that is no database takes
// the repair road and is kept aside; a new installation (no database, no
// settings files) gets its database without a word.
// One connection serves the whole program run. An open reads the files and
// the settings tables again only when the files changed (time and size) or
// the database did (another terminal's commit, or this one's own writes), so
// a setting saved on one terminal reaches the others at their next
// operation; otherwise it sets the variables back as last read.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/data/database.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

class App;

// The one way this program reaches a database, a file or a server (the
// start-up, the restores, the move, the compaction, the scenario runner):
// a server's password comes from the password file, "ServerPassword.txt"
// beside the program when there is one, else PGPASSFILE's, else ~/.pgpass;
// one that users other than its owner can use is refused (3151). Failures
// name a server's address without any password. A server's connection with
// setUp false only reads until its completeServerSetup (for a check first).
std::unique_ptr<Database> OpenDatabase(const App& app, const std::filesystem::path& database, bool create = false,
                                       Database::Mode mode = Database::Mode::Shared, bool setUp = true);

// The open itself, for the start-up, the scenario runner and the maintenance
// that connects again. Never closes anything the caller holds open besides
// the old dbMain, which the new connection replaces. The outcome is in
// CoreSettings: blnDatabaseOpen, and intDatabaseError when it failed (53: a
// file was not found); a failure from the database file on shows no message and leaves
// what the call did before it. A failure with the settings text files raises
// RuntimeError and leaves the outcome and dbMain as they were.
void OpenMainDatabase(App& app);
// From the call on, the open takes a database only as a shop's: before its
// first connection to a file (a read-only one aside), or as soon as it has
// connected to a server and before anything is read there, it makes the
// start's check (StartDatabaseFault), and again only when the path names
// another database. One that fails fails the open with 3343 "varda.mdb is
// not a database of this program; the program will not work on it.",
// nothing of the shop written into it; a database holding no table yet is
// taken, and the schema steps make it a new shop's. The start-up asks for it.
void CheckShopDatabases(App& app);
// Reads the caller will make once the next open has connected, asked for
// ahead (Prefetch) on the connection that open makes, so that on a server
// they go with its settings' read; nothing when the open makes none.
void ReadWithNextConnection(App& app, std::function<void(Database&)> prefetch);

// The connection to work on. The first call of a step opens it
// (OpenMainDatabase); a later call of the same step, while this terminal has
// written no row of a settings table and no settings file since, returns it
// as it is, looking at no file and asking the server nothing (the sales
// screen's refresh after each change), and leaves the variables as the step
// has them. Raises the open's error (the engine's number and description,
// with the file's path) when there is no connection to work on.
Database& MainDatabase(App& app);

// The settings variables as stored, for a handler that reads them before it
// reaches the database, or a window's close that sets back what it changed
// in memory: OpenMainDatabase, whose failure it leaves in blnDatabaseOpen
// without a word (the next MainDatabase reports it).
void ReloadSettings(App& app);
// The settings' read of the next open asked for ahead (Prefetch): on a
// server, given before a commit that writes a settings table, it goes with
// that commit, and the open after it asks the server nothing more.
void PrefetchSettingsRead(Database& db);

// A server that could not be reached is not tried again by the opens of the
// same step (each would wait out the connection's bounds again): they fail
// at once with the same error. The end of the step, or an explicit retry
// (the start-up's Retry), forgets it.
void ForgetServerOutage(App& app);

// The error of the last open that failed from the database file on, with
// the file's path in its description; null after an open that succeeded.
const RuntimeError* LastOpenFailure(App& app);

// The loss of the database server that an open or a read met and left to
// the next step without a word (a quiet reload of the settings, a count
// read along with them): the last open's failure when it is the server's
// (3151), or the error of a dbMain given up on a server that stopped
// answering; nothing when the server was reached.
std::optional<RuntimeError> QuietServerLoss(App& app);

// The end of an operation: any read still under way ends; the connection stays for the next operation.
void CloseMainDatabase(App& app);

// The change counts the settings as loaded rest on, for a write plan on `db`
// that changes no setting (a recipe's servings, a recipe line) to carry
// across its writes (WritePlan::carried): settings current before it stay
// current after it, so that the terminal's own write does not make the next
// operation read them all again. None when they were not loaded from `db`.
// (On a server only a write to a settings table makes them be read again.)
Database::ChangeCounts* LoadedSettingsCounts(App& app, const Database& db);

// Closes dbMain itself, for the steps that need the file alone (restores,
// compaction, transfers) or must not keep a failed file open.
void ReleaseMainDatabase(App& app);

}  // namespace kelvaro
