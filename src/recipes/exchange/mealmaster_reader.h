// Meal-Master recipe files (".mmf", or a ".txt" that names the program): a
// pure reader from the file's bytes to its records, for the recipe import to
// store.
#pragma once

#include <string_view>
#include <vector>

#include "recipes/exchange/recipe_store.h"

namespace kelvaro {

// Every recipe of the file in file order. A record starts at a banner line
// (a header line holding "Meal-Master") or at a "Title:" line that no
// banner opened; lines before the first record and records without a
// "Title:" line are passed over. Each recipe takes its title, and from its
// header its categories and servings; every line of its ingredient block
// (one or two columns a line, unit codes; lines without an amount, headings,
// ranges, continuations (the writer's wrap: blanks over the amount, then
// "-"); a column read by its words where its fixed columns would cut one;
// the rows of two columns left column first); the numbered
// direction lines the book writes; and the rest of its own record as its
// notes, line for line. A header line no field takes is listed as unplaced;
// a recipe that can't be read (no title, an amount such as 1/0) is returned
// with its reason. A last record without its end marker ("MMMMM" or
// "-----") goes through EndOfLastRecord.
std::vector<ReadRecipeRecord> ReadMealMasterFile(std::string_view bytes);
// The same reading, each record handed to the sink as soon as it is read.
void ReadMealMasterRecords(std::string_view bytes, const RecipeRecordSink& sink);
// The same from a text file read line by line.
void ReadMealMasterLines(TextFileReader& file, const RecipeRecordSink& sink);

}  // namespace kelvaro
