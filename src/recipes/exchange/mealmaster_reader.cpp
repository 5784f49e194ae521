// The Meal-Master reader: records cut at their banner or title lines, then
// each record read on its own (header fields, ingredient columns, notes).
#include "recipes/exchange/mealmaster_reader.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/text_files.h"
#include "core/text_helpers.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/exchange/column_reader.h"
#include "recipes/exchange/mastercook_text_reader.h"
#include "core/quantity.h"

namespace kelvaro {
namespace {

constexpr std::size_t kAll = std::string_view::npos;

// A line whose columns count characters (1-based), not bytes.
class Columns {
 public:
  explicit Columns(std::string_view line) : line_(line) {
    for (std::size_t i = 0; i < line.size(); ++i)
      if (static_cast<unsigned char>(line[i]) >= 0x80) {
        for (std::size_t j = 0; j < line.size(); ++j)
          if ((static_cast<unsigned char>(line[j]) & 0xC0) != 0x80) starts_.push_back(j);
        ascii_ = false;
        break;
      }
  }
  std::size_t size() const { return ascii_ ? line_.size() : starts_.size(); }
  // `count` characters from column `from`; fewer at the end of the line.
  std::string_view cut(std::size_t from, std::size_t count = kAll) const {
    const std::size_t n = size();
    if (from < 1 || from > n) return {};
    const std::size_t first = from - 1;
    const std::size_t last = count >= n - first ? n : first + count;
    return line_.substr(offset(first), offset(last) - offset(first));
  }

 private:
  std::size_t offset(std::size_t k) const {
    if (ascii_) return k;
    return k < starts_.size() ? starts_[k] : line_.size();
  }
  std::string_view line_;
  bool ascii_ = true;
  std::vector<std::size_t> starts_;
};

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == kAll) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// An amount field read: ParseQuantity's text ("" when it can't be worked
// out, "0" for none) and its value.
struct Amount {
  std::string text;
  double value = 0;
};

Amount amountOf(std::string_view field) {
  const std::string_view text = trimmed(field);
  if (text.empty()) return {"0", 0};
  // Most lines of a file start with a letter (no number) or are whole
  // numbers (their own text).
  const char c = text.front();
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return {"0", 0};
  int whole = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
  if (error == std::errc() && end == text.data() + text.size() && c != '-') return {std::string(text), double(whole)};
  std::string quantity = ParseQuantity(text);
  const double value = quantity.empty() ? 0 : LeadingNumber(quantity);
  return {std::move(quantity), value};
}

// One line as the reader sees it: the amount of its first column and, for a
// header line, its keyword field.
struct LineView {
  Columns columns;
  Amount amount;           // of columns 1-7
  std::string_view field;  // columns 1-12, trimmed

  explicit LineView(std::string_view line)
      : columns(line), amount(amountOf(columns.cut(1, 7))), field(trimmed(columns.cut(1, 12))) {}
  bool ingredient() const { return !amount.text.empty() && amount.value != 0; }
  bool header() const { return !amount.text.empty() && amount.value == 0; }
};

// What starts a record: a banner line, or a title line.
enum class RecordStart { None, Banner, Title };
RecordStart recordStartOf(std::string_view line) {
  const Columns columns(line);
  const std::string_view field = trimmed(columns.cut(1, 12));
  const bool title = field == "Title:";
  if (!title && line.find("Meal-Master") == kAll) return RecordStart::None;
  if (!LineView(line).header()) return RecordStart::None;
  return title ? RecordStart::Title : RecordStart::Banner;
}

std::string cannotRead(std::string_view what, std::string_view amount) {
  return "the " + std::string(what) + " \"" + Trim(amount) + "\" can't be read";
}

// One column of an ingredient line as a row of the recipe.
ImportedIngredient ingredientOf(const Amount& amount, std::string_view code, std::string_view text) {
  return {amount.text, amount.value, UnitForMealMasterCode(code), Trim(WithoutApostrophes(text))};
}

// The category text cut at its commas into the eight slots: a piece empty
// before trimming leaves its slot as it was, pieces past the eighth are lost.
void readCategories(std::string_view text, std::array<std::optional<std::string>, 8>& slots) {
  std::size_t slot = 0, start = 0;
  while (slot < slots.size()) {
    const std::size_t comma = text.find(',', start);
    const std::string_view piece = text.substr(start, comma == kAll ? kAll : comma - start);
    if (!piece.empty() || (comma == kAll && slot == 0)) slots[slot] = Trim(piece);
    if (comma == kAll) break;
    ++slot;
    start = comma + 1;
  }
}

// The servings text as a number of servings (never below one: 1 when the
// text gives none above 0) and what it counts.
std::pair<double, std::optional<std::string>> readServings(const std::string& text) {
  if (text.empty()) return {1, std::nullopt};
  if (const auto whole = ParseNumber(text)) return {*whole > 0 ? *whole : 1, std::string("Servings")};
  const std::size_t blank = text.find(' ');
  const double count = LeadingNumber(text.substr(0, blank));
  return {count > 0 ? count : 1, blank == kAll ? text : text.substr(blank + 1)};
}

// A record: from its first line (a banner, or its title line when no
// banner opened it) to the next record's first line.
struct RecordSpan {
  std::size_t first = 0, title = kAll, end = 0;
  bool banner = false;
};

// The notes of a record: its lines from the fourth blank line on (counted
// from the banner, the title being the record's third line), at the sixth
// line or later, joined as they stand without the rule marks.
std::string readNotes(const std::vector<std::string_view>& lines, const RecordSpan& span) {
  std::size_t number = span.banner ? 0 : 2;  // a record without banner reads as if it had one and a blank line
  int blanks = span.banner ? 0 : 2;
  std::string notes;
  for (std::size_t i = span.first; i < span.end; ++i, ++number) {
    const std::string_view line = i == span.first && span.banner ? std::string_view() : lines[i];
    if (line.find_first_not_of(' ') == kAll) ++blanks;
    if (blanks <= 3 || number <= 5) continue;
    if (line.find("MMMMM") == kAll && line.find("-----") == kAll)
      notes += line;
    else
      notes += Replace(Replace(line, "MMMMM", ""), "-----", "");
  }
  return CollapseBlankRuns(std::move(notes));
}

ReadRecipeRecord readRecord(std::int64_t place, const std::vector<std::string_view>& lines, const RecordSpan& span) {
  ReadRecipeRecord record;
  record.place = place;
  ImportedRecipe recipe;
  recipe.name = ProperCase(WithoutApostrophes(Trim(Columns(lines[span.title]).cut(13))));
  if (Trim(recipe.name).empty()) {
    record.reason = "no title";
    return record;
  }
  std::array<std::optional<std::string>, 8> categories;
  std::optional<std::pair<double, std::optional<std::string>>> servings;
  bool servingsLine = false;
  for (std::size_t i = span.title + 1; i < span.end; ++i) {
    const LineView line(lines[i]);
    if (line.amount.text.empty()) {
      record.reason = cannotRead("amount", line.columns.cut(1, 7));
      return record;
    }
    if (line.ingredient()) {
      const std::size_t size = line.columns.size();
      const std::string_view text = line.columns.cut(11, size > 41 ? 30 : kAll);
      recipe.lines.push_back(ingredientOf(line.amount, line.columns.cut(9, 2), text));
      if (size < 43) continue;
      const Amount second = amountOf(line.columns.cut(42, 7));
      if (second.text.empty()) {
        record.reason = cannotRead("amount", line.columns.cut(42, 7));
        return record;
      }
      if (size >= 53 && second.value != 0)
        recipe.lines.push_back(ingredientOf(second, line.columns.cut(50, 2), line.columns.cut(53)));
      continue;
    }
    const auto value = [&] { return Trim(line.columns.cut(13)); };
    if (line.field == "Categories:") {
      readCategories(value(), categories);
    } else if (line.field == "Servings:" && !servingsLine) {
      // A serving-size line wins over a yield line; later ones are passed over.
      servings = readServings(value());
      servingsLine = true;
    } else if (line.field == "Yield:" && !servings) {
      servings = readServings(value());
    }
  }
  for (std::size_t k = 0; k < categories.size(); ++k)
    if (categories[k]) recipe.header.emplace_back(kCategoryColumns[k], Variant(*categories[k]));
  recipe.header.emplace_back("Servings", Variant(servings ? servings->first : 1.0));
  if (servings && servings->second) recipe.header.emplace_back("ServingType", Variant(*servings->second));
  recipe.header.emplace_back("Notes", Variant(readNotes(lines, span)));
  if (auto reason = OverlongValue(recipe)) {
    record.reason = std::move(*reason);
    return record;
  }
  record.recipe = std::move(recipe);
  return record;
}

}  // namespace

void ReadMealMasterRecords(std::string_view bytes, const RecipeRecordSink& sink) {
  const std::string text = DecodeTextFile(bytes);
  const auto lines = SplitTextLines(text, LineEnds::Any);
  std::vector<RecordSpan> spans;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const RecordStart start = recordStartOf(lines[i]);
    if (start == RecordStart::Banner) {
      spans.push_back({i, kAll, 0, true});
    } else if (start == RecordStart::Title) {
      if (spans.empty() || spans.back().title != kAll || !spans.back().banner) spans.push_back({i, kAll, 0, false});
      spans.back().title = i;
    }
  }
  std::int64_t place = 0;
  for (std::size_t s = 0; s < spans.size(); ++s) {
    spans[s].end = s + 1 < spans.size() ? spans[s + 1].first : lines.size();
    if (spans[s].title == kAll) continue;  // a banner without a recipe
    if (!sink(readRecord(++place, lines, spans[s]))) return;
  }
}

std::vector<ReadRecipeRecord> ReadMealMasterFile(std::string_view bytes) {
  return CollectRecipeRecords([&](const RecipeRecordSink& sink) { ReadMealMasterRecords(bytes, sink); });
}

}  // namespace kelvaro
