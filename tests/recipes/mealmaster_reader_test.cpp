// The Meal-Master reader: unit codes, column cuts, header fields, the notes
// of each record, record cutting, encodings and line ends.
#include "recipes/exchange/mealmaster_reader.h"

#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "recipes/mealmaster_lines.h"

namespace kelvaro {
namespace {

// The amount ends in column 7, the code starts in 9 and the text in 12, so ("1 1/2", "c", "flour")
// gives two blanks, "1 1/2", a blank, "c", two blanks and "flour". An empty amount or code leaves
// its blanks, which keeps the text in its column.
std::string column(std::string_view amount, std::string_view code, std::string_view text) {
  return testing::MealMasterColumn(amount, code, text);
}
// The right part starts at character 42. A left part that already has 41 characters or more gets
// no padding, so the right one would then follow it directly.
std::string twoColumns(std::string_view left, std::string_view right) {
  return testing::MealMasterTwoColumns(left, right);
}

// The banner opens with the same five letters as the end line "MMMMM" and as a heading such as
// "MMMMM---FILLING---". The tables below rely on the reader telling the three apart by what
// follows the letters.
const char* const kBanner = "MMMMM----- Recipe via Meal-Master (tm) v8.05";

// One record in the usual layout, lines joined by `end`.
std::string record(std::string_view title, const std::vector<std::string>& ingredients,
                   const std::vector<std::string>& directions, std::string_view end = "\r\n",
                   std::string_view servings = "     Yield: 4 servings") {
  // The blanks before "Title:" matter: a title line that starts in the first column begins no
  // record, as TitlesAndBadRecords shows. Calls that leave out `servings` get 4 servings, and the
  // two categories are fixed, which StoredThroughTheImportWriter counts on.
  std::string text = std::string(kBanner) + std::string(end) + std::string(end) + "      Title: " + std::string(title) +
                     std::string(end) + " Categories: Desserts, Pies" + std::string(end) + std::string(servings) +
                     std::string(end) + std::string(end);
  for (const auto& line : ingredients) text += line + std::string(end);
  // The empty line parts ingredients from directions. It is written even when either list is
  // empty, so a record without ingredients has two empty lines in a row before its directions.
  text += std::string(end);
  for (const auto& line : directions) text += line + std::string(end);
  // The empty line before the end line belongs to the layout, not to the directions: the expected
  // notes end with the last direction's text.
  return text + std::string(end) + "MMMMM" + std::string(end) + std::string(end);
}

// The recipe is returned by value because callers pass the reader's temporary result, which is
// gone after the call. The checks are EXPECT since gtest's ASSERT macros can't be used in a
// function that returns a value; with no records, at(0) throws and ends the test there.
ImportedRecipe only(const std::vector<ReadRecipeRecord>& records) {
  EXPECT_EQ(records.size(), 1u);
  EXPECT_TRUE(records.at(0).recipe) << records.at(0).reason;
  return *records.at(0).recipe;
}

// Three outcomes stay apart: "(unset)" for a column the reader gave no value, "(null)" for one
// given Null, and the text itself, which may be empty. HeaderFields needs this, as an empty first
// category is "" while a skipped second one is "(unset)".
std::string header(const ImportedRecipe& recipe, std::string_view column) {
  for (const auto& [name, value] : recipe.header)
    if (name == column) return value.isNull() ? "(null)" : value.toText();
  return "(unset)";
}

TEST(MealMasterReader, UnitCodesGiveWordsAndWeights) {
  // `yield` is the weight in pounds and `metric` the one in kilograms, both as text without a
  // leading zero. "-" stands for no weight at all, which is not the same as "0".
  struct Case {
    const char *amount, *code, *unit, *yield, *metric;
  };
  // Volumes weigh a pint to the pound, and the metric figures agree with pounds times .45: 1 1/2
  // cups are .75 lb, and .3375 shows as .34. Case counts: "t" is a teaspoon and "T" a tablespoon,
  // while "LB" and "C" match no code, stay as their own word and weigh 0. An empty code and "ea"
  // both read "Ea.", yet the first weighs 0 and the second has no weight.
  const Case cases[] = {
      {"2", "lb", "lb", "2.00", ".90"},    {"1", "pt", "Pints", "1.00", ".45"},  {"4", "oz", "oz", ".25", ".11"},
      {"1", "ga", "Gal", "8.00", "3.60"},  {"2", "qt", "Qt", "4.00", "1.80"},    {"1", "L", "litres", "2.11", ".95"},
      {"1", "kg", "kg", "2.21", ".99"},    {"250", "g", "gm", ".55", ".25"},     {"1", "ea", "Ea.", "-", "-"},
      {"2", "x", "Ea.", "-", "-"},         {"1", "pn", "pinch", "-", "-"},       {"1", "cn", "Can", "-", "-"},
      {"1", "pk", "Pkg", "-", "-"},        {"1", "sm", "small", "-", "-"},       {"1", "md", "medium", "-", "-"},
      {"1", "lg", "large", "-", "-"},      {"2", "l", "litres", "4.22", "1.90"}, {"100", "ml", "ml", ".21", ".09"},
      {"1", "ts", "tsp", ".01", ".00"},    {"1", "t", "tsp", ".01", ".00"},      {"1", "t.", "tsp", ".01", ".00"},
      {"1", "tb", "tbsp", ".03", ".01"},   {"1", "T", "tbsp", ".03", ".01"},     {"1", "T.", "tbsp", ".03", ".01"},
      {"4", "fl", "fl. oz", ".25", ".11"}, {"1 1/2", "c", "Cups", ".75", ".34"}, {"3", "", "Ea.", "0", ".00"},
      {"2", "cl", "cl", "0", ".00"},       {"2", "LB", "LB", "0", ".00"},        {"1", "C", "C", "0", ".00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.amount) + " " + c.code);
    const ImportedRecipe recipe = only(ReadMealMasterFile(record("Cake", {column(c.amount, c.code, "flour")}, {})));
    // This stops the test on a wrong count, as the next line takes the first element without a
    // check.
    ASSERT_EQ(recipe.lines.size(), 1u);
    const ImportedIngredient& line = recipe.lines[0];
    // The weight is worked out from the unit and the numeric amount, not from the words shown.
    // That is how two units with the word "Ea." can differ in weight.
    const StaticWeight weight = StaticWeightOf(line.unit, line.amountValue);
    EXPECT_EQ(line.unit.word, c.unit);
    EXPECT_EQ(weight.yield.value_or("-"), c.yield);
    EXPECT_EQ(weight.yieldMetric.value_or("-"), c.metric);
    EXPECT_EQ(line.text, "flour");
  }
}

// Which lines are ingredient lines and what their columns give: amount,
// unit word and text of each row, in row order.
TEST(MealMasterReader, IngredientColumns) {
  struct Case {
    const char* what;
    std::string line;
    std::vector<std::string> rows;  // "amount|unit|text"
  };
  // The text has 40 characters and starts in column 12, so the line runs to column 51, past the
  // place where a second column would start. It must still come back whole. Its first 30
  // characters end exactly in column 41, the last of the left column.
  const std::string longText = "all-purpose flour, sifted twice and more";
  // The expected text differs from the typed one in two ways: apostrophes are dropped ("cook's
  // sugar" gives "cooks sugar"), and a range keeps its first number as the amount and goes whole,
  // with its code, behind the text. So "2-3 c flour" gives amount 2 and "flour (2-3 c)". A text
  // with neither amount nor code gets amount 0 and an empty unit, not "Ea.".
  const Case cases[] = {
      {"fraction", column("1 1/2", "c", "flour"), {"1.50|Cups|flour"}},
      {"two columns, left first",
       twoColumns(column("2", "lb", "butter"), column("3/4", "c", "cook's sugar")),
       {"2|lb|butter", ".75|Cups|cooks sugar"}},
      {"second column without amount",
       twoColumns(column("2", "lb", "butter"), column("", "c", "sugar")),
       {"2|lb|butter", "0|Cups|sugar"}},
      {"second column after one without amount",
       twoColumns(column("", "", "-- or more"), column("1", "c", "sugar")),
       {"0||-- or more", "1|Cups|sugar"}},
      {"numbered step is no ingredient", "1. Heat the oven", {}},
      {"lone number in a direction", "      2", {"2|Ea.|"}},
      {"range keeps its first number", column("2-3", "c", "flour"), {"2|Cups|flour (2-3 c)"}},
      {"range over the whole field", column("1-1 1/2", "c", "Sliced Mushrooms"), {"1|Cups|Sliced Mushrooms (1-1 1/2 c)"}},
      {"long line keeps its whole text", column("1", "c", longText), {"1|Cups|" + longText}},
      {"41 characters keep 11-41", column("1", "c", longText.substr(0, 30)), {"1|Cups|all-purpose flour, sifted twic"}},
      {"short line keeps no second column", twoColumns(column("1", "c", "flour"), "   2 c"), {"1|Cups|flour"}},
      {"apostrophe first", column("1", "", "'tis salt"), {"1|Ea.|tis salt"}},
      {"non-ASCII text counts characters",
       twoColumns(column("1", "c", "crème fraîche"), column("2", "ts", "sel")),
       {"1|Cups|crème fraîche", "2|tsp|sel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The line stands among the ingredients with no directions after it, so an empty `rows` means
    // the reader took it for something else.
    const ImportedRecipe recipe = only(ReadMealMasterFile(record("Cake", {c.line}, {})));
    std::vector<std::string> rows;
    for (const auto& line : recipe.lines) rows.push_back(line.amount + "|" + line.unit.word + "|" + line.text);
    EXPECT_EQ(rows, c.rows);
  }
}

// What a cook's file holds and what the book keeps of it: every ingredient
// line in its place (without an amount, headings, ranges, continuations,
// second columns), directions as notes whatever they start with, header
// keywords only in the header.
TEST(MealMasterReader, NothingIsLost) {
  // `servings` comes last with a default so that the rows can leave it out. It holds the number
  // and the type from the header line given in the loop below, and stays the same when the
  // directions have servings or yield lines of their own.
  struct Case {
    const char* what;
    std::vector<std::string> ingredients, directions;
    std::vector<std::string> rows;  // "amount|unit|text"
    std::string notes;
    std::string servings = "3/servings";
  };
  // Where a dash stands decides what it means. In column 12, or a little before it in 8 or 9, the
  // text goes on with the ingredient above in the same column, its dashes dropped and one blank
  // put between. In column 1 or 3, inside the amount field, it starts an entry of its own.
  // Right-hand entries come after the whole left column of their block, which is why "milk"
  // follows "salt" in the dash case.
  const Case cases[] = {
      {"line without an amount",
       {column("1", "c", "flour"), column("", "", "Salt and pepper to taste"), column("", "lb", "ground beef")},
       {},
       {"1|Cups|flour", "0||Salt and pepper to taste", "0|lb|ground beef"},
       ""},
      {"headings, also after an empty line",
       {column("1", "c", "flour"), "MMMMM-----------------------FILLING-----------------------", column("2", "c", "apples"),
        "", "-----------------------------SAUCE-----------------------------", column("1", "T", "butter"),
        column("", "", "Salt")},
       {},
       {"1|Cups|flour", "0||FILLING", "2|Cups|apples", "0||SAUCE", "1|tbsp|butter", "0||Salt"},
       ""},
      {"ranges", {"    1-2 tb Margarine", "1-1 1/2 c  Sliced Mushrooms"}, {},
       {"1|tbsp|Margarine (1-2 tb)", "1|Cups|Sliced Mushrooms (1-1 1/2 c)"}, ""},
      {"continuations in their own column, second column after one",
       {twoColumns(column("1", "lb", "Onions; chopped"), column("2", "c", "milk")),
        "           - washed and sliced                 1 lb Fresh peas; shucked",
        twoColumns("", column("", "", "-- warm"))},
       {},
       {"1|lb|Onions; chopped washed and sliced", "2|Cups|milk", "1|lb|Fresh peas; shucked warm"},
       ""},
      {"a continuation at the top of the right column goes on with the left column's last",
       {"      1 c  Water                                - and thinly sliced",
        "      1 sm New potato; quartered          1 tb Chopped parsley"},
       {},
       {"1|Cups|Water", "1|small|New potato; quartered and thinly sliced", "1|tbsp|Chopped parsley"},
       ""},
      {"a text that begins with a dash in the amount field is an ingredient of its own",
       {twoColumns(column("1", "c", "Water"), "-A BIG MOUTHFUL"),
        twoColumns(column("1", "lb", "Onions"), column("2", "c", "milk")),
        twoColumns(column("1", "c", "flour"), "  -A BIG MOUTHFUL"), column("2", "ts", "salt"), "-A BIG MOUTHFUL"},
       {},
       {"1|Cups|Water", "1|lb|Onions", "1|Cups|flour", "2|tsp|salt", "0||-A BIG MOUTHFUL", "2|Cups|milk",
        "0||-A BIG MOUTHFUL"},
       "-A BIG MOUTHFUL"},
      {"the writer's wrap, in the text's column or a little off it, goes on with the ingredient before it",
       {column("1", "c", "Onions; chopped"), "           -and sliced", "        - thin",
        twoColumns(column("2", "lb", "Peas"), column("3", "c", "milk")),
        twoColumns("", "       -warm"), twoColumns("", "           -- or cold")},
       {},
       {"1|Cups|Onions; chopped and sliced thin", "2|lb|Peas", "3|Cups|milk warm or cold"},
       ""},
      {"numbered and oven-led directions",
       {column("1", "c", "flour")},
       {"      1.  Roll out puff pastry dough into a rectangle.", "    500F. Lightly grease 2 baking sheets.",
        "      2"},
       {"1|Cups|flour"},
       "      1.  Roll out puff pastry dough into a rectangle.\r\n    500F. Lightly grease 2 baking sheets.\r\n      2"},
      {"directions with no empty line before them",
       {column("2", "c", "flour"), "  Mix well and bake.", "      1.  Roll out.", column("1", "ts", "salt")},
       {},
       {"2|Cups|flour", "1|tsp|salt"},
       "  Mix well and bake.\r\n      1.  Roll out."},
      {"servings among the directions",
       {column("1", "c", "flour")},
       {"  Servings: about 3 lbs", "  Yield: 2 pies", "Title: Other"},
       {"1|Cups|flour"},
       "  Servings: about 3 lbs\r\n  Yield: 2 pies\r\nTitle: Other"},
      {"no ingredients", {}, {"  Just mix."}, {}, "  Just mix."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The line end has to be written out here only because the servings line comes after it in the
    // parameter list.
    const ImportedRecipe recipe = only(ReadMealMasterFile(record("Cake", c.ingredients, c.directions, "\r\n",
                                                                 "     Yield: 3 servings")));
    std::vector<std::string> rows;
    for (const auto& line : recipe.lines) rows.push_back(line.amount + "|" + line.unit.word + "|" + line.text);
    EXPECT_EQ(rows, c.rows);
    // An empty `notes` means the Notes column is set to an empty text. Were it left out, header()
    // would give "(unset)" and the check would fail.
    EXPECT_EQ(header(recipe, "Notes"), c.notes);
    EXPECT_EQ(header(recipe, "Servings") + "/" + header(recipe, "ServingType"), c.servings);
  }
  // A header line no field takes is listed, not lost in silence.
  const auto records =
      ReadMealMasterFile(std::string(kBanner) + "\r\n\r\n      Title: Cake\r\n  Recipe By: Ann\r\n\r\nMMMMM\r\n");
  ASSERT_EQ(records.size(), 1u);
  // The line is kept without its leading blanks, and the record is still read.
  EXPECT_EQ(records[0].unplaced, std::vector<std::string>{"Recipe By: Ann"});
}

TEST(MealMasterReader, HeaderFields) {
  // Just the columns named in `fields` are compared, so a row says nothing about the others.
  struct Case {
    const char* what;
    std::vector<std::string> header;  // lines after the title line
    std::vector<std::string> fields;  // "column=value" checked
  };
  // A category keeps the number of its place between the commas: "a,,b" fills the first and third
  // columns and leaves the second unset. After "Yield:" the leading whole number gives the
  // servings and the rest the type, so "1 1/2 cups" gives 1 and "1/2 cups". A missing number or a
  // zero gives 1. A "Servings:" line replaces an earlier yield, but a second yield does not.
  const Case cases[] = {
      {"categories", {" Categories: Main dish, Meats"}, {"Categoryname=Main dish", "Categoryname2=Meats"}},
      {"one category", {" Categories: Soups"}, {"Categoryname=Soups", "Categoryname2=(unset)"}},
      {"empty categories", {" Categories:"}, {"Categoryname="}},
      {"empty piece keeps its place",
       {" Categories: a,,b"},
       {"Categoryname=a", "Categoryname2=(unset)", "Categoryname3=b"}},
      {"eight kept of ten", {" Categories: 1,2,3,4,5,6,7,8,9,10"}, {"Categoryname8=8"}},
      {"number of servings", {"  Servings: 4"}, {"Servings=4", "ServingType=Servings"}},
      {"yield with a word", {"     Yield: 1 loaf"}, {"Servings=1", "ServingType=loaf"}},
      {"yield with a range", {"     Yield: 6 to 8 servings"}, {"Servings=6", "ServingType=to 8 servings"}},
      {"yield with a fraction", {"     Yield: 1 1/2 cups"}, {"Servings=1", "ServingType=1/2 cups"}},
      {"yield without number", {"     Yield: dozen"}, {"Servings=1", "ServingType=dozen"}},
      {"zero servings", {"  Servings: 0"}, {"Servings=1"}},
      {"no servings line", {}, {"Servings=1", "ServingType=(unset)"}},
      {"serving size wins", {"     Yield: 2 cakes", "  Servings: 12"}, {"Servings=12", "ServingType=Servings"}},
      {"first yield kept", {"     Yield: 2 cakes", "     Yield: 3 pies"}, {"Servings=2", "ServingType=cakes"}},
      {"keyword case matters", {"     YIELD: 7"}, {"Servings=1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = std::string(kBanner) + "\r\n\r\n      Title: Cake\r\n";
    for (const auto& line : c.header) text += line + "\r\n";
    const ImportedRecipe recipe = only(ReadMealMasterFile(text + "\r\nMMMMM\r\n"));
    for (const auto& field : c.fields) {
      // The split is at the first "=", so each entry in `fields` must hold one.
      const auto eq = field.find('=');
      // The column name is put back in front of the value read, so a failure shows which column
      // was wrong.
      EXPECT_EQ(field.substr(0, eq) + "=" + header(recipe, field.substr(0, eq)), field);
    }
  }
}

TEST(MealMasterReader, TitlesAndBadRecords) {
  // An empty `result` means that no record was found, which is different from a record that was
  // found and refused with a reason.
  struct Case {
    const char* what;
    std::string text;
    std::string result;  // the name, or "!" and the reason
  };
  // These records have no banner and begin at their title. One bad part refuses the whole recipe:
  // an amount of 1/0 or an overlong text in the right column does so even though the left column
  // reads well. The name's limit is tested on both sides, 255 characters accepted and 256 refused.
  const Case cases[] = {
      {"proper case, no apostrophes", "      Title:  Mom's apple PIE\n", "Moms Apple Pie"},
      {"title in column 8 is no title", "Title: Apple pie\n", ""},
      {"empty title", "      Title:\n", "!no title"},
      {"amount 1/0", "      Title: Pie\n    1/0 c  flour\n", "!the amount \"1/0\" can't be read"},
      {"255 characters fit", "      Title: " + std::string(255, 'e') + "\n", "E" + std::string(254, 'e')},
      {"title too long", "      Title: " + std::string(256, 'e') + "\n", "!the name is too long"},
      {"ingredient too long",
       "      Title: Pie\n" + twoColumns(column("1", "c", "flour"), column("1", "c", std::string(300, 'x'))) + "\n",
       "!an ingredient is too long"},
      {"second amount 1/0",
       "      Title: Pie\n" + twoColumns(column("1", "c", "flour"), column("1/0", "c", "sugar")) + "\n",
       "!the amount \"1/0\" can't be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto records = ReadMealMasterFile(c.text + "MMMMM\n");
    std::string result;
    // The outcomes are strung together, so a second, unexpected record would change the text and
    // fail the comparison.
    for (const auto& r : records) result += r.recipe ? r.recipe->name : "!" + r.reason;
    EXPECT_EQ(result, c.result);
  }
}

// Each record keeps the notes of its own lines, whatever ends the lines and
// however the bytes are encoded; lines before the first record are passed
// over and a record without banner is cut at its title.
TEST(MealMasterReader, NotesOfEachRecord) {
  // `end` is used for the lines of the first two records only. What comes before and after them
  // keeps CR LF, so the LF and CR rounds read files with mixed line ends.
  const auto file = [](std::string_view end) {
    return "Some mail header\r\nMMMMM\r\n" +
           record("Apple pie", {column("2", "c", "apples")},
                  {"  Peel the apples,", "  then bake.", "", "  Serve at 180°."}, end) +
           record("Plain cake", {column("1", "c", "flour")}, {"Mix----------  all."}, end) +
           std::string("      Title: Bare bread\r\n     Yield: 2\r\n\r\n") + column("1", "lb", "flour") +
           "\r\n\r\n  Knead.\r\n\r\nMMMMM\r\n";
  };
  // The notes come out with CR LF whatever the file used. Empty lines between directions stay,
  // those at the end go, and the run of dashes in "Mix----------  all." is taken out while the
  // blanks after it stay.
  const std::string notes[] = {"  Peel the apples,\r\n  then bake.\r\n\r\n  Serve at 180°.", "Mix  all.", "  Knead."};
  for (const char* end : {"\r\n", "\n", "\r"}) {
    std::string text = file(end);
    for (const bool windows1252 : {false, true}) {
      // Reading end[1] is valid for the one-character ends too: it is then the terminating zero,
      // which tells CR from CR LF.
      SCOPED_TRACE(std::string(windows1252 ? "1252 " : "UTF-8 ") + (end[0] == '\n' ? "LF" : end[1] ? "CRLF" : "CR"));
      std::string bytes = text;
      // The degree sign is the two bytes C2 B0 in UTF-8 and the single byte B0 in Windows-1252. A
      // lone B0 is not valid UTF-8, and the notes must still come out as the same UTF-8 text.
      if (windows1252) bytes.replace(bytes.find("\xC2\xB0"), 2, "\xB0");
      const auto records = ReadMealMasterFile(bytes);
      // Three records also means that the mail header and the end line at the top of the file made
      // none.
      ASSERT_EQ(records.size(), 3u);
      for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_TRUE(records[k].recipe);
        EXPECT_EQ(header(*records[k].recipe, "Notes"), notes[k]) << k;
      }
      EXPECT_EQ(records[2].recipe->name, "Bare Bread");
      EXPECT_EQ(records[2].recipe->lines.size(), 1u);
    }
  }
}

// Files cooks typed: header lines with empty lines between them, columns a
// place off read by their words, a pasted tab, and two-column blocks stored
// down the left column, then down the right.
TEST(MealMasterReader, WhatCooksWrite) {
  // The type is "Servings" with a capital, as it comes from a "Servings:" line or from a yield
  // with no word after its number. A yield that names its own word keeps that word as typed.
  struct Case {
    const char* what;
    std::vector<std::string> lines;  // after the title line
    std::vector<std::string> rows;   // "amount|unit|text"
    std::string servings = "8/Servings";
  };
  // In "      2 eggs, beaten" the text starts in column 9, where the code belongs, and "eg" must
  // not be taken for a code; "tablespoon" in the same place is read as the unit. In the block
  // cases "-- chopped" joins "Fifth", the entry above it in the right column, and not "Third"
  // beside it. A heading closes the block, so "C" comes before SAUCE and not after "F".
  const Case cases[] = {
      {"an empty line between header lines",
       {" Categories: Soups", "", "      Yield: 8", "", column("1", "c", "flour")},
       {"1|Cups|flour"}},
      {"an empty line before the servings line",
       {"", " Categories: Soups", "", "", "   Servings: 8", "", column("1", "c", "flour")},
       {"1|Cups|flour"}},
      {"the code a column left", {"   Servings: 8", "", "     1 qt Milk"}, {"1|Qt|Milk"}},
      {"the code a column right", {"   Servings: 8", "", "      1  qt milk"}, {"1|Qt|milk"}},
      {"the amount a column right", {"   Servings: 8", "", "    1 1/2 c  flour", "       2 T  sugar"},
       {"1.50|Cups|flour", "2|tbsp|sugar"}},
      {"a text over the code's columns", {"   Servings: 8", "", "      2 eggs, beaten", "      1 tablespoon oil"},
       {"2|Ea.|eggs, beaten", "1|tbsp|oil"}},
      {"the right text a column left",
       {"   Servings: 8", "", twoColumns(column("1", "c", "flour"), "      2 T sugar")},
       {"1|Cups|flour", "2|tbsp|sugar"}},
      {"a pasted tab", {"   Servings: 8", "", "1\tc\tflour"}, {"1|Cups|flour"}},
      {"two columns, left then right",
       {"   Servings: 8", "", twoColumns(column("1", "c", "First"), column("4", "c", "Fourth")),
        twoColumns(column("2", "c", "Second"), column("5", "c", "Fifth")),
        twoColumns(column("3", "c", "Third"), column("", "", "-- chopped"))},
       {"1|Cups|First", "2|Cups|Second", "3|Cups|Third", "4|Cups|Fourth", "5|Cups|Fifth chopped"}},
      {"a heading ends a block",
       {"   Servings: 8", "", twoColumns(column("1", "c", "A"), column("3", "c", "C")), column("2", "c", "B"),
        "-----------------------------SAUCE-----------------------------",
        twoColumns(column("1", "T", "E"), column("2", "T", "F"))},
       {"1|Cups|A", "2|Cups|B", "3|Cups|C", "0||SAUCE", "1|tbsp|E", "2|tbsp|F"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = std::string(kBanner) + "\r\n\r\n      Title: Soup\r\n";
    for (const auto& line : c.lines) text += line + "\r\n";
    const ImportedRecipe recipe = only(ReadMealMasterFile(text + "\r\n  Stir.\r\n\r\nMMMMM\r\n"));
    std::vector<std::string> rows;
    for (const auto& line : recipe.lines) rows.push_back(line.amount + "|" + line.unit.word + "|" + line.text);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(header(recipe, "Servings") + "/" + header(recipe, "ServingType"), c.servings);
    // The one direction must be all the notes hold, so an ingredient line mistaken for a direction
    // shows up here as well.
    EXPECT_EQ(header(recipe, "Notes"), "  Stir.");
  }
}

// A file cut anywhere in its last recipe's end line, or in a heading of its
// ingredients, ends inside that recipe unless what is left is a whole end
// line: a part of one ("M", "MMMM", "MMMMM----") is no end.
TEST(MealMasterReader, FileCutInsideTheLastEndLine) {
  // Both forms of end line are tried. The heading begins with the same five characters, so a cut
  // just after them leaves what reads as a whole end line.
  for (const std::string_view end : {"MMMMM", "-----"}) {
    SCOPED_TRACE(end);
    const std::string heading = std::string(end) + "-----SAUCE-----";
    std::string file = record("First", {column("1", "c", "flour")}, {"  Mix."});
    file += std::string(kBanner) + "\r\n\r\n      Title: Second\r\n     Yield: 4\r\n\r\n" + column("1", "c", "flour") +
            "\r\n" + heading + "\r\n" + column("2", "T", "butter") + "\r\n\r\n  Stir.\r\n\r\n";
    // Both places are taken before the last end line is added, so `endAt` is where that line will
    // start.
    const std::size_t headingAt = file.find(heading), endAt = file.size();
    file += std::string(end) + "\r\n\r\n";
    for (std::size_t cut = headingAt + 1; cut <= file.size(); ++cut) {
      // Cuts between the heading and the last end line are passed over, as they would fall inside
      // the butter line or the directions.
      if (cut > headingAt + heading.size() && cut <= endAt) continue;  // whole lines only
      SCOPED_TRACE(cut);
      const std::string part = file.substr(0, cut);
      const auto records = ReadMealMasterFile(part);
      // A recipe that is cut off still counts as a record, and the first one is not affected by
      // the cut.
      ASSERT_EQ(records.size(), 2u);
      ASSERT_TRUE(records[0].recipe);
      const std::string lastLine = part.substr(part.rfind('\n') + 1);
      // The first condition covers cuts inside the line ends after the end line, where `lastLine`
      // is "MMMMM" with a CR, or empty. The second covers a cut five characters into the heading,
      // where the part left equals `end`.
      if (cut >= endAt + end.size() || lastLine == end) {
        ASSERT_TRUE(records[1].recipe) << records[1].reason;
        EXPECT_FALSE(records[1].noEndLine);
        // Past `endAt` the three lines are flour, the SAUCE heading and butter. When the heading
        // was cut down to an end line, the recipe has closed after the flour.
        EXPECT_EQ(records[1].recipe->lines.size(), cut >= endAt ? 3u : 1u);
      } else {
        EXPECT_TRUE(records[1].cutOff);
        EXPECT_EQ(records[1].reason, kCutOffReason);
      }
    }
  }
}

TEST(MealMasterReader, StoredThroughTheImportWriter) {
  testing::ShopApp shop;
  Database& db = shop.db();
  // Two recipes share a name and the third has an amount that can't be read, so one import shows
  // both the renaming and the refusal.
  const std::string file =
      record("Pie", {twoColumns(column("1", "c", "flour"), column("2", "T", "sugar")), column("3", "", "eggs")},
             {"  Bake."}) +
      record("Pie", {column("1", "lb", "apples")}, {"  Again."}) + record("Broken", {column("1/0", "c", "x")}, {});
  const RecipeImport result = StoreRecipeRecords(db, ReadMealMasterFile(file));
  ASSERT_EQ(result.ids.size(), 2u);
  // The number in the message is the record's place in the file, counted from 1, and the refused
  // record does not keep the two before it from being stored.
  EXPECT_EQ(result.problems.shown(), std::vector<std::string>{"Recipe 3: the amount \"1/0\" can't be read"});
  // The second "Pie" is stored as "Pie - New". In SQL a Null in any joined column makes the row's
  // whole text Null, and group_concat leaves it out, so the comparison also shows that these
  // columns are filled.
  EXPECT_EQ(db.scalar("SELECT group_concat(Recipe || '/' || CAST(Servings AS INTEGER) || '/' || ServingType || '/' || "
                      "Categoryname || '/' "
                      "|| Categoryname2 || '/' || Notes, '|') FROM tblrecipedetails WHERE ID IN (?, ?)",
                      {Variant(result.ids[0]), Variant(result.ids[1])})
                .toText(),
            "Pie/4/servings/Desserts/Pies/  Bake.|Pie - New/4/servings/Desserts/Pies/  Again.");
  // Steps number the lines in reading order, left column first: eggs, on the second line of the
  // file, get 2, and sugar, to the right of the flour, gets 3.
  EXPECT_EQ(db.scalar("SELECT group_concat(Steps || Units || Ingredients, ' ') FROM (SELECT * FROM tblingredients "
                      "WHERE RecipeID = ? ORDER BY Steps)",
                      {Variant(result.ids[0])})
                .toText(),
            "1Cupsflour 2Ea.eggs 3tbspsugar");
}

}  // namespace
}  // namespace kelvaro
