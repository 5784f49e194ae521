// The recipe card's driver: the recipe and how the window shows it, worked
// out once; then heading, ingredient list, directions, notes and the rule,
// as one print document.
#include "recipes/recipe_card.h"

#include <cmath>

#include "core/database/open_database.h"
#include "core/fractions.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/wrapped_text.h"
#include "platform/app/app.h"
#include "platform/app/variables.h"
#include "platform/print/printer.h"
#include "platform/value/text.h"
#include "recipes/recipe_card_parts.h"
#include "recipes/recipe_window.h"

namespace kelvaro {

// The table is given the member's address, so this state must stay in place for as long as the
// table uses it.
void RecipeCardState::bindVariables(VariableTable& table) { table.bind("strPrintEmbedded", &strPrintEmbedded); }

namespace {

// The margin the notes keep free on the right.
constexpr double kNotesMargin = 1000;

// A caption, underlined at 12 points, then a 6-point gap.
void PrintCaption(Printer& p, const char* caption) {
  p.setFontUnderline(true);
  p.print({spc(5), caption});
  // The empty line takes its height from the font, so 6 points give a gap of about half a line.
  // The size then returns to 12 for the text that follows.
  p.setFontSize(6);
  p.print();
  p.setFontUnderline(false);
  p.setFontSize(12);
}

void PrintCard(const RecipeCard& card) {
  Printer& p = card.printer;
  // Without the recipe nothing is printed and no document is ended; only strPrintEmbedded is
  // cleared.
  const auto recipe = ReadCardRecipe(card.db, card.id);
  if (!recipe) {
    card.app.state<RecipeCardState>().strPrintEmbedded.clear();
    return;
  }
  // Lines and directions are both read before the first print, so a failing read does not leave a
  // half-printed card.
  const std::vector<CardLine> lines = ReadCardLines(card.db, card.id);
  const std::vector<CardDirection> directions = ReadCardDirections(card.db, card.id);
  const std::string name = recipe->recipe.toTextOrEmpty();
  p.setDocumentName(Trim(name));
  PrintRecipeHeading(card, *recipe, lines);
  PrintIngredientList(card, *recipe, lines);
  p.print();
  if (!directions.empty()) {
    PrintCaption(p, "Directions");
    for (const CardDirection& d : directions)
      p.print({spc(5), d.steps.isNull() ? PrintItem("") : PrintItem(d.steps), spc(3),
               d.directions.toTextOrEmpty()});
  }
  const std::string notes = recipe->notes.toTextOrEmpty();
  // Trim serves only this test: notes of blanks alone get no caption, while other notes are
  // printed with their own spacing.
  if (!Trim(notes).empty()) {
    p.print();
    PrintCaption(p, "Notes");
    PrintNotesText(p, notes, name, p.scaleWidth() - kNotesMargin);
    p.print();
  }
  PrintRuleLine(p);
  p.endDoc();
}

}  // namespace

// The rule is a count of characters, not a width, so its length on paper follows the font set by
// the caller.
void PrintRuleLine(Printer& printer) { printer.print({spc(3), std::string(162, '-')}); }

// The rule is printed at 10 points and the font is left at 12 without bold, which is what the
// notes continue in.
void PrintContinuationHeading(Printer& p, const std::string& recipeName) {
  for (int i = 0; i < 4; ++i) p.print();
  p.setFontSize(16);
  p.setFontBold(true);
  p.print({spc(4), recipeName});
  p.setFontBold(false);
  p.setFontSize(10);
  PrintRuleLine(p);
  p.setFontSize(12);
}

void PrintNotesText(Printer& p, std::string_view notes, const std::string& recipeName, double width) {
  // With no width or no page height no line could ever fit, so nothing is printed.
  if (notes.empty() || width <= 0 || p.scaleHeight() <= 0) return;
  if (p.currentY() < 0) p.setCurrentY(0);
  // Measures in the font set at that moment, so the caller chooses the notes' font before the
  // call.
  auto fits = [&](std::string_view line) { return p.textWidth(line) <= width; };
  auto printLine = [&](const std::string& line) {
    // On a page 15000 high with lines of 240, a line at 14760 reaches the edge exactly and the
    // heading comes first. The next test reads the position afresh, because the heading has moved
    // it.
    if (p.currentY() + std::round(p.textHeight("X")) >= p.scaleHeight()) PrintContinuationHeading(p, recipeName);
    if (p.currentY() + p.textHeight(line) > p.scaleHeight()) p.newPage();
    p.print({spc(5), line});
  };
  // Only "\r\n" ends a paragraph. "a\r\n\r\nb" gives "a", an empty paragraph and "b"; notes that
  // end in a break give a last empty one. An empty paragraph prints a blank line.
  for (std::size_t start = 0;;) {
    const std::size_t end = notes.find("\r\n", start);
    const std::string_view paragraph = notes.substr(start, end == std::string_view::npos ? notes.npos : end - start);
    if (paragraph.empty()) printLine({});
    for (const std::string& line : WrapParagraph(paragraph, fits, true)) printLine(line);
    if (end == std::string_view::npos) break;
    // Skips both characters of the break. If it was the last thing in the notes, start equals
    // their length, which find and substr still accept.
    start = end + 2;
  }
}

// Prints the notes alone, and only when exactly one recipe is chosen. It does not end the
// document, so the caller can print more before or after.
void PrintRecipeNotes(App& app) {
  const RecipeWindow* window = LoadedRecipeWindow(app);
  if (!window) return;
  const std::vector<std::int64_t> chosen = window->chosenRecipes();
  if (chosen.size() != 1) return;
  const auto recipe = ReadCardRecipe(MainDatabase(app), chosen.front());
  if (!recipe) return;
  Printer& p = app.printers().printer();
  PrintNotesText(p, recipe->notes.toTextOrEmpty(), recipe->recipe.toTextOrEmpty(), p.scaleWidth() - kNotesMargin);
}

void PrintRecipeCard(App& app, std::int64_t id, const CardOptions& options) {
  const RecipeWindow* window = LoadedRecipeWindow(app);
  if (!window) return;
  Database& db = MainDatabase(app);
  // The false, 0 and {} values hold the places of fields set just below. The initialiser goes by
  // position, so it must follow the order of RecipeCard's fields.
  RecipeCard card{app, app.printers().printer(), db, id, false, false, false, 0, {}, options};
  // These settings are taken once, before printing, so the whole card is printed with the same
  // ones.
  card.severalSelected = window->chosenRecipes().size() > 1;
  card.decimals = window->showsDecimals();
  card.smartFractions = SmartFractionsOn(app);
  card.shownYield = window->shownYield();
  card.currency = app.state<CoreSettings>().strCurrencySymbol;
  try {
    PrintCard(card);
  } catch (...) {
    // A card cut short by a failure is not sent.
    if (card.printer.documentOpen()) card.printer.killDoc();
    // The failure still reaches the caller once the open document has been dropped.
    throw;
  }
}

}  // namespace kelvaro
