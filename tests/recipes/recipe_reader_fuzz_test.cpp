// Damaged Meal-Master and MasterCook XML files: every read ends, and storing
// its records keeps exactly the readable recipes (every line on one of them,
// Steps 1..n, the "No Cost" item, names unique) and accounts for every
// record as stored or reported.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/text_files.h"
#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "recipes/exchange/mastercook_xml_reader.h"
#include "recipes/exchange/mealmaster_reader.h"
#include "recipes/mealmaster_lines.h"

namespace kelvaro {
namespace {

// Three recipes in forms the reader must all accept: the first two stand between a header line and
// MMMMM, the third begins at its Title line right after an end mark and has no end mark of its
// own. Run 0 of the test counts on exactly three records, so a change here must keep that number.
std::string mealMasterCorpus() {
  using testing::MealMasterColumn;
  using testing::MealMasterTwoColumns;
  const auto two = [](const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
    return MealMasterTwoColumns(MealMasterColumn(a, b, c), MealMasterColumn(d, e, f)) + "\r\n";
  };
  return "From the club's list\r\n"
         "\r\n"
         "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n"
         "\r\n"
         "      Title: Apple crumble\r\n"
         " Categories: Desserts, Fruit, Baking\r\n"
         "      Yield: 6 servings\r\n"
         "\r\n" +
         two("6", "md", "apples, peeled", "1 1/2", "c", "flour") +
         two("3/4", "c", "brown sugar", "1", "ts", "cinnamon") + MealMasterColumn("1/2", "lb", "butter") + "\r\n" +
         two("2", "T", "lemon juice", "1", "pn", "salt") +
         "\r\n"
         "  Heat the oven to 375°F. Slice the apples into the dish and sprinkle\r\n"
         "  with the lemon juice.\r\n"
         "\r\n"
         "  Rub the butter into the flour, sugar and cinnamon; scatter over.\r\n"
         "\r\n"
         "MMMMM\r\n"
         "\r\n"
         "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n"
         "\r\n"
         "      Title: Chicken soup\r\n"
         " Categories: Soups\r\n"
         "   Servings: 8\r\n"
         "\r\n" +
         two("3", "lb", "chicken parts", "2", "qt", "water") + two("1", "ea", "onion", "3", "", "carrots") +
         two("250", "g", "noodles", "100", "ml", "cream") +
         "\r\n"
         "  Simmer the chicken in the water for an hour.   Add the vegetables\r\n"
         "  and the noodles.\r\n"
         "\r\n"
         "MMMMM\r\n"
         "      Title: Plain bread\r\n"
         "      Yield: 1 loaf\r\n"
         "\r\n" +
         two("1", "kg", "flour", "1", "cn", "yeast") +
         "\r\n"
         "  Knead and bake.\r\n";
}

// The names in the Summ list repeat those of the RcpE elements and must not count as recipes: run
// 1 expects two records, not four. Chicken parts and water share a text line, so one lost line can
// take two ingredients.
const char* const kMasterCookXml =
    "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"ISO-8859-1\"?>\r\n"
    "<!DOCTYPE mx2 SYSTEM \"mx2.dtd\">\r\n"
    "<mx2 source=\"2011\" date=\"May 5, 2011\">\r\n"
    "<Summ>\r\n<Nam>\r\nApple crumble</Nam>\r\n<Nam>\r\nChicken soup</Nam></Summ>\r\n"
    "<RcpE name=\"Apple crumble\" author=\"mary o'neil\">\r\n"
    "<RcpT rc=\"0\">Apple crumble</RcpT>\r\n"
    "<Serv qty=\"6\"/>\r\n"
    "<CatS>\r\n<CatT>\r\nDesserts</CatT>\r\n<CatT>\r\nFruit &amp; nuts</CatT></CatS>\r\n"
    "<IngR name=\"apples\" unit=\"medium\" qty=\"6\"><IngP>peeled</IngP></IngR>\r\n"
    "<IngR name=\"flour\" unit=\"cups\" qty=\"1 1/2\"></IngR>\r\n"
    "<IngR name=\"butter\" unit=\"lb\" qty=\"1/2\"></IngR>\r\n"
    "<IngR name=\"salt\"></IngR>\r\n"
    "<DirS>\r\n<DirT>\r\nHeat the oven.&#013;&#010;Slice the apples.</DirT>\r\n"
    "<DirT>\r\nBake 40 minutes.</DirT>\r\n</DirS>\r\n"
    "<Srce>\r\nClub</Srce>\r\n"
    "</RcpE>\r\n"
    "<RcpE name=\"Chicken soup\">\r\n"
    "<Serv qty=\"8\"/>\r\n"
    "<CatS>\r\n<CatT>\r\nSoups</CatT></CatS>\r\n"
    "<IngR name=\"chicken parts\" unit=\"pounds\" qty=\"3\"></IngR>"
    "<IngR name=\"water\" unit=\"quarts\" qty=\"2\"></IngR>\r\n"
    "<IngR name=\"noodles\" unit=\"grams\" qty=\"250\"></IngR>\r\n"
    "<DirS>\r\n<DirT>\r\nSimmer.</DirT>\r\n</DirS>\r\n"
    "</RcpE></mx2>\r\n";

// Splits the source into lines, damages them in one to four rounds and joins them again. Every
// choice draws from rng, so a draw added or removed here changes the input of all later runs.
std::string mutate(const std::string& source, std::mt19937& rng) {
  static const char* const kStray[] = {
      "MMMMM----- Recipe via Meal-Master (tm) v8.05", "      Title: Apple crumble", "      Title:",
      "      Yield: dozen",
      "<RcpE name=\"Stray\">", "</RcpE>", "<DirT>", "</CatT>", "<CatT>", "<Serv qty=\"0\"/>",
      "<IngR name=\"a\" qty=\"1/0\"/>", "<IngR name=\"", "&#xD800;&amp", "<![CDATA[", "<!--"};
  std::vector<std::string> lines;
  for (std::string_view line : SplitTextLines(source, LineEnds::CrLfFirst)) lines.emplace_back(line);
  // Gives 0 to n - 1, so n must be at least 1: with 0 the bound would wrap round to the largest
  // size. Calls for a text that may be empty therefore pass size() + 1, and the loop ends when no
  // lines are left.
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  const int rounds = 1 + static_cast<int>(pick(4));
  for (int r = 0; r < rounds && !lines.empty(); ++r) {
    // Good for this round only: erase and insert on the vector can move its strings, so no case
    // uses the reference after them.
    std::string& line = lines[pick(lines.size())];
    switch (pick(11)) {
      case 0: lines.erase(lines.begin() + static_cast<long>(pick(lines.size()))); break;  // a lost line
      case 1: lines.insert(lines.begin() + static_cast<long>(pick(lines.size())), line); break;  // doubled
      case 2: line.insert(pick(line.size() + 1), std::string(1 + pick(4), ' ')); break;  // shifted columns
      case 3: line.replace(0, std::min<std::size_t>(7, line.size()), "    1/0"); break;
      case 4: line.insert(pick(line.size() + 1), 1, '\0'); break;
      case 5: line.insert(pick(line.size() + 1), 1, pick(2) ? '\xFF' : '\xC3'); break;  // bad UTF-8
      case 6: line.insert(pick(line.size() + 1), kStray[pick(std::size(kStray))]); break;
      case 7: line.resize(pick(line.size() + 1)); break;
      // The inner draw makes this about one round in 440 (11 times 40), some 28 in the whole test.
      case 8: if (pick(40) == 0) line.append(1 << 20, "x &<"[pick(4)]); break;  // a 1 MB line
      // The random bytes can be CR or LF, so one line can become several.
      case 9: for (int b = 0; b < 4; ++b) line.insert(pick(line.size() + 1), 1, static_cast<char>(pick(256))); break;
      default: lines.insert(lines.begin() + static_cast<long>(pick(lines.size())), kStray[pick(std::size(kStray))]);
    }
  }
  std::string out;
  const bool crOnly = pick(10) == 0;
  for (const auto& l : lines) out += l + (crOnly ? "\r" : "\r\n");
  // Cutting the joined text, not a line, lets the file end anywhere, even between CR and LF or
  // before its first character.
  if (pick(5) == 0) out.resize(pick(out.size() + 1));  // a cut file
  return out;
}

TEST(RecipeReaderFuzz, DamagedMealMasterAndXmlFilesStoreWholeRecipesOnly) {
  testing::ShopApp t;
  Database& db = t.db();
  const auto count = [&](const std::string& sql) { return db.scalar(sql).toInt64(); };
  // Called before the first run too, so that rows the database starts with are not counted, and
  // after each run, so that the counts of the next are its own.
  const auto empty = [&] {
    db.execute("DELETE FROM tblingredients");
    db.execute("DELETE FROM tblrecipedetails");
  };
  empty();
  using Reader = std::function<std::vector<ReadRecipeRecord>(std::string_view)>;
  const std::pair<std::string, Reader> corpus[] = {{mealMasterCorpus(), ReadMealMasterFile},
                                                   {kMasterCookXml, ReadMasterCookXmlFile}};
  std::mt19937 rng(42);
  for (int run = 0; run < 5000; ++run) {
    // An ASSERT ends the test at the first bad run, and the trace gives its number. To repeat that
    // run the ones before it must be made too, as they share one generator.
    SCOPED_TRACE(run);
    const auto& [source, read] = corpus[run % 2];
    const auto records = read(run < 2 ? source : mutate(source, rng));
    if (run < 2) {
      ASSERT_TRUE(records.size() == (run == 0 ? 3u : 2u) && records[0].recipe && records[1].recipe);
    }
    // The expected numbers come from what the reader returned, as no one can say beforehand what a
    // damaged file should hold.
    std::int64_t good = 0, lines = 0;
    for (const auto& r : records)
      if (r.recipe) ++good, lines += static_cast<std::int64_t>(r.recipe->lines.size());
    const RecipeImport result = StoreRecipeRecords(db, records);
    ASSERT_EQ(result.ids.size() + result.problems.size(), records.size());
    // Together with the sum above, this leaves exactly the records without a recipe as problems.
    ASSERT_EQ(static_cast<std::int64_t>(result.ids.size()), good);
    ASSERT_EQ(count("SELECT count(*) FROM tblrecipedetails"), good);
    ASSERT_EQ(count("SELECT count(*) FROM tblrecipedetails WHERE RecipeID <> CAST(ID AS TEXT)"), 0);
    ASSERT_EQ(count("SELECT count(*) FROM tblingredients"), lines);
    ASSERT_EQ(count("SELECT count(*) FROM tblingredients WHERE RecipeID NOT IN (SELECT ID FROM tblrecipedetails) "
                    "OR ingredid <> '93' OR recipeid2 <> CAST(RecipeID AS TEXT)"),
              0);
    // All three conditions are needed: Steps 1, 3, 3 have the minimum 1 and a maximum equal to
    // their count, and only the distinct count, 2, shows the gap. A recipe without lines forms no
    // group and passes.
    ASSERT_EQ(count("SELECT count(*) FROM (SELECT RecipeID FROM tblingredients GROUP BY RecipeID "
                    "HAVING min(Steps) <> 1 OR max(Steps) <> count(*) OR count(DISTINCT Steps) <> count(*))"),
              0);
    // Damage can double a title or add a second Apple crumble; as every readable recipe is stored,
    // one of the two must then have been given another name.
    ASSERT_EQ(count("SELECT count(*) FROM (SELECT 1 FROM tblrecipedetails GROUP BY Recipe COLLATE NOCASE "
                    "HAVING count(*) > 1)"),
              0);
    empty();
  }
}

}  // namespace
}  // namespace kelvaro
