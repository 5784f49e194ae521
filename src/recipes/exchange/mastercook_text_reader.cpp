// The MasterCook text reader.
#include "recipes/exchange/mastercook_text_reader.h"


#include "core/text_helpers.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/exchange/column_reader.h"

namespace kelvaro {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kNotesRule = "- - - - - - - - - - - - - - - - - -";
constexpr std::string_view kMasterCookTwoBanner = "*  Exported from  MasterCook II  *";

bool isRecordStart(std::string_view line) { return IsExportedFromLine(Trim(line)); }

bool isTableRule(std::string_view line) { return line.starts_with("--------  "); }

// A servings text: the number the text from column 16 begins with, when it
// is one above 0.
std::optional<std::string> servingsOf(std::string_view line) {
  const std::string value = Trim(Mid(line, 16));
  const std::string token = value.substr(0, value.find(' '));
  if (token.empty() || !IsNumeric(Variant(token))) return std::nullopt;
  const auto number = ParseNumber(token);
  if (!number || !(*number > 0)) return std::nullopt;
  return token;
}

ReadRecipeRecord readRecord(std::int64_t place, const std::vector<std::string_view>& lines, std::size_t start,
                            std::size_t end, MasterCookTail tail) {
  ReadRecipeRecord record;
  record.place = place;
  const auto bad = [&](std::string reason) {
    record.reason = std::move(reason);
    return record;
  };
  // The line after the start line is passed over; the next is the title.
  if (start + 2 >= end) return bad("no title");
  ImportedRecipe recipe;
  recipe.name = WithoutApostrophes(FirstCapital(lines[start + 2]));
  if (recipe.name.empty()) return bad("no title");
  if (Len(recipe.name) > kLongestFieldText) return bad("the title is too long");
  std::string author;
  std::string servings = "1";
  bool inTable = false;
  for (std::size_t i = start + 3; i < end; ++i) {
    const std::string_view line = lines[i];
    if (inTable) {
      if (Trim(line).empty()) {
        inTable = false;
        continue;
      }
      ColumnIngredient ingredient = ReadColumnIngredient(line, false);
      if (!ingredient.problem.empty()) return bad(ingredient.problem);
      if (ingredient.line) recipe.lines.push_back(std::move(*ingredient.line));
    } else if (isTableRule(line)) {
      inTable = true;
    } else if (line.starts_with("Recipe By     :")) {
      author = FirstCapital(Mid(line, 16));
      if (Len(author) > kLongestFieldText) return bad("the author is too long");
    } else if (line.starts_with("Serving Size  :")) {
      if (auto s = servingsOf(line)) servings = *s;
    }
  }
  recipe.header.emplace_back("Recipeby", Variant(author));
  recipe.header.emplace_back("Servings", Variant(servings));
  const std::vector<std::string_view> own(lines.begin() + static_cast<long>(start) + 1,
                                          lines.begin() + static_cast<long>(end));
  if (auto notes = MasterCookNotes(lines[start], own, tail)) recipe.header.emplace_back("Notes", Variant(*notes));
  record.recipe = std::move(recipe);
  return record;
}

}  // namespace

// Each run of blanks on its own: a pass over n blanks leaves a run of k as
// k / n blanks for the n-blank pieces plus the k % n left over.
std::string CollapseBlankRuns(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != ' ') {
      out += text[i++];
      continue;
    }
    std::size_t run = 0;
    while (i < text.size() && text[i] == ' ') ++run, ++i;
    for (std::size_t n = 2; n <= 8; ++n) run = run / n + run % n;
    out.append(run, ' ');
  }
  return out;
}

std::optional<std::string> MasterCookNotes(std::string_view banner, const std::vector<std::string_view>& lines,
                                           MasterCookTail tail) {
  // The record as the text after its start line, each line ended by CR LF,
  // and one CR LF more; cut at every empty line (CR LF CR LF).
  std::string piece(kCrLf);
  for (std::string_view line : lines) {
    piece += line;
    piece += kCrLf;
  }
  piece += kCrLf;
  std::vector<std::string_view> blocks;
  const std::string_view all(piece);
  for (std::size_t from = 0;;) {
    const std::size_t cut = all.find("\r\n\r\n", from);
    if (cut == std::string_view::npos) {
      blocks.push_back(all.substr(from));
      break;
    }
    blocks.push_back(all.substr(from, cut - from));
    from = cut + 4;
  }
  const long last = static_cast<long>(blocks.size()) - 1 - static_cast<long>(tail);
  if (last < 0) return std::nullopt;
  const long headBlocks = Trim(banner) == kMasterCookTwoBanner ? 2 : 3;
  std::string notes;
  for (long j = headBlocks + 1; j <= last; ++j) {
    const std::string_view block = blocks[static_cast<std::size_t>(j)];
    if (LTrim(Left(block, 12)) == "Per Serving ") continue;
    std::string text = Replace(block, kNotesRule, "");
    text = Replace(text, kCrLf, " ");
    text = Replace(Replace(text, "\r", ""), "\n", "");
    notes += text;
  }
  return Trim(CollapseBlankRuns(std::move(notes)));
}

void ReadMasterCookTextRecords(std::string_view bytes, const RecipeRecordSink& sink, MasterCookTail tail) {
  ReadRecordsOfFile(
      bytes, isRecordStart,
      [tail](std::int64_t place, const auto& lines, std::size_t start, std::size_t end) {
        return readRecord(place, lines, start, end, tail);
      },
      sink);
}

void ReadMxpRecords(std::string_view bytes, const RecipeRecordSink& sink) {
  ReadMasterCookTextRecords(bytes, sink, MasterCookTail::Mxp);
}

std::vector<ReadRecipeRecord> ReadMasterCookTextFile(std::string_view bytes, MasterCookTail tail) {
  return CollectRecipeRecords([&](const RecipeRecordSink& sink) { ReadMasterCookTextRecords(bytes, sink, tail); });
}

std::vector<ReadRecipeRecord> ReadMxpFile(std::string_view bytes) {
  return ReadMasterCookTextFile(bytes, MasterCookTail::Mxp);
}

}  // namespace kelvaro
