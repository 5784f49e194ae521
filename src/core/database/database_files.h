// The shop's database files beside the program: the main database and how
// every database file the system makes is protected.
#pragma once

#include <filesystem>

namespace kelvaro {

class App;

inline constexpr const char* kMainDatabaseFile = "varda.mdb";

// The database file in the program's folder ("\varda.mdb").
std::filesystem::path DefaultDatabasePath(const App& app);

// Database files are readable and writable by their owner and group only:
// SQLite has no password of its own.
void RestrictDatabaseFile(const std::filesystem::path& file);

}  // namespace kelvaro
