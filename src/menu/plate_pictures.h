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

// Copies the chosen file to the stored path's file through a temporary file,
// so that choosing the item's own picture again loses nothing. Raises a
// RuntimeError when the copy fails (CopyPictureFile).
void CopyPlatePicture(const App& app, const std::filesystem::path& chosen, std::string_view storedPath);

}  // namespace kelvaro
