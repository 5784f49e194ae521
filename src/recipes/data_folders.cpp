// The recipe book's data folders.
#include "recipes/data_folders.h"

#include <filesystem>

#include "platform/app/app.h"

namespace kelvaro {

void EnsureDataFolders(App& app) {
  for (const char* name : {"pictures", "platepictures", "Backup"}) {
    const std::filesystem::path folder = app.folder().resolve(name);
    if (std::filesystem::exists(folder)) continue;
    std::error_code ec;
    std::filesystem::create_directory(folder, ec);
  }
}

}  // namespace kelvaro
