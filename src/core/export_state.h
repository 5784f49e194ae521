// The file name last chosen in the recipe window's save dialog, proposed at
// its next use: the recipe exports and the item cost export share it.
#pragma once

#include <string>

namespace kelvaro {

struct RecipeExportState {
  std::string lastFile;
};

}  // namespace kelvaro
