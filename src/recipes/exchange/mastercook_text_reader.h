// The MasterCook text reader: MasterCook text exports (".txt"), MasterCook 4
// (".mxp") and Key Home Gourmet (".kxp") files. Each record runs from its
// "* Exported from" line to the next; it gives the recipe's name, author,
// servings, ingredient lines and, from the record's own free-text blocks,
// its notes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "recipes/exchange/recipe_store.h"

namespace kelvaro {

// How many blocks at the end of a record are closing matter, never notes:
// the closing rule's blank line (text exports), or the nutrition block too
// (MasterCook 4).
enum class MasterCookTail { Text = 1, Mxp = 5 };

std::vector<ReadRecipeRecord> ReadMasterCookTextFile(std::string_view bytes,
                                                     MasterCookTail tail = MasterCookTail::Text);
// The same for a MasterCook 4 file.
std::vector<ReadRecipeRecord> ReadMxpFile(std::string_view bytes);
// The same two readings, each record handed to the sink as soon as it is read.
void ReadMasterCookTextRecords(std::string_view bytes, const RecipeRecordSink& sink,
                               MasterCookTail tail = MasterCookTail::Text);
void ReadMxpRecords(std::string_view bytes, const RecipeRecordSink& sink);

// The notes of one record: `lines` are the record's lines after its start
// line `banner`. The record, cut into blocks at its empty lines: the blocks
// after the title, header and ingredient blocks and before the tail, each
// with its lines joined by a blank, less the closing rule and any
// "Per Serving" block, glued together and their runs of blanks shortened;
// nothing when the record has no block before its tail.
std::optional<std::string> MasterCookNotes(std::string_view banner, const std::vector<std::string_view>& lines,
                                           MasterCookTail tail);

// Seven passes that shorten runs of 2, 3, ... 8 blanks to one blank each
// (three blanks end as two, five as one, nine as three).
std::string CollapseBlankRuns(std::string text);

}  // namespace kelvaro
