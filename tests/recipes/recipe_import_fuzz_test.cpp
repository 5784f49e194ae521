// Imports of damaged recipe files (MasterCook text and 4, the own format):
// each ends, stores whole recipes only (every line on a stored recipe, steps
// 1..n, the "No Cost" item, the id link, names unique) and accounts for
// every record as stored or reported.
#include <gtest/gtest.h>

#include <random>

#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "recipes/exchange/mastercook_text_reader.h"
#include "recipes/exchange/qzw_reader.h"

namespace kelvaro {
namespace {

std::vector<std::string> masterCookRecord(const std::string& title, const std::string& banner, bool mxp) {
  std::vector<std::string> lines = {"", banner, "", title, "", "Recipe By     : The Kitchen",
                                    "Serving Size  : 4     Preparation Time :0:30", "Categories    : Soups   Lunch",
                                    "", "  Amount  Measure       Ingredient -- Preparation Method",
                                    "--------  ------------  --------------------------------",
                                    "   1 1/2  cups          brown sugar", "       2  lb            Baker's Chocolate",
                                    "     1/2  tsp           salt", "", "Mix well.", "", "Serve warm.", "", "", "", "", "",
                                    "                   - - - - - - - - - - - - - - - - - -", ""};
  if (mxp)
    for (const char* line : {"Per Serving (excluding unknown items): 0 Calories", "", "",
                             "Nutr. Assoc. : 0 0 0 0 0 0 0 0 0", ""})
      lines.push_back(line);
  return lines;
}

std::vector<std::string> qzwRecord(const std::string& title) {
  return {"", "* Exported from Kelvaro *", "", title, "", "Recipe By     : Ann", "Picture       : \\pictures\\a.jpg",
          "Serving Size  : 4     Each", "Categories    : Soups,Lunch,,,,,,", "", "",
          "  Amount  Measure       Ingredient -- Preparation Method",
          "--------  ------------  --------------------------------", "   1 1/2          cups  Flour",
          "       0            lb  Butter -- soft", "", "1   Mix.", "Notes", "", "", "", "", "",
          "                   - - - - - - - - - - - - - - - - - -", "", "Per Serving (excluding unknown items): 0", "",
          "", "Nutr. Assoc. : 0 0 0 0 0 0 0 0 0", ""};
}

struct Corpus {
  std::vector<std::string> lines;
  std::vector<ReadRecipeRecord> (*read)(std::string_view);
};

std::vector<Corpus> corpora() {
  std::vector<Corpus> out(4);
  for (const char* title : {"Soup", "soup", "Bread"}) {
    for (const auto& l : masterCookRecord(title, "*  Exported from  MasterCook  *", false)) out[0].lines.push_back(l);
    for (const auto& l : masterCookRecord(title, "* Exported from MasterCook *", true)) out[1].lines.push_back(l);
    for (const auto& l : qzwRecord(title)) out[2].lines.push_back(l);
  }
  out[0].read = [](std::string_view b) { return ReadMasterCookTextFile(b); };
  out[1].read = ReadMxpFile;
  out[2].read = ReadQzwFile;
  out[3] = {out[2].lines, ReadQzwBackup};  // the text backup's restore of the same format
  return out;
}

std::string mutate(std::vector<std::string> lines, std::mt19937& rng) {
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  const int rounds = 1 + static_cast<int>(pick(4));
  for (int r = 0; r < rounds && !lines.empty(); ++r) {
    std::string& line = lines[pick(lines.size())];
    switch (pick(11)) {
      case 0: lines.erase(lines.begin() + static_cast<long>(pick(lines.size()))); break;  // a lost line
      case 1: lines.insert(lines.begin() + static_cast<long>(pick(lines.size())), line); break;  // doubled
      case 2: line.insert(pick(line.size() + 1), std::string(1 + pick(4), ' ')); break;  // shifted columns
      case 3: line.replace(0, std::min<std::size_t>(10, line.size()), "     1/0  "); break;
      case 4: line.insert(pick(line.size() + 1), 1, '\0'); break;
      case 5: line.insert(pick(line.size() + 1), 1, pick(2) ? '\xFF' : '\xC3'); break;  // bad UTF-8
      case 6: for (char& c : line) if (pick(8) == 0) c = static_cast<char>(pick(256)); break;  // random bytes
      case 7: line.resize(pick(line.size() + 1)); break;
      case 8: if (pick(50) == 0) line.append(1 << 20, 'x'); break;  // a 1 MB line
      case 9: line = "<Recipe name=\"x\">"; break;  // a stray tag
      default: line = pick(2) ? "* Exported from Kelvaro *" : "*  Exported from  MasterCook  *"; break;
    }
  }
  std::string out;
  const bool crOnly = pick(10) == 0;
  for (const auto& l : lines) out += l + (crOnly ? "\r" : "\r\n");
  if (pick(5) == 0) out.resize(pick(out.size() + 1));  // a cut file
  return out;
}

TEST(RecipeImportFuzz, DamagedFilesStoreWholeRecipesOrNothing) {
  testing::ShopApp t;
  Database& db = t.db();
  db.execute("DELETE FROM tblrecipedetails");
  db.execute("DELETE FROM tblingredients");
  const std::vector<Corpus> sources = corpora();
  std::mt19937 rng(42);
  const auto count = [&](const std::string& sql) { return db.scalar(sql).toTextOrEmpty(); };
  std::size_t stored = 0, skipped = 0;
  for (int run = 0; run < 6000; ++run) {
    SCOPED_TRACE(run);
    const Corpus& source = sources[static_cast<std::size_t>(run) % sources.size()];
    const std::string file = run < 3 ? std::string() : mutate(source.lines, rng);
    const auto records = source.read(file);
    std::size_t lines = 0;
    for (const auto& record : records) lines += record.recipe ? record.recipe->lines.size() : 0;
    std::optional<RecipeImport> result;
    try {
      result = StoreRecipeRecords(db, records);
    } catch (const std::exception&) {
    }
    if (!result) {
      ASSERT_EQ(count("SELECT count(*) FROM tblrecipedetails"), "0");
      ASSERT_EQ(count("SELECT count(*) FROM tblingredients"), "0");
      continue;
    }
    ASSERT_EQ(result->ids.size() + result->problems.size(), records.size());
    stored += result->ids.size();
    skipped += result->problems.size();
    ASSERT_EQ(count("SELECT count(*) FROM tblrecipedetails"), std::to_string(result->ids.size()));
    ASSERT_EQ(count("SELECT count(*) FROM tblingredients"), std::to_string(lines));
    ASSERT_EQ(count("SELECT count(*) FROM tblrecipedetails WHERE RecipeID <> CAST(ID AS TEXT)"), "0");
    ASSERT_EQ(count("SELECT count(*) FROM tblingredients WHERE RecipeID NOT IN (SELECT ID FROM tblrecipedetails) "
                    "OR ingredid <> '93'"),
              "0");
    ASSERT_EQ(count("SELECT count(*) FROM (SELECT count(*) n, min(Steps) a, max(Steps) b, count(DISTINCT Steps) d "
                    "FROM tblingredients GROUP BY RecipeID) WHERE a <> 1 OR b <> n OR d <> n"),
              "0");
    ASSERT_EQ(count("SELECT count(*) FROM (SELECT 1 FROM tblrecipedetails GROUP BY Recipe COLLATE NOCASE "
                    "HAVING count(*) > 1)"),
              "0");
    db.execute("DELETE FROM tblrecipedetails");
    db.execute("DELETE FROM tblingredients");
  }
  // The damage left most records readable and made some unreadable.
  EXPECT_GT(stored, 6000u);
  EXPECT_GT(skipped, 300u);
}

}  // namespace
}  // namespace kelvaro
