// The recipe file readers: the reader chosen by file name and content, the
// ingredient columns, the MasterCook text records with their notes (blank
// runs, the MasterCook 4 tail), encodings and line ends, the own format's
// header columns and picture paths, and the duplicate base names.
#include <gtest/gtest.h>

#include "recipes/duplicate_recipes.h"
#include "recipes/exchange/column_reader.h"
#include "recipes/exchange/mastercook_text_reader.h"
#include "recipes/exchange/mastercook_xml_reader.h"
#include "recipes/exchange/mealmaster_reader.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_readers.h"

namespace kelvaro {
namespace {

std::string headerOf(const ImportedRecipe& recipe, std::string_view column) {
  for (const auto& [name, value] : recipe.header)
    if (name == column) return value.toText();
  return "<none>";
}

// The line end follows every line, the last one too, so a file built here ends at a line end. That
// matters to the readers, which treat a file cut inside a line differently.
std::string joined(std::initializer_list<std::string_view> lines, std::string_view end = "\r\n") {
  std::string text;
  for (std::string_view line : lines) (text += line) += end;
  return text;
}

// Two steps are checked: the key taken from the end of the file name, and the reader chosen from
// key and content. The name's letter case doesn't matter and, as cooktxt shows, no dot is needed,
// but only the very end counts, so cook.txt.bak is unknown. For txt the content must name the
// program in the right letter case; mxp, qzw, mmf and mx2 are accepted with empty content.
TEST(RecipeReaders, ChosenByNameAndContent) {
  struct Case {
    const char* path;
    const char* content;
    const char* key;  // the row chosen; "" none (the short message when the key is known, else the long one)
    bool known;
  } cases[] = {
      {"/a/cook.txt", "MasterCook and Meal-Master", "txt", true},
      {"/a/cook.TXT", "* Exported from MasterCook *", "txt", true},
      {"/a/cooktxt", "MasterCook", "txt", true},
      {"/a/cook.txt", "mastercook", "", true},
      {"/a/cook.txt", "", "", true},
      {"/a/cook.txt.bak", "MasterCook", "", false},
      {"/a/cook.KXP", "anything", "kxp", true},
      {"/a/cook.mxp", "", "mxp", true},
      {"/a/cook.Qzw", "", "qzw", true},
      {"/a/cook.doc", "MasterCook", "", false},
      {"/a/club.txt", "MMMMM----- Recipe via Meal-Master (tm) v8.05", "txt", true},
      {"/a/club.txt", "meal-master", "", true},
      {"/a/club.MMF", "", "mmf", true},
      {"/a/cook.mx2", "", "mx2", true},
  };
  for (const Case& c : cases) {
    const std::string key = RecipeFileKey(c.path);
    EXPECT_EQ(KnownRecipeFileKey(key), c.known) << c.path;
    const RecipeReaderRow* row = ChooseRecipeReader(key, c.content);
    EXPECT_EQ(row ? std::string(row->key) : "", c.key) << c.path << " " << c.content;
  }
  // The key txt stands for more than one reader, so the read functions themselves are compared. A
  // text that names both programs must not go to the Meal-Master reader.
  EXPECT_NE(ChooseRecipeReader("txt", "MasterCook and Meal-Master")->read, ReadMealMasterFile);
  EXPECT_EQ(ChooseRecipeReader("txt", "Meal-Master")->read, ReadMealMasterFile);
  EXPECT_EQ(ChooseRecipeReader("mx2", "")->read, ReadMasterCookXmlFile);
  EXPECT_EQ(kUnknownRecipeFileMessage,
            "The file selected is not a recognised recipe file format.\rCompatible Formats: \rMasterCook 1-6 (*.txt, "
            "*.mxp, *.mx2)\rMeal-Master (*.txt, *.mmf)\rKey Home Gourmet (*.kxp) & Kelvaro (*.qzw)");
}

// Amount in columns 1-10, measure 11-24, ingredient text from 25.
TEST(RecipeReaders, IngredientColumns) {
  // Amounts have two decimals and no leading zero unless they are whole: 1 1/2 is 1.50, 1/4 is
  // .25, 2 is 2. In the rows with a weight, metric is yield times .45 rounded to two places: 1 1/2
  // cups give .75, and .75 times .45 is .3375, so .34. T and t are different units, three of them
  // giving .09 and .03. A written each has no weight at all, while an empty measure, also shown as
  // Ea., has the weight 0.
  struct Case {
    const char* amount;
    const char* measure;
    const char* text;
    const char* units;
    const char* quantity;
    const char* yield;  // "-": not written
    const char* metric;
    const char* ingredient;
  } cases[] = {
      {"1 1/2", "cups", "brown sugar", "Cups", "1.50", ".75", ".34", "Brown sugar"},
      {"2", "lb", "Butter, SOFTENED", "lb", "2", "2.00", ".90", "Butter, softened"},
      {"1/4", "pound", "bacon", "lb", ".25", ".25", ".11", "Bacon"},
      {"1/2", "tsp", "Salt", "tsp", ".50", ".01", ".00", "Salt"},
      {"2", "Tbsp", "Olive Oil", "tbsp", "2", ".06", ".03", "Olive oil"},
      {"1", "qt", "Milk", "Qt", "1", "2.00", ".90", "Milk"},
      {"1", "gallon", "stock", "Gal", "1", "8.00", "3.60", "Stock"},
      {"250", "g", "Flour", "gm", "250", ".55", ".25", "Flour"},
      {"1", "kg", "Potatoes", "kg", "1", "2.21", ".99", "Potatoes"},
      {"2", "litres", "Water", "litres", "2", "4.22", "1.90", "Water"},
      {"100", "ml", "cream", "ml", "100", ".21", ".09", "Cream"},
      {"1", "pint", "Stock", "Pints", "1", "1.00", ".45", "Stock"},
      {"2", "each", "Onions", "Ea.", "2", "-", "-", "Onions"},
      {"3", "", "Eggs", "Ea.", "3", "0", ".00", "Eggs"},
      {"2", "cloves", "Garlic -- minced", "cloves", "2", "0", ".00", "Garlic -- minced"},
      {"1", "Lb.", "Ground Beef", "lb", "1", "1.00", ".45", "Ground beef"},
      {"3", "T", "Honey", "tbsp", "3", ".09", ".04", "Honey"},
      {"3", "t", "Honey", "tsp", "3", ".03", ".01", "Honey"},
      {"2", "cups", "", "Cups", "2", "1.00", ".45", ""},
      {"1", "", "", "", "1", "0", ".00", ""},
      {"1", "cup", "Baker's chocolate", "Cups", "1", ".50", ".23", "Bakers chocolate"},
  };
  for (const Case& c : cases) {
    std::string line = std::string(c.amount);
    line.resize(10, ' ');
    line += c.measure;
    line.resize(24, ' ');
    line += c.text;
    if (!*c.text) line = line.substr(0, 24);
    const ColumnIngredient read = ReadColumnIngredient(line);
    ASSERT_TRUE(read.line) << line;
    // The weight is worked out from the unit object and not from its word, since each and an empty
    // measure share the word Ea. but differ in weight.
    const StaticWeight weight = StaticWeightOf(read.line->unit, read.line->amountValue);
    EXPECT_EQ(read.line->unit.word, c.units) << line;
    EXPECT_EQ(read.line->amount, c.quantity) << line;
    EXPECT_EQ(weight.yield.value_or("-"), c.yield) << line;
    EXPECT_EQ(weight.yieldMetric.value_or("-"), c.metric) << line;
    EXPECT_EQ(read.line->text, c.ingredient) << line;
  }
  // A zero divisor is a problem that quotes the amount without its surrounding blanks; a line of
  // blanks just gives no ingredient line.
  EXPECT_EQ(ReadColumnIngredient("     1/0  cups          flour").problem, "the amount \"1/0\" can't be read");
  EXPECT_FALSE(ReadColumnIngredient("          ").line);
}

// A table line without an amount keeps its place; a range keeps its first
// number and shows itself after the text.
TEST(RecipeReaders, IngredientColumnsWithoutAnAmount) {
  // The range 1-1 1/2 of cups is stored as amount 1 with the unit Cups, and the text ends in (1-1
  // 1/2 cups), the measure there as it was written. A range without a measure shows its numbers
  // alone, as (1/2-1). A written 0 keeps its unit, unlike a missing amount, which has none. What
  // is no range, as 2-x, is not refused: the whole line becomes text with its inner blanks.
  struct Case {
    std::string line;
    const char* row;  // "amount|unit|text"
  } cases[] = {
      {"                        Salt and pepper to taste", "0||Salt and pepper to taste"},
      {"                        FOR THE SAUCE:", "0||For the sauce:"},
      {"       0        lb      flour", "0|lb|Flour"},
      {"  1-2           tbsp    margarine", "1|tbsp|Margarine (1-2 tbsp)"},
      {"1-1 1/2         cups    sliced mushrooms", "1|Cups|Sliced mushrooms (1-1 1/2 cups)"},
      {"  1/2-1                 lemon", ".50|Ea.|Lemon (1/2-1)"},
      {"Salt and pepper to taste", "0||Salt and pepper to taste"},
      {"  2-x           cups    flour", "0||2-x           cups    flour"},
  };
  for (const Case& c : cases) {
    const ColumnIngredient read = ReadColumnIngredient(c.line);
    ASSERT_TRUE(read.line) << c.line;
    EXPECT_EQ(read.line->amount + "|" + read.line->unit.word + "|" + read.line->text, c.row) << c.line;
  }
}

// A table line a place off its columns is read by its words: the amount,
// a unit word, the text; never a word cut in two.
TEST(RecipeReaders, IngredientColumnsOffTheirPlace) {
  // In the first line cup ends at column 22 and apples starts at 24, so a cut at column 25 would
  // lose its first letter. 1234 15/16 fills all ten amount columns, and 15/16 is .9375, which
  // gives 1234.94. Tabs part the words as blanks do, and fl. oz counts as one unit though it is
  // two words.
  struct Case {
    const char* line;
    bool asWritten;
    const char* row;  // "amount|unit|text"
  } cases[] = {
      {"       1           cup apples", false, "1|Cups|Apples"},
      {"       1           cup Apples", true, "1|Cups|Apples"},
      {"1\tcup\tsugar", false, "1|Cups|Sugar"},
      {"1234 15/16          cups  flour", false, "1234.94|Cups|Flour"},
      {"   1 1/2  fl. oz       juice", false, "1.50|fl. oz|Juice"},
  };
  for (const Case& c : cases) {
    const ColumnIngredient read = ReadColumnIngredient(c.line, c.asWritten);
    ASSERT_TRUE(read.line) << c.line;
    EXPECT_EQ(read.line->amount + "|" + read.line->unit.word + "|" + read.line->text, c.row) << c.line;
  }
}

// The restore reads a line's unit as the import does: an empty measure
// beside a text is "Ea." for both; only an unknown word keeps its letter case.
TEST(RecipeReaders, RestoreReadsUnitsAsTheImport) {
  // The import makes eggs into Eggs, the restore leaves the text alone. CUPS becomes Cups in both,
  // as it is a known unit; Cloves is not, so the restore keeps its capital. An amount alone gets
  // no unit, since there is no text beside the empty measure.
  struct Case {
    const char* line;
    const char *imported, *restored;  // "amount|unit|text"
  } cases[] = {
      {"       3                Eggs", "3|Ea.|Eggs", "3|Ea.|Eggs"},
      {"       3                eggs", "3|Ea.|Eggs", "3|Ea.|eggs"},
      {"       2  Cloves        Garlic", "2|cloves|Garlic", "2|Cloves|Garlic"},
      {"       2  CUPS          Flour", "2|Cups|Flour", "2|Cups|Flour"},
      {"       1", "1||", "1||"},
      {"                        Salt to taste", "0||Salt to taste", "0||Salt to taste"},
  };
  for (const Case& c : cases) {
    for (const bool restore : {false, true}) {
      const ColumnIngredient read = ReadColumnIngredient(c.line, restore);
      ASSERT_TRUE(read.line) << c.line;
      EXPECT_EQ(read.line->amount + "|" + read.line->unit.word + "|" + read.line->text,
                restore ? c.restored : c.imported)
          << c.line;
    }
  }
}

// A whole record with a trap for the reader: a line among the directions that begins like a
// nutrition block, and a real block after the closing rule. The encoding test finds its cut point
// by the word Bake. and the run of blank lines after it, so a change here must keep both.
std::string masterCookRecord(std::string_view banner, std::string_view title) {
  return joined({"", banner, "", title, "", "Recipe By     :KITCHEN staff", "Serving Size  : 12    Preparation Time :0:30",
                 "Categories    : Desserts", "", "  Amount  Measure       Ingredient -- Preparation Method",
                 "--------  ------------  --------------------------------", "   1 1/2  cups          brown sugar",
                 "       2                eggs", "", "Mix well.", "Bake.", "", "Per Serving: not a nutrition block", "",
                 "", "", "", "", "                   - - - - - - - - - - - - - - - - - -", "",
                 "Per Serving (excluding unknown items): 0 Calories", "", "", "Nutr. Assoc. : 0 0 0 0 0 0 0 0 0", ""});
}

// One file in every encoding and line end gives the same records; lines
// before the first record are no recipe.
TEST(RecipeReaders, MasterCookTextEncodingsAndLineEnds) {
  // The second line looks like an ingredient but stands before any record start. The first title
  // has leading blanks and accented capitals, so trimming and lower-casing must work beyond ASCII
  // for the name to come out as Crème brûlée.
  const std::string utf8 = "stray line\r\n       3  cups          ignored\r\n" +
                           masterCookRecord("*  Exported from  MasterCook  *", "  crème BRÛLÉE") +
                           masterCookRecord("* Exported from MasterCook *", "Grandma's Pie");
  // Each accented letter stands once in the file, so one replacement of each leaves no UTF-8
  // sequence behind. The single bytes that result are not valid UTF-8, which lets a reader tell
  // the two encodings apart.
  std::string cp1252 = utf8;
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"è", "\xE8"}, {"Û", "\xDB"}, {"É", "\xC9"}})
    cp1252.replace(cp1252.find(from), from.size(), to);
  const auto ends = [&](std::string text, std::string_view end) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text.compare(i, 2, "\r\n") == 0) {
        out += end;
        ++i;
      } else {
        out += text[i];
      }
    }
    return out;
  };
  for (const std::string& file : {utf8, "\xEF\xBB\xBF" + utf8, cp1252, ends(utf8, "\n"), ends(utf8, "\r")}) {
    const auto records = ReadMxpFile(file);
    ASSERT_EQ(records.size(), 2u);
    const ImportedRecipe& first = *records[0].recipe;
    EXPECT_EQ(first.name, "Crème brûlée");
    EXPECT_EQ(records[1].recipe->name, "Grandmas pie");
    EXPECT_EQ(headerOf(first, "Recipeby"), "Kitchen staff");
    EXPECT_EQ(headerOf(first, "Servings"), "12");
    EXPECT_EQ(headerOf(first, "Categoryname"), "Desserts");
    // The notes are joined with CRLF whatever the file's own line ends are; the blank line between
    // paragraphs stays and the blank run at the end goes.
    EXPECT_EQ(headerOf(first, "Notes"), "Mix well.\r\nBake.\r\n\r\nPer Serving: not a nutrition block");
    ASSERT_EQ(first.lines.size(), 2u);
    EXPECT_EQ(first.lines[1].unit.word, "Ea.");
  }
  // The same record read as a text export keeps its directions; a file that
  // ends before the record's closing rule ends inside it.
  EXPECT_EQ(headerOf(*ReadMasterCookTextFile(utf8)[0].recipe, "Notes"),
            "Mix well.\r\nBake.\r\n\r\nPer Serving: not a nutrition block");
  // Four line ends in a row first come after the Per Serving: line, since the paragraphs above it
  // are only one blank line apart. The cut drops all four, so the file ends without a line end,
  // and the record is given up rather than read as it stands.
  const std::string cut = utf8.substr(0, utf8.find("\r\n\r\n\r\n\r\n", utf8.find("Bake.")));
  const auto cutRecords = ReadMxpFile(cut);
  ASSERT_EQ(cutRecords.size(), 1u);
  EXPECT_TRUE(cutRecords[0].cutOff);
  EXPECT_FALSE(cutRecords[0].recipe);
}

// A MasterCook text record keeps every line of its table, its directions
// and notes whether or not the nutrition blocks end it (the next record
// ends one without them), its header fields from the header alone, and
// keeps a line after its closing rule that is no nutrition after the notes.
TEST(RecipeReaders, MasterCookTextNothingIsLost) {
  // after holds the lines that follow the table. closing chooses how the record ends: with a rule,
  // a nutrition block and a stray line, or by the start of the next record. servings and
  // categories default to the values of the header that all the cases share.
  struct Case {
    const char* what;
    std::vector<std::string_view> table, after;
    bool closing;
    std::vector<std::string> rows;  // "amount|unit|text"
    std::string notes, servings = "12", categories = "Desserts|Cookies";
    std::vector<std::string> unplaced = {};
  };
  // The Serving Size of 99 below the table must stay in the notes and leave Servings at 12. The
  // line about rolling out the dough, indented and with a point after its number, is kept in the
  // notes with its blanks, whereas a number at the very start of the line followed by blanks makes
  // a direction row. In the last case only Serve warm. is therefore left for the notes.
  const Case cases[] = {
      {"lines without an amount, a sub-heading, a range",
       {"   1 1/2  cups          brown sugar", "                        Salt and pepper to taste",
        "                        FOR THE TOPPING:", "     1-2  tbsp          margarine"},
       {"Mix well."},
       true,
       {"1.50|Cups|Brown sugar", "0||Salt and pepper to taste", "0||For the topping:", "1|tbsp|Margarine (1-2 tbsp)"},
       "Mix well."},
      {"no closing or nutrition blocks", {"       2                eggs"}, {"Mix well.", "", "Bake."}, false,
       {"2|Ea.|Eggs"}, "Mix well.\r\n\r\nBake."},
      {"header words among the directions",
       {"       2                eggs"},
       {"      1.  Roll out the dough.", "Serving Size  : 99", "Categories    : Stray"},
       true,
       {"2|Ea.|Eggs"},
       "      1.  Roll out the dough.\r\nServing Size  : 99\r\nCategories    : Stray"},
      {"the book's own numbered directions", {}, {"1   Mix.", "2   Bake.", "Serve warm."}, true, {}, "Serve warm."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string_view> lines = {"* Exported from MasterCook *", "", "Cookies", "",
                                           "Serving Size  : 12    Preparation Time :0:30",
                                           "Categories    : Desserts                         Cookies", "",
                                           "  Amount  Measure       Ingredient -- Preparation Method",
                                           "--------  ------------  --------------------------------"};
    lines.insert(lines.end(), c.table.begin(), c.table.end());
    lines.push_back("");
    lines.insert(lines.end(), c.after.begin(), c.after.end());
    // The Per Serving block after the rule is dropped, but the stray line that follows it must
    // come back at the end of the notes, as a paragraph of its own.
    if (c.closing)
      for (std::string_view line : {"", "", "", "", "", "                   - - - - - - - - - - - - - - - - - -", "",
                                    "Per Serving (excluding unknown items): 0 Calories", "", "A stray line", ""})
        lines.push_back(line);
    // The start line of Next is what ends the first record here, so two records are expected and
    // no text of Next may reach the first one's notes.
    if (!c.closing)
      for (std::string_view line : {"* Exported from MasterCook *", "", "Next", "",
                                    "                   - - - - - - - - - - - - - - - - - -"})
        lines.push_back(line);
    std::string file;
    for (std::string_view line : lines) (file += line) += "\r\n";
    const auto records = ReadMxpFile(file);
    ASSERT_EQ(records.size(), c.closing ? 1u : 2u);
    ASSERT_TRUE(records[0].recipe) << records[0].reason;
    const ImportedRecipe& recipe = *records[0].recipe;
    std::vector<std::string> rows;
    for (const auto& line : recipe.lines) rows.push_back(line.amount + "|" + line.unit.word + "|" + line.text);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(headerOf(recipe, "Notes"), c.closing ? c.notes + "\r\n\r\nA stray line" : c.notes);
    EXPECT_EQ(headerOf(recipe, "Servings"), c.servings);
    EXPECT_EQ(headerOf(recipe, "Categoryname") + "|" + headerOf(recipe, "Categoryname2"), c.categories);
    EXPECT_TRUE(records[0].unplaced.empty());
  }
  const char* const rule = "                   - - - - - - - - - - - - - - - - - -";
  const auto numbered = ReadMxpFile(joined(
      {"* Exported from MasterCook *", "", "Cookies", "", "--------  ------------", "", "1   Mix.", "2   Bake.", rule}));
  ASSERT_TRUE(numbered[0].recipe);
  EXPECT_EQ(numbered[0].recipe->directions, (std::vector<std::string>{"Mix.", "Bake."}));
  // A numbered line of any length is a direction row, as the book stores one.
  const std::string longStep = std::string(3000, 'x');
  const auto longer = ReadMxpFile(joined(
      {"* Exported from MasterCook *", "", "Cookies", "", "--------  ------------", "", "1   Mix.", "2   " + longStep, rule}));
  ASSERT_TRUE(longer[0].recipe);
  EXPECT_EQ(longer[0].recipe->directions, (std::vector<std::string>{"Mix.", longStep}));
  // With every line taken as a direction the Notes column is not written at all, rather than
  // written empty.
  EXPECT_EQ(headerOf(*longer[0].recipe, "Notes"), "<none>");
}

// The closing rule is known by its shape, whatever its length (ten dashes
// or more) and indent: each record of a file ends at its own, its nutrition
// blocks are left out, and the cook's lines after it follow the notes.
TEST(RecipeReaders, MasterCookTextClosingRuleByItsShape) {
  // The text after the rule mixes two kinds: Suggested Wine and NOTES are kept, and the Per
  // Serving and Nutr. Assoc. paragraphs between them go. A reader that stopped at the first
  // nutrition paragraph would lose the NOTES line.
  const auto record = [](std::string_view title, std::string_view rule) {
    return joined({"* Exported from MasterCook *", "", title, "", "Recipe By     : Ann",
                   "Serving Size  : 4     Preparation Time :0:30", "Categories    : Soups", "",
                   "  Amount  Measure       Ingredient -- Preparation Method",
                   "--------  ------------  --------------------------------", "       2  cups          milk", "",
                   "Heat gently.", "", rule, "", "Suggested Wine: Cabernet", "",
                   "Per Serving (excluding unknown items): 120 Calories; 5g Fat", "",
                   "Nutr. Assoc. : 0 0 0", "", "NOTES : Use whole milk.", "", ""});
  };
  struct Case {
    const char* what;
    std::string_view rule;
    bool closing;
  };
  // What makes a rule is single dashes with exactly one blank between them, at least ten of them.
  // The last row has dashes enough but no blanks, like the line under the table heading; taking
  // such a line for a rule would end a record before its ingredients.
  const Case cases[] = {
      {"nineteen dashes", "                   - - - - - - - - - - - - - - - - - - -", true},
      {"ten dashes, no indent", "- - - - - - - - - -", true},
      {"a tab before it, blanks after", "\t- - - - - - - - - - - - - - - - - -   ", true},
      {"nine dashes", "- - - - - - - - -", false},
      {"two blanks apart", "-  -  -  -  -  -  -  -  -  -  -  -", false},
      {"a dashed line", "------------------------------", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsClosingRuleLine(c.rule), c.closing);
    if (!c.closing) continue;
    const auto records = ReadMasterCookTextFile(record("First", c.rule) + record("Second", c.rule));
    ASSERT_EQ(records.size(), 2u);
    for (const auto& read : records) {
      ASSERT_TRUE(read.recipe) << read.reason;
      EXPECT_FALSE(read.noEndLine);
      EXPECT_TRUE(read.unplaced.empty());
      EXPECT_EQ(headerOf(*read.recipe, "Notes"),
                "Heat gently.\r\n\r\nSuggested Wine: Cabernet\r\n\r\nNOTES : Use whole milk.");
    }
  }
}

// What cooks' MasterCook text files hold: category lines under the first,
// more categories than the eight fields, notes paragraphs that begin like a
// nutrition block, header lines apart in a record without a table.
TEST(RecipeReaders, MasterCookTextWhatCooksWrite) {
  struct Case {
    const char* what;
    std::vector<std::string_view> lines;  // after the title
    std::vector<std::string> fields;      // "column=value" checked
    std::vector<std::string> unplaced = {};
  };
  const Case cases[] = {
      {"category lines under the first",
       {"Categories    : Chicken                          Afghan", "                On-The-Grill", "",
        "--------  ------------  --------------------------------", "       1  lb            chicken"},
       {"Categoryname=Chicken", "Categoryname2=Afghan", "Categoryname3=On-The-Grill", "Categoryname4=<none>"}},
      {"more categories than fields",
       {"Categories    : A                                B", "                C                                D",
        "                E                                F", "                G                                H",
        "                I                                J", "", "--------  ------------"},
       {"Categoryname=A", "Categoryname5=E", "Categoryname8=H"},
       {"I", "J"}},
      {"notes that begin like nutrition",
       {"--------  ------------", "       1  lb            bread", "", "Per Serving size is one slice.", "",
        "Nutr. Assoc. members get two.", "", "", "                   - - - - - - - - - - - - - - - - - -", "",
        "Per Serving (excluding unknown items): 0 Calories", "", "Nutr. Assoc. : 0 0 0 0 0 0 0 0 0"},
       {"Notes=Per Serving size is one slice.\r\n\r\nNutr. Assoc. members get two."}},
      {"header lines apart, no table",
       {"Recipe By     : ann", "", "Serving Size  : 8", "", "Categories    : Bread", "", "Mix."},
       {"Recipeby=Ann", "Servings=8", "Categoryname=Bread", "Notes=Mix."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string_view> lines = {"* Exported from MasterCook *", "", "Bread", ""};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    // Only the case that brings its own rule ends in a Nutr. Assoc. : line; the others get the
    // rule here, so that no record ends by the end of the file alone.
    if (lines.back().find("Nutr. Assoc. :") == std::string_view::npos)
      for (std::string_view line : {"", "", "                   - - - - - - - - - - - - - - - - - -", ""})
        lines.push_back(line);
    std::string file;
    for (std::string_view line : lines) (file += line) += "\r\n";
    const auto records = ReadMasterCookTextFile(file);
    ASSERT_EQ(records.size(), 1u);
    ASSERT_TRUE(records[0].recipe) << records[0].reason;
    for (const std::string& field : c.fields) {
      const auto eq = field.find('=');
      EXPECT_EQ(field.substr(0, eq) + "=" + headerOf(*records[0].recipe, field.substr(0, eq)), field);
    }
    EXPECT_EQ(records[0].unplaced, c.unplaced);
  }
}

// A file that ends before its last record's end mark, wherever it is cut
// (from the end of the record's first line to its end mark): the records
// before it are read. Cut inside a line, the last one is not stored and
// says so; cut at a line end after its title, it is read as it stands and
// marked as having no end line. The restore of the own backup refuses it
// wherever it is cut. Whole, both are read.
TEST(RecipeReaders, AFileCutInsideItsLastRecordSaysSo) {
  const std::string rule = "                   - - - - - - - - - - - - - - - - - -";
  const auto qzw = [&](std::string_view title) {
    return joined({"", "* Exported from Kelvaro *", "", title, "", "Recipe By     : Ann", "Serving Size  : 4     Each",
                   "Categories    : Soups,,,,,,,", "", "", "  Amount  Measure       Ingredient -- Preparation Method",
                   "--------  ------------  --------------------------------", "   1 1/2          cups  Flour", "",
                   "1   Mix.", "Notes", "", "", "", "", "", rule, "", "Per Serving (excluding unknown items): 0", "",
                   "", "Nutr. Assoc. : 0 0 0 0 0 0 0 0 0", ""});
  };
  const auto mealMaster = [](std::string_view title) {
    return joined({"MMMMM----- Recipe via Meal-Master (tm) v8.05", "", std::string("      Title: ") + std::string(title),
                   " Categories: Soups", "      Yield: 4", "", "      2 c  flour", "      1 ts salt", "", "  Stir.", "",
                   "MMMMM", ""});
  };
  const auto xml = [](std::string_view title) {
    return "<RcpE name=\"" + std::string(title) + "\">\r\n<Serv qty=\"4\"/>\r\n"
           "<IngR name=\"flour\" unit=\"cups\" qty=\"2\"></IngR>\r\n<DirS>\r\n<DirT>\r\nStir.</DirT>\r\n</DirS>\r\n"
           "</RcpE>\r\n";
  };
  // One row for each reader and its file. The two MasterCook rows share a text, and so do the two
  // own-format rows, where ReadQzwFile accepts a missing end line and ReadQzwBackup does not.
  struct Format {
    const char* name;
    std::vector<ReadRecipeRecord> (*read)(std::string_view);
    std::string file;
    std::string start, end;  // the texts that begin and end the last record
    bool strict = false;     // a missing end line is a cut wherever the file ends
  };
  const Format formats[] = {
      {"MasterCook", ReadMasterCookTextFile,
       masterCookRecord("* Exported from MasterCook *", "First") +
           masterCookRecord("* Exported from MasterCook *", "Second"),
       "* Exported from MasterCook *", "- - - - - - - - - - - - - - - - - -"},
      {"MasterCook 4", ReadMxpFile,
       masterCookRecord("* Exported from MasterCook *", "First") +
           masterCookRecord("* Exported from MasterCook *", "Second"),
       "* Exported from MasterCook *", "- - - - - - - - - - - - - - - - - -"},
      {"own format", ReadQzwFile, qzw("First") + qzw("Second"), "* Exported from Kelvaro *", rule},
      {"own format restored", ReadQzwBackup, qzw("First") + qzw("Second"), "* Exported from Kelvaro *", rule, true},
      {"Meal-Master", ReadMealMasterFile, mealMaster("First") + mealMaster("Second"),
       "MMMMM----- Recipe via Meal-Master (tm) v8.05", "\r\nMMMMM"},
      {"MasterCook XML", ReadMasterCookXmlFile,
       "<?xml version=\"1.0\"?>\r\n<mx2 source=\"test\">\r\n" + xml("First") + xml("Second") + "</mx2>\r\n", "<RcpE",
       "</RcpE>"},
  };
  for (const Format& f : formats) {
    SCOPED_TRACE(f.name);
    const auto whole = f.read(f.file);
    ASSERT_EQ(whole.size(), 2u);
    for (const auto& record : whole) EXPECT_TRUE(record.recipe && !record.cutOff) << record.reason;
    // A line after the end that merely names the program begins no record
    // (and, in the own backup, is no end the writer writes).
    const auto footed = f.read(f.file + "Formatted with Meal-Master and MasterCook\r\n");
    ASSERT_EQ(footed.size(), 2u);
    EXPECT_EQ(footed[1].recipe.has_value(), !f.strict) << footed[1].reason;
    // rfind takes the last start and the last end, both of the second record. cut is the length of
    // the part kept, from just behind the start text up to one less than the position of the end
    // text, so that the end text is never begun.
    const std::size_t from = f.file.rfind(f.start) + f.start.size(), to = f.file.rfind(f.end);
    int storedAsRead = 0;
    for (std::size_t cut = from; cut < to; ++cut) {
      SCOPED_TRACE(cut);
      const std::string_view part = std::string_view(f.file).substr(0, cut);
      const auto records = f.read(part);
      ASSERT_EQ(records.size(), 2u);
      EXPECT_TRUE(records[0].recipe) << records[0].reason;
      // The first record is called First, so this finds only the title of the cut one. The title
      // counts when its line end is there too; without that the name itself may be cut short.
      const std::size_t title = part.find("Second");
      const bool titled = title != std::string_view::npos && part.find_first_of("\r\n", title) != std::string_view::npos;
      // A cut between CR and LF counts as a cut at a line end. In the strict row no cut passes
      // this test, so each takes the other branch and must give no recipe.
      if (!f.strict && titled && (part.ends_with('\n') || part.ends_with('\r'))) {
        ASSERT_TRUE(records[1].recipe) << records[1].reason;
        EXPECT_EQ(records[1].recipe->name, "Second");
        EXPECT_TRUE(records[1].noEndLine);
        EXPECT_FALSE(records[1].cutOff);
        ++storedAsRead;
      } else {
        EXPECT_FALSE(records[1].recipe);
        EXPECT_TRUE(records[1].cutOff);
        EXPECT_FALSE(records[1].noEndLine);
        EXPECT_EQ(records[1].reason, kCutOffReason);
      }
      if (::testing::Test::HasFailure()) return;
    }
    // Guards the loop against proving nothing: a lenient reader must have met at least one cut at
    // a line end that it stored, and the strict one none.
    EXPECT_EQ(storedAsRead > 0, !f.strict);
  }
}

TEST(RecipeReaders, MasterCookTextRecordEdges) {
  // The header and the ingredient table never reach the notes.
  const char* const rule = "                   - - - - - - - - - - - - - - - - - -";
  const auto two = ReadMasterCookTextFile(
      joined({"*  Exported from  MasterCook II  *", "", "Stew", "", "Serving Size  : 0", "", "--------  ------------",
              "       1  lb            beef", "", "Simmer.", "", "", rule}));
  ASSERT_EQ(two.size(), 1u);
  EXPECT_EQ(headerOf(*two[0].recipe, "Servings"), "1");
  EXPECT_EQ(headerOf(*two[0].recipe, "Notes"), "Simmer.");
  EXPECT_EQ(two[0].recipe->lines.size(), 1u);
  // A record that has an empty title, or that the file ends inside before
  // its title.
  for (const auto& [file, reason] :
       {std::pair{joined({"* Exported from MasterCook *", "", "  '  ", "Recipe By     : x", rule}), "no title"},
        std::pair{joined({"* Exported from MasterCook *", ""}), "the file ends inside this recipe; it was not stored"}}) {
    // The title of the first file is an apostrophe between blanks; names lose both, as Grandma's
    // Pie becomes Grandmas pie, so nothing remains. The second file ends before a title could
    // come, which gives the reason for a cut file instead.
    const auto records = ReadMasterCookTextFile(file);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].recipe);
    EXPECT_EQ(records[0].reason, reason);
  }
  // No record start: no blank after the star, no star in front.
  EXPECT_TRUE(ReadMasterCookTextFile(joined({"*Exported from MasterCook", "Exported from MasterCook *"})).empty());
  // A start with a character changed (a small e) is a damaged one: it starts
  // a record, and the record names it.
  const auto damaged = ReadMasterCookTextFile(
      joined({"* exported from MasterCook *", "", "Stew", "", "Serving Size  : 2", "",
              "--------  ------------  --------------------------------", "       2  cups          flour", "", rule}));
  // The start line is known in spite of its small e, otherwise the whole recipe would be missing
  // without a word; the line itself goes to unplaced as it was written.
  ASSERT_EQ(damaged.size(), 1u);
  ASSERT_TRUE(damaged[0].recipe) << damaged[0].reason;
  EXPECT_EQ(damaged[0].recipe->name, "Stew");
  EXPECT_EQ(damaged[0].unplaced, std::vector<std::string>{"* exported from MasterCook *"});
}

// The serving amount comes first and the type after it, and 12.50 is stored as 12.5. A size of 0
// or one that is no number becomes 1, and for 0 the type is left out as well. Categories are split
// at commas by position: seven commas before B put it in the eighth field, a blank after a comma
// is kept, and the eighth field takes whatever is left, as H,I. A picture path that leads out of
// the folder is stored as an empty text.
TEST(RecipeReaders, QzwHeaderColumns) {
  struct Case {
    const char* line;
    const char* column;
    const char* value;
  } cases[] = {
      {"Serving Size  : 4     Each", "Servings", "4"},
      {"Serving Size  : 4     Each", "ServingType", "Each"},
      {"Serving Size  : 1000  Plates", "Servings", "1000"},
      {"Serving Size  : 12.50 Cakes", "Servings", "12.5"},
      {"Serving Size  : 0     Each", "Servings", "1"},
      {"Serving Size  : 0     Each", "ServingType", "<none>"},
      {"Serving Size  : many  Each", "Servings", "1"},
      {"Categories    : ,,,,,,,", "Categoryname", "<none>"},
      {"Categories    : A,,,,,,,B", "Categoryname8", "B"},
      {"Categories    : A, B", "Categoryname2", " B"},
      {"Categories    : A,B,C,D,E,F,G,H,I", "Categoryname8", "H,I"},
      {"Recipe By     : CHEF OF THE HOUSE", "Recipeby", "Chef of the house"},
      {"Picture       : Pie.JPG", "picturepath", "Pie.jpg"},
      {"Picture       : ../../etc/x.jpg", "picturepath", ""},
  };
  for (const Case& c : cases) {
    const auto records = ReadQzwFile(
        joined({"* Exported from Kelvaro *", "", "pie", "", c.line, "                   - - - - - - - - - - - - - - - - - -"}));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(headerOf(*records[0].recipe, c.column), c.value) << c.line;
  }
}

// An accepted path comes back exactly as written, its .. included: pictures/x/../a.jpg goes down
// two folders and up one, so it is still below the start. pictures/../../a.jpg goes down one and
// up two and gives an empty text, and so does /etc/passwd.
TEST(RecipeReaders, PicturePathsStayInTheFolder) {
  const std::pair<const char*, const char*> paths[] = {
      {"\\pictures\\a.jpg", "\\pictures\\a.jpg"}, {"C:\\pictures\\a.jpg", "C:\\pictures\\a.jpg"},
      {"pictures/x/../a.jpg", "pictures/x/../a.jpg"}, {"..\\a.jpg", ""}, {"pictures/../../a.jpg", ""},
      {"/etc/passwd", ""}, {"", ""}};
  for (const auto& [path, stored] : paths) EXPECT_EQ(PicturePathInsideFolder(path), stored) << path;
}

// A null base means that the name is no imported duplicate. The mark is a dash, a blank and New at
// the end of the name, in any letter case and with blanks allowed after it; the blank before the
// dash is optional, the one behind it is not. The mark alone does count and has an empty base,
// which is not the same as none.
TEST(DuplicateRecipes, BaseNames) {
  const std::pair<const char*, const char*> names[] = {
      {"Apple Pie - New", "Apple Pie"}, {"Apple Pie - NEW  ", "Apple Pie"}, {"Apple Pie- New", "Apple Pie"},
      {"- New", ""}, {"Apple Pie - New Style", nullptr}, {"New", nullptr}, {"Apple Pie -New", nullptr}};
  for (const auto& [name, base] : names) {
    const auto found = ImportedDuplicateBase(name);
    EXPECT_EQ(found.has_value(), base != nullptr) << name;
    if (found && base) {
      EXPECT_EQ(*found, base) << name;
    }
  }
}

}  // namespace
}  // namespace kelvaro
