// The recipe files the book writes: its own .qzw text, MasterCook text,
// MasterCook 4 (.mxp) and Meal-Master. One record writer; what differs
// between the formats is a table of layouts (recipe_writers.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/files.h"

namespace kelvaro {

class Database;

enum class RecipeFileFormat { Qzw, MasterCook, Mxp, MealMaster };

// One recipe as the files carry it: the stored texts, a field without value
// as empty text.
struct ExportRecipe {
  std::string name, author, picture, servings, servingType;
  std::array<std::string, 8> categories;  // categoryname .. categoryname8
  struct Line {
    std::string quantity, units, ingredients;
  };
  std::vector<Line> lines;
  struct Step {
    std::string number, text;
  };
  std::vector<Step> steps;
  std::string notes;
};

// The whole record of one recipe in that format, every line ending CR LF.
std::string RecipeRecordText(RecipeFileFormat format, const ExportRecipe& recipe);

// The recipe with that id as stored (lines and steps in their order);
// nothing when no recipe has that id.
std::optional<ExportRecipe> ReadExportRecipe(Database& db, std::int64_t id);

// Every recipe id of the book, ascending.
std::vector<std::int64_t> AllRecipeIds(Database& db);

// The records of the recipes with these ids, in that order, as UTF-8 text;
// an id whose recipe is gone is passed over. A stored text longer than its
// field takes (FieldLimit), which the readers would refuse, raises naming
// it (3163). Read in one transaction of its
// own (nested in the caller's when there is one).
std::string RecipeExportText(Database& db, RecipeFileFormat format, const std::vector<std::int64_t>& ids);
// The same in the bytes of its file: .qzw as UTF-8, the other formats in
// Windows-1252 (UTF-8 behind a byte-order mark for text it can't hold).
std::string RecipeExportBytes(Database& db, RecipeFileFormat format, const std::vector<std::int64_t>& ids);
// The same bytes handed to `put` a part at a time (a few records each), read
// in one read transaction: the file shows the book at one moment, even
// while other terminals write. `startOver` drops what was put when the
// writing starts again from the beginning in another encoding. The number
// of records written.
std::int64_t WriteRecipeExportParts(Database& db, RecipeFileFormat format, const std::vector<std::int64_t>& ids,
                                    const std::function<void(std::string_view)>& put,
                                    const std::function<void()>& startOver);
// The same written into the file a few records at a time, through a
// temporary file that takes its name once complete (WholeFileWriter): the
// memory it takes does not grow with the book.
void WriteRecipeExport(Database& db, RecipeFileFormat format, const std::vector<std::int64_t>& ids,
                       const std::filesystem::path& file, FileAccess access = FileAccess::UserDefault);
// The .qzw text of these recipes (the recipe text backup writes it too).
std::string QzwExportText(Database& db, const std::vector<std::int64_t>& ids);

// The lines the own format's writer ends every record with: the five empty
// lines, the closing rule and the nutrition block with the empty line after
// it. The text restore requires them whole at the end of its file.
const std::vector<std::string_view>& QzwTrailerLines();
// The line the own format's writer opens every record with.
std::string_view QzwBannerLine();

// The save dialog's filter for the format ("Kelvaro Format (*.qzw)|*.qzw|").
std::string_view RecipeFileFilter(RecipeFileFormat format);

}  // namespace kelvaro
