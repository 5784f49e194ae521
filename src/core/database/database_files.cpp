// The shop's database files beside the program.
#include "core/database/database_files.h"

#include "platform/app/app.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {

std::filesystem::path DefaultDatabasePath(const App& app) { return app.folder().resolve(kMainDatabaseFile); }

void RestrictDatabaseFile(const std::filesystem::path& file) {
  using std::filesystem::perms;
  std::error_code ec;
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::group_read | perms::group_write,
                               ec);
  if (ec) throw RuntimeError(75, "Path/File access error: " + file.string());
}

}  // namespace kelvaro
