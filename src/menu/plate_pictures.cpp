// Picture files of the menu items.
#include "menu/plate_pictures.h"

#include <system_error>

#include "core/database/program_files.h"
#include "core/database/shop_files.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/system/program_folder.h"
#include "platform/value/names.h"
#include "platform/value/runtime_error.h"

namespace kelvaro {
namespace {

// A colon is refused along with the separators because on Windows it marks a drive or a stream.
// The null character needs its own search, since the literal given to find_first_of ends at the
// first one.
bool OneFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<std::string> PlatePicturePath(std::string_view plateName) {
  const std::string file = std::string(plateName) + ".jpg";
  // The empty name is tested by itself: with the ending added it is ".jpg", which OneFileName
  // accepts.
  if (!OneFileName(file) || plateName.empty()) return std::nullopt;
  return "\\" + std::string(kPlatePicturesFolder) + "\\" + file;
}

std::optional<std::filesystem::path> PlatePictureFile(const ProgramFolder& folder, std::string_view storedPath) {
  std::string_view rest = storedPath;
  // "\platepictures\Soup.jpg" loses its leading separator, splits at the next one and leaves
  // "Soup.jpg". A further separator stays in the name, and OneFileName then refuses the path.
  if (!rest.empty() && (rest.front() == '\\' || rest.front() == '/')) rest.remove_prefix(1);
  const auto separator = rest.find_first_of("\\/");
  if (separator == std::string_view::npos || !sameName(rest.substr(0, separator), kPlatePicturesFolder))
    return std::nullopt;
  const std::string_view name = rest.substr(separator + 1);
  if (!OneFileName(name)) return std::nullopt;
  return folder.resolve(std::string(kPlatePicturesFolder) + "\\" + std::string(name));
}

StagedPlatePicture::StagedPlatePicture(const App& app, const std::filesystem::path& chosen,
                                       std::string_view storedPath) {
  const auto target = PlatePictureFile(app.folder(), storedPath);
  if (!target) throw RuntimeError(75, "Path/File access error", "Add Picture");
  // Comes before makeFolders and the writer, so that a refused target leaves no new folder behind.
  RequireOwnFileTarget(app, *target);
  target_ = *target;
  try {
    makeFolders(target_.parent_path());
    WholeFileWriter copy(target_);
    copy.write(readText(chosen));
    copy.finishUnplaced();
    // Set only once the copy is complete; the destructor takes an empty staged_ as nothing to
    // remove.
    staged_ = copy.temporary();
  } catch (const RuntimeError&) {
    throw RuntimeError(75, "Path/File access error: the picture could not be copied", "Add Picture");
  }
}

StagedPlatePicture::~StagedPlatePicture() {
  if (placed_ || staged_.empty()) return;
  // The overload with an error code does not throw on a failed removal, as a destructor must not.
  std::error_code ignored;
  std::filesystem::remove(staged_, ignored);
}

void StagedPlatePicture::place() {
  if (placed_) return;
  try {
    placeWrittenFiles({{staged_, target_}});
  } catch (const RuntimeError&) {
    throw RuntimeError(75, "Path/File access error: the picture could not be put in place", "Add Picture");
  }
  // Reached only on success: after a failed placing the destructor still removes the copy, and
  // after a good one a second call does nothing.
  placed_ = true;
}

}  // namespace kelvaro
