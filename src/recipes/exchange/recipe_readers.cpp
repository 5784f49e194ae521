// The recipe import's readers by file kind.
#include "recipes/exchange/recipe_readers.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "core/text_files.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "recipes/exchange/mastercook_text_reader.h"
#include "recipes/exchange/mastercook_xml_reader.h"
#include "recipes/exchange/mealmaster_reader.h"
#include "recipes/exchange/qzw_reader.h"

namespace kelvaro {
namespace {

// Both choosers walk this table from the top and take the first row that fits, so the order of
// rows decides: a "txt" file holding both words goes to the MasterCook row. A row with an empty
// content word fits whatever the file holds, so it must stand after any row of the same key that
// names a word.
const std::array kRows = {
    RecipeReaderRow{"txt", "MasterCook", ReadMasterCookTextFile, ReadMasterCookTextRecords, ReadMasterCookTextLines,
                    true},
    RecipeReaderRow{"txt", "Meal-Master", ReadMealMasterFile, ReadMealMasterRecords, ReadMealMasterLines, false},
    RecipeReaderRow{"mmf", "", ReadMealMasterFile, ReadMealMasterRecords, ReadMealMasterLines, false},
    RecipeReaderRow{"mx2", "", ReadMasterCookXmlFile, ReadMasterCookXmlRecords, ReadMasterCookXmlLines, true},
    RecipeReaderRow{"kxp", "", ReadMasterCookTextFile, ReadMasterCookTextRecords, ReadMasterCookTextLines, true},
    RecipeReaderRow{"qzw", "", ReadQzwFile, ReadQzwRecords, ReadQzwLines, false},
    RecipeReaderRow{"mxp", "", ReadMxpFile, ReadMxpRecords, ReadMasterCookTextLines, true},
};

}  // namespace

const std::string kUnknownRecipeFileMessage =
    "The file selected is not a recognised recipe file format.\rCompatible Formats: \rMasterCook 1-6 (*.txt, *.mxp, "
    "*.mx2)\rMeal-Master (*.txt, *.mmf)\rKey Home Gourmet (*.kxp) & Kelvaro (*.qzw)";
const std::string kUnrecognisedRecipeTextMessage =
    "The file selected is not a recognised recipe file format.\rCompatible Formats: MasterCook 1-6 (*.txt, *.mxp, "
    "*.mx2), Meal-Master (*.txt, *.mmf) , Key Home Gourmet (*.kxp) & Kelvaro (*.qzw)";

// No dot is looked for: "Cake.MMF" and "oldmmf" both give "mmf".
std::string RecipeFileKey(std::string_view path) { return LCase(Right(path, 3)); }

// The pointer returned leads into kRows, so it stays valid while the program runs and is not the
// caller's to free.
const RecipeReaderRow* ChooseRecipeReader(std::string_view key, std::string_view bytes) {
  for (const RecipeReaderRow& row : kRows)
    if (row.key == key && (row.contentWord.empty() || bytes.find(row.contentWord) != std::string_view::npos))
      return &row;
  return nullptr;
}

const RecipeReaderRow* ChooseRecipeReaderOfFile(std::string_view key, const std::filesystem::path& file) {
  // The content words of the key's rows, each looked for in every block
  // with the end of the block before it, so a word across two is found.
  std::vector<std::string_view> words;
  std::size_t longest = 0;
  for (const RecipeReaderRow& row : kRows)
    if (row.key == key && !row.contentWord.empty()) {
      words.push_back(row.contentWord);
      longest = std::max(longest, row.contentWord.size());
    }
  std::vector<bool> found(words.size(), false);
  if (const std::string what = NotARegularFileText(file); !what.empty())
    throw RuntimeError(75, "Path/File access error", file.string() + " " + what);
  // Opened even for a key without content words, so an unreadable "mmf" file raises here too.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw RuntimeError(53, "File not found", file.string());
  std::string window;
  std::string block(kTextReadBlock, '\0');
  // The short read at the end of the file ends the loop only after its bytes are searched.
  while (!words.empty() && in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    if (in.bad()) throw RuntimeError(57, "Device I/O error", file.string());
    // Only the count just read is added; after a short read the rest of the block still holds
    // older bytes.
    window.append(block, 0, static_cast<std::size_t>(in.gcount()));
    for (std::size_t w = 0; w < words.size(); ++w)
      if (window.find(words[w]) != std::string::npos) found[w] = true;
    // For "txt" the longest word has 11 characters, so 10 are kept: a word cut after its tenth is
    // completed by the next block. The loop runs only with words, so longest is at least 1 here.
    if (window.size() >= longest) window.erase(0, window.size() - (longest - 1));
  }
  // Chosen only after the whole file is searched, since an earlier row's word may come later in
  // the text.
  for (const RecipeReaderRow& row : kRows) {
    if (row.key != key) continue;
    if (row.contentWord.empty()) return &row;
    for (std::size_t w = 0; w < words.size(); ++w)
      if (words[w] == row.contentWord && found[w]) return &row;
  }
  return nullptr;
}

// Content words are not looked at: "txt" is known here, yet such a file may still get no reader.
bool KnownRecipeFileKey(std::string_view key) {
  for (const RecipeReaderRow& row : kRows)
    if (row.key == key) return true;
  return false;
}

}  // namespace kelvaro
