// What the two column-laid recipe readers (MasterCook text and the own .qzw
// format) share: the ingredient line read by its columns (amount 1-10,
// measure 10-24, ingredient from 25), the record-start line, the name and
// author rules.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recipes/exchange/recipe_store.h"

namespace kelvaro {

// "* Exported from " or "*  Exported from" in columns 1-16 of the line.
bool IsExportedFromLine(std::string_view line);

// Every apostrophe removed.
std::string WithoutApostrophes(std::string_view text);

// An ingredient-table line: nothing when its amount column reads as no
// amount (0, empty, words), else the line, or why it can't be read ("1/0",
// a value too long). With zeroAmount the amount text "0" is an amount too
// (an ingredient without quantity). With asWritten the ingredient text and
// an unknown unit word keep their letters and apostrophes (the text backup's
// restore gives back what it wrote).
struct ColumnIngredient {
  std::optional<ImportedIngredient> line;
  std::string problem;
};
ColumnIngredient ReadColumnIngredient(std::string_view line, bool zeroAmount, bool asWritten = false);

// Every record of a file's bytes (decoded; CR LF, LF or CR end a line), to
// the sink in file order: one from each line `isStart` accepts to the next,
// read by `read` with its place in the file (from 1) and its lines
// [start, end); lines before the first are no record. A record whose reading
// raises is handed on as one that can't be read.
using RecordReader = std::function<ReadRecipeRecord(std::int64_t place, const std::vector<std::string_view>& lines,
                                                    std::size_t start, std::size_t end)>;
void ReadRecordsOfFile(std::string_view bytes, bool (*isStart)(std::string_view), const RecordReader& read,
                       const RecipeRecordSink& sink);

}  // namespace kelvaro
