// `kelvaro --move-database TARGET`: an administrator's move of the shop's
// database to a new file or server database, on the console, without
// windows: questions are answered on the standard input, messages printed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelvaro {

// Moves the database of the program folder `home` (or the usual folder) to
// `target`; the program's exit status: 0 when moved.
int RunDatabaseMove(const std::optional<std::filesystem::path>& home, const std::string& target);

}  // namespace kelvaro
