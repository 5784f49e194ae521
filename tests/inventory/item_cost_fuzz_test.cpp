// The importer on thousands of damaged files (fixed seed): every import
// ends, every non-blank line is taken or reported (binary data refused
// whole), and the list stays whole.
#include <gtest/gtest.h>

#include <random>

#include "fixtures/shop_app.h"
#include "core/text_files.h"
#include "inventory/item_cost_csv.h"
#include "inventory/item_cost_import.h"
#include "platform/data/database.h"
#include "platform/value/text.h"

namespace kelvaro {
namespace {

const char* const kCorpus[] = {
    "itemID,Ingredient,Unit Spec,Unit,Unit Price,Cost,Per Unit\r\n1,flour,50 lbs,bag,20.00,.40,lb\r\n"
    "rcp,beef stew,10 lbs,batch,,1.25,lb\r\n2,\"salt, kosher\",3 lbs,box,3.00,1.00,lb\r\n",
    "a,b,c,d,e,f,g\nh,i,j,k,l,m,n\n",
    "x,\"quoted \"\"name\"\"\",1,ea,$1.00,$1.00,Ea.\r7,oil,1,gal,12,12,fl. oz,extra,fields\r",
};

// One damaged copy of a corpus file.
std::string mutate(std::mt19937& random, std::string file) {
  auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits; ++e) {
    switch (random() % 9) {
      case 0: file = file.substr(0, pick(file.size() + 1)); break;                       // cut
      case 1: file.insert(pick(file.size() + 1), 1, '"'); break;                         // stray quote
      case 2: file.insert(pick(file.size() + 1), 1, static_cast<char>(random())); break;  // random byte
      case 3: file.insert(pick(file.size() + 1), 1, '\0'); break;                        // NUL
      case 4: file.insert(pick(file.size() + 1), "\xC3\x28\xE2\x82"); break;             // bad UTF-8
      case 5: file.insert(pick(file.size() + 1), std::string(100000, 'w')); break;       // a long line
      case 6: file.insert(pick(file.size() + 1), std::string(3000, ',')); break;         // many commas
      case 7: for (char& c : file) if (c == '\n') c = '\r'; break;                       // CR only
      default: file.clear(); break;                                                      // empty
    }
  }
  return file;
}

TEST(ItemCostFuzz, EveryLineTakenOrReportedAndTheListStaysWhole) {
  testing::ShopApp t;
  Database& db = t.db();
  std::mt19937 random(20261217);
  for (int i = 0; i < 3000; ++i) {
    const std::string bytes = mutate(random, kCorpus[random() % std::size(kCorpus)]);
    const ItemCostFile file = ReadItemCostFile(bytes);
    // Binary data (a NUL near the start) is refused whole.
    if (IsBinaryFile(bytes)) {
      ASSERT_TRUE(file.lines.empty()) << "file " << i;
      ASSERT_EQ(file.skipped.size(), 1u) << "file " << i;
      continue;
    }
    // Every non-blank line is a good line, a reported one, or the header.
    std::size_t nonBlank = 0, headers = 0;
    const std::string text = DecodeTextFile(bytes);
    for (std::string_view line : SplitTextLines(text, LineEnds::Any)) {
      if (Trim(line).empty()) continue;
      ++nonBlank;
      const auto fields = ReadItemCostFields(line);
      if (const auto* f = std::get_if<ItemCostFields>(&fields);
          f && LCase(Trim((*f)[0])) == "itemid" && LCase(Trim((*f)[1])) == "ingredient" && !HoldsNonTextCharacter(line))
        ++headers;
    }
    ASSERT_EQ(file.lines.size() + file.skipped.size() + headers, nonBlank) << "file " << i << ": " << ::testing::PrintToString(bytes.substr(0, 300));
    // Written in a transaction of the test's own, rolled back after the checks.
    Database::Transaction outer(db);
    std::int64_t added = 0;
    ASSERT_EQ(WriteItemCosts(db, file.lines, added).outcome, WriteOutcome::Stored);
    for (const ItemCostLine& line : file.lines)
      ASSERT_EQ(db.scalar("SELECT count(*) FROM tblingredlist WHERE ingredientlist = ?", {line.name}).toInt64(), 1)
          << "file " << i << " line " << line.number;
    ASSERT_EQ(db.scalar("SELECT count(*) FROM tblingredlist WHERE ingredid <> CAST(ID AS TEXT) AND ingredid <> '93'")
                  .toInt64(),
              0);
    ASSERT_EQ(t.text("SELECT ingredientlist || '|' || ingredid || '|' || Cost FROM tblingredlist WHERE ID = 93"),
              "No Cost|93|0.0");
  }
}

}  // namespace
}  // namespace kelvaro
