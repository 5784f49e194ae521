// The template database "newvarda.mdb" that the database open copies when
// the shop's database file is missing. The installation ships none: it is
// made from the schema code the first time it is needed.
#pragma once

#include <filesystem>

#include "core/database/program_files.h"

namespace kelvaro {

// Makes the template at that path when no file is there: a new database with
// every table, field, index, view and first row. Returns true when it made
// one. The file appears complete or not at all.
bool EnsureTemplateDatabase(const std::filesystem::path& file);

}  // namespace kelvaro
