// Making the template database from the schema steps.
#include "core/schema/template_database.h"

#include <unistd.h>

#include <string>

#include "core/schema/schema_steps.h"
#include "platform/data/database.h"

namespace kelvaro {

namespace {

void RemoveDatabaseFiles(const std::filesystem::path& file) {
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::remove(file.string() + suffix, ignored);
  }
}

}  // namespace

bool EnsureTemplateDatabase(const std::filesystem::path& file) {
  if (std::filesystem::exists(file)) return false;
  // Built under a name of this process, then renamed into place, so another
  // terminal never copies a half-made template.
  const std::filesystem::path building =
      file.string() + ".building-" + std::to_string(static_cast<long long>(::getpid()));
  RemoveDatabaseFiles(building);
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
  } catch (...) {
    RemoveDatabaseFiles(building);
    throw;
  }
  return true;
}

}  // namespace kelvaro
