// The reader of the book's own recipe text format (".qzw"), as its export
// and the recipe text backup write it. A record runs from its
// "* Exported from" line to the next: the name two lines below it, the
// labelled header lines, the ingredient table (from its dashed rule to the
// next empty line), the numbered direction lines right after it as
// direction rows, and, as the notes, the rest up to the five empty lines
// before the closing rule.
#pragma once

#include <string_view>
#include <vector>

#include "recipes/exchange/recipe_store.h"

namespace kelvaro {

std::vector<ReadRecipeRecord> ReadQzwFile(std::string_view bytes);
// The same file as the recipe text backup's restore reads it: names,
// authors, pictures and ingredient texts as written (trimmed), and a last
// record without its closing rule cut off whatever line it ends on.
std::vector<ReadRecipeRecord> ReadQzwBackup(std::string_view bytes);
// The same two readings, each record handed to the sink as soon as it is read.
void ReadQzwRecords(std::string_view bytes, const RecipeRecordSink& sink);
void ReadQzwBackupRecords(std::string_view bytes, const RecipeRecordSink& sink);
// The same two readings from a text file read line by line.
void ReadQzwLines(TextFileReader& file, const RecipeRecordSink& sink);
void ReadQzwBackupLines(TextFileReader& file, const RecipeRecordSink& sink);

// A stored picture path, or "" when it would lead out of the program
// folder (a drive, a root of its own or "..").
std::string PicturePathInsideFolder(std::string_view path);

}  // namespace kelvaro
