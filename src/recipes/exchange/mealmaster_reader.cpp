// The Meal-Master reader: records cut at their banner or title lines, then
// each record read on its own (header fields, ingredient columns, notes).
#include "recipes/exchange/mealmaster_reader.h"

#include <algorithm>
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

bool isBlank(std::string_view character) { return character.empty() || character == " " || character == "\t"; }

// A unit word of an ingredient read by its words: a code, else (a word of
// more than two letters) a unit word.
ReaderUnit unitOfWord(std::string_view word) {
  ReaderUnit unit = UnitForMealMasterCode(word);
  if (unit.weight == UnitWeight::Unknown && Len(word) > 2) {
    ReaderUnit measured = UnitForMeasure(word, true);
    if (measured.weight != UnitWeight::Unknown) return measured;
  }
  return unit;
}
bool knownUnitWord(std::string_view word) { return unitOfWord(word).weight != UnitWeight::Unknown; }

// One column of an ingredient line, from its first column on: the amount in
// 1-7, the code in 9-10, the text from 11 (12 in the right column), cut at
// those columns; or, where a cut would split a word, column 8 isn't blank or
// a tab parts the first words, by its words (the code within columns 8 to 10
// or a unit word), and kept whole as the text when its words begin with no
// amount.
struct ColumnFields {
  Amount amount;
  std::string amountField;  // the amount as written
  std::string code;
  std::string_view text, codeAndText;
  bool continues = false;  // the wrap of the ingredient before it
};

// The writer's wrap of a long text: blanks over the amount field, then "-"
// first (in the text's column, or a little off where a file's columns sit
// off the format's). A "-" in the amount field begins an ingredient's text.
bool continuesBefore(const Columns& columns, std::size_t first, std::size_t width) {
  const std::string_view amountField = columns.cut(first, 7);
  if (!trimmed(amountField).empty() || amountField.find('\t') != kAll) return false;
  return trimmed(columns.cut(first + 7, width == kAll ? kAll : width - 7)).starts_with('-');
}

ColumnFields fieldsOf(const Columns& columns, std::size_t first, std::size_t width, std::size_t textWidth) {
  const auto at = [&](std::size_t relative, std::size_t count = kAll) { return columns.cut(first + relative - 1, count); };
  const std::size_t textFrom = first == 1 ? 11 : 12;
  const bool words = !isBlank(at(8, 1)) || (!isBlank(at(10, 1)) && !isBlank(at(11, 1))) ||
                     (textFrom > 11 && !isBlank(at(11, 1))) || at(1, 8).find('\t') != kAll;
  ColumnFields fields;
  fields.continues = continuesBefore(columns, first, width);
  if (!words) {
    fields.amountField = at(1, 7);
    fields.amount = amountOf(fields.amountField);
    fields.code = at(9, 2);
    fields.text = at(textFrom, textWidth);
    fields.codeAndText = at(9, textWidth == kAll ? kAll : textWidth + textFrom - 9);
    return fields;
  }
  const std::string_view column = at(1, width);
  if (auto read = ReadIngredientWords(column, 8, 10, knownUnitWord)) {
    fields.amountField = std::move(read->amount);
    fields.amount = amountOf(fields.amountField);
    fields.code = std::move(read->unit);
    fields.text = fields.codeAndText = read->text;
  } else {
    fields.amount = {"0", 0};
    fields.text = fields.codeAndText = trimmed(column);
  }
  return fields;
}

// The amount of a line's first column: columns 1-7, or its first words when
// they are an amount that reaches column 8 or a tab parts them.
struct LineAmount {
  Amount amount;
  std::string field;  // as written
};
LineAmount lineAmountOf(const Columns& columns) {
  const bool tab = columns.cut(1, 8).find('\t') != kAll;
  if (tab || !isBlank(columns.cut(8, 1))) {
    const auto read = ReadIngredientWords(columns.cut(1), 8, 10, knownUnitWord);
    if (read && (tab || read->amountLast >= 8)) return {amountOf(read->amount), read->amount};
  }
  return {amountOf(columns.cut(1, 7)), std::string(columns.cut(1, 7))};
}

// One line as the reader sees it: the amount of its first column and, for a
// header line, its keyword field.
struct LineView {
  Columns columns;
  LineAmount first;
  std::string_view field;  // columns 1-12, trimmed

  explicit LineView(std::string_view line)
      : columns(line), first(lineAmountOf(columns)), field(trimmed(columns.cut(1, 12))) {}
  LineView(const LineView&) = delete;
  const Amount& amount() const { return first.amount; }
  bool ingredient() const { return !amount().text.empty() && amount().value != 0; }
  bool header() const { return !amount().text.empty() && amount().value == 0; }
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
  return {amount.text, amount.value, unitOfWord(trimmed(code)), Trim(WithoutApostrophes(text))};
}

// A column whose amount field holds no quantity: a range keeps its first
// number and the range after the text; no amount at all keeps the text with
// the amount 0 and the unit of a code the table knows (none for an empty
// one; an unknown code is the start of the text).
ImportedIngredient ingredientWithout(std::string_view amountField, std::string_view code, std::string_view codeAndText,
                                     std::string_view text) {
  if (const auto first = RangeStart(amountField)) {
    ImportedIngredient line = ingredientOf({*first, LeadingNumber(*first)}, code, text);
    line.text = WithRange(line.text, amountField, code);
    return line;
  }
  const ReaderUnit unit = unitOfWord(trimmed(code));
  if (unit.weight == UnitWeight::Unknown)
    return {"0", 0, ReaderUnit{}, Trim(WithoutApostrophes(trimmed(code).empty() ? text : codeAndText))};
  return {"0", 0, unit, Trim(WithoutApostrophes(text))};
}

// A sub-heading of the ingredients ("-----FILLING-----", "MMMMM---SAUCE---"):
// its words; nothing for another line. A line of marks alone (the end
// marker "MMMMM", a rule "-----") has no words.
std::optional<std::string> headingOf(std::string_view line) {
  std::string_view t = trimmed(line);
  if (t.starts_with("MMMMM")) t.remove_prefix(5);
  if (!t.starts_with("-----")) return std::nullopt;
  const std::size_t first = t.find_first_not_of("- ");
  if (first == kAll) return std::nullopt;
  return std::string(trimmed(t.substr(first, t.find_last_not_of("- ") - first + 1)));
}

// The end line of a record, whole: "MMMMM" or "-----", blanks around it
// aside. A part of one ("M", "MMMM", "MMMMM----" where a file was cut) is no
// end, so a file cut there ends inside its last recipe.
bool isEndMarker(std::string_view line) {
  const std::string_view t = trimmed(line);
  return t == "MMMMM" || t == "-----";
}

// A direction step the way cooks number them ("1.", "2)") or one that
// starts with the oven's heat ("500F.", "350 degrees"): never an ingredient
// once the ingredients have ended.
bool isNumberedOrHeat(std::string_view line) {
  const std::string_view t = trimmed(line);
  std::size_t digits = 0;
  while (digits < t.size() && t[digits] >= '0' && t[digits] <= '9') ++digits;
  if (digits == 0) return false;
  const std::string_view word = t.substr(digits, t.find(' ', digits) == kAll ? kAll : t.find(' ', digits) - digits);
  if (word == "." || word == ")" || word == ".)" || word == ":") return true;
  std::string_view heat = word;
  if (heat.starts_with("\xC2\xB0")) heat.remove_prefix(2);  // a degree sign
  if (!heat.empty() && (heat.front() == 'F' || heat.front() == 'C')) {
    heat.remove_prefix(1);
    return heat.empty() || heat == "." || heat == ",";
  }
  if (!word.empty()) return heat.empty();
  return LCase(Left(trimmed(t.substr(digits)), 3)) == "deg";
}

// A line laid out as an ingredient line without an amount: blanks over the
// amount field and text from the unit code on.
bool inIngredientLayout(const Columns& columns) {
  return columns.size() > 9 && trimmed(columns.cut(1, 8)).empty() && !trimmed(columns.cut(9)).empty();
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

// Reads one record's lines after its title: the header (its keyword lines,
// whatever empty lines stand between them, and the lines right after them),
// the ingredient block (from the first ingredient line, heading or line in
// the ingredient layout to the first empty line after them; a heading or an
// ingredient line before the directions opens it again), and what comes
// after it: the numbered lines the book's export writes as direction rows,
// everything else as the notes, line for line. Numbered and oven-led lines
// ("1.", "500F.") are never ingredients. A block's rows are stored as
// Meal-Master writes two columns: down the left column, then down the right.
class RecordBody {
 public:
  RecordBody(ImportedRecipe& recipe, ReadRecipeRecord& record) : recipe_(recipe), record_(record) {}

  // False once the record can't be read.
  bool read(std::string_view text) {
    const LineView line(text);
    const bool blank = trimmed(text).empty();
    if (header_) {
      // The header ends at an ingredient line, or at a line after an empty
      // one that is no keyword line.
      if (blank) {
        emptyLine_ = true;
        return true;
      }
      const bool keyword = line.field == "Categories:" || line.field == "Yield:" || line.field == "Servings:";
      if (line.header() && !headingOf(text) && !RangeStart(line.first.field) && (keyword || !emptyLine_)) {
        headerLine(line);
        emptyLine_ = false;
        return true;
      }
      header_ = false;
    }
    if (blank) {
      endBlock();
      if (directionsBegun_) notes_.emplace_back();
      return true;
    }
    if (!directionsBegun_) {
      if (const auto heading = headingOf(text)) {
        endBlock();
        recipe_.lines.push_back({"0", 0, ReaderUnit{}, *heading});
        inBlock_ = true;
        return true;
      }
      if (line.amount().text.empty()) return fail(cannotRead("amount", line.first.field));
      const bool range = !line.ingredient() && RangeStart(line.first.field);
      if ((line.ingredient() && !isNumberedOrHeat(text)) || range ||
          (!isEndMarker(text) && inIngredientLayout(line.columns))) {
        inBlock_ = true;
        return ingredientLine(line);
      }
      // A line out of the ingredient layout inside the block (a direction
      // with no empty line before it, a note) is kept in the notes.
      if (inBlock_ && !isEndMarker(text)) {
        notes_.emplace_back(text);
        return true;
      }
      endBlock();
      directionsBegun_ = true;
    }
    if (isEndMarker(text)) return true;
    if (notes_.empty()) {
      if (auto direction = NumberedDirection(text)) {
        recipe_.directions.push_back(std::move(*direction));
        return true;
      }
    }
    notes_.push_back(Replace(Replace(text, "MMMMM", ""), "-----", ""));
    return true;
  }

  // After the record's last line.
  void finish() { endBlock(); }

  std::array<std::optional<std::string>, 8> categories;
  std::optional<std::pair<double, std::optional<std::string>>> servings;

  // The notes lines without their trailing blanks, joined by CR LF, no empty
  // line at either end.
  std::string notes() {
    for (std::string& line : notes_)
      while (!line.empty() && line.back() == ' ') line.pop_back();
    while (!notes_.empty() && notes_.back().empty()) notes_.pop_back();
    std::size_t first = 0;
    while (first < notes_.size() && notes_[first].empty()) ++first;
    std::string text;
    for (std::size_t k = first; k < notes_.size(); ++k) {
      if (k > first) text += "\r\n";
      text += notes_[k];
    }
    return text;
  }

 private:
  bool fail(std::string reason) {
    record_.reason = std::move(reason);
    return false;
  }

  // The block's rows into the recipe, the left column's first.
  void endBlock() {
    inBlock_ = false;
    if (rightContinues_ && !left_.empty() && !right_.empty() && joined(left_.back(), *rightContinues_))
      right_.erase(right_.begin());
    rightContinues_.reset();
    for (auto* rows : {&left_, &right_}) {
      for (ImportedIngredient& row : *rows) recipe_.lines.push_back(std::move(row));
      rows->clear();
    }
  }

  void headerLine(const LineView& line) {
    const auto value = [&] { return Trim(line.columns.cut(13)); };
    if (line.field == "Categories:") {
      readCategories(value(), categories);
    } else if (line.field == "Servings:" && !servingsLine_) {
      // A serving-size line wins over a yield line; later ones are passed over.
      servings = readServings(value());
      servingsLine_ = true;
    } else if (line.field == "Yield:") {
      if (!servings) servings = readServings(value());
    } else if (line.field != "Servings:") {
      record_.unplaced.push_back(Trim(line.columns.cut(1)));
    }
  }

  // One column: an amount and its ingredient, a range, a line without an
  // amount, or a continuation (the writer's wrap) of the ingredient before it in
  // reading order: the one above it in its column, or for the top of the
  // right column the last of the left one (known once the block ends).
  void column(const ColumnFields& fields, std::vector<ImportedIngredient>& rows) {
    if (fields.amount.value != 0) {
      rows.push_back(ingredientOf(fields.amount, fields.code, fields.text));
      return;
    }
    const std::string_view words = trimmed(trimmed(fields.code).empty() ? fields.text : fields.codeAndText);
    const bool noAmount = trimmed(fields.amountField).empty();
    if (words.empty() && noAmount) return;  // an empty column
    if (fields.continues) {
      const std::size_t from = words.find_first_not_of('-');
      std::string more = Trim(WithoutApostrophes(words.substr(from == kAll ? words.size() : from)));
      if (rows.empty() && &rows == &right_) {
        rightContinues_ = std::move(more);
      } else if (!rows.empty() && joined(rows.back(), more)) {
        return;
      }
    }
    rows.push_back(ingredientWithout(fields.amountField, fields.code, fields.codeAndText, fields.text));
  }

  // The continuation's text after the ingredient's; false when the two are
  // longer than a field holds (the continuation is then a row of its own).
  static bool joined(ImportedIngredient& before, const std::string& more) {
    if (OverIngredientLimit("Ingredients", before.text + ' ' + more)) return false;
    if (!more.empty()) (before.text += ' ') += more;
    return true;
  }

  bool ingredientLine(const LineView& line) {
    const Columns& columns = line.columns;
    const std::size_t size = columns.size();
    // The second column: an amount or a range from column 42, or a text of
    // its own from column 53 after the gap of blanks that ends the first.
    std::optional<ColumnFields> second;
    if (size >= 43) {
      second = fieldsOf(columns, 42, kAll, kAll);
      if (second->amount.text.empty()) return fail(cannotRead("amount", second->amountField));
    }
    const bool secondAmount = second && (second->amount.value != 0 || RangeStart(second->amountField));
    const bool twoColumns = size >= 42 && (secondAmount || trimmed(columns.cut(40, 2)).empty());
    const ColumnFields first = twoColumns ? fieldsOf(columns, 1, 41, 30) : fieldsOf(columns, 1, kAll, kAll);
    column(first, left_);
    if (!twoColumns) return true;
    if (second && (secondAmount || (trimmed(second->amountField).empty() && !trimmed(second->text).empty())))
      column(*second, right_);
    else if (!trimmed(columns.cut(42)).empty())
      record_.unplaced.push_back(Trim(columns.cut(42)));
    return true;
  }

  ImportedRecipe& recipe_;
  ReadRecipeRecord& record_;
  bool header_ = true, emptyLine_ = false, inBlock_ = false, directionsBegun_ = false, servingsLine_ = false;
  std::vector<ImportedIngredient> left_, right_;  // the rows of the block's two columns, not yet stored
  std::optional<std::string> rightContinues_;     // the text of a continuation atop the right column
  std::vector<std::string> notes_;
};

ReadRecipeRecord readRecord(std::int64_t place, const std::vector<std::string_view>& lines, const RecordSpan& span) {
  ReadRecipeRecord record;
  record.place = place;
  ImportedRecipe recipe;
  recipe.name = ProperCase(WithoutApostrophes(Trim(Columns(lines[span.title]).cut(13))));
  if (Trim(recipe.name).empty()) {
    record.reason = "no title";
    return record;
  }
  RecordBody body(recipe, record);
  for (std::size_t i = span.title + 1; i < span.end; ++i)
    if (!body.read(lines[i])) return record;
  body.finish();
  for (std::size_t k = 0; k < body.categories.size(); ++k)
    if (body.categories[k]) recipe.header.emplace_back(kCategoryColumns[k], Variant(*body.categories[k]));
  const auto& servings = body.servings;
  recipe.header.emplace_back("Servings", Variant(servings ? servings->first : 1.0));
  if (servings && servings->second) recipe.header.emplace_back("ServingType", Variant(*servings->second));
  recipe.header.emplace_back("Notes", Variant(body.notes()));
  if (auto reason = OverlongValue(recipe)) {
    record.reason = std::move(*reason);
    return record;
  }
  record.recipe = std::move(recipe);
  return record;
}

}  // namespace

void ReadMealMasterLines(TextFileReader& file, const RecipeRecordSink& sink) {
  // The record being gathered, from its first line: one record's lines are
  // held at a time, their texts kept for the next.
  std::optional<RecordSpan> span;
  std::vector<std::string> held;
  std::vector<std::string_view> lines;
  std::size_t count = 0;
  std::int64_t place = 0;
  // Hands the gathered record on; false when the sink wants no more.
  const auto hand = [&](bool last) {
    lines.assign(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(count));
    span->end = count;
    // The last record ends at its end marker, or EndOfLastRecord takes it;
    // the file ends inside one that has a banner of marks and no title (a
    // line that merely names the program is no banner).
    const std::string_view banner = trimmed(lines[span->first]);
    if (last && span->title == kAll && (banner.starts_with("MMMMM") || banner.starts_with("-----"))) {
      ReadRecipeRecord record;
      record.place = ++place;
      CutOffRecord(record);
      return sink(std::move(record));
    }
    if (span->title == kAll) return true;  // a banner without a recipe
    ReadRecipeRecord record = readRecord(++place, lines, *span);
    if (last && std::none_of(lines.begin() + static_cast<std::ptrdiff_t>(span->title) + 1, lines.end(), isEndMarker))
      EndOfLastRecord(record, file.lineEnded());
    return sink(std::move(record));
  };
  for (std::string line; file.next(line);) {
    const RecordStart start = recordStartOf(line);
    // A banner opens a record; a title opens one unless it is the title of
    // the banner just opened.
    const bool opens = start == RecordStart::Banner ||
                       (start == RecordStart::Title && (!span || span->title != kAll || !span->banner));
    if (opens) {
      if (span && !hand(false)) return;
      span = RecordSpan{0, kAll, 0, start == RecordStart::Banner};
      count = 0;
    }
    if (!span) continue;
    if (start == RecordStart::Title) span->title = count;
    if (count == held.size()) held.emplace_back();
    std::swap(held[count++], line);
  }
  if (span) hand(true);
}

void ReadMealMasterRecords(std::string_view bytes, const RecipeRecordSink& sink) {
  TextFileReader file = TextFileReader::overBytes(bytes);
  ReadMealMasterLines(file, sink);
}

std::vector<ReadRecipeRecord> ReadMealMasterFile(std::string_view bytes) {
  return CollectRecipeRecords([&](const RecipeRecordSink& sink) { ReadMealMasterRecords(bytes, sink); });
}

}  // namespace kelvaro
