// The recipe view's text.
#include "recipes/recipe_view_text.h"

#include "catalog/unit_model.h"
#include "platform/value/format.h"
#include "platform/value/numbers.h"
#include "platform/value/text.h"
#include "recipes/recipe_card_parts.h"

namespace kelvaro {

namespace {

// Cut to `width` characters or filled on the right with blanks.
std::string Field(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

// "##.00", filled on the left to 6 characters and never cut.
std::string Amount(double value) {
  std::string text = FormatNumber(value, "##.00");
  if (text.size() < 6) text.insert(0, 6 - text.size(), ' ');
  return text;
}

}  // namespace

std::vector<std::string> RecipeViewLines(const RecipeViewSource& s) {
  std::vector<std::string> lines;
  lines.push_back(std::string(13, ' ') + UCase(s.name));
  lines.emplace_back();
  if (!s.author.empty()) lines.push_back("  Recipe By: " + s.author);
  lines.push_back("    Serves : " + s.serves + " " + s.servingType);
  if (s.prepTime != "0") lines.push_back(" Prep Time : " + s.prepTime);
  if (s.yieldUnit.size() >= 7)
    lines.push_back("     Yield : " + s.yieldAmount + " " + s.yieldUnit.substr(0, s.yieldUnit.size() - 7));
  const std::vector<std::string> categories = CategoryLines(s.categories);
  for (std::size_t i = 0; i < categories.size(); ++i)
    lines.push_back((i == 0 ? "Categories : " : std::string(13, ' ')) + categories[i]);
  lines.emplace_back();
  lines.push_back("INGREDIENTS");
  lines.push_back(std::string(12, '-'));
  const bool costs = s.withCosts && s.baseServings != 0;
  double total = 0;
  for (std::size_t i = 0; i < s.ingredients.size(); ++i) {
    const auto& line = s.ingredients[i];
    std::string text = Field(line.quantity, 10) + "  " + Field(line.unit, 8) + "  ";
    if (!s.withCosts) {
      lines.push_back(text + line.name);
      continue;
    }
    text += Field(line.name, 35) + "  ";
    if (costs && i < s.lineCosts.size() && s.lineCosts[i] == kNoCostShown) {
      text += kNoCostShown;  // left out of the total
    } else if (costs && i < s.lineCosts.size()) {
      const double cost = Val(FormatNumber(Val(s.lineCosts[i]) * (s.servingsNow / s.baseServings), "##.00"));
      total += cost;
      if (cost != 0) text += s.currency + " " + Amount(cost);
    }
    lines.push_back(text);
  }
  if (costs && Val(FormatNumber(total, "##.00")) != 0) {
    lines.push_back(std::string(69, '-'));
    lines.push_back(std::string(59, ' ') + s.currency + " " + Amount(total));
  }
  if (!s.steps.empty() || !s.notes.empty()) {
    lines.emplace_back();
    lines.push_back("DIRECTIONS");
    lines.push_back(std::string(11, '-'));
    for (const auto& step : s.steps) lines.push_back(Field(step.number, 3) + "  " + step.text);
  }
  if (!s.notes.empty()) {
    lines.emplace_back();
    lines.push_back(s.notes);
  }
  return lines;
}

}  // namespace kelvaro
