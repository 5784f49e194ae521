// The MasterCook text reader: MasterCook text exports (".txt"), MasterCook 4
// (".mxp") and Key Home Gourmet (".kxp") files. Each record runs from its
// "* Exported from" line to the next; it gives the recipe's name, author,
// servings (with the serving type written after them), categories (the
// categories line and the lines under it that go on with them),
// ingredient lines (those without an amount too),
// the numbered direction lines the book's own export writes, and its notes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "recipes/exchange/recipe_store.h"

namespace kelvaro {

std::vector<ReadRecipeRecord> ReadMasterCookTextFile(std::string_view bytes);
// The same for a MasterCook 4 file (read alike: its nutrition blocks are
// found by their words).
std::vector<ReadRecipeRecord> ReadMxpFile(std::string_view bytes);
// The same two readings, each record handed to the sink as soon as it is read.
void ReadMasterCookTextRecords(std::string_view bytes, const RecipeRecordSink& sink);
void ReadMxpRecords(std::string_view bytes, const RecipeRecordSink& sink);
// The same from a text file read line by line (either kind).
void ReadMasterCookTextLines(TextFileReader& file, const RecipeRecordSink& sink);

// The notes of a record from its lines after the ingredient table: each
// line kept whole without its trailing blanks, joined by CR LF, with no
// empty line at either end; nothing when no line is left. The nutrition
// blocks (a block that begins "Per Serving " or "Nutr. Assoc. ") stand after
// the closing rule (the last line IsClosingRuleLine takes; one above it is a
// line of the notes), or in a record without one at its
// end, and are left out; a paragraph of the notes that begins with those
// words is kept. The other lines after the closing rule (the cook's "Suggested
// Wine:", "NOTES :") follow the notes after one empty line, their runs of
// empty lines made one.
std::optional<std::string> MasterCookNotes(std::span<const std::string_view> lines);

}  // namespace kelvaro
