// The column-laid recipe files' shared line rules.
#include "recipes/exchange/column_reader.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "core/field_limits.h"
#include "core/text_files.h"
#include "core/text_helpers.h"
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

std::optional<std::string> RangeStart(std::string_view amount) {
  const std::string t = Trim(amount);
  const std::size_t dash = t.find('-', 1);
  if (dash == std::string::npos) return std::nullopt;
  const auto quantity = [](std::string_view part) -> std::optional<std::string> {
    const std::string q = Trim(part);
    if (q.empty()) return std::nullopt;
    std::string parsed = ParseQuantity(q);
    const auto value = parsed.empty() ? std::nullopt : ParseNumber(parsed);
    if (!value || !(*value > 0)) return std::nullopt;
    return parsed;
  };
  auto first = quantity(std::string_view(t).substr(0, dash));
  if (!first || !quantity(std::string_view(t).substr(dash + 1))) return std::nullopt;
  return first;
}

std::string WithRange(std::string_view text, std::string_view range, std::string_view measure) {
  std::string kept = "(" + Trim(range);
  if (!Trim(measure).empty()) kept += " " + Trim(measure);
  kept += ")";
  const std::string t = Trim(text);
  return t.empty() ? kept : t + " " + kept;
}

std::optional<IngredientWords> ReadIngredientWords(std::string_view column, std::size_t unitFirst,
                                                   std::size_t unitLast, bool (*knownUnit)(std::string_view)) {
  // The words one at a time: where each begins in bytes, and the columns it
  // takes. Only the first few are looked at.
  struct Word {
    std::string_view text;
    std::size_t begin = 0, first = 0, last = 0;
  };
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t i = 0, at = 0;  // the byte reached, and the columns before it
  const auto step = [&] {
    std::size_t n = 1;
    while (i + n < column.size() && (static_cast<unsigned char>(column[i + n]) & 0xC0) == 0x80) ++n;
    i += n;
    ++at;
  };
  const auto next = [&]() -> std::optional<Word> {
    while (i < column.size() && blank(column[i])) step();
    if (i == column.size()) return std::nullopt;
    Word word;
    word.begin = i;
    word.first = at + 1;
    while (i < column.size() && !blank(column[i])) step();
    word.text = column.substr(word.begin, i - word.begin);
    word.last = at;
    return word;
  };
  // A quantity, one that can't be worked out (1/0: the caller refuses it) or a range.
  const auto isAmount = [](const std::string& text) {
    const std::string quantity = ParseQuantity(text);
    return quantity.empty() || LeadingNumber(quantity) != 0 || RangeStart(text).has_value();
  };
  const std::optional<Word> first = next();
  // An amount begins with a digit, a point or a sign (most lines begin with a word).
  if (!first || first->text.find_first_of("0123456789.-+") != 0) return std::nullopt;
  std::optional<Word> after = next();
  IngredientWords read;
  if (after && isAmount(std::string(first->text) + " " + std::string(after->text))) {
    read.amount = std::string(first->text) + " " + std::string(after->text);
    read.amountLast = after->last;
    after = next();
  } else if (isAmount(std::string(first->text))) {
    read.amount = first->text;
    read.amountLast = first->last;
  } else {
    return std::nullopt;
  }
  for (; after && after->first >= unitFirst && after->last <= unitLast; after = next()) {
    if (!read.unit.empty()) read.unit += ' ';
    read.unit += after->text;
  }
  if (read.unit.empty() && after && knownUnit(after->text)) {
    read.unit = after->text;
    after = next();
  }
  if (after) {
    read.text = column.substr(after->begin);
    while (!read.text.empty() && blank(read.text.back())) read.text.remove_suffix(1);
  }
  return read;
}

namespace {

bool knownMeasure(std::string_view word) { return UnitForMeasure(word, true).weight != UnitWeight::Unknown; }

}  // namespace

ColumnIngredient ReadColumnIngredient(std::string_view line, bool asWritten) {
  ColumnIngredient result;
  if (Trim(line).empty()) return result;
  // Columns counted in characters, from 1.
  const std::vector<std::size_t> off = utf8::characterOffsets(line);
  const std::size_t length = off.size() - 1;
  const auto columns = [&](std::size_t from, std::size_t count) {
    const std::size_t first = std::min(from - 1, length), last = std::min(first + count, length);
    return line.substr(off[first], off[last] - off[first]);
  };
  // The ingredient text by the reader's letter rule: its first character
  // capital, the rest small, no apostrophes.
  const auto textOf = [&](std::string_view raw) {
    if (asWritten) return Trim(raw);
    const std::string t = Trim(raw);
    return Trim(WithoutApostrophes(UCase(Left(t, 1)) + LCase(Mid(t, 2))));
  };
  const auto blankAt = [&](std::size_t column) {
    const std::string_view c = columns(column, 1);
    return c.empty() || c == " " || c == "\t";
  };
  // The amount, measure and text by their columns, or by their words where
  // the columns would cut one.
  std::string amount, measure, text;
  bool wordsOnly = false;  // a line whose words begin with no amount
  if (!blankAt(10) || (!blankAt(24) && !blankAt(25))) {
    if (auto words = ReadIngredientWords(line, 9, 24, knownMeasure)) {
      amount = std::move(words->amount);
      measure = std::move(words->unit);
      text = textOf(words->text);
    } else {
      wordsOnly = true;
    }
  } else {
    amount = Trim(columns(1, 10));
    measure = columns(10, 15);
    if (length >= 25)
      text = asWritten ? Trim(columns(25, length))
                       : Trim(WithoutApostrophes(UCase(columns(25, 1)) + LCase(columns(26, length))));
  }
  std::string quantity = ParseQuantity(amount);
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
  ImportedIngredient ingredient;
  const std::optional<std::string> range = value == 0 ? RangeStart(amount) : std::nullopt;
  if (range) {
    quantity = *range;
    value = Val(quantity);
    text = WithRange(text, amount, measure);
  }
  if (value == 0) {
    // A line without an amount keeps its place with the amount 0; one whose
    // amount column holds words (a note, a heading) keeps the whole line.
    quantity = "0";
    if (wordsOnly || (!amount.empty() && !ParseNumber(amount))) {
      text = textOf(line);
      ingredient.unit = {};
    } else {
      ingredient.unit = UnitForMeasure(measure, false);
    }
  } else {
    ingredient.unit = UnitForMeasure(measure, !text.empty());
  }
  // A word the unit table doesn't know keeps the letter case it was written
  // in; an empty measure keeps what the table gave it ("Ea." beside a text).
  if (asWritten && ingredient.unit.weight == UnitWeight::Unknown && !Trim(measure).empty())
    ingredient.unit.word = Trim(measure);
  ingredient.amount = std::move(quantity);
  ingredient.amountValue = value;
  ingredient.text = std::move(text);
  if (OverIngredientLimit("Ingredients", ingredient.text)) {
    result.problem = OverLimitText("an ingredient", FieldLimit("tblingredients", "Ingredients"));
    return result;
  }
  if (OverIngredientLimit("Units", ingredient.unit.word)) {
    result.problem = OverLimitText("a unit", FieldLimit("tblingredients", "Units"));
    return result;
  }
  result.line = std::move(ingredient);
  return result;
}

std::optional<std::string> NumberedDirection(std::string_view line) {
  std::size_t digits = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
  if (digits == 0 || line.substr(digits, 3) != "   ") return std::nullopt;
  return std::string(line.substr(digits + 3));
}

bool IsClosingRuleLine(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  const std::string_view rule = line.substr(first, line.find_last_not_of(" \t") - first + 1);
  // Dashes at the even places, one blank at each odd one: "- - - -".
  if (rule.size() < 2 * kClosingRuleDashes - 1 || rule.size() % 2 == 0) return false;
  for (std::size_t k = 0; k < rule.size(); ++k)
    if (rule[k] != (k % 2 == 0 ? '-' : ' ')) return false;
  return true;
}

RecordEnd AnyEndLine(bool (*isEnd)(std::string_view)) {
  return [isEnd](const std::vector<std::string_view>& lines) { return std::any_of(lines.begin(), lines.end(), isEnd); };
}

void ReadRecordsOfFile(TextFileReader& file, bool (*isStart)(std::string_view), const RecordEnd& hasEnd,
                       const RecordReader& read, const RecipeRecordSink& sink,
                       const std::function<void(std::string_view line)>& before) {
  // The lines of the record being gathered: one record at a time is held,
  // its line texts kept for the next.
  std::vector<std::string> held;
  std::vector<std::string_view> lines;
  std::size_t count = 0;
  bool inRecord = false;
  std::int64_t place = 0;
  const auto hand = [&](bool last) {
    lines.assign(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(count));
    ReadRecipeRecord record;
    try {
      record = read(++place, lines, 0, count);
    } catch (const std::exception&) {
      record = {place, std::nullopt, "it can't be read"};
    }
    if (last && !hasEnd(lines)) EndOfLastRecord(record, file.lineEnded());
    return sink(std::move(record));
  };
  for (std::string line; file.next(line);) {
    if (isStart(line)) {
      if (inRecord && !hand(false)) return;
      inRecord = true;
      count = 0;
    }
    if (!inRecord) {
      if (before) before(line);
      continue;
    }
    if (count == held.size()) held.emplace_back();
    std::swap(held[count++], line);
  }
  if (inRecord) hand(true);
}

}  // namespace kelvaro
