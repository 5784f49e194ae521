// The MasterCook XML reader: ingredient elements, the recipe element's name,
// author and servings, directions and categories, and elements read as
// elements wherever their tags stand.
#include "recipes/exchange/mastercook_xml_reader.h"

#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "recipes/exchange/xml_elements.h"

namespace kelvaro {
namespace {

// Wraps the given elements in one whole document whose Nam and RcpT both say Cake. The attributes
// go in raw, so a case can leave out the name or break a quote, and Cake standing elsewhere can't
// pass for the recipe's own name. The text ends after the closing tags, so two results joined make
// a file of two recipes.
std::string recipeFile(std::string_view inside, std::string_view attributes = "name=\"Cake\"") {
  return "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"ISO-8859-1\"?>\r\n<!DOCTYPE mx2 SYSTEM \"mx2.dtd\">\r\n"
         "<mx2 source=\"test\">\r\n<Summ>\r\n<Nam>\r\nCake</Nam></Summ>\r\n<RcpE " +
         std::string(attributes) + ">\r\n<RcpT>Cake</RcpT>\r\n" + std::string(inside) + "</RcpE></mx2>\r\n";
}

// Tells a column the reader never set, "(unset)", from one it set to null, "(null)"; the first
// entry of that name answers.
std::string header(const ImportedRecipe& recipe, std::string_view column) {
  for (const auto& [name, value] : recipe.header)
    if (name == column) return value.isNull() ? "(null)" : value.toText();
  return "(unset)";
}

// Each record as its name, or "!" and its reason.
std::vector<std::string> outcomes(const std::vector<ReadRecipeRecord>& records) {
  std::vector<std::string> out;
  for (const auto& r : records) out.push_back(r.recipe ? r.recipe->name : "!" + r.reason);
  return out;
}

// Each element is read in a recipe of its own. The expected columns are the line's text, unit
// word, amount text and the two weights, where "-" means that no weight is given at all, unlike
// "0" or ".00".
TEST(MasterCookXmlReader, IngredientElements) {
  struct Case {
    const char* element;
    const char *text, *unit, *amount, *yield, *metric;
  };
  // A quantity attribute that is zero or empty turns the name to capitals (WATER, SALT), while a
  // missing one leaves it as typed (flour, For the glaze). A quantity without a unit takes "Ea.".
  // A range keeps its lower end as the amount and goes into the text with its unit: 2-3 cloves
  // gives 2 and "Garlic (2-3 cloves)". Weights are rounded to two places: 1 1/2 cups yield .75,
  // and .75 x .45 = .3375 gives .34. The unit's case matters for T and t alone among these rows,
  // as Cloves and cloves read alike.
  const Case cases[] = {
      {R"(<IngR name="brown sugar" unit="cups" qty="1 1/2"></IngR>)", "Brown Sugar", "Cups", "1.50", ".75", ".34"},
      {R"(<IngR name="butter" unit="LB" qty="2"/>)", "Butter", "lb", "2", "2.00", ".90"},
      {R"(<IngR name="milk" unit=" fl oz " qty="4"/>)", "Milk", "fl. oz", "4", ".25", ".11"},
      {R"(<IngR name="water" unit="cup" qty="0"/>)", "WATER", "Cups", "0", ".00", ".00"},
      {R"(<IngR name="flour" unit="CUP"/>)", "flour", "Cups", "0", ".00", ".00"},
      {R"(<IngR name="eggs" qty="3"/>)", "Eggs", "Ea.", "3", "0", ".00"},
      {R"(<IngR name="large eggs" unit="each" qty="2"/>)", "Large Eggs", "Ea.", "2", "-", "-"},
      {R"(<IngR name="For the glaze"/>)", "For the glaze", "", "0", "0", ".00"},
      {R"(<IngR name="salt" unit="" qty=""/>)", "SALT", "Ea.", "0", "0", ".00"},
      {R"(<IngR name="garlic" unit="cloves" qty="2-3"/>)", "Garlic (2-3 cloves)", "cloves", "2", "0", ".00"},
      {R"(<IngR name="lemon" qty="1/2-1"/>)", "Lemon (1/2-1)", "Ea.", ".50", "0", ".00"},
      {R"(<IngR name="" qty="2"/>)", "", "Ea.", "2", "0", ".00"},
      {R"(<IngR name=" baker's chocolate " unit="oz" qty="2"/>)", "Bakers Chocolate", "oz", "2", ".13", ".06"},
      {R"(<IngR name="salt &amp; pepper" qty="1"/>)", "Salt & Pepper", "Ea.", "1", "0", ".00"},
      {R"(<IngR name="rice" unit="cup" qty=" 2 "/>)", "Rice", "Cups", "2", "1.00", ".45"},
      {R"(<IngR name="honey" unit="T" qty="3"/>)", "Honey", "tbsp", "3", ".09", ".04"},
      {R"(<IngR name="honey" unit="t" qty="3"/>)", "Honey", "tsp", "3", ".03", ".01"},
      {R"(<IngR name="garlic" unit="Cloves" qty="2"/>)", "Garlic", "cloves", "2", "0", ".00"},
      {R"(<IngR name="CatS sauce" unit="tsp" qty="1/2"><IngP>to taste</IngP></IngR>)", "Cats Sauce", "tsp", ".50",
       ".01", ".00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    const auto records = ReadMasterCookXmlFile(recipeFile(std::string("<Serv qty=\"4\"/>\r\n") + c.element + "\r\n"));
    // Stops here if the record was refused, as the next lines read its recipe without a check.
    ASSERT_EQ(outcomes(records), std::vector<std::string>{"Cake"});
    const auto& lines = records[0].recipe->lines;
    ASSERT_EQ(lines.size(), 1u);
    // The weight comes from the numeric amount, not from the formatted text compared below.
    const StaticWeight weight = StaticWeightOf(lines[0].unit, lines[0].amountValue);
    EXPECT_EQ(lines[0].text, c.text);
    EXPECT_EQ(lines[0].unit.word, c.unit);
    EXPECT_EQ(lines[0].amount, c.amount);
    EXPECT_EQ(weight.yield.value_or("-"), c.yield);
    EXPECT_EQ(weight.yieldMetric.value_or("-"), c.metric);
    EXPECT_EQ(header(*records[0].recipe, "Categoryname"), "(unset)");  // no tag text inside a value is a tag
  }
}

// Covers the recipe element and how a damaged recipe is reported: as a record with a reason in its
// place, while intact recipes around it are still read.
TEST(MasterCookXmlReader, RecipeElements) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> outcomes;
    // Cases that leave these out expect no author column at all but servings of 1, which is also
    // the result for servings of 0, in words, empty or missing.
    std::string author = "(unset)", servings = "1";
  };
  // An apostrophe is dropped from a recipe's name (rice's gives Rices) but kept in the author's.
  // After an unclosed quote, reading takes up again at the next recipe, so a whole Cake still
  // follows the refused one. Tag names are case-sensitive: rcpe gives no record, not even a
  // refused one. The file header says ISO-8859-1 in both accent cases, yet a byte-order mark makes
  // the bytes read as UTF-8. The literal is split after \xE9 because the e behind it would
  // otherwise be taken as another hex digit.
  const Case cases[] = {
      {"name and author cleaned",
       recipeFile("<Serv qty=\"6\"/>", R"(name="  3-BEAN soup &amp; rice's  " author="mary o'neil")"),
       {"3-bean Soup & Rices"},
       "Mary O'neil",
       "6"},
      {"attributes over lines",
       recipeFile("<Serv\r\n qty='2.5'\r\n/>", "\r\n name=\"Pie\"\r\n author=\"AL\""),
       {"Pie"},
       "Al",
       "2.5"},
      {"servings 0", recipeFile("<Serv qty=\"0\"/>"), {"Cake"}},
      {"servings in words", recipeFile("<Serv qty=\"about six\"/>"), {"Cake"}},
      {"servings empty", recipeFile("<Serv qty=\"\"/>"), {"Cake"}},
      {"no servings element", recipeFile(""), {"Cake"}},
      {"first servings kept", recipeFile("<Serv qty=\"3\"/><Serv qty=\"5\"/>"), {"Cake"}, "(unset)", "3"},
      {"tags in another case", "<rcpe name=\"Cake\"><Serv qty=\"2\"/></rcpe>", {}},
      {"no name", recipeFile("", "author=\"Al\""), {"!no name"}},
      {"name without closing quote",
       recipeFile("", "name=\"Cake") + recipeFile(""),
       {"!an attribute of <RcpE> has no closing quote", "Cake"}},
      {"ingredient without closing quote",
       recipeFile("<IngR name=\"flour\" qty=\"1>\r\n") + recipeFile(""),
       {"!an attribute of <IngR> has no closing quote", "Cake"}},
      {"quantity 1/0", recipeFile("<IngR name=\"flour\" qty=\"1/0\"/>"), {"!the quantity \"1/0\" can't be read"}},
      {"cut inside a tag", recipeFile("").substr(0, recipeFile("").find("</RcpE>")) + "<IngR name=\"sug",
       {"!the file ends inside this recipe; it was not stored"}},
      // A cut end tag ends the recipe it closes, which the file ends inside;
      // no recipe after it is named.
      {"cut inside the end tag", recipeFile("") + recipeFile("").substr(0, recipeFile("").find("</RcpE>") + 6),
       {"Cake", "!the file ends inside this recipe; it was not stored"}},
      {"Windows-1252 bytes", recipeFile("", "name=\"cr\xE8me br\xFBl\xE9" "e\""), {"Crème Brûlée"}},
      {"UTF-8 behind a byte-order mark", "\xEF\xBB\xBF" + recipeFile("", "name=\"cr\xC3\xA8me\""), {"Crème"}},
      {"category too long", recipeFile("<CatT>" + std::string(300, 'c') + "</CatT>"), {"!a category is too long"}},
      {"escaped tag text is text", recipeFile("<DirT>&lt;RcpE name=\"Pie\"&gt;</DirT>"), {"Cake"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto records = ReadMasterCookXmlFile(c.file);
    EXPECT_EQ(outcomes(records), c.outcomes);
    // A file without recipes, or whose first record was refused, has no header to compare; later
    // records are checked by their outcome only.
    if (records.empty() || !records[0].recipe) continue;
    EXPECT_EQ(header(*records[0].recipe, "Recipeby"), c.author);
    EXPECT_EQ(header(*records[0].recipe, "Servings"), c.servings);
  }
}

// Nine categories are given for the eight columns checked, and three directions that must come out
// as one note.
TEST(MasterCookXmlReader, DirectionsAndCategories) {
  // The first direction holds a line break as character references and the second a plain one;
  // both must reach the note. CatS also stands inside a direction's text, where it must not open a
  // category list.
  const std::string inside =
      "<Serv qty=\"4\"/>\r\n<CatS>\r\n<CatT>\r\nDesserts\r\n</CatT>\r\n<CatT>Pies &amp; tarts</CatT><CatT>B</CatT>\r\n"
      "<CatT>C</CatT><CatT>D</CatT><CatT>E</CatT><CatT>F</CatT><CatT>G</CatT><CatT>H</CatT>\r\n</CatS>\r\n"
      "<IngR name=\"flour\" unit=\"cup\" qty=\"2\"></IngR><IngR name=\"sugar\" unit=\"cup\" qty=\"1\"></IngR>\r\n"
      "<DirS>\r\n<DirT>\r\nMix the flour&#013;&#010;and the sugar.\r\n</DirT>\r\n<DirT>Bake "
      "&quot;slowly&quot;\r\nuntil "
      "done.</DirT>\r\n<DirT>Cool (CatS&apos; rule).</DirT>\r\n</DirS>\r\n";
  const auto records = ReadMasterCookXmlFile(recipeFile(inside));
  ASSERT_EQ(outcomes(records), std::vector<std::string>{"Cake"});
  const ImportedRecipe& recipe = *records[0].recipe;
  // Each direction loses the line breaks around it, and CR LF joins it to the next.
  EXPECT_EQ(header(recipe, "Notes"),
            "Mix the flour\r\nand the sugar.\r\nBake \"slowly\"\r\nuntil done.\r\nCool (CatS' rule).");
  // The first category stays in front and the rest run backwards from the last, so the second one
  // read, Pies & tarts, is the one that finds no column.
  const std::vector<std::string> expected = {"Desserts", "H", "G", "F", "E", "D", "C", "B"};
  // The first column's name has no number, so k = 1 is Categoryname2 and k = 7 is Categoryname8.
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_EQ(header(recipe, k == 0 ? std::string("Categoryname") : "Categoryname" + std::to_string(k + 1)),
              expected[k]);
  ASSERT_EQ(recipe.lines.size(), 2u);  // two elements on one line give two rows
  EXPECT_EQ(recipe.lines[1].text, "Sugar");
}

// A direction's line breaks are kept as CR LF whatever ended the file's lines.
TEST(MasterCookXmlReader, LineEndsInDirections) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    // Breaks stand next to the tags as well as between the words, and only the one between the
    // words may survive. The text has no XML declaration or outer element, so a bare recipe
    // element must be enough.
    const std::string file = "<RcpE name=\"Cake\">" + std::string(end) + "<DirS><DirT>" + end + "Mix" + end + "well." +
                             end + "</DirT></DirS></RcpE>" + end;
    const auto records = ReadMasterCookXmlFile(file);
    ASSERT_EQ(records.size(), 1u);
    ASSERT_TRUE(records[0].recipe);
    // The failure label tells the endings apart by the second character, which is the terminating
    // zero for the two single-character ones.
    EXPECT_EQ(header(*records[0].recipe, "Notes"), "Mix\r\nwell.") << (end[1] ? "CRLF" : end[0] == '\n' ? "LF" : "CR");
  }
}

TEST(MasterCookXmlReader, CharacterReferences) {
  // Decoding runs once, so &amp;amp; gives &amp; and not a bare ampersand. Numbers become UTF-8,
  // with x or X for hexadecimal. What names no valid character stays as typed: zero, the surrogate
  // D800, a number beyond Unicode, and names other than XML's five.
  const std::pair<const char*, const char*> cases[] = {
      {"a &amp;amp; b", "a &amp; b"},
      {"&lt;&gt;&quot;&apos;", "<>\"'"},
      {"&#65;&#x42;&#X43;", "ABC"},
      {"&#233;", "\xC3\xA9"},
      {"&#0; &#xD800; &#99999999;", "&#0; &#xD800; &#99999999;"},
      {"&nbsp; & ;", "&nbsp; & ;"},
      {"AT&T;", "AT&T;"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(DecodeCharacterReferences(in), out) << in;
}

// Takes the reader's records through to the tables, to show that cleaned names, joined directions
// and units arrive there as read.
TEST(MasterCookXmlReader, StoredThroughTheImportWriter) {
  testing::ShopApp shop;
  Database& db = shop.db();
  const std::string file = recipeFile(
      "<Serv qty=\"4\"/><CatS><CatT>Soups</CatT></CatS>"
      "<IngR name=\"broth\" unit=\"quart\" qty=\"1\"/><IngR name=\"salt\" qty=\"1\"/>"
      "<DirS><DirT>Heat.</DirT><DirT>Serve.</DirT></DirS>",
      "name=\"Soup\" author=\"ann\"");
  // The same recipe twice in one file makes the names collide; the second is stored as "Soup -
  // New" and not merged or refused.
  const RecipeImport result = StoreRecipeRecords(db, ReadMasterCookXmlFile(file + file));
  ASSERT_EQ(result.ids.size(), 2u);
  EXPECT_TRUE(result.problems.empty());
  EXPECT_EQ(db.scalar("SELECT group_concat(Recipe || '/' || Recipeby || '/' || CAST(Servings AS INTEGER) || '/' || "
                      "Categoryname || '/' || Notes, '|') FROM tblrecipedetails WHERE ID IN (?, ?)",
                      {Variant(result.ids[0]), Variant(result.ids[1])})
                .toText(),
            "Soup/Ann/4/Soups/Heat.\r\nServe.|Soup - New/Ann/4/Soups/Heat.\r\nServe.");
  // Reads the second recipe's lines, so they must hang on its own ID. The leading digits are the
  // step numbers, not the quantities, which are both 1.
  EXPECT_EQ(db.scalar("SELECT group_concat(Steps || Units || Ingredients, ' ') FROM (SELECT * FROM "
                      "tblingredients WHERE RecipeID = ? ORDER BY Steps)",
                      {Variant(result.ids[1])})
                .toText(),
            "1QtBroth 2Ea.Salt");
}

}  // namespace
}  // namespace kelvaro
