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

class TextFileReader;

// "* Exported from " or "*  Exported from" in columns 1-16 of the line.
bool IsExportedFromLine(std::string_view line);

// Every apostrophe removed.
std::string WithoutApostrophes(std::string_view text);

// A range amount ("1-2", "1/2-1", "1-1 1/2"): ParseQuantity's text of its
// first number, so the line still costs and scales; nothing for any other
// text.
std::optional<std::string> RangeStart(std::string_view amount);
// The ingredient text of a line whose amount was a range, the range and
// its measure as written kept after it: "Margarine (1-2 tb)".
std::string WithRange(std::string_view text, std::string_view range, std::string_view measure);

// An ingredient read by its words, for a line whose fixed columns would
// cut one: the amount (one word, or two as in "1 1/2" and "1-1 1/2"; a
// quantity or a range), then the unit (the words that stand wholly within
// the unit's columns `unitFirst` to `unitLast`, counted in characters from
// 1, or else one word `knownUnit` takes), then the text (the rest, blanks at
// its ends removed). Blanks and tabs part the words. Nothing when the first
// words are no amount.
struct IngredientWords {
  std::string amount;          // its words joined by one blank
  std::size_t amountLast = 0;  // the column of its last character
  std::string unit;            // its words joined by one blank
  std::string_view text;       // a part of the column
};
std::optional<IngredientWords> ReadIngredientWords(std::string_view column, std::size_t unitFirst,
                                                   std::size_t unitLast, bool (*knownUnit)(std::string_view));

// A line of an ingredient table: the line, or why it can't be read ("1/0",
// a value too long); nothing for an empty line. A line without an amount
// (blank or 0) is kept with the amount "0" and its text; a line whose amount
// column holds words is kept whole as the text; a range amount keeps its
// first number (WithRange). A line whose columns would cut a word (a
// character in column 10, which both the amount and the measure take, or a
// word across columns 24 and 25) is read by its words instead, the measure
// within columns 9 to 24; one whose words begin with no amount is kept whole
// as the text. With asWritten the ingredient text and an
// unknown unit word keep their letters and apostrophes (the text backup's
// restore gives back what it wrote).
struct ColumnIngredient {
  std::optional<ImportedIngredient> line;
  std::string problem;
};
ColumnIngredient ReadColumnIngredient(std::string_view line, bool asWritten = false);

// "2   Simmer.": a direction line as the book's writers number it (the step
// number, three blanks, the text); its text.
std::optional<std::string> NumberedDirection(std::string_view line);

// The closing rule that ends a record of the column-laid formats: dashes
// parted by one blank each ("- - - -"), kClosingRuleDashes of them or more,
// at any indent (the writers put 18 after nineteen blanks; other programs
// write other lengths).
inline constexpr std::size_t kClosingRuleDashes = 10;
bool IsClosingRuleLine(std::string_view line);

// Every record of a text file, to the sink in file order: one from each
// line `isStart` accepts to the next, read by `read` with its place in the
// file (from 1) and its lines [start, end); lines before the first are no
// record. One record's lines are held at a time. A record whose reading
// raises is handed on as one that can't be read; the last record, when
// `hasEnd` finds no end in its lines, goes through EndOfLastRecord.
using RecordReader = std::function<ReadRecipeRecord(std::int64_t place, const std::vector<std::string_view>& lines,
                                                    std::size_t start, std::size_t end)>;
using RecordEnd = std::function<bool(const std::vector<std::string_view>& lines)>;
// `before`, when given, is called with each line before the first record.
void ReadRecordsOfFile(TextFileReader& file, bool (*isStart)(std::string_view), const RecordEnd& hasEnd,
                       const RecordReader& read, const RecipeRecordSink& sink,
                       const std::function<void(std::string_view line)>& before = {});
// The end `hasEnd` looks for in a file from outside: any line `isEnd` takes.
RecordEnd AnyEndLine(bool (*isEnd)(std::string_view));

}  // namespace kelvaro
