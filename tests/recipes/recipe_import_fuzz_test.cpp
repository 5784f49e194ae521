// Imports of damaged recipe files (MasterCook text and 4, the own format,
// Meal-Master, MasterCook XML):
// each ends, stores whole recipes only (every line on a stored recipe, steps
// 1..n, the "No Cost" item, the id link, names unique) and accounts for
// every record as stored or reported.
#include <gtest/gtest.h>

#include <random>

#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "core/text_files.h"
#include "recipes/exchange/mastercook_text_reader.h"
#include "recipes/exchange/mastercook_xml_reader.h"
#include "recipes/exchange/mealmaster_reader.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/mealmaster_lines.h"

namespace kelvaro {
namespace {

// Builds a small intact file for each of six readers, damages copies of them with a seeded
// generator and stores what the readers return in one shared database. The record builders feed
// corpora(), which pairs lines with a reader; mutate() turns such lines into the bytes of one
// damaged file. The test first proves the intact files readable, then checks the tables with SQL
// after each damaged one and empties them again, so every count belongs to a single file.
std::vector<std::string> masterCookRecord(const std::string& title, const std::string& banner, bool mxp) {
  std::vector<std::string> lines = {"", banner, "", title, "", "Recipe By     : The Kitchen",
                                    "Serving Size  : 4     Preparation Time :0:30", "Categories    : Soups   Lunch",
                                    "", "  Amount  Measure       Ingredient -- Preparation Method",
                                    "--------  ------------  --------------------------------",
                                    "   1 1/2  cups          brown sugar", "       2  lb            Baker's Chocolate",
                                    "     1/2  tsp           salt", "", "Mix well.", "", "Serve warm.", "", "", "", "", "",
                                    "                   - - - - - - - - - - - - - - - - - -", ""};
  // These lines follow the dashed rule, so in this variant a record goes on after it and the next
  // banner comes later.
  if (mxp)
    for (const char* line : {"Per Serving (excluding unknown items): 0 Calories", "", "",
                             "Nutr. Assoc. : 0 0 0 0 0 0 0 0 0", ""})
      lines.push_back(line);
  return lines;
}

// Covers what the MasterCook sample lacks: a picture line, eight comma-separated category slots of
// which two are filled, an amount of 0, a preparation after " -- ", a numbered step and a Notes
// heading.
std::vector<std::string> qzwRecord(const std::string& title) {
  return {"", "* Exported from Kelvaro *", "", title, "", "Recipe By     : Ann", "Picture       : \\pictures\\a.jpg",
          "Serving Size  : 4     Each", "Categories    : Soups,Lunch,,,,,,", "", "",
          "  Amount  Measure       Ingredient -- Preparation Method",
          "--------  ------------  --------------------------------", "   1 1/2          cups  Flour",
          "       0            lb  Butter -- soft", "", "1   Mix.", "Notes", "", "", "", "", "",
          "                   - - - - - - - - - - - - - - - - - -", "", "Per Serving (excluding unknown items): 0", "",
          "", "Nutr. Assoc. : 0 0 0 0 0 0 0 0 0", ""};
}

// Three records that differ in form: paired and single ingredient columns, "Yield: 6 servings"
// against "Servings: 8", an amount without a unit (3 carrots), and a last recipe that starts at
// its Title line with neither banner nor categories. Text before the first banner belongs to no
// recipe.
std::string mealMasterCorpus() {
  using testing::MealMasterColumn;
  using testing::MealMasterTwoColumns;
  // Takes amount, unit and text for the left column, then the same for the right.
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
         "  Knead and bake.\r\n"
         "\r\n"
         "MMMMM\r\n";
}

// Tags and their text sit on separate lines, so losing or doubling one line can part an opening
// tag from its closing one. It also holds escaped characters, an ingredient with a name alone
// (salt) and two ingredients on one line.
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

struct Corpus {
  // Kept without line ends; whoever joins them adds the ends, which lets mutate() choose between
  // them.
  std::vector<std::string> lines;
  std::vector<ReadRecipeRecord> (*read)(std::string_view);
};

std::vector<Corpus> corpora() {
  std::vector<Corpus> out(6);
  // "Soup" and "soup" differ only in case, so even an undamaged file makes the store settle a name
  // clash.
  for (const char* title : {"Soup", "soup", "Bread"}) {
    for (const auto& l : masterCookRecord(title, "*  Exported from  MasterCook  *", false)) out[0].lines.push_back(l);
    for (const auto& l : masterCookRecord(title, "* Exported from MasterCook *", true)) out[1].lines.push_back(l);
    for (const auto& l : qzwRecord(title)) out[2].lines.push_back(l);
  }
  out[0].read = [](std::string_view b) { return ReadMasterCookTextFile(b); };
  out[1].read = ReadMxpFile;
  out[2].read = ReadQzwFile;
  // Copies the lines, so it has to come after the loop that fills out[2].
  out[3] = {out[2].lines, ReadQzwBackup};  // the text backup's restore of the same format
  const std::string mealMaster = mealMasterCorpus();  // the lines below view it
  // emplace_back makes a string of each view, so the corpus outlives the local text.
  for (std::string_view line : SplitTextLines(mealMaster, LineEnds::CrLfFirst)) out[4].lines.emplace_back(line);
  out[4].read = ReadMealMasterFile;
  for (std::string_view line : SplitTextLines(kMasterCookXml, LineEnds::CrLfFirst)) out[5].lines.emplace_back(line);
  out[5].read = ReadMasterCookXmlFile;
  return out;
}

// Takes the lines by value, so the shared corpus stays whole for later runs.
std::string mutate(std::vector<std::string> lines, std::mt19937& rng) {
  // Several of these open something they don't close: a quoted attribute, a CDATA section, a
  // comment. "&#xD800;" names a surrogate, which is no character, and "&amp" lacks its semicolon.
  static const char* const kStrayTags[] = {"<Recipe name=\"x\">", "<RcpE name=\"Stray\">", "</RcpE>", "<DirT>", "</CatT>",
                                           "<Serv qty=\"0\"/>", "<IngR name=\"a\" qty=\"1/0\"/>", "<IngR name=\"",
                                           "&#xD800;&amp", "<![CDATA[", "<!--"};
  // One list serves every corpus, so a Meal-Master header can land in a MasterCook file, or a
  // banner in the middle of a record.
  static const char* const kStrayHeaders[] = {"* Exported from Kelvaro *", "*  Exported from  MasterCook  *",
                                              "MMMMM----- Recipe via Meal-Master (tm) v8.05", "      Title: Apple crumble",
                                              "      Title:", "      Yield: dozen"};
  // Gives 0 to n - 1. n must not be 0, since n - 1 would wrap round to the largest size; that is
  // why positions in a possibly empty line are drawn from size() + 1.
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  const int rounds = 1 + static_cast<int>(pick(4));
  // Lost lines could use up the list, and pick(0) must not be reached.
  for (int r = 0; r < rounds && !lines.empty(); ++r) {
    // An erase or insert on the vector can leave this reference dangling, so each case ends right
    // after its change.
    std::string& line = lines[pick(lines.size())];
    switch (pick(11)) {
      case 0: lines.erase(lines.begin() + static_cast<long>(pick(lines.size()))); break;  // a lost line
      case 1: lines.insert(lines.begin() + static_cast<long>(pick(lines.size())), line); break;  // doubled
      case 2: line.insert(pick(line.size() + 1), std::string(1 + pick(4), ' ')); break;  // shifted columns
      // The replacement is ten characters wide, so later columns stay in place: "   1 1/2  cups"
      // becomes "     1/0  cups", an amount with a zero denominator.
      case 3: line.replace(0, std::min<std::size_t>(10, line.size()), "     1/0  "); break;
      case 4: line.insert(pick(line.size() + 1), 1, '\0'); break;
      case 5: line.insert(pick(line.size() + 1), 1, pick(2) ? '\xFF' : '\xC3'); break;  // bad UTF-8
      // About one byte in eight changes. The new byte can be a CR or LF, which splits the line.
      case 6: for (char& c : line) if (pick(8) == 0) c = static_cast<char>(pick(256)); break;  // random bytes
      case 7: line.resize(pick(line.size() + 1)); break;
      case 8: if (pick(50) == 0) line.append(1 << 20, "x &<"[pick(4)]); break;  // a 1 MB line
      case 9: line.insert(pick(line.size() + 1), kStrayTags[pick(std::size(kStrayTags))]); break;  // a stray tag
      default: line = kStrayHeaders[pick(std::size(kStrayHeaders))]; break;
    }
  }
  std::string out;
  const bool crOnly = pick(10) == 0;
  for (const auto& l : lines) out += l + (crOnly ? "\r" : "\r\n");
  // Cutting the joined bytes can also part a CR from its LF or leave an empty file.
  if (pick(5) == 0) out.resize(pick(out.size() + 1));  // a cut file
  return out;
}

TEST(RecipeImportFuzz, DamagedFilesStoreWholeRecipesOrNothing) {
  testing::ShopApp t;
  Database& db = t.db();
  db.execute("DELETE FROM tblrecipedetails");
  db.execute("DELETE FROM tblingredients");
  const std::vector<Corpus> sources = corpora();
  // Without this check, a sample no reader accepts would make the damaged runs prove nothing.
  for (const Corpus& source : sources) {  // whole, every record reads
    std::string whole;
    for (const auto& line : source.lines) whole += line + "\r\n";
    const auto records = source.read(whole);
    ASSERT_GE(records.size(), 2u);
    for (const auto& record : records) ASSERT_TRUE(record.recipe) << record.reason;
  }
  // All runs draw from this one generator, so repeating run 500 needs the mutate() calls before it
  // too. The standard fixes the sequence of mt19937 but not that of the distribution, so another
  // standard library may produce other files.
  std::mt19937 rng(42);
  const auto count = [&](const std::string& sql) { return db.scalar(sql).toTextOrEmpty(); };
  std::size_t stored = 0, skipped = 0;
  for (int run = 0; run < 15000; ++run) {
    SCOPED_TRACE(run);
    const Corpus& source = sources[static_cast<std::size_t>(run) % sources.size()];
    // The first six runs give each reader an empty file.
    const std::string file = run < static_cast<int>(sources.size()) ? std::string() : mutate(source.lines, rng);
    // Outside the try block below: a reader has to report damage in its records, and an exception
    // from it fails the test.
    const auto records = source.read(file);
    std::size_t lines = 0;
    for (const auto& record : records) lines += record.recipe ? record.recipe->lines.size() : 0;
    std::optional<RecipeImport> result;
    try {
      result = StoreRecipeRecords(db, records);
    } catch (const std::exception&) {
    }
    // A store that throws must leave nothing behind. The tables are then already empty, so the
    // clearing at the end of the loop can be skipped.
    if (!result) {
      ASSERT_EQ(count("SELECT count(*) FROM tblrecipedetails"), "0");
      ASSERT_EQ(count("SELECT count(*) FROM tblingredients"), "0");
      continue;
    }
    // Three records with one unreadable must give 2 + 1; a record lost or counted twice breaks the
    // sum.
    ASSERT_EQ(static_cast<std::int64_t>(result->ids.size()) + result->problems.count(),
              static_cast<std::int64_t>(records.size()));
    stored += result->ids.size();
    skipped += static_cast<std::size_t>(result->problems.count());
    ASSERT_EQ(count("SELECT count(*) FROM tblrecipedetails"), std::to_string(result->ids.size()));
    // The expected number covers the lines of every readable record, so one that was read but not
    // stored with all its lines shows up here.
    ASSERT_EQ(count("SELECT count(*) FROM tblingredients"), std::to_string(lines));
    ASSERT_EQ(count("SELECT count(*) FROM tblrecipedetails WHERE RecipeID <> CAST(ID AS TEXT)"), "0");
    ASSERT_EQ(count("SELECT count(*) FROM tblingredients WHERE RecipeID NOT IN (SELECT ID FROM tblrecipedetails) "
                    "OR ingredid <> '93'"),
              "0");
    // Least 1, greatest n and n distinct values together mean steps 1 to n. Steps 1, 1, 3 fail on
    // the distinct count, 1, 2, 4 on the greatest.
    ASSERT_EQ(count("SELECT count(*) FROM (SELECT count(*) n, min(Steps) a, max(Steps) b, count(DISTINCT Steps) d "
                    "FROM tblingredients GROUP BY RecipeID) WHERE a <> 1 OR b <> n OR d <> n"),
              "0");
    ASSERT_EQ(count("SELECT count(*) FROM (SELECT 1 FROM tblrecipedetails GROUP BY Recipe COLLATE NOCASE "
                    "HAVING count(*) > 1)"),
              "0");
    // Rows left over would spoil the next file's counts and clash with its titles.
    db.execute("DELETE FROM tblrecipedetails");
    db.execute("DELETE FROM tblingredients");
  }
  // The damage left most records readable and made some unreadable.
  EXPECT_GT(stored, 6000u);
  // Guards against an idle loop: if the readers returned no records, all the equalities above
  // would hold as 0 = 0. Both totals depend on the seed and on the mix of cases in mutate(), so a
  // change there can move them.
  EXPECT_GT(skipped, 300u);
}

}  // namespace
}  // namespace kelvaro
