// The recipe card's heading and the figures it shows: the total cost for the
// serving amount printed, the yield in the recipe's yield measure, copies.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/app/app.h"
#include "platform/print/picture.h"
#include "platform/print/printer.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/runtime_error.h"
#include "platform/value/text.h"
#include "recipes/recipe_card_parts.h"
#include "recipes/recipe_records.h"

namespace kelvaro {

namespace {

// Null, an empty Variant and text that does not parse all give nothing, so callers can tell a
// missing figure from a real 0.
std::optional<double> NumberIn(const Variant& v) {
  if (v.isNull() || v.isEmpty()) return std::nullopt;
  if (v.isNumber()) return v.toDouble();
  return ParseNumber(v.toTextOrEmpty());
}

// The yield measures: U.S. ones from the lines' total yield in pounds, metric
// ones by adding the lines in the measure's large and small units.
struct YieldMeasure {
  const char* code;
  const char* unit;
  double factor;       // U.S.: pounds to the unit
  const char* large;   // metric: the units added, 1000 small to the large
  const char* small;
  bool inLarge;        // the sum shown in the large unit
};
// A null `large` marks a U.S. row, which uses only `factor`: 10 pounds are 160 oz or 5 Qt. Metric
// rows ignore their factor of 0 and differ in pairs only by `inLarge` and the unit shown. The unit
// names must match the lines' stored units exactly.
constexpr YieldMeasure kYieldMeasures[] = {
    {"uswt", "lb", 1, nullptr, nullptr, false},          {"usoz", "oz", 16, nullptr, nullptr, false},
    {"usvol", "Qt", 0.5, nullptr, nullptr, false},       {"metrickg", "kg", 0, "kg", "gm", true},
    {"metricwt", "gm", 0, "kg", "gm", false},            {"metricL", "Litre", 0, "litres", "ml", true},
    {"metricvol", "ml", 0, "litres", "ml", false},
};

// A stored picture path ("\pictures\x.jpg") as a file inside the program's
// folder; nothing for a path that leads out of it.
std::optional<std::filesystem::path> PictureInFolder(App& app, const std::string& stored) {
  // Both paths are normalized first, so that ".." steps in the stored path are folded away before
  // the two are compared.
  const std::filesystem::path root = app.folder().root().lexically_normal();
  const std::filesystem::path file = app.folder().resolve(stored).lexically_normal();
  // The relative path is empty when the two share no root, such as another drive, and starts with
  // ".." when the file lies outside the folder.
  const std::filesystem::path inside = file.lexically_relative(root);
  if (inside.empty() || *inside.begin() == "..") return std::nullopt;
  return file;
}

PrintItem FieldItem(const Variant& v) { return v.isNull() ? PrintItem("") : PrintItem(v); }

}  // namespace

// A cost of 12 stored for 4 servings gives 12 / 4 * 6 = 18 for an amount of 6. Zero servings give
// nothing instead of a division by zero.
std::optional<double> CostForServings(const CardRecipe& recipe, const Variant& amount, double cost) {
  const auto servings = NumberIn(recipe.servings);
  const auto scaled = NumberIn(amount);
  if (!servings || *servings == 0 || !scaled) return std::nullopt;
  return cost / *servings * *scaled;
}

// The reference points into `recipe`, so it must not outlive it.
const Variant& CardServings(const RecipeCard& card, const CardRecipe& recipe) {
  return card.severalSelected ? recipe.servings : recipe.newservings;
}

// Cost and yield are worked out independently: a missing cost leaves its text empty but the yield
// is still measured.
CardFigures ComputeCardFigures(const CardRecipe& recipe, const Variant& amount, const std::string& totalYield,
                               const std::vector<CardLine>& lines) {
  CardFigures f;
  if (const auto cost = NumberIn(recipe.totalcost))
    if (const auto scaled = CostForServings(recipe, amount, *cost)) f.totalCost = FormatNumber(*scaled, "####.00");
  // This applies to metric measures too, although their sum comes from the lines: without a total
  // yield the figure stays 0 with no unit.
  if (ParseNumber(totalYield).value_or(0) == 0) return f;
  const MeasuredYield y = MeasureYield(recipe, amount, totalYield, lines);
  f.yield = y.total;
  f.yieldUnit = y.unit;
  return f;
}

MeasuredYield MeasureYield(const CardRecipe& recipe, const Variant& amount, const std::string& totalYield,
                           const std::vector<CardLine>& lines) {
  MeasuredYield y;
  const auto servings = NumberIn(recipe.servings);
  const auto scaled = NumberIn(amount);
  const bool scales = servings && *servings != 0 && scaled;
  const std::string code = recipe.yieldtype.toTextOrEmpty();
  const auto m = std::ranges::find_if(kYieldMeasures, [&](const YieldMeasure& k) { return code == k.code; });
  if (m == std::end(kYieldMeasures)) return y;
  // Set before any scaling, so a known measure keeps its unit even when the total stays 0.
  y.unit = m->unit;
  if (!m->large) {
    // With 10 pounds for 4 servings, 6 servings in oz give 10 / 4 * 6 * 16 = 240.
    if (scales) y.total = Val(FormatNumber(Val(totalYield) / *servings * *scaled * m->factor, "####.##"));
    return y;
  }
  double sum = 0;
  for (const CardLine& line : lines) {
    const double q = ParseNumber(line.quantity).value_or(0);
    // Summed in the small unit: 2 kg and 500 gm make 2500. Each line is rounded before it is
    // added, and lines in other units add nothing.
    if (line.units == m->large) sum += Val(FormatNumber(q, "##.000")) * 1000;
    else if (line.units == m->small) sum += Val(FormatNumber(q, "##"));
  }
  // Scaling comes before the change to the large unit: 2500 gm for 4 servings become 5000 for 8,
  // then 5 kg. Without servings or an amount the sum stays unscaled, unlike the U.S. total, which
  // stays 0.
  if (sum != 0 && scales) sum = Val(FormatNumber(sum / *servings * *scaled, "##"));
  if (sum != 0 && m->inLarge) sum = Val(FormatNumber(sum / 1000, "##.000"));
  y.total = sum;
  return y;
}

std::vector<std::string> CategoryLines(const std::array<Variant, 8>& slots) {
  std::vector<std::string> lines;
  int onLine = 0;
  for (const Variant& slot : slots) {
    const std::string name = slot.toTextOrEmpty();
    if (name.empty()) continue;
    // Only the first line is capped, so with all eight slots filled five names go on it and three
    // on the second.
    if (lines.empty() || (lines.size() == 1 && onLine == 5)) {
      lines.push_back(name);
      onLine = 1;
    } else {
      lines.back() += " , " + name;
      ++onLine;
    }
  }
  return lines;
}

void PrintRecipeHeading(const RecipeCard& card, const CardRecipe& recipe, const std::vector<CardLine>& lines) {
  Printer& p = card.printer;
  const Variant& amount = CardServings(card, recipe);
  const CardFigures f = ComputeCardFigures(recipe, amount, TotalYieldText(card.db, card.id), lines);
  const CardOptions& on = card.options;
  // Clamped while still 64 bits wide, so the cast to int cannot overflow.
  p.setCopies(static_cast<int>(std::clamp<std::int64_t>(on.copies, 1, 999)));
  p.setFontBold(false);
  p.setFontName("Courier New");
  p.setFontSize(12);
  for (int i = 0; i < 4; ++i) p.print();
  p.setFontSize(16);
  p.setFontBold(true);
  p.print({spc(4), Trim(recipe.recipe.toTextOrEmpty())});
  p.setFontBold(false);
  p.setFontSize(10);
  PrintRuleLine(p);
  if (on.author && !recipe.recipeby.toTextOrEmpty().empty())
    p.print({spc(10), "Recipe By:", spc(2), Trim(recipe.recipeby.toTextOrEmpty())});
  if (on.categories) {
    const std::vector<std::string> categories = CategoryLines(recipe.categories);
    for (std::size_t i = 0; i < categories.size(); ++i) {
      if (i == 0) p.print({spc(9), "Categories: ", spc(1), categories[i]});
      else p.print({spc(22), categories[i]});
    }
  }
  p.print({spc(13), "Serves:", spc(1), FieldItem(amount), keepLine});
  p.print({"- ", recipe.servingtype.toTextOrEmpty()});
  if (on.yield) p.print({spc(14), "Yield:", spc(1), f.yield, f.yieldUnit});
  const auto cost = NumberIn(recipe.totalcost);
  // A filled total cost means the stored servings are a number other than 0, so the per-serving
  // division below is sound and its fallback of 1 is not reached.
  if (on.cost && cost && *cost != 0 && !f.totalCost.empty()) {
    p.print({spc(9), "Total Cost:", spc(2), card.currency, " ", f.totalCost});
    const std::string perServing = FormatNumber(*cost / NumberIn(recipe.servings).value_or(1), "####.00");
    // Compared as printed text, so a card for one serving does not show the same amount twice.
    if (perServing != f.totalCost)
      p.print({spc(3), "Cost Per Serving:", spc(2), card.currency, " ", perServing});
    if (card.shownYield != 0)
      p.print({spc(5), "Cost Per Yield:", spc(2), card.currency, " ",
               FormatNumber(Val(f.totalCost) / card.shownYield, "####.00"), " Per ", f.yieldUnit});
  }
  p.print();
  const std::string picture = recipe.picturepath.toTextOrEmpty();
  if (on.picture && !picture.empty()) {
    // Three quarters of the ingredient editor's picture box, whatever the
    // picture's own proportions; a missing file leaves its space empty.
    constexpr double kWidth = 0.75 * 5415, kHeight = 0.75 * 3975;
    p.setCurrentX(800);
    const double top = p.currentY();
    if (const auto file = PictureInFolder(card.app, picture)) {
      try {
        p.paintPicture(Picture::load(*file), 800, top, kWidth, kHeight);
      } catch (const RuntimeError&) {
      }
    }
    // Counted from the saved top, not from wherever painting left the position, so the text below
    // starts at the same height with or without a picture.
    p.setCurrentY(top + kHeight);
  }
  p.print();
  p.setFontSize(12);
  p.setFontUnderline(true);
  p.print({spc(5), "Ingredients"});
  p.setFontUnderline(false);
  p.setFontSize(6);
  p.print({" "});
  // The ingredient list sets no size of its own and prints in the 12 points left here.
  p.setFontSize(12);
}

}  // namespace kelvaro
