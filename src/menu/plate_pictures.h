// The picture files of the menu items: one file per item in the folder
// "platepictures" beside the program, recorded in the item's picturepath as
// "\platepictures\" + name + ".jpg".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

class App;
class ProgramFolder;

// The stored path of a menu item's picture; nullopt for a name that can't be
// one file name inside "platepictures" (a path separator, a colon, "..").
std::optional<std::string> PlatePicturePath(std::string_view plateName);

// The file a stored path names, only when it lies inside "platepictures".
std::optional<std::filesystem::path> PlatePictureFile(const ProgramFolder& folder, std::string_view storedPath);

// The chosen file copied whole beside the stored path's file, under a
// temporary name, to take that file's place only once the path is stored:
// place() puts it there; dropped unplaced, the copy is removed and the file
// there (another picture, or none) is left as it was. Raises a RuntimeError
// when the copy fails, and before anything is written when the file is one
// of the shop's databases.
class StagedPlatePicture {
 public:
  StagedPlatePicture(const App& app, const std::filesystem::path& chosen, std::string_view storedPath);
  StagedPlatePicture(const StagedPlatePicture&) = delete;
  StagedPlatePicture& operator=(const StagedPlatePicture&) = delete;
  ~StagedPlatePicture();
  void place();

 private:
  std::filesystem::path target_, staged_;
  bool placed_ = false;
};

}  // namespace kelvaro
