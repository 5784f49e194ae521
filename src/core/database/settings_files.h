// The settings text files beside the program and the database path they
// give. Each file is one line ended by CR LF; readers take its first line
// (an empty file reads as an empty line); names ignore letter case.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/database/program_files.h"

namespace kelvaro {

class App;
struct CoreSettings;

// The live database's path from "DefaultPath.txt": a server's address
// (postgresql://...) as the line gives it, without blanks around, never
// replaced by the default file; the file its line names
// when one exists there; else the default path, after rewriting the file
// (and, for a path that cannot be reached, telling the user under "Database
// Path Missing" and keeping the line in "LostPath.txt"). A missing
// "DefaultPath.txt" is created holding the default path.
// Strict (the open and the restores): the first file step that fails raises,
// a zero-length "DefaultPath.txt" too (it has no line to read). Tolerant (the
// copies): a failing step is passed over; a file that cannot be read counts
// as a blank line, one that cannot be written is left as it was.
enum class PathMode { Strict, Tolerant };
std::filesystem::path ResolveDatabasePath(App& app, PathMode mode = PathMode::Strict);

// The database a path line names as it may be shown: a file's path as it
// stands, a server's address without blanks around or any password in it.
std::string ShownDatabase(const std::string& line);

// The first line of a settings file, trimmed; a missing file is created
// holding the default, which is then the value.
std::string ReadSettingFile(const App& app, std::string_view name, std::string_view defaultValue);
// Replaces a settings file with one line.
void WriteSettingFile(App& app, std::string_view name, const std::string& line);
// How many settings files this program has written so far.
std::uint64_t SettingFilesWritten(App& app);

// The terminal role and the three printer names, from their files.
void ReadTerminalFiles(const App& app, CoreSettings& settings);

}  // namespace kelvaro
