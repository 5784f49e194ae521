// Recipe pictures: one JPEG file a recipe in the folder "pictures" beside
// the program, named after the recipe; picturepath holds "\pictures\" + the
// file name.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kelvaro {

class App;

// The file name of a recipe's picture: the name as typed with every
// character a file name cannot hold (\ / : * ? " < > | and control
// characters) replaced by "_", then ".jpg". No name reaches another folder.
std::string PictureFileName(const std::string& recipeName);

// Gives the picture at oldPath (as stored) the recipe's new name: the file
// is copied, and the old one deleted only after a good copy (and when it is
// another file). Nothing when there is no old file inside "pictures".
// The new stored path, or nothing when nothing was moved; a failed copy
// raises and leaves the old file.
std::optional<std::string> RenameRecipePicture(App& app, const std::string& oldPath, const std::string& recipeName);

// Copies a chosen picture over target through a temporary file beside it,
// so that choosing the target itself loses nothing; the folder is made when
// missing. Raises a RuntimeError when the copy fails (target unchanged), and
// before anything is written when target is one of the shop's databases.
void CopyPictureFile(const App& app, const std::filesystem::path& chosen, const std::filesystem::path& target);

// The stored path of the recipe's picture ("\pictures\" + file name).
std::string PicturePathOf(const std::string& recipeName);

// Deletes a recipe's picture file (the path as stored) once no stored row
// names it any more: `named`, asked only when the file is there, says
// whether one still does (another recipe given a picture of the same file
// name meanwhile). Only a file inside "pictures" is ever deleted.
void DeleteRecipePicture(App& app, const std::string& path, const std::function<bool()>& named);

}  // namespace kelvaro
