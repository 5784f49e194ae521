// Making the template database from the schema steps.
#include "core/schema/template_database.h"

#include <unistd.h>

#include <string>

#include "core/schema/schema_steps.h"
#include "platform/data/database.h"
#include "platform/system/files.h"

namespace kelvaro {

namespace {

// What a connection made beside the file: its journal or log, and the
// terminals' lock files of a shared open.
void RemoveFilesBeside(const std::filesystem::path& file) {
  std::error_code ignored;
  for (const std::filesystem::path& beside : Database::filesBeside(file)) std::filesystem::remove(beside, ignored);
}

void RemoveDatabaseFiles(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  RemoveFilesBeside(file);
}

}  // namespace

bool EnsureTemplateDatabase(const std::filesystem::path& file) {
  if (std::filesystem::exists(file)) return false;
  // Built in a new file under a name of this process and random letters, then
  // renamed into place, so another terminal never copies a half-made
  // template and nothing planted under a name is written.
  const std::filesystem::path building = createTemporaryFor(file, ".building-", FileAccess::OwnerAndGroup);
  try {
    {
      auto db = Database::open(building, /*create=*/true);
      RunAllSchemaSteps(*db);
    }
    // Like every database file: readable and writable by owner and group only.
    using std::filesystem::perms;
    std::filesystem::permissions(building, perms::owner_read | perms::owner_write | perms::group_read |
                                               perms::group_write);
    std::filesystem::rename(building, file);
    RemoveFilesBeside(building);
  } catch (...) {
    RemoveDatabaseFiles(building);
    throw;
  }
  return true;
}

}  // namespace kelvaro
