// A recipe file read in a thread of its own while its records are stored:
// the records come over exactly as the reader gives them, a stopped stream
// ends its reading, and a reading that fails stores nothing.
#include "recipes/exchange/recipe_stream.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/text_files.h"
#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "recipes/exchange/mastercook_text_reader.h"
#include "recipes/exchange/mastercook_xml_reader.h"
#include "recipes/exchange/mealmaster_reader.h"
#include "recipes/exchange/qzw_reader.h"
#include "recipes/exchange/recipe_writers.h"

namespace kelvaro {
namespace {

// More records than the queue between the threads holds.
constexpr int kRecords = 1'500;

// Leaves one readable line per record, so a failed comparison shows which record differs. A first
// record read as Soup with two lines gives "1::Soup:2", its reason being empty; a third one
// refused for "no title" gives "3:no title".
std::string described(const ReadRecipeRecord& r) {
  std::string text = std::to_string(r.place) + ":" + r.reason;
  if (r.recipe) text += ":" + r.recipe->name + ":" + std::to_string(r.recipe->lines.size());
  return text;
}

std::string times(const std::string& record, int count) {
  std::string out;
  for (int n = 0; n < count; ++n) out += record;
  return out;
}

// Everything a record carries, in one text.
std::string everything(const ReadRecipeRecord& r) {
  // The two flags go in as well, since a block ending in the wrong place could change how a
  // record's end is judged while its fields stay the same.
  std::string text = described(r) + (r.cutOff ? ":cut" : "") + (r.noEndLine ? ":no end" : "");
  if (!r.recipe) return text;
  for (const auto& [column, value] : r.recipe->header) text += "|" + std::string(column) + "=" + value.toTextOrEmpty();
  for (const ImportedIngredient& l : r.recipe->lines) text += "|" + l.amount + " " + l.unit.word + " " + l.text;
  for (const std::string& d : r.recipe->directions) text += "|" + d;
  return text;
}

// Each reader read from its file in blocks of one byte up, every UTF-8
// character, Windows-1252 byte and CR LF of it cut across a block's end
// somewhere, gives the records it gives from one block holding the file.
TEST(RecipeStream, EveryReaderReadsAlikeInBlocksOfAnySize) {
  testing::ShopApp shop;
  Database& db = shop.db();
  // Characters of two, three and four bytes and a CR LF inside the notes give the small blocks
  // something to cut. The literals are split, as in "\xA9" "e", because a hex escape takes every
  // hex digit that follows it, and the "e" or "5" would become part of the byte.
  db.executeScript(
      "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings, Notes) VALUES "
      "(1, '1', 'Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e', 'Ann', 4, "
      "'Chill \xE2\x82\xAC" "5' || char(13, 10) || 'Serve.'), "
      "(2, '2', 'Soup', '', 2, '');"
      "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients) VALUES "
      "(1, 1, 4, 'Ea.', 'Egg yolks \xF0\x9F\xA5\x9A'), (1, 2, 0.5, 'Cups', 'Sugar'), (2, 1, 2, 'Cups', 'Stock');"
      "INSERT INTO tbldirections (RecipeID, Steps, Directions) VALUES (1, 1, 'Whisk \xC3\xA0 froid.'), "
      "(2, 1, 'Simmer.');");
  const auto exported = [&](RecipeFileFormat format) { return RecipeExportBytes(db, format, {1, 2}); };
  // This text holds what an export of the two recipes would not: an opening tag inside a comment,
  // UTF-8 names beside a lone byte \xE0 that is not valid UTF-8, a quantity of 1/0, and a last
  // recipe whose closing tags are absent.
  const std::string xml =
      "<?xml version=\"1.0\"?>\r\n<mx2><!-- <RcpE name=\"Not\"> -->\r\n"
      "<RcpE name=\"Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e\" author=\"Ann\"><Serv qty=\"4\"/>\r\n"
      "<IngR name=\"Egg yolks\" unit=\"each\" qty=\"4\"></IngR><DirT>Whisk \xE0 froid.\r\nChill.</DirT>"
      "<CatT>Desserts</CatT></RcpE>\r\n<RcpE name=\"Soup\"><IngR name=\"Stock\" qty=\"1/0\"></IngR></RcpE>\r\n"
      "<RcpE name=\"Pie\"><IngR name=\"Flour\" qty=\"2\"></IngR>";
  struct Case {
    const char* kind;
    RecipeLineReader read;
    std::string file;
  };
  // Two files get a tail after their export: the backup a closing line of its own, the Meal-Master
  // file a further header that ends on a CR with no LF, so the reader meets the end of the file
  // while a line end is still open.
  const Case cases[] = {
      {"own format", ReadQzwLines, exported(RecipeFileFormat::Qzw)},
      {"own format backup", ReadQzwBackupLines, exported(RecipeFileFormat::Qzw) + "\r\n* Exported from Kelvaro *\r\n"},
      {"MasterCook text", ReadMasterCookTextLines, exported(RecipeFileFormat::MasterCook)},
      {"MasterCook 4", ReadMasterCookTextLines, exported(RecipeFileFormat::Mxp)},
      {"Meal-Master", ReadMealMasterLines, exported(RecipeFileFormat::MealMaster) + "MMMMM----- Recipe\r"},
      {"MasterCook XML", ReadMasterCookXmlLines, xml},
  };
  // The sink answers true each time, so the reader goes on to the end of the file.
  const auto read = [](const Case& c, std::size_t block) {
    TextFileReader file = TextFileReader::overBytes(c.file, TextCheck::Start, block);
    std::vector<std::string> records;
    c.read(file, [&](ReadRecipeRecord&& r) {
      records.push_back(everything(r));
      return true;
    });
    return records;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // A block as long as the file cuts nothing, which makes this reading the measure for the
    // others.
    const std::vector<std::string> whole = read(c, c.file.size());
    // Without this, a reader that found nothing at any block size would pass, as empty lists are
    // equal.
    ASSERT_GE(whole.size(), 2u);
    // Equal lists could still share the same wrong decoding, so the accented name is checked once
    // against its UTF-8 bytes.
    EXPECT_NE(whole[0].find("Cr\xC3\xA8me"), std::string::npos) << whole[0];
    // Blocks of one byte put a cut between any two bytes; the longer ones move the cuts to other
    // offsets and leave some characters whole.
    for (std::size_t block = 1; block <= 7; ++block) EXPECT_EQ(read(c, block), whole) << block;
  }
}

TEST(RecipeStream, HandsOverEveryRecordAsTheReaderReadsIt) {
  testing::ShopApp shop;
  Database& db = shop.db();
  db.executeScript(
      "INSERT INTO tblrecipedetails (ID, RecipeID, Recipe, Recipeby, Servings) VALUES (1, '1', 'Soup', 'Ann', 4);"
      "INSERT INTO tblingredients (RecipeID, Steps, Quantity, Units, Ingredients) VALUES (1, 1, 2, 'Cups', 'Stock'), "
      "(1, 2, 1, 'lb', 'Leeks');"
      "INSERT INTO tbldirections (RecipeID, Steps, Directions) VALUES (1, 1, 'Simmer.');");
  const auto exported = [&](RecipeFileFormat format) { return RecipeExportBytes(db, format, {1}); };
  // The blank title makes a record that cannot be read, so refused records cross between the
  // threads in their turn among the good ones.
  const std::string unreadableMealMaster =
      "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n\r\n      Title: \r\n\r\nMMMMM\r\n\r\n";
  const std::string xmlRecipe =
      "<RcpE name=\"Soup\"><Serv qty=\"4\"/><IngR name=\"Stock\" unit=\"cups\" qty=\"2\"></IngR></RcpE>"
      "<RcpE name=\"Pie\"><IngR name=\"Flour\" qty=\"1/0\"></IngR></RcpE>";
  struct Case {
    const char* kind;
    // A plain function pointer, so a lambda given here must capture nothing.
    std::vector<ReadRecipeRecord> (*list)(std::string_view);
    RecipeRecordReader stream;
    std::string file;
  };
  // Every file must come to kRecords records. The exports hold one recipe and are repeated 1,500
  // times; the Meal-Master and XML texts hold two records each and are repeated 750 times. The XML
  // root stands outside the repetition, so there is one root for all recipes.
  const Case cases[] = {
      {"own format", ReadQzwFile, ReadQzwRecords, times(exported(RecipeFileFormat::Qzw), kRecords)},
      {"own format backup", ReadQzwBackup, ReadQzwBackupRecords, times(exported(RecipeFileFormat::Qzw), kRecords)},
      {"MasterCook text", [](std::string_view b) { return ReadMasterCookTextFile(b); },
       [](std::string_view b, const RecipeRecordSink& sink) { ReadMasterCookTextRecords(b, sink); },
       times(exported(RecipeFileFormat::MasterCook), kRecords)},
      {"MasterCook 4", ReadMxpFile, ReadMxpRecords, times(exported(RecipeFileFormat::Mxp), kRecords)},
      {"Meal-Master", ReadMealMasterFile, ReadMealMasterRecords,
       times(exported(RecipeFileFormat::MealMaster) + unreadableMealMaster, kRecords / 2)},
      {"MasterCook XML", ReadMasterCookXmlFile, ReadMasterCookXmlRecords,
       "<mx2>" + times(xmlRecipe, kRecords / 2) + "</mx2>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    std::vector<std::string> expected, handed;
    for (const ReadRecipeRecord& r : c.list(c.file)) expected.push_back(described(r));
    RecipeRecordStream stream(c.file, c.stream);
    while (const ReadRecipeRecord* r = stream.next()) handed.push_back(described(*r));
    // Checked before the lists are compared, so that a file too short to fill the queue cannot
    // pass.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kRecords));
    EXPECT_EQ(handed, expected);
    EXPECT_EQ(stream.taken(), kRecords);
    EXPECT_FALSE(stream.more());
  }
}

// A stream left before its end stops its reader instead of waiting for the
// rest of the file to be taken.
TEST(RecipeStream, LeftEarlyStopsTheReading) {
  int read = 0;
  // Static, so the lambda below can reach the count without capturing it; it is set anew at each
  // run.
  static int* counter;
  counter = &read;
  {
    // The inner block destroys the stream before the count is checked. The count is a plain int,
    // which may be read here only once the reading thread has ended.
    RecipeRecordStream stream("", [](std::string_view, const RecipeRecordSink& sink) {
      for (int n = 1; n <= 1'000'000; ++n) {
        ++*counter;
        if (!sink({n, std::nullopt, "no title"})) return;
      }
    });
    // One record is taken first, so the reading is known to have begun.
    ASSERT_NE(stream.next(), nullptr);
  }
  // The reader may run ahead by what the queue holds, fewer than 1,500 records, so the bound is
  // loose but far below the million on offer.
  EXPECT_LT(read, 10'000);
}

// A reading that fails part way raises from the store, which then keeps
// the whole batches it stored before and nothing of the batch under way.
TEST(RecipeStream, FailedReadingKeepsOnlyTheWholeBatchesBefore) {
  testing::ShopApp shop;
  Database& db = shop.db();
  const std::int64_t before = db.scalar("SELECT count(*) FROM tblrecipedetails").toInt64();
  // 700 records must hold one whole batch but not two, so the counts below need kRecipeBatch to
  // lie between 350 and 700.
  RecipeRecordStream stream("", [](std::string_view, const RecipeRecordSink& sink) {
    for (int n = 1; n <= 700; ++n) {
      ImportedRecipe recipe;
      // Names that differ keep the store from renaming any, so a recipe can be looked up by its
      // number below.
      recipe.name = "Soup " + std::to_string(n);
      recipe.lines = {{"2", 2, UnitForMeasure("cups", true), "Stock"}};
      if (!sink({n, std::move(recipe), ""})) return;
    }
    throw std::runtime_error("the disk went away");
  });
  EXPECT_THROW(StoreRecipeRecords(db, stream), std::runtime_error);
  constexpr std::int64_t kKept = kRecipeBatch;
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblrecipedetails").toInt64(), before + kKept);
  // Each recipe has a single line, so lines and recipes must come to the same count.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM tblingredients WHERE Ingredients = 'Stock'").toInt64(), kKept);
  // The first recipe after the kept batch had been handed over before the failure, yet must have
  // left no row.
  EXPECT_TRUE(db.scalar("SELECT 1 FROM tblrecipedetails WHERE Recipe = ?", {Variant("Soup " + std::to_string(kKept + 1))})
                  .isNull());
}

// A record with an amount out of range is refused as the list's store
// refuses it, with the recipes around it stored.
TEST(RecipeStream, AmountOutOfRangeRefused) {
  testing::ShopApp shop;
  Database& db = shop.db();
  const auto file = [](std::string_view, const RecipeRecordSink& sink) {
    std::int64_t place = 0;
    for (const char* amount : {"2", "1e17", "3"}) {
      ImportedRecipe recipe;
      recipe.name = std::string("Soup ") + amount;
      // The amount goes in both as text and as a number; the refusal quotes the text, hence "1e17"
      // in the message.
      recipe.lines = {{amount, std::stod(amount), UnitForMeasure("cups", true), "Stock"}};
      if (!sink({++place, std::move(recipe), ""})) return;
    }
  };
  RecipeRecordStream stream("", file);
  const RecipeImport streamed = StoreRecipeRecords(db, stream);
  EXPECT_EQ(streamed.ids.size(), 2u);
  EXPECT_EQ(streamed.problems.shown(), std::vector<std::string>{"Recipe 2: the amount \"1e17\" is out of range"});
  // The pattern leaves out recipes the shop may already hold, with * as the wildcard, and the
  // inner ordering by ID shows the third record stored after the first.
  EXPECT_EQ(db.scalar("SELECT group_concat(Recipe, '|') FROM (SELECT Recipe FROM tblrecipedetails WHERE Recipe LIKE "
                      "'Soup *' ORDER BY ID)").toText(),
            "Soup 2|Soup 3");
}

}  // namespace
}  // namespace kelvaro
