// Picture file names and their renaming with the recipe.
#include "core/recipe_pictures.h"

#include <filesystem>

#include "core/database/program_files.h"
#include "core/database/shop_files.h"
#include "platform/app/app.h"
#include "platform/system/files.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"

namespace kelvaro {

std::string PictureFileName(const std::string& recipeName) {
  std::string name = recipeName;
  for (char& c : name) {
    // The cast matters where char is signed: bytes from 0x80 up, as in accented letters, would
    // otherwise be negative and be replaced as control characters. "Soup 1/2" gives "Soup 1_2".
    if (static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
      c = '_';
  }
  if (name == "." || name == "..") name = "_";
  return name + ".jpg";
}

namespace {

// The stored path's file when it lies in "pictures" and exists.
std::optional<std::filesystem::path> PictureFile(App& app, const std::string& path) {
  if (path.empty()) return std::nullopt;
  const std::filesystem::path folder = app.folder().resolve(kPicturesFolder);
  // Dots in the path are folded before its parent is compared, so "pictures/../x.jpg" is refused.
  // The parent must be the folder itself, so a file in a subfolder is refused too.
  const std::filesystem::path file = app.folder().resolve(path).lexically_normal();
  if (file.parent_path() != folder.lexically_normal() || !fileExists(file)) return std::nullopt;
  return file;
}

}  // namespace

void CopyPictureFile(const App& app, const std::filesystem::path& chosen, const std::filesystem::path& target) {
  // Checked outside the try block, so a refused target keeps its own error, and before
  // makeFolders, so a refusal leaves no new folder behind.
  RequireOwnFileTarget(app, target);
  try {
    makeFolders(target.parent_path());
    copyFileWhole(chosen, target);
  } catch (const RuntimeError&) {
    // A failed folder or a failed copy reaches the caller as the same error 75.
    throw RuntimeError(75, "Path/File access error: the picture could not be copied", "Add Picture");
  }
}

std::string PicturePathOf(const std::string& recipeName) { return "\\" + std::string(kPicturesFolder) + "\\" + PictureFileName(recipeName); }

void DeleteRecipePicture(App& app, const std::string& path, const std::function<bool()>& named) {
  if (const auto file = PictureFile(app, path); file && !named()) deleteFile(*file);
}

std::optional<std::string> RenameRecipePicture(App& app, const std::string& oldPath, const std::string& recipeName) {
  const auto found = PictureFile(app, oldPath);
  if (!found) return std::nullopt;
  const std::filesystem::path folder = found->parent_path();
  const std::filesystem::path& oldFile = *found;
  const std::string fileName = PictureFileName(recipeName);
  const std::filesystem::path newFile = folder / fileName;
  // Names differing only in letter case are one file on Windows, where copying and then deleting
  // would lose the picture. Such a file stays as it is, while the path returned still carries the
  // new spelling.
  if (LCase(newFile.filename().string()) != LCase(oldFile.filename().string())) {
    copyFile(oldFile, newFile);
    deleteFile(oldFile);
  }
  return PicturePathOf(recipeName);
}

}  // namespace kelvaro
