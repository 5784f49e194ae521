// The directions' rows: steps listed in numeric order with their keys, and a
// move that exchanges two texts and nothing else.
#include <gtest/gtest.h>

#include "fixtures/shop_app.h"
#include "platform/data/database.h"
#include "recipes/direction_records.h"

namespace kelvaro {
namespace {

// Nothing is sorted here, so the order in the result is the order ReadDirectionRows gave. Each
// step ends in a blank, the last one too.
std::string Listed(Database& db, std::int64_t recipe) {
  std::string out;
  for (const DirectionRow& d : ReadDirectionRows(db, recipe)) out += d.row.shownStep.toTextOrEmpty() + ":" + d.row.directions + " ";
  return out;
}

TEST(DirectionRows, NumericOrderAndNoRenumbering) {
  testing::ShopApp t;
  Database& db = t.db();
  // Added out of order, with a 10 among them: sorted as text, 10 would come before 2.
  for (const auto& [step, text] : {std::pair{10, "ten"}, {1, "one"}, {2, "two"}}) AddDirection(db, 40000, step, text);
  EXPECT_EQ(Listed(db, 40000), "1:one 2:two 10:ten ");
  EXPECT_EQ(HighestStep(db, 40000), 10);
  EXPECT_EQ(t.text("SELECT count(*) FROM tbldirections WHERE directionsid2 = CAST(directionsid AS TEXT)"), "3");
  const auto rows = ReadDirectionRows(db, 40000);
  EXPECT_EQ(DeleteDirection(db, rows[1]), WriteOutcome::Stored);
  // The rows come from one read, and deleting step 2 does not make the row of step 1 stale. Step
  // 10 keeps its number, gaps and all.
  EXPECT_EQ(UpdateDirection(db, rows[0], 5, "five"), WriteOutcome::Stored);
  EXPECT_EQ(Listed(db, 40000), "5:five 10:ten ");
  // A recipe without directions has 0 as its highest step.
  EXPECT_EQ(HighestStep(db, 1), 0);
}

TEST(DirectionRows, MoveExchangesTextsOnly) {
  testing::ShopApp t;
  Database& db = t.db();
  const std::int64_t a = AddDirection(db, 1, 1, "A").value();
  AddDirection(db, 1, 2, "B");
  auto rows = ReadDirectionRows(db, 1);
  EXPECT_EQ(ExchangeDirectionTexts(db, rows[0], rows[1]), WriteOutcome::Stored);
  EXPECT_EQ(Listed(db, 1), "1:B 2:A ");
  // The first row keeps its key although it now carries the other text.
  EXPECT_EQ(ReadDirectionRows(db, 1)[0].row.id, a);
  // A step deleted (or changed) after the read: neither changes.
  rows = ReadDirectionRows(db, 1);
  t.db().execute("DELETE FROM tbldirections WHERE directionsid = ?1", {Variant(rows[1].row.id)});
  // The first row still stands as read, yet it must keep "B": writing only that half would leave
  // "A" there and lose "B".
  EXPECT_EQ(ExchangeDirectionTexts(db, rows[0], rows[1]), WriteOutcome::ChangedElsewhere);
  EXPECT_EQ(Listed(db, 1), "1:B ");
}

}  // namespace
}  // namespace kelvaro
