// The recipe card's ingredient list: one line per ingredient line (quantity
// carried to a handier unit, unit, name, percent and cost columns), in
// fractions or, as the recipe window shows them, in decimals; then a section
// for each of up to six embedded recipes with that recipe's own lines.
#include <cmath>
#include <functional>
#include <optional>

#include "catalog/unit_model.h"
#include "platform/app/app.h"
#include "platform/print/printer.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "core/text_helpers.h"
#include "core/card_quantities.h"
#include "recipes/recipe_card.h"
#include "recipes/recipe_card_parts.h"

namespace kelvaro {

namespace {

constexpr std::size_t kMaxSections = 6;
constexpr std::string_view kRecipeSuffix = "(recipe)";

std::string PadLeft(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// The cost column: the symbol and the amount in "####.00" right-aligned in 6
// characters; empty for no cost, a zero one or one that is no number; "No
// Cost" in its place for a line no road costs. A line printed at the card's
// servings costs its share for them (`forServings`), its stored cost when
// the recipe has no servings to scale by.
std::string CostColumn(const CardLine& line, const std::string& currency,
                       const std::function<std::optional<double>(double)>& forServings) {
  if (!line.costed) return PadLeft(kNoCostShown, currency.size() + 7);
  const std::string& cost = line.cost;
  const auto value = ParseNumber(Trim(cost));
  if (Trim(cost).empty() || !value) return {};
  const std::string amount = FormatNumber(forServings(*value).value_or(*value), "####.00");
  if (Val(amount) == 0) return {};
  return currency + " " + PadLeft(amount, 6);
}

// The percent column: the stored value right-aligned in 5 characters and
// " %"; empty for no percent, a zero one or one that is no number.
std::string PercentColumn(const std::string& percent) {
  const auto value = ParseNumber(percent);
  if (Trim(percent).empty() || !value || *value == 0) return {};
  return PadLeft(percent, 5) + " %";
}

class CardLines {
 public:
  CardLines(const RecipeCard& card, const CardRecipe& recipe)
      : card_(card),
        recipe_(recipe),
        p_(card.printer),
        cost_(card.options.cost),
        percent_(card.options.percent),
        fixedName_(cost_ || percent_) {}

  // section: a line of an embedded recipe, whose stored quantity prints.
  void print(const CardLine& line, bool section) {
    const std::string& source = section || card_.severalSelected ? line.quantity : line.col1;
    CardQuantity q;
    if (!card_.decimals) {
      q = CarryFraction(source, line.units, card_.smartFractions);
    } else {
      const auto value = ParseNumber(source);
      q = section || source.empty() || !value ? CarryDecimal(source, line.units) : CarryStoredDecimal(*value, line.units);
    }
    std::string name = Trim(line.ingredients);
    if (fixedName_) name = FitText(name, 20);
    const std::string percent = percent_ ? PercentColumn(line.percent) : std::string();
    // An embedded recipe's own line prints its stored quantity and cost; a
    // card's line its quantity and cost for the card's servings.
    const auto forServings = [&](double c) -> std::optional<double> {
      if (section) return c;
      return CostForServings(recipe_, CardServings(card_, recipe_), c);
    };
    const std::string cost = cost_ ? CostColumn(line, card_.currency, forServings) : std::string();
    p_.print({spc(5), q.quantity, tab(18), q.unit, tab(30), name, spc(2), percent, "   " + cost});
  }

 private:
  const RecipeCard& card_;
  const CardRecipe& recipe_;
  Printer& p_;
  const bool cost_, percent_, fixedName_;
};

// The embedded recipe a line names ("Beef stock (Recipe)" gives "Beef stock "),
// or nothing.
std::optional<std::string> EmbeddedName(const std::string& ingredients) {
  const std::string name = Trim(ingredients);
  if (name.size() <= kRecipeSuffix.size()) return std::nullopt;
  if (LCase(name.substr(name.size() - kRecipeSuffix.size())) != kRecipeSuffix) return std::nullopt;
  return name.substr(0, name.size() - kRecipeSuffix.size());
}

bool AtPageFoot(const Printer& p) { return p.currentY() + std::round(p.textHeight("X")) >= p.scaleHeight(); }

}  // namespace

void PrintIngredientList(const RecipeCard& card, const CardRecipe& recipe, const std::vector<CardLine>& lines) {
  std::string& embedded = card.app.state<RecipeCardState>().strPrintEmbedded;
  const bool collect = embedded == "Yes";
  CardLines printer(card, recipe);
  std::vector<std::string> sections;
  for (const CardLine& line : lines) {
    if (collect && sections.size() < kMaxSections) {
      if (auto name = EmbeddedName(line.ingredients)) sections.push_back(std::move(*name));
    }
    printer.print(line, false);
  }
  const std::string cardName = lines.empty() ? std::string() : lines.front().recipe;
  Printer& p = card.printer;
  for (const std::string& name : sections) {
    const std::vector<CardLine> rows = ReadCardLinesByName(card.db, name);
    p.print();
    p.setFontUnderline(true);
    // A recipe with no lines is headed by the name the line gave: in quotes
    // on the fraction list, plain on the decimal one.
    const std::string quoted = card.decimals ? name : "'" + name + "'";
    p.print({spc(29), rows.empty() ? quoted : rows.front().recipe});
    p.setFontUnderline(false);
    for (const CardLine& row : rows) {
      if (AtPageFoot(p)) PrintContinuationHeading(p, cardName);
      printer.print(row, true);
    }
  }
  embedded.clear();
}

}  // namespace kelvaro
