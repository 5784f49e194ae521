// The own recipe text format's reader.
#include "recipes/exchange/qzw_reader.h"

#include <algorithm>
#include <cctype>

#include "core/text_files.h"
#include "core/text_helpers.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/exchange/column_reader.h"
#include "recipes/exchange/recipe_writers.h"

namespace kelvaro {
namespace {

constexpr std::string_view kClosingRule = "                   - - - - - - - - - - - - - - - - - -";
constexpr int kEmptyLinesBeforeRule = 5;

bool isTableRule(std::string_view line) { return line.starts_with("--------  "); }

// Column 17 on, capitalised as the author and picture lines are stored.
std::string labelledValue(std::string_view line) { return FirstCapital(Mid(line, 17)); }

// The notes: the record's lines after its ingredient table (from `from`) up
// to the empty lines before its closing rule (or, in a cut record, its last
// line that is not empty), as written.
std::string notesOf(const std::vector<std::string_view>& lines, std::size_t from, std::size_t end) {
  std::size_t stop = end;
  for (std::size_t k = from; k < end; ++k)
    if (lines[k] == kClosingRule) {
      stop = k;
      for (int n = 0; n < kEmptyLinesBeforeRule && stop > from && lines[stop - 1].empty(); ++n) --stop;
      break;
    }
  if (stop == end)
    while (stop > from && Trim(lines[stop - 1]).empty()) --stop;
  std::string notes;
  for (std::size_t k = from; k < stop; ++k) {
    if (k > from) notes += "\r\n";
    notes += lines[k];
  }
  return notes;
}

// An import cleans the texts it reads; a restore takes them as written.
enum class QzwRead { Import, Restore };

ReadRecipeRecord readRecord(QzwRead how, std::int64_t place, const std::vector<std::string_view>& lines,
                            std::size_t start, std::size_t end) {
  const bool restore = how == QzwRead::Restore;
  ReadRecipeRecord record;
  record.place = place;
  const auto bad = [&](std::string reason) {
    record.reason = std::move(reason);
    return record;
  };
  if (start + 2 >= end) return bad("no name");
  ImportedRecipe recipe;
  recipe.name = restore ? Trim(lines[start + 2]) : ProperCase(WithoutApostrophes(Trim(lines[start + 2])));
  if (recipe.name.empty()) return bad("no name");
  if (OverRecipeLimit("Recipe", recipe.name)) return bad("the name is too long");
  auto& header = recipe.header;
  double servings = 1;
  std::optional<std::size_t> notesFrom;
  for (std::size_t i = start + 3; i < end && !notesFrom; ++i) {
    const std::string_view line = lines[i];
    if (isTableRule(line)) {
      std::size_t k = i + 1;
      for (; k < end && !Trim(lines[k]).empty(); ++k) {
        ColumnIngredient ingredient = ReadColumnIngredient(lines[k], restore);
        if (!ingredient.problem.empty()) return bad(ingredient.problem);
        if (ingredient.line) recipe.lines.push_back(std::move(*ingredient.line));
      }
      notesFrom = std::min(k + 1, end);
    } else if (line.starts_with("Recipe By ") || line.starts_with("Picture   ")) {
      const bool author = line.starts_with("Recipe By ");
      std::string value = restore ? Trim(Mid(line, 17)) : labelledValue(line);
      if (OverRecipeLimit(author ? "Recipeby" : "picturepath", value))
        return bad(author ? "the author is too long" : "the picture is too long");
      if (!author) value = PicturePathInsideFolder(value);
      header.emplace_back(author ? "Recipeby" : "picturepath", Variant(value));
    } else if (line.starts_with("Serving Si")) {
      const std::string amount = Trim(Mid(line, 17, 5));
      const auto number = IsNumeric(Variant(amount)) ? ParseNumber(amount) : std::nullopt;
      if (number && *number > 0) {
        servings = *number;
        const std::string type = Trim(Mid(line, 22));
        if (OverRecipeLimit("ServingType", type)) return bad("the serving type is too long");
        header.emplace_back("ServingType", Variant(type));
      }
    } else if (line.starts_with("Categories")) {
      // Eight fields at the first seven commas; the last takes the rest.
      const std::string categories = Trim(Mid(line, 16));
      std::string_view list = categories;
      for (std::size_t slot = 0; slot < 8 && !list.empty(); ++slot) {
        const std::size_t comma = slot < 7 ? list.find(',') : std::string_view::npos;
        const std::string field(list.substr(0, comma));
        if (OverRecipeLimit(kCategoryColumns[slot], field)) return bad("a category is too long");
        if (!field.empty()) header.emplace_back(kCategoryColumns[slot], Variant(field));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
      }
    }
  }
  header.emplace_back("Servings", Variant(servings));
  if (notesFrom) {
    std::size_t from = *notesFrom;
    // The numbered lines right after the table are the direction rows the
    // writer wrote; the rest of the block is the notes.
    for (; from < end; ++from) {
      auto direction = NumberedDirection(lines[from]);
      if (!direction) break;
      recipe.directions.push_back(std::move(*direction));
    }
    header.emplace_back("Notes", Variant(notesOf(lines, from, end)));
  }
  record.recipe = std::move(recipe);
  return record;
}

// The writer's closing rule, at any indent.
bool isClosingRule(std::string_view line) { return Trim(line) == Trim(kClosingRule); }

// A line of the writer's trailer as the file holds it: the empty lines and
// the rule as written, a nutrition line by its first words (its figures are
// the writer's).
bool trailerLine(std::string_view written, std::string_view line) {
  if (written.empty() || isClosingRule(written)) return line == written;
  return line.starts_with(written.substr(0, written.find(' ', written.find(' ') + 1)));
}

// The program's own backup ends with the writer's whole trailer, its last
// line ended as the lines before it: any cut leaves less (a part of the
// trailer or of a line, the first lines of a next record).
bool endsWithWholeTrailer(const TextFileReader& file, const std::vector<std::string_view>& lines) {
  const std::vector<std::string_view>& trailer = QzwTrailerLines();
  if (lines.size() < trailer.size() || !file.lineEnded()) return false;
  if (!file.lineEndBefore().empty() && file.lineEnd() != file.lineEndBefore()) return false;
  return std::equal(trailer.begin(), trailer.end(), lines.end() - static_cast<std::ptrdiff_t>(trailer.size()),
                    trailerLine);
}

// The shape the writer gives every record of the backup: its lines end with
// the whole trailer, then at most the empty line that opens the next record;
// the trailer's first appearance is that one. What is wrong otherwise.
std::string backupRecordShape(std::int64_t place, const std::vector<std::string_view>& lines, std::size_t start,
                              std::size_t end) {
  const std::vector<std::string_view>& trailer = QzwTrailerLines();
  const std::string where = std::to_string(place);
  for (std::size_t at = start; at + trailer.size() <= end; ++at) {
    if (!std::equal(trailer.begin(), trailer.end(), lines.begin() + static_cast<std::ptrdiff_t>(at), trailerLine))
      continue;
    const std::size_t after = at + trailer.size();
    if (after == end || (after + 1 == end && lines[after].empty())) return {};
    return "holds lines outside any recipe after recipe " + where;
  }
  return "has recipe " + where + " without its closing lines";
}

// A restore reads the program's own backup: a last record without the
// writer's whole trailer is a cut there, and a line outside any record
// (before the first, after a record's trailer) or a record without its
// trailer is damage.
void readFile(TextFileReader& file, QzwRead how, const RecipeRecordSink& sink) {
  const auto read = [how](std::int64_t place, const std::vector<std::string_view>& lines, std::size_t start,
                          std::size_t end) { return readRecord(how, place, lines, start, end); };
  if (how == QzwRead::Import)
    return ReadRecordsOfFile(file, IsExportedFromLine, AnyEndLine(isClosingRule), read, sink);
  const auto whole = [&file](const std::vector<std::string_view>& lines) { return endsWithWholeTrailer(file, lines); };
  // The writer opens every record with one empty line.
  std::int64_t before = 0;
  bool blankBefore = true;
  const auto readInShape = [&](std::int64_t place, const std::vector<std::string_view>& lines, std::size_t start,
                               std::size_t end) {
    ReadRecipeRecord record = readRecord(how, place, lines, start, end);
    record.damage = place == 1 && (before > 1 || !blankBefore) ? "holds lines outside any recipe before recipe 1"
                    : lines[start] != QzwBannerLine()
                        ? "has recipe " + std::to_string(place) + " with a damaged first line"
                        : backupRecordShape(place, lines, start, end);
    return record;
  };
  ReadRecordsOfFile(
      file, IsExportedFromLine, whole, readInShape,
      [&sink](ReadRecipeRecord&& record) {
        RequireEndLine(record);
        return sink(std::move(record));
      },
      [&](std::string_view line) {
        ++before;
        blankBefore = blankBefore && Trim(line).empty();
      });
}

}  // namespace

std::string PicturePathInsideFolder(std::string_view path) {
  std::string text(path);
  if (text.starts_with('/')) return {};
  std::string_view rest(text);
  if (rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':') rest.remove_prefix(2);
  int depth = 0;
  for (std::size_t from = 0; from <= rest.size();) {
    std::size_t next = rest.find_first_of("/\\", from);
    if (next == std::string_view::npos) next = rest.size();
    const std::string_view part = rest.substr(from, next - from);
    if (part == "..") {
      if (--depth < 0) return {};
    } else if (!part.empty() && part != ".") {
      ++depth;
    }
    from = next + 1;
  }
  return text;
}

void ReadQzwLines(TextFileReader& file, const RecipeRecordSink& sink) { readFile(file, QzwRead::Import, sink); }

void ReadQzwBackupLines(TextFileReader& file, const RecipeRecordSink& sink) {
  readFile(file, QzwRead::Restore, sink);
}

void ReadQzwRecords(std::string_view bytes, const RecipeRecordSink& sink) {
  TextFileReader file = TextFileReader::overBytes(bytes);
  ReadQzwLines(file, sink);
}

void ReadQzwBackupRecords(std::string_view bytes, const RecipeRecordSink& sink) {
  TextFileReader file = TextFileReader::overBytes(bytes);
  ReadQzwBackupLines(file, sink);
}

std::vector<ReadRecipeRecord> ReadQzwFile(std::string_view bytes) {
  return CollectRecipeRecords([&](const RecipeRecordSink& sink) { ReadQzwRecords(bytes, sink); });
}

std::vector<ReadRecipeRecord> ReadQzwBackup(std::string_view bytes) {
  return CollectRecipeRecords([&](const RecipeRecordSink& sink) { ReadQzwBackupRecords(bytes, sink); });
}

}  // namespace kelvaro
