// The recipe import's readers by file kind.
#include "recipes/exchange/recipe_readers.h"

#include <array>

#include "platform/value/text.h"
#include "recipes/exchange/mastercook_text_reader.h"
#include "recipes/exchange/mastercook_xml_reader.h"
#include "recipes/exchange/mealmaster_reader.h"
#include "recipes/exchange/qzw_reader.h"

namespace kelvaro {
namespace {

const std::array kRows = {
    RecipeReaderRow{"txt", "MasterCook", ReadMasterCookTextFile, ReadMasterCookTextRecords, true},
    RecipeReaderRow{"txt", "Meal-Master", ReadMealMasterFile, ReadMealMasterRecords, false},
    RecipeReaderRow{"mmf", "", ReadMealMasterFile, ReadMealMasterRecords, false},
    RecipeReaderRow{"mx2", "", ReadMasterCookXmlFile, ReadMasterCookXmlRecords, true},
    RecipeReaderRow{"kxp", "", ReadMasterCookTextFile, ReadMasterCookTextRecords, true},
    RecipeReaderRow{"qzw", "", ReadQzwFile, ReadQzwRecords, false},
    RecipeReaderRow{"mxp", "", ReadMxpFile, ReadMxpRecords, true},
};

}  // namespace

const std::string kUnknownRecipeFileMessage =
    "The file selected is not a recognised recipe file format.\rCompatible Formats: \rMasterCook 1-6 (*.txt, *.mxp, "
    "*.mx2)\rMeal-Master (*.txt, *.mmf)\rKey Home Gourmet (*.kxp) & Kelvaro (*.qzw)";
const std::string kUnrecognisedRecipeTextMessage =
    "The file selected is not a recognised recipe file format.\rCompatible Formats: MasterCook 1-6 (*.txt, *.mxp, "
    "*.mx2), Meal-Master (*.txt, *.mmf) , Key Home Gourmet (*.kxp) & Kelvaro (*.qzw)";

std::span<const RecipeReaderRow> RecipeReaderRows() { return kRows; }

std::string RecipeFileKey(std::string_view path) { return LCase(Right(path, 3)); }

const RecipeReaderRow* ChooseRecipeReader(std::string_view key, std::string_view bytes) {
  for (const RecipeReaderRow& row : kRows)
    if (row.key == key && (row.contentWord.empty() || bytes.find(row.contentWord) != std::string_view::npos))
      return &row;
  return nullptr;
}

bool KnownRecipeFileKey(std::string_view key) {
  for (const RecipeReaderRow& row : kRows)
    if (row.key == key) return true;
  return false;
}

}  // namespace kelvaro
