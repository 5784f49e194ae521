// Picture file names and their renaming with the recipe.
#include "recipes/recipe_pictures.h"

#include <filesystem>

#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/value/text.h"

namespace kelvaro {

std::string PictureFileName(const std::string& recipeName) {
  std::string name = recipeName;
  for (char& c : name) {
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from testing as control characters
    // where char is signed. "Soup 1/2" gives "Soup 1_2.jpg".
    if (static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
      c = '_';
  }
  if (name == "." || name == "..") name = "_";
  return name + ".jpg";
}

// Gives nullopt when no file was touched, else the path under the new name, even if the file
// already had it.
std::optional<std::string> RenameRecipePicture(App& app, const std::string& oldPath, const std::string& recipeName) {
  if (oldPath.empty()) return std::nullopt;
  const std::filesystem::path folder = app.folder().resolve("pictures");
  const std::filesystem::path oldFile = app.folder().resolve(oldPath);
  // Only a file inside "pictures" is ever touched.
  if (oldFile.parent_path().lexically_normal() != folder.lexically_normal() || !fileExists(oldFile))
    return std::nullopt;
  const std::string fileName = PictureFileName(recipeName);
  const std::filesystem::path newFile = folder / fileName;
  // Names differing only in case are left alone: where the file system ignores case, the delete
  // would remove the picture just copied.
  if (LCase(newFile.filename().string()) != LCase(oldFile.filename().string())) {
    copyFile(oldFile, newFile);
    deleteFile(oldFile);
  }
  return "\\pictures\\" + fileName;
}

}  // namespace kelvaro
