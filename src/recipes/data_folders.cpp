// The recipe book's data folders.
#include "recipes/data_folders.h"

#include <filesystem>

#include "core/database/program_files.h"
#include "platform/app/app.h"

namespace kelvaro {

void EnsureDataFolders(App& app) {
  for (const char* name : {kPicturesFolder, kPlatePicturesFolder, kTextBackupFolder}) {
    const std::filesystem::path folder = app.folder().resolve(name);
    // A plain file of that name also counts as existing, so no creation is tried.
    if (std::filesystem::exists(folder)) continue;
    std::error_code ec;
    // With ec a failure doesn't throw, and the loop goes on to the next folder.
    std::filesystem::create_directory(folder, ec);
  }
}

}  // namespace kelvaro
