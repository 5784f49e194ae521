// The recipe record writer and the layouts of its four formats.
#include "recipes/exchange/recipe_writers.h"

#include <cmath>
#include <functional>
#include <optional>

#include "core/field_limits.h"
#include "core/text_files.h"
#include "platform/data/database.h"
#include "platform/system/files.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "platform/value/utf8.h"
#include "recipes/exchange/recipe_store.h"
#include "recipes/exchange/unit_table.h"
#include "core/fractions.h"
#include "core/quantity.h"

namespace kelvaro {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kTableHeading =
    "\r\n\r\n"
    "  Amount  Measure       Ingredient -- Preparation Method\r\n"
    "--------  ------------  --------------------------------\r\n";
// Five empty lines and the closing rule with its empty line.
constexpr std::string_view kClosing = "\r\n\r\n\r\n\r\n\r\n                   - - - - - - - - - - - - - - - - - -\r\n\r\n";
// The nutrition block after the closing, all figures zero.
constexpr std::string_view kNutrition =
    "Per Serving (excluding unknown items): 0 Calories; 0g Fat (0% calories from fat); 0g Protein; 0g "
    "Carbohydrate; 0g Dietary Fiber; 0mg Cholesterol; 0mg Sodium.  Exchanges: 0 Grain(Starch); 0 Lean Meat; 0 "
    "Fat; 0 Other Carbohydrates.\r\n\r\n\r\nNutr. Assoc. : 0 0 0 0 0 0 0 0 0\r\n\r\n";
const std::string kClosingWithNutrition = std::string(kClosing) + std::string(kNutrition);

// What a labelled header line carries.
enum class HeaderValue { Author, Picture, ServingsFiveWide, Servings, ServingsAndType, Categories };
struct HeaderLine {
  std::string_view label;
  HeaderValue value;
};

// Everything that differs between the formats.
struct RecordLayout {
  std::string_view banner;
  std::string_view titleLabel;
  bool emptyLineAfterTitle;
  std::vector<HeaderLine> header;
  std::string_view categorySeparator;
  bool filledCategoriesOnly;  // else all eight places, empty ones too
  std::string_view tableHeading;  // after the header lines, before the ingredient lines
  std::int64_t amountWidth;
  std::string_view amountGap;
  std::int64_t unitWidth;
  std::string_view unitGap;
  std::string_view zeroAmount;  // written for an amount of "0" or none
  bool mealMasterCodes;         // a unit word with a Meal-Master code is written as the code
  std::string_view closing;     // after the directions and notes
  bool windows1252;             // else UTF-8
  std::string_view filter;
};

const RecordLayout& LayoutOf(RecipeFileFormat format) {
  static const RecordLayout kQzw{"* Exported from Kelvaro *", "", true,
                                 {{"Recipe By     : ", HeaderValue::Author},
                                  {"Picture       : ", HeaderValue::Picture},
                                  {"Serving Size  : ", HeaderValue::ServingsFiveWide},
                                  {"Categories    : ", HeaderValue::Categories}},
                                 ",", false, kTableHeading, 8, "  ", 12, "  ", "0", false, kClosingWithNutrition,
                                 false, "Kelvaro Format (*.qzw)|*.qzw|"};
  static const RecordLayout kMasterCook{"* Exported from MasterCook *", "", true,
                                        {{"Recipe By     : ", HeaderValue::Author},
                                         {"Serving Size  : ", HeaderValue::Servings},
                                         {"Categories    : ", HeaderValue::Categories}},
                                        "   ", false, kTableHeading, 8, "  ", 12, "  ", "", false, kClosing,
                                        true, "Text Format (*.txt)|*.txt|"};
  static const RecordLayout kMxp = [] {
    RecordLayout l = kMasterCook;
    l.closing = kClosingWithNutrition;
    l.filter = "MasterCook 4 (*.mxp)|*.mxp|";
    return l;
  }();
  static const RecordLayout kMealMaster{"---------- Recipe via Meal-Master (tm) v8.02", "      Title: ", false,
                                        {{" Categories: ", HeaderValue::Categories},
                                         {"      Yield: ", HeaderValue::ServingsAndType}},
                                        ", ", true, kCrLf, 7, " ", 2, " ", "", true, "\r\n-----\r\n\r\n",
                                        true, "Meal Master (tm) v8.02 (*.txt)|*.txt|"};
  switch (format) {
    case RecipeFileFormat::Qzw: return kQzw;
    case RecipeFileFormat::MasterCook: return kMasterCook;
    case RecipeFileFormat::Mxp: return kMxp;
    case RecipeFileFormat::MealMaster: break;
  }
  return kMealMaster;
}

// Filled with blanks on the left to `width` characters; a longer text whole.
void appendRight(std::string& out, std::string_view text, std::int64_t width) {
  const std::int64_t n = Len(text);
  if (n < width) out.append(static_cast<std::size_t>(width - n), ' ');
  out += text;
}

// Cut to or filled on the right to `width` characters.
std::string fixedWidth(std::string_view text, std::int64_t width) {
  std::string out = Left(text, width);
  out.append(static_cast<std::size_t>(width - Len(out)), ' ');
  return out;
}

std::string categoryText(const RecordLayout& layout, const std::array<std::string, 8>& slots) {
  std::string out = slots[0];
  for (std::size_t i = 1; i < slots.size(); ++i) {
    if (layout.filledCategoriesOnly && slots[i].empty()) continue;
    (out += layout.categorySeparator) += slots[i];
  }
  return out;
}

std::string headerValue(const RecordLayout& layout, HeaderValue value, const ExportRecipe& r) {
  switch (value) {
    case HeaderValue::Author: return r.author;
    case HeaderValue::Picture: return r.picture;
    case HeaderValue::ServingsFiveWide: return fixedWidth(r.servings, 5) + " " + r.servingType;
    // The serving type after the servings, as the readers take it back: a
    // MasterCook line has room for it before its preparation time.
    case HeaderValue::Servings: return r.servingType.empty() ? r.servings : r.servings + "     " + r.servingType;
    case HeaderValue::ServingsAndType: return r.servingType.empty() ? r.servings : r.servings + " " + r.servingType;
    case HeaderValue::Categories: break;
  }
  return categoryText(layout, r.categories);
}

// The amount of a line: the kitchen fraction when the readers read it back
// as the book's quantity to two decimals and it fits the amount column;
// else the quantity's own figure (.19 is no 1/4).
std::string amountText(const RecordLayout& layout, std::string_view quantity) {
  std::string fraction = Trim(FormatFractionExport(quantity));
  const auto value = ParseNumber(Trim(quantity));
  if (!value || !std::isfinite(*value)) return fraction;
  const std::string back = ParseQuantity(fraction);
  const auto read = back.empty() ? std::nullopt : ParseNumber(back);
  if (read && std::llround(*read * 100) == std::llround(*value * 100) && Len(fraction) <= layout.amountWidth)
    return fraction;
  return NumberToText(static_cast<double>(std::llround(*value * 100)) / 100);
}

// The widest ingredient text of a Meal-Master line: it ends by column 39,
// short of the second column the readers look for from column 42.
constexpr std::size_t kMealMasterTextWidth = 28;

// A long Meal-Master ingredient text in the pieces the format writes it in:
// the first on the ingredient's line, each further one on a continuation
// line after its "-" (so one narrower). A piece ends at a lone blank, which
// the reader puts back when it joins them, before a word that begins with no
// "-" (the reader takes a continuation's dashes off); a word wider than a
// line is cut.
std::vector<std::string_view> mealMasterPieces(std::string_view text) {
  const std::vector<std::size_t> at = utf8::characterOffsets(text);  // at[k]: byte of character k
  const std::size_t n = at.size() - 1;
  const auto is = [&](std::size_t k, char c) { return k < n && text[at[k]] == c; };
  std::vector<std::string_view> pieces;
  std::size_t from = 0, width = kMealMasterTextWidth;
  while (n - from > width) {
    std::size_t cut = 0, next = 0;
    for (std::size_t k = from + width; k > from && !cut; --k)
      if (is(k, ' ') && !is(k - 1, ' ') && !is(k + 1, ' ') && !is(k + 1, '-')) cut = k, next = k + 1;
    for (std::size_t k = from + width; k > from && !cut; --k)
      if (!is(k, ' ') && !is(k, '-') && !is(k - 1, ' ')) cut = next = k;
    if (!cut) break;
    pieces.push_back(text.substr(at[from], at[cut] - at[from]));
    from = next;
    width = kMealMasterTextWidth - 1;
  }
  pieces.push_back(text.substr(at[from]));
  return pieces;
}

void appendLine(std::string& out, const RecordLayout& layout, const ExportRecipe::Line& line) {
  std::string amount = amountText(layout, line.quantity);
  if (amount.empty() || amount == "0") amount = layout.zeroAmount;
  std::string unit = Trim(line.units);
  std::string text = Trim(line.ingredients);
  if (layout.mealMasterCodes) {
    // A unit word without a code that won't fit the code's two columns goes
    // before the text, where the reader keeps it.
    if (const std::string_view code = MealMasterCodeFor(unit); !code.empty()) {
      unit = code;
    } else if (Len(unit) > layout.unitWidth) {
      text = text.empty() ? unit : unit + " " + text;
      unit.clear();
    }
  }
  const auto fields = [&](std::string_view amountField, std::string_view unitField) {
    appendRight(out, amountField, layout.amountWidth);
    out += layout.amountGap;
    appendRight(out, unitField, layout.unitWidth);
    out += layout.unitGap;
  };
  fields(amount, unit);
  if (!layout.mealMasterCodes || text.size() <= kMealMasterTextWidth) {
    (out += text) += kCrLf;
    return;
  }
  const std::vector<std::string_view> pieces = mealMasterPieces(text);
  (out += pieces.front()) += kCrLf;
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    fields("", "");
    ((out += '-') += pieces[k]) += kCrLf;
  }
}

void appendRecord(std::string& out, const RecordLayout& layout, const ExportRecipe& r) {
  out += kCrLf;
  (out += layout.banner) += kCrLf;
  out += kCrLf;
  ((out += layout.titleLabel) += r.name) += kCrLf;
  if (layout.emptyLineAfterTitle) out += kCrLf;
  for (const HeaderLine& line : layout.header) ((out += line.label) += headerValue(layout, line.value, r)) += kCrLf;
  out += layout.tableHeading;
  for (const auto& line : r.lines) appendLine(out, layout, line);
  out += kCrLf;
  for (const auto& step : r.steps) (((out += step.number) += "   ") += step.text) += kCrLf;
  if (!r.notes.empty()) (out += r.notes) += kCrLf;
  out += layout.closing;
}

// A stored text longer than its field takes, which the readers of every
// format refuse (a copy from outside, a book older than the windows' limits),
// raises naming it: the file would lose the recipe. The texts as written
// (the lines' trimmed).
void checkLimits(const ExportRecipe& r) {
  const std::string recipe = " of recipe \"" + (Len(r.name) > 40 ? Left(r.name, 40) + "..." : r.name) + "\"";
  const auto check = [&](const char* table, std::string_view field, std::string_view text, const std::string& what) {
    CheckLimit(text, FieldLimit(table, field), what, "Recipe Export");
  };
  check("tblrecipedetails", "Recipe", r.name, "the name" + recipe);
  check("tblrecipedetails", "Recipeby", r.author, "the author" + recipe);
  check("tblrecipedetails", "picturepath", r.picture, "the picture" + recipe);
  check("tblrecipedetails", "ServingType", r.servingType, "the serving type" + recipe);
  for (std::size_t k = 0; k < kCategoryColumns.size(); ++k)
    check("tblrecipedetails", kCategoryColumns[k], r.categories[k], "a category" + recipe);
  for (std::size_t k = 0; k < r.lines.size(); ++k) {
    const std::string line = " of line " + std::to_string(k + 1) + recipe;
    check("tblingredients", "Units", Trim(r.lines[k].units), "the unit" + line);
    check("tblingredients", "Ingredients", Trim(r.lines[k].ingredients), "the ingredient" + line);
  }
}

// The recipe as the files carry it, its texts within their fields' limits.
std::optional<ExportRecipe> readChecked(Database& db, std::int64_t id) {
  auto recipe = ReadExportRecipe(db, id);
  if (recipe) checkLimits(*recipe);
  return recipe;
}

}  // namespace

std::string RecipeRecordText(RecipeFileFormat format, const ExportRecipe& recipe) {
  std::string out;
  appendRecord(out, LayoutOf(format), recipe);
  return out;
}

std::optional<ExportRecipe> ReadExportRecipe(Database& db, std::int64_t id) {
  std::optional<ExportRecipe> recipe;
  db.forEachRowView(
      "SELECT Recipe, Recipeby, picturepath, Servings, ServingType, Notes, Categoryname, Categoryname2, "
      "Categoryname3, Categoryname4, Categoryname5, Categoryname6, Categoryname7, Categoryname8 "
      "FROM tblrecipedetails WHERE ID = ?",
      {id}, [&](const Database::RowView& row) {
        ExportRecipe& r = recipe.emplace();
        r.name = row.text(0);
        r.author = row.text(1);
        r.picture = row.text(2);
        r.servings = row[3].toTextOrEmpty();
        r.servingType = row.text(4);
        r.notes = row.text(5);
        for (int c = 0; c < 8; ++c) r.categories[c] = row.text(6 + c);
      });
  if (!recipe) return recipe;
  db.forEachRowView("SELECT Quantity, Units, Ingredients FROM tblingredients WHERE RecipeID = ? "
                    "ORDER BY Steps, ingredientid",
                    {id}, [&](const Database::RowView& row) {
                      // The stored number's text only feeds the fraction formatter.
                      recipe->lines.push_back({std::string(row.text(0)), std::string(row.text(1)),
                                               std::string(row.text(2))});
                    });
  db.forEachRowView("SELECT Steps, Directions FROM tbldirections WHERE RecipeID = ? ORDER BY Steps, directionsid",
                    {id}, [&](const Database::RowView& row) {
                      recipe->steps.push_back({row[0].toTextOrEmpty(), std::string(row.text(1))});
                    });
  return recipe;
}

std::vector<std::int64_t> AllRecipeIds(Database& db) {
  std::vector<std::int64_t> ids;
  db.forEachRowView("SELECT ID FROM tblrecipedetails ORDER BY ID", {},
                    [&](const Database::RowView& row) { ids.push_back(row[0].toInt64()); });
  return ids;
}

// A Windows-1252 format whose text holds a character that code page lacks
// is written again from its start in UTF-8 behind a byte-order mark, as
// PutRecordParts does.
std::int64_t WriteRecipeExportParts(Database& db, RecipeFileFormat format, const std::vector<std::int64_t>& ids,
                                    const std::function<void(std::string_view)>& put,
                                    const std::function<void()>& startOver) {
  const RecordLayout& layout = LayoutOf(format);
  // The recipes read as of one moment on a file, holding no writer's turn.
  const Database::ReadScope snapshot(db);
  const std::int64_t records = PutRecordParts(
      ids, layout.windows1252,
      [&](std::int64_t id, std::string& record) {
        const auto recipe = readChecked(db, id);
        if (recipe) appendRecord(record, layout, *recipe);
        return recipe.has_value();
      },
      put, startOver);
  return records;
}

std::string RecipeExportText(Database& db, RecipeFileFormat format, const std::vector<std::int64_t>& ids) {
  const RecordLayout& layout = LayoutOf(format);
  // The recipes read as of one moment on a file, holding no writer's turn.
  const Database::ReadScope snapshot(db);
  std::string out;
  for (const std::int64_t id : ids)
    if (const auto recipe = readChecked(db, id)) appendRecord(out, layout, *recipe);
  return out;
}

std::string RecipeExportBytes(Database& db, RecipeFileFormat format, const std::vector<std::int64_t>& ids) {
  std::string bytes;
  WriteRecipeExportParts(
      db, format, ids, [&](std::string_view part) { bytes += part; }, [&] { bytes.clear(); });
  return bytes;
}

void WriteRecipeExport(Database& db, RecipeFileFormat format, const std::vector<std::int64_t>& ids,
                       const std::filesystem::path& file, FileAccess access) {
  // A failing file step raises 75 "Path/File access error", as WriteFileWhole
  // does; a full disk says so (61 "Disk full").
  const auto fileStep = [&file](const std::function<void()>& step) {
    try {
      step();
    } catch (const UnreplaceableTarget&) {
      throw;
    } catch (const RuntimeError& e) {
      if (e.number() == err::kDiskFull) throw;
      throw RuntimeError(75, "Path/File access error", file.string());
    }
  };
  std::optional<WholeFileWriter> writer;
  fileStep([&] { writer.emplace(file, access); });
  WriteRecipeExportParts(
      db, format, ids, [&](std::string_view part) { fileStep([&] { writer->write(part); }); },
      [&] { fileStep([&] { writer->startOver(); }); });
  fileStep([&] { writer->finish(); });
}

std::string QzwExportText(Database& db, const std::vector<std::int64_t>& ids) {
  return RecipeExportText(db, RecipeFileFormat::Qzw, ids);
}

const std::vector<std::string_view>& QzwTrailerLines() {
  static const std::vector<std::string_view> lines = SplitTextLines(kClosingWithNutrition, LineEnds::Any);
  return lines;
}

std::string_view QzwBannerLine() { return LayoutOf(RecipeFileFormat::Qzw).banner; }

std::string_view RecipeFileFilter(RecipeFileFormat format) { return LayoutOf(format).filter; }

}  // namespace kelvaro
