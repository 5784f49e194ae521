// The item cost import: which lines are taken, what they store, and the one
// transaction they are written in.
#include "inventory/item_cost_import.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text_files.h"
#include "fixtures/server_shop.h"
#include "fixtures/shop_app.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

std::vector<std::int64_t> numbersOf(const ItemCostFile& f) {
  std::vector<std::int64_t> n;
  for (const auto& l : f.lines) n.push_back(l.number);
  return n;
}

// The header and blank lines are passed over; bad lines are skipped with
// their reason and their number (from 1, header counted).
TEST(ItemCostFileRead, GoodLinesTakenBadLinesReported) {
  const ItemCostFile f = ReadItemCostFile(
      "itemID,Ingredient,Unit Spec,Unit,Unit Price,Cost,Per Unit\r\n"
      "1, Flour ,50 lbs,bag,20.00,0,lb\r\n"
      "\r\n"
      "2,,1,ea,1,1,ea\r\n"
      "3,Oil,1,gal,$12.00,abc,Qt\r\n"
      "4,no cost,1,ea,1,1,ea\r\n"
      "5,Eggs,12,dozen,x,1,Ea.\r\n"
      "Rcp,Beef Stew (Recipe),10 lbs,batch,,1.25,lb\n");
  EXPECT_EQ(numbersOf(f), (std::vector<std::int64_t>{2, 8}));
  ASSERT_EQ(f.skipped.size(), 4u);
  EXPECT_EQ(SkippedLinesText(f.skipped),
            "These lines were not imported:\r\nLine 4: no item name\r\nLine 5: the cost is not a number\r\n"
            "Line 6: the name \"No Cost\" is kept for lines without a cost\r\nLine 7: the unit price is not a number");
  EXPECT_EQ(f.lines[0].name, "flour");
  EXPECT_EQ(f.lines[0].columns.cost, Variant(0.4));  // 20.00 over 50 lbs, rounded to cents
  EXPECT_EQ(f.lines[1].name, "beef stew (recipe)");  // the suffix is not added twice
  EXPECT_FALSE(f.nothingImportable());
}

// A line's cost is its piece's: the unit price over the Units its purchase
// unit holds, so that a file written by the export comes back as it was.
TEST(ItemCostFileRead, TheCostIsThePiecesShareOfThePrice) {
  const struct {
    const char* line;
    double cost;
  } cases[] = {
      {"1,Flour,50 lbs,bag,20.00,0,lb", 0.4},     // a pound of the Bag
      {"2,Eggs,30,each,.25,.25,Ea.", 0.25},       // an egg priced by the each
      {"3,Flour Bag,50 lb,Bag,30.50,30.50,Bag", 30.5},  // a Unit that is the Bag
      {"4,Cane Sugar,50 lb,lb,2.00,2.00,lb", 2},  // a pound priced by the pound
      {"5,Soda,24,Case,12.00,.50,Ea.", 0.5},      // an each of the Case
      {"6,Flour oz,800 oz,Bag,30.50,0,lb", 0.61}, // the same Bag in ounces
  };
  for (const auto& c : cases) {
    const ItemCostFile f = ReadItemCostFile(std::string(c.line) + "\r\n");
    ASSERT_EQ(f.lines.size(), 1u) << c.line;
    EXPECT_EQ(f.lines[0].columns.cost, Variant(c.cost)) << c.line;
  }
}

// A unit price or a cost is a plain decimal, each "$" read as a blank: a line
// holding any other is skipped and named, and none is stored as another
// number than the file says.
TEST(ItemCostFileRead, AmountsArePlainDecimals) {
  constexpr const char* kNoNumber = "the unit price is not a number";
  const struct {
    const char* price;
    std::optional<double> stored;
    const char* reason;
  } cases[] = {{"\"1,080.00\"", std::nullopt, kNoNumber},
               {"1 000", std::nullopt, kNoNumber},
               {"1e3", std::nullopt, kNoNumber},
               {"(5)", std::nullopt, kNoNumber},
               {"4$50", std::nullopt, kNoNumber},
               {"&H10", std::nullopt, kNoNumber},
               {"NaN", std::nullopt, kNoNumber},
               {"-1", std::nullopt, "Unit Price must be between 0.00 and 9,999,999.99."},
               {"$5", 5.0, nullptr},
               {".5", 0.5, nullptr},
               {"12", 12.0, nullptr}};
  for (const auto& c : cases) {
    const ItemCostFile f = ReadItemCostFile(std::string("1,Flour,,bag,") + c.price + ",0,lb\r\n");
    if (!c.stored) {
      ASSERT_EQ(f.skipped.size(), 1u) << c.price;
      EXPECT_EQ(f.skipped[0].reason, c.reason) << c.price;
      EXPECT_TRUE(f.lines.empty()) << c.price;
      continue;
    }
    ASSERT_EQ(f.lines.size(), 1u) << c.price << ": " << SkippedLinesText(f.skipped);
    EXPECT_EQ(f.lines[0].columns.unitPrice, Variant(*c.stored)) << c.price;
  }
}

// A file without a readable line has nothing importable: lines of text, an empty file, the
// header alone, binary data, NUL-filled; UTF-16 behind its byte-order mark is read.
TEST(ItemCostFileRead, NothingImportable) {
  using namespace std::string_literals;
  std::string random;
  unsigned state = 11;
  for (int i = 0; i < 20000; ++i) random += static_cast<char>((state = state * 1103515245 + 12345) >> 16);
  for (const std::string& bytes : {"just text\r\nmore"s, ""s, "itemID,Ingredient,Unit Spec,Unit,Unit Price,Cost,Per Unit\r\n"s,
                                   std::string(5000, '\0'), random, "1,\x01\x02,1,ea,1,1,ea\r\n"s})
    EXPECT_TRUE(ReadItemCostFile(bytes).nothingImportable()) << bytes.substr(0, 20);
  std::string utf16 = "\xFF\xFE";
  for (char c : "1,Flour,50 lbs,bag,20.00,0,lb\r\n"s) utf16 += {c, '\0'};
  const ItemCostFile f = ReadItemCostFile(utf16);
  ASSERT_EQ(f.lines.size(), 1u);
  EXPECT_EQ(f.lines[0].name, "flour");
}

// At most 20 skipped lines are listed, then how many more.
TEST(ItemCostFileRead, SkippedListStopsAtTwenty) {
  std::string file;
  for (int i = 0; i < 25; ++i) file += "bad line\n";
  const std::string text = SkippedLinesText(ReadItemCostFile(file).skipped);
  EXPECT_NE(text.find("Line 20: fewer than seven fields\r\n... and 5 more."), std::string::npos) << text;
  EXPECT_EQ(text.find("Line 21"), std::string::npos);
}

class ItemCostWrite : public ::testing::Test {
 protected:
  testing::ShopApp t;
  std::string row(const std::string& name) {
    return t.text("SELECT ItemID || '|' || ifnull(UnitPrice, '') || '|' || Cost || '|' || Unit || '|' || ifnull(Supplier, '') || '|' || "
                  "(ingredid = CAST(ID AS TEXT)) || '|' || ifnull(SupplierID, '') FROM tblingredlist WHERE ingredientlist = '" +
                  name + "'");
  }
};

// A name the list holds is updated in place (its other columns kept); a new
// one is added with ingredid = ID and supplier 0; a second import changes nothing.
TEST_F(ItemCostWrite, UpdatesByNameAddsTheRest) {
  t.db().execute("INSERT INTO tblingredlist (ingredid, ingredientlist, Supplier) VALUES ('77', 'FLOUR', 'Mill')");
  const ItemCostFile f = ReadItemCostFile("1,Flour,50 lbs,bag,20,0,lb\n2,Sugar,,bag,,$2.00,lb\n");
  std::int64_t added = -1;
  EXPECT_EQ(WriteItemCosts(t.db(), f.lines, added).outcome, WriteOutcome::Stored);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(row("flour"), "1|20.0|0.4|lb|Mill|0|");
  EXPECT_EQ(t.text("SELECT ingredid FROM tblingredlist WHERE ingredientlist = 'flour'"), "77");
  EXPECT_EQ(row("sugar"), "2||2.0|lb||1|0");
  EXPECT_EQ(WriteItemCosts(t.db(), f.lines, added).outcome, WriteOutcome::Stored);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(t.text("SELECT count(*) FROM tblingredlist"), "3");
}

// The import writes each good line as it reads it and keeps only the first twenty skipped
// lines (all counted); a file without a good line writes nothing.
TEST_F(ItemCostWrite, ImportWritesAsItReadsAndCountsTheSkipped) {
  std::string bytes = "1,Flour,50 lbs,bag,20,0,lb\r\n";
  for (int i = 0; i < 30; ++i) bytes += "bad line\r\n";
  bytes += "2,Sugar,,bag,,$2.00,lb\r\n";
  TextFileReader file = TextFileReader::fromBytes(bytes);
  const ItemCostImport r = ImportItemCosts(t.db(), file);
  EXPECT_EQ(r.stored, 2);
  EXPECT_EQ(r.added, 2);
  EXPECT_EQ(r.skippedCount, 30);
  EXPECT_EQ(r.skipped.size(), 20u);
  EXPECT_NE(SkippedLinesText(r.skipped, r.skippedCount).find("Line 21: fewer than seven fields\r\n... and 10 more."),
            std::string::npos);
  EXPECT_EQ(row("sugar"), "2||2.0|lb||1|0");
  TextFileReader binary = TextFileReader::fromBytes(std::string(100, '\0'));
  EXPECT_TRUE(ImportItemCosts(t.db(), binary).binary);
  EXPECT_EQ(t.text("SELECT count(*) FROM tblingredlist"), "3");
}

// A write that fails part-way leaves the list as it was.
TEST_F(ItemCostWrite, AFailedWriteWritesNothing) {
  t.db().executeScript(
      "CREATE TRIGGER refuse BEFORE INSERT ON tblingredlist WHEN NEW.ingredientlist = 'boom' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  const ItemCostFile f = ReadItemCostFile("1,Flour,1,bag,2,0,lb\n2,Boom,1,bag,2,0,lb\n");
  std::int64_t added = -1;
  EXPECT_THROW(WriteItemCosts(t.db(), f.lines, added), RuntimeError);
  EXPECT_EQ(t.text("SELECT count(*) FROM tblingredlist"), "1");
}

// A listed item's line writes only the columns it changes: a line as the
// item stands writes none, and a name's later line rewrites only what the
// line before left otherwise.
TEST_F(ItemCostWrite, ALineWritesOnlyTheColumnsItChanges) {
  t.db().executeScript("CREATE TEMP TABLE written (col TEXT)");
  for (const char* col : {"ItemID", "ingredientlist", "UnitSpec", "ParUnit", "UnitPrice", "Cost", "Unit"})
    t.db().executeScript(std::string("CREATE TEMP TRIGGER w_") + col + " AFTER UPDATE OF " + col +
                         " ON tblingredlist BEGIN INSERT INTO written VALUES ('" + col + "'); END;");
  const struct {
    const char* file;
    const char* written;  // the columns updated, in order
  } cases[] = {
      {"7,Flour,50 lbs,bag,20,0,lb\n", ""},
      {"7,Flour,50 lbs,bag,25,0,lb\n", "UnitPrice,Cost"},
      {"8,Flour,50 lbs,bag,20,0,lb\n", "ItemID"},
      {"7,Flour,50 lbs,bag,20,0,lb\n7,Flour,50 lbs,case,20,0,lb\n", "ParUnit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    t.db().executeScript(
        "DELETE FROM tblingredlist WHERE ingredientlist = 'flour'; INSERT INTO tblingredlist (ingredid, ItemID, "
        "ingredientlist, UnitSpec, ParUnit, UnitPrice, Cost, Unit) VALUES ('77', '7', 'flour', '50 lbs', 'bag', 20, "
        "0.4, 'lb'); DELETE FROM written;");
    std::int64_t added = -1;
    EXPECT_EQ(WriteItemCosts(t.db(), ReadItemCostFile(c.file).lines, added).outcome, WriteOutcome::Stored);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(t.text("SELECT ifnull(group_concat(col, ','), '') FROM (SELECT col FROM written ORDER BY rowid)"),
              c.written);
  }
}

// A file naming more items than one read takes, on the file and on a
// server: every listed item updated in place, every other added once.
class ItemCostManyNames : public ::testing::TestWithParam<bool> {};

TEST_P(ItemCostManyNames, EveryListedItemUpdatedAndTheRestAdded) {
  testing::ShopOnEngine shop(GetParam());
  constexpr int kNames = 1'300;  // the listed ones the even, across three reads
  for (int i = 0; i < kNames; i += 2)
    shop.app().db().execute(
        "INSERT INTO tblingredlist (ingredid, ingredientlist, UnitSpec, ParUnit, UnitPrice, Unit) VALUES "
        "('0', ?, '10 lbs', 'bag', 1, 'lb')",
        {Variant("Item " + std::to_string(i))});
  if (!shop.ready()) GTEST_SKIP() << testing::ServerDatabase::unavailable();
  std::string bytes;
  for (int i = 0; i < kNames; ++i) bytes += std::to_string(i) + ",item " + std::to_string(i) + ",10 lbs,bag,2,0,lb\n";
  TextFileReader file = TextFileReader::fromBytes(bytes);
  const ItemCostImport r = ImportItemCosts(shop.db(), file);
  EXPECT_EQ(r.stored, kNames);
  EXPECT_EQ(r.added, kNames / 2);
  EXPECT_EQ(shop.db().scalar("SELECT count(*) FROM tblingredlist WHERE substr(ingredientlist, 1, 5) = 'item '").toInt64(), kNames);
  EXPECT_EQ(shop.db().scalar("SELECT count(*) FROM tblingredlist WHERE substr(ingredientlist, 1, 5) = 'item ' AND UnitPrice = 2 "
                             "AND Cost = 0.2 AND ItemID = CAST(substr(ingredientlist, 6) AS TEXT)")
                .toInt64(),
            kNames);
  EXPECT_EQ(shop.db().scalar("SELECT count(*) FROM tblingredlist WHERE ingredid = '0'").toInt64(), kNames / 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, ItemCostManyNames, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& engine) { return engine.param ? "server" : "file"; });

}  // namespace
}  // namespace kelvaro
