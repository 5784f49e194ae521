// The recipe import command with files that end before their last recipe's
// end line, on every format and on both engines: cut inside a line, or
// after a whole line.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <sys/stat.h>

#include "core/startup/screen_layout.h"
#include "fixtures/server_database.h"
#include "fixtures/shop_app.h"
#include "platform/data/database_copy.h"
#include "platform/system/files.h"
#include "platform/data/server.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_store.h"
#include "recipes/exchange/recipe_writers.h"
#include "recipes/recipe_window.h"
#include "shell/system_forms.h"

namespace kelvaro {
namespace {

std::string lines(std::initializer_list<std::string_view> all) {
  std::string text;
  for (std::string_view line : all) (text += line) += "\r\n";
  return text;
}

const char* const kRule = "                   - - - - - - - - - - - - - - - - - -";

// How the second recipe of a file ends.
enum class Ending {
  Inside,  // the file is cut inside a line of it
  NoEnd,   // after its last whole line, without its end line
};

std::string masterCook(std::string_view title) {
  return lines({"", "* Exported from MasterCook *", "", title, "", "Recipe By     : Ann",
                "Serving Size  : 4     Preparation Time :0:30", "Categories    : Soups", "",
                "  Amount  Measure       Ingredient -- Preparation Method",
                "--------  ------------  --------------------------------", "       2  cups          flour",
                "       1  tsp           salt", "", "Stir.", "", "", "", "", "", kRule, ""});
}

std::string qzw(std::string_view title) {
  return lines({"", "* Exported from Kelvaro *", "", title, "", "Recipe By     : Ann", "Picture       : ",
                "Serving Size  : 4     Each", "Categories    : Soups,,,,,,,", "", "",
                "  Amount  Measure       Ingredient -- Preparation Method",
                "--------  ------------  --------------------------------", "       2          cups  Flour",
                "       1           tsp  Salt", "", "1   Stir.", "", "", "", "", "", kRule, "",
                "Per Serving (excluding unknown items): 0", "", "", "Nutr. Assoc. : 0 0 0 0 0 0 0 0 0", ""});
}

std::string mealMaster(std::string_view title) {
  return lines({"MMMMM----- Recipe via Meal-Master (tm) v8.05", "", std::string("      Title: ") + std::string(title),
                " Categories: Soups", "      Yield: 4", "", "      2 c  flour", "      1 ts salt", "", "  Stir.", "",
                "MMMMM", ""});
}

std::string xml(std::string_view title) {
  return "<RcpE name=\"" + std::string(title) +
         "\">\r\n<Serv qty=\"4\"/>\r\n<IngR name=\"flour\" unit=\"cups\" qty=\"2\"></IngR>\r\n"
         "<IngR name=\"salt\" unit=\"tsp\" qty=\"1\"/>\r\n<DirS>\r\n<DirT>\r\nStir.</DirT>\r\n</DirS>\r\n</RcpE>\r\n";
}

// The record ended as asked: before its end line (`endLine`), or in the
// middle of its salt line.
std::string ended(const std::string& record, std::string_view endLine, Ending ending) {
  if (ending == Ending::NoEnd) return record.substr(0, record.rfind(endLine));
  const std::size_t salt = record.find("salt");
  return record.substr(0, salt == std::string::npos ? record.find("Salt") + 2 : salt + 2);
}

struct EndedFile {
  const char* name;
  std::string bytes;
};

std::vector<EndedFile> endedFiles(Ending ending) {
  const std::string xmlHead = "<?xml version=\"1.0\"?>\r\n<mx2 source=\"test\">\r\n";
  const std::string mc = masterCook("First") + ended(masterCook("Second"), kRule, ending);
  return {{"book.txt", mc},
          {"book.mxp", mc},
          {"book.kxp", mc},
          {"book.qzw", qzw("First") + ended(qzw("Second"), kRule, ending)},
          {"club.mmf", mealMaster("First") + ended(mealMaster("Second"), "MMMMM\r\n", ending)},
          {"club.txt", mealMaster("First") + ended(mealMaster("Second"), "MMMMM\r\n", ending)},
          {"book.mx2", xmlHead + xml("First") + ended(xml("Second"), "</RcpE>", ending)}};
}

class RecipeImportEndedFile : public ::testing::TestWithParam<bool> {
 protected:
  // Imports the file into a fresh program folder on the engine of the
  // test; the messages shown.
  std::vector<std::string> import(const EndedFile& file) {
    t_.emplace();
    if (GetParam()) {
      server_.emplace();
      if (!server_->available()) return {};
      copyDatabase(t_->db(), *Database::open(server_->address()));
      t_->closeDb();
      writeLines(t_->path() / "DefaultPath.txt", {server_->address()});
    }
    PrepareSystem(t_->app());
    SelectScreenLayout(t_->app());
    RecipeWindow& window = *CurrentRecipeWindow(t_->app());
    window.show();
    writeBytesWhole(t_->path() / file.name, file.bytes);
    t_->dialogs().choose((t_->path() / file.name).string());
    EXPECT_TRUE(window.Import.userClick());
    std::vector<std::string> shown;
    for (const auto& message : t_->dialogs().messages()) shown.push_back(message.text);
    return shown;
  }
  std::unique_ptr<Database> db() { return server_ ? Database::open(server_->address()) : Database::open(t_->database()); }
  bool skipped() const { return server_ && !server_->available(); }

  std::optional<testing::ShopApp> t_;
  std::optional<testing::ServerDatabase> server_;
};

// The recipes before the cut are stored, the cut one is not, and the
// closing message names it.
TEST_P(RecipeImportEndedFile, CutInsideALineStoresTheRecipesBeforeAndNamesTheCutOne) {
  for (const EndedFile& file : endedFiles(Ending::Inside)) {
    SCOPED_TRACE(file.name);
    const std::vector<std::string> shown = import(file);
    if (skipped()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Recipe Import May Take Some Time, Please Be Patient",
                         "1 recipe imported.\r\nRecipe 2: the file ends inside this recipe; it was not stored\r\n"
                         "These recipes were not imported.",
                         "Import Complete"}));
    auto db = this->db();
    EXPECT_EQ(db->scalar("SELECT group_concat(Recipe, '|') FROM tblrecipedetails").toTextOrEmpty(), "First");
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tblingredients i JOIN tblrecipedetails r ON r.ID = i.RecipeID "
                         "WHERE r.Recipe = 'First'")
                  .toInt64(),
              2);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tblingredients").toInt64(), 2);
  }
}

// A whole last recipe without its end line is stored as read, and the
// closing message names it by number and title.
TEST_P(RecipeImportEndedFile, ALastRecipeWithoutItsEndLineIsStoredAndNamed) {
  for (const EndedFile& file : endedFiles(Ending::NoEnd)) {
    SCOPED_TRACE(file.name);
    const std::vector<std::string> shown = import(file);
    if (skipped()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Recipe Import May Take Some Time, Please Be Patient",
                         "2 recipes imported.\r\nRecipe 2 (Second) has no end line; it was stored as read and may be "
                         "incomplete",
                         "Import Complete"}));
    auto db = this->db();
    EXPECT_EQ(db->scalar("SELECT group_concat(Recipe, '|') FROM (SELECT Recipe FROM tblrecipedetails ORDER BY ID)")
                  .toTextOrEmpty(),
              "First|Second");
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tblingredients i JOIN tblrecipedetails r ON r.ID = i.RecipeID "
                         "WHERE r.Recipe = 'Second'")
                  .toInt64(),
              2);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM tblrecipedetails WHERE Recipe = 'Second' AND instr(Notes, 'Stir.') > 0")
                      .toInt64() +
                  db->scalar("SELECT count(*) FROM tbldirections d JOIN tblrecipedetails r ON r.ID = d.RecipeID "
                             "WHERE r.Recipe = 'Second' AND d.Directions = 'Stir.'")
                      .toInt64(),
              1);
  }
}

// Line breaks inside a file's one-line fields come in as blanks, as typing
// gives them, and the notes keep theirs; the text backup's reading of the
// book then gives back what it wrote.
TEST_P(RecipeImportEndedFile, OneLineFieldsComeInWithoutLineBreaks) {
  const EndedFile file{"book.mx2",
                       "<?xml version=\"1.0\"?>\r\n<mx2 source=\"test\">\r\n"
                       "<RcpE name=\"Chili&#10;Deluxe\" author=\"Al&#13;Bo\">\r\n<Serv qty=\"4\"/>\r\n"
                       "<CatS><CatT>Hot&#13;&#10;Dishes</CatT></CatS>\r\n"
                       "<IngR name=\"beans&#10;red\" unit=\"cups\" qty=\"2\"></IngR>\r\n"
                       "<IngR name=\"salt\" unit=\"big&#10;pinch\" qty=\"1\"></IngR>\r\n"
                       "<DirS><DirT>Soak.&#10;Simmer.</DirT></DirS>\r\n</RcpE>\r\n</mx2>\r\n"};
  const std::vector<std::string> shown = import(file);
  if (skipped()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  EXPECT_EQ(shown, (std::vector<std::string>{"Recipe Import May Take Some Time, Please Be Patient", "Import Complete"}));
  auto db = this->db();
  const auto text = [&](const std::string& sql) { return db->scalar(sql).toTextOrEmpty(); };
  EXPECT_EQ(text("SELECT Recipe || '|' || Recipeby || '|' || Categoryname FROM tblrecipedetails"),
            "Chili Deluxe|Al Bo|Hot Dishes");
  EXPECT_EQ(text("SELECT group_concat(Ingredients || '/' || Units, '|') FROM "
                 "(SELECT Ingredients, Units FROM tblingredients ORDER BY ingredientid)"),
            "Beans Red/Cups|Salt/big pinch");
  EXPECT_EQ(text("SELECT Notes FROM tblrecipedetails"), "Soak.\r\nSimmer.");
  const auto records = ReadQzwBackup(RecipeExportBytes(*db, RecipeFileFormat::Qzw, AllRecipeIds(*db)));
  ASSERT_EQ(records.size(), 1u);
  ASSERT_TRUE(records[0].recipe) << records[0].reason;
  const ImportedRecipe& back = *records[0].recipe;
  EXPECT_EQ(back.name, "Chili Deluxe");
  ASSERT_EQ(back.lines.size(), 2u);
  EXPECT_EQ(back.lines[0].text, "Beans Red");
  EXPECT_EQ(back.lines[1].text + "/" + back.lines[1].unit.word, "Salt/big pinch");
}

// A MasterCook XML ingredient without an amount (a name alone, or a name
// and a unit) is stored with the amount 0 as a number on both engines: the
// import completes, and no text reaches the number columns.
TEST_P(RecipeImportEndedFile, AnXmlIngredientWithoutAnAmountIsStoredWithZero) {
  const EndedFile file{"risotto.mx2",
                       "<?xml version=\"1.0\"?>\r\n<mx2 source=\"test\">\r\n"
                       "<RcpE name=\"Almost Risotto\">\r\n<Serv qty=\"4\"/>\r\n"
                       "<IngR name=\"Italian Salad Dressing Mix\"/>\r\n"
                       "<IngR name=\"rice\" unit=\"cup\"/>\r\n"
                       "<IngR name=\"broth\" unit=\"cups\" qty=\"2\"/>\r\n</RcpE>\r\n"
                       "<RcpE name=\"Salad\">\r\n<IngR name=\"lettuce\" qty=\"1\"/>\r\n</RcpE>\r\n</mx2>\r\n"};
  const std::vector<std::string> shown = import(file);
  if (skipped()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  EXPECT_EQ(shown, (std::vector<std::string>{"Recipe Import May Take Some Time, Please Be Patient", "Import Complete"}));
  auto db = this->db();
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblrecipedetails").toInt64(), 2);
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblingredients").toInt64(), 4);
  // '' would compare unequal to 0 on the file.
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblingredients WHERE Quantity = 0 AND Static = 0").toInt64(), 2);
  EXPECT_EQ(db->scalar("SELECT sum(Quantity) FROM tblingredients").toDouble(), 3);
}

// A damaged MasterCook start line still starts its recipe: both recipes are
// stored, and the closing message names the line.
TEST_P(RecipeImportEndedFile, ADamagedMasterCookBannerIsNamed) {
  std::string second = masterCook("Second");
  second.replace(second.find("Exported"), 8, "Exp0rted");
  const std::vector<std::string> shown = import({"book.txt", masterCook("First") + second});
  if (skipped()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  EXPECT_EQ(shown, (std::vector<std::string>{"Recipe Import May Take Some Time, Please Be Patient",
                                             "2 recipes imported.\r\nRecipe 2: \"* Exp0rted from MasterCook *\"\r\n"
                                             "These lines were not imported.",
                                             "Import Complete"}));
  auto db = this->db();
  EXPECT_EQ(db->scalar("SELECT group_concat(Recipe, '|') FROM (SELECT Recipe FROM tblrecipedetails ORDER BY ID)")
                .toTextOrEmpty(),
            "First|Second");
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblrecipedetails WHERE instr(Notes, 'Second') > 0").toInt64(), 0);
}

// A folder or a named pipe chosen as the file is refused with a message that
// says what it is; the import never waits on the pipe.
TEST_P(RecipeImportEndedFile, AFolderOrAPipeChosenIsRefused) {
  if (GetParam()) GTEST_SKIP() << "nothing reaches the database";
  t_.emplace();
  PrepareSystem(t_->app());
  SelectScreenLayout(t_->app());
  RecipeWindow& window = *CurrentRecipeWindow(t_->app());
  window.show();
  std::filesystem::create_directories(t_->path() / "folder.txt");
  ASSERT_EQ(::mkfifo((t_->path() / "pipe.mx2").c_str(), 0600), 0);
  for (const auto& [name, said] : {std::pair{"folder.txt", "folder.txt is a folder, not a file; nothing was imported."},
                                   std::pair{"pipe.mx2", "pipe.mx2 is a named pipe, not a file; nothing was imported."}}) {
    t_->dialogs().clearLog();
    t_->dialogs().choose((t_->path() / name).string());
    EXPECT_TRUE(window.Import.userClick());
    ASSERT_EQ(t_->dialogs().messages().size(), 1u);
    EXPECT_EQ(t_->dialogs().messages()[0].text, said);
  }
}

// A file longer than a batch whose write is refused in its second batch: a
// batch a commit on either engine, the first batch stays and the failure's
// box is followed by how many recipes were imported. Imported again, the
// file's recipes are each stored once.
TEST_P(RecipeImportEndedFile, ARefusedWriteInALongFileKeepsTheBatchesCommittedBefore) {
  t_.emplace();
  std::unique_ptr<Database> server;
  if (GetParam()) {
    server_.emplace();
    if (!server_->available()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
    copyDatabase(t_->db(), *Database::open(server_->address()));
    t_->closeDb();
    writeLines(t_->path() / "DefaultPath.txt", {server_->address()});
    server = Database::open(server_->address());
    server->serverConnection()->runNative(
        "CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF NEW.recipe = 'Big 600' THEN RAISE "
        "EXCEPTION 'refused'; END IF; RETURN NEW; END $$; CREATE TRIGGER refuse BEFORE INSERT ON tblrecipedetails "
        "FOR EACH ROW EXECUTE FUNCTION refuse()");
  } else {
    t_->db().execute("CREATE TRIGGER refuse BEFORE INSERT ON tblrecipedetails WHEN NEW.Recipe = 'Big 600' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  }
  constexpr std::int64_t kRecipes = kRecipeBatch + 100;
  std::string text;
  for (std::int64_t k = 1; k <= kRecipes; ++k) text += mealMaster("Big " + std::to_string(k));
  writeBytesWhole(t_->path() / "big.mmf", text);
  PrepareSystem(t_->app());
  SelectScreenLayout(t_->app());
  RecipeWindow& window = *CurrentRecipeWindow(t_->app());
  window.show();
  const auto import = [&] {
    t_->dialogs().clearLog();
    t_->dialogs().choose((t_->path() / "big.mmf").string());
    EXPECT_TRUE(window.Import.userClick());
    std::vector<std::string> shown;
    for (const auto& message : t_->dialogs().messages()) shown.push_back(message.text);
    return shown;
  };
  const std::vector<std::string> failed = import();
  constexpr std::int64_t kept = kRecipeBatch;
  ASSERT_EQ(failed.size(), 3u);
  // The box names the recipe refused (on a server inside its batch's
  // commit) and the cause.
  EXPECT_TRUE(failed[1].starts_with("Encountered a problem importing Big 600 Import will now abort\r\n\r\n"))
      << failed[1];
  EXPECT_NE(failed[1].find("refused"), std::string::npos) << failed[1];
  EXPECT_EQ(failed[2], std::to_string(kept) + " recipes imported.");
  auto db = this->db();
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblrecipedetails").toInt64(), kept);
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblingredients").toInt64(), 2 * kept);
  if (server) {
    server->serverConnection()->runNative("DROP TRIGGER refuse ON tblrecipedetails");
  } else {
    t_->db().execute("DROP TRIGGER refuse");
  }
  EXPECT_EQ(import(), (std::vector<std::string>{"Recipe Import May Take Some Time, Please Be Patient", "Import Complete"}));
  EXPECT_EQ(db->scalar("SELECT count(*) || '|' || count(DISTINCT Recipe) || '|' || count(CASE WHEN Recipe LIKE "
                       "'*- New' THEN 1 END) FROM tblrecipedetails").toTextOrEmpty(),
            std::to_string(kRecipes) + "|" + std::to_string(kRecipes) + "|0");
  EXPECT_EQ(db->scalar("SELECT count(*) FROM tblingredients").toInt64(), 2 * kRecipes);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecipeImportEndedFile, ::testing::Bool(),
                         [](const auto& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
