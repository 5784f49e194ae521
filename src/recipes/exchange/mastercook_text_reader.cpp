// The MasterCook text reader.
#include "recipes/exchange/mastercook_text_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "core/text_files.h"
#include "core/text_helpers.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/exchange/column_reader.h"

namespace kelvaro {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// A record start a damaged file holds: a line that begins as the
// "* Exported from " line does with a character or two of it changed, and
// either ends with its star or stops before the words end (a line break
// put into it). Read as a start, so the recipe after it is not folded into
// the notes of the one before; the closing message names the line.
bool isDamagedRecordStart(std::string_view line) {
  const std::string text = Trim(line);
  constexpr std::size_t kStartLength = 16;
  if (text.size() < 10 || (text.size() >= kStartLength && !text.ends_with('*'))) return false;
  for (const std::string_view start : {"* Exported from ", "*  Exported from"}) {
    std::size_t changed = 0;
    for (std::size_t k = 0; k < std::min(text.size(), kStartLength); ++k)
      if (std::tolower(static_cast<unsigned char>(text[k])) != std::tolower(static_cast<unsigned char>(start[k])))
        ++changed;
    if (changed <= 2) return true;
  }
  return false;
}

bool isRecordStart(std::string_view line) {
  return IsExportedFromLine(Trim(line)) || isDamagedRecordStart(line);
}

bool isTableRule(std::string_view line) { return line.starts_with("--------  "); }

// The line without its blanks at both ends (a view: most lines are read only
// to be tested).
std::string_view trimmedView(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// The servings of a serving-size line: the number the text from column 16
// begins with, when it is one above 0, and what follows it up to the
// preparation time (the serving type the book's export writes there).
struct ServingSize {
  std::string servings, type;
};
std::optional<ServingSize> servingsOf(std::string_view line) {
  const std::string value = Trim(Mid(line, 16));
  const std::size_t blank = value.find(' ');
  const std::string token = value.substr(0, blank);
  if (token.empty() || !IsNumeric(Variant(token))) return std::nullopt;
  const auto number = ParseNumber(token);
  if (!number || !(*number > 0)) return std::nullopt;
  std::string type = blank == std::string::npos ? std::string() : value.substr(blank + 1);
  if (const std::size_t time = type.find("Preparation Time"); time != std::string::npos) type.resize(time);
  return ServingSize{token, Trim(type)};
}

// The categories of a record's category lines, into its eight slots in
// order; those past the eighth are listed as not imported.
class CategoryLines {
 public:
  CategoryLines(ImportedRecipe& recipe, std::vector<std::string>& unplaced) : recipe_(recipe), unplaced_(unplaced) {}

  // The categories line: the eight places the book's export writes, three
  // blanks apart; a line laid out otherwise (more places) gives its
  // categories in order. False when one is too long.
  bool first(std::string_view text) {
    std::vector<std::string> places = placesOf(text);
    if (places.size() > kCategoryColumns.size()) dropEmpty(places);
    for (std::size_t place = 0; place < places.size(); ++place)
      if (!places[place].empty() && !put(place, std::move(places[place]))) return false;
    return true;
  }
  // A line that goes on with the categories (the program writes two to a
  // line, the rest on the lines below, under the first): into the slots
  // after the last one taken.
  bool more(std::string_view text) {
    std::vector<std::string> places = placesOf(text);
    dropEmpty(places);
    for (std::string& place : places)
      if (!put(next_, std::move(place))) return false;
    return true;
  }

 private:
  static std::vector<std::string> placesOf(std::string_view text) {
    std::vector<std::string> places;
    for (std::size_t from = 0;;) {
      const std::size_t cut = text.find("   ", from);
      places.push_back(Trim(text.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from)));
      if (cut == std::string_view::npos) break;
      from = cut + 3;
    }
    return places;
  }
  static void dropEmpty(std::vector<std::string>& places) {
    std::erase_if(places, [](const std::string& place) { return place.empty(); });
  }
  bool put(std::size_t slot, std::string category) {
    next_ = slot + 1;
    if (slot >= kCategoryColumns.size()) {
      unplaced_.push_back(std::move(category));
      return true;
    }
    if (OverRecipeLimit(kCategoryColumns[slot], category)) return false;
    recipe_.header.emplace_back(kCategoryColumns[slot], Variant(std::move(category)));
    return true;
  }

  ImportedRecipe& recipe_;
  std::vector<std::string>& unplaced_;
  std::size_t next_ = 0;  // the slot after the last one taken
};

// The labels of the header lines.
constexpr std::string_view kAuthorLabel = "Recipe By     :";
constexpr std::string_view kServingsLabel = "Serving Size  :";
constexpr std::string_view kCategoriesLabel = "Categories    :";

bool isHeaderLabel(std::string_view line) {
  return line.starts_with(kAuthorLabel) || line.starts_with(kServingsLabel) || line.starts_with(kCategoriesLabel);
}

// A line under the categories line that goes on with them: its text under
// the first category.
bool isCategoryLine(std::string_view line) {
  return line.size() > 16 && line.find_first_not_of(' ') == 16;
}

ReadRecipeRecord readRecord(std::int64_t place, const std::vector<std::string_view>& lines, std::size_t start,
                            std::size_t end) {
  ReadRecipeRecord record;
  record.place = place;
  if (!IsExportedFromLine(Trim(lines[start]))) record.unplaced.push_back(Trim(lines[start]));
  const auto bad = [&](std::string reason) {
    record.reason = std::move(reason);
    return record;
  };
  // The line after the start line is passed over; the next is the title.
  if (start + 2 >= end) return bad("no title");
  ImportedRecipe recipe;
  recipe.name = WithoutApostrophes(FirstCapital(lines[start + 2]));
  if (recipe.name.empty()) return bad("no title");
  if (OverRecipeLimit("Recipe", recipe.name)) return bad("the title is too long");
  std::string author;
  ServingSize servings{"1", ""};
  // The header runs to the ingredient table's rule; in a record without a
  // table, over its first lines and every later group of lines that begins
  // with a label, whatever empty lines stand between them.
  std::size_t headerEnd = start + 3;
  while (headerEnd < end && !isTableRule(lines[headerEnd])) ++headerEnd;
  const bool table = headerEnd < end;
  if (!table) {
    headerEnd = start + 3;
    for (bool firstGroup = true;; firstGroup = false) {
      std::size_t next = headerEnd;
      while (next < end && trimmedView(lines[next]).empty()) ++next;
      if (next == end || (!firstGroup && !isHeaderLabel(lines[next]))) break;
      headerEnd = next;
      while (headerEnd < end && !trimmedView(lines[headerEnd]).empty()) ++headerEnd;
    }
  }
  CategoryLines categories(recipe, record.unplaced);
  bool inCategories = false;  // the line before was the categories line or went on with it
  for (std::size_t h = start + 3; h < headerEnd; ++h) {
    const std::string_view line = lines[h];
    const bool wasInCategories = std::exchange(inCategories, false);
    if (line.starts_with(kAuthorLabel)) {
      author = FirstCapital(Mid(line, 16));
      if (OverRecipeLimit("Recipeby", author)) return bad("the author is too long");
    } else if (line.starts_with(kServingsLabel)) {
      if (auto s = servingsOf(line)) servings = std::move(*s);
      if (OverRecipeLimit("ServingType", servings.type)) return bad("the serving type is too long");
    } else if (line.starts_with(kCategoriesLabel)) {
      if (!categories.first(Mid(line, 17))) return bad("a category is too long");
      inCategories = true;
    } else if (wasInCategories && isCategoryLine(line)) {
      if (!categories.more(Mid(line, 17))) return bad("a category is too long");
      inCategories = true;
    } else if (!trimmedView(line).empty() && !line.starts_with("  Amount  Measure")) {
      record.unplaced.push_back(Trim(line));
    }
  }
  std::size_t i = table ? headerEnd + 1 : headerEnd;
  // Every line of the table down to its first empty line is an ingredient
  // row, those without an amount too.
  for (; table && i < end && !trimmedView(lines[i]).empty(); ++i) {
    ColumnIngredient ingredient = ReadColumnIngredient(lines[i]);
    if (!ingredient.problem.empty()) return bad(ingredient.problem);
    if (ingredient.line) recipe.lines.push_back(std::move(*ingredient.line));
  }
  // The numbered direction lines the book's export writes after the table.
  while (i < end && trimmedView(lines[i]).empty()) ++i;
  for (; i < end; ++i) {
    auto direction = NumberedDirection(lines[i]);
    if (!direction) break;
    recipe.directions.push_back(std::move(*direction));
  }
  recipe.header.emplace_back("Recipeby", Variant(author));
  // A number column takes the number, never its text.
  recipe.header.emplace_back("Servings", Variant(ParseNumber(servings.servings).value_or(1)));
  if (!servings.type.empty()) recipe.header.emplace_back("ServingType", Variant(servings.type));
  if (auto notes = MasterCookNotes(std::span(lines).subspan(i, end - i)))
    recipe.header.emplace_back("Notes", Variant(*notes));
  record.recipe = std::move(recipe);
  return record;
}

}  // namespace

std::optional<std::string> MasterCookNotes(std::span<const std::string_view> lines) {
  // Nutrition blocks stand after the closing rule; in a record without one,
  // they are the blocks at its end. A paragraph of the notes that merely
  // begins with their words is kept.
  const auto beginsNutrition = [](std::string_view line) {
    return line.starts_with("Per Serving ") || line.starts_with("Nutr. Assoc. ");
  };
  // The closing rule is the record's last line of that shape: one in the
  // notes above it stays a line of the notes.
  std::size_t rule = lines.size();
  for (std::size_t k = lines.size(); k > 0 && rule == lines.size(); --k)
    if (IsClosingRuleLine(lines[k - 1])) rule = k - 1;
  std::size_t nutritionFrom = lines.size();
  if (rule == lines.size()) {
    for (std::size_t k = lines.size(); k > 0;) {
      while (k > 0 && trimmedView(lines[k - 1]).empty()) --k;
      std::size_t first = k;
      while (first > 0 && !trimmedView(lines[first - 1]).empty()) --first;
      if (first == k || !beginsNutrition(lines[first])) break;
      nutritionFrom = k = first;
    }
  }
  // The lines before the closing rule, and the cook's lines after it (one
  // empty line at most between their paragraphs).
  std::vector<std::string_view> kept, after;
  bool nutrition = false, closed = false, blockStart = true;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string_view line = lines[k];
    const std::string_view trimmed = trimmedView(line);
    if (k == rule) {
      closed = true;
      blockStart = true;
      continue;
    }
    if (trimmed.empty()) {
      nutrition = false;
    } else if (blockStart && (closed || k >= nutritionFrom) && beginsNutrition(line)) {
      nutrition = true;
    }
    blockStart = trimmed.empty();
    if (nutrition) continue;
    std::string_view text = line;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::vector<std::string_view>& into = closed ? after : kept;
    if (text.empty() && (into.empty() || (closed && into.back().empty()))) continue;
    into.push_back(text);
  }
  for (auto* part : {&kept, &after})
    while (!part->empty() && part->back().empty()) part->pop_back();
  // The lines after the rule follow the notes as a paragraph of their own.
  if (!kept.empty() && !after.empty()) kept.emplace_back();
  kept.insert(kept.end(), after.begin(), after.end());
  if (kept.empty()) return std::nullopt;
  std::string notes;
  for (std::size_t k = 0; k < kept.size(); ++k) {
    if (k > 0) notes += kCrLf;
    notes += kept[k];
  }
  return notes;
}

void ReadMasterCookTextLines(TextFileReader& file, const RecipeRecordSink& sink) {
  ReadRecordsOfFile(file, isRecordStart, AnyEndLine(IsClosingRuleLine), readRecord, sink);
}

void ReadMasterCookTextRecords(std::string_view bytes, const RecipeRecordSink& sink) {
  TextFileReader file = TextFileReader::overBytes(bytes);
  ReadMasterCookTextLines(file, sink);
}

void ReadMxpRecords(std::string_view bytes, const RecipeRecordSink& sink) { ReadMasterCookTextRecords(bytes, sink); }

std::vector<ReadRecipeRecord> ReadMasterCookTextFile(std::string_view bytes) {
  return CollectRecipeRecords([&](const RecipeRecordSink& sink) { ReadMasterCookTextRecords(bytes, sink); });
}

std::vector<ReadRecipeRecord> ReadMxpFile(std::string_view bytes) { return ReadMasterCookTextFile(bytes); }

}  // namespace kelvaro
