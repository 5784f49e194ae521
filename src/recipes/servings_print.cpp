// The multi-serving printout: page plan, heading, serving blocks.
#include "recipes/servings_print.h"

#include <cmath>
#include <limits>

#include "core/card_quantities.h"
#include "core/database/open_database.h"
#include "core/database/step_scope.h"
#include "core/fractions.h"
#include "platform/app/app.h"
#include "platform/print/printer.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/card_records.h"
#include "recipes/recipe_card_parts.h"
#include "recipes/recipe_records.h"
#include "recipes/servings_records.h"

namespace kelvaro {

namespace {

// Blocks a page takes, by the recipe's number of ingredient lines.
struct Band {
  // Inclusive upper bound of ingredient lines for the band.
  std::int64_t upTo;
  int blocks;
};
// Searched from the top and the first match wins, so the rows must stay in ascending order of
// upTo. The last row's bound is the largest 64-bit value, so no count falls through.
constexpr Band kBands[] = {{5, 6}, {8, 5}, {11, 4}, {16, 3}, {27, 2}, {std::numeric_limits<std::int64_t>::max(), 1}};

// Null and empty give no number; a numeric value is taken directly, and anything else is parsed
// from its text.
std::optional<double> NumberIn(const Variant& v) {
  if (v.isNull() || v.isEmpty()) return std::nullopt;
  if (v.isNumber()) return v.toDouble();
  return ParseNumber(v.toTextOrEmpty());
}

// What stays the same for every block of one printout. It holds references to locals of
// PrintServings, so it must not outlive that call.
struct Block {
  Printer& p;
  const CardRecipe& recipe;
  const std::vector<ServingLine>& lines;
  bool printYield, decimals, smartFractions;
};

// Run at the top of every page, so it sets font name, size, bold and underline itself rather than
// relying on what the last block left. The cap of 999 is applied before the cast, which keeps a
// huge copies value within int.
void PrintHeading(Printer& p, const CardRecipe& recipe, double copies) {
  // Copies rounded half to even (2.5 gives 2); below 1 gives 1.
  p.setCopies(copies >= 1 ? static_cast<int>(std::min(std::nearbyint(copies), 999.0)) : 1);
  p.setFontBold(false);
  p.setFontName("Arial");
  p.setFontSize(9);
  p.print();
  p.setFontSize(12);
  p.setFontBold(true);
  p.print({spc(3), recipe.recipe.toTextOrEmpty()});
  p.setFontBold(false);
  p.setFontSize(9);
  p.print({spc(3), std::string(180, '-')});
  std::string categories;
  for (const std::string& line : CategoryLines(recipe.categories))
    categories += (categories.empty() ? "" : " , ") + line;
  // A recipe without categories gets no line here, not a blank one.
  if (!categories.empty()) p.print({spc(5), categories});
  p.setFontUnderline(false);
}

// A block quantity: the column's value to four decimals (halves to even).
CardQuantity LineQuantity(const Block& b, const ServingLine& line, int block) {
  // Blocks count from 1, the amounts array from 0.
  const auto value = ParseNumber(line.amounts[block - 1]);
  // Without a usable number the quantity stays blank, but the unit is still printed.
  if (line.amounts[block - 1].empty() || !value) return {std::string(), line.units};
  // For example 1/3 becomes 3333.33, then 3333, then 0.3333.
  const double q = std::nearbyint(*value * 10000) / 10000;
  return CarryServingQuantity(q, line.units, b.decimals, b.smartFractions);
}

void PrintBlock(const Block& b, int block, const Variant& amount, const MeasuredYield& yield) {
  Printer& p = b.p;
  p.print();
  p.setFontUnderline(true);
  // The caption is printed in pieces because underline and bold change within it; keepLine holds
  // the line open until the serving type ends it.
  p.print({spc(5), "Serves", keepLine});
  p.setFontUnderline(false);
  p.print({" :", keepLine});
  p.setFontBold(true);
  p.print({spc(1), amount.isNull() ? std::string() : amount.toTextOrEmpty(), spc(1), "-", keepLine});
  p.print({spc(1), b.recipe.servingtype.toTextOrEmpty()});
  p.setFontBold(false);
  p.setFontSize(6);
  p.print();
  p.setFontSize(9);
  for (const ServingLine& line : b.lines) {
    const CardQuantity q = LineQuantity(b, line, block);
    p.print({spc(5), q.quantity, tab(18), q.unit, tab(30), line.ingredients});
  }
  if (b.printYield) {
    p.print({spc(5), std::string(11, '-'), tab(18), std::string(11, '-'), tab(30), std::string(30, '-')});
    p.setFontBold(true);
    p.print({spc(5), yield.total, tab(17), yield.unit, tab(28), "Total Yield"});
    p.setFontBold(false);
  }
  p.print({spc(5), std::string(106, '-')});
}

}  // namespace

// With 9 ingredient lines the capacity is 4, so 6 amounts give the pages {1, 2, 3, 4} and {5, 6}.
// No amounts give no pages.
std::vector<std::vector<int>> ServingPagePlan(std::int64_t ingredientLines, int amounts) {
  int capacity = 1;
  for (const Band& band : kBands) {
    if (ingredientLines <= band.upTo) {
      capacity = band.blocks;
      break;
    }
  }
  std::vector<std::vector<int>> pages;
  for (int block = 1; block <= amounts; ++block) {
    // A page is opened only when a block needs it, so none is left empty.
    if (pages.empty() || static_cast<int>(pages.back().size()) == capacity) pages.emplace_back();
    pages.back().push_back(block);
  }
  return pages;
}

MeasuredYield ServingBlockYield(const CardRecipe& recipe, const Variant& amount, const std::string& totalYield,
                             const std::vector<CardLine>& lines) {
  const auto servings = NumberIn(recipe.servings);
  // Tested first, so MeasureYield is reached only with a nonzero number of servings.
  if (!servings || *servings == 0) return {};
  const MeasuredYield y = MeasureYield(recipe, amount, totalYield, lines);
  // The block writes the U.S. volume in quarts as "Qts".
  return {y.total, y.unit == "Qt" ? "Qts" : y.unit};
}

void PrintServings(App& app, std::int64_t id, int amounts, const ServingOptions& options, bool decimals) {
  Database& db = MainDatabase(app);
  const auto recipe = ReadCardRecipe(db, id);
  // A recipe that is not found ends the call before the printer is touched.
  if (!recipe) return;
  const std::vector<ServingLine> lines = ReadServingLines(db, id, options.amounts);
  const std::vector<CardLine> cardLines = ReadCardLines(db, id);
  const std::string totalYield = TotalYieldText(db, id);
  Printer& p = app.printers().printer();
  const Block block{p, *recipe, lines, options.printYield, decimals, SmartFractionsOn(app)};
  try {
    p.setDocumentName(Trim(recipe->recipe.toTextOrEmpty()));
    bool first = true;
    for (const std::vector<int>& page : ServingPagePlan(CountIngredientLines(db, id), amounts)) {
      // The break comes before each page but the first, so the document neither starts nor ends
      // with a blank page.
      if (!first) p.newPage();
      first = false;
      PrintHeading(p, *recipe, options.copies);
      for (int n : page) {
        // Indexes the six-element array, so `amounts` must not exceed 6.
        const Variant amount(options.amounts[n - 1]);
        PrintBlock(block, n, amount, ServingBlockYield(*recipe, amount, totalYield, cardLines));
      }
    }
    p.endDoc();
  } catch (...) {
    // A printout cut short by a failure is not sent.
    if (p.documentOpen()) p.killDoc();
    // The failure still reaches the caller once the document is dropped.
    throw;
  }
}

}  // namespace kelvaro
