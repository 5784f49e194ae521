// The recipe import's choice of reader: a table of the file kinds by the
// last three characters of the file name, lower-cased (".txt" also by a
// word its text holds, "MasterCook" tested first), and the two messages
// for a file of no known kind.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "recipes/exchange/recipe_store.h"

namespace kelvaro {

using RecipeFileReader = std::vector<ReadRecipeRecord> (*)(std::string_view bytes);

struct RecipeReaderRow {
  std::string_view key;          // the file name's last three characters, lower-cased
  std::string_view contentWord;  // a word the text must hold (exact case); empty: any text
  RecipeFileReader read;
  RecipeRecordReader stream;  // the same reader, record by record
  RecipeLineReader lines;     // the same reader from the file itself, a line or a part at a time
  bool listsIds;  // the ids of the recipes stored go to "recipeid.txt"
};

// The long message: a file whose name ends in no known kind.
extern const std::string kUnknownRecipeFileMessage;
// The short message: a ".txt" file holding none of the words, or a file
// without any recipe.
extern const std::string kUnrecognisedRecipeTextMessage;

// The key of a file name.
std::string RecipeFileKey(std::string_view path);

// The row for a file: by its key, and for a key with content words by the
// first word its bytes hold. Null when none fits.
const RecipeReaderRow* ChooseRecipeReader(std::string_view key, std::string_view bytes);
// The same for a file, its bytes searched a block at a time. Raises 53
// "File not found" when it can't be read.
const RecipeReaderRow* ChooseRecipeReaderOfFile(std::string_view key, const std::filesystem::path& file);
// True when some row has that key (a file of a known kind).
bool KnownRecipeFileKey(std::string_view key);

}  // namespace kelvaro
