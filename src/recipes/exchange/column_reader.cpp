// The column-laid recipe files' shared line rules.
#include "recipes/exchange/column_reader.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "core/text_files.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "platform/value/utf8.h"
#include "recipes/exchange/unit_table.h"
#include "core/quantity.h"

namespace kelvaro {

bool IsExportedFromLine(std::string_view line) {
  return line.starts_with("* Exported from ") || line.starts_with("*  Exported from");
}

std::string WithoutApostrophes(std::string_view text) { return Replace(text, "'", ""); }

ColumnIngredient ReadColumnIngredient(std::string_view line, bool zeroAmount, bool asWritten) {
  ColumnIngredient result;
  // Columns counted in characters, from 1.
  const std::vector<std::size_t> off = utf8::characterOffsets(line);
  const std::size_t length = off.size() - 1;
  const auto columns = [&](std::size_t from, std::size_t count) {
    const std::size_t first = std::min(from - 1, length), last = std::min(first + count, length);
    return line.substr(off[first], off[last] - off[first]);
  };
  const std::string amount = Trim(columns(1, 10));
  std::string quantity = zeroAmount && amount == "0" ? "0" : ParseQuantity(amount);
  double value = 0;
  try {
    value = quantity.empty() ? NAN : Val(quantity);
  } catch (const RuntimeError&) {
    value = NAN;
  }
  if (!std::isfinite(value)) {
    result.problem = "the amount \"" + amount + "\" can't be read";
    return result;
  }
  if (value == 0 && !(zeroAmount && amount == "0")) return result;
  std::string text;
  if (length >= 25)
    text = asWritten ? std::string(columns(25, length))
                     : WithoutApostrophes(UCase(columns(25, 1)) + LCase(columns(26, length)));
  ImportedIngredient ingredient;
  ingredient.unit = UnitForMeasure(columns(10, 15), !Trim(text).empty());
  // A word the unit table doesn't know keeps the letter case it was written in.
  if (asWritten && ingredient.unit.weight == UnitWeight::Unknown && !Trim(columns(10, 15)).empty())
    ingredient.unit.word = Trim(columns(10, 15));
  ingredient.amount = std::move(quantity);
  ingredient.amountValue = value;
  ingredient.text = Trim(text);
  if (Len(ingredient.text) > kLongestFieldText) {
    result.problem = "an ingredient is longer than " + std::to_string(kLongestFieldText) + " characters";
    return result;
  }
  result.line = std::move(ingredient);
  return result;
}

void ReadRecordsOfFile(std::string_view bytes, bool (*isStart)(std::string_view), const RecordReader& read,
                       const RecipeRecordSink& sink) {
  const std::string text = DecodeTextFile(bytes);
  const std::vector<std::string_view> lines = SplitTextLines(text, LineEnds::Any);
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (isStart(lines[i])) starts.push_back(i);
  for (std::size_t r = 0; r < starts.size(); ++r) {
    const std::size_t end = r + 1 < starts.size() ? starts[r + 1] : lines.size();
    const auto place = static_cast<std::int64_t>(r) + 1;
    ReadRecipeRecord record;
    try {
      record = read(place, lines, starts[r], end);
    } catch (const std::exception&) {
      record = {place, std::nullopt, "it can't be read"};
    }
    if (!sink(std::move(record))) return;
  }
}

}  // namespace kelvaro
