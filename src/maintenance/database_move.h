// Moving a shop's database between a file and a server: the database in use
// copied into a new file or an empty server database, checked table by table,
// and only then named in "DefaultPath.txt", so that the terminal works on the
// copy from its next operation. An administrator runs it from the command
// line (kelvaro --move-database TARGET).
#pragma once

#include <functional>
#include <string>

namespace kelvaro {

class App;
class Database;

// Asked before anything is written over a target that holds tables; true
// replaces them.
using ConfirmReplace = std::function<bool(const std::string& question)>;

// Copies `source` (no other terminal may have it open) into `target`, a file
// path or a server address, and checks the copy against the source. A source
// that is no shop's database (ShopSchemaFault) is refused with 3343 naming it
// and what it lacks, before the target is looked at. A server
// target another terminal has open is refused with 3218 naming them, before
// anything is asked or written. A target is taken when it is absent or
// empty (no byte, or no table); a shop's database only when `confirm`
// agrees (false then, with nothing written); anything else (another
// program's database or file, a folder, a device, a pipe, a link) is
// refused with 3343 naming it and what it is, before anything is written. A file target is written through a temporary file and a
// rename. Raises on failure: a copy that fails its check while being written
// leaves the target as it was; one that fails the check made again after it
// was written stays in the target, and the caller does not switch to it.
bool CopyShopDatabase(const App& app, Database& source, const std::string& target, const ConfirmReplace& confirm);

// The move of the terminal's database (the one "DefaultPath.txt" names) to
// `target`: refused, naming them, while other terminals have it or a server
// target open, or naming it when it is no shop's database; copied
// and checked; then "DefaultPath.txt" names `target`. Says how it went
// through the App's message box; true when moved.
bool MoveShopDatabase(App& app, const std::string& target);

}  // namespace kelvaro
