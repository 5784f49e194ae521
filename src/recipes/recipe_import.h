// The recipe import: the recipe window's Import command (refused while
// recipes named "... - New" are left) and the dispatcher that asks for the
// file, runs its reader and stores what it read in one transaction.
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro {

class App;
class VariableTable;

// The import's shared variables: strImportResult "No" once a reader has
// stored its file (emptied after each import); intScratch, the scratch
// count other windows also use, set to 0 after each import.
struct RecipeImportState {
  std::string strImportResult;
  std::int64_t intScratch = 0;
  void bindVariables(VariableTable& table);
};

// Asks for a recipe file and imports it into the book of the recipe window
// in use, with its messages, then lists every recipe again.
void ImportRecipes(App& app);

}  // namespace kelvaro
